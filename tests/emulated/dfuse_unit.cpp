/*
 * Emulates the device side of a DfuSe bootloader. control() sorts each setup packet into a
 * standard request, answered from descriptors built here, or a class request to interface 0, which
 * drives the DFU state machine. A download only records what it asks for in pending_ and
 * pending_data_; the next GETSTATUS carries it out through execute_pending and reports the chip's
 * time as the poll timeout. Uploads read from the same memories, chosen by the alternate setting.
 * The Faults switches are checked at fixed points on these paths.
 */
#include "emulated/dfuse_unit.h"

#include <array>
#include <initializer_list>

namespace emulated {

namespace {

enum Request : uint8_t { DETACH = 0, DNLOAD = 1, UPLOAD = 2, GETSTATUS = 3, CLRSTATUS = 4, GETSTATE = 5, ABORT = 6 };
enum Command : uint8_t { get_commands = 0x00, set_address = 0x21, erase = 0x41, read_unprotect = 0x92 };

constexpr uint8_t get_descriptor = 6;
constexpr uint8_t functional_descriptor_type = 0x21;
constexpr int alternate_settings = 4;

// Indexed by alternate setting; each is also string descriptor 4 + alt, the index the interface
// descriptors in descriptors() point to.
const std::array<QString, alternate_settings> alternate_names = {
    QStringLiteral("@Internal Flash  /0x08000000/04*016Kg,01*064Kg,07*128Kg"),
    QStringLiteral("@Option Bytes  /0x1FFFC000/01*016 e"),
    QStringLiteral("@OTP Memory /0x1FFF7800/01*512 e,01*016 e"),
    QStringLiteral("@Device Feature/0xFFFF0000/01*004 e"),
};

// What the chip takes, in ms at scale 1: erasing a 16, 64 or 128 KB sector, programming
// one 2048-byte block, sending one block to the host.
int erase_ms(int sector_size) { return sector_size <= 16 * 1024 ? 500 : sector_size <= 64 * 1024 ? 900 : 1500; }
constexpr int program_block_ms = 8;
constexpr int read_block_ms = 5;
// A wedged unit asks to be polled again this often, whatever the time scale.
constexpr int wedged_poll_ms = 50;

// Only the low byte of each value is kept, so le16 can pass shifted values: bytes({0x1234}) gives
// the single byte 0x34.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (const int v : values)
        result.append(char(v & 0xFF));
    return result;
}

QByteArray le16(int v) { return bytes({v, v >> 8}); }

// Pads with 0xFF, the value of erased memory, so a 10-byte OTP image becomes those 10 bytes
// followed by 518 erased ones.
QByteArray with_size(QByteArray bytes, int size)
{
    bytes = bytes.left(size);
    if (bytes.size() < size)
        bytes.append(QByteArray(size - bytes.size(), '\xFF'));
    return bytes;
}

QByteArray functional_descriptor()
{
    // Can download, can upload, will detach; detach time-out 255 ms; 2048-byte
    // transfers; DFU version 1.1a (DfuSe).
    return QByteArray("\x09\x21\x0b", 3) + le16(255) + le16(transfer_size) + le16(0x011a);
}

}  // namespace

// flash_ and otp_ are built from identity_, not the moved-from parameter, which works because
// identity_ is declared before them.
DfuseUnit::DfuseUnit(UnitIdentity identity, Faults faults, Timing timing)
    : identity_(std::move(identity)),
      faults_(faults),
      timing_(timing),
      flash_(with_size(identity_.flash, flash_size)),
      otp_(with_size(identity_.otp, otp_size)),
      option_bytes_(QByteArray::fromHex("aaff5500ffff0000aaff5500ffff0000")),
      feature_(QByteArray(feature_size, '\0'))
{
    // The order must match alternate settings 0 to 3, since memory_of_alt indexes by alt_; only
    // flash is marked erasable, which write_block checks for the corruption fault.
    memories_ = {{flash_start, &flash_, true},
                 {option_bytes_start, &option_bytes_, false},
                 {otp_start, &otp_, false},
                 {feature_start, &feature_, false}};
}

