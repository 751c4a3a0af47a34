/*
 * Runs weston headless under setpriv, with its runtime directory in a temporary directory, and
 * waits for its socket to appear. The back-end arguments depend on the major version weston
 * reports; the destructor ends the process, asking first and killing it after 10 seconds.
 */
#include "support/weston.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

Weston::~Weston()
{
    process_.terminate();
    if (!process_.waitForFinished(10000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

bool Weston::installed() { return !QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty(); }

QString Weston::start(int width, int height, int scale)
{
    const QString socket = QStringLiteral("wayland-strobix-test");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Weston makes its socket in XDG_RUNTIME_DIR, so pointing that at the temporary directory
    // keeps it apart from any other compositor's.
    env.insert("XDG_RUNTIME_DIR", runtime_.path());
    env.remove("WAYLAND_DISPLAY");
    env.remove("DISPLAY");
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.setStandardOutputFile(QProcess::nullDevice());
    // setpriv sends weston SIGTERM when its parent dies, so a test that dies leaves no compositor
    // behind.
    QStringList arguments{"--pdeathsig", "TERM", "weston"};
    arguments << headless_arguments()
              << QStringList{QStringLiteral("--width=%1").arg(width),
                             QStringLiteral("--height=%1").arg(height),
                             QStringLiteral("--scale=%1").arg(scale),
                             "--socket=" + socket,
                             "--no-config",
                             "--idle-time=0",
                             "--debug"};
    process_.start(QStringLiteral("setpriv"), arguments);
    if (!process_.waitForStarted(10000))
        return QString();
    const QString path = QDir(runtime_.path()).filePath(socket);
    QElapsedTimer waited;
    waited.start();
    // Polls every 50 ms for up to 30 seconds, and gives up early once weston has exited.
    while (!QFileInfo(path).exists() && process_.state() == QProcess::Running && waited.elapsed() < 30000)
        QThread::msleep(50);
    return QFileInfo(path).exists() && process_.state() == QProcess::Running ? socket : QString();
}

QStringList Weston::headless_arguments()
{
    QProcess version;
    version.start(QStringLiteral("weston"), {"--version"});
    version.waitForFinished(10000);
    const auto major = QRegularExpression(QStringLiteral("weston (\\d+)\\."))
                           .match(QString::fromLatin1(version.readAllStandardOutput()))
                           .captured(1)
                           .toInt();
    // "weston 13.0.0" gives 13; output the pattern does not match gives 0 and so the older
    // arguments.
    if (major >= 13)
        return {"--backend=headless", "--renderer=pixman"};
    return {"--backend=headless-backend.so", "--use-pixman"};
}
