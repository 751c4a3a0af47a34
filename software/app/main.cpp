#include "app/ending_signals.h"
#include "app/startup.h"
#include "gui/window_placement.h"

#include <QApplication>

int main(int argc, char** argv)
{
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
