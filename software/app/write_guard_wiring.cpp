#include "app/write_guard_wiring.h"

#include "app/program_objects.h"
#include "control/machines.h"
#include "control/sm_a.h"
#include "control/sm_b.h"

namespace {

void set_writing(bool writing)
{
    if (mainWindow)
        mainWindow->setWriting(writing);
}

}  // namespace

void add_write_guard_connections()
{
    MainWindow* window = mainWindow.data();
    // The worker's reports come from its own thread; the window's thread takes them in order.
    QObject::connect(sm_A, &SM_A::sig_FwDownloading, window, [] { set_writing(true); });
    QObject::connect(sm_A, &SM_A::sig_DownloadEnded, window, [] { set_writing(false); });
    QObject::connect(sm_B->B3, &QState::exited, window, [] { set_writing(false); });
}
