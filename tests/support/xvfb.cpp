#include "support/xvfb.h"

#include <QElapsedTimer>

Xvfb::~Xvfb()
{
    process_.terminate();
    process_.waitForFinished(5000);
}

QString Xvfb::start(const QString& screen, int dpi)
{
    process_.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", screen, "-dpi", QString::number(dpi),
                                            "-noreset", "-nolisten", "tcp"});
    if (!process_.waitForStarted(10000))
        return QString();
    QElapsedTimer waited;
    waited.start();
    while (!process_.canReadLine() && waited.elapsed() < 15000)
        process_.waitForReadyRead(100);
    if (!process_.canReadLine())
        return QString();
    const QString display = ':' + QString::fromLatin1(process_.readLine()).trimmed();
    // A desktop session tells its programs the resolution as Xft.dpi in the root
    // window's resources; Qt 5.15 as Debian 13 has it takes the logical resolution
    // from there alone and counts on 96 dpi without it, whatever the screen reports.
    const int set = QProcess::execute(QStringLiteral("xprop"),
                                      {"-display", display, "-root", "-f", "RESOURCE_MANAGER", "8s", "-set",
                                       "RESOURCE_MANAGER", QStringLiteral("Xft.dpi:\t%1\n").arg(dpi)});
    return set == 0 ? display : QString();
}

QProcessEnvironment Xvfb::tool_environment(const QString& display, const QString& tmp, const QString& simulator_state)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    env.insert("TMPDIR", tmp);
    env.insert("XDG_RUNTIME_DIR", tmp);
    env.insert("DFU_UTIL_SIMULATOR_STATE", simulator_state);
    env.remove("QT_QPA_PLATFORM");
    env.remove("QT_MESSAGE_PATTERN");
    return env;
}
