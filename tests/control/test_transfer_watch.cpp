// Watching a download or read-back: which of dfu-util's lines become progress reports,
// and when a silent unit is reported. The clock is the test's own.

#include "control/transfer_watch.h"
#include "dfu/command.h"
#include "dfu/output_lines.h"
#include "dfu/progress.h"
#include "dfu/run_command.h"

#include "support/file_bytes.h"

#include <QRegularExpression>
#include <QtTest>

using DFU::Phase;
using DFU::Progress;

namespace {

// A watch on a clock the test moves by hand, and what it reported.
struct Watched {
    // The watch's clock. The lambda passed to the watch returns it, and out and tick set it before
    // each call.
    qint64 now = 0;
    QList<Progress> reports;
    int no_answers = 0;
    // The first callback receives progress reports and the second is called each time the unit is
    // reported silent. The last argument is the clock.
    TransferWatch watch{{[this](const Progress& p) { reports << p; }, [this] { ++no_answers; }},
                        [this] { return now; }};

    void out(const QString& line, qint64 at)
    {
        now = at;
        watch.line(DFU::Stream::output, line);
    }
    // still_running is where held-back steps and silence are reported, at the time set here.
    void tick(qint64 at)
    {
        now = at;
        watch.still_running();
    }
};

// Mimics a progress line: word, tab, bar, percent right-aligned in three characters, then a byte
// count of percent × 7000. For example, bar("Download", 40) gives "Download\t[=====      ]  40%
// 280000 bytes".
QString bar(const char* word, int percent)
{
    return QStringLiteral("%1\t[=====      ] %2%  %3 bytes")
        .arg(QLatin1String(word))
        .arg(percent, 3)
        .arg(percent * 7000);
}

}  // namespace

class TestTransferWatch : public QObject {
    Q_OBJECT

private slots:
    void new_phases_and_ends_are_always_reported();
    void steps_between_come_at_most_every_interval();
    void a_step_held_back_is_reported_when_due();
    void progress_never_moves_backwards();
    void standard_error_and_other_lines_are_not_progress();
    void silence_is_reported_once_until_progress_resumes();
    void real_runs_of_dfu_util_0_11_data();
    void real_runs_of_dfu_util_0_11();
    void a_bar_drawn_again_is_the_same_progress_data();
    void a_bar_drawn_again_is_the_same_progress();
};

void TestTransferWatch::new_phases_and_ends_are_always_reported()
{
    Watched w;
    // All within one report interval.
    w.out(bar("Erase", 0), 10);
    w.out(bar("Erase", 50), 11);
    w.out("Erase    done.", 12);
    w.out(bar("Download", 0), 13);
    w.out(bar("Download", 60), 14);
    w.out("Download done.", 15);
    const QList<Progress> expected{
        {Phase::erase, 0, false}, {Phase::erase, 100, true}, {Phase::write, 0, false}, {Phase::write, 100, true}};
    QCOMPARE(w.reports, expected);
}

void TestTransferWatch::steps_between_come_at_most_every_interval()
{
    Watched w;
    // Step s arrives at 20·s ms with 4·s percent. It is reported at 0, 100, 200, 300, 400 and 500
    // ms, giving 0, 20, 40, 60, 80 and 100 percent.
    for (int step = 0; step <= 25; ++step)
        w.out(bar("Download", 4 * step), 20 * step);
    // One line every 20 ms: the first, then one per 100 ms.
    QList<int> percents;
    for (const Progress& p : w.reports)
        percents << p.percent;
    QCOMPARE(percents, (QList<int>{0, 20, 40, 60, 80, 100}));
}

void TestTransferWatch::a_step_held_back_is_reported_when_due()
{
    Watched w;
    // "Upload" maps to Phase::read_back. The 30 percent at 40 ms is held back. A tick at 60 ms is
    // still too early, and the tick at 100 ms reports it. At 300 ms nothing new is pending.
    w.out(bar("Upload", 0), 0);
    w.out(bar("Upload", 30), 40);
    w.tick(60);
    QCOMPARE(w.reports.size(), 1);
    w.tick(100);
    QCOMPARE(w.reports.size(), 2);
    QCOMPARE(w.reports.last(), (Progress{Phase::read_back, 30, false}));
    w.tick(300);
    QCOMPARE(w.reports.size(), 2);

    // A run that ends right after a held-back step still shows where it ended.
    w.out(bar("Upload", 50), 320);
    // finished() reports the held-back 50 percent. A second call finds nothing pending, so the
    // count stays at 3.
    w.watch.finished();
    QCOMPARE(w.reports.last(), (Progress{Phase::read_back, 50, false}));
    w.watch.finished();
    QCOMPARE(w.reports.size(), 3);
}

void TestTransferWatch::progress_never_moves_backwards()
{
    Watched w;
    w.out(bar("Download", 40), 0);
    // A lower percentage, a repeat of the reported 40, and an earlier phase are all dropped. So is
    // a bar of the same phase after its done line.
    w.out(bar("Download", 30), 200);
    w.out(bar("Download", 40), 400);
    w.out(bar("Erase", 90), 600);
    w.out("Download done.", 800);
    w.out(bar("Download", 100), 1000);
    const QList<Progress> expected{{Phase::write, 40, false}, {Phase::write, 100, true}};
    QCOMPARE(w.reports, expected);
}

