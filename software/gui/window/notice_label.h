#pragma once
// The window's notice: one line (at most two) that says what is going on and what to do
// next. The settings entry "notice" places it and gives the frame of its text, whose
// "%1" the notice fills; without that entry the window has no notice line.

#include <QLabel>

class MainWindow;

namespace Settings {
struct Settings;
}

class NoticeLabel : public QLabel {
    Q_OBJECT

public:
    // At `home` below the `title`, its words' ink at least `title_gap` below the title's and
    // above `lowest_ink` (the top of the unit's picture), in window pixels.
    NoticeLabel(QWidget* parent, int home, const QLabel* title, double title_gap, double lowest_ink);

    // The `frame` filled with `words` (rich text, escaped) at the largest size, down to a
    // readable floor, at which they keep to the notice's two lines and clear of the title and
    // the unit's picture; the notice moves up where the words need it. The words fitted
    // are returned, not shown.
    QString placeFor(const QString& frame, const QString& words);

private:
    int home;
    const QLabel* title;
    double title_gap;
    double lowest_ink;
    // Where the title's ink ends, with the gap below it; measured when a notice first
    // needs it, not while the window starts.
    double highest_ink = -1;
};

void add_notice_label(const Settings::Settings* settings, MainWindow* window);
