#include "gui/window/main_window.h"

#include "files/support_misc.h"
#include "gui/access/announcer.h"
#include "gui/access/question_dialog.h"
#include "gui/access/status_message.h"
#include "gui/settings/label_ids.h"
#include "gui/settings/settings.h"
#include "gui/settings/shown_text.h"
#include "gui/text/fitting.h"
#include "gui/text/text_markup.h"
#include "gui/window/install_button.h"
#include "gui/window/notice_label.h"
#include "gui/window/progress_bar.h"
#include "gui/window/window_geometry.h"
#include "gui/window/window_placement.h"

#include <QDebug>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace {

const char* const window_style_sheet =
    "QMainWindow { border-image:url(\"://resources/background.jpg\") 0 0 0 0 stretch stretch; }";
// The same picture drawn with twice the pixels, for a window that shows it larger.
const char* const dense_window_style_sheet =
    "QMainWindow { border-image:url(\"://resources/background@2x.jpg\") 0 0 0 0 stretch stretch; }";

// macOS draws in points whatever the screen, so the design pixels fit as they are.
double resolution_scale()
{
    if (support_misc::compiled_for_platform(support_misc::Platform::macOS))
        return 1.0;
    return QGuiApplication::primaryScreen()->logicalDotsPerInchX() / window_geometry::design_dpi;
}

// The button draws its words in colours of its own, so that a dark desktop scheme cannot
// turn them light on its light face. Its focus frame, 2 px or more of blue, stands out
// against the face and the grey edge it replaces; the padding keeps the words in place.
QString install_button_style_sheet(double scale)
{
    const int frame = std::max(2, qRound(3 * scale));
    const int edge = std::max(1, qRound(scale));
    return QStringLiteral("QPushButton { color: #1a1a1a; background-color: #f5f5f5; border: %1px solid #8c8c8c;"
                          " border-radius: %3px; padding: %4px; }"
                          "QPushButton:pressed { background-color: #d0d0d0; }"
                          "QPushButton:disabled { color: #5e5e5e; background-color: #dcdcdc; }"
                          "QPushButton:focus { border: %2px solid #1a5fb4; padding: %5px; }")
        .arg(edge)
        .arg(frame)
        .arg(qRound(4 * scale))
        .arg(frame)
        .arg(edge);
}

}  // namespace

MainWindow::MainWindow(const Settings::Settings* settings, QWidget* parent)
    : QMainWindow(parent), guiSettings(settings), centralWidget(new QWidget(this)), announcer(new Announcer(this))
{
    scale = window_placement::fitting_scale(resolution_scale(), QGuiApplication::primaryScreen()->availableGeometry());
    fontFactor = scale / resolution_scale();
    if (fontFactor < 1.0) {
        QFont smaller = font();
        smaller.setPointSizeF(smaller.pointSizeF() * fontFactor);
        setFont(smaller);
    }
    // More screen pixels than the picture has would show it soft beside the sharp text.
    const double pixels_per_design_pixel = scale * devicePixelRatioF();
    setStyleSheet(QString::fromLatin1(pixels_per_design_pixel > 1.0 ? dense_window_style_sheet : window_style_sheet));
    setCentralWidget(centralWidget);
    if (!window_placement::places_own_windows())
        qInfo() << "The compositor places the window: on" << QGuiApplication::platformName()
                << "a program cannot choose where its windows go";
    setupGeometry();
    downloadMode = false;
    emit downloadModeChanged();
    connect(this, &MainWindow::downloadModeChanged, this, &MainWindow::updateDownloadMode);
}

void MainWindow::setupGeometry()
{
    using namespace window_geometry;
    const QSize fixed(int(window_size.width() * scale), int(window_size.height() * scale));
    setFixedSize(window_placement::places_own_windows() ? fixed : window_placement::even_size(fixed));
    // Where the compositor places the window, its fixed size is all the tool gives.
    if (window_placement::places_own_windows()) {
        const QSize size(qRound(window_size.width() * scale), qRound(window_size.height() * scale));
        const QScreen* screen = QGuiApplication::primaryScreen();
        setGeometry(window_placement::placed(size, qRound(offset_below_screen_top * scale), screen->geometry(),
                                             screen->availableGeometry()));
    }

    const QRect rect = window_placement::scaled(install_rect, scale);
    if (installButton) {
        installButton->setGeometry(rect);
        installButton->setStyleSheet(install_button_style_sheet(scale));
        installButton->fitCaption(fitting::readable_point_size * fontFactor);
    }
    if (progressBar) {
        progressBar->setGeometry(rect);
        progressBar->hide();
        progressBar->installEventFilter(this);
        connect(progressBar, &ProgressBar::wordsChanged, this, &MainWindow::tellBarWords, Qt::UniqueConnection);
    }
}

void MainWindow::enableDownload()
{
    downloadMode = true;
    emit downloadModeChanged();
}

void MainWindow::disableDownload()
{
    downloadMode = false;
    emit downloadModeChanged();
}

void MainWindow::toggleDownload()
{
    downloadMode = !downloadMode;
    emit downloadModeChanged();
}

