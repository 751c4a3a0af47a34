// The whole tool in real-device mode, unchanged: its own start-up extracts its dfu-util
// 0.11 and libusb and runs them against an emulated unit, which they cannot tell from a
// real one. Each case asserts what the window shows and what the unit holds. Each case
// runs in a process of its own (CTest runs this program once per function or table row):
// start-up may run only once per process.

#include "app/ending_signals.h"
#include "app/program_objects.h"
#include "app/startup.h"
#include "control/machines.h"
#include "control/sm_a.h"
#include "control/sm_b.h"
#include "emulated/unit_images.h"
#include "emulated/usb_bus.h"
#include "files/files.h"
#include "support/file_bytes.h"
#include "support/log_capture.h"
#include "support/log_reader.h"
#include "support/window_screen.h"
#include "support/window_words.h"

#include <QApplication>
#include <QtTest>
#include <csignal>
#include <linux/capability.h>
#include <memory>
#include <sys/prctl.h>
#include <unistd.h>

using namespace emulated;
using namespace window_words;

namespace {

const QString older_status = QStringLiteral("Connected to an M30 with firmware version C1");
const QString carried_status = QStringLiteral("Connected to an M30 with firmware version C2");

// What dfu-util 0.11 says when a read-out stalls.
const QString stalled_upload = QStringLiteral("dfuse_upload: libusb_control_transfer returned -9 (LIBUSB_ERROR_PIPE)");

constexpr int unit_timeout_ms = 30000;
// Comes back into its bootloader this long after leaving, as a person would be quick.
constexpr int quick_return_ms = 300;

UnitIdentity m30(const QByteArray& flash, const QString& serial = QStringLiteral("3276386C3336"))
{
    UnitIdentity identity;
    identity.serial = serial;
    identity.otp = otp_area(30);
    identity.flash = flash;
    return identity;
}

QByteArray older_firmware() { return file_bytes(older_wren_image()); }

// As root, the tool's dfu-util runs would open any device node: without the capabilities
// that override file permissions they are refused as a user without the udev rule is.
bool drop_permission_override()
{
    if (geteuid() != 0)
        return true;
    return prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) == 0
           && prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0) == 0;
}

}  // namespace

class TestEmulatedUpgrade : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<UsbBus> bus;
    int port = 0;
    // The image the tool carries, as it extracted it.
    QByteArray image;

    // The tool's start-up as main runs it, in real-device mode, with one unit on the bus.
    void start(const UnitIdentity& unit, const Faults& faults = Faults(), const Connection& connection = Connection(),
               const Timing& timing = Timing())
    {
        bus = std::make_unique<UsbBus>();
        port = bus->add(std::make_shared<DfuseUnit>(unit, faults, timing), connection);
        // The tool passes its environment on to every dfu-util it runs.
        const QProcessEnvironment environment = bus->environment();
        qputenv("LD_PRELOAD", environment.value("LD_PRELOAD").toLocal8Bit());
        qputenv("UMOCKDEV_DIR", environment.value("UMOCKDEV_DIR").toLocal8Bit());
        GUI_init();
        image = file_bytes(Files::path_in_external_dir(Files::desired_FW_fileName_bin));
        QVERIFY(mainWindow);
        QVERIFY(image.size() > 0);
        QTRY_VERIFY(sm_B->isRunning());
    }
    const Person person{unit_timeout_ms};
    template <typename F> auto unit(F look) { return bus->inspect(port, look); }
    bool holds_the_image()
    {
        return unit([&](const DfuseUnit& u) { return u.flash().left(image.size()) == image; });
    }
    int blocks_written()
    {
        return unit([](const DfuseUnit& u) { return u.blocks_written(); });
    }
    // Looks often, so that a step taken then falls early in the write.
    bool wait_until_written(int blocks)
    {
        QElapsedTimer waited;
        waited.start();
        while (blocks_written() < blocks && waited.elapsed() < unit_timeout_ms)
            QTest::qWait(5);
        return blocks_written() >= blocks;
    }
    int sectors_erased()
    {
        return unit([](const DfuseUnit& u) { return u.sectors_erased(); });
    }
    // 4 × 16 KB, one 64 KB and five 128 KB sectors hold the carried image.
    static constexpr int image_sectors = 10;
    int image_blocks() const { return (image.size() + transfer_size - 1) / transfer_size; }

