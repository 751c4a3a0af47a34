// Parsing dfu-util's device list, on output in dfu-util's own line format.

#include "dfu/command.h"
#include "dfu/dfu_util.h"
#include "dfu/dfu_util_parser.h"
#include "dfu/scan.h"
#include "support/file_bytes.h"
#include "support/log_capture.h"

#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(DFU::Attached)

namespace {

// The STM32F4 bootloader's four alternate settings, in the order dfu-util lists them.
const QStringList alternate_names = {
    "@Device Feature/0xFFFF0000/01*004 e",
    "@OTP Memory /0x1FFF7800/01*512 e,01*016 e",
    "@Option Bytes  /0x1FFFC000/01*016 e",
    "@Internal Flash  /0x08000000/04*016Kg,01*064Kg,07*128Kg",
};

// Builds one "Found" line as dfu-util lists it. The name is picked as 3 - alt: alt 3 gets the
// first name, alt 0 the last, and any other alt gets "UNKNOWN". The defaults give a unit in DFU
// mode; changing mode, ids or release gives a line the parser should not take.
QString line(const QString& serial, int alt, const QString& mode = "DFU", const QString& ids = "0483:df11",
             const QString& release = "2200")
{
    // The first arg call fills %1 to %3 in one pass. The later calls fill %4 with alt, then %5 and
    // %6 with the name and the serial.
    return QStringLiteral("Found %1: [%2] ver=%3, devnum=7, cfg=1, intf=0, path=\"1-1\", alt=%4, name=\"%5\", "
                          "serial=\"%6\"\n")
        .arg(mode, ids, release)
        .arg(alt)
        .arg(alternate_names.value(3 - alt, "UNKNOWN"), serial);
}

// A unit's lines for the alternate settings `count - 1` down to 0.
QString unit(const QString& serial, int count = 4)
{
    QString text;
    // Counting down gives alt 3 to 0 for count 4. A count of 3 or 5 builds a unit with one line
    // too few or too many; the extra line at alt 4 is named "UNKNOWN".
    for (int alt = count - 1; alt >= 0; --alt)
        text += line(serial, alt);
    return text;
}

// Every parsing row that starts with the execution-test banner uses this text.
QString banner() { return DFU::dfu_util::expected_output_of_execution_test; }

}  // namespace

class TestScan : public QObject {
    Q_OBJECT

private slots:
    void patterns();
    void parsing_data();
    void parsing();
    void unreadable_serial_is_logged();
    void status_texts();
    void list_run_is_parsed_only_when_it_succeeds_data();
    void list_run_is_parsed_only_when_it_succeeds();
    void what_a_scan_shows_data();
    void what_a_scan_shows();
};

void TestScan::patterns()
{
    // Both the pattern text and its length are pinned, so a change in the escaping is caught.
    QCOMPARE(DfuUtilParser::prefix_RE, QStringLiteral("^Found DFU: \\[0483:df11\\] ver=2200"));
    QCOMPARE(DfuUtilParser::prefix_RE.size(), 34);
    QCOMPARE(DfuUtilParser::extract_serial_RE, QStringLiteral("serial=\\\"([0-9a-fA-F]+)\\\""));
    QCOMPARE(DfuUtilParser::extract_serial_RE.size(), 25);
}

