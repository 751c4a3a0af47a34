/*
 * Defines the program-wide objects; the progress bar is reached only through the guarded window
 * pointer.
 */
#include "app/program_objects.h"

Settings::Settings settings;
QPointer<MainWindow> mainWindow;
QPointer<LogWindow> logWindow;
bool use_log_window = false;
QString forced_language;

ProgressBar* progress_bar() { return mainWindow ? mainWindow->progressBar : nullptr; }
