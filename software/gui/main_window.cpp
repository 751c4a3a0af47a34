/*
 * Builds the fixed-size main window, scaled from design pixels by the screen's logical DPI,
 * centred at the top of the primary screen and moved down by a set offset. The install button and
 * the progress bar share one rectangle. downloadMode is the switch that the keyboard and the
 * enable, disable and toggle slots change; each change emits downloadModeChanged, whose handler
 * enables the install button to match. showNotice fills or hides the notice line.
 */
#include "gui/main_window.h"

#include "files/support_misc.h"
#include "gui/install_button.h"
#include "gui/progress_bar.h"
#include "gui/settings.h"
#include "gui/window_geometry.h"

#include <QDebug>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>

namespace {

const char* const window_style_sheet =
    "QMainWindow { border-image:url(\"://resources/background.jpg\") 0 0 0 0 stretch stretch; }";

// macOS draws in points whatever the screen, so the design pixels fit as they are.
double screen_scale()
{
    if (support_misc::compiled_for_platform(support_misc::Platform::macOS))
        return 1.0;
    // A screen at twice the design DPI gives a scale of 2, doubling every design size.
    return QGuiApplication::primaryScreen()->logicalDotsPerInchX() / window_geometry::design_dpi;
}

}  // namespace

MainWindow::MainWindow(const Settings::Settings* settings, QWidget* parent)
    : QMainWindow(parent), guiSettings(settings), centralWidget(new QWidget(this))
{
    setStyleSheet(QString::fromLatin1(window_style_sheet));
    scale = screen_scale();
    setCentralWidget(centralWidget);
    setupGeometry();
    downloadMode = false;
    emit downloadModeChanged();
    connect(this, &MainWindow::downloadModeChanged, this, &MainWindow::updateDownloadMode);
}

void MainWindow::setupGeometry()
{
    using namespace window_geometry;
    // Fixed, so the window cannot be resized away from the scaled design.
    setFixedSize(int(window_size.width() * scale), int(window_size.height() * scale));
    const QSize placed(qRound(window_size.width() * scale), qRound(window_size.height() * scale));
    // Centred horizontally on the primary screen and flush with its top, always left to right; the
    // move below then lowers it by the scaled offset.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignHCenter | Qt::AlignTop, placed,
                                    QGuiApplication::primaryScreen()->geometry()));
    move(pos() + QPoint(0, qRound(offset_below_screen_top * scale)));

    const QRect rect(int(install_rect.x() * scale), int(install_rect.y() * scale), int(install_rect.width() * scale),
                     int(install_rect.height() * scale));
    // Either widget may not exist yet; both take the same rectangle, and the bar starts hidden so
    // the button shows.
    if (installButton)
        installButton->setGeometry(rect);
    if (progressBar) {
        progressBar->setGeometry(rect);
        progressBar->hide();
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
    }
    qInfo() << "Download " << (downloadMode ? "enabled" : "disabled");
}

// A toggles download mode; Q and Escape only emit finished, leaving the closing to whatever
// listens.
void MainWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_A: toggleDownload(); break;
    case Qt::Key_Q:
    case Qt::Key_Escape: emit finished(); break;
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
        noticeLabel->clear();
        noticeLabel->hide();
        return;
    }
    // dfu-util's words may hold characters that mean something in rich text.
    noticeLabel->setText(guiSettings->gui.text(QStringLiteral("notice")).arg(text.toHtmlEscaped()));
    noticeLabel->show();
}
