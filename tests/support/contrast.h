#pragma once
// Contrast as people see it (the relative luminance of sRGB colours, as WCAG measures it),
// and what a grab of a widget shows: its commonest colour and the colour set off most
// from it.

#include <QColor>
#include <QImage>
#include <QRect>

namespace contrast {

double luminance(const QColor& colour);

double ratio(const QColor& a, const QColor& b);

// The colour most pixels of `area` have: what text there is drawn on.
QColor commonest(const QImage& image, const QRect& area);

// The highest contrast any pixel of `area` has against `ground`: the stems of letters
// drawn there have the text's own colour.
double strongest_against(const QImage& image, const QRect& area, const QColor& ground);

}  // namespace contrast
