#pragma once
// A marker of a layout header as the bytes the decoders search for.

#include <QByteArray>
#include <array>
#include <cstddef>
#include <cstdint>

namespace Device {

template <std::size_t N> QByteArray marker_bytes(const std::array<std::uint8_t, N>& marker)
{
    return QByteArray(reinterpret_cast<const char*>(marker.data()), int(N));
}

}  // namespace Device
