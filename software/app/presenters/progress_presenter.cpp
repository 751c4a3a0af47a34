/*
 * Drives the window's progress bar. Entering B3 or a read-back opens a run in the shared view, the
 * worker's reports change the bar only while that run is open, and an ended download or read-back,
 * or a stop, closes it.
 */
#include "app/presenters/progress_presenter.h"

#include "app/program_objects.h"
#include "control/machines.h"
#include "control/sm_a.h"
#include "control/sm_b.h"
#include "gui/window/progress_bar.h"
#include "words/progress_view.h"

#include <QTimer>

namespace {

// One view serves both kinds of run; its running() gates every handler below, so a report outside
// a started run changes nothing.
ProgressView view;

void end_run() { view.end(); }

}  // namespace

namespace progress_presenter {

void connect_machines()
{
    MainWindow* window = mainWindow.data();
    QObject::connect(sm_B->B3, &QState::entered, [] { view.start(ProgressView::Run::download); });
    QObject::connect(sm_B, &SM_B::sig_UploadingVerifying, [] { view.start(ProgressView::Run::read_back); });

    // The worker's reports come from its own thread; the window's thread shows them.
    // A dfu-util that reports no figures gets the timed bar, from the moment it starts.
    const auto run_started = [] {
        if (ProgressBar* bar = progress_bar(); bar && view.running())
            bar->startAutoProgress();
    };
    QObject::connect(sm_A, &SM_A::sig_FwDownloading, window, run_started);
    QObject::connect(sm_A, &SM_A::sig_FwUploading, window, run_started);
    QObject::connect(sm_A, &SM_A::sig_FwProgress, window, [](const DFU::Progress& progress) {
        ProgressBar* bar = progress_bar();
        if (!bar || !view.running())
            return;
        const ProgressView::Bar shown = view.progress(progress);
        bar->followProgress(shown.format, shown.value);
    });
    QObject::connect(sm_A, &SM_A::sig_FwNoAnswer, window, [] {
        ProgressBar* bar = progress_bar();
        if (!bar || !view.running())
            return;
        bar->timer->stop();
        bar->setFormat(view.no_answer());
    });
    // Either ending closes the run, so any progress reported after it is dropped.
    QObject::connect(sm_A, &SM_A::sig_DownloadEnded, window, &end_run);
    QObject::connect(sm_A, &SM_A::sig_ReadBackEnded, window, &end_run);
}

void show_stopped()
{
    ProgressBar* bar = progress_bar();
    if (!bar || !view.running())
        return;
    // The bar keeps its last value and only its words change; the run is closed, so later reports
    // are ignored.
    bar->timer->stop();
    bar->setFormat(view.stopped());
    view.end();
}

}  // namespace progress_presenter
