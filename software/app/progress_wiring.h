#pragma once

// Lets the progress bar follow the progress dfu-util reports during a download or
// read-back, show a unit that stopped answering, and stand still when the machines are
// stopped. Made once, after the design's connections.
void add_progress_connections();