QByteArray DfuseUnit::descriptors()
{
    // bcdUSB 2.00, control endpoint of 64 bytes, 0483:df11, bcdDevice 2200, strings
    // 1 to 3, one configuration.
    QByteArray device("\x12\x01", 2);
    device += le16(0x0200) + QByteArray("\x00\x00\x00\x40", 4) + le16(0x0483) + le16(0xdf11) + le16(0x2200)
              + QByteArray("\x01\x02\x03\x01", 4);
    QByteArray interfaces;
    for (int alt = 0; alt < alternate_settings; ++alt)
        interfaces += QByteArray("\x09\x04\x00", 3) + char(alt) + QByteArray("\x00\xfe\x01\x02", 4) + char(4 + alt);
    const QByteArray rest = interfaces + functional_descriptor();
    // One interface, configuration 1, self-powered, 100 mA.
    const QByteArray config = QByteArray("\x09\x02", 2) + le16(9 + rest.size()) + QByteArray("\x01\x01\x00\xc0\x32", 5);
    return device + config + rest;
}

// Walks the twelve sectors of the 1 MB flash. Example: offset 65536 passes the four 16 KB sectors
// and returns {65536, 65536}. An offset of 1 MB or more returns {-1, 0}; a negative one lands in
// sector 0, so callers check the sign first.
std::pair<int, int> DfuseUnit::sector_of(int offset)
{
    int start = 0;
    for (int i = 0; i < 12; ++i) {
        const int size = i < 4 ? 16 * 1024 : i == 4 ? 64 * 1024 : 128 * 1024;
        if (offset < start + size)
            return {start, size};
        start += size;
    }
    return {-1, 0};
}

// data_blocks_ restarts so per-block faults count from this start; flash, OTP, the faults and the
// lifetime counters are kept.
void DfuseUnit::restart(bool after_leaving)
{
    alt_ = 0;
    state_ = DfuState::dfuIDLE;
    status_ = DfuStatus::OK;
    address_ = flash_start;
    pending_ = Pending::none;
    wedged_ = false;
    data_blocks_ = 0;
    came_back_ = after_leaving;
}

bool DfuseUnit::set_alternate(int alt)
{
    // An out-of-range setting leaves alt_ as it was.
    if (alt < 0 || alt >= alternate_settings)
        return false;
    alt_ = alt;
    return true;
}

QByteArray DfuseUnit::string_descriptor(int index) const
{
    QString text;
    switch (index) {
    case 0: return QByteArray("\x04\x03\x09\x04", 4);  // US English only
    case 1: text = QStringLiteral("STMicroelectronics"); break;
    case 2: text = QStringLiteral("STM32  BOOTLOADER"); break;
    case 3: text = identity_.serial; break;
    default:
        if (index - 4 >= alternate_settings)
            return QByteArray();
        text = alternate_names[index - 4];
    }
    QByteArray descriptor;
    // bLength is 2 plus two bytes per UTF-16 unit: the 12-character default serial gives 26.
    descriptor.append(char(2 + 2 * text.size())).append('\x03');
    for (const QChar c : text)
        descriptor += le16(c.unicode());
    return descriptor;
}

Answer DfuseUnit::control(const Setup& setup, const QByteArray& out)
{
    Answer answer;
    // Bits 5 and 6 of bmRequestType give the kind; a class request must go to an interface
    // (recipient 1), number 0.
    const int kind = setup.request_type & 0x60;
    if (kind == 0x00)
        answer = standard_request(setup);
    else if (kind == 0x20 && (setup.request_type & 0x1F) == 1 && setup.index == 0)
        answer = dfu_request(setup, out);
    else
        answer.kind = Answer::stall;
    // A device may send less than wLength but never more.
    if (answer.kind == Answer::done && (setup.request_type & 0x80))
        answer.in = answer.in.left(setup.length);
    return answer;
}

