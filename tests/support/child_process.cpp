/*
 * Runs a program to its end or its time limit and returns its status and output, in the test's
 * environment changed entry by entry.
 */
#include "support/child_process.h"

#include <QProcessEnvironment>

ChildRun run_child(const QString& program, const QStringList& arguments, const QMap<QString, QString>& environment,
                   int limit_ms)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (auto it = environment.cbegin(); it != environment.cend(); ++it) {
        // A null value removes the variable; an empty but non-null one sets it to empty.
        if (it.value().isNull())
            env.remove(it.key());
        else
            env.insert(it.key(), it.value());
    }
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    ChildRun run;
    run.finished = process.waitForFinished(limit_ms);
    if (!run.finished) {
        // A child still running at the limit is killed and waited for; its output is not
        // collected.
        process.kill();
        process.waitForFinished(-1);
        run.err = program + QStringLiteral(": ") + process.errorString();
        return run;
    }
    run.status = process.exitStatus();
    run.exit_code = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
