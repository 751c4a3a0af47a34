#pragma once
// The window's progress bar during a download or a read-back: the progress dfu-util
// reports, and a unit that stopped answering.

namespace progress_presenter {

// Made once, after the design's connections.
void connect_machines();

// The machines were stopped from the window: a running bar stands still and says so.
void show_stopped();

}  // namespace progress_presenter
