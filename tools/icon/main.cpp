// draw_icon SIZE OUTPUT.png
//
// Paints the application icon: a Strobix flash unit seen from the front, its lens lit,
// on the window's dark tile, with a green "upgrade" badge in the lower right corner.
// The icon is drawn on a 256-unit grid and scaled to SIZE, from shapes only (no fonts,
// no randomness), so every run writes the same picture.
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitWriteFailed = 1;
// Below 16 px nothing of the unit can be told apart; above 1024 px no desktop asks.
constexpr int kSmallestSize = 16;
constexpr int kLargestSize = 1024;
constexpr qreal kGrid = 256;

// The tile: the window's backdrop colours, inset so that the icon keeps a margin as
// the freedesktop icon themes do.
constexpr QRectF kTile{12, 12, 232, 232};
constexpr qreal kTileRadius = 48;

// The unit, front view: head with its lens, neck, body with the red focus-assist window.
constexpr QRectF kHead{50, 42, 156, 72};
constexpr qreal kHeadRadius = 14;
constexpr QRectF kLens{62, 52, 132, 52};
constexpr qreal kLensRadius = 8;
constexpr int kLensRidges = 5;  // the Fresnel lens's ridges, shown from 64 px up
constexpr QRectF kNeck{102, 112, 52, 18};
constexpr QRectF kBody{70, 128, 116, 96};
constexpr qreal kBodyRadius = 16;
constexpr QRectF kAssistWindow{94, 150, 68, 30};
constexpr qreal kAssistRadius = 6;

// The badge: a green disc with a white arrow pointing up, cut out of the tile by a ring
// of the tile's own colour so that it reads at 48 px.
constexpr QPointF kBadgeCentre{186, 186};
constexpr qreal kBadgeRadius = 46;
constexpr qreal kBadgeRing = 7;

QColor tileTop() { return QColor(0x2e, 0x35, 0x40); }
QColor tileBottom() { return QColor(0x16, 0x19, 0x1e); }
QColor tileRim() { return QColor(0xc8, 0xd2, 0xde, 90); }
QColor shellTop() { return QColor(0x6a, 0x71, 0x7c); }
QColor shellBottom() { return QColor(0x3a, 0x3f, 0x46); }
QColor lensCentre() { return QColor(0xff, 0xfd, 0xf2); }
QColor lensEdge() { return QColor(0xff, 0xcf, 0x5a); }
QColor lensRidge() { return QColor(0xd8, 0x9a, 0x1e, 90); }
QColor flashGlow() { return QColor(0xff, 0xe0, 0x8a, 120); }
QColor assistTop() { return QColor(0x9c, 0x1c, 0x22); }
QColor assistBottom() { return QColor(0x4a, 0x0a, 0x0e); }
QColor badgeTop() { return QColor(0x4c, 0xc3, 0x7a); }
QColor badgeBottom() { return QColor(0x1f, 0x86, 0x46); }
QColor arrow() { return QColor(0xff, 0xff, 0xff); }

QPainterPath rounded(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

void fillVertical(QPainter& painter, const QPainterPath& path, const QColor& top, const QColor& bottom)
{
    const QRectF box = path.boundingRect();
    QLinearGradient shade(box.topLeft(), box.bottomLeft());
    shade.setColorAt(0, top);
    shade.setColorAt(1, bottom);
    painter.fillPath(path, shade);
}

void drawTile(QPainter& painter)
{
    const QPainterPath tile = rounded(kTile, kTileRadius);
    fillVertical(painter, tile, tileTop(), tileBottom());
    painter.save();
    painter.setClipPath(tile);
    QLinearGradient rim(kTile.topLeft(), kTile.bottomLeft());
    QColor faded = tileRim();
    faded.setAlpha(0);
    rim.setColorAt(0, tileRim());
    rim.setColorAt(0.5, faded);
    painter.setPen(QPen(QBrush(rim), 4));  // half of it falls outside the clip
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tile);
    painter.restore();
}

