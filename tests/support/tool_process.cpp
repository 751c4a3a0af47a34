/*
 * Starts the tool under QProcess in an adjusted environment, keeps its standard error as a growing
 * log that the waits scan for lines, and signals it by pid. Free functions read /proc to find a
 * process's parent, descendants, ignored signals, state and thread names; the pid taken in the
 * constructor links the two.
 */
#include "support/tool_process.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <csignal>
#include <sys/types.h>

namespace {

// Fields of /proc/<pid>/stat after the command name, which may hold spaces itself.
QStringList stat_fields(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString stat = QString::fromLatin1(file.readAll());
    // The command name sits in parentheses and may hold spaces or ')', so the fields start two
    // characters past the last ')': "7 (a b) S 1 ..." gives "S", "1", ...
    return stat.mid(stat.lastIndexOf(QLatin1Char(')')) + 2).split(QLatin1Char(' '));
}

}  // namespace

ToolProcess::ToolProcess(const QString& program, const QStringList& arguments,
                         const QMap<QString, QString>& environment)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Set before the caller's entries, which may override it; the message pattern is removed so
    // log lines keep Qt's default form.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
    for (auto it = environment.cbegin(); it != environment.cend(); ++it) {
        if (it.value().isNull())
            env.remove(it.key());
        else
            env.insert(it.key(), it.value());
    }
    process_.setProcessEnvironment(env);
    process_.start(program, arguments);
    // If the tool has not started within 10 seconds, pid_ stays 0, and send_signal and descendants
    // then do nothing.
    if (process_.waitForStarted(10000))
        pid_ = process_.processId();
}

ToolProcess::~ToolProcess()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(-1);
    }
}

QStringList ToolProcess::log()
{
    // Reading drains QProcess's buffer, so everything read is kept in err_ and each call splits
    // all of it again.
    err_ += QString::fromUtf8(process_.readAllStandardError());
    return err_.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool ToolProcess::wait_for_line(const QString& start, int limit_ms)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        for (const QString& line : log())
            if (line.startsWith(start))
                return true;
        // The log is scanned before the exit check, so a line written just before the tool ended
        // still counts.
        if (process_.state() == QProcess::NotRunning || waited.elapsed() > limit_ms)
            return false;
        process_.waitForReadyRead(100);
    }
}

void ToolProcess::send_signal(int number) const
{
    if (pid_ > 0)
        ::kill(static_cast<pid_t>(pid_), number);
}

bool ToolProcess::wait_for_exit(int limit_ms)
{
    const bool ended = process_.state() == QProcess::NotRunning || process_.waitForFinished(limit_ms);
    // Takes in the last output, so log() still holds it after the end.
    log();
    return ended;
}

int ToolProcess::exit_code() const { return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1; }

QList<qint64> ToolProcess::descendants() const { return descendants_of(pid_); }

QList<qint64> descendants_of(qint64 pid)
{
    QMap<qint64, qint64> parent_by_child;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool is_pid = false;
        const qint64 id = entry.toLongLong(&is_pid);
        // A process that ended between the listing and the reading gives parent 0 and is left out.
        const qint64 parent = is_pid ? parent_of(id) : 0;
        if (parent != 0)
            parent_by_child.insert(id, parent);
    }
    QList<qint64> found;
    QList<qint64> parents{pid};
    // Breadth first from pid; the contains check keeps each process listed once.
    while (!parents.isEmpty()) {
        const qint64 parent = parents.takeFirst();
        for (auto it = parent_by_child.cbegin(); it != parent_by_child.cend(); ++it)
            if (it.value() == parent && !found.contains(it.key())) {
                found << it.key();
                parents << it.key();
            }
    }
    return found;
}

qint64 parent_of(qint64 pid)
{
    const QStringList fields = stat_fields(pid);
    return fields.size() > 1 ? fields.at(1).toLongLong() : 0;
}

bool ignores_signal(qint64 pid, int number)
{
    QFile file(QStringLiteral("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("SigIgn:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (number - 1)) & 1;
    return false;
}

bool process_gone(qint64 pid)
{
    const QStringList fields = stat_fields(pid);
    // An unreadable stat means the process is gone; state Z means only its exit status is left.
    return fields.isEmpty() || fields.first() == QLatin1String("Z");
}

QString process_name(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/comm").arg(pid));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).trimmed() : QString();
}

QStringList thread_names(qint64 pid)
{
    QStringList names;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    // A thread's id opens its own /proc entry, as a process's does.
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        names << process_name(task.toLongLong());
    return names;
}
