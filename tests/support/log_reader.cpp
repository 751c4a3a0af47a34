/*
 * Points standard error at a pipe read by a thread that forwards each chunk to the saved
 * descriptor and counts newlines, until go_away stops the thread and the pipe's read end is
 * closed.
 */
#include "support/log_reader.h"

#include <algorithm>
#include <poll.h>
#include <unistd.h>

namespace {

// How often the reader looks whether it is to go.
constexpr int look_ms = 10;

}  // namespace

LogReader::LogReader() : saved_(::dup(STDERR_FILENO))
{
    int ends[2];
    // When the dup or the pipe fails, standard error is left as it was and no thread runs.
    if (saved_ < 0 || ::pipe(ends) != 0)
        return;
    read_end_ = ends[0];
    ::dup2(ends[1], STDERR_FILENO);
    ::close(ends[1]);
    thread_ = std::thread([this] { read_until_gone(); });
}

LogReader::~LogReader()
{
    go_away();
    if (saved_ >= 0) {
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
}

void LogReader::go_away()
{
    leaving_ = true;
    if (thread_.joinable())
        thread_.join();
}

void LogReader::read_until_gone()
{
    char chunk[4096];
    while (!leaving_) {
        pollfd readable = {read_end_, POLLIN, 0};
        // Polling every look_ms lets the loop see leaving_ instead of blocking in read.
        if (::poll(&readable, 1, look_ms) <= 0)
            continue;
        const ssize_t size = ::read(read_end_, chunk, sizeof chunk);
        if (size <= 0)
            break;
        lines_ += int(std::count(chunk, chunk + size, '\n'));
        [[maybe_unused]] const ssize_t passed = ::write(saved_, chunk, static_cast<size_t>(size));
    }
    ::close(read_end_);
}
