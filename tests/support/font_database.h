#pragma once
// What the font database knows of a family, asked the same way with Qt 5.15 and Qt 6:
// Qt 6 asks through static functions and no longer wants an object.

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace font_database {

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
inline QStringList styles(const QString& family) { return QFontDatabase::styles(family); }
inline int weight(const QString& family, const QString& style) { return QFontDatabase::weight(family, style); }
#else
inline QStringList styles(const QString& family) { return QFontDatabase().styles(family); }
inline int weight(const QString& family, const QString& style) { return QFontDatabase().weight(family, style); }
#endif

}  // namespace font_database
