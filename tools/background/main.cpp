// draw_background OUTPUT.jpg [PIXEL_RATIO]
//
// Paints the upgrade window's 665 x 517 background (PIXEL_RATIO times as many pixels in
// each direction, for dense screens; 1 when not given): a Strobix flash unit seen from its
// back, on a dark backdrop with a pale strip along the bottom, and writes it as a JPEG.
// Everything is drawn from shapes (no fonts, no randomness), so every run writes the
// same picture.
#include "backdrop.h"
#include "layout.h"
#include "unit_body.h"
#include "unit_panel.h"
#include "usb.h"

#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <cstdio>

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitWriteFailed = 1;
constexpr int kMostPixelRatio = 4;

QImage drawPicture(int ratio)
{
    // The shapes are laid out in window points; the painter maps them onto the pixels.
    QImage picture(layout::kImageWidth * ratio, layout::kImageHeight * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    backdrop::draw(painter);
    unit::drawShadow(painter);
    unit::drawShell(painter);
    unit::drawDisplay(painter);
    unit::drawMenuButtons(painter);
    unit::drawLowerControls(painter);
    usb::drawSocket(painter);
    usb::drawCable(painter);
    painter.end();
    return picture;
}

bool writeJpeg(const QImage& picture, const QString& path, QString* error)
{
    QImageWriter writer(path, "jpg");
    writer.setQuality(layout::kJpegQuality);
    if (writer.write(picture))
        return true;
    *error = writer.errorString();
    return false;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Nothing here needs a display: the picture is painted into an image. The
    // application object only tells Qt where its image format plugins are.
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int ratio = args.size() == 3 ? args.at(2).toInt() : 1;
    if (args.size() < 2 || args.size() > 3 || ratio < 1 || ratio > kMostPixelRatio) {
        std::fprintf(stderr, "usage: draw_background OUTPUT.jpg [PIXEL_RATIO]\n");
        return kExitUsage;
    }
    QString error;
    if (!writeJpeg(drawPicture(ratio), args.at(1), &error)) {
        std::fprintf(stderr, "draw_background: cannot write %s: %s\n", qPrintable(args.at(1)), qPrintable(error));
        return kExitWriteFailed;
    }
    return 0;
}