void TestTransferWatch::standard_error_and_other_lines_are_not_progress()
{
    Watched w;
    w.now = 0;
    // Lines on standard error are ignored even when they are well-formed bars. On standard output,
    // plain text and a bar cut off before its percentage are ignored too.
    w.watch.line(DFU::Stream::error, bar("Download", 40));
    w.out("Opening DFU capable USB device...", 10);
    w.out("Download\t[====  ", 20);
    QVERIFY(w.reports.isEmpty());
}

void TestTransferWatch::silence_is_reported_once_until_progress_resumes()
{
    Watched w;
    // Counted from the start of the run when nothing has come yet.
    w.tick(TransferWatch::no_answer_ms - 1);
    QCOMPARE(w.no_answers, 0);
    w.tick(TransferWatch::no_answer_ms);
    QCOMPARE(w.no_answers, 1);
    w.tick(2 * TransferWatch::no_answer_ms);
    QCOMPARE(w.no_answers, 1);

    // A line that shows no progress is no answer either.
    const qint64 resumed = 3 * TransferWatch::no_answer_ms;
    w.out(bar("Download", 10), resumed);
    // Repeating the same 10 percent does not count as progress, so the second silence is measured
    // from the first line at resumed.
    w.out(bar("Download", 10), resumed + TransferWatch::no_answer_ms / 2);
    w.tick(resumed + TransferWatch::no_answer_ms - 1);
    QCOMPARE(w.no_answers, 1);
    w.tick(resumed + TransferWatch::no_answer_ms);
    QCOMPARE(w.no_answers, 2);
}

void TestTransferWatch::real_runs_of_dfu_util_0_11_data()
{
    QTest::addColumn<QString>("transcript");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<Progress>("last");
    // Exit code 74 marks the failing runs, whose last report stops at 28 percent without finished.
    QTest::newRow("download") << "download" << 0 << Progress{Phase::write, 100, true};
    QTest::newRow("write error") << "download-write-error" << 74 << Progress{Phase::write, 28, false};
    QTest::newRow("unit vanishes") << "download-unit-vanishes" << 74 << Progress{Phase::write, 28, false};
    QTest::newRow("read-back") << "readback" << 0 << Progress{Phase::read_back, 100, true};
    QTest::newRow("read-back, unit vanishes")
        << "readback-unit-vanishes" << 74 << Progress{Phase::read_back, 28, false};
}

void TestTransferWatch::real_runs_of_dfu_util_0_11()
{
    QFETCH(QString, transcript);
    QFETCH(int, exit_code);
    QFETCH(Progress, last);
    // The fixture dfu-util replays what dfu-util 0.11 printed, through the real runner.
    DFU::Command::path = QStringLiteral(FIXTURE_DIR);
    qputenv("DFU_FIXTURE_MODE", "replay");
    qputenv("FIXTURE_TRANSCRIPT", QByteArray(FIXTURE_DIR "/dfu-util-0.11/") + transcript.toLocal8Bit());
    QList<Progress> reports;
    // The silence callback is left empty; only progress is collected.
    TransferWatch watch({[&](const Progress& p) { reports << p; }, {}});

    const DFU::CommandResult result = DFU::run_command(DFU::CmdID::download_FW, {"firmware.bin"}, &watch);

    QCOMPARE(result.exit_code, exit_code);
    QVERIFY(!reports.isEmpty());
    // Consecutive reports never go back: the phase rises, or it stays the same with a percentage
    // that does not fall.
    for (int i = 1; i < reports.size(); ++i)
        QVERIFY(reports[i - 1].phase < reports[i].phase
                || (reports[i - 1].phase == reports[i].phase && reports[i - 1].percent <= reports[i].percent));
    QCOMPARE(reports.last(), last);
}

void TestTransferWatch::a_bar_drawn_again_is_the_same_progress_data()
{
    QTest::addColumn<QString>("transcript");
    QTest::newRow("download") << "download";
    QTest::newRow("write error") << "download-write-error";
    QTest::newRow("read-back") << "readback";
}

void TestTransferWatch::a_bar_drawn_again_is_the_same_progress()
{
    QFETCH(QString, transcript);
    const QStringList lines =
        DFU::OutputLines().add(file_bytes(QStringLiteral(FIXTURE_DIR "/dfu-util-0.11/") + transcript + ".stdout"));
    const QRegularExpression byte_count(QStringLiteral("(\\d+) bytes"));
    // A line a second, as a slow unit gives them; the slow run's dfu-util draws each bar
    // again when the next second begins, a block further on but at the same percentage.
    Watched once, redrawn;
    qint64 at = 0;
    for (const QString& line : lines) {
        at += 1000;
        once.out(line, at);
        redrawn.out(line, at);
        const QRegularExpressionMatch bytes = byte_count.match(line);
        // Each progress line with a byte count gets a copy, half a second later, whose count is
        // 2048 higher. It is right-justified to the original width, so only the digits change. The
        // reports must match the single run, so a byte count alone never makes a new report.
        if (DFU::parse_progress_line(line) && bytes.hasMatch()) {
            QString again = line;
            again.replace(
                bytes.capturedStart(1), bytes.capturedLength(1),
                QString::number(bytes.captured(1).toLongLong() + 2048).rightJustified(bytes.capturedLength(1)));
            redrawn.out(again, at + 500);
        }
    }
    once.watch.finished();
    redrawn.watch.finished();
    // More than two reports shows the transcript actually produced progress to compare.
    QVERIFY(once.reports.size() > 2);
    QCOMPARE(redrawn.reports, once.reports);
}

QTEST_GUILESS_MAIN(TestTransferWatch)
#include "test_transfer_watch.moc"
