#pragma once
// The test's standard error into a pipe, with a reader at the other end that goes away on
// demand, as a pager that is quit or a terminal that is closed: the writes that follow
// find no reader.

#include <atomic>
#include <thread>

class LogReader {
public:
    // From here on standard error goes into the pipe; the reader passes what arrives on to
    // the standard error the test had, until it goes away.
    LogReader();
    // Gives the test its own standard error back.
    ~LogReader();
    LogReader(const LogReader&) = delete;
    LogReader& operator=(const LogReader&) = delete;

    // Closes the reading end of the pipe.
    void go_away();
    // Lines the reader took before it went away.
    int lines_read() const { return lines_; }

private:
    void read_until_gone();

    int saved_ = -1;
    int read_end_ = -1;
    std::atomic<bool> leaving_{false};
    std::atomic<int> lines_{0};
    std::thread thread_;
};
