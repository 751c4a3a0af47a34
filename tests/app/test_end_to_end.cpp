// The whole tool, assembled by its own start-up in simulator mode, driven as a person
// would drive it, against the simulated unit. Each case runs in a process of its own
// (CTest runs this program once per function or table row): start-up may run only once
// per process.

#include "app/program_objects.h"
#include "app/startup.h"
#include "control/machines.h"
#include "control/sm_a.h"
#include "control/sm_b.h"
#include "files/files.h"
#include "gui/window/install_button.h"
#include "gui/window/progress_bar.h"
#include "simulation/simulator.h"
#include "support/log_capture.h"
#include "support/window_screen.h"
#include "support/window_words.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QtTest>

using namespace window_words;

namespace {

void configure(const QString& name) { QCOMPARE(simulator::sim_setup_prepared_config(name), 0); }

constexpr int unit_timeout_ms = 20000;

// What the bar says where the "wedged" unit's download stops: the simulator draws 25
// steps of the carried image and stops after the tenth.
QString wedged_write()
{
    const qint64 size = QFileInfo(Files::path_in_external_dir(Files::desired_FW_fileName_bin)).size();
    return QStringLiteral("Upgrading firmware: writing %1%").arg(100 * (size * 10 / 25) / size);
}

}  // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT

private:
    QTemporaryDir state;

    // Start-up as main runs it, against a simulated unit in `configuration`.
    void start(const QString& configuration)
    {
        qputenv("DFU_UTIL_SIMULATOR_STATE", state.path().toLocal8Bit());
        qputenv("DFU_UTIL_SIMULATOR_FAST", "1");
        GUI_init();
        qputenv("DFU_UTIL_SIMULATOR_FIRMWARE", Files::path_in_external_dir("firmware.bin").toLocal8Bit());
        configure(configuration);
        QVERIFY(mainWindow);
        QTRY_VERIFY(sm_B->isRunning());
    }
    const Person person{unit_timeout_ms};

private slots:
    void cleanup()
    {
        if (mainWindow)
            emit mainWindow->finished();
        GUI_cleanup(0);
    }

    void happy_path_data();
    void happy_path();
    void unit_with_current_firmware();
    void situations_without_upgrade_data();
    void situations_without_upgrade();
    void firmware_of_another_product();
    void corrupted_write_offers_the_upgrade_again();
    void failing_download_offers_the_upgrade_again();
    void unit_that_does_not_come_back();
    void unit_lost_during_the_write_is_checked_again();
    void unit_lost_during_the_read_back_is_checked_again();
    void unplugging_data();
    void unplugging();
    void leaving_stops_the_machines();
    void leaving_during_a_download_stops_the_bar();
    void a_click_without_a_unit_writes_nothing();
    void a_unit_that_stops_answering_is_shown();
    void a_dfu_util_that_cannot_run_is_shown();
};

void TestEndToEnd::happy_path_data()
{
    QTest::addColumn<QByteArray>("dialect");
    QTest::addColumn<bool>("erases");
    // The dfu-util the simulator imitates: 0.9 erases inside its download bar, 0.11
    // draws an erase bar of its own first.
    QTest::newRow("dfu_util_0_9") << QByteArray("0.9") << false;
    QTest::newRow("dfu_util_0_11") << QByteArray("0.11") << true;
}

void TestEndToEnd::happy_path()
{
    QFETCH(QByteArray, dialect);
    QFETCH(bool, erases);
    qputenv("DFU_UTIL_SIMULATOR_DIALECT", dialect);
    start("no_unit");
    person.expect_no_unit();
    configure("plug");
    person.expect_upgrade_offered("Connected to an M30 with firmware version C1");

    const BarSteps bar;
    const LogCapture log;
    person.click_install();
    QTRY_VERIFY(Screen::bar_format().startsWith(QStringLiteral("Upgrading firmware")));
    QVERIFY(Screen::bar_shown());
    // The unit leaves its bootloader to start the new firmware...
    person.expect_no_unit();
    // ...and comes back into it, so the tool reads it back and compares.
    person.expect_verified("Connected to an M30 with firmware version C2");
    QVERIFY(!Screen::button_enabled());
    // While the unit was away the window asked for it; verified, it says nothing more.
    QCOMPARE(log.starting_with("Notice:"), QStringList{"Notice: " + reconnect_notice});
    QVERIFY(log.messages(QtDebugMsg).contains("Notice cleared"));
    QCOMPARE(Screen::notice(), QString());

    // The bar followed dfu-util: the erase (in the first half of the bar) when dfu-util
    // shows one, the write, then the read-back, each rising with dfu-util's own figures.
    int erase_at = -1;
    int write_at = -1;
    int read_back_at = -1;
    const auto erase = bar.matching("^Upgrading firmware: erasing \\d+%$", &erase_at);
    const auto write = bar.matching("^Upgrading firmware: writing \\d+%$", &write_at);
    const auto read_back = bar.matching("^Uploading & verifying \\d+%$", &read_back_at);
    if (erases) {
        expect_real_progress(erase, {50, "Upgrading firmware: erasing 100%"});
        QVERIFY(erase_at < write_at);
    } else {
        QVERIFY(erase.isEmpty());
    }
    expect_real_progress(write, {100, "Upgrading firmware: writing 100%"});
    if (erases)
        QVERIFY(write.first().first >= 50);
    expect_real_progress(read_back, {100, "Uploading & verifying 100%"});
    QVERIFY(write_at < read_back_at);
}

