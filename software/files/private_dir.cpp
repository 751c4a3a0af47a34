/*
 * Chooses and makes the tool's private directory. private_dir_places lists candidate places, each
 * once; make_private_dir makes a directory in each in turn and asks programs_can_run, which by
 * default looks for a noexec mount and then starts a tiny script there. PrivateDir::dir does all
 * this once, on first use, so a replacement for programs_can_run must be in place before then.
 */
#include "files/private_dir.h"

#include "files/support_misc.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/statvfs.h>
#endif

namespace Files {

namespace {

// Long enough for a loaded machine to start a shell; a refusal comes at once.
constexpr int probe_limit_ms = 10000;

const QString probe_name = QStringLiteral("run_probe");

// Qt names no temporary path at all when TMPDIR names a directory that does not exist,
// and a directory made from that would land at the root of the file system. Made in the
// directory as named instead, it fails to be created, as it should.
QString temporary_place()
{
    QString base = QDir::tempPath();
    if (base.isEmpty()) {
        base = QFile::decodeName(qgetenv("TMPDIR"));
        if (base.isEmpty())
            base = QStringLiteral("/tmp");
    }
    return base;
}

std::unique_ptr<QTemporaryDir> make_in(const Place& place)
{
    // Only a place marked may_create is made first; a missing system place yields an invalid
    // QTemporaryDir.
    if (place.may_create)
        QDir().mkpath(place.path);
    return std::make_unique<QTemporaryDir>(place.path + QStringLiteral("/upgrade_XXXXXX"));
}

bool mounted_noexec(const QString& directory)
{
#ifdef Q_OS_UNIX
    struct statvfs fs;
    // A failing statvfs counts as not noexec, leaving the question to the trial run.
    return ::statvfs(QFile::encodeName(directory).constData(), &fs) == 0 && (fs.f_flag & ST_NOEXEC) != 0;
#else
    Q_UNUSED(directory)
    return false;
#endif
}

}  // namespace

std::function<RunVerdict(const QString& directory)> programs_can_run = &check_programs_can_run;

RunVerdict check_programs_can_run(const QString& directory)
{
    if (mounted_noexec(directory))
        return {false, QStringLiteral("mounted noexec")};
    return first_run(directory);
}

RunVerdict first_run(const QString& directory)
{
    const QString probe = directory + QLatin1Char('/') + probe_name;
    QFile file(probe);
    if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\nexit 0\n") < 0)
        return {false, file.errorString()};
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcess process;
    process.start(probe, QStringList());
    RunVerdict verdict;
    // A start that fails within the limit refuses the place; a started probe that does not end in
    // time is killed, but the place still counts as runnable, since only the start is asked about.
    if (!process.waitForStarted(probe_limit_ms))
        verdict = {false, support_misc::start_failure_reason(process.errorString())};
    else if (!process.waitForFinished(probe_limit_ms))
        process.kill();
    // Waits for the process to be gone in every case before the probe file is removed.
    process.waitForFinished(-1);
    QFile::remove(probe);
    return verdict;
}

std::vector<Place> private_dir_places()
{
    std::vector<Place> places{{temporary_place(), false},
                              {qEnvironmentVariable("XDG_RUNTIME_DIR"), false},
                              {QStandardPaths::writableLocation(QStandardPaths::CacheLocation), true}};
    // Duplicates are dropped by cleaned path, keeping the first, so "/tmp" and "/tmp/" count once;
    // an unset XDG_RUNTIME_DIR gives an empty path, which is skipped.
    std::vector<Place> named_once;
    for (const Place& place : places) {
        const bool named_before = std::any_of(named_once.begin(), named_once.end(), [&](const Place& earlier) {
            return QDir::cleanPath(earlier.path) == QDir::cleanPath(place.path);
        });
        if (!place.path.isEmpty() && !named_before)
            named_once.push_back(place);
    }
    return named_once;
}

std::unique_ptr<QTemporaryDir> make_private_dir(const std::vector<Place>& places)
{
    // places must not be empty; an invalid first directory comes back at once, with no other place
    // tried.
    std::unique_ptr<QTemporaryDir> first = make_in(places.front());
    if (!first->isValid())
        return first;
    RunVerdict verdict = programs_can_run(first->path());
    if (verdict.runs)
        return first;

    // refused names the last place rejected and verdict keeps its reason, so each log line pairs
    // that refusal with the next place being tried.
    QString refused = places.front().path;
    for (std::size_t i = 1; i < places.size(); ++i) {
        std::unique_ptr<QTemporaryDir> candidate = make_in(places[i]);
        if (!candidate->isValid()) {
            qInfo().noquote() << QStringLiteral("Cannot make a private directory in \"%1\": %2")
                                     .arg(places[i].path, candidate->errorString());
            continue;
        }
        qInfo().noquote() << QStringLiteral(
                                 "Temporary directory \"%1\" does not allow running programs; using \"%2\" (%3)")
                                 .arg(refused, places[i].path, verdict.reason);
        verdict = programs_can_run(candidate->path());
        if (verdict.runs)
            return candidate;
        refused = places[i].path;
    }
    // Firmware and read-outs still need a home; the tool says that dfu-util cannot run.
    qWarning().noquote() << QStringLiteral(
                                "Temporary directory \"%1\" does not allow running programs; using \"%2\" (%3), "
                                "although no place allows running programs")
                                .arg(refused, places.front().path, verdict.reason);
    // Each rejected candidate is removed with its QTemporaryDir as it goes out of scope; only
    // first survives.
    return first;
}

const QTemporaryDir& PrivateDir::dir() const
{
    // Concurrent first callers wait for the one creation; dir_ is never null afterwards, even when
    // the directory is invalid.
    std::call_once(made_, [this] { dir_ = make_private_dir(private_dir_places()); });
    return *dir_;
}

}  // namespace Files
