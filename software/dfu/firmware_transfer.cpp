/*
 * Writes a firmware image into the unit and reads flash back into a file, each as one dfu-util
 * run, then compares the read-back with the image. verify_FW_bin sizes the read-back by the
 * reference file, reads that many bytes from the start of flash and compares byte for byte. The
 * int and bool functions reduce these richer results to an exit code or a match.
 */
#include "dfu/firmware_transfer.h"

#include "dfu/run_command.h"
#include "files/support_misc.h"

#include <QFile>
#include <limits>

namespace DFU {

namespace {

CommandResult upload_FW(QString file, int length, RunObserver* observer)
{
    // An earlier read-back must never be compared again.
    support_misc::ensure_file_is_deleted(file);
    // For a 709412-byte image this gives "0x08000000:709412", passed after "-s".
    const QString region = QStringLiteral("0x08000000:%1").arg(length);
    return run_command(CmdID::upload_FW, {QStringLiteral("-s"), region, QStringLiteral("-U"), file}, observer);
}

}  // namespace

int download_FW_to_device(QString file) { return download_FW(file).exit_code; }

int upload_FW_from_device(QString file, int length) { return upload_FW(file, length, nullptr).exit_code; }

int size_of_binary_file(QString file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // Capped at int's maximum, so a larger file cannot wrap to a negative size; an empty file
    // gives 0.
    return static_cast<int>(qMin<qint64>(f.size(), std::numeric_limits<int>::max()));
}

bool compare_FW_bin_files(QString a, QString b)
{
    const int size = size_of_binary_file(a);
    // A missing or empty first file, or a size mismatch, gives false before any content is read.
    if (size <= 0 || size_of_binary_file(b) != size)
        return false;
    QFile file_a(a);
    QFile file_b(b);
    if (!file_a.open(QIODevice::ReadOnly) || !file_b.open(QIODevice::ReadOnly))
        return false;
    // Both files are read whole into memory.
    return file_a.readAll() == file_b.readAll();
}

bool upload_and_compare_FW_bin(QString reference, QString target)
{
    return verify_FW_bin(reference, target).outcome == Verification::matches;
}

CommandResult download_FW(QString file, RunObserver* observer)
{
    return run_command(CmdID::download_FW, {file}, observer);
}

DownloadOutcome download_outcome(const CommandResult& run)
{
    // dfu-util says this once the last block is written, before it asks the unit to
    // leave; losing the unit after it is no failed write.
    const bool all_written = run.output.contains(QLatin1String("File downloaded successfully"));
    // Either sign counts: a zero exit, or the success line, even when the run then exits non-zero.
    if (run.exit_code == 0 || all_written)
        return {DownloadOutcome::written, Failure()};
    return {DownloadOutcome::failed, failure_of(run)};
}

Verification verify_FW_bin(QString reference, QString target, RunObserver* observer)
{
    const int size = size_of_binary_file(reference);
    // The reason is set here directly, with access_denied false, since dfu-util never ran.
    if (size <= 0)
        return {Verification::not_read, {false, QStringLiteral("no firmware image to compare with")}};
    // upload_FW deletes `target` first, so a stale read-back cannot be compared.
    const CommandResult run = upload_FW(target, size, observer);
    if (run.exit_code != 0)
        return {Verification::not_read, failure_of(run)};
    return {compare_FW_bin_files(reference, target) ? Verification::matches : Verification::differs, Failure()};
}

}  // namespace DFU
