#pragma once

// Lets the window's notice line follow what the worker and the upgrade machine report.
// Made once, after the design's connections.
void add_notice_connections();
