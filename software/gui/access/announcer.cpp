#include "gui/access/announcer.h"

#include "gui/access/accessible_factory.h"
#include "gui/qt_compat.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <algorithm>

namespace {

// Long enough to gather the changes one event of the unit brings, short enough to be
// heard with them.
constexpr int moment_ms = 250;
// A widget that took the keyboard this recently has been spoken in this moment.
constexpr int spoken_focus_ms = 2 * moment_ms;

class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const Announcer*>(object())->utterance();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* factory(const QString& class_name, QObject* object)
{
    if (class_name == QLatin1String("Announcer") && object && object->isWidgetType())
        return new AnnouncerAccessible(static_cast<Announcer*>(object));
    return nullptr;
}

QString accessible_text(QWidget* widget, QAccessible::Text kind)
{
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    return made ? made->text(kind) : QString();
}

}  // namespace

Announcer::Announcer(QWidget* window) : QWidget(window)
{
    install_accessible_factory_once<factory>();
    setObjectName(QStringLiteral("announcer"));
    // It draws nothing and takes nothing: only a screen reader knows of it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    moment.setSingleShot(true);
    moment.setInterval(moment_ms);
    connect(&moment, &QTimer::timeout, this, &Announcer::flush);
    connect(qApp, &QApplication::focusChanged, this, &Announcer::focusMovedNow);
    window->installEventFilter(this);
}

void Announcer::focusMovedNow()
{
    // Only when it gets the keyboard back from a widget in it does a screen reader say the
    // window's description; by then it is long done with the window becoming active.
    const QWidget* focus = QApplication::focusWidget();
    if (!activating && parentWidget()->isActiveWindow() && (!focus || focus == parentWidget()))
        showDescription(true);
    // A widget that takes the keyboard right after the window became active (the button,
    // offered as the unit is found) says what to do now; the whole window would cut it off.
    if (!activating && focus && focus != parentWidget())
        pending[int(Part::window)].clear();
    // A quick key may move the keyboard on before the moment is told: what each widget said
    // on the way still counts.
    if (!focusMoved.isValid() || focusMoved.elapsed() > spoken_focus_ms)
        focusSaid.clear();
    focusMoved.start();
    if (moment.isActive())
        focusMovedInMoment = true;
    // The widget that takes the keyboard may get its words later in the same turn.
    QTimer::singleShot(0, this, [this] {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            focus = parentWidget();
        focusSaid += QLatin1Char(' ') + accessible_text(focus, QAccessible::Name) + QLatin1Char(' ')
                     + accessible_text(focus, QAccessible::Description);
    });
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    // Becoming active, the window is told whole once, and nothing it says of itself repeats it.
    if (watched == parentWidget() && event->type() == QEvent::WindowActivate) {
        windowWasActive = true;
        activating = true;
        QTimer::singleShot(0, this, [this] { activating = false; });
        showDescription(false);
        tell(Part::window, glance);
        focusMovedNow();
    }
    return QWidget::eventFilter(watched, event);
}

void Announcer::tell(Part part, const QString& words)
{
    if (!moment.isActive()) {
        moment.start();
        // Told on time, the moment still counts a move this recent as the new focus's.
        focusMovedInMoment = focusMoved.isValid() && focusMoved.elapsed() <= spoken_focus_ms - moment_ms;
    }
    pending[int(part)] = words;
    if (part == Part::bar && !barToldThisTurn) {
        barToldThisTurn = true;
        QTimer::singleShot(0, this, [this] { barToldThisTurn = false; });
    }
}

void Announcer::barHidden()
{
    if (!barToldThisTurn)
        pending[int(Part::bar)].clear();
}

void Announcer::describeWindow(const QString& words)
{
    glance = words;
    showDescription(descriptionShown);
}

void Announcer::showDescription(bool shown)
{
    descriptionShown = shown;
    // Every change is an event on the accessibility bus: only a new description is one.
    const QString description = shown ? glance : QString();
    if (parentWidget()->accessibleDescription() != description)
        parentWidget()->setAccessibleDescription(description);
}

bool Announcer::toldByNewFocus(const QString& words) const
{
    const bool recent = focusMoved.isValid() && focusMoved.elapsed() <= spoken_focus_ms;
    return (recent || focusMovedInMoment) && focusSaid.contains(words);
}

void Announcer::flush()
{
    QStringList parts;
    for (QString& words : pending) {
        const bool toldBefore =
            std::any_of(parts.cbegin(), parts.cend(), [&words](const QString& told) { return told.contains(words); });
        if (windowWasActive && !words.isEmpty() && !toldByNewFocus(words) && !toldBefore)
            parts << words;
        words.clear();
    }
    focusMovedInMoment = false;
    if (parts.isEmpty())
        return;
    spoken = parts.join(QLatin1Char(' '));
    if (qt_compat::announce(this, spoken))
        return;
    // A screen reader keeps the name it read last (Orca 48 does, through at-spi's cache) until
    // it is told that the name changed; without this it repeats the previous utterance.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    // A notification that shows is spoken at once.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