// The light of the flash, spreading from the lens over the tile.
void drawGlow(QPainter& painter)
{
    QRadialGradient glow(kLens.center(), kLens.width() * 0.85);
    QColor gone = flashGlow();
    gone.setAlpha(0);
    glow.setColorAt(0, flashGlow());
    glow.setColorAt(1, gone);
    painter.save();
    painter.setClipPath(rounded(kTile, kTileRadius));
    painter.fillRect(kTile, glow);
    painter.restore();
}

void drawUnit(QPainter& painter, int size)
{
    fillVertical(painter, rounded(kBody, kBodyRadius), shellTop(), shellBottom());
    fillVertical(painter, rounded(kNeck, 2), shellBottom(), shellBottom().darker(130));
    fillVertical(painter, rounded(kHead, kHeadRadius), shellTop(), shellBottom());
    fillVertical(painter, rounded(kAssistWindow, kAssistRadius), assistTop(), assistBottom());

    const QPainterPath lens = rounded(kLens, kLensRadius);
    QRadialGradient lit(kLens.center(), kLens.width() / 2);
    lit.setColorAt(0, lensCentre());
    lit.setColorAt(1, lensEdge());
    painter.fillPath(lens, lit);
    // At small sizes the ridges would only muddy the lens.
    if (size >= 64) {
        painter.save();
        painter.setClipPath(lens);
        painter.setPen(QPen(lensRidge(), 2));
        for (int i = 1; i <= kLensRidges; ++i) {
            const qreal x = kLens.left() + kLens.width() * i / (kLensRidges + 1);
            painter.drawLine(QPointF(x, kLens.top()), QPointF(x, kLens.bottom()));
        }
        painter.restore();
    }
}

QPainterPath upArrow()
{
    const qreal r = kBadgeRadius;
    const QPointF c = kBadgeCentre;
    QPainterPath path;
    path.moveTo(c + QPointF(0, -0.62 * r));         // tip
    path.lineTo(c + QPointF(0.50 * r, -0.06 * r));  // right barb
    path.lineTo(c + QPointF(0.19 * r, -0.06 * r));
    path.lineTo(c + QPointF(0.19 * r, 0.58 * r));  // stem
    path.lineTo(c + QPointF(-0.19 * r, 0.58 * r));
    path.lineTo(c + QPointF(-0.19 * r, -0.06 * r));
    path.lineTo(c + QPointF(-0.50 * r, -0.06 * r));  // left barb
    path.closeSubpath();
    return path;
}

void drawBadge(QPainter& painter)
{
    QPainterPath ring;
    ring.addEllipse(kBadgeCentre, kBadgeRadius + kBadgeRing, kBadgeRadius + kBadgeRing);
    painter.fillPath(ring, tileBottom());
    QPainterPath disc;
    disc.addEllipse(kBadgeCentre, kBadgeRadius, kBadgeRadius);
    fillVertical(painter, disc, badgeTop(), badgeBottom());
    painter.fillPath(upArrow(), arrow());
}

QImage drawIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / kGrid, size / kGrid);
    painter.setPen(Qt::NoPen);
    drawTile(painter);
    drawGlow(painter);
    drawUnit(painter, size);
    drawBadge(painter);
    painter.end();
    return icon;
}

}  // namespace

int main(int argc, char* argv[])
{
    // The icon is painted into an image; the application object only tells Qt where its
    // image format plugins are.
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    bool isNumber = false;
    const int size = args.size() == 3 ? args.at(1).toInt(&isNumber) : 0;
    if (!isNumber || size < kSmallestSize || size > kLargestSize) {
        std::fprintf(stderr, "usage: draw_icon SIZE OUTPUT.png  (SIZE %d to %d)\n", kSmallestSize, kLargestSize);
        return kExitUsage;
    }
    QImageWriter writer(args.at(2), "png");
    if (!writer.write(drawIcon(size))) {
        std::fprintf(stderr, "draw_icon: cannot write %s: %s\n", qPrintable(args.at(2)),
                     qPrintable(writer.errorString()));
        return kExitWriteFailed;
    }
    return 0;
}