Answer DfuseUnit::standard_request(const Setup& setup)
{
    Answer answer;
    if (setup.request != get_descriptor || !(setup.request_type & 0x80)) {
        // Every other standard request (status, feature, configuration) needs no data here.
        if (setup.request_type & 0x80)
            answer.in = QByteArray(setup.length, '\0');
        return answer;
    }
    const int type = setup.value >> 8;
    const int index = setup.value & 0xFF;
    const QByteArray all = descriptors();
    // Type 1 is the first 18 bytes; type 2 is the configuration from byte 18 on; anything
    // unmatched leaves `in` empty and stalls.
    if (type == 1)
        answer.in = all.left(18);
    else if (type == 2 && index == 0)
        answer.in = all.mid(18);
    else if (type == 3 && !(index == 3 && faults_.serial_unreadable))
        answer.in = string_descriptor(index);
    else if (type == functional_descriptor_type)
        answer.in = functional_descriptor();
    if (answer.in.isEmpty())
        answer.kind = Answer::stall;
    return answer;
}

// Besides refusing, this puts the unit in dfuERROR, so later DFU requests other than the status
// ones stall until CLRSTATUS.
Answer DfuseUnit::stall(DfuStatus status)
{
    fail(status);
    Answer answer;
    answer.kind = Answer::stall;
    return answer;
}

void DfuseUnit::fail(DfuStatus status)
{
    state_ = DfuState::dfuERROR;
    status_ = status;
}

Answer DfuseUnit::dfu_request(const Setup& setup, const QByteArray& out)
{
    Answer answer;
    if (state_ == DfuState::dfuERROR && setup.request != GETSTATUS && setup.request != CLRSTATUS
        && setup.request != GETSTATE)
        return stall(status_);
    switch (setup.request) {
    case DETACH: return answer;
    case DNLOAD: return download(setup, out);
    case UPLOAD: return upload(setup);
    case GETSTATUS: return get_status();
    case CLRSTATUS:
        state_ = DfuState::dfuIDLE;
        status_ = DfuStatus::OK;
        return answer;
    case GETSTATE: answer.in = QByteArray(1, char(state_)); return answer;
    case ABORT:
        // Aborting after data was written counts as the moment before leaving for this fault.
        if (faults_.unplug_before_leave && data_blocks_ > 0) {
            answer.kind = Answer::unplugged;
            return answer;
        }
        state_ = DfuState::dfuIDLE;
        pending_ = Pending::none;
        return answer;
    default: return stall();
    }
}

Answer DfuseUnit::download(const Setup& setup, const QByteArray& out)
{
    Answer answer;
    // A new download is taken only once the previous one was completed by its status requests.
    if (state_ != DfuState::dfuIDLE && state_ != DfuState::dfuDNLOAD_IDLE)
        return stall();
    // Checked before any download, DfuSe commands included: with N = 3, blocks 0 to 2 are
    // programmed and the next download of any kind finds the unit gone.
    if (faults_.unplug_at_block > 0 && data_blocks_ == faults_.unplug_at_block) {
        answer.kind = Answer::unplugged;
        return answer;
    }
    if (out.isEmpty()) {
        // The zero-length download that ends a download with "leave".
        if (state_ != DfuState::dfuDNLOAD_IDLE)
            return stall();
        if (faults_.unplug_before_leave && data_blocks_ > 0) {
            answer.kind = Answer::unplugged;
            return answer;
        }
        pending_ = Pending::leave;
        state_ = DfuState::dfuMANIFEST_SYNC;
        return answer;
    }
    if (setup.value == 1)
        return stall();
    // Block 0 carries a command: set address needs 5 bytes, erase 5 (one sector) or 1 (mass
    // erase), get commands 1.
    if (setup.value == 0) {
        const uint8_t command = uint8_t(out[0]);
        const bool with_address = out.size() == 5;
        const bool well_formed = (command == set_address && with_address)
                                 || (command == erase && (with_address || out.size() == 1))
                                 || (command == get_commands && out.size() == 1);
        // Read protection stays as it is: this unit refuses to remove it.
        if (!well_formed)
            return stall(command == read_unprotect ? DfuStatus::errTARGET : DfuStatus::errSTALLEDPKT);
        pending_ = Pending::special;
    } else {
        // With >=, every block from N on is held as well, until get_status sees the fault lifted.
        if (faults_.wedged_at_block >= 0 && data_blocks_ >= faults_.wedged_at_block)
            wedged_ = true;
        pending_ = Pending::write;
    }
    // Kept for execute_pending, which runs on the next GETSTATUS.
    pending_data_ = out;
    pending_block_ = setup.value;
    state_ = DfuState::dfuDNLOAD_SYNC;
    return answer;
}

