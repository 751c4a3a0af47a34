/*
 * Finds the firmware information block in an image file or a flash read-out and decodes it into
 * FW_Info. The first begin and end markers bound the block; their positions and the distance
 * between them are checked before any field is read, and valid is set only once every check has
 * passed. After the markers, the product field, the name, the revision and the key/value detail
 * pairs are read as 32-byte text fields through get_string.
 */
#include "device/fw_info.h"

#include "device/fw_layout.h"
#include "device/marker_bytes.h"
#include "files/unquoted.h"

#include <QDebug>
#include <QFile>

namespace Device {

namespace {

// Built once, when the program loads.
const QByteArray begin_marker = marker_bytes(fw_layout::begin_marker);
const QByteArray end_marker = marker_bytes(fw_layout::end_marker);

ProductInfoRaw product_field(const QByteArray& bytes, int block)
{
    const int at = block + fw_layout::product_bytes_offset;
    ProductInfoRaw raw;
    raw.raw_type = static_cast<std::uint8_t>(bytes.at(block + fw_layout::type_offset));
    raw.byte1 = static_cast<std::uint8_t>(bytes.at(at));
    raw.byte2 = static_cast<std::uint8_t>(bytes.at(at + 1));
    raw.byte3 = static_cast<std::uint8_t>(bytes.at(at + 2));
    return raw;
}

}  // namespace

FW_Info make_FW_Info(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FW_Info();
    return make_FW_Info(file.readAll());
}

FW_Info make_FW_Info(QByteArray bytes)
{
    FW_Info fw;
    // indexOf finds the first occurrence of each marker, so a later, second block is ignored.
    const int index_beg = bytes.indexOf(begin_marker);
    const int index_end = bytes.indexOf(end_marker);
    if (index_beg < 0 || index_end < 0) {
        qDebug() << "index_beg =" << index_beg << "index_end =" << index_end;
        return fw;
    }
    // For example, a begin marker at offset 1949 makes the image count as carrying no block.
    if (index_beg > fw_layout::last_marker_offset || index_end > fw_layout::last_marker_offset)
        return fw;
    // For example, d = 72 + 2 × 64 = 200 gives two pairs, while d = 100 is rejected because 28 is
    // not a multiple of 64. An end marker that comes before the begin marker gives a negative d
    // and is rejected too.
    const int d = index_end - index_beg;
    if (d < fw_layout::pairs_offset || (d - fw_layout::pairs_offset) % fw_layout::pair_size != 0) {
        qDebug() << "index_beg =" << index_beg << "index_end =" << index_end
                 << "nr_of_pair_bytes =" << d - fw_layout::pairs_offset;
        return fw;
    }
    // From here on the whole block lies between the two markers, inside `bytes`.
    const int n = (d - fw_layout::pairs_offset) / fw_layout::pair_size;
    fw.info = make_ProductInfo(product_field(bytes, index_beg));
    fw.name = get_string(bytes, index_beg + fw_layout::name_offset);
    fw.rev = get_string(bytes, index_beg + fw_layout::rev_offset);
    for (int i = 0; i < n; ++i) {
        const int pair = index_beg + fw_layout::pairs_offset + fw_layout::pair_size * i;
        const QString key = get_string(bytes, pair);
        const QString value = get_string(bytes, pair + fw_layout::field_size);
        // The first empty key or value ends the list, and any pairs after it are dropped.
        if (key.isEmpty() || value.isEmpty())
            break;
        fw.details.append({key, value});
    }
    fw.valid = true;
    return fw;
}

// Returns an empty string for an offset outside the data, for a field starting with a zero byte,
// and for a full 32-byte field with no zero in it. A field cut short by the end of the data and
// holding no zero is returned whole.
QString get_string(QByteArray const& bytes, int offset)
{
    if (offset < 0 || offset >= bytes.size())
        return QString();
    const QByteArray field = bytes.mid(offset, fw_layout::field_size);
    const int length = field.indexOf('\0');
    if (length == 0 || (length < 0 && field.size() == fw_layout::field_size))
        return QString();
    return QString::fromUtf8(length < 0 ? field : field.left(length));
}

// Gives the index of the first zero among 32 bytes, or -1 when there is none; it always reads up
// to 32 bytes, so text must have that many.
int local_strlen(char const* text)
{
    for (int i = 0; i < fw_layout::field_size; ++i)
        if (text[i] == '\0')
            return i;
    return -1;
}

FW_Info::operator QString() const
{
    if (!valid)
        return QStringLiteral("FW info:\n\tInvalid");
    // The type's item ends in a line feed of its own, so an empty line follows it.
    QStringList lines{QStringLiteral("FW info:"), QStringLiteral("  Type: %1\n").arg(QString(info)),
                      QStringLiteral("  Name: ") + name, QStringLiteral("  Rev.: ") + rev,
                      QStringLiteral("  Details:")};
    // Keys and values are padded to 31 characters so the colons line up.
    for (const auto& [key, value] : details)
        lines << QStringLiteral("    ") + key.leftJustified(31) + QStringLiteral(": ") + value.leftJustified(31);
    return lines.join(QLatin1Char('\n'));
}

QDebug operator<<(QDebug debug, const FW_Info& fw) { return support_misc::write_unquoted(debug, fw); }

}  // namespace Device
