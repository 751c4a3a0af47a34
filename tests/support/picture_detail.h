#pragma once
// How sharp a window's picture is drawn, for tests that show it on a screen of twice the
// resolution.

#include <QImage>
#include <QRect>

// How much detail a part of a picture holds: the mean squared difference of neighbouring
// pixels' grey levels. A picture stretched from fewer pixels has less of it.
double picture_detail(const QImage& image, const QRect& area);

// The unit's top with its lettering and its display, where no label lies: the part of the
// window whose detail tells a picture drawn for 2x from the 1x one stretched, on a window
// of `ratio` screen pixels per design pixel.
inline QRect unit_artwork(int ratio) { return QRect(ratio * 240, ratio * 130, ratio * 220, ratio * 150); }
