// Reading a unit's product record and firmware information, against the fixture unit.

#include "dfu/device_info.h"
#include "dfu/dfu_util.h"
#include "files/files.h"
#include "support/device_bytes.h"
#include "support/log_capture.h"
#include "support/unit_fixture.h"

#include <QtTest>

using fixture::erased;
using fixture::placed;

namespace {

// A whole OTP read-out: one product record at offset 0 of a 512-byte erased area.
QByteArray otp_of(unsigned char type) { return placed(erased(512), 0, fixture::otp_record(type)); }

// Builds 4096 bytes of erased flash holding one firmware block at offset 428, with the given type
// and revision and a single "Build time" detail.
QByteArray flash_with(unsigned char type, const QByteArray& rev)
{
    fixture::Block block;
    block.type = type;
    block.rev = rev;
    block.pairs = {{"Build time", "2026-11-27 14:03:51"}};
    return placed(erased(4096), 428, fixture::fw_block(block));
}

// What the fixture prints on stdout for a successful read-out.
QString upload_output() { return DFU::dfu_util::expected_output_of_execution_test + "Upload done.\n"; }
// The opening sentence of the report written when the record and the firmware name different
// products. The tests look for it to tell whether the firmware was accepted.
const QString mismatch_start = QStringLiteral("FW assumed invalid because of product type mismatch.");

}  // namespace

class TestDeviceInfo : public QObject {
    Q_OBJECT

private slots:
    void failed_record_read_out_leaves_info_alone();
    void reading_data();
    void reading();
    void mismatch_text();
    void blank_record_is_reported();
    void text_forms();
    void desired_firmware_is_read_once();
};

void TestDeviceInfo::failed_record_read_out_leaves_info_alone()
{
    UnitFixture unit;
    unit.set_otp(otp_of(0x1E));
    unit.set_flash(flash_with(0x1E, "C1"));
    // Failing the record region makes the very first read fail.
    unit.fail_region("0x1FFF7800:512");
    // Seeds both read-out files so the test can see which of them the failed run touches.
    write_file(Files::path_in_external_dir(Files::uploaded_OTP_fileName_bin), "stale");
    write_file(Files::path_in_external_dir(Files::uploaded_FW_info_fileName_bin), "untouched");
    DFU::DeviceInfo info;
    const DFU::DeviceItem item{"3276387E3036"};

    const DFU::CommandResult result = DFU::read_device_info(&item, &info);

    QCOMPARE(result.exit_code, 74);
    QCOMPARE(result.output, DFU::dfu_util::expected_output_of_execution_test + "Error during upload\n");
    // The run stops after one call. The firmware is never read, the stale OTP file is removed, the
    // firmware information file keeps its content, and info stays equal to a default DeviceInfo.
    QVERIFY(!info.valid);
    QCOMPARE(QString(info), QString(DFU::DeviceInfo()));
    QCOMPARE(unit.calls().size(), 1);
    QVERIFY(!QFile::exists(Files::path_in_external_dir(Files::uploaded_OTP_fileName_bin)));
    QCOMPARE(file_bytes(Files::path_in_external_dir(Files::uploaded_FW_info_fileName_bin)), QByteArray("untouched"));
}

void TestDeviceInfo::reading_data()
{
    QTest::addColumn<QByteArray>("otp");
    QTest::addColumn<QByteArray>("flash");
    QTest::addColumn<QByteArray>("failing_region");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("revision");

    QTest::newRow("same product") << otp_of(0x1E) << flash_with(0x1E, "C1") << QByteArray() << 30 << true << "C1";
    QTest::newRow("other product") << otp_of(0x24) << flash_with(0x1E, "C1") << QByteArray() << 36 << false << "";
    // A blank record beside real firmware is a mismatch, while a blank record beside erased flash
    // is accepted. Two sides that both carry type 0 are accepted as well.
    QTest::newRow("blank record, real firmware")
        << erased(512) << flash_with(0x1E, "C1") << QByteArray() << 0 << false << "";
    QTest::newRow("blank record, erased flash") << erased(512) << erased(4096) << QByteArray() << 0 << true << "";
    QTest::newRow("both name no product")
        << otp_of(0x00) << flash_with(0x00, "X1") << QByteArray() << 0 << true << "X1";
    // Only the firmware read fails. The row still expects exit code 0 and the mismatch report, and
    // FW_info_read_failure set.
    QTest::newRow("firmware read-out fails")
        << otp_of(0x1E) << flash_with(0x1E, "C1") << QByteArray("0x08000000:2048") << 30 << false << "";
    // Raw 35 decodes to 43, so OKAP firmware (0x2B = 43) matches.
    QTest::newRow("type 35 unit, OKAP firmware")
        << otp_of(0x23) << flash_with(0x2B, "B7") << QByteArray() << 43 << true << "B7";
}