DfuseUnit::Memory* DfuseUnit::memory_of_alt() { return &memories_[alt_]; }

// Clearing pending_failed_ first keeps an earlier failure from marking this block; leaving is
// handled by get_status in dfuMANIFEST_SYNC, not here.
int DfuseUnit::execute_pending()
{
    pending_failed_ = false;
    switch (pending_) {
    case Pending::special: return special_command();
    case Pending::write: return write_block();
    case Pending::none:
    case Pending::leave: break;
    }
    return 0;
}

int DfuseUnit::special_command()
{
    const uint8_t command = uint8_t(pending_data_[0]);
    uint32_t address = 0;
    // Only for 5-byte commands; bytes 1 to 4 are little-endian, so 21 00 40 00 08 gives
    // 0x08004000.
    for (int i = 4; i >= 1 && pending_data_.size() == 5; --i)
        address = (address << 8) | uint8_t(pending_data_[i]);
    if (command == set_address) {
        address_ = address;
        return 0;
    }
    if (command != erase)
        return 0;
    // Mass erase counts as all 12 sectors, taking 12 × 1500 = 18000 ms at scale 1.
    if (pending_data_.size() == 1) {
        flash_.fill('\xFF');
        sectors_erased_ += 12;
        return timing_.scaled(12 * erase_ms(128 * 1024));
    }
    const qint64 offset = qint64(address) - flash_start;
    // Addresses past the flash are clamped to flash_size, so sector_of returns -1; these and
    // addresses below flash_start end as errTARGET with nothing erased. Example: 0x08004000 gives
    // offset 16384, sector {16384, 16384}, 500 ms.
    const auto [start, size] = sector_of(offset < 0 ? flash_size : int(qMin<qint64>(offset, flash_size)));
    if (offset < 0 || start < 0) {
        pending_failed_ = true;
        status_ = DfuStatus::errTARGET;
        return 0;
    }
    flash_.replace(start, size, QByteArray(size, '\xFF'));
    ++sectors_erased_;
    return timing_.scaled(erase_ms(size));
}

int DfuseUnit::write_block()
{
    Memory* memory = memory_of_alt();
    // Block 2 is the first at the set address: address 0x08000000, block 3 gives offset 2048.
    const qint64 offset = qint64(address_) - memory->start + qint64(pending_block_ - 2) * transfer_size;
    const int length = pending_data_.size();
    const bool fits = offset >= 0 && offset + length <= memory->bytes->size();
    const bool injected = faults_.write_error_at_block >= 0 && data_blocks_ == faults_.write_error_at_block;
    bool erased = fits;
    for (int i = 0; fits && i < length; ++i)
        erased = erased && uint8_t(memory->bytes->at(offset + i)) == 0xFF;
    // Programming can only clear bits of erased memory; the chip reports anything else.
    if (!fits || !erased || injected) {
        pending_failed_ = true;
        // An out-of-range block is an address error; an unerased target or the injected fault is a
        // write error.
        status_ = fits ? DfuStatus::errWRITE : DfuStatus::errADDRESS;
        return timing_.scaled(program_block_ms);
    }
    memory->bytes->replace(int(offset), length, pending_data_);
    const qint64 corrupt = faults_.corrupt_flash_offset;
    // Only flash is corrupted, and only by the block that covers the offset; the low bit of that
    // byte flips.
    if (memory->erasable && corrupt >= offset && corrupt < offset + length)
        (*memory->bytes)[int(corrupt)] = char(memory->bytes->at(int(corrupt)) ^ 0x01);
    // data_blocks_ drives the per-block faults, blocks_written_ the lifetime count; a failed block
    // counts in neither.
    ++data_blocks_;
    ++blocks_written_;
    return timing_.scaled(program_block_ms);
}

