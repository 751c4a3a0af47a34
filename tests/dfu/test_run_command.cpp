// The command table and the runner, run for real against a small fixture script that
// stands in for dfu-util.

#include "dfu/cancel_token.h"
#include "dfu/command.h"
#include "dfu/dfu_util.h"
#include "dfu/run_command.h"
#include "dfu/run_observer.h"
#include "support/file_bytes.h"
#include "support/log_capture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <thread>

using DFU::CmdID;
// Lets CmdID serve as a data-table column type.
Q_DECLARE_METATYPE(DFU::CmdID)

class TestRunCommand : public QObject {
    Q_OBJECT

private:
    // The fixture script named dfu-util lies in this directory, which the build supplies.
    const QString fixtures = QStringLiteral(FIXTURE_DIR);
    // In "args" mode the fixture prints this full path as its first output line, which shows which
    // program was started.
    const QString fixture_program = fixtures + QStringLiteral("/dfu-util");

    // The fixture reads its behaviour from DFU_FIXTURE_MODE. The variable is set in this process's
    // environment, which the started program inherits.
    static void set_mode(const char* mode) { qputenv("DFU_FIXTURE_MODE", mode); }

private slots:
    // Runs before every test function. Each test therefore starts from the fixture directory and
    // "args" mode, whatever an earlier test changed.
    void init()
    {
        DFU::Command::path = fixtures;
        set_mode("args");
    }

    void command_line_is_template_then_appended_data();
    void command_line_is_template_then_appended();
    void text_form_data();
    void text_form();
    void list_runs_leave_no_start_line();
    void empty_path_finds_program_on_search_path();
    void exit_codes_data();
    void exit_codes();
    void unstartable_program_fails_at_once_data();
    void unstartable_program_fails_at_once();
    void output_is_cut_at_first_nul();
    void standard_error_is_kept_apart();
    void lines_arrive_while_the_run_goes_on();
    void cancelled_run_is_ended_data();
    void cancelled_run_is_ended();
    void cancelled_token_starts_nothing();
    void execution_test_data();
    void execution_test();
    void execution_test_says_why_dfu_util_cannot_run_data();
    void execution_test_says_why_dfu_util_cannot_run();
    void expected_banner_is_dfu_util_0_9();
};

// In each row the command's fixed arguments come first, followed by the extra ones exactly as
// given.
void TestRunCommand::command_line_is_template_then_appended_data()
{
    QTest::addColumn<CmdID>("id");
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("version") << CmdID::version << QStringList{} << QStringList{"-V"};
    QTest::newRow("list") << CmdID::list << QStringList{} << QStringList{"-d", "0483", "-l"};
    QTest::newRow("upload_OTP") << CmdID::upload_OTP << QStringList{"/t/uploaded_OTP.bin"}
                                << QStringList{"-d", "0483",           "-a", "2",
                                               "-s", "0x1FFF7800:512", "-U", "/t/uploaded_OTP.bin"};
    QTest::newRow("upload_FW_info") << CmdID::upload_FW_info << QStringList{"/t/uploaded_FW_info.bin"}
                                    << QStringList{"-d", "0483",
                                                   "-a", "0",
                                                   "-s", "0x08000000:2048",
                                                   "-U", "/t/uploaded_FW_info.bin"};
    // The upload_FW template ends after "-a 0", so the extra arguments supply the whole "-s" range
    // and the "-U" target.
    QTest::newRow("upload_FW") << CmdID::upload_FW << QStringList{"-s", "0x08000000:709412", "-U", "/t/uploaded_FW.bin"}
                               << QStringList{
                                      "-d", "0483", "-a", "0", "-s", "0x08000000:709412", "-U", "/t/uploaded_FW.bin"};
    // A path containing a space must still arrive as a single argument, not split in two.
    QTest::newRow("download_FW") << CmdID::download_FW << QStringList{"/t/with space/firmware.bin"}
                                 << QStringList{"-d", "0483",
                                                "-a", "0",
                                                "-s", "0x08000000:leave",
                                                "-D", "/t/with space/firmware.bin"};
    // setup_prepared_config has an empty template, so the program receives only the extra
    // argument.
    QTest::newRow("setup_prepared_config")
        << CmdID::setup_prepared_config << QStringList{"two_units"} << QStringList{"two_units"};
}

