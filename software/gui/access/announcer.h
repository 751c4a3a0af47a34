#pragma once
// What a screen reader says of its own accord when the window changes while the keyboard
// stays where it is. Screen readers on Linux speak a newly shown notification and the
// object that takes focus; Qt 5 sends no words with a changed name. So the window's
// changes of one moment (the bar's words, a notice, the status line) are gathered for a
// breath and told as one utterance (an announcement where Qt has them, a notification
// with new words before Qt 6.8), in that order, the most urgent first; whatever the
// widget that took the keyboard in that moment tells by itself is left out, so that
// nothing is said twice and no utterance cuts off the one before it.
//
// A window that becomes active is read by its title alone by Orca 48, while Orca 43 adds
// its description. So the window's texts are told with the first utterance after it
// becomes active, and its description stays empty until the window gets the keyboard
// back from a widget in it: then both say them with the window.

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class Announcer : public QWidget {
    Q_OBJECT

public:
    // The parts of one utterance, in the order they are spoken.
    enum class Part { window, bar, notice, status, count };

    explicit Announcer(QWidget* window);

    // Words to tell with the next utterance; empty words take a part back.
    void tell(Part part, const QString& words);
    // The bar went out of sight: words it had before are no longer news, while words it
    // was given on its way out (a verdict shown as it hides) still are.
    void barHidden();
    // Every text a glance at the window shows, in reading order.
    void describeWindow(const QString& words);
    // The last utterance, the notification's name.
    QString utterance() const { return spoken; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusMovedNow();
    void flush();
    // Whether the widget that took the keyboard in this moment says `words` itself.
    bool toldByNewFocus(const QString& words) const;

    void showDescription(bool shown);

    QTimer moment;
    QString pending[int(Part::count)];
    // Since the keyboard last moved: a screen reader speaks the widget that takes it.
    QElapsedTimer focusMoved;
    // What that widget said of itself, taken once the move has settled.
    QString focusSaid;
    // The keyboard moved in the moment being gathered, or just before it began: that widget
    // spoke in this moment, however late a busy machine lets the moment be told.
    bool focusMovedInMoment = false;
    bool barToldThisTurn = false;
    // Until the window has first been active, nothing is news: it is told whole then.
    bool windowWasActive = false;
    // The window is becoming active in this turn: the keyboard it gets back is no move.
    bool activating = false;
    bool descriptionShown = false;
    QString glance;
    QString spoken;
};
