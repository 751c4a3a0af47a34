/*
 * Classifies one run of dfu-util's list command: make_scan runs it, parses its output only on exit
 * code 0, and records the run's failure either way; attached then ranks what the scan found.
 */
#include "dfu/scan.h"

#include "dfu/dfu_util_parser.h"
#include "dfu/run_command.h"

namespace DFU {

ScanResult scan_for_devices(QString output)
{
    const DfuUtilParser parser(output);
    ScanResult result;
    for (const QString& serial : parser.serials)
        result.devices.push_back(DeviceItem{serial});
    result.status = parser.status == DfuUtilParser::one_dfu_device ? 0 : 1;
    result.unreadable_unit = parser.unreadable_serial;
    return result;
}

ScanResult make_scan()
{
    const CommandResult run = run_command(CmdID::list, {});
    ScanResult result = run.exit_code == 0 ? scan_for_devices(run.output) : ScanResult();
    result.trouble = failure_of(run);
    return result;
}

Attached attached(const ScanResult& scan)
{
    // Checked in rank order: no access beats several units, which beats an unreadable serial.
    if (scan.trouble.access_denied)
        return Attached::no_access;
    if (scan.devices.size() > 1)
        return Attached::several;
    if (scan.unreadable_unit)
        return Attached::unreadable;
    return scan.status == 0 ? Attached::one : Attached::none;
}

}  // namespace DFU
