#pragma once

#include <QString>

// Lets the window's notice line follow what the worker and the upgrade machine report.
// Made once, after the design's connections.
void add_notice_connections();

// Tells the window at once that dfu-util cannot be run, and why.
void show_tool_cannot_run(const QString& reason);