void TestEndToEnd::unit_with_current_firmware()
{
    start("current_fw");
    person.expect_verified("Connected to an M30 with firmware version C2");
    QVERIFY(!Screen::button_enabled());
}

void TestEndToEnd::situations_without_upgrade_data()
{
    QTest::addColumn<QString>("configuration");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("notice");
    // The set-up that ends the situation, after which no notice is left.
    QTest::addColumn<QString>("ending");
    QTest::newRow("no_unit") << "no_unit" << cable_hint << QString() << QString();
    QTest::newRow("no_access") << "no_access" << cable_hint << no_access_notice << "default";
    QTest::newRow("two_units") << "two_units" << cable_hint
                               << "More than one unit is connected in upgrade mode. Connect only one."
                               << "default";
    QTest::newRow("unreadable") << "unreadable" << cable_hint
                                << unreadable_notice("dfuse_upload: libusb_control_msg returned -9") << "unplug";
    QTest::newRow("bad_serial") << "bad_serial" << cable_hint
                                << unreadable_notice("Failed to retrieve string descriptor 3") << "unplug";
    QTest::newRow("other_product") << "other_product"
                                   << "Connected to an Q7." << other_product_notice << "unplug";
    QTest::newRow("blank_otp") << "blank_otp"
                               << "Connected to an N/A with unknown firmware version."
                               << "This unit's product record is blank, so this tool cannot upgrade it."
                               << "unplug";
    QTest::newRow("unknown_type") << "unknown_type"
                                  << "Connected to an N/A." << other_product_notice << "unplug";
}

void TestEndToEnd::situations_without_upgrade()
{
    QFETCH(QString, configuration);
    QFETCH(QString, status);
    QFETCH(QString, notice);
    QFETCH(QString, ending);
    start(configuration);
    // Long enough for several scans and a read of the unit.
    QTest::qWait(3000);
    QTRY_COMPARE_WITH_TIMEOUT(Screen::status(), status, unit_timeout_ms);
    QTRY_COMPARE_WITH_TIMEOUT(Screen::notice(), notice, unit_timeout_ms);
    QTest::qWait(1500);
    QCOMPARE(Screen::status(), status);
    QCOMPARE(Screen::notice(), notice);
    QVERIFY(!Screen::button_enabled());
    QVERIFY(!Screen::bar_shown());
    if (ending.isEmpty())
        return;
    configure(ending);
    QTRY_COMPARE_WITH_TIMEOUT(Screen::notice(), QString(), unit_timeout_ms);
}

void TestEndToEnd::firmware_of_another_product()
{
    start("fw_mismatch");
    person.expect_upgrade_offered("Connected to an M30 with unknown firmware version.");
}

void TestEndToEnd::corrupted_write_offers_the_upgrade_again()
{
    start("corrupt_write");
    person.expect_upgrade_offered("Connected to an M30 with firmware version C1");
    person.click_install();
    QTRY_COMPARE_WITH_TIMEOUT(Screen::bar_format(), QStringLiteral("FW differs"), unit_timeout_ms);
    QVERIFY(!Screen::bar_shown());
    QVERIFY(Screen::button_enabled());
    QCOMPARE(Screen::status(), QStringLiteral("Connected to an M30 with firmware version C2"));
    QVERIFY(sm_B->configuration().contains(sm_B->B7));
    QCOMPARE(Screen::notice(), differs_notice);
    configure("unplug");
    QTRY_COMPARE_WITH_TIMEOUT(Screen::notice(), QString(), unit_timeout_ms);
}

