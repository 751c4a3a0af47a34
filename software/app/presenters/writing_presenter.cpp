#include "app/presenters/writing_presenter.h"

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

namespace writing_presenter {

void connect_machines()
{
    MainWindow* window = mainWindow.data();
    // The worker's reports come from its own thread; the window's thread takes them in order.
    QObject::connect(sm_A, &SM_A::sig_FwDownloading, window, [] { set_writing(true); });
    QObject::connect(sm_A, &SM_A::sig_DownloadEnded, window, [] { set_writing(false); });
    QObject::connect(sm_B->B3, &QState::exited, window, [] { set_writing(false); });
}

}  // namespace writing_presenter
