/*
 * Builds the window in a fixed order: it stops the program without the status text, makes the
 * window and its install button, adds the labels and notice line, applies the initial download
 * state, then adds the bar, places both in the install place and draws the circles at the window's
 * scale.
 */
#include "gui/window/main_window_factory.h"

#include "gui/settings/label_ids.h"
#include "gui/settings/settings.h"
#include "gui/window/circle.h"
#include "gui/window/install_button.h"
#include "gui/window/labels.h"
#include "gui/window/main_window.h"
#include "gui/window/notice_label.h"
#include "gui/window/progress_bar.h"

#include <QtGlobal>
#include <cmath>

namespace {

// Halves go upward, also for a centre left of or above the window.
int nearest(double value) { return int(std::floor(value + 0.5)); }

// Centres round to the nearest pixel, while radius and pen width truncate: at scale 1.5, x 7 gives
// 10.5, then 11, but radius 7 gives 10.
QList<Settings::CircleData> scaled(QList<Settings::CircleData> circles, double scale)
{
    for (Settings::CircleData& circle : circles) {
        circle.center = QPoint(nearest(circle.center.x() * scale), nearest(circle.center.y() * scale));
        circle.radius = int(circle.radius * scale);
        circle.pen_width = int(circle.pen_width * scale);
    }
    return circles;
}

}  // namespace

MainWindow* MainWindow_factory(const Settings::Settings* settings, QWidget* parent, bool simulator)
{
    // The status line is the one text the window cannot do without.
    if (settings->gui.text(Settings::label_id::status_no_unit).isEmpty())
        qFatal("No message with id '%s' found, aborting", "status_noDev");

    auto* window = new MainWindow(settings, parent);
    window->installButton = new InstallButton(window);
    add_labels(settings, window, simulator);
    add_notice_label(settings, window);
    // The constructor emitted its first downloadModeChanged before connecting it, so the disabled
    // button state is applied here.
    window->updateDownloadMode();
    window->progressBar = new ProgressBar(window);
    // The constructor's call ran before the button and bar existed; this one gives them their
    // geometry and hides the bar.
    window->setupGeometry();
    add_circles(scaled(settings->gui.circles, window->scale), window);
    return window;
}
