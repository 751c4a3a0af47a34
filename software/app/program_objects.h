#pragma once
// The program-wide objects of the application, alive from load to program end. The two
// machines, sm_A and sm_B, are declared with the upgrade control.

#include "files/build_constants.h"
#include "gui/log/log_window.h"
#include "gui/settings/settings.h"
#include "gui/window/main_window.h"

#include <QPointer>

extern Settings::Settings settings;
// Neither object is deleted by the program; the guarded pointers read as null once Qt
// has destroyed them.
extern QPointer<MainWindow> mainWindow;
extern QPointer<LogWindow> logWindow;

// The main window's progress bar, or null once the window is gone.
ProgressBar* progress_bar();

// Route the message log into the log window.
extern bool use_log_window;
// The language the command line asks for; empty: the desktop's.
extern QString forced_language;
