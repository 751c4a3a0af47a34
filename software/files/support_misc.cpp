/*
 * Small helpers shared across the tool: naming the compiled platform from build-time macros
 * (unknown when none is defined), removing and marking files, reading text files, and turning
 * process error text into a reason a person reads.
 */
#include "files/support_misc.h"

#include "files/qt_core_compat.h"
#include "files/unquoted.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

namespace support_misc {

namespace {

QString platform_text(Platform p)
{
    switch (p) {
    case Platform::Linux: return QStringLiteral("Linux");
    case Platform::macOS: return QStringLiteral("macOS");
    case Platform::windows: return QStringLiteral("windows");
    case Platform::unknown: return QStringLiteral("unknown");
    }
    // Reached only with a value outside the enumerators, such as a cast integer.
    return QString();
}

}  // namespace

Platform compiled_for_platform()
{
#if defined(STROBIX_PLATFORM_Linux)
    return Platform::Linux;
#elif defined(STROBIX_PLATFORM_macOS)
    return Platform::macOS;
#elif defined(STROBIX_PLATFORM_windows)
    return Platform::windows;
#else
    return Platform::unknown;
#endif
}

bool compiled_for_platform(Platform p) { return p == compiled_for_platform(); }

QDebug operator<<(QDebug debug, Platform p) { return support_misc::write_unquoted(debug, platform_text(p)); }

void ensure_file_is_deleted(QString path)
{
    const QFileInfo info(path);
    if (info.exists() && info.isFile())
        QFile::remove(path);
}

bool mark_file_executable(QString path)
{
    QFile file(path);
    if (!file.exists()) {
        qWarning() << "Failed to mark file (doesn't exist) as executable:" << path;
        return false;
    }
    qDebug() << "Changing file permissions to make it executable:" << path;
    // Qt's "User" flags say what the running user may do, not what the file allows; taken
    // over as they are they would make the file writable whenever root runs the tool.
    const QFileDevice::Permissions user_view = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    // The owner, group and other bits survive; only the running user's view is dropped before
    // execute is added, so a 0444 file ends as 0555.
    return file.setPermissions((file.permissions() & ~user_view) | QFileDevice::ExeUser | QFileDevice::ExeGroup
                               | QFileDevice::ExeOther);
}

QString maybe_use_file_instead_of_resource(QString path) { return path; }

QString load_text_file(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw QStringLiteral("Couldn't open file: %1").arg(path);
    const QByteArray bytes = file.readAll();
    // "ab\0cd" reads as "ab"; without a zero byte, all of it is decoded as UTF-8.
    const int nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
}

QString remove_carriage_returns(QString text, QChar c) { return text.remove(c); }

QString start_failure_reason(const QString& process_error)
{
    // A person needs only why.
    QString reason = without_failed_call(process_error);
    // The first letter is lowered only when the second is not upper case, so "Permission denied"
    // becomes "permission denied" while an all-capitals word keeps its case; a one-character
    // reason stays as is.
    if (!reason.isEmpty() && reason.size() > 1 && !reason.at(1).isUpper())
        reason[0] = reason.at(0).toLower();
    return reason;
}

}  // namespace support_misc
