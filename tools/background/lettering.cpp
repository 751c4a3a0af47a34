/*
 * Draws short capital texts from hand-built stroke paths instead of a font. Each letter is a path
 * in a box one cap height tall. glyphFor pairs that path with its advance width, and drawCentred
 * lays the paths side by side with tracking between them. It then scales the row by the cap height
 * and shifts it so the row's middle lands on the given centre. The paths are only stroked with the
 * given pen, never filled.
 */
#include "lettering.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace {

// A glyph is drawn in a box one cap height tall (y 0 at the top, 1 on the baseline)
// and `width` cap heights wide.
struct Glyph {
    QPainterPath path;
    qreal width;
};

// Any character without a glyph, space included, draws nothing and advances half a cap height.
constexpr qreal kSpaceWidth = 0.5;

QPainterPath letterB()
{
    QPainterPath p;
    p.moveTo(0, 1);
    p.lineTo(0, 0);
    p.lineTo(0.42, 0);
    // Qt arc angles are degrees counterclockwise from three o'clock, so 90 with sweep -180 runs
    // clockwise from the top of the bowl round its right side to its bottom.
    p.arcTo(QRectF(0.18, 0, 0.48, 0.48), 90, -180);  // upper bowl
    p.lineTo(0, 0.48);
    p.moveTo(0.42, 0.48);
    p.arcTo(QRectF(0.16, 0.48, 0.56, 0.52), 90, -180);  // lower, fuller bowl
    p.lineTo(0, 1);
    return p;
}

QPainterPath letterE()
{
    QPainterPath p;
    p.moveTo(0.62, 0);
    p.lineTo(0, 0);
    p.lineTo(0, 1);
    p.lineTo(0.62, 1);
    p.moveTo(0, 0.5);
    p.lineTo(0.52, 0.5);
    return p;
}

QPainterPath letterI()
{
    QPainterPath p;
    p.moveTo(0, 0);
    p.lineTo(0, 1);
    return p;
}

QPainterPath letterN()
{
    QPainterPath p;
    p.moveTo(0, 1);
    p.lineTo(0, 0);
    p.lineTo(0.72, 1);
    p.lineTo(0.72, 0);
    return p;
}

QPainterPath letterO()
{
    QPainterPath p;
    p.addEllipse(QRectF(0, 0, 0.9, 1));
    return p;
}

QPainterPath letterR()
{
    QPainterPath p;
    p.moveTo(0, 1);
    p.lineTo(0, 0);
    p.lineTo(0.42, 0);
    p.arcTo(QRectF(0.16, 0, 0.52, 0.52), 90, -180);  // the bowl
    p.lineTo(0, 0.52);
    p.moveTo(0.36, 0.52);
    p.lineTo(0.7, 1);  // the leg
    return p;
}

QPainterPath letterS()
{
    QPainterPath p;
    // Upper bowl from its right end over the top to the middle, then the lower bowl the
    // other way round to its left end.
    p.arcMoveTo(QRectF(0.06, 0, 0.6, 0.5), 25);
    // The 245 degree sweep from 25 passes over the top and ends at 270, the bottom of the upper
    // ellipse, which is where the lower arc starts at its top.
    p.arcTo(QRectF(0.06, 0, 0.6, 0.5), 25, 245);
    p.arcTo(QRectF(0.02, 0.5, 0.68, 0.5), 90, -245);
    return p;
}

QPainterPath letterT()
{
    QPainterPath p;
    p.moveTo(0, 0);
    p.lineTo(0.72, 0);
    p.moveTo(0.36, 0);
    p.lineTo(0.36, 1);
    return p;
}

QPainterPath letterU()
{
    QPainterPath p;
    p.moveTo(0, 0);
    p.lineTo(0, 0.64);
    // The arc starts at 180, the left end at height 0.64, and sweeps counterclockwise through the
    // bottom to the right side.
    p.arcTo(QRectF(0, 0.28, 0.72, 0.72), 180, 180);
    p.lineTo(0.72, 0);
    return p;
}

QPainterPath letterX()
{
    QPainterPath p;
    p.moveTo(0, 0);
    p.lineTo(0.72, 1);
    p.moveTo(0.72, 0);
    p.lineTo(0, 1);
    return p;
}

Glyph glyphFor(QChar c)
{
    switch (c.unicode()) {
    case 'B': return {letterB(), 0.72};
    case 'E': return {letterE(), 0.62};
    case 'I': return {letterI(), 0};
    case 'N': return {letterN(), 0.72};
    case 'O': return {letterO(), 0.9};
    case 'R': return {letterR(), 0.7};
    case 'S': return {letterS(), 0.72};
    case 'T': return {letterT(), 0.72};
    case 'U': return {letterU(), 0.72};
    case 'X': return {letterX(), 0.72};
    default: return {QPainterPath(), kSpaceWidth};
    }
}

qreal textWidth(const QString& text, qreal tracking)
{
    qreal width = 0;
    for (QChar c : text)
        width += glyphFor(c).width + tracking;
    // Tracking follows every glyph, so the last one is taken back: "TEST" with tracking 0.2 is
    // 0.72 + 0.62 + 0.72 + 0.72 + 3 × 0.2 = 3.38 cap heights.
    return text.isEmpty() ? 0 : width - tracking;
}

}  // namespace

namespace lettering {

void drawCentred(QPainter& painter, const QString& text, QPointF centre, qreal capHeight, qreal tracking,
                 const QPen& pen)
{
    QPainterPath strokes;
    qreal x = 0;
    for (QChar c : text) {
        const Glyph glyph = glyphFor(c);
        strokes.addPath(glyph.path.translated(x, 0));
        x += glyph.width + tracking;
    }
    const qreal width = textWidth(text, tracking);
    QTransform place;
    // Translate is given before scale, so it acts in window units while the scale applies to the
    // glyph coordinates; half the scaled width and half the cap height centre the box.
    place.translate(centre.x() - width * capHeight / 2, centre.y() - capHeight / 2);
    place.scale(capHeight, capHeight);

    painter.save();
    painter.setPen(pen);
    // No brush keeps closed shapes such as the O from being filled.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(place.map(strokes));
    painter.restore();
}

}  // namespace lettering
