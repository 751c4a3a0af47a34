// The emulated bootloader on its own, without USB: what dfu-util relies on in its
// descriptors, the DfuSe commands, the memory rules and the fault switches.

#include "emulated/dfuse_unit.h"
#include "emulated/unit_images.h"

#include <QtTest>

using namespace emulated;

namespace {

constexpr uint8_t out_request = 0x21;
constexpr uint8_t in_request = 0xA1;
enum : uint8_t { DNLOAD = 1, UPLOAD = 2, GETSTATUS = 3, CLRSTATUS = 4, ABORT = 6 };

// Builds a DfuSe command block: the code byte, then the address least significant byte first, so
// command(0x21, 0x08004000) gives the five bytes 21 00 40 00 08.
QByteArray command(uint8_t code, uint32_t address)
{
    QByteArray bytes(1, char(code));
    for (int i = 0; i < 4; ++i)
        bytes.append(char((address >> (8 * i)) & 0xFF));
    return bytes;
}

// The state in a status answer.
DfuState state_of(const QByteArray& status)
{
    // A GETSTATUS answer carries bState at byte 4 of its six bytes. Any other length, such as the
    // empty answer of a stall, maps to appIDLE, which none of the tests expect, so a missing
    // answer fails the comparison instead of reading past the end.
    return status.size() == 6 ? DfuState(uint8_t(status.at(4))) : DfuState::appIDLE;
}

// dfu-util's way with one download: the request, then status requests until the unit is
// no longer busy. Returns the last status answer.
QByteArray download(DfuseUnit& unit, uint16_t block, const QByteArray& data)
{
    // wLength is the data's size. A stalled, silent or unplugged request returns an empty status,
    // which state_of turns into appIDLE.
    const Answer sent = unit.control({out_request, DNLOAD, block, 0, uint16_t(data.size())}, data);
    if (sent.kind != Answer::done)
        return QByteArray();
    QByteArray status;
    // Polls at most five times. A unit still busy after the fifth poll leaves its last dfuDNBUSY
    // answer as the result, and the loop never blocks.
    for (int i = 0; i < 5; ++i) {
        status = unit.control({in_request, GETSTATUS, 0, 0, 6}, {}).in;
        if (status.size() == 6 && state_of(status) != DfuState::dfuDNBUSY)
            break;
    }
    return status;
}

QByteArray upload(DfuseUnit& unit, uint16_t block, uint16_t length)
{
    // The block number goes in wValue. The unit takes the address from that number, not from the
    // length.
    return unit.control({in_request, UPLOAD, block, 0, length}, {}).in;
}

QString string_descriptor(DfuseUnit& unit, int index)
{
    // A standard GET_DESCRIPTOR request for a string: type 3 in the high byte of wValue, the index
    // in the low byte, and language 0x0409.
    const QByteArray d = unit.control({0x80, 6, uint16_t(0x0300 | index), 0x0409, 255}, {}).in;
    QString text;
    // Skips the two header bytes and joins the little-endian UTF-16 code units. A trailing odd
    // byte is dropped by the i + 1 bound.
    for (int i = 2; i + 1 < d.size(); i += 2)
        text.append(QChar(uint8_t(d[i]) | uint8_t(d[i + 1]) << 8));
    return text;
}

// Only the OTP area is set. Serial and flash keep UnitIdentity's defaults, which the descriptor
// test below reads as serial 3276386C3336.
DfuseUnit blank_unit(Faults faults = Faults())
{
    UnitIdentity identity;
    identity.otp = otp_area(30);
    return DfuseUnit(identity, faults);
}

// Every byte is below 0x80, and different seeds give different contents. With seed 1 the bytes run
// 1, 8, 15, and so on, so data written from one seed is never mistaken for another.
QByteArray pattern(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + seed) & 0x7F);
    return bytes;
}

}  // namespace

class TestDfuseUnit : public QObject {
    Q_OBJECT

private slots:
    void looks_like_the_stm32_bootloader()
    {
        const QByteArray d = DfuseUnit::descriptors();
        QCOMPARE(d.left(18).toHex(), QByteArray("12010002000000408304"
                                                "11df0022010203"
                                                "01"));
        // Configuration: 9 bytes, four interface descriptors, the DfuSe functional descriptor.
        QCOMPARE(d.size(), 18 + 9 + 4 * 9 + 9);
        QCOMPARE(d.right(9).toHex(), QByteArray("09210bff0000081a01"));
        DfuseUnit unit = blank_unit();
        QCOMPARE(string_descriptor(unit, 1), QStringLiteral("STMicroelectronics"));
        QCOMPARE(string_descriptor(unit, 2), QStringLiteral("STM32  BOOTLOADER"));
        QCOMPARE(string_descriptor(unit, 3), QStringLiteral("3276386C3336"));
        // The flash map starts at 0x08000000 with four 16 KB sectors, so 0x08004000 below is the
        // start of the second sector, and flash() offset 0x4000 addresses it.
        QCOMPARE(string_descriptor(unit, 4), QStringLiteral("@Internal Flash  /0x08000000/04*016Kg,01*064Kg,07*128Kg"));
        QCOMPARE(string_descriptor(unit, 7), QStringLiteral("@Device Feature/0xFFFF0000/01*004 e"));
    }