private slots:
    void cleanup()
    {
        if (mainWindow)
            emit mainWindow->finished();
        GUI_cleanup(0);
        bus.reset();
    }

    void whole_upgrade();
    void unit_already_current();
    void notices_without_upgrade_data();
    void notices_without_upgrade();
    void download_failed_data();
    void download_failed();
    void firmware_written_unit_stays_away();
    void one_byte_differs();
    void unplugged_during_the_read_back();
    void firmware_information_unreadable_after_the_write();
    void unit_changed_between_click_and_write();
    void stopped_during_the_write();
    void log_reader_gone_during_the_write();
    void wedged_unit_shows_no_answer();
};

void TestEmulatedUpgrade::whole_upgrade()
{
    start(m30(older_firmware()), Faults(), Connection{quick_return_ms, true});
    person.expect_upgrade_offered(older_status);
    const BarSteps bar;
    const LogCapture log;
    person.click_install();
    QTRY_VERIFY(Screen::bar_format().startsWith(QStringLiteral("Upgrading firmware")));
    person.expect_verified(carried_status);
    QCOMPARE(Screen::notice(), QString());
    QVERIFY(log.messages().contains(QStringLiteral("SM_B: /sig_FwMatches")));

    // The bar followed dfu-util 0.11's own figures: its erase, its write, then the read-back.
    int erase_at = -1;
    int write_at = -1;
    int read_back_at = -1;
    expect_real_progress(bar.matching("^Upgrading firmware: erasing \\d+%$", &erase_at),
                         {50, "Upgrading firmware: erasing 100%"});
    expect_real_progress(bar.matching("^Upgrading firmware: writing \\d+%$", &write_at),
                         {100, "Upgrading firmware: writing 100%"});
    expect_real_progress(bar.matching("^Uploading & verifying \\d+%$", &read_back_at),
                         {100, "Uploading & verifying 100%"});
    QVERIFY(erase_at < write_at && write_at < read_back_at);

    QVERIFY(holds_the_image());
    QCOMPARE(sectors_erased(), image_sectors);
    QCOMPARE(blocks_written(), image_blocks());
    QCOMPARE(unit([](const DfuseUnit& u) { return u.leaves(); }), 1);
    QCOMPARE(bus->appearances(port), 2);
}

void TestEmulatedUpgrade::unit_already_current()
{
    start(m30(file_bytes(QStringLiteral(CARRIED_FIRMWARE))));
    person.expect_verified(carried_status);
    QCOMPARE(Screen::notice(), QString());
    QCOMPARE(sectors_erased(), 0);
    QCOMPARE(blocks_written(), 0);
}

enum class Situation { no_access, two_units, unreadable, serial_unreadable, other_product, blank_record };
Q_DECLARE_METATYPE(Situation)

void TestEmulatedUpgrade::notices_without_upgrade_data()
{
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("notice");
    QTest::newRow("no_access") << Situation::no_access << cable_hint << no_access_notice;
    QTest::newRow("two_units") << Situation::two_units << cable_hint << two_units_notice;
    QTest::newRow("unreadable") << Situation::unreadable << cable_hint << unreadable_notice(stalled_upload);
    QTest::newRow("serial_unreadable") << Situation::serial_unreadable << cable_hint
                                       << unreadable_notice("Failed to retrieve string descriptor 3");
    QTest::newRow("other_product") << Situation::other_product << "Connected to an M4." << other_product_notice;
    QTest::newRow("blank_record") << Situation::blank_record << "Connected to an N/A with unknown firmware version."
                                  << blank_notice;
}

