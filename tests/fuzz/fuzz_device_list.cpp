// dfu-util's device list (the output of "dfu-util -l"), classified by the parser and
// handed on by the scan.

#include "dfu/dfu_util_parser.h"
#include "dfu/scan.h"
#include "fuzz_support.h"

#include <algorithm>

namespace {

bool is_hex(const QString& serial)
{
    return !serial.isEmpty() && std::all_of(serial.begin(), serial.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
               || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
    });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString output = fuzz::text(data, size);
    const DfuUtilParser parser(output);
    FUZZ_REQUIRE(!parser.status_as_string().isEmpty());
    for (std::size_t i = 0; i < parser.serials.size(); ++i) {
        FUZZ_REQUIRE(is_hex(parser.serials[i]));
        FUZZ_REQUIRE(i == 0 || parser.serials[i] != parser.serials[i - 1]);
    }
    // Only a unit the tool may talk to is "one": a single serial, fully parsed.
    if (parser.status == DfuUtilParser::one_dfu_device)
        FUZZ_REQUIRE(parser.serials.size() == 1 && parser.serial_count == 1);
    if (parser.status == DfuUtilParser::multiple_dfu_devices)
        FUZZ_REQUIRE(parser.serial_count >= 2);

    const DFU::ScanResult scan = DFU::scan_for_devices(output);
    FUZZ_REQUIRE((scan.status == 0) == (parser.status == DfuUtilParser::one_dfu_device));
    FUZZ_REQUIRE(scan.devices.size() == parser.serials.size());
    for (std::size_t i = 0; i < scan.devices.size(); ++i)
        FUZZ_REQUIRE(scan.devices[i].serial == parser.serials[i]);
    return 0;
}
