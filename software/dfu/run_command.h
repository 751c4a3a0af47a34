#pragma once

#include "dfu/command.h"

namespace DFU {

class RunObserver;

// Runs the command `id` with `extra` appended to its template and blocks until the
// process has ended. A run on a thread whose CancelScope token gets cancelled is ended
// (terminated, then killed) and reported with exit code -1. An observer, when given,
// sees both output streams line by line while the run goes on.
CommandResult run_command(CmdID id, QStringList const& extra, RunObserver* observer = nullptr);

}  // namespace DFU
