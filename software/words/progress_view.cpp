/*
 * Turns dfu-util's progress reports into the bar's words and value, and picks the no-answer and
 * stopped words by the current run. Call start() before each run: progress() records whether an
 * erase phase appeared, and that decides whether writing fills the bar's second half or all of it.
 */
#include "words/progress_view.h"

void ProgressView::start(Run run)
{
    run_ = run;
    // Reset so an earlier run's erase does not push this run's write into the second half.
    erase_seen_ = false;
}

void ProgressView::end() { run_ = Run::none; }

QString ProgressView::run_words(Run run)
{
    switch (run) {
    case Run::download: return tr("Upgrading firmware");
    case Run::read_back: return tr("Uploading & verifying");
    case Run::none: break;
    }
    return {};
}

QString ProgressView::matches() { return tr("Done. Disconnect USB cable."); }

QString ProgressView::differs() { return tr("FW differs"); }

ProgressView::Bar ProgressView::progress(const DFU::Progress& progress)
{
    // Full only when dfu-util says the phase is done, not at a 100 % still being written.
    const int percent = progress.done ? 100 : qMin(progress.percent, 99);
    switch (progress.phase) {
    case DFU::Phase::erase:
        erase_seen_ = true;
        // Erase fills 0 to 50: 80 % gives 40. The text keeps dfu-util's uncapped figure.
        return {tr("Upgrading firmware: erasing %1%").arg(progress.percent), percent / 2};
    case DFU::Phase::write: {
        // Writing 60 % after an erase gives 50 + 30 = 80; with no erase it gives 60.
        const int value = erase_seen_ ? 50 + percent / 2 : percent;
        return {tr("Upgrading firmware: writing %1%").arg(progress.percent), value};
    }
    case DFU::Phase::read_back: return {tr("Uploading & verifying %1%").arg(progress.percent), percent};
    }
    return {};
}

QString ProgressView::no_answer() const
{
    // Both none and download get the upgrade's words.
    return run_ == Run::read_back ? tr("Uploading & verifying: no answer from the unit")
                                  : tr("Upgrading firmware: no answer from the unit");
}

QString ProgressView::stopped() const
{
    return run_ == Run::read_back ? tr("Uploading & verifying: stopped") : tr("Upgrading firmware: stopped");
}
