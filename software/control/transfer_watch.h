#pragma once
// Watches one download or read-back run and says how far it is: dfu-util's progress
// lines become progress reports that only ever move forward and come no more often than a
// progress bar can show them, and a unit that stops answering is reported once it has
// shown no progress for 30 seconds.

#include "dfu/progress.h"
#include "dfu/run_observer.h"

#include <QtGlobal>
#include <functional>
#include <optional>

class TransferWatch : public DFU::RunObserver {
public:
    static constexpr qint64 report_interval_ms = 100;
    static constexpr qint64 no_answer_ms = 30000;

    struct Reports {
        std::function<void(const DFU::Progress&)> progress;
        std::function<void()> no_answer;
    };
    // Milliseconds on a clock that only moves forward.
    using Clock = std::function<qint64()>;

    explicit TransferWatch(Reports reports, Clock clock = steady_clock());

    void line(DFU::Stream stream, const QString& text) override;
    void still_running() override;
    void finished() override;

private:
    static Clock steady_clock();
    bool is_ahead(const DFU::Progress& progress) const;
    bool held_back() const;
    void report(const DFU::Progress& progress, qint64 now);

    Reports reports_;
    Clock clock_;
    // The furthest point seen, and the last one reported.
    std::optional<DFU::Progress> seen_;
    std::optional<DFU::Progress> reported_;
    qint64 reported_at_ = 0;
    qint64 progressed_at_;
    bool silent_ = false;
};
