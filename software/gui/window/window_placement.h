#pragma once
// Where the window goes on its screen: centred, a little below the top, as large as the
// screen's resolution asks, but never beyond the screen's free area. On Wayland the
// compositor places every window; there the tool only gives its size.

#include <QRect>
#include <QSize>
#include <QString>

namespace window_placement {

// Called before the application object exists. Where Qt scales by the screen's resolution
// (always in Qt 6), it does so by whole device pixels only: 2 on a screen of 192 dpi, 1 at
// 144 dpi. The window's own scale does the rest, as it does for the whole resolution where
// Qt does not scale (Qt 5), so that the picture, the rings and the words land on the
// same pixels with either Qt instead of on fractions of a pixel.
void scale_by_whole_device_pixels();

// Whether the tool may place its windows itself: not on Wayland, where a program cannot
// choose a position for a window of its own and the compositor places it.
bool places_own_windows();

// `size` grown to even widths and heights. Where the compositor places windows, a buffer
// drawn at scale 1 and handed over at scale 2 (weston 16 saw Qt 6.11 do so once the
// upgrade began) must still be a whole number of scale-2 pixels, or the compositor ends
// the connection, and with it the tool.
QSize even_size(QSize size);

// The window's scale: the resolution's, or smaller when the window would not fit into
// `available` (the screen without its panels) at that scale.
double fitting_scale(double resolution_scale, QRect available);

// The window of `size` centred horizontally on `screen`, `offset` below its top, then
// moved up and left (never right or down) just enough to lie inside `available`.
QRect placed(QSize size, int offset, QRect screen, QRect available);

// A rectangle of design pixels in the window's pixels at `scale`.
QRect scaled(QRect design, double scale);

}  // namespace window_placement
