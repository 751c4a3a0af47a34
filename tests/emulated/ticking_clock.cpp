// Preloaded into dfu-util: the C library's time() moves on by one second at every call,
// as if each block took a second. dfu-util then draws its bar again at every block, as a
// slow run does now and then, and its output must still say what a fast run's says.

#include <atomic>
#include <ctime>

namespace {
std::atomic<time_t> seconds{1700000000};
}

extern "C" time_t time(time_t* result) noexcept
{
    const time_t now = ++seconds;
    if (result)
        *result = now;
    return now;
}
