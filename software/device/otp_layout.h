#pragma once
// How a unit's product record lies in its one-time-programmable area. The test fixtures,
// the fuzz seeds and the simulator's unit are built from these numbers as well, so that
// they cannot drift from what the tool decodes.

#include <array>
#include <cstdint>

namespace Device::otp_layout {

// What dfu-util reads from 0x1FFF7800.
constexpr int area_size = 512;
constexpr int record_size = 16;
// A record starts at a multiple of its size and ends within the area.
constexpr int last_record_offset = area_size - record_size;

// A record begins with its marker, the 32-bit value 0x01234711, little-endian.
constexpr std::array<std::uint8_t, 4> marker{0x11, 0x47, 0x23, 0x01};
// The product field: the type byte, then three product bytes.
constexpr int type_offset = 4;
constexpr int product_bytes_offset = 5;
constexpr int product_bytes_size = 3;
// Eight bytes the tool keeps without reading them.
constexpr int tail_offset = 8;
constexpr int tail_size = 8;

static_assert(int(marker.size()) == type_offset && type_offset + 1 == product_bytes_offset
                  && product_bytes_offset + product_bytes_size == tail_offset && tail_offset + tail_size == record_size,
              "the record's fields follow each other and fill it");

}  // namespace Device::otp_layout
