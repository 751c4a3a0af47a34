#pragma once
// Where the tool keeps its private directory: a fresh, owner-only directory in the first
// place where a program can run, removed with everything in it at program end.

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Files {

// Whether a program in a directory can be run; when not, why.
struct RunVerdict {
    bool runs = true;
    QString reason;
};

// The question asked of every place before anything is extracted there. Tests put a
// stand-in here before the private directory is first used.
extern std::function<RunVerdict(const QString& directory)> programs_can_run;

// Asks the file system (a noexec mount) and then a first run of a tiny program there:
// a security policy may refuse what the mount allows.
RunVerdict check_programs_can_run(const QString& directory);
// Writes a two-line shell script into `directory`, starts it and removes it again.
RunVerdict first_run(const QString& directory);

struct Place {
    QString path;
    // The user's cache directory may not exist yet; the other places are the system's.
    bool may_create = false;
};

// The places, in order of preference: the temporary directory, $XDG_RUNTIME_DIR, the
// user's cache directory; each named once.
std::vector<Place> private_dir_places();

// A new directory "upgrade_XXXXXX" in the first of `places` where programs can run.
// When the first place cannot hold one, that invalid directory comes back, as it always
// did; when no place lets programs run, the directory stays in the first place.
// `places` names at least one place.
std::unique_ptr<QTemporaryDir> make_private_dir(const std::vector<Place>& places);

// The one private directory of the run, made on first use in the place chosen then.
class PrivateDir {
public:
    QString path() const { return dir().path(); }
    bool isValid() const { return dir().isValid(); }
    QString errorString() const { return dir().errorString(); }

private:
    const QTemporaryDir& dir() const;

    mutable std::once_flag made_;
    mutable std::unique_ptr<QTemporaryDir> dir_;
};

}  // namespace Files
