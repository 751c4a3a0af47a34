#pragma once
// Looking for a unit: one run of dfu-util's list command, classified.

#include "dfu/failure.h"

#include <QMetaType>
#include <QString>
#include <vector>

namespace DFU {

struct DeviceItem {
    QString serial;
};

struct ScanResult {
    // 0: exactly one valid unit; 1: anything else.
    int status = 1;
    std::vector<DeviceItem> devices;
    // A unit is listed whose serial number dfu-util could not read.
    bool unreadable_unit = false;
    // What dfu-util said on its error channel: a unit it may not open, and its reason.
    Failure trouble;
};

// What a scan shows a person, most telling first.
enum class Attached { none, one, several, unreadable, no_access };
Attached attached(const ScanResult& scan);

ScanResult scan_for_devices(QString output);
ScanResult make_scan();

}  // namespace DFU

Q_DECLARE_METATYPE(DFU::ScanResult)
