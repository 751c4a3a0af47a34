/*
 * Parses a DfuSe file in two passes: one Reader over everything before the last 16 bytes walks the
 * prefix, each target and its elements, and a second Reader over those 16 bytes reads the suffix.
 * A failed read never goes past the Reader's end; it sets a sticky overrun flag and parks the
 * position there, so parse checks the flag after its loops instead of after every field. parse
 * fills the File as it goes, so after a false return the File may hold part of a result. dfuCrc
 * gives the checksum that File::crc is compared against, taken over all bytes but the last four.
 */
#include "dfuse_file.h"

#include <QtEndian>

namespace dfuse_file {

namespace {

// Four 16-bit fields (8 bytes), a 3-byte signature, a length byte and a 4-byte CRC: 8 + 3 + 1 + 4
// = 16.
constexpr int suffixSize = 16;

// Reads little-endian fields in order and remembers if any ran past the end.
class Reader {
public:
    // Holds a reference, so the array must outlive the Reader; `end` may lie below bytes.size(),
    // which is how the body reader stops at the suffix.
    Reader(const QByteArray& bytes, int end) : bytes_(bytes), end_(end) {}

    QByteArray take(int count)
    {
        // A negative count, as from an element size of 2^31 or more cast to int, counts as an
        // overrun too.
        if (count < 0 || at_ + count > end_) {
            overrun_ = true;
            // Parking at the end makes every later take of a positive count fail as well, so one
            // overrun ends each loop that tests overrun().
            at_ = end_;
            return {};
        }
        const QByteArray part = bytes_.mid(at_, count);
        at_ += count;
        return part;
    }
    template <typename T> T number()
    {
        const QByteArray part = take(sizeof(T));
        // A short take yields 0 instead of a partly read number; the overrun flag is already set.
        return part.size() == int(sizeof(T)) ? qFromLittleEndian<T>(part.constData()) : T(0);
    }
    int position() const { return at_; }
    bool overrun() const { return overrun_; }

private:
    const QByteArray& bytes_;
    int end_;
    int at_ = 0;
    bool overrun_ = false;
};

}  // namespace

bool parse(const QByteArray& bytes, File& file, QString& error)
{
    if (bytes.size() < suffixSize) {
        error = QStringLiteral("%1 bytes cannot hold a DFU suffix").arg(bytes.size());
        return false;
    }
    // For a 100-byte file the body reader covers bytes 0 to 83 and the suffix is bytes 84 to 99.
    const int suffixStart = bytes.size() - suffixSize;
    Reader body(bytes, suffixStart);
    // The prefix takes 5 + 1 + 4 + 1 = 11 bytes before the first target.
    file.signature = body.take(5);
    file.version = body.number<quint8>();
    file.imageSize = body.number<quint32>();
    const int targetCount = body.number<quint8>();
    for (int t = 0; t < targetCount && !body.overrun(); ++t) {
        Target target;
        target.signature = body.take(6);
        target.alternateSetting = body.number<quint8>();
        body.take(4 + 255);  // whether the target is named, and the name
        const quint32 targetSize = body.number<quint32>();
        const quint32 elementCount = body.number<quint32>();
        // Taken after the 274-byte target header, so targetSize is checked against the element
        // bytes only: 8 bytes of address and size per element plus its data.
        const int elementsStart = body.position();
        for (quint32 e = 0; e < elementCount && !body.overrun(); ++e) {
            Element element;
            element.address = body.number<quint32>();
            // The size is read before take runs; after an overrun the element is still appended,
            // with empty data.
            element.data = body.take(int(body.number<quint32>()));
            target.elements.append(element);
        }
        const int elementsSize = body.position() - elementsStart;
        // After an overrun the size check is skipped, so the error reported is the one below.
        if (!body.overrun() && quint32(elementsSize) != targetSize) {
            error = QStringLiteral("target %1 says %2 bytes, its elements take %3")
                        .arg(t)
                        .arg(targetSize)
                        .arg(elementsSize);
            return false;
        }
        // Only a target whose sizes agree is appended.
        file.targets.append(target);
    }
    if (body.overrun()) {
        error = QStringLiteral("the targets run into the suffix");
        return false;
    }
    // Stray bytes fail too: a body ending 3 bytes before the suffix reports "3 bytes between".
    if (body.position() != suffixStart) {
        error = QStringLiteral("%1 bytes between the last target and the suffix").arg(suffixStart - body.position());
        return false;
    }

    const QByteArray tail = bytes.mid(suffixStart);
    // The tail is exactly suffixSize bytes long, so none of these reads can overrun.
    Reader suffix(tail, suffixSize);
    file.bcdDevice = suffix.number<quint16>();
    file.idProduct = suffix.number<quint16>();
    file.idVendor = suffix.number<quint16>();
    file.bcdDfu = suffix.number<quint16>();
    file.suffixSignature = suffix.take(3);
    file.suffixLength = suffix.number<quint8>();
    file.crc = suffix.number<quint32>();
    return true;
}

quint32 dfuCrc(const QByteArray& bytes)
{
    // `0u - (crc & 1)` is all ones when the low bit is set and zero otherwise, so the polynomial
    // is XORed in without a branch; an empty input returns 0xFFFFFFFF unchanged.
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
    }
    return crc;
}

}  // namespace dfuse_file
