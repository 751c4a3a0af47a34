/*
 * Holds the product table and the conversions between a product's type byte, its code, its names
 * and its text form. Lookups by type or by code are linear scans of the table that return end() on
 * no match. make_ProductInfo turns the raw record bytes into a ProductInfo, and to_Type maps any
 * byte not in the table to unknown.
 */
#include "device/product.h"

#include "files/unquoted.h"

#include <QDebug>
#include <algorithm>

namespace Device {

// invalid, undefined and unknown are rows as well, so their own values look up like any product.
const Products products = {
    {invalid, "invalid", "Invalid", "N/A", "N/A"},
    {undefined, "undefined", "Undefined", "?", "?"},
    {KORV, "KORV", "Korvane", "Zen-4", "Zen-4 Vexlink"},
    {BRAM, "BRAM", "Bramble", "Zen-5", "Strobix Zen-5"},
    {OKAP, "OKAP", "Okapi", "Q7", "Q7 Vexlink"},
    {Q7X, "Q7X", "Q7x", "Q7 Industrial", "Q7 Industrial"},
    {MUSK, "MUSK", "Muskrat", "M3Z", "Strobix M3 & M3Z"},
    {WREN, "WREN", "Wren", "M30", "Strobix M30"},
    {LYNX, "LYNX", "Lynx", "M4", "Strobix M4"},
    {TARN, "TARN", "Tarnhelm", "K8 or K8X", "Strobix K8X & K8 series"},
    {unknown, "unknown", "Unknown", "unknown", "unknown"},
};

Products::const_iterator Products::find(Type type) const
{
    return std::find_if(begin(), end(), [type](const ProductEntry& row) { return row.type == type; });
}

// Any byte value can be cast here; only values that equal a row's type are found.
Products::const_iterator Products::find(unsigned char type) const { return find(static_cast<Type>(type)); }

Products::const_iterator Products::find(const QString& code) const
{
    return std::find_if(begin(), end(), [&code](const ProductEntry& row) { return row.code == code; });
}

ProductInfo make_ProductInfo(ProductInfoRaw raw)
{
    ProductInfo info;
    info.type = to_Type(raw.raw_type);
    info.byte1 = raw.byte1;
    info.byte2 = raw.byte2;
    info.byte3 = raw.byte3;
    info.raw_type = raw.raw_type;
    return info;
}

// is_known additionally excludes unknown, so it holds only for rows that name a real product.
bool is_valid(Type t) { return t != invalid && t != undefined; }

bool is_known(Type t) { return is_valid(t) && t != unknown; }

Type to_Type(unsigned char b) { return products.find(b) != products.end() ? static_cast<Type>(b) : unknown; }

// Codes are compared with QString ==, so the match is case-sensitive; no match gives unknown,
// while an empty string gives invalid.
Type to_Type(QString s)
{
    if (s.isEmpty())
        return invalid;
    const auto row = products.find(s);
    return row != products.end() ? row->type : unknown;
}

// A Type value outside the table prints as "impossible type".
QString to_QString(Type t)
{
    const auto row = products.find(t);
    return row != products.end() ? row->code : QStringLiteral("impossible type");
}

std::string to_string(Type t) { return to_QString(t).toStdString(); }

QString ProductInfo::product_name() const
{
    const auto row = products.find(type);
    return row != products.end() ? row->product_name : QString();
}

QString ProductInfo::product_name_full() const
{
    const auto row = products.find(type);
    return row != products.end() ? row->product_name_full : QString();
}

ProductInfo::operator QString() const
{
    QString text = QStringLiteral("ProductInfo: %1 (%2)").arg(to_QString(type)).arg(int(type));
    // The raw bytes are shown when the type is unknown or any product byte differs from the 0xFF
    // of unprogrammed memory; each is padded to two lowercase hex digits, for example 10 → "0a".
    if (type == unknown || byte1 != 0xFF || byte2 != 0xFF || byte3 != 0xFF) {
        const auto hex = [](int value) { return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')); };
        text += QStringLiteral(" [%1 %2 %3 %4]").arg(hex(raw_type), hex(byte1), hex(byte2), hex(byte3));
    }
    return text;
}

// Only the type is compared; two infos with different product bytes are still equal.
bool operator==(const ProductInfo& a, const ProductInfo& b) { return a.type == b.type; }

std::ostream& operator<<(std::ostream& stream, Type t) { return stream << to_string(t); }

QDebug operator<<(QDebug debug, Type t) { return support_misc::write_unquoted(debug, to_QString(t)); }

QDebug operator<<(QDebug debug, const ProductInfo& info) { return support_misc::write_unquoted(debug, QString(info)); }

}  // namespace Device
