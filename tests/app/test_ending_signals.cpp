// Ctrl+C in the terminal, and the SIGTERM or SIGHUP of a desktop session that ends: the
// built tool, busy with a dfu-util run that would take half a minute, ends as when its
// window is closed, with the exit code shells expect, and leaves neither its private
// directory nor a dfu-util behind. A reader of its log that goes away does not end it.

#include "support/child_process.h"
#include "support/tool_process.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

namespace {

const QString simulator_script = QStringLiteral(SIMULATOR_SCRIPT);

}  // namespace

class TestEndingSignals : public QObject {
    Q_OBJECT

private:
    QTemporaryDir tmp;
    QTemporaryDir runtime;
    QTemporaryDir cache;
    QTemporaryDir state;
    // The tool behind a pipe, which ends only by a signal sent to it.
    qint64 piped_tool = 0;

    QMap<QString, QString> environment() const
    {
        return {{"TMPDIR", tmp.path()},
                {"XDG_RUNTIME_DIR", runtime.path()},
                {"XDG_CACHE_HOME", cache.path()},
                {"DFU_UTIL_SIMULATOR_STATE", state.path()}};
    }

    bool configure(const QString& name) const
    {
        return run_child(simulator_script, {"--dfu-util-command", "setup_prepared_config", name},
                         {{"DFU_UTIL_SIMULATOR_STATE", state.path()}})
                   .exit_code
               == 0;
    }

    // The tool in simulator mode, once its worker is blocked in a dfu-util run of a unit
    // that takes 32 seconds to answer; the processes it started by then.
    QList<qint64> start_busy_tool(ToolProcess& tool)
    {
        if (!tool.wait_for_line("Starting sm_A"))
            return {};
        return busy_children(tool.pid());
    }

    // The processes below the tool `tool` once a dfu-util run of its worker waits for the
    // slow unit: the worker runs, so the machine has reached B1.
    QList<qint64> busy_children(qint64 tool)
    {
        if (!configure("slow"))
            return {};
        // The worker's next scan comes within a second on an idle machine; a loaded one, or
        // the sanitizers' tool, can take many times that.
        QDeadlineTimer deadline(30000);
        do {
            const QList<qint64> children = descendants_of(tool);
            for (const qint64 pid : children)
                if (process_name(pid) == QLatin1String("sleep"))
                    return children;
            QTest::qWait(100);
        } while (!deadline.hasExpired());
        return {};
    }

    // The tool started by the shell `shell`, or 0 while there is none.
    static qint64 tool_in(const ToolProcess& shell)
    {
        for (const qint64 pid : shell.descendants())
            if (process_name(pid) == QLatin1String("strobix-upgrade"))
                return pid;
        return 0;
    }

    // The shell's one child left is the tool.
    static bool reader_gone(const ToolProcess& shell, qint64 tool)
    {
        for (const qint64 pid : shell.descendants())
            if (pid != tool && parent_of(pid) == shell.pid() && !process_gone(pid))
                return false;
        return true;
    }

    QStringList left_behind() const
    {
        QStringList found;
        for (const QString& place : {tmp.path(), runtime.path(), cache.path()})
            found << QDir(place).entryList({"upgrade_*"}, QDir::Dirs | QDir::NoDotAndDotDot);
        return found;
    }

private slots:
    void init() { QVERIFY(configure("no_unit")); }
    void cleanup()
    {
        // A case that failed half-way must not leave its tool running into the next.
        if (piped_tool != 0 && !process_gone(piped_tool)) {
            ::kill(static_cast<pid_t>(piped_tool), SIGTERM);
            QTRY_VERIFY_WITH_TIMEOUT(process_gone(piped_tool), 10000);
        }
        piped_tool = 0;
    }

    void signal_ends_the_tool_as_closing_its_window_data();
    void signal_ends_the_tool_as_closing_its_window();
    void second_ctrl_c_ends_at_once();
    void closed_log_output_does_not_end_the_tool_data();
    void closed_log_output_does_not_end_the_tool();
};

void TestEndingSignals::signal_ends_the_tool_as_closing_its_window_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("exit_code");
    QTest::newRow("SIGINT") << SIGINT << "SIGINT" << 130;
    QTest::newRow("SIGTERM") << SIGTERM << "SIGTERM" << 0;
    QTest::newRow("SIGHUP") << SIGHUP << "SIGHUP" << 0;
}

