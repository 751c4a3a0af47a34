#pragma once
// Watching a dfu-util run while it goes on. dfu-util redraws its progress bars in place
// with carriage returns, so a line here is what a terminal would show on one line: text
// up to a carriage return or a line feed, and the line being written as it grows.

#include <QString>

namespace DFU {

enum class Stream { output, error };

class RunObserver {
public:
    virtual ~RunObserver() = default;

    // One line as it arrives, without its ending; never empty.
    virtual void line(Stream stream, const QString& text) = 0;
    // Called at least every 50 ms while the run goes on, so that silence can be noticed.
    virtual void still_running() {}
    // Called once the run has ended, after its last lines.
    virtual void finished() {}
};

}  // namespace DFU
