#include "gui/access/question_dialog.h"

#include "gui/access/accessible_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace question_dialog {

namespace {

const char* const marked_property = "strobixQuestionDialog";

// The question's words, told by the dialog's description; as a paragraph rather than a
// label, a screen reader does not read them a second time as the dialog's loose labels.
class WordsAccessible : public QAccessibleWidget {
public:
    explicit WordsAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Paragraph) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const QLabel*>(object())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* factory(const QString& class_name, QObject* object)
{
    if (!object || !object->property(marked_property).toBool())
        return nullptr;
    if (class_name == QLatin1String("QMessageBox"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
    if (class_name == QLatin1String("QLabel"))
        return new WordsAccessible(static_cast<QLabel*>(object));
    return nullptr;
}

}  // namespace

void mark(QMessageBox* box)
{
    install_accessible_factory_once<factory>();
    box->setProperty(marked_property, true);
    box->setAccessibleDescription(box->text());
    for (QLabel* label : box->findChildren<QLabel*>())
        if (label->text() == box->text()) {
            label->setProperty(marked_property, true);
            // Made before it was marked: the next query makes the paragraph.
            if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(label))
                if (!dynamic_cast<WordsAccessible*>(made))
                    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        }
}

}  // namespace question_dialog
