/*
 * Reads an OpenType name table: a 6-byte header whose record count and string-storage offset are
 * big-endian 16-bit fields at bytes 2 and 4, then 12-byte records of platform, encoding, language,
 * name ID, length and string offset. parse checks that the record array and each string fit inside
 * the table, decodes each string by its platform and appends the records in table order to
 * whatever the vector already holds.
 */
#include "font_names.h"

#include <QtEndian>

namespace font_names {

namespace {

// Unchecked read; parse checks the bounds before calling it.
quint16 at(const QByteArray& table, int offset) { return qFromBigEndian<quint16>(table.constData() + offset); }

QString decode(quint16 platform, const QByteArray& bytes)
{
    // Unicode and Windows names are UTF-16BE; Macintosh Roman agrees with Latin-1 on
    // the ASCII that font names are written in.
    if (platform == 1)
        return QString::fromLatin1(bytes);
    QString text;
    // `i + 1 < size` drops a trailing odd byte instead of reading past the string.
    for (int i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(at(bytes, i)));
    return text;
}

}  // namespace

bool parse(const QByteArray& table, QVector<Record>& records, QString& error)
{
    constexpr int headerSize = 6;
    constexpr int recordSize = 12;
    if (table.size() < headerSize) {
        error = QStringLiteral("name table of %1 bytes has no header").arg(table.size());
        return false;
    }
    const int count = at(table, 2);
    const int storage = at(table, 4);
    // A count of at most 65535 keeps this product far below int overflow.
    if (headerSize + count * recordSize > table.size()) {
        error = QStringLiteral("name table too short for its %1 records").arg(count);
        return false;
    }
    for (int i = 0; i < count; ++i) {
        const int offset = headerSize + i * recordSize;
        const int length = at(table, offset + 8);
        // String offsets count from the storage area, not from the table start.
        const int start = storage + at(table, offset + 10);
        if (start + length > table.size()) {
            error = QStringLiteral("name record %1 points past the table").arg(i);
            return false;
        }
        const quint16 platform = at(table, offset);
        records.append({platform, at(table, offset + 2), at(table, offset + 4), at(table, offset + 6),
                        decode(platform, table.mid(start, length))});
    }
    return true;
}

}  // namespace font_names
