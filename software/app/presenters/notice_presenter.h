#pragma once
// The window's notice line: what goes on and what to do next, as the worker and the
// upgrade machine report it.

#include <QString>

namespace notice_presenter {

// Made once, after the design's connections.
void connect_machines();

// The machines were stopped from the window.
void show_stopped();

// Tells the window at once that dfu-util cannot be run, and why.
void show_tool_cannot_run(const QString& reason);

}  // namespace notice_presenter
