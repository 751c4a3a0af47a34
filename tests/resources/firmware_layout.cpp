/*
 * Reads the firmware information block of a raw image: a begin marker, a type byte and product
 * bytes, fixed-size name and revision text fields, then key/value pairs of text fields up to an
 * end marker. Every offset and size comes from Device::fw_layout, so the reading follows the
 * device's own layout, while readText checks each field's zero ending and fill. word and
 * occurrences are helpers for the test: a little-endian 32-bit read, for which the caller must
 * keep offset + 4 within the image, and a search for every start offset of a byte string.
 */
#include "firmware_layout.h"

#include "device/fw_layout.h"
#include "device/marker_bytes.h"

#include <QtEndian>

namespace firmware_layout {

namespace block = Device::fw_layout;

// Built once, during static initialisation, from the device's marker definitions.
const QByteArray beginMarker = Device::marker_bytes(block::begin_marker);
const QByteArray endMarker = Device::marker_bytes(block::end_marker);

namespace {

constexpr int textField = block::field_size;
constexpr int markerSize = int(block::begin_marker.size());

// A text field is UTF-8 ended by a zero byte inside the field, zero-filled after it.
bool readText(const QByteArray& image, int offset, QString& text, QString& error)
{
    // Every text field is checked against the image end here, which covers the name, revision and
    // pair fields that readFirmwareInfo does not bound itself.
    if (offset + textField > image.size()) {
        error = QStringLiteral("text field at %1 runs past the end of the image").arg(offset);
        return false;
    }
    const QByteArray field = image.mid(offset, textField);
    const int end = field.indexOf('\0');
    if (end < 0) {
        error = QStringLiteral("text field at %1 has no terminating zero").arg(offset);
        return false;
    }
    // Every byte from the first zero to the field end must be zero: with a 32-byte field, text
    // "C2" gives end 2 and needs 30 zero bytes.
    if (field.mid(end).count('\0') != textField - end) {
        error = QStringLiteral("text field at %1 is not zero-filled after its text").arg(offset);
        return false;
    }
    text = QString::fromUtf8(field.left(end));
    return true;
}

}  // namespace

quint32 word(const QByteArray& image, int offset) { return qFromLittleEndian<quint32>(image.constData() + offset); }

bool readFirmwareInfo(const QByteArray& image, int offset, FirmwareInfo& info, QString& error)
{
    if (image.mid(offset, markerSize) != beginMarker) {
        error = QStringLiteral("no begin marker at %1").arg(offset);
        return false;
    }
    // Bounds only the bytes before the name; the text fields check their own.
    if (offset + block::name_offset > image.size()) {
        error = QStringLiteral("image ends inside the product bytes");
        return false;
    }
    info.productType = quint8(image.at(offset + block::type_offset));
    info.productTail = image.mid(offset + block::product_bytes_offset, block::product_bytes_size);
    if (!readText(image, offset + block::name_offset, info.name, error)
        || !readText(image, offset + block::rev_offset, info.revision, error))
        return false;

    int pair = offset + block::pairs_offset;
    // The loop stops only at the end marker; without one, readText eventually runs past the image
    // end and the read fails instead of looping on.
    while (image.mid(pair, markerSize) != endMarker) {
        QString key;
        QString value;
        if (!readText(image, pair, key, error) || !readText(image, pair + textField, value, error))
            return false;
        info.details.append({key, value});
        pair += block::pair_size;
    }
    // An absolute offset into the image, not one relative to the block.
    info.endMarkerOffset = pair;
    return true;
}

QVector<int> occurrences(const QByteArray& haystack, const QByteArray& needle)
{
    QVector<int> found;
    // Searching again from at + 1 also finds overlapping matches.
    for (int at = haystack.indexOf(needle); at >= 0; at = haystack.indexOf(needle, at + 1))
        found.append(at);
    return found;
}

}  // namespace firmware_layout
