// The yardstick of the tool's start-up: a window with nothing in it, from the same Qt and
// the same build flags, shown the way the tool shows its own.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.show();
    return app.exec();
}
