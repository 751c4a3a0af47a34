#pragma once
// The built tool in a process of its own, as a terminal or a desktop session starts it:
// its log is read while it runs, it can be sent signals, and the processes it started
// can be looked up.

#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

class ToolProcess {
public:
    // Starts `program` on Qt's offscreen platform, with `environment` changing the
    // test's own (a null value removes the variable).
    ToolProcess(const QString& program, const QStringList& arguments, const QMap<QString, QString>& environment);
    ~ToolProcess();
    ToolProcess(const ToolProcess&) = delete;
    ToolProcess& operator=(const ToolProcess&) = delete;

    // Waits until a log line begins with `start`; false when none did within the limit
    // or the tool ended first.
    bool wait_for_line(const QString& start, int limit_ms = 30000);
    // Every log line so far (standard error).
    QStringList log();

    void send_signal(int number) const;
    // False when the tool is still running after `limit_ms`.
    bool wait_for_exit(int limit_ms = 30000);
    // The exit code of a normal exit; -1 for a crash.
    int exit_code() const;

    qint64 pid() const { return pid_; }
    // The tool's children, their children and so on, found through /proc.
    QList<qint64> descendants() const;

private:
    QProcess process_;
    qint64 pid_ = 0;
    QString err_;
};

// The children of the process `pid`, their children and so on, found through /proc.
QList<qint64> descendants_of(qint64 pid);
// The parent of the process `pid`, or 0 when it no longer runs.
qint64 parent_of(qint64 pid);
// The process `pid` ignores the signal `number` (a child inherits that through exec).
bool ignores_signal(qint64 pid, int number);
// A process of this id no longer runs (it ended, or only its exit status is left).
bool process_gone(qint64 pid);
// The command name of a running process (its /proc comm), or empty.
QString process_name(qint64 pid);
// The names of the running process's threads (each its /proc comm): Qt names a thread by
// its class, so the tool's worker is "SM_A" once it runs.
QStringList thread_names(qint64 pid);
