#pragma once
// A bar that fills by elapsed time until real progress takes over: when dfu-util reports
// how far it is, the bar follows that instead.

#include <QElapsedTimer>
#include <QProgressBar>
#include <QString>

class QTimer;

class ProgressBar : public QProgressBar {
    Q_OBJECT

public:
    explicit ProgressBar(QWidget* parent);

    void setup_GUI();

    // Sets the words the bar shows; assistive technology hears them, without the figure,
    // as the bar's name, and the figure as its value.
    void setFormat(const QString& format);

    // The bar's text as it draws it: in its own font where the words fit one line; else
    // on two lines, at a size a person reads without effort; only where neither fits, on
    // one line in a smaller font still.
    struct DrawnText {
        QString lines;
        QFont font;
    };
    DrawnText drawnText() const;

    // The wiring stops it when the outcome of an upgrade arrives.
    QTimer* timer;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

signals:
    void finished();
    // The shown bar's words changed (not only its figure): a new phase, or a verdict.
    void wordsChanged(const QString& words);

public slots:
    // A negative duration (seconds) keeps the previous one.
    void startAutoProgress(QString format, double duration = -1);
    // Shows the bar empty with `format`, its duration set, and waits: startAutoProgress()
    // starts the clock once the run it stands for has begun.
    void holdProgress(QString format, double duration);
    void startAutoProgress();
    void increase();
    // Real progress: the timer gives way, and the value never moves backwards within a run.
    void followProgress(QString format, int value);

private:
    void setDuration(double duration);
    // Keeps the bar's accessible name equal to the words it draws; a hidden bar has none.
    void nameAfterText();

    int range = 1;
    int minInterval = 50;
    QElapsedTimer elapsed;
    int durationMs = 10000;
    // Real progress has taken over from the timer in the present run.
    bool following = false;
};
