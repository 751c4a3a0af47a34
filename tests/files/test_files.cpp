// Extraction into the temporary directory, and the small file helpers.

#include "files/files.h"
#include "files/support_misc.h"
#include "support/child_process.h"
#include "support/file_bytes.h"
#include "support/log_capture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using Files::ID;

namespace {

// The file's mode bits as the file system holds them.
unsigned mode_of(const QString& path)
{
    struct stat st = {};
    // The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type
    // bits, so a read-only regular file compares as 0444. A failed stat gives 0, which no check
    // here expects, so a missing file fails its comparison.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

}  // namespace

// QtTest runs these slots in declaration order. The file helpers from ensure_file_is_deleted on
// use their own QTemporaryDir or no directory at all, so only the extraction group depends on that
// order.
class TestFiles : public QObject {
    Q_OBJECT

private slots:
    // Extraction shares one temporary directory for the whole run, so these go in order.
    void names_and_directory();
    // This must be the first extraction slot: it expects the shared directory to be empty, which
    // holds only while nothing has been extracted yet.
    void empty_list_copies_nothing();
    // This leaves firmware.bin in the shared directory, and the next slot needs that copy to
    // exist.
    void extraction_copies_read_only_files();
    void second_extraction_fails_and_keeps_first_copy();
    // This needs libusb not yet extracted. A later slot extracts it, so this one must stay before
    // extracted_dfu_util_runs_with_extracted_library.
    void copy_not_written_whole_leaves_no_file();
    void invalid_directory_extracts_nothing_data();
    // The rows run the extraction in a child process, so they leave the shared directory of this
    // process untouched.
    void invalid_directory_extracts_nothing();
    void extracted_dfu_util_runs_with_extracted_library();
    void marking_a_missing_file_fails();

