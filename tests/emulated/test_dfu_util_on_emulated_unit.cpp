// dfu-util 0.11, the very program the tool embeds, against the emulated unit: what it
// prints (device list, progress, errors) is held against the transcripts recorded from
// it, and what the unit holds afterwards against what dfu-util was asked to do.

#include "emulated/bar_updates.h"
#include "emulated/unit_images.h"
#include "emulated/usb_bus.h"
#include "support/child_process.h"
#include "support/file_bytes.h"

#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

using namespace emulated;

namespace {

const QString transcripts = QStringLiteral(TRANSCRIPT_DIR);
const QString carried_image = QStringLiteral(CARRIED_FIRMWARE);

QStringList transcript(const QString& name, const QString& stream)
{
    return meant_updates(QString::fromUtf8(file_bytes(transcripts + "/" + name + "." + stream)));
}

// What the unit holds after a run.
struct Held {
    int sectors_erased;
    int blocks_written;
    int leaves;
    QByteArray flash;
};

}  // namespace

enum class Setting {
    no_unit,
    plain,
    two_units,
    serial_unreadable,
    no_access,
    otp_stall,
    write_error,
    vanishes,
    vanishes_before_leave,
    status_silent,
    vanishes_in_read_back
};
Q_DECLARE_METATYPE(Setting)

// How dfu-util's clock runs: as the machine's, or a new second at every call, when dfu-util
// draws its bar again at every block as a slow run does at every new second.
enum class Clock { steady, ticking };
Q_DECLARE_METATYPE(Clock)

