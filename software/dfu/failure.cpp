/*
 * Turns a finished dfu-util run into a Failure. access_denied is set from the bootloader-open
 * message in standard error. The reason is the last "dfu-util: " line of standard error, else the
 * start error's reason, else the exit code.
 */
#include "dfu/failure.h"

#include "files/support_misc.h"

#include <QStringList>

namespace DFU {

namespace {

const QLatin1String error_prefix("dfu-util: ");
// dfu-util 0.9 ends the line here; 0.11 adds the device number and libusb's error name.
const QLatin1String open_refused("Cannot open DFU device 0483:df11");

}  // namespace

Failure failure_of(const CommandResult& run)
{
    Failure failure;
    // A substring test, so the longer 0.11 line also matches.
    failure.access_denied = run.error_output.contains(open_refused);
    const QStringList lines = run.error_output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Searched from the end, so the last error line wins over earlier ones.
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        if (line->startsWith(error_prefix)) {
            failure.reason = line->mid(error_prefix.size()).trimmed();
            break;
        }
    }
    if (failure.reason.isEmpty() && !run.start_error.isEmpty())
        failure.reason = support_misc::start_failure_reason(run.start_error);
    if (failure.reason.isEmpty())
        failure.reason = QStringLiteral("exit code %1").arg(run.exit_code);
    return failure;
}

}  // namespace DFU
