#pragma once
// A session bus and, on it, the accessibility bus, announced on the X root window as a
// desktop session announces it: Qt and screen readers find the bus there.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// The next line `process` writes, without the whitespace around it; empty when none came
// within `limit_ms`.
QString read_line(QProcess& process, int limit_ms);

class AccessibilityBus {
public:
    ~AccessibilityBus();

    bool start(const QString& display);

    QProcessEnvironment environment(const QString& display) const;
    QString address() const { return address_; }

private:
    QProcess session_;
    QProcess launcher_;
    QString address_;
};
