#include "app/wiring.h"

#include "app/presenters/notice_presenter.h"
#include "app/presenters/progress_presenter.h"
#include "app/presenters/writing_presenter.h"
#include "app/program_objects.h"
#include "app/worker_stop.h"
#include "control/machines.h"
#include "control/sm_b.h"
#include "gui/log/log_window_dialog.h"
#include "gui/settings/label_ids.h"
#include "gui/settings/shown_text.h"
#include "gui/window/install_button.h"
#include "gui/window/progress_bar.h"
#include "words/progress_view.h"

#include <QApplication>
#include <QDebug>
#include <QLabel>
#include <QShortcut>
#include <QTimer>

namespace {

void set_status(const QString& text)
{
    if (mainWindow)
        mainWindow->showStatus(text);
}

void toggle_log_window()
{
    if (logWindow)
        logWindow->toggle_visibility(mainWindow.data());
}

QString product_name() { return sm_B->device_info.OTP_info.product_name(); }

// What the window shows once Q, Escape or a signal has stopped the machines, after the
// design's handlers have stopped them.
void show_stopped()
{
    progress_presenter::show_stopped();
    notice_presenter::show_stopped();
}

}  // namespace

QString revision_status()
{
    const QString revision = sm_B->device_info.FW_revision;
    if (revision.isEmpty())
        return Settings::shown_text(settings.gui, Settings::label_id::status_revision_unknown).arg(product_name());
    return Settings::shown_text(settings.gui, Settings::label_id::status_revision).arg(product_name(), revision);
}

void add_connections(QApplication* app)
{
    Q_UNUSED(app)
    MainWindow* window = mainWindow.data();

    QObject::connect(window, &MainWindow::finished, [] {
        qInstallMessageHandler(nullptr);
        qInfo() << "Msg-handler reset";
    });
    QObject::connect(window, &MainWindow::finished, sm_B, &QStateMachine::stop);
    QObject::connect(window, &MainWindow::finished, &stop_worker);

    QObject::connect(sm_B, &SM_B::sig_UpgradeImpossible, window, &MainWindow::disableDownload);
    QObject::connect(sm_B, &SM_B::sig_UpgradePossible, window, &MainWindow::enableDownload);
    QObject::connect(sm_B, &SM_B::sig_DeviceConnected, [] {
        set_status(Settings::shown_text(settings.gui, Settings::label_id::status_connected).arg(product_name()));
    });
    QObject::connect(sm_B, &SM_B::sig_DifferingRevision, [] { set_status(revision_status()); });
    QObject::connect(sm_B, &SM_B::sig_UpgradeImpossible, window, [] {
        set_status(Settings::shown_text(settings.gui, Settings::label_id::status_no_unit));
        if (ProgressBar* bar = progress_bar()) {
            // Hidden first, so that no screen reader is told the placeholder.
            bar->hide();
            bar->setFormat(QStringLiteral("This text should not be visible!"));
        }
    });
    QObject::connect(window->installButton, &QPushButton::clicked, sm_B, &SM_B::do_download);
    // The bar shows a write only once the machine has taken the click, and stays empty
    // until the worker has started dfu-util (the progress wiring starts its clock then).
    QObject::connect(sm_B->B3, &QState::entered, [] {
        if (ProgressBar* bar = progress_bar())
            bar->holdProgress(ProgressView::run_words(ProgressView::Run::download), 90.0);
    });
    QObject::connect(sm_B, &SM_B::sig_UploadingVerifying, [] {
        if (ProgressBar* bar = progress_bar())
            bar->holdProgress(ProgressView::run_words(ProgressView::Run::read_back), 0.5);
    });
    QObject::connect(sm_B, &SM_B::sig_FwMatches, [] {
        if (ProgressBar* bar = progress_bar()) {
            bar->timer->stop();
            bar->setValue(bar->maximum());
            bar->setFormat(ProgressView::matches());
        }
        set_status(revision_status());
    });
    QObject::connect(sm_B, &SM_B::sig_FwDiffers, [] {
        set_status(revision_status());
        if (ProgressBar* bar = progress_bar()) {
            bar->timer->stop();
            bar->setValue(bar->minimum());
            bar->setFormat(ProgressView::differs());
            bar->hide();
        }
    });

    const QKeySequence ctrl_l(Qt::CTRL | Qt::Key_L);
    QObject::connect(new QShortcut(ctrl_l, window), &QShortcut::activated, &toggle_log_window);
    if (logWindow)
        QObject::connect(new QShortcut(ctrl_l, logWindow->dialog), &QShortcut::activated, &toggle_log_window);

    // Where one signal reaches several regions of the window, they follow in this order:
    // the bar, the notice, the install button's guard.
    progress_presenter::connect_machines();
    notice_presenter::connect_machines();
    writing_presenter::connect_machines();
    QObject::connect(window, &MainWindow::finished, &show_stopped);
}
