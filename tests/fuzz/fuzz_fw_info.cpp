// The firmware information block, decoded from an image or a read-out of a unit's flash.

#include "device/fw_info.h"
#include "device/fw_layout.h"
#include "fuzz_support.h"

#include <QDebug>

namespace {

// A text field holds its text and a zero byte, and UTF-8 never decodes to more UTF-16
// units than it has bytes.
constexpr int longest_text = Device::fw_layout::field_size - 1;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::raw_bytes(data, size);
    const Device::FW_Info fw = Device::make_FW_Info(bytes);

    if (fw.valid) {
        FUZZ_REQUIRE(fw.name.size() <= longest_text && fw.rev.size() <= longest_text);
        for (const auto& [key, value] : fw.details) {
            FUZZ_REQUIRE(!key.isEmpty() && key.size() <= longest_text);
            FUZZ_REQUIRE(!value.isEmpty() && value.size() <= longest_text);
        }
        FUZZ_REQUIRE(QString(fw).startsWith(QLatin1String("FW info:\n  Type: ")));
    } else {
        FUZZ_REQUIRE(fw.name.isEmpty() && fw.rev.isEmpty() && fw.details.isEmpty());
        FUZZ_REQUIRE(QString(fw) == QLatin1String("FW info:\n\tInvalid"));
    }
    qDebug() << fw;

    // The field reader promises to stay inside the data wherever it is asked to read;
    // the edges are where that promise is easiest to break.
    const int n = bytes.size();
    for (const int offset : {-1, 0, n - 32, n - 31, n - 1, n, n + 1})
        FUZZ_REQUIRE(Device::get_string(bytes, offset).size() <= longest_text);
    return 0;
}
