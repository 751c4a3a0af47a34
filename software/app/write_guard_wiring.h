#pragma once

// Tells the window while dfu-util writes the firmware, so that Q and Escape ask before
// they stop it. Made once, after the design's connections.
void add_write_guard_connections();
