#include "gui/text/fonts.h"

#include <QApplication>
#include <QDebug>
#include <QFont>
#include <QFontDatabase>
#include <QLocale>

namespace {

const QString regular_font_path = QStringLiteral(":resources/StrobixSans-Regular.otf");
const QString bold_font_path = QStringLiteral(":resources/StrobixSans-Bold.otf");

constexpr int default_point_size = 11;

// The face that draws the language's script as that language writes it: Debian's
// fonts-noto-cjk for Chinese characters, kana and hangul (the same character differs
// between Japan and China), fonts-noto-ui-core for Arabic, Thai and Devanagari (its UI
// cuts keep lines as tall as the window's places allow), fonts-noto-core for Hebrew.
// Without them, fontconfig's own choice draws the characters.
QString script_family(const QLocale& locale)
{
    switch (locale.script()) {
    case QLocale::JapaneseScript: return QStringLiteral("Noto Sans CJK JP");
    case QLocale::KoreanScript: return QStringLiteral("Noto Sans CJK KR");
    case QLocale::TraditionalHanScript: return QStringLiteral("Noto Sans CJK TC");
    case QLocale::SimplifiedHanScript: return QStringLiteral("Noto Sans CJK SC");
    case QLocale::ArabicScript: return QStringLiteral("Noto Sans Arabic UI");
    case QLocale::HebrewScript: return QStringLiteral("Noto Sans Hebrew");
    case QLocale::ThaiScript: return QStringLiteral("Noto Sans Thai UI");
    case QLocale::DevanagariScript: return QStringLiteral("Noto Sans Devanagari UI");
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
    const QString fallback = script_family(locale);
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
    return QFontDatabase::applicationFontFamilies(id).value(0);
}

}  // namespace support
