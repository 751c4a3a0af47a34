#pragma once
// The few calls that differ between Qt 5.15 and Qt 6, each once, so that the rest of the
// code reads the same with either Qt. Everything else is written in what both share.

#include <QFontDatabase>
#include <QLibraryInfo>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace qt_compat {

// Qt 6 asks the font database through static functions, and no longer wants an object.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
inline QStringList font_styles(const QString& family) { return QFontDatabase::styles(family); }
inline int font_weight(const QString& family, const QString& style) { return QFontDatabase::weight(family, style); }
#else
inline QStringList font_styles(const QString& family) { return QFontDatabase().styles(family); }
inline int font_weight(const QString& family, const QString& style) { return QFontDatabase().weight(family, style); }
#endif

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