void TestEndingSignals::signal_ends_the_tool_as_closing_its_window()
{
    QFETCH(int, number);
    QFETCH(QString, name);
    QFETCH(int, exit_code);

    ToolProcess tool(QStringLiteral(TOOL_EXECUTABLE), {"-s"}, environment());
    const QList<qint64> children = start_busy_tool(tool);
    QVERIFY2(!children.isEmpty(), qPrintable(tool.log().join('\n')));
    QCOMPARE(left_behind().size(), 1);

    tool.send_signal(number);
    QVERIFY(tool.wait_for_exit());
    const QStringList log = tool.log();
    QCOMPARE(tool.exit_code(), exit_code);
    // The shut-down sequence ran in full, and the log says why.
    for (const QString& line :
         {"Ending on signal " + name, "app.exec() returns: " + QString::number(exit_code),
          QStringLiteral("Waiting 2 s before deleting objects"), QStringLiteral("SM_A: Waiting in dtor")})
        QVERIFY2(log.contains(line), qPrintable(line + " not in:\n" + log.join('\n')));
    QCOMPARE(left_behind(), QStringList{});
    for (const qint64 pid : children)
        QVERIFY2(process_gone(pid), qPrintable(QString::number(pid) + " " + process_name(pid)));
}

void TestEndingSignals::second_ctrl_c_ends_at_once()
{
    ToolProcess tool(QStringLiteral(TOOL_EXECUTABLE), {"-s"}, environment());
    QVERIFY2(!start_busy_tool(tool).isEmpty(), qPrintable(tool.log().join('\n')));

    tool.send_signal(SIGINT);
    QVERIFY(tool.wait_for_line("Waiting 2 s before deleting objects"));
    tool.send_signal(SIGINT);
    QVERIFY(tool.wait_for_exit());
    QCOMPARE(tool.exit_code(), 130);
    // The rest of the shut-down sequence never came, yet the private directory went.
    QVERIFY(!tool.log().contains("SM_A: Waiting in dtor"));
    QCOMPARE(left_behind(), QStringList{});
}

void TestEndingSignals::closed_log_output_does_not_end_the_tool_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("reader gone at once") << "true" << QStringList{"-s"};
    QTest::newRow("reader gone after three lines") << "head -n 3 >/dev/null" << QStringList{"-s"};
    QTest::newRow("reader gone after three lines, log window") << "head -n 3 >/dev/null" << QStringList{"-s", "-l"};
}

void TestEndingSignals::closed_log_output_does_not_end_the_tool()
{
    QFETCH(QString, reader);
    QFETCH(QStringList, options);

    // As `strobix-upgrade 2>&1 | reader` starts it; the shell then reports the tool's own
    // end, 128 + 13 had SIGPIPE ended it.
    const QString pipeline = QStringLiteral("\"$0\" \"$@\" 2>&1 | %1; exit \"${PIPESTATUS[0]}\"").arg(reader);
    ToolProcess shell(QStringLiteral("bash"), QStringList{"-c", pipeline, QStringLiteral(TOOL_EXECUTABLE)} + options,
                      environment());
    qint64 tool = 0;
    // Generous waits: on a busy machine the tool's start alone can take seconds.
    QTRY_VERIFY_WITH_TIMEOUT((piped_tool = tool = tool_in(shell)) != 0, 30000);
    // The reader has gone, and the tool, which has gone on writing its log since, still
    // reaches its worker's dfu-util runs.
    QTRY_VERIFY_WITH_TIMEOUT(reader_gone(shell, tool), 30000);
    // Start-up is over, with its dfu-util -V run: the slow unit set up next must answer a
    // run of the worker's. Made slow sooner, it held start-up itself (seen with
    // AddressSanitizer), and a signal waits for the event loop that start-up leads to.
    QTRY_VERIFY_WITH_TIMEOUT(thread_names(tool).contains(QLatin1String("SM_A")), 30000);
    const QList<qint64> children = busy_children(tool);
    QVERIFY2(!children.isEmpty(), qPrintable(QStringLiteral("the tool has ended; its exit status: %1")
                                                 .arg(shell.wait_for_exit(1000) ? shell.exit_code() : -1)));
    // Its programs run as from a shell: dfu-util still ends by SIGPIPE on a pipe of its own.
    for (const qint64 pid : children)
        QVERIFY2(!ignores_signal(pid, SIGPIPE), qPrintable(process_name(pid)));

    ::kill(static_cast<pid_t>(tool), SIGTERM);
    QVERIFY(shell.wait_for_exit());
    QCOMPARE(shell.exit_code(), 0);
    QCOMPARE(left_behind(), QStringList{});
}

QTEST_GUILESS_MAIN(TestEndingSignals)
#include "test_ending_signals.moc"
