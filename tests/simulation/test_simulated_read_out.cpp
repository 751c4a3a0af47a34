// Reading the simulated unit: its product record and firmware information through the
// tool's driver, and the read-out failures as dfu-util reports them.

#include "dfu/device_info.h"
#include "dfu/dfu_util.h"
#include "dfu/firmware_transfer.h"
#include "dfu/run_command.h"
#include "files/files.h"
#include "simulation/simulated_unit.h"
#include "simulation/simulator.h"
#include "support/device_bytes.h"
#include "support/file_bytes.h"

#include <QtTest>

namespace {

// dfu-util prints this whenever the firmware information is not accepted, including the blank and
// unknown records, so reading_the_unit expects it exactly when a row's firmware is rejected.
const QString mismatch_start = QStringLiteral("FW assumed invalid because of product type mismatch.");

}  // namespace

// Each test function creates its own SimulatedUnit before preparing configurations, so each runs
// against a fresh state directory that is unnamed again when it returns.
class TestSimulatedReadOut : public QObject {
    Q_OBJECT

private slots:
    // Runs once per program: the rewrite prefixes the command arguments again on every call, so
    // calling it per test would stack the options.
    void initTestCase() { simulator::setup_for_simulated_dfu_util(simulator::fast_progress); }
    void reading_the_unit_data();
    void reading_the_unit();
    void record_is_laid_out_as_the_tool_reads_it();
    void firmware_block_is_laid_out_as_the_tool_reads_it();
    void failing_record_read_out_is_dfu_utils_failure();
    void flash_beyond_the_firmware_reads_erased();
    void upload_refusals_data();
    void upload_refusals();
};

// type is the product type the tool decodes, raw_type the byte found in the record. The revision
// is expected only when the firmware is accepted.
void TestSimulatedReadOut::reading_the_unit_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("raw_type");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("revision");

    QTest::newRow("default") << "default" << 30 << 30 << false << true << "C1";
    QTest::newRow("blank_otp") << "blank_otp" << 0 << 0 << true << false << "";
    QTest::newRow("other_product") << "other_product" << 43 << 43 << false << true << "B7";
    QTest::newRow("fw_mismatch") << "fw_mismatch" << 30 << 30 << false << false << "";
    // A raw type of 0x63 is expected to decode to 0, so marker_valid must be false although the
    // record is not blank.
    QTest::newRow("unknown_type") << "unknown_type" << 0 << 0x63 << false << false << "";
}

void TestSimulatedReadOut::reading_the_unit()
{
    QFETCH(QString, config);
    QFETCH(int, type);
    QFETCH(int, raw_type);
    QFETCH(bool, blank);
    QFETCH(bool, accepted);
    QFETCH(QString, revision);
    SimulatedUnit unit;
    QVERIFY(SimulatedUnit::prepare({config}));
    DFU::DeviceInfo info;
    // The serial the default unit lists in the scan tests.
    const DFU::DeviceItem item{"3276387E3036"};

    const DFU::CommandResult result = DFU::read_device_info(&item, &info);

    QCOMPARE(result.exit_code, 0);
    QVERIFY(result.output.startsWith(DFU::dfu_util::expected_output_of_execution_test));
    // The read itself succeeds for every row, even the blank and mismatched ones; only the decoded
    // parts differ.
    QVERIFY(info.valid);
    QCOMPARE(int(info.type), type);
    QCOMPARE(int(info.OTP_info.info.raw_type), raw_type);
    QCOMPARE(info.OTP_info.blank, blank);
    // True for default, other_product and fw_mismatch, the rows whose decoded type is non-zero.
    QCOMPARE(info.OTP_info.marker_valid, type != 0);
    QCOMPARE(info.FW_info.valid, accepted);
    // fw_mismatch shows that a valid type 30 record does not imply accepted firmware.
    QCOMPARE(result.output.contains(mismatch_start), !accepted);
    QCOMPARE(info.FW_revision, revision);
}

void TestSimulatedReadOut::record_is_laid_out_as_the_tool_reads_it()
{
    // The script writes its record byte by byte; it must follow the tool's layout, which
    // decoding alone would not show for the bytes the tool keeps without reading them.
    SimulatedUnit unit;
    QVERIFY(SimulatedUnit::prepare({"default"}));
    // Inside the state directory, so the read-out goes away with the unit's temporary directory.
    const QString path = unit.state_dir() + "/otp_read_out.bin";

    QCOMPARE(DFU::run_command(DFU::CmdID::upload_OTP, {path}).exit_code, 0);

    // Product bytes the tool does not read are expected erased, 0xFF.
    const QByteArray unused(Device::otp_layout::product_bytes_size, '\xFF');
    const QByteArray tail = QByteArray::fromHex("3276387e30360000");
    // The record sits at offset 32 of an otherwise erased area, so bytes before and after it are
    // checked too.
    QCOMPARE(file_bytes(path), fixture::placed(fixture::erased(Device::otp_layout::area_size), 32,
                                               fixture::otp_record(Device::WREN, unused, tail)));
}

void TestSimulatedReadOut::firmware_block_is_laid_out_as_the_tool_reads_it()
{
    // The script writes its firmware byte by byte as well; decoding alone would not show a
    // field that lands where the decoder happens to find text or zeros.
    SimulatedUnit unit;
    QVERIFY(SimulatedUnit::prepare({"default"}));
    const QString path = unit.state_dir() + "/fw_info_read_out.bin";

    QCOMPARE(DFU::run_command(DFU::CmdID::upload_FW_info, {path}).exit_code, 0);

    const fixture::Block block{
        Device::WREN, "Wren", "C1", {{"Build time", "2024-05-14 09:12:33"}, {"RMI rev", "7"}, {"GIT rev", "4f2c9e1"}}};
    // The first eight bytes of flash, given in hex.
    const QByteArray vectors = QByteArray::fromHex("00000220ad010008");
    // A 2048-byte erased image, the size of the firmware information read-out region, with the
    // vectors at offset 0 and the information block at offset 428.
    QCOMPARE(file_bytes(path),
             fixture::placed(fixture::placed(fixture::erased(2048), 0, vectors), 428, fixture::fw_block(block)));
}

