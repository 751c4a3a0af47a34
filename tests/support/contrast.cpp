/*
 * Measures how far two colours stand apart by relative luminance, and in an image area finds the
 * colour most pixels share and the strongest contrast any pixel has against a given colour.
 */
#include "support/contrast.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace contrast {

double luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        // Undoes the sRGB curve: dark channels scale linearly, the rest follow a 2.4 power.
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double ratio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 keeps the ratio finite: white against black gives 1.05 / 0.05 = 21, any colour
    // against itself gives 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor commonest(const QImage& image, const QRect& area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return QColor(best);
}

double strongest_against(const QImage& image, const QRect& area, const QColor& ground)
{
    // Starts at 1, the ratio of equal colours, which is also what an empty area returns.
    double best = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, ratio(QColor(image.pixel(x, y)), ground));
    return best;
}

}  // namespace contrast
