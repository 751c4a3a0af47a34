// The whole tool on a Wayland compositor: weston, headless, on a screen of the scale that
// TEST_SCREEN_SCALE names (1 or 2), with the tool's own start-up (options -s and -l)
// against the simulated unit. Weston takes no made-up input, so keys and clicks are
// delivered inside the process, to the windows the compositor shows. Headless, it has no
// keyboard at all and so makes no window the active one: the shortcuts Qt keeps for the
// active window (Ctrl+L, a button's Alt key) are not tried here. Each case runs in a
// process of its own (CTest runs this program once per function or table row): start-up
// may run only once per process.

#include "app/program_objects.h"
#include "app/startup.h"
#include "control/machines.h"
#include "control/sm_a.h"
#include "control/sm_b.h"
#include "files/files.h"
#include "gui/log/log_window.h"
#include "gui/log/log_window_dialog.h"
#include "gui/window/install_button.h"
#include "gui/window/progress_bar.h"
#include "gui/window/window_placement.h"
#include "simulation/simulator.h"
#include "support/picture_detail.h"
#include "support/weston.h"
#include "support/window_screen.h"
#include "support/window_words.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QWindow>
#include <QtTest>

using namespace window_words;

namespace {

constexpr int unit_timeout_ms = 20000;
constexpr int window_timeout_ms = 20000;
// The designed 665 x 517, grown to even sides, so that a frame drawn at scale 1 fits a
// surface of scale 2.
const QSize designed_size(666, 518);

void configure(const QString& name) { QCOMPARE(simulator::sim_setup_prepared_config(name), 0); }

// Whether the compositor shows `widget`'s window: mapped, with its first picture.
bool exposed(const QWidget* widget) { return widget->windowHandle() && widget->windowHandle()->isExposed(); }

// A key as the compositor hands it to a window: to the widget that has the window's
// keyboard. A window that the press closed gets no release.
void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointer<QWindow> target = window->windowHandle();
    QTest::keyPress(target, key, modifiers);
    if (target)
        QTest::keyRelease(target, key, modifiers);
}

QString log_text() { return logWindow->dialog->findChild<QTextBrowser*>()->toPlainText(); }

}  // namespace

class TestOnWayland : public QObject {
    Q_OBJECT

public:
    explicit TestOnWayland(int scale) : scale(scale) {}

private:
    const int scale;
    QTemporaryDir state;
    const Person person{unit_timeout_ms};

    // Start-up as main runs it, against a simulated unit in `configuration`, until the
    // compositor shows the window.
    void start(const QString& configuration)
    {
        qputenv("DFU_UTIL_SIMULATOR_STATE", state.path().toLocal8Bit());
        qputenv("DFU_UTIL_SIMULATOR_FAST", "1");
        GUI_init();
        qputenv("DFU_UTIL_SIMULATOR_FIRMWARE", Files::path_in_external_dir("firmware.bin").toLocal8Bit());
        configure(configuration);
        QVERIFY(mainWindow);
        QTRY_VERIFY(sm_B->isRunning());
        QTRY_VERIFY_WITH_TIMEOUT(exposed(mainWindow), window_timeout_ms);
    }

private slots:
    void init()
    {
        if (!Weston::installed())
            QSKIP("weston is not installed (scripts/setup.sh installs it)");
    }
    void cleanup()
    {
        if (!sm_B)
            return;
        if (mainWindow)
            emit mainWindow->finished();
        GUI_cleanup(0);
    }

    void window_at_its_size_and_a_clicked_upgrade();
    void log_window_is_a_window_of_its_own();
    void keys_start_the_upgrade_data();
    void keys_start_the_upgrade();
    void stop_question_over_the_window();
};

void TestOnWayland::window_at_its_size_and_a_clicked_upgrade()
{
    start("default");
    // Qt may fall back to another platform where Wayland fails: that is no pass.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));

    // The designed size in the compositor's pixels for a client, and `scale` times as many
    // pixels of the screen, drawn from the picture that has them.
    QCOMPARE(mainWindow->size(), designed_size);
    QCOMPARE(mainWindow->windowHandle()->size(), designed_size);
    QCOMPARE(mainWindow->windowHandle()->devicePixelRatio(), qreal(scale));
    const QImage shown = mainWindow->grab().toImage();
    QCOMPARE(shown.size(), designed_size * scale);
    QVERIFY(mainWindow->styleSheet().contains(scale > 1 ? "background@2x.jpg" : "background.jpg\""));
    if (scale > 1) {
        const QImage stretched = QImage(QStringLiteral(":/resources/background.jpg"))
                                     .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY(picture_detail(shown, unit_artwork(scale)) > 1.5 * picture_detail(stretched, unit_artwork(scale)));
    }

    // The compositor places the window: the tool asks for no position, and says so.
    QVERIFY(!window_placement::places_own_windows());
    QVERIFY(!mainWindow->testAttribute(Qt::WA_Moved));
    QVERIFY(log_text().contains("The compositor places the window"));

    person.expect_upgrade_offered("Connected to an M30 with firmware version C1");
    person.click_install();
    QTRY_VERIFY(Screen::bar_format().startsWith(QStringLiteral("Upgrading firmware")));
    person.expect_verified("Connected to an M30 with firmware version C2");
    QCOMPARE(Screen::bar_format(), done);
    QVERIFY(exposed(mainWindow));
}

