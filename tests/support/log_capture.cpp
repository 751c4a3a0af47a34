/*
 * For the life of one LogCapture, its handler replaces Qt's message handler and keeps each message
 * with its type in two parallel lists under a mutex.
 */
#include "support/log_capture.h"

#include <QMutexLocker>

LogCapture::LogCapture() : previous_(qInstallMessageHandler(&LogCapture::handler)) { instance() = this; }

LogCapture::~LogCapture()
{
    // Puts back the handler that was there before and clears the pointer, so later messages are no
    // longer kept.
    qInstallMessageHandler(previous_);
    instance() = nullptr;
}

QStringList LogCapture::messages() const
{
    QMutexLocker lock(&mutex_);
    return messages_;
}

QStringList LogCapture::messages(QtMsgType type) const
{
    QMutexLocker lock(&mutex_);
    QStringList of_type;
    for (int i = 0; i < messages_.size(); ++i)
        if (types_[i] == type)
            of_type << messages_[i];
    return of_type;
}

QStringList LogCapture::starting_with(const QString& prefix) const
{
    QStringList found;
    // Filters a copy, so the lock is not held while matching.
    for (const QString& m : messages())
        if (m.startsWith(prefix))
            found << m;
    return found;
}

void LogCapture::clear()
{
    QMutexLocker lock(&mutex_);
    messages_.clear();
    types_.clear();
}

LogCapture*& LogCapture::instance()
{
    static LogCapture* current = nullptr;
    return current;
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Messages are not passed on to the previous handler, and are dropped while no capture exists.
    if (LogCapture* self = instance()) {
        QMutexLocker lock(&self->mutex_);
        self->messages_ << message;
        self->types_ << type;
    }
}