void MainWindow::updateDownloadMode()
{
    if (installButton) {
        qInfo() << "MainWindow downloadMode: setEnabled" << downloadMode;
        installButton->setEnabled(downloadMode);
        // Offered, the button takes the keyboard: in this window only, so another
        // application's window keeps its focus, and a screen reader hears the button.
        if (downloadMode && installButton->isVisibleTo(this))
            installButton->setFocus(Qt::OtherFocusReason);
        keepKeyboardInReach();
    }
    qInfo() << "Download " << (downloadMode ? "enabled" : "disabled");
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_A: toggleDownload(); break;
    case Qt::Key_Q:
    case Qt::Key_Escape:
        // Cut short, a write leaves the unit half written: one stray key must not do that.
        if (writing)
            askToStopWriting();
        else
            emit finished();
        break;
    default:
        // Swallowed: no other key may travel on to a parent.
        break;
    }
}

void MainWindow::showNotice(const QString& text)
{
    if (!noticeLabel)
        return;
    if (text.isEmpty()) {
        status_message::set_text(noticeLabel, QString());
        noticeLabel->hide();
        announcer->tell(Announcer::Part::notice, QString());
        describe();
        return;
    }
    // dfu-util's words may hold characters that mean something in rich text.
    status_message::set_text(
        noticeLabel,
        noticeLabel->placeFor(fittedText(guiSettings->gui.text(Settings::label_id::notice)), text.toHtmlEscaped()));
    noticeLabel->show();
    announcer->tell(Announcer::Part::notice, status_message::plain_text(noticeLabel));
    describe();
}

void MainWindow::showStatus(const QString& text)
{
    if (!statusLabel)
        return;
    status_message::set_text(statusLabel, fittedText(text));
    const QString words = status_message::plain_text(statusLabel);
    // Offered, the button is heard with the unit it would upgrade.
    if (installButton)
        installButton->setAccessibleDescription(words);
    announcer->tell(Announcer::Part::status, words);
    describe();
}

void MainWindow::tellBarWords(const QString& words) { announcer->tell(Announcer::Part::bar, words); }

void MainWindow::describe()
{
    QList<QLabel*> shown;
    // The window's own texts, not those of a question open over it.
    for (QLabel* label : findChildren<QLabel*>())
        if (label->window() == this && label->isVisibleTo(this) && !status_message::plain_text(label).isEmpty())
            shown << label;
    // In reading order: top to bottom, then in the direction the language reads.
    const bool right_to_left = isRightToLeft();
    std::stable_sort(shown.begin(), shown.end(), [right_to_left](const QLabel* a, const QLabel* b) {
        if (a->y() != b->y())
            return a->y() < b->y();
        return right_to_left ? a->geometry().right() > b->geometry().right() : a->x() < b->x();
    });
    QStringList words;
    for (const QLabel* label : shown)
        words << status_message::plain_text(label);
    announcer->describeWindow(words.join(QLatin1Char(' ')));
}

QString MainWindow::fittedText(const QString& text) const { return text_markup::scaled_font_sizes(text, fontFactor); }

void MainWindow::setWriting(bool now)
{
    writing = now;
    // The question is moot once the write has ended.
    if (!writing && stopQuestion)
        stopQuestion->reject();
}

void MainWindow::askToStopWriting()
{
    if (stopQuestion)
        return;
    const Settings::GUI& texts = guiSettings->gui;
    auto* question =
        new QMessageBox(QMessageBox::Question, windowTitle(),
                        Settings::shown_text(texts, QStringLiteral("stop_question")), QMessageBox::NoButton, this);
    QPushButton* goOn =
        question->addButton(Settings::shown_text(texts, QStringLiteral("stop_questionGoOn")), QMessageBox::RejectRole);
    QPushButton* stop =
        question->addButton(Settings::shown_text(texts, QStringLiteral("stop_questionStop")), QMessageBox::AcceptRole);
    question_dialog::mark(question);
    question->setDefaultButton(goOn);
    question->setEscapeButton(goOn);
    question->setAttribute(Qt::WA_DeleteOnClose);
    question->setWindowModality(Qt::WindowModal);
    connect(question, &QMessageBox::buttonClicked, this, [this, stop](QAbstractButton* clicked) {
        if (clicked == stop)
            emit finished();
    });
    stopQuestion = question;
    // Not exec(): the write, and the window's view of it, go on while the question waits.
    question->open();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == progressBar && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        coverInstallButton(!progressBar->isHidden());
        if (progressBar->isHidden())
            announcer->barHidden();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::coverInstallButton(bool covered)
{
    if (!installButton || installButton->isHidden() == covered)
        return;
    const bool buttonHadFocus = installButton->hasFocus();
    const bool barHadFocus = progressBar->hasFocus();
    if (covered) {
        // The bar takes over the place, and the keyboard with it.
        if (buttonHadFocus)
            progressBar->setFocus(Qt::OtherFocusReason);
        installButton->hide();
        return;
    }
    installButton->show();
    if (barHadFocus && installButton->isEnabled())
        installButton->setFocus(Qt::OtherFocusReason);
    keepKeyboardInReach();
}

void MainWindow::keepKeyboardInReach()
{
    QWidget* focus = focusWidget();
    if (focus && focus != this && (!focus->isVisibleTo(this) || !focus->isEnabled()))
        setFocus(Qt::OtherFocusReason);
}