void TestEmulatedUpgrade::notices_without_upgrade()
{
    QFETCH(Situation, situation);
    QFETCH(QString, status);
    QFETCH(QString, notice);
    UnitIdentity identity = m30(older_firmware());
    Faults faults;
    Connection connection;
    switch (situation) {
    case Situation::no_access:
        connection.accessible = false;
        if (!drop_permission_override())
            QSKIP("running as root without the right to give up capabilities");
        break;
    case Situation::unreadable: faults.otp_reads_failing = 1; break;
    case Situation::serial_unreadable: faults.serial_unreadable = true; break;
    case Situation::other_product:
        identity.otp = otp_area(36);
        identity.flash = file_bytes(lynx_image());
        break;
    case Situation::blank_record: identity.otp = blank_otp_area(); break;
    case Situation::two_units: break;
    }
    start(identity, faults, connection);
    if (situation == Situation::two_units)
        bus->add(std::make_shared<DfuseUnit>(m30(older_firmware(), QStringLiteral("3276386C3337"))));

    QTRY_COMPARE_WITH_TIMEOUT(Screen::notice(), notice, unit_timeout_ms);
    QTRY_COMPARE_WITH_TIMEOUT(Screen::status(), status, unit_timeout_ms);
    // Several scans later nothing has changed, and nothing was offered or written.
    QTest::qWait(2500);
    QCOMPARE(Screen::status(), status);
    QCOMPARE(Screen::notice(), notice);
    QVERIFY(!Screen::button_enabled());
    QVERIFY(!Screen::bar_shown());
    QCOMPARE(sectors_erased(), 0);
    QCOMPARE(blocks_written(), 0);
    QCOMPARE(unit([](const DfuseUnit& u) { return u.flash(); }).left(identity.flash.size()), identity.flash);

    bus->unplug(port);
    if (situation == Situation::two_units)
        bus->unplug(port + 1);
    QTRY_COMPARE_WITH_TIMEOUT(Screen::notice(), QString(), unit_timeout_ms);
    person.expect_no_unit();
}

enum class Break { write_error, status_silent, unplugged, unplugged_before_leave };
Q_DECLARE_METATYPE(Break)

void TestEmulatedUpgrade::download_failed_data()
{
    QTest::addColumn<Break>("fault");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<int>("erased");
    QTest::addColumn<int>("written");
    QTest::newRow("write_error") << Break::write_error
                                 << download_failed_notice("Failed to write whole chunk: -1 of 2048 bytes")
                                 << image_sectors << 0;
    QTest::newRow("status_silent") << Break::status_silent
                                   << download_failed_notice("error get_status: LIBUSB_ERROR_TIMEOUT") << 0 << 0;
    QTest::newRow("unplugged") << Break::unplugged
                               << download_failed_notice("Error during special command \"SET_ADDRESS\" download")
                               << image_sectors << 100;
    // dfu-util fails, but only after saying that the whole file went in.
    QTest::newRow("unplugged_before_leave") << Break::unplugged_before_leave << reconnect_notice << image_sectors << -1;
}

void TestEmulatedUpgrade::download_failed()
{
    QFETCH(Break, fault);
    QFETCH(QString, notice);
    QFETCH(int, erased);
    QFETCH(int, written);
    Faults faults;
    faults.write_error_at_block = fault == Break::write_error ? 0 : -1;
    faults.unplug_at_block = fault == Break::unplugged ? 100 : -1;
    faults.unplug_before_leave = fault == Break::unplugged_before_leave;
    start(m30(older_firmware()), faults);
    person.expect_upgrade_offered(older_status);
    // Armed now, so that the read-outs before have their answers.
    bus->change(port, [&](DfuseUnit& u) { return u.faults().status_silent_once = fault == Break::status_silent; });
    person.click_install();
    QTRY_COMPARE_WITH_TIMEOUT(Screen::notice(), notice, unit_timeout_ms);
    QCOMPARE(sectors_erased(), erased);
    QCOMPARE(blocks_written(), written < 0 ? image_blocks() : written);
    QCOMPARE(unit([](const DfuseUnit& u) { return u.leaves(); }), 0);
    switch (fault) {
    case Break::write_error:
        // The flash was erased before the first block failed: the unit's firmware is gone,
        // and the upgrade is offered again.
        person.expect_upgrade_offered(QStringLiteral("Connected to an M30 with unknown firmware version."));
        QCOMPARE(unit([&](const DfuseUnit& u) { return u.flash().left(image.size()); }),
                 QByteArray(image.size(), '\xFF'));
        break;
    case Break::status_silent:
        // Nothing was erased or written: the unit runs its old firmware still.
        person.expect_upgrade_offered(older_status);
        break;
    case Break::unplugged: person.expect_no_unit(); break;
    case Break::unplugged_before_leave:
        // Every byte went in before the unit dropped off: plugged in again, it is verified.
        person.expect_no_unit();
        QVERIFY(holds_the_image());
        bus->plug(port);
        person.expect_verified(carried_status);
        QCOMPARE(Screen::notice(), QString());
        break;
    }
    if (fault != Break::unplugged_before_leave)
        QCOMPARE(Screen::notice(), notice);
}

