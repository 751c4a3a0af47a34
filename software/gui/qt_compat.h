#pragma once
// The few calls of the window that differ between Qt 5.15 and Qt 6, each once, so that the
// rest of the code reads the same with either Qt. Everything else is written in what both
// share.

#include <QAccessible>
#include <QString>
#include <QtGlobal>

namespace qt_compat {

// Qt 6.8 hands a screen reader words to say as they are. Orca then speaks them without the
// role word that a notification's words come with ("notification …"). False where Qt has no
// such event, and the caller tells the words another way.
inline bool announce(QObject* source, const QString& words)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announced(source, words);
    // Notices and verdicts are news that should not wait for what is being read.
    announced.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&announced);
    return true;
#else
    Q_UNUSED(source)
    Q_UNUSED(words)
    return false;
#endif
}

}  // namespace qt_compat
