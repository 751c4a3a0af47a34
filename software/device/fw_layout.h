#pragma once
// How a firmware information block lies in an image and in a unit's flash. The test
// fixtures, the fuzz seeds, the firmware image generator and the simulator's unit are
// built from these numbers as well, so that they cannot drift from what the tool decodes.

#include <array>
#include <cstdint>

namespace Device::fw_layout {

// The block begins with the 32-bit value 0x01234712 and ends with 0x01234713, little-endian.
constexpr std::array<std::uint8_t, 4> begin_marker{0x12, 0x47, 0x23, 0x01};
constexpr std::array<std::uint8_t, 4> end_marker{0x13, 0x47, 0x23, 0x01};
// The product field: the type byte, then three product bytes.
constexpr int type_offset = 4;
constexpr int product_bytes_offset = 5;
constexpr int product_bytes_size = 3;
// Text fields: UTF-8 ended by a zero byte within the field.
constexpr int field_size = 32;
constexpr int name_offset = 8;
constexpr int rev_offset = 40;
// Key/value detail pairs of two text fields each follow until the end marker.
constexpr int pairs_offset = 72;
constexpr int pair_size = 64;
// Both markers must lie early in the data, within the first 2048 bytes of flash.
constexpr int last_marker_offset = 1948;

static_assert(int(begin_marker.size()) == type_offset && type_offset + 1 == product_bytes_offset
                  && product_bytes_offset + product_bytes_size == name_offset && name_offset + field_size == rev_offset
                  && rev_offset + field_size == pairs_offset && pair_size == 2 * field_size
                  && end_marker.size() == begin_marker.size(),
              "the block's fields follow each other, and a pair is a key field and a value field");

}  // namespace Device::fw_layout