    void ensure_file_is_deleted();
    void load_text_file_stops_at_nul();
    void load_text_file_throws_for_missing_file();
    void remove_carriage_returns_data();
    void remove_carriage_returns();
    void platform_text_form_data();
    void platform_text_form();
    void start_failure_reason_data();
    void start_failure_reason();
};

void TestFiles::names_and_directory()
{
    const QStringList expected{"dfu-util",        "libusb-1.0.0.dylib",   "firmware.dfu",    "firmware.bin",
                               "uploaded_FW.bin", "uploaded_FW_info.bin", "uploaded_OTP.bin"};
    // The names must come in exactly this order, with dfu_util_executable as the first key and
    // uploaded_OTP_bin as the last.
    QCOMPARE(Files::basename.values(), expected);
    QCOMPARE(Files::basename.keys().first(), Files::dfu_util_executable);
    QCOMPARE(Files::basename.keys().last(), Files::uploaded_OTP_bin);
    QCOMPARE(Files::uploaded_OTP_fileName_bin, Files::basename.value(Files::uploaded_OTP_bin));

    QVERIFY(Files::external_dir.isValid());
    const QFileInfo dir(Files::external_dir.path());
    // The directory sits directly in QDir::tempPath(), so TMPDIR decides its parent. Its name is
    // upgrade_ followed by exactly six characters.
    QCOMPARE(dir.absolutePath(), QDir::tempPath());
    QVERIFY2(QRegularExpression("^upgrade_.{6}$").match(dir.fileName()).hasMatch(), qPrintable(dir.fileName()));
}

void TestFiles::empty_list_copies_nothing()
{
    // A strict extraction of no IDs must succeed and create nothing. AllEntries with
    // NoDotAndDotDot would also list hidden entries.
    QVERIFY(Files::extract_resources({}, true));
    QCOMPARE(QDir(Files::external_dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
}

void TestFiles::extraction_copies_read_only_files()
{
    LogCapture log;
    QVERIFY(Files::extract_resources({Files::desired_FW_bin}, true));

    QCOMPARE(file_bytes(Files::path_in_external_dir("firmware.bin")), file_bytes(":resources/firmware.bin"));
    QVERIFY(!file_bytes(Files::path_in_external_dir("firmware.bin")).isEmpty());
    // The copy is 0444, readable by all and not executable. dfu-util gets its execute bits only
    // through mark_file_executable below.
    QCOMPARE(mode_of(Files::path_in_external_dir("firmware.bin")), 0444u);
    // Exactly one debug line is expected, with the name quoted as qDebug quotes a QString.
    QCOMPARE(log.messages(QtDebugMsg), QStringList{"Extracted \"firmware.bin\""});
}

void TestFiles::second_extraction_fails_and_keeps_first_copy()
{
    // The bytes are captured before the failing call, so the test can show that the existing file
    // was not overwritten.
    const QByteArray first = file_bytes(Files::path_in_external_dir("firmware.bin"));
    LogCapture log;

    // The failing ID comes first: the ones after it are still copied.
    QVERIFY(!Files::extract_resources({Files::desired_FW_bin, Files::desired_FW_dfu}, true));
    // Only firmware.bin is reported at info level; firmware.dfu is still copied after it.
    QCOMPARE(log.messages(QtInfoMsg), QStringList{"Failed to extract \"firmware.bin\""});
    QVERIFY(QFile::exists(Files::path_in_external_dir("firmware.dfu")));
    QCOMPARE(file_bytes(Files::path_in_external_dir("firmware.bin")), first);

    // With strict false, an already present file no longer makes extraction fail, so the request
    // that failed above now returns true.
    QVERIFY(Files::extract_resources({Files::desired_FW_bin}, false));
}

// A full disk, in small: no file may grow past 64 KiB, so the library (about 125 KiB) is
// cut short. A half library would make dfu-util fail in ways far from their cause.
void TestFiles::copy_not_written_whole_leaves_no_file()
{
    const QString library = Files::path_in_external_dir("libusb-1.0.0.dylib");
    QVERIFY(!QFile::exists(library));
    rlimit before{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 64 * 1024;
    // The file size is capped at 64 * 1024 = 65536 bytes. A write past the cap raises SIGXFSZ,
    // which would end the test process, so the signal is ignored and the write fails instead.
    const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    LogCapture log;
    const bool extracted = Files::extract_resources({Files::libusb_library}, true);
    // The limit and the handler are restored before any QVERIFY. A failing check returns early and
    // would otherwise leave the whole test process limited.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous_handler);

    QVERIFY(!extracted);
    QCOMPARE(log.messages(QtInfoMsg), QStringList{"Failed to extract \"libusb-1.0.0.dylib\""});
    // The cut-short copy must not remain behind as a file.
    QVERIFY(!QFile::exists(library));
}

void TestFiles::invalid_directory_extracts_nothing_data()
{
    QTest::addColumn<QString>("tmpdir");
    // A place where not even root can make a directory.
    QTest::newRow("not writable") << "/proc";
    // Qt then names no temporary path at all; the root of the file system is no stand-in.
    QTest::newRow("does not exist") << "/nonexistent-strobix-tmp/sub";
}

void TestFiles::invalid_directory_extracts_nothing()
{
    QFETCH(QString, tmpdir);
    // The directory is made before main, so the probe needs a process of its own.
    for (const char* strict : {"strict", "lenient"}) {
        // Only the child's environment gets the TMPDIR row, so the directory this process made is
        // unaffected. Both strict and lenient mode must report false and zero files.
        const ChildRun probe = run_child(QStringLiteral(EXTRACTION_PROBE), {strict}, {{"TMPDIR", tmpdir}});
        QVERIFY(probe.finished);
        QCOMPARE(probe.out, QStringLiteral("result=false files=0\n"));
        QVERIFY2(probe.err.contains("Failed to create temporary directory:"), qPrintable(probe.err));
        // Nothing may be logged as extracted, so a failed directory never leads to copies in some
        // other place.
        QVERIFY(!probe.err.contains("Extracted"));
    }
}

void TestFiles::extracted_dfu_util_runs_with_extracted_library()
{
    QVERIFY(Files::extract_resources({Files::dfu_util_executable, Files::libusb_library}, true));
    const QString dfu_util = Files::path_in_external_dir("dfu-util");
    // The file is still read-only after extraction; mark_file_executable turns 0444 into 0555.
    QCOMPARE(mode_of(dfu_util), 0444u);

    QVERIFY(support_misc::mark_file_executable(dfu_util));
    QCOMPARE(mode_of(dfu_util), 0555u);

    const ChildRun ldd = run_child("ldd", {dfu_util});
    // ldd must resolve the library to the copy in the shared directory, so dfu-util finds the
    // library beside itself.
    QVERIFY2(ldd.out.contains("libusb-1.0.0.dylib => " + Files::path_in_external_dir("libusb-1.0.0.dylib")),
             qPrintable(ldd.out));

    // -V really starts the program. Exit code 0 and the "dfu-util " prefix show that it loaded and
    // ran.
    const ChildRun version = run_child(dfu_util, {"-V"});
    QCOMPARE(version.exit_code, 0);
    QVERIFY(version.out.startsWith("dfu-util "));
}

void TestFiles::marking_a_missing_file_fails()
{
    LogCapture log;
    const QString missing = Files::path_in_external_dir("no-such-file");
    QVERIFY(!support_misc::mark_file_executable(missing));
    // A missing file gives false together with one warning naming the path in quotes.
    QCOMPARE(log.messages(QtWarningMsg),
             QStringList{"Failed to mark file (doesn't exist) as executable: \"" + missing + '"'});
}

void TestFiles::ensure_file_is_deleted()
{
    QTemporaryDir dir;
    const QString file = dir.path() + "/read-out.bin";
    const QString subdir = dir.path() + "/sub";
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();

    support_misc::ensure_file_is_deleted(file);
    support_misc::ensure_file_is_deleted(subdir);
    // No check follows for the missing path: the call must simply return.
    support_misc::ensure_file_is_deleted(dir.path() + "/missing");

    QVERIFY(!QFile::exists(file));
    // Only the regular file is removed; a path that names a directory leaves the directory in
    // place.
    QVERIFY(QFileInfo(subdir).isDir());
}

void TestFiles::load_text_file_stops_at_nul()
{
    QTemporaryDir dir;
    QFile file(dir.path() + "/text");
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Seven bytes: "gr", two two-byte UTF-8 letters and a line feed. The zero byte after them ends
    // the text, so "hidden" must not appear in the result.
    file.write(QByteArray("gr\xc3\xbc\xc3\x9f\n", 7) + QByteArray(1, '\0') + "hidden");
    file.close();
    QCOMPARE(support_misc::load_text_file(file.fileName()), QString::fromUtf8("grüß\n"));
}

void TestFiles::load_text_file_throws_for_missing_file()
{
    const QString path = QStringLiteral("/no/such/settings.json");
    try {
        support_misc::load_text_file(path);
        // load_text_file reports an unopenable file by throwing a QString. Reaching QFAIL means it
        // returned instead.
        QFAIL("no exception");
    } catch (const QString& error) {
        QCOMPARE(error, "Couldn't open file: " + path);
    }
}

void TestFiles::remove_carriage_returns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("line ends") << QStringLiteral("a\r\nb\r\n") << QStringLiteral("a\nb\n");
    // Every carriage return goes, not only those before line feeds, so a trailing "\r\r" leaves
    // nothing behind.
    QTest::newRow("inside lines") << QStringLiteral("\ra\rb\r\r") << QStringLiteral("ab");
    QTest::newRow("none") << QStringLiteral("plain\n") << QStringLiteral("plain\n");
}

void TestFiles::remove_carriage_returns()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // QChar(13) is the carriage return character.
    QCOMPARE(support_misc::remove_carriage_returns(text, QChar(13)), expected);
}

void TestFiles::platform_text_form_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << QStringLiteral("Linux");
    QTest::newRow("1") << 1 << QStringLiteral("macOS");
    QTest::newRow("2") << 2 << QStringLiteral("windows");
    QTest::newRow("3") << 3 << QStringLiteral("unknown");
    // A value past the named ones writes nothing, so the expected log line is only the space and
    // "next" in quotes.
    QTest::newRow("out of range") << 7 << QString();
}

void TestFiles::platform_text_form()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    LogCapture log;
    // The stream writes the text unquoted and leaves quoting on for what follows.
    qInfo() << static_cast<support_misc::Platform>(value) << QStringLiteral("next");
    // Called with no level, messages() gives every level, and exactly one line is expected.
    QCOMPARE(log.messages(), QStringList{text + " \"next\""});
}

