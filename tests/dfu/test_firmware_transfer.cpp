// Download, read-back and comparison, against the fixture unit.

#include "dfu/firmware_transfer.h"
#include "support/unit_fixture.h"

#include <QtTest>

// addColumn and QFETCH need these enum types registered with the meta-type system.
Q_DECLARE_METATYPE(DFU::Verification::Outcome)
Q_DECLARE_METATYPE(DFU::DownloadOutcome::Kind)

class TestFirmwareTransfer : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so every file written by file_with sits under one
    // directory that is removed with the object.
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.path() + '/' + name; }
    // Writes the bytes to name inside dir, replacing any earlier file, and returns the full path.
    QString file_with(const QString& name, const QByteArray& bytes) const
    {
        write_file(path(name), bytes);
        return path(name);
    }
    // 3003 bytes: 3000 'a' followed by 1, 2, 3. The image is longer than the 2048-byte read and
    // ends in distinct bytes.
    const QByteArray image = QByteArray(3000, 'a') + QByteArray("\x01\x02\x03", 3);

private slots:
    void download_writes_the_image();
    void upload_reads_the_region_into_a_fresh_file();
    void sizes();
    void comparison_data();
    void comparison();
    void verification_data();
    void verification();
    void download_outcomes_of_real_runs_data();
    void download_outcomes_of_real_runs();
};

void TestFirmwareTransfer::download_writes_the_image()
{
    UnitFixture unit;
    const QString firmware = file_with("firmware.bin", image);
    QCOMPARE(DFU::download_FW_to_device(firmware), 0);
    // One command writes at 0x08000000 with ":leave", which tells the tool to leave DFU mode after
    // the write.
    QCOMPARE(unit.calls(), QStringList{"-d 0483 -a 0 -s 0x08000000:leave -D " + firmware});
    QCOMPARE(unit.flash(), image);

    // Failing that region makes the download return the fixture's exit code 74.
    unit.fail_region("0x08000000:leave");
    QCOMPARE(DFU::download_FW_to_device(firmware), 74);
}

void TestFirmwareTransfer::upload_reads_the_region_into_a_fresh_file()
{
    UnitFixture unit;
    unit.set_flash(image);
    const QString target = file_with("uploaded_FW.bin", "earlier read-back");

    // Reads exactly 2048 bytes, the start of the 3003-byte image, in place of the file's earlier
    // content.
    QCOMPARE(DFU::upload_FW_from_device(target, 2048), 0);
    QCOMPARE(unit.calls(), QStringList{"-d 0483 -a 0 -s 0x08000000:2048 -U " + target});
    QCOMPARE(file_bytes(target), image.left(2048));

    // Reseeds the file so the test can see the failed read remove it.
    file_with("uploaded_FW.bin", "earlier read-back");
    unit.fail_region("0x08000000:2048");
    QCOMPARE(DFU::upload_FW_from_device(target, 2048), 74);
    QVERIFY(!QFile::exists(target));
}

void TestFirmwareTransfer::sizes()
{
    // A missing file gives -1, and an empty file gives 0.
    QCOMPARE(DFU::size_of_binary_file(path("missing.bin")), -1);
    QCOMPARE(DFU::size_of_binary_file(file_with("empty.bin", QByteArray())), 0);
    QCOMPARE(DFU::size_of_binary_file(file_with("image.bin", image)), image.size());
}

void TestFirmwareTransfer::comparison_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("same");
    QByteArray last_differs = image;
    last_differs[last_differs.size() - 1] = '\x04';
    QByteArray first_differs = image;
    first_differs[0] = 'b';
    QTest::newRow("identical") << image << image << true;
    QTest::newRow("last byte differs") << image << last_differs << false;
    QTest::newRow("first byte differs") << image << first_differs << false;
    QTest::newRow("shorter") << image << image.left(image.size() - 1) << false;
    // Two empty files compare as not the same.
    QTest::newRow("both empty") << QByteArray() << QByteArray() << false;
}

void TestFirmwareTransfer::comparison()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(bool, same);
    QCOMPARE(DFU::compare_FW_bin_files(file_with("a.bin", a), file_with("b.bin", b)), same);
}

