#include "emulated/unit_images.h"

#include <QFile>

namespace emulated {

namespace {

constexpr int otp_area_size = 528;
constexpr int record_offset = 32;

}  // namespace

QByteArray blank_otp_area() { return QByteArray(otp_area_size, '\xFF'); }

QByteArray otp_area(uint8_t type)
{
    QByteArray record("\x11\x47\x23\x01", 4);
    record.append(char(type)).append("\xFF\xFF\xFF", 3);
    record.append(QByteArray::fromHex("3276387e30360000"));
    return blank_otp_area().replace(record_offset, record.size(), record);
}

QByteArray file_contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString older_wren_image() { return QStringLiteral(EMULATED_IMAGES_DIR "/wren_c1.bin"); }
QString lynx_image() { return QStringLiteral(EMULATED_IMAGES_DIR "/lynx_b4.bin"); }

}  // namespace emulated
