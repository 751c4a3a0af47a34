#pragma once
// How sharp a window's picture is drawn, for tests that show it on a screen of twice the
// resolution.

#include <QImage>
#include <QRect>

// How much detail a part of a picture holds: the mean squared difference of neighbouring
// pixels' grey levels. A picture stretched from fewer pixels has less of it.
inline double picture_detail(const QImage& image, const QRect& area)
{
    double sum = 0;
    int count = 0;
    for (int y = area.top(); y < area.bottom(); ++y)
        for (int x = area.left(); x < area.right(); ++x) {
            const int here = qGray(image.pixel(x, y));
            const int right = qGray(image.pixel(x + 1, y));
            const int below = qGray(image.pixel(x, y + 1));
            sum += (here - right) * (here - right) + (here - below) * (here - below);
            ++count;
        }
    return count ? sum / count : 0;
}

// The unit's top with its lettering and its display, where no label lies: the part of the
// window whose detail tells a picture drawn for 2x from the 1x one stretched, on a window
// of `ratio` screen pixels per design pixel.
inline QRect unit_artwork(int ratio) { return QRect(ratio * 240, ratio * 130, ratio * 220, ratio * 150); }
