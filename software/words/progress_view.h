#pragma once
// What the progress bar says while a download or a read-back runs: the bar's own words,
// with the phase and the percentage dfu-util reports. Erasing and writing share the
// upgrade's bar half and half, since on the unit's STM32F4 erasing the sectors of an image
// takes about as long as writing it; a dfu-util that draws no erase bar (0.9) lets the
// write fill it all.

#include "dfu/progress.h"

#include <QCoreApplication>
#include <QString>

class ProgressView {
    // The bar's words are translated whole, figure and all: languages order them differently.
    Q_DECLARE_TR_FUNCTIONS(ProgressView)

public:
    enum class Run { none, download, read_back };

    struct Bar {
        QString format;
        // On the bar's scale, 0 to 100.
        int value = 0;
    };

    void start(Run run);
    void end();
    bool running() const { return run_ != Run::none; }

    // The words of a run before dfu-util reports how far it is.
    static QString run_words(Run run);
    // The verdicts of a read-back.
    static QString matches();
    static QString differs();

    Bar progress(const DFU::Progress& progress);
    QString no_answer() const;
    QString stopped() const;

private:
    Run run_ = Run::none;
    bool erase_seen_ = false;
};
