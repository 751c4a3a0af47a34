#pragma once
// The calls of the words' room that differ between Qt 5.15 and Qt 6, each once.

#include <QLibraryInfo>
#include <QString>

namespace qt_compat {

// Where the system's Qt keeps its own translations: Qt 6 names the call path().
inline QString qt_translations_dir()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
}

}  // namespace qt_compat
