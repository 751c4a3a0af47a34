#include "app/presenters/notice_presenter.h"

#include "app/program_objects.h"
#include "control/machines.h"
#include "control/sm_a.h"
#include "control/sm_b.h"
#include "device/product.h"
#include "gui/settings/shown_text.h"
#include "words/notice_board.h"

#include <QDebug>

namespace {

void show(const NoticeBoard::Shown& shown)
{
    if (shown.notice == NoticeBoard::Notice::none) {
        qDebug() << "Notice cleared";
        if (mainWindow)
            mainWindow->showNotice(QString());
        return;
    }
    const QString id = NoticeBoard::settings_id(shown.notice);
    QString english = settings.gui.text(id);
    QString text = Settings::shown_text(settings.gui, id);
    // dfu-util's reason stays as dfu-util wrote it, inside the sentence of either language.
    if (!shown.detail.isEmpty()) {
        english = english.arg(shown.detail);
        text = text.arg(shown.detail);
    }
    // Support reads the log: in English, whatever the window says.
    qInfo().noquote() << "Notice:" << english;
    if (mainWindow)
        mainWindow->showNotice(text);
}

NoticeBoard board(&show);

QString carried_product()
{
    Device::ProductInfo carried;
    carried.type = settings.desired_FW_type;
    return carried.product_name_full();
}

}  // namespace

namespace notice_presenter {

void connect_machines()
{
    MainWindow* window = mainWindow.data();
    // The worker's reports come from its own thread; the window's thread takes them in order.
    QObject::connect(sm_A, &SM_A::sig_Scanned, window, [](const DFU::ScanResult& scan) { board.scanned(scan); });
    QObject::connect(sm_A, &SM_A::sig_readingInfo, window, [] { board.reading_new_unit(); });
    QObject::connect(sm_A, &SM_A::sig_DeviceReadFailed, window,
                     [](const DFU::Failure& failure) { board.unit_read_failed(failure); });
    QObject::connect(sm_A, &SM_A::sig_DownloadEnded, window,
                     [](const DFU::DownloadOutcome& outcome) { board.download_ended(outcome); });
    QObject::connect(sm_A, &SM_A::sig_ReadBackEnded, window,
                     [](const DFU::Verification& verification) { board.read_back_ended(verification); });
    QObject::connect(sm_A, &SM_A::sig_FwNoAnswer, window, [] { board.no_answer(); });

    QObject::connect(sm_B->B3, &QState::entered, window, [] { board.download_started(); });
    QObject::connect(sm_B->B8, &QState::entered, window, [] { board.other_product(carried_product()); });
    QObject::connect(sm_B->B9, &QState::entered, window, [] { board.blank_record(); });
    // With no unit the machine takes no click, and nothing is written.
    QObject::connect(sm_B, &SM_B::sig_DoDownload, window, [] {
        if (sm_B->configuration().contains(sm_B->B1))
            board.clicked_without_unit();
    });
}

void show_stopped() { board.stopped(); }

void show_tool_cannot_run(const QString& reason) { board.tool_cannot_run(reason); }

}  // namespace notice_presenter
