#pragma once
// An STM32F4 system bootloader as dfu-util meets it over USB: its descriptors, the DFU
// state machine with ST's DfuSe commands, and the memories behind it (flash, the
// one-time-programmable area with the unit's product record, option bytes, device
// feature). It knows nothing of USB transport: a control request goes in, an answer
// comes out, so it can be tested on its own.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace emulated {

// What a unit is made of.
struct UnitIdentity {
    QString serial = QStringLiteral("3276386C3336");
    // The 528 bytes at 0x1FFF7800 (512 OTP bytes and 16 lock bytes).
    QByteArray otp;
    // The flash from 0x08000000 on; what it does not cover reads as erased.
    QByteArray flash;
};

// Each switch makes the unit misbehave as a real one can; all are off by default.
struct Faults {
    // Download: the unit is gone when data block N (counted from 0) is addressed, so N
    // blocks are written.
    int unplug_at_block = -1;
    // Read-back of flash: the unit is gone when upload block N (from 0) is asked for.
    int unplug_at_read_block = -1;
    // Every block written, then the unit is gone before it is told to leave.
    bool unplug_before_leave = false;
    // Programming of data block N fails (the chip reports a write error).
    int write_error_at_block = -1;
    // The byte at this flash offset is stored with one bit flipped, silently.
    int corrupt_flash_offset = -1;
    // The next status request is not answered at all (once).
    bool status_silent_once = false;
    // From data block N on, the unit stays busy, until the fault is lifted (-1 again).
    int wedged_at_block = -1;
    // The serial number string cannot be read.
    bool serial_unreadable = false;
    // The next N reads of the product record stall.
    int otp_reads_failing = 0;
    // After the unit comes back from leaving, its next N firmware-information reads stall.
    int fw_info_reads_failing_on_return = 0;
};

// How long the chip takes, as a real STM32F4 at USB full speed; scaled by time_scale
// (0: as fast as possible).
struct Timing {
    double time_scale = 0.0;
    int scaled(int real_ms) const { return static_cast<int>(real_ms * time_scale); }
};

struct Setup {
    uint8_t request_type = 0;
    uint8_t request = 0;
    uint16_t value = 0;
    uint16_t index = 0;
    uint16_t length = 0;
};

struct Answer {
    enum Kind {
        done,       // answered; `in` holds the data of an IN request
        stall,      // the request is refused (the endpoint stalls)
        silent,     // no answer ever comes; the host gives up after its time-out
        unplugged,  // the unit leaves the bus while this request is under way
    };
    Kind kind = done;
    QByteArray in;
    // How long the answer takes to come.
    int delay_ms = 0;
    // Answered, and then the unit leaves the bus (it starts the firmware).
    bool leaves = false;
};

enum class DfuState : uint8_t {
    appIDLE = 0,
    appDETACH = 1,
    dfuIDLE = 2,
    dfuDNLOAD_SYNC = 3,
    dfuDNBUSY = 4,
    dfuDNLOAD_IDLE = 5,
    dfuMANIFEST_SYNC = 6,
    dfuMANIFEST = 7,
    dfuMANIFEST_WAIT_RESET = 8,
    dfuUPLOAD_IDLE = 9,
    dfuERROR = 10,
};

enum class DfuStatus : uint8_t {
    OK = 0x00,
    errTARGET = 0x01,
    errFILE = 0x02,
    errWRITE = 0x03,
    errERASE = 0x04,
    errCHECK_ERASED = 0x05,
    errPROG = 0x06,
    errVERIFY = 0x07,
    errADDRESS = 0x08,
    errNOTDONE = 0x09,
    errFIRMWARE = 0x0A,
    errVENDOR = 0x0B,
    errUSBR = 0x0C,
    errPOR = 0x0D,
    errUNKNOWN = 0x0E,
    errSTALLEDPKT = 0x0F,
};

constexpr uint32_t flash_start = 0x08000000;
constexpr int flash_size = 1024 * 1024;
constexpr uint32_t otp_start = 0x1FFF7800;
constexpr int otp_size = 528;
constexpr uint32_t option_bytes_start = 0x1FFFC000;
constexpr int option_bytes_size = 16;
constexpr uint32_t feature_start = 0xFFFF0000;
constexpr int feature_size = 4;
constexpr int transfer_size = 2048;

class DfuseUnit {
public:
    DfuseUnit(UnitIdentity identity, Faults faults = Faults(), Timing timing = Timing());

    // The USB device descriptor followed by the whole configuration descriptor, as the
    // kernel shows them in sysfs.
    static QByteArray descriptors();

    // One control request on the default endpoint; `out` is the data of an OUT request.
    Answer control(const Setup& setup, const QByteArray& out);
    // The host selects an alternate setting of the DFU interface.
    bool set_alternate(int alt);

    // The unit starts its bootloader anew (after leaving, or when plugged in): the DFU
    // state starts over, memories are kept.
    void restart(bool after_leaving);

    const UnitIdentity& identity() const { return identity_; }
    Faults& faults() { return faults_; }
    QByteArray flash() const { return flash_; }
    QByteArray otp() const { return otp_; }
    DfuState state() const { return state_; }
    // Since the unit was made.
    int sectors_erased() const { return sectors_erased_; }
    int blocks_written() const { return blocks_written_; }
    int leaves() const { return leaves_; }

    // The flash sector that holds `offset`: its start and size in bytes.
    static std::pair<int, int> sector_of(int offset);

private:
    struct Memory {
        uint32_t start;
        QByteArray* bytes;
        bool erasable;
    };
    enum class Pending { none, special, write, leave };

    Answer standard_request(const Setup& setup);
    Answer dfu_request(const Setup& setup, const QByteArray& out);
    Answer download(const Setup& setup, const QByteArray& out);
    Answer upload(const Setup& setup);
    Answer get_status();
    Answer stall(DfuStatus status = DfuStatus::errSTALLEDPKT);
    // Carries out what the last download asked for; returns its time in ms.
    int execute_pending();
    int special_command();
    int write_block();
    void fail(DfuStatus status);
    Memory* memory_of_alt();
    QByteArray string_descriptor(int index) const;

    UnitIdentity identity_;
    Faults faults_;
    Timing timing_;
    QByteArray flash_;
    QByteArray otp_;
    QByteArray option_bytes_;
    QByteArray feature_;
    std::vector<Memory> memories_;

    int alt_ = 0;
    DfuState state_ = DfuState::dfuIDLE;
    DfuStatus status_ = DfuStatus::OK;
    uint32_t address_ = flash_start;
    Pending pending_ = Pending::none;
    QByteArray pending_data_;
    int pending_block_ = 0;
    bool pending_failed_ = false;
    int poll_timeout_ms_ = 0;
    bool wedged_ = false;
    // Counted since the unit last started its bootloader.
    int data_blocks_ = 0;
    bool came_back_ = false;

    int sectors_erased_ = 0;
    int blocks_written_ = 0;
    int leaves_ = 0;
};

}  // namespace emulated
