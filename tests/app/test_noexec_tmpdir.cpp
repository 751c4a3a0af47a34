// A temporary directory on a file system mounted noexec, as hardened machines have it:
// the tool keeps its private directory where dfu-util can run, and when no place lets
// it run, the window says so. Mounting needs root, as CI has.

#include "files/private_dir.h"
#include "support/tool_process.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// A small tmpfs mounted noexec on a fresh directory while it lives.
class NoexecMount {
public:
    NoexecMount()
    {
        const QByteArray path = QFile::encodeName(point_.path());
        if (::mount("tmpfs", path.constData(), "tmpfs", MS_NOEXEC | MS_NOSUID | MS_NODEV, "size=16m,mode=0755") == 0)
            mounted_ = true;
        else
            error_ = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~NoexecMount()
    {
        // Lazily, so that a process the test left behind cannot keep it mounted.
        if (mounted_)
            ::umount2(QFile::encodeName(point_.path()).constData(), MNT_DETACH);
    }
    NoexecMount(const NoexecMount&) = delete;
    NoexecMount& operator=(const NoexecMount&) = delete;

    bool mounted() const { return mounted_; }
    QString error() const { return error_; }
    QString path() const { return point_.path(); }

private:
    QTemporaryDir point_;
    bool mounted_ = false;
    QString error_;
};

QStringList private_dirs_under(const QString& root)
{
    QStringList found;
    QDirIterator it(root, {"upgrade_*"}, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

}  // namespace

class TestNoexecTmpdir : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<NoexecMount> noexec;
    QTemporaryDir runtime;

    // Runs the tool for real units until its window is up, then ends it as a session does.
    QStringList run_tool(const QMap<QString, QString>& environment)
    {
        ToolProcess tool(QStringLiteral(TOOL_EXECUTABLE), {}, environment);
        const bool started = tool.wait_for_line("Starting sm_A");
        tool.send_signal(SIGTERM);
        const bool ended = tool.wait_for_exit();
        const QStringList log = tool.log();
        if (!started || !ended || tool.exit_code() != 0) {
            qWarning().noquote() << log.join('\n');
            return {};
        }
        return log;
    }

private slots:
    void initTestCase()
    {
        if (::geteuid() != 0)
            QSKIP("Mounting a noexec file system needs root (CI runs the tests as root).");
        noexec = std::make_unique<NoexecMount>();
        if (!noexec->mounted())
            QSKIP(qPrintable("This machine does not let root mount a tmpfs: " + noexec->error()));
    }
    void cleanupTestCase() { noexec.reset(); }

    void both_questions_see_the_refusal();
    void private_directory_moves_to_the_runtime_directory();
    void no_place_to_run_dfu_util_is_shown();
};

void TestNoexecTmpdir::both_questions_see_the_refusal()
{
    const Files::RunVerdict verdict = Files::check_programs_can_run(noexec->path());
    QVERIFY(!verdict.runs);
    QCOMPARE(verdict.reason, QStringLiteral("mounted noexec"));
    // Where the mount does not say so, a first run is refused all the same.
    const Files::RunVerdict first = Files::first_run(noexec->path());
    QVERIFY(!first.runs);
    QCOMPARE(first.reason, QStringLiteral("permission denied"));
    QCOMPARE(QDir(noexec->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
}

void TestNoexecTmpdir::private_directory_moves_to_the_runtime_directory()
{
    QTemporaryDir cache;
    const QStringList log =
        run_tool({{"TMPDIR", noexec->path()}, {"XDG_RUNTIME_DIR", runtime.path()}, {"XDG_CACHE_HOME", cache.path()}});
    QVERIFY(!log.isEmpty());
    const QString moved = QStringLiteral(R"(Temporary directory "%1" does not allow running programs; using "%2")")
                              .arg(noexec->path(), runtime.path());
    QVERIFY2(log.contains(moved + " (mounted noexec)"), qPrintable(log.join('\n')));
    QVERIFY2(!log.filter("Result of execution test: status was ok").isEmpty(), qPrintable(log.join('\n')));
    QCOMPARE(log.filter("Notice:"), QStringList{});
    QCOMPARE(private_dirs_under(noexec->path()) + private_dirs_under(runtime.path()), QStringList{});
}

void TestNoexecTmpdir::no_place_to_run_dfu_util_is_shown()
{
    // The runtime and the cache directory lie on the same noexec file system.
    const QString runtime_inside = noexec->path() + "/runtime";
    QVERIFY(QDir().mkpath(runtime_inside));
    const QStringList log = run_tool({{"TMPDIR", noexec->path()},
                                      {"XDG_RUNTIME_DIR", runtime_inside},
                                      {"XDG_CACHE_HOME", noexec->path() + "/cache"}});
    QVERIFY(!log.isEmpty());
    QCOMPARE(log.filter("does not allow running programs").size(), 3);
    QCOMPARE(log.filter("Notice:"),
             QStringList{"Notice: The tool cannot run dfu-util (permission denied), so it cannot reach a unit. Set "
                         "TMPDIR to a directory that allows running programs, then start the tool again."});
    QCOMPARE(private_dirs_under(noexec->path()), QStringList{});
}

QTEST_GUILESS_MAIN(TestNoexecTmpdir)
#include "test_noexec_tmpdir.moc"