void TestEndToEnd::failing_download_offers_the_upgrade_again()
{
    start("failing_download");
    person.expect_upgrade_offered("Connected to an M30 with firmware version C1");
    QSignalSpy left_for_download(sm_B->B3, &QState::exited);
    QSignalSpy offered_again(sm_B, &SM_B::sig_UpgradePossible);
    person.click_install();
    QTRY_COMPARE_WITH_TIMEOUT(left_for_download.count(), 1, unit_timeout_ms);
    QTRY_COMPARE_WITH_TIMEOUT(offered_again.count(), 1, unit_timeout_ms);
    person.expect_upgrade_offered("Connected to an M30 with firmware version C1");
    QCOMPARE(Screen::notice(), download_failed_notice("Error during download get_status"));
    // A new try clears it at once; this one goes through.
    configure("default");
    person.click_install();
    QCOMPARE(Screen::notice(), QString());
    person.expect_verified("Connected to an M30 with firmware version C2");
    QCOMPARE(Screen::notice(), QString());
}

void TestEndToEnd::unit_that_does_not_come_back()
{
    start("no_return");
    person.expect_upgrade_offered("Connected to an M30 with firmware version C1");
    person.click_install();
    person.expect_no_unit();
    QTRY_COMPARE_WITH_TIMEOUT(Screen::notice(), reconnect_notice, unit_timeout_ms);
    QTest::qWait(3000);
    person.expect_no_unit();
    QCOMPARE(Screen::notice(), reconnect_notice);
    // Put into its bootloader again, the unit is found, read back and verified.
    configure("current_fw");
    person.expect_verified("Connected to an M30 with firmware version C2");
    QCOMPARE(Screen::notice(), QString());
}

void TestEndToEnd::unit_lost_during_the_write_is_checked_again()
{
    start("vanish_download");
    person.expect_upgrade_offered("Connected to an M30 with firmware version C1");
    const LogCapture log;
    person.click_install();
    // Half of the new image was written before the unit dropped off: the tool says the
    // upgrade did not complete, and when the unit is back its read-back differs.
    QTRY_COMPARE_WITH_TIMEOUT(Screen::notice(), differs_notice, unit_timeout_ms);
    QVERIFY(Screen::button_enabled());
    QCOMPARE(Screen::status(), QStringLiteral("Connected to an M30 with firmware version C2"));
    const QStringList notices = log.starting_with("Notice:");
    QCOMPARE(notices.value(0),
             "Notice: " + download_failed_notice("dfuse_download: libusb_control_transfer returned -4"));
    QCOMPARE(notices.last(), "Notice: " + differs_notice);
}

void TestEndToEnd::unit_lost_during_the_read_back_is_checked_again()
{
    start("vanish_readback");
    person.expect_upgrade_offered("Connected to an M30 with firmware version C1");
    const LogCapture log;
    person.click_install();
    person.expect_verified("Connected to an M30 with firmware version C2");
    QCOMPARE(Screen::notice(), QString());
    // The first read-back broke off; only the second one, on the unit found again, tells.
    const QStringList notices = log.starting_with("Notice:");
    QVERIFY2(notices.contains(QStringLiteral("Notice: The firmware could not be read back to check it. Put the unit "
                                             "into upgrade mode again (steps 1 to 3).")),
             qPrintable(notices.join('\n')));
    QCOMPARE(log.messages(QtDebugMsg).count(QStringLiteral("Notice cleared")) >= 1, true);
}

void TestEndToEnd::unplugging_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("offered") << "offered";
    QTest::newRow("downloading") << "downloading";
    QTest::newRow("verdict") << "verdict";
}

void TestEndToEnd::unplugging()
{
    QFETCH(QString, when);
    start("default");
    person.expect_upgrade_offered("Connected to an M30 with firmware version C1");
    if (when != "offered") {
        person.click_install();
        if (when == "downloading")
            QTRY_VERIFY_WITH_TIMEOUT(sm_A->get_command() == SM_A::none, unit_timeout_ms);
        else
            person.expect_verified("Connected to an M30 with firmware version C2");
    }
    configure("unplug");
    person.expect_no_unit();
    QTRY_VERIFY(sm_B->configuration().contains(sm_B->B1));
}

void TestEndToEnd::leaving_stops_the_machines()
{
    start("default");
    person.expect_upgrade_offered("Connected to an M30 with firmware version C1");
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(mainWindow.data(), Qt::Key_Escape);
    const qint64 took = timer.elapsed();
    QVERIFY2(sm_A->isFinished(), "the worker ends within its grace");
    QCOMPARE(Screen::notice(), QStringLiteral("The tool has stopped. Close it and start it again to go on."));
    qInfo().noquote() << QStringLiteral("worker stopped %1 ms after Escape").arg(took);
    QTRY_VERIFY(!sm_B->isRunning());
    // The window stays; closing it ends the event loop with 0.
    QTimer::singleShot(100, mainWindow.data(), &QWidget::close);
    QCOMPARE(QApplication::exec(), 0);
}

