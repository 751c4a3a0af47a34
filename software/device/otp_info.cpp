/*
 * Decodes the product record from a read-out of the one-time-programmable area. A read-out that is
 * empty or all 0xFF counts as blank and nothing else is decoded. Otherwise the last record marker
 * is used if it lies on a record boundary with a whole record behind it; its product field becomes
 * a ProductInfo, and its tail bytes are copied. marker_valid is set only when the type is a known
 * product.
 */
#include "device/otp_info.h"

#include "device/marker_bytes.h"
#include "device/otp_layout.h"
#include "files/unquoted.h"

#include <QDebug>
#include <QFile>
#include <algorithm>

namespace Device {

namespace {

const QByteArray record_marker = marker_bytes(otp_layout::marker);
// Units that carry this type are the same product as OKAP.
constexpr std::uint8_t okap_alias = 0x23;

// std::all_of is true for an empty range, so an empty read-out also counts as blank.
bool is_blank(const QByteArray& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<std::uint8_t>(c) == 0xFF; });
}

std::uint8_t byte_at(const QByteArray& bytes, int index) { return static_cast<std::uint8_t>(bytes.at(index)); }

}  // namespace

OTP_Info make_OTP_Info(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return OTP_Info();
    return make_OTP_Info(file.readAll());
}

OTP_Info make_OTP_Info(QByteArray const& bytes)
{
    OTP_Info otp;
    if (is_blank(bytes)) {
        otp.blank = true;
        return otp;
    }
    // Where several records were programmed, the last one is the one in force.
    const int at = bytes.lastIndexOf(record_marker);
    // For example, at = 32 passes, at = 20 fails because 20 % 16 = 4, and at = 496 needs at least
    // 512 bytes of data.
    if (at < 0 || at % otp_layout::record_size != 0 || at > otp_layout::last_record_offset
        || bytes.size() - at < otp_layout::record_size)
        return otp;

    ProductInfoRaw raw;
    raw.raw_type = byte_at(bytes, at + otp_layout::type_offset);
    // The alias is replaced before make_ProductInfo, so raw_type also records OKAP.
    if (raw.raw_type == okap_alias)
        raw.raw_type = OKAP;
    raw.byte1 = byte_at(bytes, at + otp_layout::product_bytes_offset);
    raw.byte2 = byte_at(bytes, at + otp_layout::product_bytes_offset + 1);
    raw.byte3 = byte_at(bytes, at + otp_layout::product_bytes_offset + 2);
    otp.info = make_ProductInfo(raw);
    for (int i = 0; i < otp_layout::tail_size; ++i)
        otp.record_tail[i] = byte_at(bytes, at + otp_layout::tail_offset + i);

    // A type that is valid but not known is turned into invalid, and marker_valid stays false; an
    // invalid or undefined type is kept as it is.
    if (is_known(otp.info.type)) {
        otp.marker_valid = true;
    } else if (is_valid(otp.info.type)) {
        qInfo() << "Unknown device type according to OTP info," << QString(otp.info);
        otp.info.type = invalid;
    } else {
        qInfo() << "Device not used, has invalid info in its OTP info.";
    }
    return otp;
}

QString OTP_Info::product_name() const { return info.product_name(); }

OTP_Info::operator QString() const
{
    return QStringLiteral("OTP info:\nMarker %1\nProduct: %2\n")
        .arg(marker_valid ? QStringLiteral("valid") : QStringLiteral("invalid"), QString(info));
}

QDebug operator<<(QDebug debug, const OTP_Info& otp) { return support_misc::write_unquoted(debug, otp); }

}  // namespace Device
