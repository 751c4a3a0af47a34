#pragma once
// Where words put ink: the outlines of their glyphs, line by line, not the lines' boxes,
// which hold the faces' room above and below. Faces of other scripts differ most in that
// room, so that only the ink tells how close two texts really come.

#include <QList>
#include <QRectF>

class QFont;
class QString;

// The ink of `text` (rich text where it looks like it) laid out in `font` as a label lays
// it out, line by line, from the top left of its words; wrapped at `width` where that is
// positive.
QList<QRectF> ink_lines(const QString& text, const QFont& font, int width);
