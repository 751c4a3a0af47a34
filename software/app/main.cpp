/*
 * Ignores SIGPIPE and settles drawing before the application exists, then returns whatever
 * GUI_cleanup makes of the event loop's result.
 */
#include "app/ending_signals.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    ignore_closed_output();
    prepare_application();
    int result = 0;
    {
        QApplication app(argc, argv);
        end_on_signals(&app);
        GUI_init();
        result = GUI_cleanup(app.exec());
    }
    return result;
}