void TestFirmwareTransfer::verification_data()
{
    QTest::addColumn<QByteArray>("reference");
    QTest::addColumn<QByteArray>("flash");
    QTest::addColumn<bool>("upload_fails");
    QTest::addColumn<bool>("verified");
    QTest::addColumn<int>("runs");
    QTest::addColumn<DFU::Verification::Outcome>("outcome");
    QTest::addColumn<QString>("reason");
    QByteArray corrupted = image;
    corrupted[1500] = 'z';
    using V = DFU::Verification;
    // The flash carries 500 extra 0xFF bytes yet matches, because the read covers only the
    // reference size of 3003 bytes.
    QTest::newRow("flash matches") << image << image + QByteArray(500, '\xFF') << false << true << 1 << V::matches
                                   << QString();
    QTest::newRow("one byte differs") << image << corrupted << false << false << 1 << V::differs << QString();
    // A 1000-byte flash gives a short read-back that counts as differing, not as unread.
    QTest::newRow("flash shorter than image")
        << image << image.left(1000) << false << false << 1 << V::differs << QString();
    // Failing 0x08000000 with the reference size (here 0x08000000:3003) makes the read itself
    // fail, which is reported as not_read with "transfer failed".
    QTest::newRow("upload fails") << image << image << true << false << 1 << V::not_read << "transfer failed";
    // An empty reference makes no call at all (runs 0).
    QTest::newRow("empty reference") << QByteArray() << image << false << false << 0 << V::not_read
                                     << "no firmware image to compare with";
}

void TestFirmwareTransfer::verification()
{
    QFETCH(QByteArray, reference);
    QFETCH(QByteArray, flash);
    QFETCH(bool, upload_fails);
    QFETCH(bool, verified);
    QFETCH(int, runs);
    QFETCH(DFU::Verification::Outcome, outcome);
    QFETCH(QString, reason);
    UnitFixture unit;
    unit.set_flash(flash);
    if (upload_fails)
        unit.fail_region(QByteArray("0x08000000:") + QByteArray::number(reference.size()));
    const QString firmware = file_with("firmware.bin", reference);

    // Returns only a bool; verify_FW_bin supplies the outcome and the reason.
    const bool result = DFU::upload_and_compare_FW_bin(firmware, path("uploaded_FW.bin"));

    QCOMPARE(result, verified);
    QCOMPARE(unit.calls().size(), runs);
    // The same read-back, telling a flash that differs from one that was not read.
    const DFU::Verification verification = DFU::verify_FW_bin(firmware, path("uploaded_FW.bin"));
    QCOMPARE(verification.outcome, outcome);
    QCOMPARE(verification.failure.reason, reason);
    QVERIFY(!DFU::upload_and_compare_FW_bin(path("missing.bin"), path("uploaded_FW.bin")));
    // verify_FW_bin and the call with a missing image together add runs more calls. A row with 1
    // call ends at 2, and the empty-reference row stays at 0.
    QCOMPARE(unit.calls().size(), 2 * runs);
}

void TestFirmwareTransfer::download_outcomes_of_real_runs_data()
{
    QTest::addColumn<QString>("transcript");
    QTest::addColumn<DFU::DownloadOutcome::Kind>("kind");
    QTest::addColumn<QString>("reason");
    using D = DFU::DownloadOutcome;
    // Each row replays a recorded run of the tool from the fixture directory and checks how
    // download_outcome classifies it.
    QTest::newRow("written") << "download" << D::written << QString();
    // Every byte is written before the unit is lost on its way out: only the read-back
    // can tell what the flash holds.
    QTest::newRow("unit gone before leaving") << "download-vanishes-before-leave" << D::written << QString();
    QTest::newRow("write error") << "download-write-error" << D::failed
                                 << "Failed to write whole chunk: -1 of 2048 bytes";
    QTest::newRow("unit vanishes") << "download-unit-vanishes" << D::failed
                                   << "Error during special command \"SET_ADDRESS\" download";
    QTest::newRow("status request hangs")
        << "download-getstatus-hangs" << D::failed << "error get_status: LIBUSB_ERROR_TIMEOUT";
    QTest::newRow("no unit") << "download-no-unit" << D::failed << "No DFU capable USB device available";
}

void TestFirmwareTransfer::download_outcomes_of_real_runs()
{
    QFETCH(QString, transcript);
    QFETCH(DFU::DownloadOutcome::Kind, kind);
    QFETCH(QString, reason);
    // Points commands at the fixture directory and selects replay mode and the transcript, so no
    // unit is needed.
    DFU::Command::path = QStringLiteral(FIXTURE_DIR);
    qputenv("DFU_FIXTURE_MODE", "replay");
    qputenv("FIXTURE_TRANSCRIPT", QByteArray(FIXTURE_DIR "/dfu-util-0.11/") + transcript.toLocal8Bit());

    // download_FW gives the raw run. download_outcome turns it into a kind and, on failure, a
    // reason matching the tool's error text.
    const DFU::DownloadOutcome outcome = DFU::download_outcome(DFU::download_FW(path("firmware.bin")));

    QCOMPARE(outcome.kind, kind);
    QCOMPARE(outcome.failure.reason, reason);
}

QTEST_GUILESS_MAIN(TestFirmwareTransfer)
#include "test_firmware_transfer.moc"
