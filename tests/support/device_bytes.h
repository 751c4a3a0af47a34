#pragma once
// Small byte fixtures: product-record read-outs and firmware information blocks.

#include "device/fw_layout.h"
#include "device/marker_bytes.h"
#include "device/otp_layout.h"

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QVector>

namespace fixture {

namespace otp_layout = Device::otp_layout;
namespace fw_layout = Device::fw_layout;

inline const QByteArray otp_marker = Device::marker_bytes(otp_layout::marker);
inline const QByteArray fw_begin = Device::marker_bytes(fw_layout::begin_marker);
inline const QByteArray fw_end = Device::marker_bytes(fw_layout::end_marker);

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

// A string field: the text, a zero byte, zero fill.
inline QByteArray field(const QByteArray& text)
{
    QByteArray f = text.left(fw_layout::field_size - 1);
    f.append(QByteArray(fw_layout::field_size - f.size(), '\0'));
    return f;
}

struct Block {
    unsigned char type = 30;
    QByteArray name = "Wren";
    QByteArray rev = "C2";
    QVector<QPair<QByteArray, QByteArray>> pairs;
};

// A firmware information block from its begin marker to its end marker; the product
// bytes are unused (0xFF).
inline QByteArray fw_block(const Block& b)
{
    QByteArray block(fw_layout::pairs_offset + fw_layout::pair_size * b.pairs.size(), '\0');
    block = placed(block, 0, fw_begin);
    block[fw_layout::type_offset] = static_cast<char>(b.type);
    block = placed(block, fw_layout::product_bytes_offset, QByteArray(fw_layout::product_bytes_size, '\xFF'));
    block = placed(block, fw_layout::name_offset, field(b.name));
    block = placed(block, fw_layout::rev_offset, field(b.rev));
    int at = fw_layout::pairs_offset;
    for (const auto& [key, value] : b.pairs) {
        block = placed(block, at, field(key) + field(value));
        at += fw_layout::pair_size;
    }
    return block + fw_end;
}

}  // namespace fixture