Answer DfuseUnit::upload(const Setup& setup)
{
    Answer answer;
    if (state_ != DfuState::dfuIDLE && state_ != DfuState::dfuUPLOAD_IDLE)
        return stall();
    if (setup.value == 0) {
        // Block 0 lists the supported commands, the same codes as Command.
        answer.in = QByteArray("\x00\x21\x41\x92", 4);
        state_ = DfuState::dfuIDLE;
        return answer;
    }
    if (setup.value == 1)
        return stall();
    const int block = setup.value - 2;
    // Setting 2 is the OTP area and setting 0 the flash, by the order of memories_.
    if (alt_ == 2 && faults_.otp_reads_failing > 0) {
        --faults_.otp_reads_failing;
        return stall();
    }
    if (alt_ == 0 && came_back_ && faults_.fw_info_reads_failing_on_return > 0) {
        --faults_.fw_info_reads_failing_on_return;
        return stall();
    }
    if (alt_ == 0 && faults_.unplug_at_read_block >= 0 && block == faults_.unplug_at_read_block) {
        answer.kind = Answer::unplugged;
        return answer;
    }
    const Memory* memory = memory_of_alt();
    const qint64 offset = qint64(address_) - memory->start + qint64(block) * transfer_size;
    // Moves the unit to dfuERROR with errADDRESS.
    if (offset < 0 || offset >= memory->bytes->size())
        return stall(DfuStatus::errADDRESS);
    // mid gives fewer bytes at the end of a memory, which ends the upload below.
    answer.in = memory->bytes->mid(int(offset), setup.length);
    answer.delay_ms = timing_.scaled(read_block_ms);
    // A short block ends the upload.
    state_ = answer.in.size() < setup.length ? DfuState::dfuIDLE : DfuState::dfuUPLOAD_IDLE;
    return answer;
}

Answer DfuseUnit::get_status()
{
    Answer answer;
    if (faults_.status_silent_once) {
        faults_.status_silent_once = false;
        answer.kind = Answer::silent;
        return answer;
    }
    int poll_ms = 0;
    switch (state_) {
    // The first status after a download carries it out and reports its time as the poll timeout;
    // the next one completes it.
    case DfuState::dfuDNLOAD_SYNC:
        poll_timeout_ms_ = execute_pending();
        state_ = DfuState::dfuDNBUSY;
        poll_ms = wedged_ ? wedged_poll_ms : poll_timeout_ms_;
        break;
    case DfuState::dfuDNBUSY:
        // Lifting the fault lets the unit finish the block it held, and go on at its pace.
        if (faults_.wedged_at_block < 0)
            wedged_ = false;
        if (wedged_) {
            poll_ms = wedged_poll_ms;
            break;
        }
        pending_ = Pending::none;
        // A failed command or block surfaces only here, moving the unit to dfuERROR.
        state_ = pending_failed_ ? DfuState::dfuERROR : DfuState::dfuDNLOAD_IDLE;
        break;
    case DfuState::dfuMANIFEST_SYNC:
        // The unit starts the firmware it holds: it answers, then leaves the bus.
        state_ = DfuState::dfuMANIFEST;
        answer.leaves = true;
        ++leaves_;
        break;
    default: break;
    }
    const DfuStatus status = state_ == DfuState::dfuERROR ? status_ : DfuStatus::OK;
    // bStatus, a 3-byte little-endian poll timeout, bState, iString: 500 ms gives F4 01 00.
    answer.in = bytes({int(status), poll_ms, poll_ms >> 8, poll_ms >> 16, int(state_), 0});
    return answer;
}

}  // namespace emulated
