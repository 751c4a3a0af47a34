#pragma once
// Where Qt 5.15 and Qt 6 differ for the core layer (what it writes to the log, what it
// reads from Qt), each once, so that the rest reads the same whichever Qt the tool is
// built with.

#include <QDebug>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace support_misc {

// A list of strings in the log as ("-d", "0483"), as Qt 5 writes it; Qt 6 would write
// QList("-d", "0483").
struct Listed {
    const QStringList& items;
};

inline QDebug operator<<(QDebug debug, Listed listed)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << '(';
    const char* separator = "";
    for (const QString& item : listed.items) {
        debug << separator << item;
        separator = ", ";
    }
    return debug << ')';
}

// QProcess's text for a program that could not start, without the system call it names
// ("execvp: Permission denied" gives "Permission denied"). From Qt 6.11 on the text also
// names the stage of the start before the call ("child process set up failed: execve: …").
inline QString without_failed_call(QString process_error)
{
    static const QRegularExpression call_prefix(QStringLiteral("^(.*: )?(execv?p?e?|fork|posix_spawn): "));
    return process_error.remove(call_prefix);
}

// Where the system's Qt keeps its own translations: Qt 6 names the call path().
inline QString qt_translations_dir()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
}

}  // namespace support_misc
