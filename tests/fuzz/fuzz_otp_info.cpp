// The product record, decoded from a read-out of a unit's one-time-programmable area.

#include "device/otp_info.h"
#include "fuzz_support.h"

#include <QDebug>
#include <algorithm>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Device::OTP_Info otp = Device::make_OTP_Info(fuzz::raw_bytes(data, size));

    const bool erased = std::all_of(data, data + size, [](std::uint8_t b) { return b == 0xFF; });
    FUZZ_REQUIRE(otp.blank == erased);
    // The tool offers the upgrade only for a valid record: it must name a product the
    // tool knows, and anything else must read as no product at all.
    if (otp.marker_valid) {
        FUZZ_REQUIRE(!otp.blank && size >= 16);
        FUZZ_REQUIRE(Device::is_known(otp.info.type));
        FUZZ_REQUIRE(!otp.product_name().isEmpty());
    } else {
        FUZZ_REQUIRE(otp.info.type == Device::invalid || otp.info.type == Device::undefined);
    }

    FUZZ_REQUIRE(QString(otp).startsWith(QLatin1String("OTP info:\nMarker ")));
    qDebug() << otp;
    return 0;
}
