/*
 * Builds byte images of an emulated unit's one-time-programmable area with the fixture helpers,
 * reads whole files into byte arrays, and gives the paths of firmware images under the build's
 * image directory.
 */
#include "emulated/unit_images.h"

#include "support/device_bytes.h"

#include <QFile>

namespace emulated {

namespace {

// The area dfu-util reads, and the 16 lock bytes after it.
constexpr int otp_area_size = Device::otp_layout::area_size + 16;
constexpr int record_offset = 32;

}  // namespace

QByteArray blank_otp_area() { return fixture::erased(otp_area_size); }

QByteArray otp_area(uint8_t type)
{
    // Every product byte is 0xFF, so the record built here changes only with `type`.
    const QByteArray unused_product_bytes(Device::otp_layout::product_bytes_size, '\xFF');
    const QByteArray record = fixture::otp_record(type, unused_product_bytes, QByteArray::fromHex("3276387e30360000"));
    return fixture::placed(blank_otp_area(), record_offset, record);
}

QByteArray file_contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString older_wren_image() { return QStringLiteral(EMULATED_IMAGES_DIR "/wren_c1.bin"); }
QString lynx_image() { return QStringLiteral(EMULATED_IMAGES_DIR "/lynx_b4.bin"); }

}  // namespace emulated
