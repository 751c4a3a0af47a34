#pragma once
// What emulated units hold: the one-time-programmable area with a product record, and
// firmware images made at build time by the same generator as the carried firmware.

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace emulated {

// The 528 bytes at 0x1FFF7800 holding one product record of `type` at offset 32, the
// rest erased.
QByteArray otp_area(uint8_t type);
// An OTP area in which no record was ever written.
QByteArray blank_otp_area();

// The contents of a file; empty when it cannot be read.
QByteArray file_contents(const QString& path);

// Firmware images made for the emulated units at build time.
QString older_wren_image();  // Strobix M30 (Wren), revision C1
QString lynx_image();        // Strobix M4 (Lynx), revision B4

}  // namespace emulated