class TestDfuUtilOnEmulatedUnit : public QObject {
    Q_OBJECT

private slots:
    void prints_what_it_printed_for_a_unit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Setting>("setting");
        QTest::addColumn<Clock>("clock");
        QTest::newRow("list-no-unit") << "list-no-unit" << Setting::no_unit << Clock::steady;
        QTest::newRow("list-one-unit") << "list-one-unit" << Setting::plain << Clock::steady;
        QTest::newRow("list-two-units") << "list-two-units" << Setting::two_units << Clock::steady;
        QTest::newRow("list-serial-unreadable")
            << "list-serial-unreadable" << Setting::serial_unreadable << Clock::steady;
        QTest::newRow("list-access-denied") << "list-access-denied" << Setting::no_access << Clock::steady;
        QTest::newRow("upload-otp") << "upload-otp" << Setting::plain << Clock::steady;
        QTest::newRow("upload-otp-stall") << "upload-otp-stall" << Setting::otp_stall << Clock::steady;
        QTest::newRow("upload-otp-access-denied") << "upload-otp-access-denied" << Setting::no_access << Clock::steady;
        QTest::newRow("upload-fw-info") << "upload-fw-info" << Setting::plain << Clock::steady;
        QTest::newRow("download") << "download" << Setting::plain << Clock::steady;
        QTest::newRow("download-no-unit") << "download-no-unit" << Setting::no_unit << Clock::steady;
        QTest::newRow("download-two-units") << "download-two-units" << Setting::two_units << Clock::steady;
        QTest::newRow("download-write-error") << "download-write-error" << Setting::write_error << Clock::steady;
        QTest::newRow("download-unit-vanishes") << "download-unit-vanishes" << Setting::vanishes << Clock::steady;
        QTest::newRow("download-vanishes-before-leave")
            << "download-vanishes-before-leave" << Setting::vanishes_before_leave << Clock::steady;
        QTest::newRow("download-getstatus-hangs")
            << "download-getstatus-hangs" << Setting::status_silent << Clock::steady;
        QTest::newRow("readback") << "readback" << Setting::plain << Clock::steady;
        QTest::newRow("readback-unit-vanishes")
            << "readback-unit-vanishes" << Setting::vanishes_in_read_back << Clock::steady;
        // The same runs, slow: the bar is drawn again at every block, with finer figures,
        // and its ending follows a redraw.
        QTest::newRow("download, bar redrawn") << "download" << Setting::plain << Clock::ticking;
        QTest::newRow("download-write-error, bar redrawn")
            << "download-write-error" << Setting::write_error << Clock::ticking;
        QTest::newRow("readback-unit-vanishes, bar redrawn")
            << "readback-unit-vanishes" << Setting::vanishes_in_read_back << Clock::ticking;
    }

    void prints_what_it_printed_for_a_unit()
    {
        QFETCH(QString, name);
        QFETCH(Setting, setting);
        QFETCH(Clock, clock);
        QTemporaryDir dir;
        QVERIFY(QFile::copy(carried_image, dir.path() + "/firmware.bin"));

        Faults faults;
        faults.serial_unreadable = setting == Setting::serial_unreadable;
        faults.otp_reads_failing = setting == Setting::otp_stall ? 1 : 0;
        faults.write_error_at_block = setting == Setting::write_error ? 100 : -1;
        faults.unplug_at_block = setting == Setting::vanishes ? 100 : -1;
        faults.unplug_before_leave = setting == Setting::vanishes_before_leave;
        faults.status_silent_once = setting == Setting::status_silent;
        faults.unplug_at_read_block = setting == Setting::vanishes_in_read_back ? 100 : -1;
        UnitIdentity identity;
        identity.otp = otp_area(30);
        // The read-back of the transcripts followed the download of the carried image.
        identity.flash = file_bytes(name.startsWith("readback") ? carried_image : older_wren_image());
        Connection connection;
        connection.accessible = setting != Setting::no_access;
        UsbBus bus;
        const auto unit = std::make_shared<DfuseUnit>(identity, faults);
        const int port = setting == Setting::no_unit ? 0 : bus.add(unit, connection);
        if (setting == Setting::two_units) {
            identity.serial = QStringLiteral("3276386C3337");
            bus.add(std::make_shared<DfuseUnit>(identity), connection);
        }

        QStringList arguments = QString::fromUtf8(file_bytes(transcripts + "/" + name + ".args"))
                                    .replace(QStringLiteral("<dir>"), dir.path())
                                    .split('\n', Qt::SkipEmptyParts);
        QString program = QStringLiteral(DFU_UTIL);
        // As root, only a process without the capability to override file permissions is
        // refused the device node, as a user without the udev rule is.
        if (setting == Setting::no_access && geteuid() == 0) {
            arguments = QStringList{"--inh-caps=-all", "--bounding-set=-dac_override,-dac_read_search", "--", program}
                        + arguments;
            program = QStringLiteral("setpriv");
        }
        QProcessEnvironment base;
        if (clock == Clock::ticking)
            base.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TICKING_CLOCK));
        const QProcessEnvironment environment = bus.environment(base);
        QMap<QString, QString> changes;
        for (const QString& key : environment.keys())
            changes[key] = environment.value(key);
        const ChildRun run = run_child(program, arguments, changes, 30000);
        QVERIFY(run.finished);

        if (setting == Setting::two_units && name.startsWith("list")) {
            // Which unit comes first is the order in which libusb found them.
            QStringList lines = meant_updates(run.out).join('\r').split('\n');
            QStringList expected = transcript(name, "stdout").join('\r').split('\n');
            lines.sort();
            expected.sort();
            QCOMPARE(lines, expected);
        } else {
            const QString difference = first_difference(meant_updates(run.out), transcript(name, "stdout"));
            QVERIFY2(difference.isEmpty(), qPrintable("standard output: " + difference));
        }
        const QString difference = first_difference(meant_updates(run.err), transcript(name, "stderr"));
        QVERIFY2(difference.isEmpty(), qPrintable("standard error: " + difference));
        QCOMPARE(run.exit_code, file_bytes(transcripts + "/" + name + ".exit").trimmed().toInt());

        const QByteArray image = file_bytes(carried_image);
        // Read under the bus's lock: its thread answered the unit's requests.
        const auto hold = [](const DfuseUnit& u) {
            return Held{u.sectors_erased(), u.blocks_written(), u.leaves(), u.flash()};
        };
        const Held held = port == 0 ? hold(*unit) : bus.inspect(port, hold);
        if (name == "download") {
            // 4 × 16 KB, 64 KB and five 128 KB sectors hold the image.
            QCOMPARE(held.sectors_erased, 10);
            QCOMPARE(held.blocks_written, (image.size() + 2047) / 2048);
            QCOMPARE(held.flash.left(image.size()), image);
            QCOMPARE(held.leaves, 1);
        } else if (name.startsWith("download-")) {
            QCOMPARE(held.leaves, 0);
        }
        if (setting == Setting::write_error || setting == Setting::vanishes)
            QCOMPARE(held.blocks_written, 100);
        if (name.startsWith("upload-otp") && run.exit_code == 0)
            QCOMPARE(file_bytes(dir.path() + "/u.bin"), otp_area(30).left(512));
        if (name == "readback")
            QCOMPARE(file_bytes(dir.path() + "/u.bin"), image);
    }
};

QTEST_GUILESS_MAIN(TestDfuUtilOnEmulatedUnit)
#include "test_dfu_util_on_emulated_unit.moc"
