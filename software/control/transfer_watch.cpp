#include "control/transfer_watch.h"

#include <QElapsedTimer>
#include <memory>

TransferWatch::TransferWatch(Reports reports, Clock clock)
    : reports_(std::move(reports)), clock_(std::move(clock)), progressed_at_(clock_())
{
}

TransferWatch::Clock TransferWatch::steady_clock()
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] { return timer->elapsed(); };
}

bool TransferWatch::is_ahead(const DFU::Progress& progress) const
{
    if (!seen_)
        return true;
    // The phases come in the order of their values: erase, write, read-back.
    if (progress.phase != seen_->phase)
        return progress.phase > seen_->phase;
    if (seen_->done)
        return false;
    return progress.done || progress.percent > seen_->percent;
}

void TransferWatch::line(DFU::Stream stream, const QString& text)
{
    if (stream != DFU::Stream::output)
        return;
    const std::optional<DFU::Progress> progress = DFU::parse_progress_line(text);
    if (!progress || !is_ahead(*progress))
        return;
    const qint64 now = clock_();
    seen_ = progress;
    progressed_at_ = now;
    silent_ = false;
    // A new phase and the end of one are always shown; the steps between, as often as a
    // bar can show them.
    const bool must_show = !reported_ || reported_->phase != progress->phase || progress->done;
    if (must_show || now - reported_at_ >= report_interval_ms)
        report(*progress, now);
}

bool TransferWatch::held_back() const { return seen_ && !(reported_ && *reported_ == *seen_); }

void TransferWatch::still_running()
{
    const qint64 now = clock_();
    if (held_back() && now - reported_at_ >= report_interval_ms)
        report(*seen_, now);
    if (!silent_ && now - progressed_at_ >= no_answer_ms) {
        silent_ = true;
        if (reports_.no_answer)
            reports_.no_answer();
    }
}

void TransferWatch::finished()
{
    // Where the run ended, even when it ended right after a step that was held back.
    if (held_back())
        report(*seen_, clock_());
}

void TransferWatch::report(const DFU::Progress& progress, qint64 now)
{
    reported_ = progress;
    reported_at_ = now;
    if (reports_.progress)
        reports_.progress(progress);
}
