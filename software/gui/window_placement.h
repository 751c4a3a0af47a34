#pragma once
// Where the window goes on its screen: centred, a little below the top, as large as the
// screen's resolution asks, but never beyond the screen's free area.

#include <QRect>
#include <QSize>
#include <QString>

namespace window_placement {

// The window's scale: the resolution's, or smaller when the window would not fit into
// `available` (the screen without its panels) at that scale.
double fitting_scale(double resolution_scale, QRect available);

// The window of `size` centred horizontally on `screen`, `offset` below its top, then
// moved up and left (never right or down) just enough to lie inside `available`.
QRect placed(QSize size, int offset, QRect screen, QRect available);

// `text` with every font size given in points ("font-size:20pt") made `factor` times as
// large: the words of a window scaled down to fit keep their place on its picture.
QString scaled_font_sizes(const QString& text, double factor);

}  // namespace window_placement
