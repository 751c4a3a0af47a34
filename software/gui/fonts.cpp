/*
 * Registers the bundled regular and bold faces from the resources and makes the regular face's
 * family the application font at a fixed point size. load_strobix_fonts registers both files on
 * its first call only and keeps the family in the shared strobix_font_name, which setup_fonts then
 * applies. set_fallback_font starts from the application font as it stands and appends a CJK
 * family for the locale.
 */
#include "gui/fonts.h"

#include <QApplication>
#include <QDebug>
#include <QFont>
#include <QFontDatabase>
#include <QLocale>

namespace {

const QString regular_font_path = QStringLiteral(":resources/StrobixSans-Regular.otf");
const QString bold_font_path = QStringLiteral(":resources/StrobixSans-Bold.otf");

constexpr int default_point_size = 11;

// Debian's fonts-noto-cjk; without it, fontconfig's own choice draws the characters.
QString cjk_family(const QLocale& locale)
{
    // Only Japanese, Korean and Chinese get a family; any other language gets an empty string,
    // which set_fallback_font skips.
    switch (locale.language()) {
    case QLocale::Japanese: return QStringLiteral("Noto Sans CJK JP");
    case QLocale::Korean: return QStringLiteral("Noto Sans CJK KR");
    case QLocale::Chinese:
        return locale.script() == QLocale::TraditionalHanScript ? QStringLiteral("Noto Sans CJK TC")
                                                                : QStringLiteral("Noto Sans CJK SC");
    default: return QString();
    }
}

}  // namespace

namespace support {

QString strobix_font_name;

void setup_fonts()
{
    strobix_font_name = load_strobix_fonts();
    if (strobix_font_name.isEmpty()) {
        qWarning() << "Unable to load/set the Strobix font as default";
        return;
    }
    set_default_font(strobix_font_name);
    qInfo() << "Load/set default font:" << strobix_font_name;
}

QString load_strobix_fonts()
{
    // Later calls return the stored family, even if the first load failed and left it empty.
    static bool registered = false;
    if (!registered) {
        registered = true;
        strobix_font_name = load_font(regular_font_path);
        // Only its registration matters: rich-text labels find their bold face through it.
        load_font(bold_font_path);
    }
    return strobix_font_name;
}

void set_default_font(const QString& family)
{
    if (!family.isEmpty())
        QApplication::setFont(QFont(family, default_point_size));
}

void set_fallback_font(const QLocale& locale)
{
    QFont font = QApplication::font();
    QStringList families{font.family()};
    const QString fallback = cjk_family(locale);
    if (!fallback.isEmpty()) {
        families << fallback;
        qInfo() << "Fallback font:" << fallback;
    }
    font.setFamilies(families);
    QApplication::setFont(font);
}

QString load_font(const QString& path)
{
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0)
        qWarning() << "Unable to load font from" << path;
    // A failed load gives a negative id, whose family list is empty, so value(0) yields an empty
    // string.
    return QFontDatabase::applicationFontFamilies(id).value(0);
}

}  // namespace support
