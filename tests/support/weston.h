#pragma once
// A Wayland compositor of the test's own: weston, headless, drawing with the CPU, in a
// runtime directory nobody else uses. It ends with the object, and with the test process
// should that die first, so that no compositor is left behind.

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

class Weston {
public:
    ~Weston()
    {
        process_.terminate();
        if (!process_.waitForFinished(10000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    static bool installed() { return !QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty(); }

    // The socket's name in runtime_dir(), once clients can connect; empty when weston did not
    // come up. The screen is `width` x `height` at `scale` (screen pixels per pixel of a
    // client's); `--debug` lets weston-screenshooter grab it.
    QString start(int width, int height, int scale)
    {
        const QString socket = QStringLiteral("wayland-strobix-test");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime_.path());
        env.remove("WAYLAND_DISPLAY");
        env.remove("DISPLAY");
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.setStandardOutputFile(QProcess::nullDevice());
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
        while (!QFileInfo(path).exists() && process_.state() == QProcess::Running && waited.elapsed() < 30000)
            QThread::msleep(50);
        return QFileInfo(path).exists() && process_.state() == QProcess::Running ? socket : QString();
    }

    QString runtime_dir() const { return runtime_.path(); }

    // How this weston takes the headless back-end with its CPU renderer: weston 10 (Debian
    // 12) names the module and has an option of its own for the renderer; weston 13 and
    // later (Debian 13, testing) name both.
    static QStringList headless_arguments()
    {
        QProcess version;
        version.start(QStringLiteral("weston"), {"--version"});
        version.waitForFinished(10000);
        const auto major = QRegularExpression(QStringLiteral("weston (\\d+)\\."))
                               .match(QString::fromLatin1(version.readAllStandardOutput()))
                               .captured(1)
                               .toInt();
        if (major >= 13)
            return {"--backend=headless", "--renderer=pixman"};
        return {"--backend=headless-backend.so", "--use-pixman"};
    }

private:
    QTemporaryDir runtime_;
    QProcess process_;
};