// status is the parser's own enum. scan_status is the scan's code, which in these rows is 0 only
// for exactly one valid unit.
void TestScan::parsing_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("serials");
    QTest::addColumn<int>("serial_count");
    QTest::addColumn<int>("scan_status");

    const QString a = "3276387E3036", b = "2059375B4D4B";
    QTest::newRow("empty") << QString() << int(DfuUtilParser::no_dfu_device) << QStringList{} << 0 << 1;
    QTest::newRow("banner only") << banner() << int(DfuUtilParser::no_dfu_device) << QStringList{} << 0 << 1;
    QTest::newRow("one unit") << banner() + unit(a) << int(DfuUtilParser::one_dfu_device) << QStringList{a} << 1 << 0;
    // Windows line endings must give the same result as plain newlines.
    QTest::newRow("CR-LF line ends") << QString(banner() + unit(a)).replace("\n", "\r\n")
                                     << int(DfuUtilParser::one_dfu_device) << QStringList{a} << 1 << 0;
    // Three or five lines from one serial make the unit invalid, yet its serial is still listed.
    QTest::newRow("three lines") << unit(a, 3) << int(DfuUtilParser::invalid_dfu_device) << QStringList{a} << 1 << 1;
    QTest::newRow("five lines") << unit(a, 5) << int(DfuUtilParser::invalid_dfu_device) << QStringList{a} << 1 << 1;
    QTest::newRow("two units") << unit(a) + unit(b) << int(DfuUtilParser::multiple_dfu_devices) << QStringList{a, b}
                               << 2 << 1;
    // A serial that comes back after another is listed again and counted again, so the count is 3.
    QTest::newRow("A B A") << line(a, 3) + line(b, 2) + line(a, 1) << int(DfuUtilParser::multiple_dfu_devices)
                           << QStringList{a, b, a} << 3 << 1;
    // Serials compare case-sensitively, so the same digits in lower case count as a second unit.
    QTest::newRow("serials differing in case")
        << unit(a) + unit(a.toLower()) << int(DfuUtilParser::multiple_dfu_devices) << QStringList{a, a.toLower()} << 2
        << 1;
    // An unreadable serial gives no_dfu_device and a count of 0. Serials and the scan's devices
    // keep only the unit read before it.
    QTest::newRow("unreadable serial after valid lines")
        << unit(a) + line("UNKNOWN", 0) + unit(b) << int(DfuUtilParser::no_dfu_device) << QStringList{a} << 0 << 1;
    QTest::newRow("other release") << unit(a).replace("ver=2200", "ver=0200") << int(DfuUtilParser::no_dfu_device)
                                   << QStringList{} << 0 << 1;
    QTest::newRow("other product") << unit(a).replace("0483:df11", "0483:df12") << int(DfuUtilParser::no_dfu_device)
                                   << QStringList{} << 0 << 1;
    // The run-time-mode line, with other ids and release, is skipped, so only the DFU unit
    // remains.
    QTest::newRow("run-time mode") << line(a, 0, "Runtime", "0483:5740", "0200") + unit(b)
                                   << int(DfuUtilParser::one_dfu_device) << QStringList{b} << 1 << 0;
    // The blank breaks only the first line's "^" match. That leaves three valid lines, which makes
    // the unit invalid.
    QTest::newRow("leading blank") << QString(" ") + unit(a) << int(DfuUtilParser::invalid_dfu_device) << QStringList{a}
                                   << 1 << 1;
}

void TestScan::parsing()
{
    QFETCH(QString, output);
    QFETCH(int, status);
    QFETCH(QStringList, serials);
    QFETCH(int, serial_count);
    QFETCH(int, scan_status);

    const DfuUtilParser parser(output);
    QCOMPARE(int(parser.status), status);
    // The serials are compared in order with their duplicates.
    QCOMPARE(QStringList(parser.serials.begin(), parser.serials.end()), serials);
    QCOMPARE(parser.serial_count, serial_count);

    // Scanning the same text must list the same serials as the parser, in the same order.
    const DFU::ScanResult scan = DFU::scan_for_devices(output);
    QCOMPARE(scan.status, scan_status);
    QStringList found;
    for (const DFU::DeviceItem& item : scan.devices)
        found << item.serial;
    QCOMPARE(found, serials);
}

void TestScan::unreadable_serial_is_logged()
{
    LogCapture log;
    const QString bad = line("UNKNOWN", 0);
    DfuUtilParser parser(bad);
    // The bad line gives exactly one debug message. It quotes the serial field with its quotes
    // escaped.
    QCOMPARE(log.messages(QtDebugMsg).size(), 1);
    QVERIFY(log.messages(QtDebugMsg).first().contains("serial=\\\"UNKNOWN\\\""));
}

void TestScan::status_texts()
{
    // Status values 0 to 3 map to their names. The value 9, which is none of them, gives an empty
    // string.
    DfuUtilParser parser{QString()};
    const QStringList texts{"no_dfu_device", "one_dfu_device", "invalid_dfu_device", "multiple_dfu_devices"};
    for (int s = 0; s < 4; ++s) {
        parser.status = static_cast<DfuUtilParser::Status>(s);
        QCOMPARE(parser.status_as_string(), texts[s]);
    }
    parser.status = static_cast<DfuUtilParser::Status>(9);
    QCOMPARE(parser.status_as_string(), QString());
}

