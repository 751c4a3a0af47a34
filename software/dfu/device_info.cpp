/*
 * Reads a unit's product record and firmware information block by having dfu-util copy each into a
 * file in the external directory and then decoding that file. read_device_info reads the product
 * record first and stops when that fails. Otherwise it reads the firmware block and accepts it
 * only when its product matches the record, or when the record is blank in a service build.
 * desired_FW_Info decodes the carried firmware image once per process and keeps the result in a
 * function-local static.
 */
#include "dfu/device_info.h"

#include "dfu/run_command.h"
#include "files/build_constants.h"
#include "files/files.h"
#include "files/support_misc.h"
#include "files/unquoted.h"

#include <QDebug>

namespace DFU {

namespace {

// Reads the unit's firmware information block into `info` (the empty one when the
// read-out fails); the run tells how the read-out went.
CommandResult read_FW_Info_into(Device::FW_Info* info)
{
    const QString path = Files::path_in_external_dir(Files::uploaded_FW_info_fileName_bin);
    // Deleted first, so a file left by an earlier read-out is never decoded as this one's.
    support_misc::ensure_file_is_deleted(path);
    const CommandResult run = run_command(CmdID::upload_FW_info, {path});
    *info = run.exit_code == 0 ? Device::make_FW_Info(path) : Device::FW_Info();
    return run;
}

}  // namespace

DeviceInfo::operator QString() const
{
    if (!valid)
        return QStringLiteral("DeviceInfo:\nInvalid");
    return QStringLiteral("DeviceInfo:\n\tDevice type:\t%1\n\tFW_revision:\t%2\n").arg(int(type)).arg(FW_revision);
}

QDebug operator<<(QDebug debug, const DeviceInfo& info) { return support_misc::write_unquoted(debug, info); }

CommandResult read_device_info(DeviceItem const*, DeviceInfo* info)
{
    const QString otp_path = Files::path_in_external_dir(Files::uploaded_OTP_fileName_bin);
    support_misc::ensure_file_is_deleted(otp_path);
    CommandResult result = run_command(CmdID::upload_OTP, {otp_path});
    if (result.exit_code != 0)
        return result;

    info->OTP_info = Device::make_OTP_Info(otp_path);
    if (info->OTP_info.blank)
        qInfo().noquote() << result.output + QStringLiteral("OTP is blank.\n");
    // From here on `info` is filled and marked valid, even if the firmware read-out below fails.
    info->type = info->OTP_info.info.type;
    info->valid = true;
    qInfo() << QString(info->OTP_info);

    // A failed firmware read-out does not change the returned exit code. It is recorded only in
    // FW_info_read_failure, which is cleared first so that a failure from an earlier read into the
    // same `info` does not linger.
    const CommandResult FW_info_run = read_FW_Info_into(&info->FW_info);
    info->FW_info_read_failure.reset();
    if (FW_info_run.exit_code != 0)
        info->FW_info_read_failure = failure_of(FW_info_run);
    // The firmware belongs to the unit when both name the same product.
    const bool accepted = info->FW_info.info == info->OTP_info.info || (info->OTP_info.blank && have_service_build());
    if (accepted) {
        info->FW_revision = info->FW_info.rev;
        qInfo() << *info;
        qInfo() << info->FW_info;
    } else {
        // The mismatch text is appended to the returned output, so the caller sees it with
        // dfu-util's own. FW_revision keeps its earlier value and FW_info is marked invalid.
        result.output += QStringLiteral("FW assumed invalid because of product type mismatch.")
                         + QStringLiteral("\nOTP contains") + QString(info->OTP_info.info)
                         + QStringLiteral("\nwhereas FW contains\n") + QString(info->FW_info);
        qInfo().noquote() << result.output;
        info->FW_info.valid = false;
    }
    return result;
}

// The run's result is dropped, so a failed read-out shows only as a default FW_Info.
Device::FW_Info read_FW_Info(DeviceItem const*)
{
    Device::FW_Info info;
    read_FW_Info_into(&info);
    return info;
}

Device::FW_Info read_FW_Info_from_desired_FW()
{
    const QString path = Files::path_in_external_dir(Files::desired_FW_fileName_bin);
    qDebug() << "Reading desired FW_Info from" << path;
    return Device::make_FW_Info(path);
}

Device::FW_Info const& desired_FW_Info()
{
    static Device::FW_Info desired;
    static bool loaded = false;
    // Set before the read: an image that cannot be decoded is not read again.
    if (!loaded) {
        // loaded is set before the decode, so a failed decode still counts as the one read.
        loaded = true;
        desired = read_FW_Info_from_desired_FW();
    }
    return desired;
}

}  // namespace DFU
