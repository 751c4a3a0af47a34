/*
 * Sizes and places the window: fitting_scale picks a scale no larger than the free area allows,
 * scaled turns design rectangles into window pixels at it, and placed centres the sized window on
 * its screen; scale_by_whole_device_pixels must run before the application object exists.
 */
#include "gui/window/window_placement.h"

#include "gui/window/window_geometry.h"

#include <QGuiApplication>
#include <QStyle>
#include <algorithm>

namespace window_placement {

void scale_by_whole_device_pixels()
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
}

bool places_own_windows() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// Each odd side grows by one and even sides stay, so 665×517 becomes 666×518.
QSize even_size(QSize size) { return QSize(size.width() + size.width() % 2, size.height() + size.height() % 2); }

double fitting_scale(double resolution_scale, QRect available)
{
    if (available.isEmpty())
        return resolution_scale;
    // With 1280×720 free, fit is min(1280/665≈1.92, 720/517≈1.39)≈1.39, so a resolution scale of 2
    // becomes 1.39.
    const double fit = std::min(double(available.width()) / window_geometry::window_size.width(),
                                double(available.height()) / window_geometry::window_size.height());
    return std::min(resolution_scale, fit);
}

QRect placed(QSize size, int offset, QRect screen, QRect available)
{
    QRect window = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignHCenter | Qt::AlignTop, size, screen);
    window.translate(0, offset);
    if (available.isEmpty())
        return window;
    // Bottom and right are clamped before top and left, so for a window larger than the free area
    // the later moves win.
    if (window.bottom() > available.bottom())
        window.moveBottom(available.bottom());
    if (window.right() > available.right())
        window.moveRight(available.right());
    // A window larger than the free area keeps its top-left corner in view.
    if (window.top() < available.top())
        window.moveTop(available.top());
    if (window.left() < available.left())
        window.moveLeft(available.left());
    return window;
}

QRect scaled(QRect design, double scale)
{
    return QRect(int(design.x() * scale), int(design.y() * scale), int(design.width() * scale),
                 int(design.height() * scale));
}

}  // namespace window_placement
