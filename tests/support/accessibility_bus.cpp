/*
 * Starts a private D-Bus session daemon and the AT-SPI bus launcher for an X display, then
 * publishes the accessibility bus address as the display's AT_SPI_BUS root property. start reads
 * the session address from the daemon's first output line, starts the launcher with an environment
 * carrying it, and asks it for the bus address until a deadline. Then it sets the property with
 * xprop. The destructor terminates both processes.
 */
#include "support/accessibility_bus.h"

#include "support/child_process.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QtTest>

// Polls in 100 ms steps until a whole line is buffered or limit_ms has passed; gives an empty
// string when no line came.
QString read_line(QProcess& process, int limit_ms)
{
    QElapsedTimer waited;
    waited.start();
    while (!process.canReadLine() && waited.elapsed() < limit_ms)
        process.waitForReadyRead(100);
    return process.canReadLine() ? QString::fromUtf8(process.readLine()).trimmed() : QString();
}

AccessibilityBus::~AccessibilityBus()
{
    // The launcher is stopped before the session daemon its environment names; each gets up to 5 s
    // to exit.
    for (QProcess* process : {&launcher_, &session_}) {
        process->terminate();
        process->waitForFinished(5000);
    }
}

bool AccessibilityBus::start(const QString& display)
{
    session_.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
    address_ = read_line(session_, 10000);
    if (address_.isEmpty())
        return false;
    launcher_.setProcessEnvironment(environment(display));
    launcher_.start(QStringLiteral(AT_SPI_BUS_LAUNCHER), {"--launch-immediately"});
    QString bus;
    // The launcher answers once the bus daemon it starts is up, which a busy machine can
    // slow to seconds. A deadline, not a count: each try takes as long as the machine
    // makes it.
    for (QDeadlineTimer deadline(60000); bus.isEmpty() && !deadline.hasExpired();) {
        const ChildRun asked = run_child(
            QStringLiteral("dbus-send"),
            {"--session", "--dest=org.a11y.Bus", "--print-reply=literal", "/org/a11y/bus", "org.a11y.Bus.GetAddress"},
            {{"DBUS_SESSION_BUS_ADDRESS", address_}});
        bus = asked.exit_code == 0 ? asked.out.trimmed() : QString();
        if (bus.isEmpty())
            QTest::qWait(100);
    }
    if (bus.isEmpty())
        return false;
    return run_child(QStringLiteral("xprop"), {"-root", "-f", "AT_SPI_BUS", "8s", "-set", "AT_SPI_BUS", bus},
                     {{"DISPLAY", display}})
               .exit_code
           == 0;
}

QProcessEnvironment AccessibilityBus::environment(const QString& display) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    env.insert("DBUS_SESSION_BUS_ADDRESS", address_);
    // The launcher does not inherit the test's own Qt platform choice.
    env.remove("QT_QPA_PLATFORM");
    return env;
}
