// Decoding the product record from a read-out of the unit's one-time-programmable area.

#include "device/otp_info.h"
#include "support/device_bytes.h"
#include "support/log_capture.h"

#include <QTemporaryDir>
#include <QtTest>

using fixture::erased;
using fixture::otp_record;
using fixture::placed;

// Each slot builds its OTP_Info through Device::make_OTP_Info, from bytes or from a file path, and
// checks the decoded fields, the text form or what was logged.
class TestOtpInfo : public QObject {
    Q_OBJECT

private slots:
    void decoding_data();
    void decoding();
    void record_tail_is_kept();
    void unreadable_file_is_neither_blank_nor_valid();
    void file_is_decoded();
    void text_form();
};

// Rows place 16-byte records on 16-byte steps inside a 512-byte area. The last marker found
// decides the result, and a record needs all its bytes before the read-out ends.
void TestOtpInfo::decoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<bool>("marker_valid");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("raw_type");
    QTest::addColumn<QString>("message");

    const QByteArray area = erased(512);
    const QString not_used = QStringLiteral("Device not used, has invalid info in its OTP info.");
    // An all-erased area and an empty read-out both count as blank. An all-zero area, the row "no
    // marker", is not blank but holds no marker.
    QTest::newRow("erased area") << area << true << false << 0 << 0 << QString();
    QTest::newRow("empty read-out") << QByteArray() << true << false << 0 << 0 << QString();
    QTest::newRow("record at 0") << placed(area, 0, otp_record(0x1E)) << false << true << 30 << 30 << QString();
    // Both records are aligned, and the one at 48 comes later, so type 0x24 (36) wins over 0x1E.
    QTest::newRow("last of 16 and 48 decides")
        << placed(placed(area, 16, otp_record(0x1E)), 48, otp_record(0x24)) << false << true << 36 << 36 << QString();
    // 20 is not a multiple of 16, and the row expects the whole result to be invalid rather than
    // falling back to the record at 0.
    QTest::newRow("last marker at 20 is not aligned")
        << placed(placed(area, 0, otp_record(0x1E)), 20, fixture::otp_marker) << false << false << 0 << 0 << QString();
    // 496 + 16 = 512, so the last slot of the area still decodes.
    QTest::newRow("record at 496") << placed(area, 496, otp_record(0x84)) << false << true << 132 << 132 << QString();
    // The marker at 512 lies past the 512-byte area, yet it still makes the result invalid and
    // hides the good record at 0.
    QTest::newRow("marker at 512 of a longer read-out")
        << placed(placed(erased(528), 0, otp_record(0x1E)), 512, otp_record(0x1E)) << false << false << 0 << 0
        << QString();
    // Only 9 of the record's 16 bytes fit: 496 + 9 = 505, which is the read-out's length.
    QTest::newRow("record cut short by the end")
        << placed(erased(505), 496, otp_record(0x1E).left(9)) << false << false << 0 << 0 << QString();
    QTest::newRow("no marker") << QByteArray(512, '\0') << false << false << 0 << 0 << QString();
    // The decoder turns raw 35 into 43, so raw_type also shows 43, whereas to_Type(35) on its own
    // gives unknown.
    QTest::newRow("type 35 reads as 43") << placed(area, 0, otp_record(0x23)) << false << true << 43 << 43 << QString();
    // An unlisted type keeps its byte in raw_type, leaves type at 0 and marker_valid false, and
    // logs one warning whose ProductInfo text reads unknown (254).
    QTest::newRow("unlisted type 0x63")
        << placed(area, 0, otp_record(0x63)) << false << false << 0 << 0x63
        << QStringLiteral("Unknown device type according to OTP info, \"ProductInfo: unknown (254) [63 ff ff ff]\"");
    // 0 and 0xFF both log the not-used message. 0 leaves type at 0, while 0xFF keeps 255 in both
    // fields.
    QTest::newRow("type 0") << placed(area, 0, otp_record(0x00)) << false << false << 0 << 0 << not_used;
    QTest::newRow("type 0xFF") << placed(area, 0, otp_record(0xFF)) << false << false << 255 << 255 << not_used;
}