void TestSimulatedReadOut::failing_record_read_out_is_dfu_utils_failure()
{
    SimulatedUnit unit;
    QVERIFY(SimulatedUnit::prepare({"unreadable"}));
    // This file lives in the external directory and survives earlier runs, so it is removed first;
    // otherwise the check that it does not exist proves nothing.
    const QString info_file = Files::path_in_external_dir(Files::uploaded_FW_info_fileName_bin);
    QFile::remove(info_file);
    DFU::DeviceInfo info;
    const DFU::DeviceItem item{"3276387E3036"};

    const DFU::CommandResult result = DFU::read_device_info(&item, &info);

    // 74 is the exit code every failure in this file expects from the script.
    QCOMPARE(result.exit_code, 74);
    QVERIFY(result.output.startsWith(DFU::dfu_util::expected_output_of_execution_test
                                     + "Opening DFU capable USB device...\n"));
    // The run got as far as naming the OTP interface before failing, and never finished an upload.
    QVERIFY(result.output.contains("DfuSe interface name: \"OTP Memory \"\n"));
    QVERIFY(!result.output.contains("Upload done."));
    // Compared through their string forms: nothing from the failed read may be left in info.
    QCOMPARE(QString(info), QString(DFU::DeviceInfo()));
    QVERIFY(!QFile::exists(info_file));
}

void TestSimulatedReadOut::flash_beyond_the_firmware_reads_erased()
{
    SimulatedUnit unit;
    QVERIFY(SimulatedUnit::prepare({"default"}));
    const QString path = Files::path_in_external_dir("flash_read_out.bin");

    // 4096 bytes, twice the 2048 the firmware block test reads, so the read runs past the default
    // firmware.
    QCOMPARE(DFU::upload_FW_from_device(path, 4096), 0);

    const QByteArray flash = file_bytes(path);
    QCOMPARE(flash.size(), 4096);
    QCOMPARE(Device::make_FW_Info(flash).rev, QStringLiteral("C1"));
    // The default unit's firmware ends with its information block's end marker.
    const int end = flash.indexOf(fixture::fw_end) + fixture::fw_end.size();
    QVERIFY(end > 4);
    // Everything after the marker must read erased; for example an end at 1500 leaves 2596 bytes
    // of 0xFF.
    QCOMPARE(flash.mid(end), QByteArray(4096 - end, '\xFF'));
}

void TestSimulatedReadOut::upload_refusals_data()
{
    QTest::addColumn<QStringList>("configs");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("region");
    QTest::addColumn<bool>("target_exists");
    QTest::addColumn<QString>("message");

    // Alt setting 2 at 0x1FFF7800 for 512 bytes, and alt setting 0 at 0x08000000 for 2048 bytes,
    // as the command table writes them.
    const QStringList otp{"-a", "2", "-s", "0x1FFF7800:512"};
    const QStringList flash{"-a", "0", "-s", "0x08000000:2048"};
    // %1 is filled with the target path when the expected error is built.
    const QString exists = "Cannot open file %1 for writing: File exists";
    const QString no_unit = "No DFU capable USB device available";
    const QString two = "More than one DFU capable USB device found! Try `--list' and specify the serial number or "
                        "disconnect all but one device";

    QTest::newRow("record into an existing file") << QStringList{"default"} << "upload_OTP" << otp << true << exists;
    QTest::newRow("flash into an existing file") << QStringList{"default"} << "upload_FW" << flash << true << exists;
    QTest::newRow("no unit") << QStringList{"no_unit"} << "upload_OTP" << otp << false << no_unit;
    // prepare applies configurations in order, so unplug after default leaves no unit and the same
    // message as no_unit.
    QTest::newRow("unplugged") << QStringList{"default", "unplug"} << "upload_FW" << flash << false << no_unit;
    QTest::newRow("two units") << QStringList{"two_units"} << "upload_OTP" << otp << false << two;
}

void TestSimulatedReadOut::upload_refusals()
{
    QFETCH(QStringList, configs);
    QFETCH(QString, word);
    QFETCH(QStringList, region);
    QFETCH(bool, target_exists);
    QFETCH(QString, message);
    SimulatedUnit unit;
    QVERIFY(SimulatedUnit::prepare(configs));
    const QString target = unit.state_dir() + "/read_out.bin";
    // A file with known contents shows that the script leaves an existing target untouched.
    if (target_exists) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("earlier read-out");
    }

    const ChildRun run = run_script(word, QStringList{"-d", "0483"} + region + QStringList{"-U", target});

    QCOMPARE(run.exit_code, 74);
    // Standard error must hold exactly this one line.
    QCOMPARE(run.err, "dfu-util: " + message.arg(target) + '\n');
    QVERIFY(run.out.startsWith(DFU::dfu_util::expected_output_of_execution_test));
    QCOMPARE(file_bytes(target), target_exists ? QByteArray("earlier read-out") : QByteArray());
    // Tells an existing empty file from no file, which file_bytes alone cannot.
    QCOMPARE(QFile::exists(target), target_exists);
}

QTEST_GUILESS_MAIN(TestSimulatedReadOut)
#include "test_simulated_read_out.moc"
