#pragma once
// The tool's one window: the unit's picture with the steps, the status line, the rings
// on the buttons to press, and the install button sharing its place with the bar.

#include <QMainWindow>
#include <QPointer>

class Announcer;
class InstallButton;
class NoticeLabel;
class ProgressBar;
class QLabel;
class QMessageBox;

namespace Settings {
struct Settings;
}

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    MainWindow(const Settings::Settings* settings, QWidget* parent);

    void setupGeometry();
    // A text of the settings with its font sizes fitted to the window's scale.
    QString fittedText(const QString& text) const;

    const Settings::Settings* guiSettings;
    QWidget* centralWidget;
    // The label of "status_noDev"; null when the settings make no widget for it.
    QLabel* statusLabel = nullptr;
    bool downloadMode = false;
    double scale = 1.0;
    // Less than 1 where the window was scaled down to fit its screen: its texts shrink with it.
    double fontFactor = 1.0;
    InstallButton* installButton = nullptr;
    ProgressBar* progressBar = nullptr;
    // The notice line; null when the settings place none.
    NoticeLabel* noticeLabel = nullptr;
    // What a screen reader says of the window's changes without moving the keyboard.
    Announcer* announcer;

    // Tells assistive technology what a glance at the window shows: every visible text,
    // as the window's description, read when the window is first shown or comes back.
    void describe();

signals:
    void finished();
    void downloadModeChanged();

public slots:
    void enableDownload();
    void disableDownload();
    void toggleDownload();
    void updateDownloadMode();
    // Shows a notice in the notice line, framed as the settings say; an empty one hides it.
    // A screen reader speaks it at once.
    void showNotice(const QString& text);
    // Writes the status line, which a screen reader speaks when it is free to.
    void showStatus(const QString& text);
    // Whether dfu-util is writing the firmware now: then Q and Escape ask before they stop.
    void setWriting(bool writing);
    void tellBarWords(const QString& words);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void askToStopWriting();
    // While the bar lies over the install button, the button is out of reach: hidden, so
    // that neither a key nor a screen reader finds it, and back when the bar goes.
    void coverInstallButton(bool covered);
    // The keyboard leaves a widget that goes out of reach for the window itself, whose
    // description a screen reader then reads.
    void keepKeyboardInReach();

    bool writing = false;
    QPointer<QMessageBox> stopQuestion;
};
