#pragma once
// Ctrl+C in the terminal, and the SIGTERM or SIGHUP a desktop session sends when it
// ends: the tool ends as when its window is closed, with its shut-down sequence, and
// leaves no private directory behind. The exit code is 130 for SIGINT, as shells
// expect, and 0 for SIGTERM and SIGHUP. SIGPIPE never ends it.

class QCoreApplication;
class QString;

// A reader of the log that goes away, such as a pager that is quit or a terminal pipe that
// is closed, must not end the tool in the middle of an upgrade: from here on a write to
// such an output fails instead of raising SIGPIPE, and the log no longer reaches it. The
// programs the tool starts get the signal's default back, as QProcess restores it in the
// child before it runs them, so a dfu-util still ends as it would when run from a shell.
void ignore_closed_output();

// Installs the handlers for SIGINT, SIGTERM and SIGHUP. The handler only writes the
// signal into a socket pair; the event loop of `app` reads it and ends the tool.
void end_on_signals(QCoreApplication* app);

// The private directory that a forced ending removes before the process goes.
void remember_private_directory(const QString& path);

// The shut-down sequence has begun: a signal from now on (a second Ctrl+C) ends the
// tool at once, with the exit code 128 + the signal's number.
void shutting_down();
