#pragma once
// Records what the code under test writes to the Qt message log, from any thread.

#include <QList>
#include <QMutex>
#include <QStringList>
#include <QtGlobal>

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList messages() const;
    QStringList messages(QtMsgType type) const;
    QStringList starting_with(const QString& prefix) const;
    void clear();

private:
    static LogCapture*& instance();
    static void handler(QtMsgType type, const QMessageLogContext&, const QString& message);

    QtMessageHandler previous_;
    mutable QMutex mutex_;
    QStringList messages_;
    QList<QtMsgType> types_;
};
