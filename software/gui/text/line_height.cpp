#include "gui/text/line_height.h"

#include <QFont>
#include <QFontMetrics>
#include <QStringList>
#include <QtMath>
#include <algorithm>

int line_height(const QFont& font)
{
    int height = QFontMetrics(font).height();
    for (const QString& family : font.families().mid(1)) {
        QFont face = font;
        face.setFamilies({family});
        face.setFamily(family);
        // Qt 6 gives a line of a fallback face its height rounded up, not to the nearest
        // pixel: Noto Sans CJK at 11 pt takes 22 pixels where its metrics say 21.
        height = std::max(height, qCeil(QFontMetricsF(face).height()));
    }
    return height;
}
