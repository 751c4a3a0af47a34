// dfu-util's progress output: cut into lines as it arrives in chunks, and each line read
// as a progress bar.

#include "dfu/output_lines.h"
#include "dfu/progress.h"
#include "fuzz_support.h"

#include <QStringList>

namespace {

// The chunks follow from the input itself, so that every seed stays a plain transcript
// and every input replays with the same cuts.
class Cuts {
public:
    Cuts(const std::uint8_t* data, std::size_t size)
    {
        for (std::size_t i = 0; i < size; ++i)
            state_ = (state_ ^ data[i]) * 0x100000001b3u;
        longest_ = 1 + static_cast<int>(state_ % 97);
        // xorshift stays at zero for ever, and the input would never be read to its end.
        if (state_ == 0)
            state_ = 1;
    }

    // From 0 (an empty read, which a pipe can give) up to the longest chunk of this input.
    int next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<int>(state_ % static_cast<std::uint64_t>(longest_ + 1));
    }

private:
    std::uint64_t state_ = 0xcbf29ce484222325u;
    int longest_ = 1;
};

// The lines a terminal would end up showing, one by one: the output split at every
// carriage return and line feed, empty pieces left out.
QStringList whole_lines(const QByteArray& output)
{
    const char* const bytes = output.constData();
    QStringList lines;
    int start = 0;
    for (int i = 0; i <= output.size(); ++i) {
        if (i < output.size() && bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        if (i > start)
            lines << QString::fromUtf8(bytes + start, i - start);
        start = i + 1;
    }
    return lines;
}

bool contains_in_order(const QStringList& seen, const QStringList& wanted)
{
    int at = 0;
    for (const QString& line : seen)
        if (at < wanted.size() && line == wanted[at])
            ++at;
    return at == wanted.size();
}

void check_line(const QString& line)
{
    FUZZ_REQUIRE(!line.isEmpty() && !line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')));
    const std::optional<DFU::Progress> progress = DFU::parse_progress_line(line);
    if (!progress)
        return;
    FUZZ_REQUIRE(progress->percent >= 0 && progress->percent <= 100);
    FUZZ_REQUIRE(!progress->done || progress->percent == 100);
    static const char* const words[] = {"Erase", "Download", "Upload"};
    FUZZ_REQUIRE(line.startsWith(QLatin1String(words[static_cast<int>(progress->phase)])));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray output(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const QStringList expected = whole_lines(output);

    DFU::OutputLines at_once;
    FUZZ_REQUIRE(at_once.add(output) == expected);

    // In chunks a line may be given while it grows, but every line the whole output
    // holds is given in full, in order.
    DFU::OutputLines in_chunks;
    QStringList seen;
    Cuts cuts(data, size);
    for (int at = 0; at < output.size();) {
        const int length = cuts.next();
        seen += in_chunks.add(output.mid(at, length));
        at += length;
    }
    FUZZ_REQUIRE(contains_in_order(seen, expected));
    for (const QString& line : seen)
        check_line(line);

    DFU::parse_progress_line(fuzz::text(data, size));
    return 0;
}