    void erases_writes_and_reads_back()
    {
        DfuseUnit unit = blank_unit();
        const QByteArray data = pattern(3000, 1);
        // Erase, then set address. The 3000 bytes go as block 2 with 2048 bytes and block 3 with
        // the remaining 952. One erase command counts one sector.
        QCOMPARE(state_of(download(unit, 0, command(0x41, 0x08004000))), DfuState::dfuDNLOAD_IDLE);
        QCOMPARE(state_of(download(unit, 0, command(0x21, 0x08004000))), DfuState::dfuDNLOAD_IDLE);
        QCOMPARE(state_of(download(unit, 2, data.left(2048))), DfuState::dfuDNLOAD_IDLE);
        QCOMPARE(state_of(download(unit, 3, data.mid(2048))), DfuState::dfuDNLOAD_IDLE);
        QCOMPARE(unit.sectors_erased(), 1);
        QCOMPARE(unit.blocks_written(), 2);
        QCOMPARE(unit.flash().mid(0x4000, 3000), data);

        // Back in idle, the address set again; the second block's address comes from its
        // number, not from the length asked for.
        unit.control({out_request, ABORT, 0, 0, 0}, {});
        download(unit, 0, command(0x21, 0x08004000));
        unit.control({out_request, ABORT, 0, 0, 0}, {});
        QCOMPARE(upload(unit, 2, 2048), data.left(2048));
        // Block 3 reads from 0x08004000 + (3 − 2) × 2048 = 0x08004800, which is offset 2048 in the
        // data.
        QCOMPARE(upload(unit, 3, 952), data.mid(2048));
        QCOMPARE(unit.state(), DfuState::dfuUPLOAD_IDLE);
    }

    void flash_that_was_not_erased_cannot_be_written()
    {
        UnitIdentity identity;
        // Flash that holds a pattern has not been erased, so the unit refuses the write and keeps
        // every byte.
        identity.flash = pattern(4096, 2);
        DfuseUnit unit(identity);
        download(unit, 0, command(0x21, 0x08000000));
        const QByteArray status = download(unit, 2, pattern(2048, 3));
        QCOMPARE(state_of(status), DfuState::dfuERROR);
        QCOMPARE(DfuStatus(uint8_t(status.at(0))), DfuStatus::errWRITE);
        QCOMPARE(unit.flash().left(4096), identity.flash);
        // Only clearing the status lets it go on.
        QCOMPARE(unit.control({out_request, DNLOAD, 0, 0, 5}, command(0x21, 0x08000000)).kind, Answer::stall);
        unit.control({out_request, CLRSTATUS, 0, 0, 0}, {});
        QCOMPARE(unit.state(), DfuState::dfuIDLE);
    }

    void leaves_after_the_zero_length_download()
    {
        DfuseUnit unit = blank_unit();
        download(unit, 0, command(0x21, 0x08000000));
        // A zero-length DNLOAD after the address ends the download. The next GETSTATUS reports
        // dfuMANIFEST with its leaves flag set, and the leave count goes to 1.
        QCOMPARE(unit.control({out_request, DNLOAD, 2, 0, 0}, {}).kind, Answer::done);
        const Answer manifest = unit.control({in_request, GETSTATUS, 0, 0, 6}, {});
        QCOMPARE(state_of(manifest.in), DfuState::dfuMANIFEST);
        QVERIFY(manifest.leaves);
        QCOMPARE(unit.leaves(), 1);
        // restart(true) brings the unit back into its bootloader in dfuIDLE.
        unit.restart(true);
        QCOMPARE(unit.state(), DfuState::dfuIDLE);
    }

    void read_unprotect_is_refused()
    {
        DfuseUnit unit = blank_unit();
        // The one-byte command 0x92 stalls and leaves the unit in dfuERROR.
        QCOMPARE(unit.control({out_request, DNLOAD, 0, 0, 1}, QByteArray(1, '\x92')).kind, Answer::stall);
        QCOMPARE(unit.state(), DfuState::dfuERROR);
    }

