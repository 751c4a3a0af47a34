#pragma once
// An X server of the test's own, for programs that must show a real window: Xvfb picks a
// free display itself and names it on the given descriptor. It does not reset when its
// last client leaves, so that one program after another can use it.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

class Xvfb {
public:
    ~Xvfb();

    // The display, as ":N"; empty when no server could be started. `screen` is as Xvfb
    // takes it (width x height x depth), `dpi` the resolution it and its resources report.
    QString start(const QString& screen = QStringLiteral("1280x800x24"), int dpi = 96);

    // The environment for the tool on `display`: its temporary and runtime directory
    // `tmp`, its simulated unit in `simulator_state`, and Qt's own platform and log form.
    static QProcessEnvironment tool_environment(const QString& display, const QString& tmp,
                                                const QString& simulator_state);

private:
    QProcess process_;
};
