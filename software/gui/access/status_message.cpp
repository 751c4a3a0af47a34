/*
 * Gives labels marked with a property an accessible interface of their own: a status bar, or
 * static text for the notice line, whose name and read-only text are the label's words without
 * markup. The factory builds it only for marked labels, and mark drops any ordinary interface Qt
 * already made, so the next query builds this one. set_text reports a text update only when the
 * words change.
 */
#include "gui/access/status_message.h"

#include "gui/access/accessible_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QTextDocumentFragment>

namespace status_message {

namespace {

// Its presence marks a label; its value is the Line as an int.
const char* const line_property = "strobixStatusMessage";

bool is_marked(const QObject* object) { return object->property(line_property).isValid(); }

Line line_of(const QObject* object) { return Line(object->property(line_property).toInt()); }

// A read-only text of plain words: what a screen reader reads and what a text-changed
// event refers to.
class StatusMessageAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The role passed here is superseded by role(), which reads the line from the property each
    // time it is asked.
    explicit StatusMessageAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StatusBar) {}

    QAccessible::Role role() const override
    {
        return line_of(object()) == Line::notice ? QAccessible::StaticText : QAccessible::StatusBar;
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return words();
        return QAccessibleWidget::text(kind);
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Nothing can be selected or moved: the ranges stay empty and the setters do nothing.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // Offsets index the plain words, not the markup; with the words "Ready now", text(0, 5) gives
    // "Ready".
    QString text(int start, int end) const override { return words().mid(start, end - start); }
    int characterCount() const override { return words().size(); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return QString();
    }

private:
    // The cast holds because the factory builds this interface only for QLabel objects.
    QString words() const { return plain_text(static_cast<const QLabel*>(object())); }
};

// Returning null for any other object lets Qt give it its own interface.
QAccessibleInterface* factory(const QString& class_name, QObject* object)
{
    if (class_name == QLatin1String("QLabel") && object && object->isWidgetType() && is_marked(object))
        return new StatusMessageAccessible(static_cast<QLabel*>(object));
    return nullptr;
}

}  // namespace

void mark(QLabel* label, Line line)
{
    install_accessible_factory_once<factory>();
    label->setProperty(line_property, int(line));
    // Setting the label's first text made Qt create and keep its ordinary interface; the
    // next query makes the status message's.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(label))
        if (!dynamic_cast<StatusMessageAccessible*>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

QString plain_text(const QLabel* label)
{
    // Collapses whitespace after stripping markup, so "<b>Ready</b>\n now" gives "Ready now".
    return QTextDocumentFragment::fromHtml(label->text()).toPlainText().simplified();
}

void set_text(QLabel* label, const QString& text)
{
    // Taken before setText: the event describes what the new words replaced.
    const QString before = plain_text(label);
    label->setText(text);
    const QString after = plain_text(label);
    // A change of markup alone sends nothing.
    if (after == before)
        return;
    QAccessibleTextUpdateEvent update(label, 0, before, after);
    QAccessible::updateAccessibility(&update);
}

}  // namespace status_message