void TestScan::list_run_is_parsed_only_when_it_succeeds_data()
{
    QTest::addColumn<QByteArray>("exit_code");
    QTest::addColumn<int>("scan_status");
    QTest::addColumn<int>("devices");
    QTest::newRow("success") << QByteArray("0") << 0 << 1;
    QTest::newRow("failure") << QByteArray("74") << 1 << 0;
}

void TestScan::list_run_is_parsed_only_when_it_succeeds()
{
    QFETCH(QByteArray, exit_code);
    QFETCH(int, scan_status);
    QFETCH(int, devices);
    DFU::Command::path = QStringLiteral(FIXTURE_DIR);
    // In "print" mode the fixture writes FIXTURE_OUTPUT and exits with FIXTURE_EXIT. The same
    // valid output is read only when the exit code is 0.
    qputenv("DFU_FIXTURE_MODE", "print");
    qputenv("FIXTURE_OUTPUT", QString(banner() + unit("3276387E3036")).toUtf8());
    qputenv("FIXTURE_EXIT", exit_code);

    const DFU::ScanResult scan = DFU::make_scan();

    QCOMPARE(scan.status, scan_status);
    QCOMPARE(int(scan.devices.size()), devices);
}

void TestScan::what_a_scan_shows_data()
{
    QTest::addColumn<QString>("transcript");
    QTest::addColumn<DFU::Attached>("attached");
    QTest::addColumn<QString>("reason");
    // What dfu-util 0.11 really printed.
    const QString real = QStringLiteral(FIXTURE_DIR "/dfu-util-0.11/");
    QTest::newRow("0.11 no unit") << real + "list-no-unit" << DFU::Attached::none << "exit code 0";
    QTest::newRow("0.11 one unit") << real + "list-one-unit" << DFU::Attached::one << "exit code 0";
    QTest::newRow("0.11 two units") << real + "list-two-units" << DFU::Attached::several << "exit code 0";
    // The reason is dfu-util's own error text when there is one, and "exit code 0" otherwise.
    QTest::newRow("0.11 serial unreadable")
        << real + "list-serial-unreadable" << DFU::Attached::unreadable << "Failed to retrieve string descriptor 3";
    QTest::newRow("0.11 access denied") << real + "list-access-denied" << DFU::Attached::no_access
                                        << "Cannot open DFU device 0483:df11 found on devnum 10 (LIBUSB_ERROR_ACCESS)";
    // A unit in run-time mode counts as no unit attached.
    QTest::newRow("0.11 run-time mode") << real + "list-runtime-mode" << DFU::Attached::none << "exit code 0";
    // dfu-util 0.9 names no device number after the refusal.
    QTest::newRow("0.9 access denied") << "0.9-access-denied" << DFU::Attached::no_access
                                       << "Cannot open DFU device 0483:df11";
}

void TestScan::what_a_scan_shows()
{
    QFETCH(QString, transcript);
    QFETCH(DFU::Attached, attached);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // A name without a leading "/" stands for a made-up transcript. Its stdout, stderr and exit
    // files are written to a temporary directory for the fixture to replay.
    if (!transcript.startsWith('/')) {
        transcript = dir.path() + '/' + transcript;
        QVERIFY(write_file(transcript + ".stdout", banner().toUtf8()));
        QVERIFY(write_file(transcript + ".stderr", "dfu-util: Cannot open DFU device 0483:df11\n"));
        QVERIFY(write_file(transcript + ".exit", "0\n"));
    }
    DFU::Command::path = QStringLiteral(FIXTURE_DIR);
    // In "replay" mode the fixture plays back the named transcript's three files.
    qputenv("DFU_FIXTURE_MODE", "replay");
    qputenv("FIXTURE_TRANSCRIPT", transcript.toLocal8Bit());

    const DFU::ScanResult scan = DFU::make_scan();

    QCOMPARE(DFU::attached(scan), attached);
    QCOMPARE(scan.trouble.reason, reason);
}

QTEST_GUILESS_MAIN(TestScan)
#include "test_scan.moc"
