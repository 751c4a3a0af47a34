#pragma once
// Small byte fixtures: product-record read-outs and firmware information blocks.

#include "device/otp_layout.h"

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QVector>

namespace fixture {

namespace otp_layout = Device::otp_layout;

inline const QByteArray otp_marker(reinterpret_cast<const char*>(otp_layout::marker.data()),
                                   int(otp_layout::marker.size()));
inline const QByteArray fw_begin("\x12\x47\x23\x01", 4);
inline const QByteArray fw_end("\x13\x47\x23\x01", 4);

// `size` bytes of erased memory (0xFF).
inline QByteArray erased(int size) { return QByteArray(size, '\xFF'); }

// `base` with `piece` written over it at `offset`.
inline QByteArray placed(QByteArray base, int offset, const QByteArray& piece)
{
    base.replace(offset, piece.size(), piece);
    return base;
}

// The tail bytes 0, 1, 2, ... of a record whose test gives none.
inline QByteArray counting_tail()
{
    QByteArray tail;
    for (int i = 0; i < otp_layout::tail_size; ++i)
        tail.append(static_cast<char>(i));
    return tail;
}

// A product record: marker, type, three product bytes (unused: 0xFF), tail.
inline QByteArray otp_record(unsigned char type,
                             const QByteArray& product_bytes = QByteArray(otp_layout::product_bytes_size, '\xFF'),
                             const QByteArray& tail = counting_tail())
{
    QByteArray record = placed(QByteArray(otp_layout::record_size, '\0'), 0, otp_marker);
    record[otp_layout::type_offset] = static_cast<char>(type);
    record = placed(record, otp_layout::product_bytes_offset, product_bytes);
    return placed(record, otp_layout::tail_offset, tail);
}

// A 32-byte string field: the text, a zero byte, zero fill.
inline QByteArray field(const QByteArray& text)
{
    QByteArray f = text.left(31);
    f.append(QByteArray(32 - f.size(), '\0'));
    return f;
}

struct Block {
    unsigned char type = 30;
    QByteArray name = "Wren";
    QByteArray rev = "C2";
    QVector<QPair<QByteArray, QByteArray>> pairs;
};

// A firmware information block from its begin marker to its end marker.
inline QByteArray fw_block(const Block& b)
{
    QByteArray block = fw_begin;
    block.append(static_cast<char>(b.type));
    block.append(QByteArray(3, '\xFF'));
    block.append(field(b.name));
    block.append(field(b.rev));
    for (const auto& [key, value] : b.pairs)
        block.append(field(key)).append(field(value));
    block.append(fw_end);
    return block;
}

}  // namespace fixture