void TestEmulatedUpgrade::firmware_written_unit_stays_away()
{
    start(m30(older_firmware()), Faults(), Connection{-1, true});
    person.expect_upgrade_offered(older_status);
    person.click_install();
    person.expect_no_unit();
    QTRY_COMPARE_WITH_TIMEOUT(Screen::notice(), reconnect_notice, unit_timeout_ms);
    QTest::qWait(3000);
    person.expect_no_unit();
    QCOMPARE(Screen::notice(), reconnect_notice);
    QVERIFY(holds_the_image());
    QCOMPARE(blocks_written(), image_blocks());

    // Put into its bootloader again, the unit is read back and verified.
    bus->plug(port);
    person.expect_verified(carried_status);
    QCOMPARE(Screen::notice(), QString());
}

void TestEmulatedUpgrade::one_byte_differs()
{
    Faults faults;
    faults.corrupt_flash_offset = 300000;
    start(m30(older_firmware()), faults, Connection{quick_return_ms, true});
    person.expect_upgrade_offered(older_status);
    person.click_install();
    QTRY_COMPARE_WITH_TIMEOUT(Screen::bar_format(), QStringLiteral("FW differs"), unit_timeout_ms);
    QVERIFY(!Screen::bar_shown());
    QVERIFY(Screen::button_enabled());
    QCOMPARE(Screen::status(), carried_status);
    QCOMPARE(Screen::notice(), differs_notice);
    const QByteArray flash = unit([&](const DfuseUnit& u) { return u.flash().left(image.size()); });
    QCOMPARE(flash.size(), image.size());
    QList<int> different;
    for (int i = 0; i < image.size(); ++i)
        if (flash[i] != image[i])
            different << i;
    QCOMPARE(different, QList<int>{faults.corrupt_flash_offset});
}

void TestEmulatedUpgrade::unplugged_during_the_read_back()
{
    Faults faults;
    faults.unplug_at_read_block = 100;
    start(m30(older_firmware()), faults, Connection{quick_return_ms, true});
    person.expect_upgrade_offered(older_status);
    person.click_install();
    QTRY_COMPARE_WITH_TIMEOUT(Screen::notice(), not_checked_notice, unit_timeout_ms);
    person.expect_no_unit();
    QCOMPARE(Screen::notice(), not_checked_notice);
    QVERIFY(holds_the_image());

    // Plugged in again, it is read back whole.
    bus->change(port, [](DfuseUnit& u) { return u.faults().unplug_at_read_block = -1; });
    bus->plug(port);
    person.expect_verified(carried_status);
    QCOMPARE(Screen::notice(), QString());
}

void TestEmulatedUpgrade::firmware_information_unreadable_after_the_write()
{
    Faults faults;
    faults.fw_info_reads_failing_on_return = 1;
    start(m30(older_firmware()), faults, Connection{quick_return_ms, true});
    person.expect_upgrade_offered(older_status);
    const LogCapture log;
    person.click_install();
    // The unit holds the new firmware, but it could not be read: the window says so
    // instead of offering the upgrade for an unknown firmware.
    QTRY_COMPARE_WITH_TIMEOUT(Screen::notice(), unreadable_notice(stalled_upload), unit_timeout_ms);
    QTest::qWait(2500);
    person.expect_no_unit();
    QCOMPARE(Screen::notice(), unreadable_notice(stalled_upload));
    QVERIFY(!log.messages().contains(QStringLiteral("SM_B: /sig_UpgradePossible")));
    QVERIFY(holds_the_image());

    // Started again from step 1 (the worker sees it gone first), it is read and verified.
    bus->unplug(port);
    QTRY_COMPARE_WITH_TIMEOUT(Screen::notice(), QString(), unit_timeout_ms);
    bus->plug(port);
    person.expect_verified(carried_status);
    QCOMPARE(Screen::notice(), QString());
}

