/*
 * Runs one dfu-util command from the table as a child process and collects what it prints.
 * run_command looks up the command and prefixes Command::path. A Run then polls the process every
 * 50 ms: it reads both streams, hands ended and growing lines to the observer, checks the thread's
 * cancel token and calls still_running. After 30 s without an exit it logs the output so far and
 * waits with no limit. A cancelled run is terminated, then killed after a one-second grace. The
 * exit code is -1 unless the process exited normally and was not cancelled.
 */
#include "dfu/run_command.h"

#include "dfu/cancel_token.h"
#include "dfu/output_lines.h"
#include "dfu/run_observer.h"
#include "files/qt_core_compat.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QProcess>
#include <utility>

namespace DFU {

namespace {

using support_misc::Listed;

// The first wait's limit; passing it only logs the output so far, and the run goes on.
constexpr int finish_timeout_ms = 30000;
// How often a waiting run reads what arrived and looks at its cancel token.
constexpr int poll_ms = 50;
// How long a cancelled dfu-util may take to go after SIGTERM before it is killed.
constexpr int terminate_grace_ms = 1000;

enum class Wait { finished, timed_out, cancelled };

bool run_is_cancelled()
{
    const CancelToken* token = CancelScope::current();
    return token != nullptr && token->is_cancelled();
}

QString decode_output(const QByteArray& bytes)
{
    // Cut at the first NUL: the bytes "ab\0cd" decode to "ab".
    const int nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
}

Command command_for(CmdID id)
{
    const auto it = commands.constFind(id);
    // A missing id gets a default Command inserted into the table: plain "dfu-util" with no
    // arguments.
    return it != commands.constEnd() ? *it : (commands[id] = Command());
}

// One running process: what it wrote so far, handed on line by line as it arrives.
class Run {
public:
    Run(QProcess& process, RunObserver* observer) : process_(process), observer_(observer) {}

    // Waits for the process to end, at most `limit_ms` (negative: no limit).
    Wait wait_for_finish(int limit_ms)
    {
        QElapsedTimer elapsed;
        elapsed.start();
        for (;;) {
            // Reading comes before the state check, so output that arrives together with the exit
            // is still collected.
            collect();
            if (process_.state() == QProcess::NotRunning)
                return Wait::finished;
            // The token is looked at only between slices, so a cancel is noticed within about one
            // poll interval.
            if (run_is_cancelled())
                return Wait::cancelled;
            if (observer_)
                observer_->still_running();
            int slice = poll_ms;
            if (limit_ms >= 0) {
                const qint64 remaining = limit_ms - elapsed.elapsed();
                if (remaining <= 0)
                    return Wait::timed_out;
                // The last slice is shortened to what remains. With 30 ms left it waits 30 ms, and
                // the next pass returns timed_out.
                slice = static_cast<int>(qMin<qint64>(slice, remaining));
            }
            process_.waitForFinished(slice);
        }
    }

    // Reads what has arrived on both streams.
    void collect()
    {
        take(Stream::output, process_.readAllStandardOutput());
        take(Stream::error, process_.readAllStandardError());
    }

    void finish()
    {
        collect();
        if (observer_)
            observer_->finished();
    }

    // Standard output so far, given up: the result keeps only what arrives after this.
    QByteArray take_output()
    {
        collect();
        return std::exchange(output_, QByteArray());
    }

    QByteArray output() const { return output_; }
    QByteArray error_output() const { return error_; }

private:
    void take(Stream stream, const QByteArray& chunk)
    {
        if (chunk.isEmpty())
            return;
        const bool is_output = stream == Stream::output;
        (is_output ? output_ : error_) += chunk;
        // The raw bytes are kept whole for the result, while the line splitter sees each chunk
        // once, in arrival order.
        deliver(stream, (is_output ? output_lines_ : error_lines_).add(chunk));
    }

    void deliver(Stream stream, const QStringList& lines)
    {
        if (!observer_)
            return;
        for (const QString& line : lines)
            observer_->line(stream, line);
    }

    QProcess& process_;
    RunObserver* observer_;
    QByteArray output_;
    QByteArray error_;
    OutputLines output_lines_;
    OutputLines error_lines_;
};

void end_process(QProcess& process)
{
    // Qt's terminate sends SIGTERM on Unix; kill forces the end, and the unlimited wait then reaps
    // the process.
    process.terminate();
    if (!process.waitForFinished(terminate_grace_ms)) {
        process.kill();
        process.waitForFinished(-1);
    }
}

}  // namespace

CommandResult run_command(CmdID id, QStringList const& extra, RunObserver* observer)
{
    const Command command = command_for(id);
    const QString program =
        Command::path.isEmpty() ? command.program : Command::path + QLatin1Char('/') + command.program;
    const QStringList arguments = command.arguments + extra;

    if (id != CmdID::list)
        qInfo() << "Start" << program << Listed{arguments};

    // A run that is already cancelled never starts. Its result has -1 and an empty start_error,
    // unlike a failed start.
    if (run_is_cancelled()) {
        qInfo() << "Not started, the run was cancelled:" << program << Listed{arguments};
        return {-1, QString(), QString(), QString()};
    }

    QProcess process;
    process.start(program, arguments, QIODevice::ReadWrite);
    // -1 waits for the start with no limit.
    if (!process.waitForStarted(-1)) {
        qInfo() << "Could not start" << program << "error:" << process.errorString();
        return {-1, QString(), QString(), process.errorString()};
    }

    Run run(process, observer);
    Wait wait = run.wait_for_finish(finish_timeout_ms);
    if (wait == Wait::timed_out) {
        const QString so_far = decode_output(run.take_output());
        qInfo() << "waitForFinished(): Process did not finish in time, exit status:" << process.exitStatus()
                << "and output:" << so_far;
        qInfo() << "will wait again, forever";
        wait = run.wait_for_finish(-1);
    }
    if (wait == Wait::cancelled) {
        qInfo() << "Ending the run, it was cancelled:" << program << Listed{arguments};
        end_process(process);
    }
    // Also reached after a cancel, so the observer hears finished once for every started run.
    run.finish();

    CommandResult result;
    result.output = decode_output(run.output());
    // Unlike standard output, standard error is not cut at a NUL.
    result.error_output = QString::fromUtf8(run.error_output());
    // A cancelled run counts as not exited normally, even if it ended cleanly after SIGTERM.
    const bool normal_exit = wait != Wait::cancelled && process.exitStatus() == QProcess::NormalExit;
    result.exit_code = normal_exit ? process.exitCode() : -1;
    if (result.exit_code != 0) {
        qInfo() << "Exit with" << result.exit_code << "from" << program << Listed{arguments}
                << "returned:" << result.output;
        if (!result.error_output.isEmpty())
            qInfo() << "Standard error:" << result.error_output;
    }
    return result;
}

}  // namespace DFU