void TestRunCommand::command_line_is_template_then_appended()
{
    QFETCH(CmdID, id);
    QFETCH(QStringList, extra);
    QFETCH(QStringList, expected);

    const DFU::CommandResult result = DFU::run_command(id, extra);

    QCOMPARE(result.exit_code, 0);
    // The fixture ends every line with "\n", so the split leaves one empty last element. It is
    // checked and dropped before the arguments are compared.
    QStringList lines = result.output.split('\n');
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.takeFirst(), fixture_program);
    QCOMPARE(lines, expected);
}

// The text form shows "dfu-util" and the template arguments joined by commas. The extra arguments
// given at run time are not part of it.
void TestRunCommand::text_form_data()
{
    QTest::addColumn<CmdID>("id");
    QTest::addColumn<QString>("text");
    QTest::newRow("list") << CmdID::list << QStringLiteral("dfu-util(-d,0483,-l)");
    QTest::newRow("download_FW") << CmdID::download_FW
                                 << QStringLiteral("dfu-util(-d,0483,-a,0,-s,0x08000000:leave,-D)");
    QTest::newRow("setup_prepared_config") << CmdID::setup_prepared_config << QStringLiteral("dfu-util()");
}

void TestRunCommand::text_form()
{
    QFETCH(CmdID, id);
    QFETCH(QString, text);
    QCOMPARE(QString(DFU::commands[id]), text);

    // qInfo puts a space between streamed items, so the captured message is the command's text, a
    // space and "end".
    LogCapture log;
    qInfo() << DFU::commands[id] << "end";
    QCOMPARE(log.messages(), QStringList{text + " end"});
}

// Only the list command runs without logging a "Start" line. Other commands log one, giving the
// program and their quoted arguments.
void TestRunCommand::list_runs_leave_no_start_line()
{
    LogCapture log;
    DFU::run_command(CmdID::list, {});
    QCOMPARE(log.starting_with("Start"), QStringList{});

    DFU::run_command(CmdID::upload_OTP, {"/t/otp.bin"});
    const QStringList starts = log.starting_with("Start");
    QCOMPARE(starts.size(), 1);
    QCOMPARE(starts.first(), QStringLiteral("Start \"%1\" (\"-d\", \"0483\", \"-a\", \"2\", \"-s\", "
                                            "\"0x1FFF7800:512\", \"-U\", \"/t/otp.bin\")")
                                 .arg(fixture_program));
    // For the upload run, that start line is the only info-level message logged.
    QCOMPARE(log.messages(QtInfoMsg).size(), 1);
}

void TestRunCommand::empty_path_finds_program_on_search_path()
{
    // With an empty path the program is found by name, and the fixture directory is put first on
    // PATH. This makes the fixture win over any installed dfu-util.
    DFU::Command::path.clear();
    const QByteArray saved_path = qgetenv("PATH");
    qputenv("PATH", fixtures.toLocal8Bit() + ':' + saved_path);
    const DFU::CommandResult result = DFU::run_command(CmdID::list, {});
    // PATH is restored before the checks: a failing QCOMPARE returns from the function, and it
    // would otherwise leave PATH changed for later tests.
    qputenv("PATH", saved_path);

    QCOMPARE(result.exit_code, 0);
    // The first output line is the full fixture path, which shows the search found the fixture.
    QCOMPARE(result.output.section('\n', 0, 0), fixture_program);
}

void TestRunCommand::exit_codes_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QString>("output");
    QTest::newRow("success") << QByteArray("banner") << 0 << DFU::dfu_util::expected_output_of_execution_test;
    QTest::newRow("failure keeps output") << QByteArray("exit_3") << 3 << QStringLiteral("partial output\n");
    // When the run is ended by a signal, the exit code is -1, but the output written before the
    // signal is kept.
    QTest::newRow("killed by a signal") << QByteArray("kill_self") << -1 << QStringLiteral("about to die\n");
}

