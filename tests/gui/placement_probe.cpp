// Builds the main window from the carried settings on the display it is given and says
// where it lies, in the screen's own pixels: "scale S" (screen pixels per design pixel),
// "ratio R" (screen pixels per pixel of Qt's, where Qt scales), "window X Y W H",
// "available X Y W H", "picture NAME", and "label X Y W H" for each text the window shows,
// the room its lines take as drawn in its font. With a file name as argument it also saves what
// the window shows there, as PNG.

#include "gui/settings/settings.h"
#include "gui/text/fonts.h"
#include "gui/window/main_window.h"
#include "gui/window/main_window_factory.h"
#include "gui/window/window_placement.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QTextDocument>
#include <cstdio>

namespace {

QString rect_text(const QRect& logical, double ratio)
{
    const QRect r(logical.topLeft() * ratio, logical.size() * ratio);
    return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

int main(int argc, char** argv)
{
    window_placement::scale_by_whole_device_pixels();
    QApplication app(argc, argv);
    // The tool's own faces, as start-up sets them, so that texts take the room they take there.
    support::setup_fonts();
    Settings::Settings settings;
    settings.gui = Settings::make_GUI(QStringLiteral(":resources/settings_GUI.json"));
    settings.desired_FW_type = Device::WREN;
    settings.desired_FW_revision = QStringLiteral("C2");
    MainWindow* window = MainWindow_factory(&settings, nullptr, false);
    window->show();
    QApplication::processEvents();
    const QString picture =
        QRegularExpression(QStringLiteral("resources/([^\"]+)\"")).match(window->styleSheet()).captured(1);
    const double ratio = window->devicePixelRatioF();
    std::printf("scale %.4f\nratio %.4f\nwindow %s\navailable %s\npicture %s\n", window->scale * ratio, ratio,
                qPrintable(rect_text(window->geometry(), ratio)),
                qPrintable(rect_text(QGuiApplication::primaryScreen()->availableGeometry(), ratio)),
                qPrintable(picture));
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        // Laid out as QLabel lays its text out, in the label's own font.
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        if (Qt::mightBeRichText(label->text()))
            document.setHtml(label->text());
        else
            document.setPlainText(label->text());
        const QSize drawn = document.size().toSize();
        const QRect room(label->geometry().topLeft(), drawn);
        std::printf("label %s\n", qPrintable(rect_text(room, ratio)));
    }
    if (app.arguments().size() > 1 && !window->grab().save(app.arguments().at(1), "PNG"))
        return 1;
    delete window;
    return 0;
}
