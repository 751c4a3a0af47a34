#pragma once
// Sends every message of the Qt message log to one log window through the tool's own
// message handler, as start-up does when the tool runs with its log window.

#include "app/message_handler.h"
#include "app/program_objects.h"

#include <QPointer>
#include <QtGlobal>

class LogWindowRouting {
public:
    explicit LogWindowRouting(LogWindow* window) : previous_window_(logWindow)
    {
        logWindow = window;
        previous_ = qInstallMessageHandler(logWindowMessageHandler);
    }
    ~LogWindowRouting()
    {
        qInstallMessageHandler(previous_);
        logWindow = previous_window_;
    }
    LogWindowRouting(const LogWindowRouting&) = delete;
    LogWindowRouting& operator=(const LogWindowRouting&) = delete;

private:
    QPointer<LogWindow> previous_window_;
    QtMessageHandler previous_ = nullptr;
};