void TestRunCommand::exit_codes()
{
    QFETCH(QByteArray, mode);
    QFETCH(int, exit_code);
    QFETCH(QString, output);
    set_mode(mode.constData());
    LogCapture log;

    const DFU::CommandResult result = DFU::run_command(CmdID::upload_OTP, {"/t/otp.bin"});

    QCOMPARE(result.exit_code, exit_code);
    QCOMPARE(result.output, output);
    // A non-zero exit logs exactly one "Exit with" line giving the code, the program, its
    // arguments and the output. A successful run logs none.
    const QStringList exit_lines = log.starting_with("Exit with");
    if (exit_code == 0) {
        QVERIFY(exit_lines.isEmpty());
    } else {
        QCOMPARE(exit_lines.size(), 1);
        QVERIFY2(exit_lines.first().startsWith(
                     QStringLiteral("Exit with %1 from \"%2\" (").arg(exit_code).arg(fixture_program)),
                 qPrintable(exit_lines.first()));
        // The output's newlines are escaped here in the same way the log line writes them, as the
        // two characters "\n".
        QVERIFY(exit_lines.first().endsWith(QStringLiteral("returned: \"%1\"").arg(output.replace('\n', "\\n"))));
    }
}

void TestRunCommand::unstartable_program_fails_at_once_data()
{
    QTest::addColumn<bool>("present");
    QTest::newRow("missing") << false;
    QTest::newRow("not executable") << true;
}

// Both cases must fail at start-up: one where no file exists and one where the file exists without
// execute permission.
void TestRunCommand::unstartable_program_fails_at_once()
{
    QFETCH(bool, present);
    QTemporaryDir dir;
    if (present) {
        QFile file(dir.path() + "/dfu-util");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\necho should not run\n");
        file.close();
        // Only the owner's read and write bits are set. With no execute bit, the program cannot be
        // started.
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
    DFU::Command::path = dir.path();
    LogCapture log;
    QElapsedTimer timer;
    timer.start();

    const DFU::CommandResult result = DFU::run_command(CmdID::version, {});

    QVERIFY2(timer.elapsed() < 10000, "an unstartable program must not wait for the 30 s time-out");
    // A program that never started reports -1 and no output, the same code a crash gives.
    QCOMPARE(result.exit_code, -1);
    QCOMPARE(result.output, QString());
    const QStringList lines = log.starting_with("Could not start");
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains(dir.path() + "/dfu-util"));
    // No "waitForFinished()" message appears, so the runner does not go on to wait for a process
    // that never started.
    QVERIFY(log.starting_with("waitForFinished()").isEmpty());
}

void TestRunCommand::output_is_cut_at_first_nul()
{
    // In this mode the fixture writes text containing a zero byte. Only the part before that byte
    // is kept as output.
    set_mode("nul");
    const DFU::CommandResult result = DFU::run_command(CmdID::list, {});
    QCOMPARE(result.exit_code, 0);
    QCOMPARE(result.output, QStringLiteral("before"));
}

void TestRunCommand::standard_error_is_kept_apart()
{
    set_mode("exit_3");
    LogCapture log;
    // The fixture's "exit_3" mode writes to both streams, and each must land in its own field.
    const DFU::CommandResult result = DFU::run_command(CmdID::list, {});
    QCOMPARE(result.output, QStringLiteral("partial output\n"));
    QCOMPARE(result.error_output, QStringLiteral("dfu-util: error\n"));
    // The reason follows the exit line, so that the log says why a run failed.
    const QStringList lines = log.messages();
    // Finds the first log message that matches the whole exit line for code 3.
    const int exit_line = lines.indexOf(QRegularExpression("^Exit with 3 .*"));
    QVERIFY(exit_line >= 0);
    // value gives an empty string past the end of the list, so if the exit line were last, the
    // check would fail here instead of crashing.
    QCOMPARE(lines.value(exit_line + 1), QStringLiteral("Standard error: \"dfu-util: error\\n\""));
}

