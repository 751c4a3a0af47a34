#pragma once
// dfu-util's progress bars, as dfu-util 0.9 and 0.11 draw them:
//   "Erase   \t[====                     ]  16%       114688 bytes"   (0.11, before writing)
//   "Download\t[=========================] 100%       709412 bytes"
//   "Upload\t[======                   ]  24%       172032 bytes failed!"
//   "Download done."

#include <QMetaType>
#include <QString>
#include <optional>

namespace DFU {

// The transfer a bar stands for: erasing and writing flash during a download, reading
// it during a read-back.
enum class Phase { erase, write, read_back };

struct Progress {
    Phase phase = Phase::write;
    // 0 to 100, as dfu-util printed it.
    int percent = 0;
    // dfu-util said the phase is done ("Download done.").
    bool done = false;

    bool operator==(const Progress& other) const
    {
        return phase == other.phase && percent == other.percent && done == other.done;
    }
};

// The progress one line of dfu-util's output shows, or nothing when it shows none (any
// other line, a bar cut short, a bar that ends in " failed!" gives its percentage).
std::optional<Progress> parse_progress_line(const QString& line);

}  // namespace DFU

Q_DECLARE_METATYPE(DFU::Progress)