void TestEmulatedUpgrade::unit_changed_between_click_and_write()
{
    start(m30(older_firmware()));
    person.expect_upgrade_offered(older_status);
    // When the worker takes the command, and before it writes, another unit takes the
    // place of the one that was offered the upgrade.
    const auto other = std::make_shared<DfuseUnit>(m30(older_firmware(), QStringLiteral("3276386C3337")));
    const auto swap_in_other = [&] { bus->swap(port, other); };
    connect(sm_A, &SM_A::sig_A5_entered, sm_A, swap_in_other, Qt::DirectConnection);
    person.click_install();
    QTRY_COMPARE_WITH_TIMEOUT(Screen::notice(), unit_changed_notice, unit_timeout_ms);
    // The new unit is read as any other, and nothing was written into it.
    person.expect_upgrade_offered(older_status);
    QCOMPARE(Screen::notice(), unit_changed_notice);
    QCOMPARE(sectors_erased(), 0);
    QCOMPARE(blocks_written(), 0);
    QCOMPARE(unit([](const DfuseUnit& u) { return u.identity().serial; }), QStringLiteral("3276386C3337"));
}

void TestEmulatedUpgrade::stopped_during_the_write()
{
    // The unit holds the write at a block until dfu-util is gone, so the stop comes early
    // in the write however slow the machine is.
    Faults faults;
    faults.wedged_at_block = 5;
    start(m30(older_firmware()), faults, Connection{quick_return_ms, true});
    person.expect_upgrade_offered(older_status);
    person.click_install();
    QVERIFY(wait_until_written(faults.wedged_at_block + 1));
    // During the write the window asks first; its "Stop writing" button confirms (Alt+S).
    QTest::keyClick(mainWindow.data(), Qt::Key_Escape);
    // Alt+S reaches the question's button once the question is the active window.
    QTRY_VERIFY(QApplication::activeModalWidget() && QApplication::activeModalWidget()->isActiveWindow());
    QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(sm_A->isFinished(), unit_timeout_ms);
    // dfu-util has ended: lifted now, the fault would let a living dfu-util go on writing.
    bus->change(port, [](DfuseUnit& u) { return u.faults().wedged_at_block = -1; });
    const int written = blocks_written();
    QCOMPARE(written, faults.wedged_at_block + 1);
    QTest::qWait(1500);
    QCOMPARE(blocks_written(), written);
    QCOMPARE(Screen::bar_format(), QStringLiteral("Upgrading firmware: stopped"));
    QCOMPARE(Screen::notice(), stopped_notice);
    QCOMPARE(unit([](const DfuseUnit& u) { return u.leaves(); }), 0);
}

void TestEmulatedUpgrade::log_reader_gone_during_the_write()
{
    // With the log window, which echoes every message to the standard error the reader reads.
    use_log_window = true;
    LogReader reader;
    // The unit holds the write until the reader has gone, so that most of the write, and
    // the messages it brings, come after.
    Faults faults;
    faults.wedged_at_block = 22;
    start(m30(older_firmware()), faults, Connection{quick_return_ms, true});
    // The test bed's GLib has the whole process ignore SIGPIPE; the tool starts with the
    // default, and then takes main's first step.
    std::signal(SIGPIPE, SIG_DFL);
    ignore_closed_output();
    person.expect_upgrade_offered(older_status);
    person.click_install();
    QVERIFY(wait_until_written(faults.wedged_at_block + 1));
    QVERIFY(reader.lines_read() > 0);
    reader.go_away();
    bus->change(port, [](DfuseUnit& u) { return u.faults().wedged_at_block = -1; });

    person.expect_verified(carried_status);
    QVERIFY(holds_the_image());
}

void TestEmulatedUpgrade::wedged_unit_shows_no_answer()
{
    Faults faults;
    faults.wedged_at_block = 50;
    start(m30(older_firmware()), faults);
    person.expect_upgrade_offered(older_status);
    person.click_install();
    QTRY_COMPARE_WITH_TIMEOUT(Screen::bar_format(), QStringLiteral("Upgrading firmware: no answer from the unit"),
                              60000);
    QVERIFY(Screen::bar_shown());
    QCOMPARE(Screen::notice(), no_answer_notice);
    QCOMPARE(blocks_written(), 51);
    // Pulling the unit out ends dfu-util, and the window starts over.
    bus->unplug(port);
    person.expect_no_unit();
    QCOMPARE(blocks_written(), 51);
}

int main(int argc, char** argv)
{
    // The tool's own options: none, so it uses the real dfu-util; the test's arguments go
    // to the test runner.
    char* tool_argv[] = {argv[0], nullptr};
    int tool_argc = 1;
    QApplication app(tool_argc, tool_argv);
    TestEmulatedUpgrade test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_emulated_upgrade.moc"
