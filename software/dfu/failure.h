#pragma once
// Why a dfu-util run went wrong, in dfu-util's own words: the reason a person at the
// window is told.

#include "dfu/command.h"

#include <QMetaType>
#include <QString>

namespace DFU {

struct Failure {
    // dfu-util found the bootloader but was not allowed to open it (no udev rule).
    bool access_denied = false;
    // dfu-util's last error line without "dfu-util: ", else "exit code N".
    QString reason;
};

Failure failure_of(const CommandResult& run);

}  // namespace DFU

Q_DECLARE_METATYPE(DFU::Failure)
