// The yardstick of the tool's start-up: a window with nothing in it, from the same Qt and
// the same build flags, shown the way the tool shows its own. With --text it shows one
// line of text, and so also pays for setting up the fonts, as any window with words does.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    if (QApplication::arguments().contains(QStringLiteral("--text")))
        window.setCentralWidget(new QLabel(QStringLiteral("Firmware upgrade")));
    window.show();
    return app.exec();
}