    void fault_switches_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("expected");  // Answer::Kind of the first download after block 1
        QTest::newRow("unplug_at_block") << 0 << int(Answer::unplugged);
        QTest::newRow("write_error") << 1 << int(Answer::done);
        QTest::newRow("silent_status") << 2 << int(Answer::done);
        QTest::newRow("wedged") << 3 << int(Answer::done);
    }
    void fault_switches()
    {
        QFETCH(int, fault);
        QFETCH(int, expected);
        Faults faults;
        // The faults count data blocks from zero. wValue 2 is index 0 and is written, while the
        // DNLOAD with wValue 3 is index 1 and meets the fault. That is why a write error leaves
        // one block written and a wedge leaves two.
        faults.unplug_at_block = fault == 0 ? 1 : -1;
        faults.write_error_at_block = fault == 1 ? 1 : -1;
        faults.wedged_at_block = fault == 3 ? 1 : -1;
        DfuseUnit unit = blank_unit(faults);
        download(unit, 0, command(0x21, 0x08000000));
        download(unit, 2, pattern(2048, 4));
        // Armed only now, so the polls of the first data block are still answered.
        unit.faults().status_silent_once = fault == 2;
        const Answer next = unit.control({out_request, DNLOAD, 3, 0, 2048}, pattern(2048, 5));
        QCOMPARE(int(next.kind), expected);
        // An unplugged unit has nothing left to ask.
        if (fault == 0)
            return;
        const Answer status = unit.control({in_request, GETSTATUS, 0, 0, 6}, {});
        if (fault == 2) {
            QCOMPARE(status.kind, Answer::silent);
            return;
        }
        // The state holds on every poll: dfuERROR after the write error, and dfuDNBUSY for as long
        // as the wedge stays switched on.
        for (int i = 0; i < 3; ++i) {
            const QByteArray again = unit.control({in_request, GETSTATUS, 0, 0, 6}, {}).in;
            const DfuState state = state_of(again);
            QCOMPARE(state, fault == 1 ? DfuState::dfuERROR : DfuState::dfuDNBUSY);
        }
        QCOMPARE(unit.blocks_written(), fault == 1 ? 1 : 2);
        if (fault == 3) {
            // faults() reaches the live switches. Clearing the wedge lets the next GETSTATUS
            // finish the block.
            unit.faults().wedged_at_block = -1;
            QCOMPARE(state_of(unit.control({in_request, GETSTATUS, 0, 0, 6}, {}).in), DfuState::dfuDNLOAD_IDLE);
        }
    }

    void one_byte_is_stored_wrong_silently()
    {
        Faults faults;
        // Flips the lowest bit of the byte at flash offset 100, while the download still reports
        // dfuDNLOAD_IDLE.
        faults.corrupt_flash_offset = 100;
        DfuseUnit unit = blank_unit(faults);
        const QByteArray data = pattern(2048, 6);
        download(unit, 0, command(0x21, 0x08000000));
        QCOMPARE(state_of(download(unit, 2, data)), DfuState::dfuDNLOAD_IDLE);
        QCOMPARE(unit.flash().at(100), char(data.at(100) ^ 1));
        QCOMPARE(unit.flash().left(100), data.left(100));
    }

    void reads_fail_once_as_switched()
    {
        Faults faults;
        // Each count of 1 makes one read fail. The unreadable serial stalls its string request.
        faults.otp_reads_failing = 1;
        faults.fw_info_reads_failing_on_return = 1;
        faults.serial_unreadable = true;
        DfuseUnit unit = blank_unit(faults);
        QCOMPARE(unit.control({0x80, 6, 0x0303, 0x0409, 255}, {}).kind, Answer::stall);
        unit.set_alternate(2);
        // Alternate 2 at 0x1FFF7800 reads the OTP area. Its first upload stalls, and after
        // CLRSTATUS the same upload returns the first 512 bytes.
        download(unit, 0, command(0x21, 0x1FFF7800));
        unit.control({out_request, ABORT, 0, 0, 0}, {});
        QCOMPARE(unit.control({in_request, UPLOAD, 2, 0, 512}, {}).kind, Answer::stall);
        unit.control({out_request, CLRSTATUS, 0, 0, 0}, {});
        QCOMPARE(upload(unit, 2, 512), otp_area(30).left(512));
        unit.control({out_request, ABORT, 0, 0, 0}, {});
        // The firmware information reads fine until the unit has left and come back.
        unit.set_alternate(0);
        download(unit, 0, command(0x21, 0x08000000));
        unit.control({out_request, ABORT, 0, 0, 0}, {});
        QCOMPARE(upload(unit, 2, 2048).size(), 2048);
        // The firmware-information fault arms only on return. Before restart the read succeeds,
        // after it one read stalls, and CLRSTATUS lets the next read through.
        unit.restart(true);
        QCOMPARE(unit.control({in_request, UPLOAD, 2, 0, 2048}, {}).kind, Answer::stall);
        unit.control({out_request, CLRSTATUS, 0, 0, 0}, {});
        QCOMPARE(upload(unit, 2, 2048).size(), 2048);
    }
};

// The unit is driven directly, so the test runs without a Qt application object.
QTEST_APPLESS_MAIN(TestDfuseUnit)
#include "test_dfuse_unit.moc"