// What QProcess says when a program cannot start, as Qt 5.15 to 6.8 and Qt 6.11 word it.
void TestFiles::start_failure_reason_data()
{
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("reason");
    // Going by these rows, the reason is the text after the last ": " with its leading capital
    // lowered. An all-capitals word such as ENOEXEC keeps its case, and a message with no colon is
    // used whole.
    QTest::newRow("Qt 6.4") << QStringLiteral("execve: Permission denied") << QStringLiteral("permission denied");
    QTest::newRow("Qt 6.11") << QStringLiteral("child process set up failed: execve: No such file or directory")
                             << QStringLiteral("no such file or directory");
    QTest::newRow("fork") << QStringLiteral("fork: Resource temporarily unavailable")
                          << QStringLiteral("resource temporarily unavailable");
    QTest::newRow("an abbreviation stays") << QStringLiteral("execve: ENOEXEC") << QStringLiteral("ENOEXEC");
    QTest::newRow("no call named") << QStringLiteral("Process failed to start")
                                   << QStringLiteral("process failed to start");
}

void TestFiles::start_failure_reason()
{
    QFETCH(QString, error);
    QFETCH(QString, reason);
    QCOMPARE(support_misc::start_failure_reason(error), reason);
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestFiles)
#include "test_files.moc"
