#pragma once
// Writing the carried firmware into the unit, and reading the flash back to check it.

#include "dfu/command.h"
#include "dfu/failure.h"

#include <QMetaType>
#include <QString>

namespace DFU {

class RunObserver;

// dfu-util's exit code; 0 means it reported success.
int download_FW_to_device(QString file);
int upload_FW_from_device(QString file, int length);

// Size in bytes, or -1 when the file cannot be opened.
int size_of_binary_file(QString file);

// Both exist, are not empty and hold the same bytes.
bool compare_FW_bin_files(QString a, QString b);

// Reads back as much flash as `reference` has into `target` and compares the two.
bool upload_and_compare_FW_bin(QString reference, QString target);

// How a download ended, as far as the tool can tell before the read-back.
struct DownloadOutcome {
    enum Kind {
        // dfu-util wrote every byte; it may still have lost the unit as it left its
        // bootloader, which only the read-back can tell.
        written,
        failed,
        // Another unit than the one that was read is attached: nothing was written.
        unit_changed,
    };
    Kind kind = failed;
    Failure failure;
};

// The download run itself, with everything dfu-util said.
CommandResult download_FW(QString file, RunObserver* observer = nullptr);
DownloadOutcome download_outcome(const CommandResult& run);

struct Verification {
    enum Outcome { matches, differs, not_read };
    Outcome outcome = not_read;
    // Why the flash could not be read back.
    Failure failure;
};

// The read-back and comparison of upload_and_compare_FW_bin, telling a flash that
// differs from one that could not be read.
Verification verify_FW_bin(QString reference, QString target, RunObserver* observer = nullptr);

}  // namespace DFU

Q_DECLARE_METATYPE(DFU::DownloadOutcome)
Q_DECLARE_METATYPE(DFU::Verification)