void TestOtpInfo::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, blank);
    QFETCH(bool, marker_valid);
    QFETCH(int, type);
    QFETCH(int, raw_type);
    QFETCH(QString, message);
    // Captures everything logged during decoding, so a row with an empty message asserts that
    // nothing at all was logged.
    LogCapture log;

    const Device::OTP_Info otp = Device::make_OTP_Info(bytes);

    QCOMPARE(otp.blank, blank);
    QCOMPARE(otp.marker_valid, marker_valid);
    QCOMPARE(int(otp.info.type), type);
    QCOMPARE(otp.info.raw_type, raw_type);
    QCOMPARE(log.messages(), message.isEmpty() ? QStringList{} : QStringList{message});
}

void TestOtpInfo::record_tail_is_kept()
{
    // Written out as units carry it: the decoder and the fixtures share one layout, and
    // this record would no longer match a layout that drifted.
    const QByteArray record = QByteArray::fromHex("11472301"
                                                  "1e010203"
                                                  "a0a1a2a3a4a5a6a7");
    // The fixture must build exactly these 16 bytes from the type, the three following bytes and
    // the tail.
    QCOMPARE(otp_record(0x1E, QByteArray("\x01\x02\x03", 3), record.right(8)), record);
    // Offset 32 is a multiple of 16, so the record is found.
    const Device::OTP_Info otp = Device::make_OTP_Info(placed(erased(512), 32, record));
    QCOMPARE(otp.record_tail, (std::array<std::uint8_t, 8>{0xa0, 0xa1, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7}));
    QCOMPARE(int(otp.info.byte1), 1);
    QCOMPARE(int(otp.info.byte3), 3);
    QCOMPARE(otp.product_name(), QStringLiteral("M30"));
    // Without a record the tail stays zero-filled.
    QCOMPARE(Device::make_OTP_Info(erased(512)).record_tail, (std::array<std::uint8_t, 8>{}));
}

void TestOtpInfo::unreadable_file_is_neither_blank_nor_valid()
{
    LogCapture log;
    // A path that cannot be opened gives a result that is neither blank nor marker-valid, with
    // type 0 and byte1 at 0xFF, and it logs nothing.
    const Device::OTP_Info otp = Device::make_OTP_Info(QStringLiteral("/no/such/uploaded_OTP.bin"));
    QVERIFY(!otp.blank);
    QVERIFY(!otp.marker_valid);
    QCOMPARE(int(otp.info.type), 0);
    QCOMPARE(int(otp.info.byte1), 0xFF);
    QCOMPARE(log.messages(), QStringList{});
}

void TestOtpInfo::file_is_decoded()
{
    QTemporaryDir dir;
    QFile file(dir.path() + "/uploaded_OTP.bin");
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Writing through a real file checks the path overload end to end.
    file.write(placed(erased(512), 0, otp_record(0x04)));
    file.close();
    const Device::OTP_Info otp = Device::make_OTP_Info(file.fileName());
    QVERIFY(otp.marker_valid);
    QCOMPARE(otp.product_name(), QStringLiteral("Zen-5"));
}

void TestOtpInfo::text_form()
{
    const Device::OTP_Info valid = Device::make_OTP_Info(placed(erased(512), 0, otp_record(0x1E)));
    // The text form gives the marker state, then the ProductInfo text. byte1 is 0xFF here, so no
    // byte list follows.
    QCOMPARE(QString(valid), QStringLiteral("OTP info:\nMarker valid\nProduct: ProductInfo: WREN (30)\n"));
    // A default OTP_Info prints an invalid marker and type invalid (0).
    QCOMPARE(QString(Device::OTP_Info()),
             QStringLiteral("OTP info:\nMarker invalid\nProduct: ProductInfo: invalid (0)\n"));
}

QTEST_GUILESS_MAIN(TestOtpInfo)
#include "test_otp_info.moc"