void TestDeviceInfo::reading()
{
    QFETCH(QByteArray, otp);
    QFETCH(QByteArray, flash);
    QFETCH(QByteArray, failing_region);
    QFETCH(int, type);
    QFETCH(bool, accepted);
    QFETCH(QString, revision);
    UnitFixture unit;
    unit.set_otp(otp);
    unit.set_flash(flash);
    if (!failing_region.isEmpty())
        unit.fail_region(failing_region);
    DFU::DeviceInfo info;
    const DFU::DeviceItem item{"3276387E3036"};

    const DFU::CommandResult result = DFU::read_device_info(&item, &info);

    // Every row expects exit code 0 and a valid info, even on a mismatch or a failed firmware
    // read.
    QCOMPARE(result.exit_code, 0);
    QVERIFY(info.valid);
    QCOMPARE(int(info.type), type);
    QCOMPARE(info.FW_revision, revision);
    QCOMPARE(result.output.startsWith(upload_output()), true);
    QCOMPARE(result.output.contains(mismatch_start), !accepted);
    if (!accepted)
        QVERIFY(!info.FW_info.valid);
    // One call reads the record and a second reads the firmware region into the firmware
    // information file.
    QCOMPARE(unit.calls().size(), 2);
    // A firmware information that could not be read is told from one that does not match.
    QCOMPARE(bool(info.FW_info_read_failure), !failing_region.isEmpty());
    QVERIFY(unit.calls()[1].contains("0x08000000:2048 -U "
                                     + Files::path_in_external_dir(Files::uploaded_FW_info_fileName_bin)));
}

void TestDeviceInfo::mismatch_text()
{
    UnitFixture unit;
    unit.set_otp(otp_of(0x24));
    unit.set_flash(flash_with(0x1E, "C1"));
    DFU::DeviceInfo info;
    // A mismatch leaves FW_revision as it was, so a value set beforehand survives.
    info.FW_revision = "kept";
    const DFU::DeviceItem item{"3276387E3036"};
    LogCapture log;

    const DFU::CommandResult result = DFU::read_device_info(&item, &info);

    QCOMPARE(info.FW_revision, QStringLiteral("kept"));
    // The ProductInfo text follows "OTP contains" directly, then comes the firmware text, with
    // each detail key and value padded to 31 characters.
    const QString expected = upload_output() + mismatch_start + "\nOTP containsProductInfo: LYNX (36)"
                             + "\nwhereas FW contains\n" + "FW info:\n  Type: ProductInfo: WREN (30)\n\n"
                             + "  Name: Wren\n  Rev.: C1\n  Details:\n    "
                             + QStringLiteral("Build time").leftJustified(31) + ": "
                             + QStringLiteral("2026-11-27 14:03:51").leftJustified(31);
    QCOMPARE(result.output, expected);
    // The same report is also logged at info level.
    QVERIFY(log.messages(QtInfoMsg).contains(expected));
}

void TestDeviceInfo::blank_record_is_reported()
{
    UnitFixture unit;
    unit.set_otp(erased(512));
    unit.set_flash(erased(4096));
    DFU::DeviceInfo info;
    LogCapture log;

    // A null DeviceItem is passed, and the test still expects the read to run against the fixture
    // unit.
    DFU::read_device_info(nullptr, &info);

    QVERIFY(info.OTP_info.blank);
    const QStringList infos = log.messages(QtInfoMsg);
    QVERIFY(infos.contains(upload_output() + "OTP is blank.\n"));
    // The OTP_Info is logged as a quoted QString, so its newlines show as \n escapes.
    QVERIFY(infos.contains("\"OTP info:\\nMarker invalid\\nProduct: ProductInfo: invalid (0)\\n\""));
    // info prints in its valid form, with type 0 and an empty revision.
    QVERIFY(infos.contains("DeviceInfo:\n\tDevice type:\t0\n\tFW_revision:\t\n"));
}

void TestDeviceInfo::text_forms()
{
    DFU::DeviceInfo info;
    // An invalid DeviceInfo prints only "Invalid". A valid one gives the type as a number (43 for
    // OKAP), not as its code.
    QCOMPARE(QString(info), QStringLiteral("DeviceInfo:\nInvalid"));
    info.valid = true;
    info.type = Device::OKAP;
    info.FW_revision = "R";
    QCOMPARE(QString(info), QStringLiteral("DeviceInfo:\n\tDevice type:\t43\n\tFW_revision:\tR\n"));
    LogCapture log;
    qInfo() << info << QStringLiteral("next");
    QCOMPARE(log.messages(), QStringList{QString(info) + " \"next\""});
}

void TestDeviceInfo::desired_firmware_is_read_once()
{
    // Puts the desired firmware image in the external directory before the first read.
    QVERIFY(Files::extract_resources({Files::desired_FW_bin}, true));
    LogCapture log;

    const Device::FW_Info& first = DFU::desired_FW_Info();
    QVERIFY(first.valid);
    QCOMPARE(first.rev, QStringLiteral("C2"));
    QCOMPARE(first.name, QStringLiteral("Wren"));
    QCOMPARE(log.messages(QtDebugMsg),
             QStringList{"Reading desired FW_Info from \"" + Files::path_in_external_dir("firmware.bin") + '"'});

    // Once the file is gone, desired_FW_Info still returns the cached C2 and logs no second debug
    // line. read_FW_Info_from_desired_FW reads the file again and comes back invalid.
    QVERIFY(QFile::remove(Files::path_in_external_dir("firmware.bin")));
    QCOMPARE(DFU::desired_FW_Info().rev, QStringLiteral("C2"));
    QCOMPARE(log.messages(QtDebugMsg).size(), 1);
    QVERIFY(!DFU::read_FW_Info_from_desired_FW().valid);
}

QTEST_GUILESS_MAIN(TestDeviceInfo)
#include "test_device_info.moc"