void TestEndToEnd::leaving_during_a_download_stops_the_bar()
{
    start("wedged");
    person.expect_upgrade_offered("Connected to an M30 with firmware version C1");
    person.click_install();
    QTRY_COMPARE_WITH_TIMEOUT(Screen::bar_format(), wedged_write(), unit_timeout_ms);
    const int stuck_at = Screen::bar_value();
    QVERIFY(stuck_at > 0);

    // During the write Escape asks first, and the write goes on until the person confirms.
    QTest::keyClick(mainWindow.data(), Qt::Key_Escape);
    auto* question = mainWindow->findChild<QMessageBox*>();
    QVERIFY(question);
    QTest::qWait(1500);
    QVERIFY(sm_B->isRunning());
    QVERIFY(sm_A->isRunning());
    QCOMPARE(Screen::bar_format(), wedged_write());
    QCOMPARE(Screen::notice(), QString());
    for (QAbstractButton* button : question->buttons())
        if (button->text() == QStringLiteral("&Stop writing"))
            button->click();

    QCOMPARE(Screen::bar_format(), QStringLiteral("Upgrading firmware: stopped"));
    QCOMPARE(Screen::bar_value(), stuck_at);
    QVERIFY(Screen::bar_shown());
    QVERIFY(!mainWindow->progressBar->timer->isActive());
    QTest::qWait(1500);
    QCOMPARE(Screen::bar_format(), QStringLiteral("Upgrading firmware: stopped"));
    QCOMPARE(Screen::bar_value(), stuck_at);
}

void TestEndToEnd::a_click_without_a_unit_writes_nothing()
{
    start("no_unit");
    person.expect_no_unit();
    // The A key offers the button although no unit is attached.
    QTest::keyClick(mainWindow.data(), Qt::Key_A);
    person.click_install();
    QCOMPARE(Screen::notice(), QStringLiteral("No unit is attached, so nothing has been written. Connect the unit in "
                                              "upgrade mode (steps 1 to 3)."));
    QTest::qWait(2000);
    QVERIFY(Screen::bar_value() <= 0);
    QVERIFY(!Screen::bar_shown());
    // Found and read, the unit is offered the upgrade, and the notice has had its say.
    configure("default");
    person.expect_upgrade_offered("Connected to an M30 with firmware version C1");
    QCOMPARE(Screen::notice(), QString());
}

void TestEndToEnd::a_unit_that_stops_answering_is_shown()
{
    start("wedged");
    person.expect_upgrade_offered("Connected to an M30 with firmware version C1");
    person.click_install();
    QTRY_COMPARE_WITH_TIMEOUT(Screen::bar_format(), wedged_write(), unit_timeout_ms);
    const int stuck_at = Screen::bar_value();
    QTRY_COMPARE_WITH_TIMEOUT(Screen::bar_format(), QStringLiteral("Upgrading firmware: no answer from the unit"),
                              45000);
    QCOMPARE(Screen::bar_value(), stuck_at);
    QVERIFY(Screen::bar_shown());
    QCOMPARE(Screen::notice(), QStringLiteral("The unit has not answered for 30 seconds. Disconnect it, then start "
                                              "again from step 1."));
    // Pulling the unit out ends dfu-util, and the window starts over.
    configure("unplug");
    person.expect_no_unit();
    QCOMPARE(Screen::notice(), download_failed_notice("dfuse_download: libusb_control_transfer returned -4"));
}

void TestEndToEnd::a_dfu_util_that_cannot_run_is_shown()
{
    // Every run of the simulator, its execution test first, fails for want of a state
    // directory: the window says why at once, beside the cable hint.
    const QString no_state = QStringLiteral("/proc/no-such-state");
    qputenv("DFU_UTIL_SIMULATOR_STATE", no_state.toLocal8Bit());
    GUI_init();
    QVERIFY(mainWindow);
    QCOMPARE(Screen::notice(),
             QStringLiteral("The tool cannot run dfu-util (exit code 2: cannot create state directory "
                            "%1), so it cannot reach a unit. Set TMPDIR to a directory that allows "
                            "running programs, then start the tool again.")
                 .arg(no_state));
    QTRY_VERIFY(sm_A->isRunning());
    QTest::qWait(1500);
    QCOMPARE(Screen::status(), cable_hint);
    QVERIFY(Screen::notice().startsWith("The tool cannot run dfu-util"));
}

int main(int argc, char** argv)
{
    // The tool's own options; the test's arguments go to the test runner.
    char simulator_option[] = "-s";
    char* tool_argv[] = {argv[0], simulator_option, nullptr};
    int tool_argc = 2;
    QApplication app(tool_argc, tool_argv);
    TestEndToEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_end_to_end.moc"
