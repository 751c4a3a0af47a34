#pragma once
// The window's notice: one line (at most two) that says what is going on and what to do
// next. The settings entry "notice" places it and gives the frame of its text, whose
// "%1" the notice fills; without that entry the window has no notice line.

class MainWindow;

namespace Settings {
struct Settings;
}

void add_notice_label(const Settings::Settings* settings, MainWindow* window);