namespace {

// Notes every line, and answers the first one as the fixture waits for.
class LineLog : public DFU::RunObserver {
public:
    // go is the path of the file the fixture waits for before it writes more.
    explicit LineLog(QString go) : go_(std::move(go)) {}
    // Writing "go" when "first" arrives is what lets the fixture go on. "second" can therefore
    // only appear if lines are delivered while the run is still going.
    void line(DFU::Stream stream, const QString& text) override
    {
        seen << qMakePair(stream, text);
        if (text == QLatin1String("first"))
            write_file(go_, "go");
    }
    QVector<QPair<DFU::Stream, QString>> seen;

private:
    QString go_;
};

}  // namespace

void TestRunCommand::lines_arrive_while_the_run_goes_on()
{
    // The fixture writes "first\r" and "warning\n" on standard error, then waits for an
    // answer to "first" before it writes "second\n" and "last" without an ending.
    set_mode("streams");
    QTemporaryDir dir;
    const QString go = dir.path() + "/go";
    // The fixture learns the path of the answer file from FIXTURE_GO.
    qputenv("FIXTURE_GO", go.toLocal8Bit());
    LineLog lines(go);

    const DFU::CommandResult result = DFU::run_command(CmdID::download_FW, {"/t/firmware.bin"}, &lines);

    QCOMPARE(result.exit_code, 0);
    // The raw output keeps the "\r" and the unended last part. The observer gets these as separate
    // lines.
    QCOMPARE(result.output, QStringLiteral("first\rsecond\nlast"));
    QCOMPARE(result.error_output, QStringLiteral("warning\n"));
    // "first", ended only by "\r", arrives before the standard-error "warning". The unended "last"
    // is still delivered.
    const QVector<QPair<DFU::Stream, QString>> expected{{DFU::Stream::output, "first"},
                                                        {DFU::Stream::error, "warning"},
                                                        {DFU::Stream::output, "second"},
                                                        {DFU::Stream::output, "last"}};
    QCOMPARE(lines.seen, expected);
}

void TestRunCommand::cancelled_run_is_ended_data()
{
    QTest::addColumn<QByteArray>("mode");
    // In "sleep" mode the fixture ends on SIGTERM. In "ignore_term" mode only a kill ends it.
    QTest::newRow("goes on SIGTERM") << QByteArray("sleep");
    QTest::newRow("ignores SIGTERM, is killed") << QByteArray("ignore_term");
}

// Tells the test when the fixture has done what it does before it waits.
class ReadyWatch : public DFU::RunObserver {
public:
    // ready is atomic because the main thread polls it while the run on the worker thread sets it.
    void line(DFU::Stream, const QString& text) override
    {
        if (text == QLatin1String("ready"))
            ready = true;
    }
    std::atomic<bool> ready{false};
};

void TestRunCommand::cancelled_run_is_ended()
{
    QFETCH(QByteArray, mode);
    set_mode(mode.constData());
    DFU::CancelToken token;
    DFU::CommandResult result;
    ReadyWatch watch;

    // The run goes on its own thread so that the main thread can cancel it. The CancelScope is
    // opened on that same thread, around the run_command call.
    std::thread worker([&] {
        DFU::CancelScope scope(&token);
        result = DFU::run_command(CmdID::download_FW, {"/t/firmware.bin"}, &watch);
    });
    // Cancelled before it ignores SIGTERM, the fixture would end as the plain one does.
    QTRY_VERIFY_WITH_TIMEOUT(watch.ready, 30000);
    QElapsedTimer timer;
    timer.start();
    token.cancel();
    worker.join();

    // The fixture would run for a minute on its own, or for ever.
    QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));
    // A cancelled run reports exit code -1.
    QCOMPARE(result.exit_code, -1);
}

// A token cancelled before the call means no program is started: -1 and empty output.
void TestRunCommand::cancelled_token_starts_nothing()
{
    DFU::CancelToken token;
    token.cancel();
    DFU::CancelScope scope(&token);
    const DFU::CommandResult result = DFU::run_command(CmdID::list, {});
    QCOMPARE(result.exit_code, -1);
    QCOMPARE(result.output, QString());
}

