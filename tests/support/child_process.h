#pragma once
// Runs a program (the tool, a probe, a helper) as a child process with a time limit, and
// keeps what it wrote: for behaviour that needs a fresh process.

#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

struct ChildRun {
    // Ended by itself within the time limit (a crash counts as ended).
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exit_code = -1;
    QString out;
    QString err;
};

// `environment` changes the test's own environment: a null value removes the variable.
ChildRun run_child(const QString& program, const QStringList& arguments, const QMap<QString, QString>& environment = {},
                   int limit_ms = 60000);