void TestOnWayland::log_window_is_a_window_of_its_own()
{
    start("default");
    QWidget* log = logWindow->dialog;
    QVERIFY(!log->isVisible());
    // What Ctrl+L does.
    logWindow->toggle_visibility(mainWindow);
    QVERIFY(log->isWindow());
    QVERIFY(!log->parentWidget());
    QTRY_VERIFY_WITH_TIMEOUT(exposed(log), window_timeout_ms);
    QCOMPARE(log->size(), QSize(600, 400));
    // Wherever the compositor puts it: the tool asks for no place, and both windows show.
    QVERIFY(!log->testAttribute(Qt::WA_Moved));
    QVERIFY(exposed(mainWindow));
    QVERIFY(log_text().contains("Starting sm_A"));

    logWindow->toggle_visibility(mainWindow);
    QVERIFY(!log->isVisible());
    QVERIFY(exposed(mainWindow));
}

void TestOnWayland::keys_start_the_upgrade_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestOnWayland::keys_start_the_upgrade()
{
    QFETCH(int, key);
    start("default");
    person.expect_upgrade_offered("Connected to an M30 with firmware version C1");
    // Offered, the button has the window's keyboard; from the window itself, Tab brings it back.
    QTRY_COMPARE(mainWindow->focusWidget(), mainWindow->installButton);
    mainWindow->setFocus(Qt::OtherFocusReason);
    QCOMPARE(mainWindow->focusWidget(), mainWindow);
    press(mainWindow, Qt::Key_Tab);
    QCOMPARE(mainWindow->focusWidget(), mainWindow->installButton);

    press(mainWindow, Qt::Key(key));
    QTRY_VERIFY(Screen::bar_format().startsWith(QStringLiteral("Upgrading firmware")));
    person.expect_verified("Connected to an M30 with firmware version C2");
}

void TestOnWayland::stop_question_over_the_window()
{
    start("wedged");
    person.expect_upgrade_offered("Connected to an M30 with firmware version C1");
    person.click_install();
    QTRY_VERIFY_WITH_TIMEOUT(Screen::bar_format().startsWith(QStringLiteral("Upgrading firmware: writing")),
                             unit_timeout_ms);

    // Escape during the write asks first, in a window the compositor keeps over the main
    // window; "Go on writing", the default, lets the write go on.
    press(mainWindow, Qt::Key_Escape);
    auto* question = mainWindow->findChild<QMessageBox*>();
    QVERIFY(question);
    QVERIFY(question->isWindow());
    QTRY_VERIFY_WITH_TIMEOUT(exposed(question), window_timeout_ms);
    QCOMPARE(question->windowHandle()->transientParent(), mainWindow->windowHandle());
    press(question, Qt::Key_Return);
    QTRY_VERIFY(!mainWindow->findChild<QMessageBox*>());
    QVERIFY(sm_A->isRunning());
    QVERIFY(Screen::bar_format().startsWith(QStringLiteral("Upgrading firmware: writing")));
    QCOMPARE(Screen::notice(), QString());

    // Asked again, "Stop writing" stops the tool; the bar stays where the write was.
    press(mainWindow, Qt::Key_Escape);
    question = mainWindow->findChild<QMessageBox*>();
    QVERIFY(question);
    QTRY_VERIFY_WITH_TIMEOUT(exposed(question), window_timeout_ms);
    for (QAbstractButton* button : question->buttons())
        if (button->text() == QStringLiteral("&Stop writing"))
            QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE(Screen::bar_format(), QStringLiteral("Upgrading firmware: stopped"));
    QCOMPARE(Screen::notice(), stopped_notice);
    QVERIFY(Screen::bar_shown());
    // Weston 14 can take the window's surface back for a moment as the question goes.
    QTRY_VERIFY_WITH_TIMEOUT(exposed(mainWindow), window_timeout_ms);
}

int main(int argc, char** argv)
{
    int scale = qEnvironmentVariableIntValue("TEST_SCREEN_SCALE");
    if (scale < 1)
        scale = 1;
    // Listing the cases for CTest needs no compositor.
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing = listing || !qstrcmp(argv[i], "-functions") || !qstrcmp(argv[i], "-datatags");
    Weston weston;
    if (listing || !Weston::installed()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        // Large enough for the window whether weston counts the size in its screen's
        // pixels or in a client's.
        const QString socket = weston.start(1400, 1120, scale);
        if (socket.isEmpty()) {
            qCritical("weston did not start");
            return 1;
        }
        qputenv("XDG_RUNTIME_DIR", weston.runtime_dir().toLocal8Bit());
        qputenv("WAYLAND_DISPLAY", socket.toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "wayland");
        qunsetenv("DISPLAY");
    }
    prepare_application();
    // The tool's own options; the test's arguments go to the test runner.
    char simulator_option[] = "-s";
    char log_window_option[] = "-l";
    char* tool_argv[] = {argv[0], simulator_option, log_window_option, nullptr};
    int tool_argc = 3;
    QApplication app(tool_argc, tool_argv);
    TestOnWayland test(scale);
    return QTest::qExec(&test, argc, argv);
}

#include "test_on_wayland.moc"