void TestRunCommand::execution_test_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<QString>("verdict");
    // The verdict pairs the exit status with whether the output matched the expected banner
    // exactly.
    QTest::newRow("exact banner") << QByteArray("banner") << true
                                  << QStringLiteral("status was ok and output: as expected");
    // An extra carriage return and a missing final empty line both fail the test. The verdict then
    // quotes the output instead of saying "as expected".
    QTest::newRow("extra carriage return")
        << QByteArray("banner_cr") << false << QStringLiteral("status was ok and output: \"dfu-util 0.9");
    QTest::newRow("no final empty line") << QByteArray("banner_no_final_lf") << false
                                         << QStringLiteral("status was ok and output: \"dfu-util 0.9");
    // A non-zero exit fails the test even when the banner is exact.
    QTest::newRow("non-zero exit") << QByteArray("banner_exit_1") << false
                                   << QStringLiteral("status was bad and output: as expected");
}

void TestRunCommand::execution_test()
{
    QFETCH(QByteArray, mode);
    QFETCH(bool, passes);
    QFETCH(QString, verdict);
    set_mode(mode.constData());
    LogCapture log;

    QCOMPARE(DFU::dfu_util::execution_test(), passes);

    const QStringList lines = log.starting_with("Result of execution test:");
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith("Result of execution test: " + verdict), qPrintable(lines.first()));
}

void TestRunCommand::execution_test_says_why_dfu_util_cannot_run_data()
{
    QTest::addColumn<QByteArray>("mode");
    // "fixture", or a dfu-util that is "not executable" or "missing".
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("reason");
    // Another version's banner is only logged: that dfu-util runs.
    QTest::newRow("another banner") << QByteArray("banner_cr") << "fixture" << QString();
    // The fixture's standard error "dfu-util: error\n" is reduced to "error": the program-name
    // prefix and the line ending are left out.
    QTest::newRow("error exit with its reason") << QByteArray("exit_3") << "fixture"
                                                << "exit code 3: error";
    QTest::newRow("error exit without a word") << QByteArray("banner_exit_1") << "fixture"
                                               << "exit code 1";
    // A run ended by a signal is reported as a crash, not by its exit code.
    QTest::newRow("crash") << QByteArray("kill_self") << "fixture"
                           << "it crashed";
    // The last two rows set an empty mode because no fixture is started for them.
    QTest::newRow("refused") << QByteArray() << "not executable"
                             << "permission denied";
    QTest::newRow("missing") << QByteArray() << "missing"
                             << "no such file or directory";
}

void TestRunCommand::execution_test_says_why_dfu_util_cannot_run()
{
    QFETCH(QByteArray, mode);
    QFETCH(QString, program);
    QFETCH(QString, reason);
    set_mode(mode.constData());
    QTemporaryDir dir;
    // Except for the fixture rows, the command path points at a temporary directory. For "missing"
    // it stays empty; for "not executable" it gets a file without the execute bit.
    if (program != "fixture")
        DFU::Command::path = dir.path();
    if (program == "not executable") {
        QFile file(dir.path() + "/dfu-util");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\necho should not run\n");
        file.close();
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }

    const DFU::dfu_util::ExecutionTestResult result = DFU::dfu_util::run_execution_test();
    QVERIFY(!result.passed);
    QCOMPARE(result.cannot_run, reason);
}

void TestRunCommand::expected_banner_is_dfu_util_0_9()
{
    const QString& banner = DFU::dfu_util::expected_output_of_execution_test;
    // The banner's exact size and line count are pinned, so any change to its text shows here.
    QCOMPARE(banner.size(), 261);
    QVERIFY(banner.startsWith("dfu-util 0.9\n\n"));
    QVERIFY(banner.endsWith("\n\n"));
    QCOMPARE(banner.count('\n'), 7);
}

QTEST_GUILESS_MAIN(TestRunCommand)
#include "test_run_command.moc"
