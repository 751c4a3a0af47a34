#include "app/ending_signals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QSocketNotifier>
#include <QString>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int ending_signals[] = {SIGINT, SIGTERM, SIGHUP};

// [0] is written by the handler, [1] read by the event loop.
int signal_pair[2] = {-1, -1};

// Set by the first signal, or when the shut-down sequence begins.
volatile std::sig_atomic_t ending = 0;

// Written once, before it is published; the handler reads it only after that.
char private_dir[4096];
std::atomic<bool> private_dir_known{false};

const char* signal_name(int number)
{
    switch (number) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    }
    return "an unknown signal";
}

// What the shell sees: Ctrl+C is an interruption, the session's SIGTERM and SIGHUP an
// ordinary end.
int exit_code_for(int number) { return number == SIGINT ? 128 + SIGINT : 0; }

// Only system calls that a signal handler may make: no memory is allocated and no lock
// is taken, whatever the interrupted thread was doing. The directory holds files only.
void remove_private_dir_now()
{
    if (!private_dir_known.load(std::memory_order_acquire))
        return;
    const int dir = ::open(private_dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return;
    alignas(struct dirent64) char entries[4096];
    for (;;) {
        const ssize_t size = ::getdents64(dir, entries, sizeof entries);
        if (size <= 0)
            break;
        for (ssize_t at = 0; at < size;) {
            const auto* entry = reinterpret_cast<const struct dirent64*>(entries + at);
            const char* name = entry->d_name;
            if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0)
                ::unlinkat(dir, name, 0);
            at += entry->d_reclen;
        }
    }
    ::close(dir);
    ::rmdir(private_dir);
}

extern "C" void take_signal(int number)
{
    if (ending != 0) {
        remove_private_dir_now();
        ::_exit(128 + number);
    }
    ending = number;
    const int saved_errno = errno;
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t written = ::write(signal_pair[0], &byte, 1);
    errno = saved_errno;
}

void end_for_signal(QSocketNotifier* notifier)
{
    char byte = 0;
    if (::read(signal_pair[1], &byte, 1) != 1)
        return;
    // One ending is enough; a further signal is the handler's own business.
    notifier->setEnabled(false);
    const int number = byte;
    qInfo().noquote() << "Ending on signal" << signal_name(number);
    QCoreApplication::exit(exit_code_for(number));
}

}  // namespace

void ignore_closed_output()
{
    // Ignored rather than caught: a handler would be reset by exec() anyway, and an ignored
    // signal makes the failing write return EPIPE at once, whichever thread wrote.
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGPIPE, &action, nullptr);
}

void end_on_signals(QCoreApplication* app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signal_pair) != 0) {
        qWarning() << "Cannot watch for signals:" << std::strerror(errno);
        return;
    }
    auto* notifier = new QSocketNotifier(signal_pair[1], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] { end_for_signal(notifier); });

    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = &take_signal;
    sigemptyset(&action.sa_mask);
    // dfu-util runs and waits in the worker go on undisturbed by the signal.
    action.sa_flags = SA_RESTART;
    for (const int number : ending_signals)
        ::sigaction(number, &action, nullptr);
}

void remember_private_directory(const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path);
    if (encoded.isEmpty() || encoded.size() >= static_cast<int>(sizeof private_dir)
        || private_dir_known.load(std::memory_order_acquire))
        return;
    std::memcpy(private_dir, encoded.constData(), static_cast<std::size_t>(encoded.size()) + 1);
    private_dir_known.store(true, std::memory_order_release);
}

void shutting_down()
{
    if (ending == 0)
        ending = -1;
}
