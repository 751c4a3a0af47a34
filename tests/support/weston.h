#pragma once
// A Wayland compositor of the test's own: weston, headless, drawing with the CPU, in a
// runtime directory nobody else uses. It ends with the object, and with the test process
// should that die first, so that no compositor is left behind.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class Weston {
public:
    ~Weston();

    static bool installed();

    // The socket's name in runtime_dir(), once clients can connect; empty when weston did not
    // come up. The screen is `width` x `height` at `scale` (screen pixels per pixel of a
    // client's); `--debug` lets weston-screenshooter grab it.
    QString start(int width, int height, int scale);

    QString runtime_dir() const { return runtime_.path(); }

    // How this weston takes the headless back-end with its CPU renderer: weston 10 (Debian
    // 12) names the module and has an option of its own for the renderer; weston 13 and
    // later (Debian 13, testing) name both.
    static QStringList headless_arguments();

private:
    QTemporaryDir runtime_;
    QProcess process_;
};
