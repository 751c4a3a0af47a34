#include "app/ending_signals.h"
#include "app/startup.h"
#include "gui/window_placement.h"

#include <QApplication>

int main(int argc, char** argv)
{
    ignore_closed_output();
    // The window shows a picture and text only. Without this, Qt prepares every window for
    // OpenGL content and loads the OpenGL libraries before the window can appear: on X11
    // that took longer than all the tool's own start-up together.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    int result = 0;
    {
        window_placement::scale_by_whole_device_pixels();
        QApplication app(argc, argv);
        end_on_signals(&app);
        GUI_init();
        result = GUI_cleanup(app.exec());
    }
    return result;
}
