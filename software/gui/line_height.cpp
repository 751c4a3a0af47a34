/*
 * Takes the tallest line height among the whole font and each of its families alone, so a fallback
 * face's taller lines count.
 */
#include "gui/line_height.h"

#include <QFont>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

int line_height(const QFont& font)
{
    int height = QFontMetrics(font).height();
    for (const QString& family : font.families()) {
        QFont face = font;
        face.setFamilies({family});
        face.setFamily(family);
        height = std::max(height, QFontMetrics(face).height());
    }
    return height;
}
