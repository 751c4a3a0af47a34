#pragma once
// Tells the window while dfu-util writes the firmware, so that Q and Escape ask before
// they stop it.

namespace writing_presenter {

// Made once, after the design's connections.
void connect_machines();

}  // namespace writing_presenter
