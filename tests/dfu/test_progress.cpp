// Reading dfu-util's progress: its output cut into lines as it arrives, and the bar
// lines of dfu-util 0.9 (the simulator's form) and 0.11 (real transcripts) read back.

#include "dfu/output_lines.h"
#include "dfu/progress.h"
#include "support/file_bytes.h"

#include <QtTest>

using DFU::Phase;
using DFU::Progress;

// Lets the data tables carry an optional Progress and a Phase as column types, so QFETCH can read
// them back by value.
Q_DECLARE_METATYPE(std::optional<DFU::Progress>)
Q_DECLARE_METATYPE(DFU::Phase)

namespace {

// Joins the fixture directory, which the build supplies as FIXTURE_DIR, with a transcript's base
// name. The caller adds the stream suffix, such as ".stdout".
QString transcript(const QString& name) { return QStringLiteral(FIXTURE_DIR "/dfu-util-0.11/") + name; }

}  // namespace

class TestProgress : public QObject {
    Q_OBJECT

private slots:
    void lines_as_a_terminal_shows_them_data();
    void lines_as_a_terminal_shows_them();
    void bar_lines_data();
    void bar_lines();
    void transcripts_read_in_order_data();
    void transcripts_read_in_order();
};

// Each row's chunks go to one splitter in order. The expected list holds every line reported
// across all calls, so a line that grows can be reported several times.
void TestProgress::lines_as_a_terminal_shows_them_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("bars redrawn in one chunk")
        << QList<QByteArray>{"\rUpload\t[=  ]  4%\rUpload\t[== ]  8%\rUpload done.\n"}
        << QStringList{"Upload\t[=  ]  4%", "Upload\t[== ]  8%", "Upload done."};
    // dfu-util writes no ending after a bar until the next one: the bar counts at once.
    QTest::newRow("the last bar stands unended") << QList<QByteArray>{"\rDownload\t[=  ]  4%", "\rDownload\t[== ]  8%"}
                                                 << QStringList{"Download\t[=  ]  4%", "Download\t[== ]  8%"};
    // An unended line is reported again each time a chunk adds to it, as a terminal redraws it:
    // "Down" and then "Download\t[=". The "\r" in the last chunk ends the bar, and "next" starts a
    // new line.
    QTest::newRow("a line written in pieces grows")
        << QList<QByteArray>{"Down", "load\t[=", "=]  8%\rnext"}
        << QStringList{"Down", "Download\t[=", "Download\t[==]  8%", "next"};
    // "Upload done." is reported as soon as it arrives unended. The "\n" that ends it later
    // changes nothing, so it is not reported a second time.
    QTest::newRow("an unended line that ends unchanged is given once")
        << QList<QByteArray>{"Upload done.", "\n", "Done"} << QStringList{"Upload done.", "Done"};
    // The lengths are given explicitly because the text starts with a zero byte, where a plain C
    // string would end.
    QTest::newRow("a zero byte keeps the line") << QList<QByteArray>{QByteArray("\0Upload done.\n", 14)}
                                                << QStringList{QString::fromUtf8("\0Upload done.", 13)};
    // A "\r" directly before "\n" yields no empty line, even when the "\n" comes in the next
    // chunk.
    QTest::newRow("CRLF gives no empty line") << QList<QByteArray>{"a\r\nb\r", "\n"} << QStringList{"a", "b"};
    // The first byte of a two-byte character ends the first chunk. The partial line shows a
    // replacement character in its place, and the full text is reported once the rest arrives. "x"
    // is reported once, ended by its newline.
    QTest::newRow("a character cut between chunks")
        << QList<QByteArray>{"x\ngr\xc3", "\xbc\xc3\x9f", "e\n"}
        << QStringList{"x", QString::fromUtf8("gr\xef\xbf\xbd"), QString::fromUtf8("grüß"), QString::fromUtf8("grüße")};
}

// A single splitter serves all the chunks, so an unended line or a cut character left by one add
// call is carried into the next.
void TestProgress::lines_as_a_terminal_shows_them()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, lines);
    DFU::OutputLines splitter;
    QStringList seen;
    for (const QByteArray& chunk : chunks)
        seen += splitter.add(chunk);
    QCOMPARE(seen, lines);
}

void TestProgress::bar_lines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<std::optional<Progress>>("progress");
    // Every row that shows no progress expects this empty optional.
    const std::optional<Progress> none;
    // dfu-util 0.11, as the transcripts hold them.
    QTest::newRow("0.11 erase") << "Erase   \t[==========               ]  40%       284672 bytes"
                                << std::optional<Progress>(Progress{Phase::erase, 40, false});
    // A "done." line reads as 100 percent with the done flag set. A bar line never sets that flag.
    QTest::newRow("0.11 erase done") << "Erase    done." << std::optional<Progress>(Progress{Phase::erase, 100, true});
    QTest::newRow("0.11 write") << "Download\t[==================       ]  72%       512000 bytes"
                                << std::optional<Progress>(Progress{Phase::write, 72, false});
    // Even a bar at 100% keeps done false. Only the "done." line marks the phase finished.
    QTest::newRow("0.11 write at 100") << "Download\t[=========================] 100%       709412 bytes"
                                       << std::optional<Progress>(Progress{Phase::write, 100, false});
    // A trailing "failed!" does not stop the bar being read: the percent before it still counts.
    QTest::newRow("0.11 write failed") << "Download\t[=======                  ]  28%       198656 bytes failed!"
                                       << std::optional<Progress>(Progress{Phase::write, 28, false});
    QTest::newRow("0.11 read-back") << "Upload\t[=====                    ]  20%       143360 bytes"
                                    << std::optional<Progress>(Progress{Phase::read_back, 20, false});
    QTest::newRow("0.11 read-back done") << "Upload done."
                                         << std::optional<Progress>(Progress{Phase::read_back, 100, true});
    // dfu-util 0.9, as the simulator draws it: no erase bar.
    QTest::newRow("0.9 write") << "Download\t[=====                    ]  20%       141882 bytes"
                               << std::optional<Progress>(Progress{Phase::write, 20, false});
    // A bar at 0% with 0 bytes still counts as progress, not as an empty bar.
    QTest::newRow("0.9 first step") << "Download\t[                         ]   0%            0 bytes"
                                    << std::optional<Progress>(Progress{Phase::write, 0, false});
    QTest::newRow("0.9 write done") << "Download done." << std::optional<Progress>(Progress{Phase::write, 100, true});
    // Everything else shows no progress.
    QTest::newRow("bar cut in the middle") << "Download\t[=====       " << none;
    QTest::newRow("bar without bytes") << "Download\t[=====     ]  20%" << none;
    QTest::newRow("percent past 100") << "Download\t[=====] 140%  1 bytes" << none;
    QTest::newRow("other line") << "Downloading element to address = 0x08000000, size = 709412" << none;
    QTest::newRow("banner") << "dfu-util 0.11" << none;
    // Only the phase words in the rows above give progress. "Verify" is rejected even in a
    // well-formed bar.
    QTest::newRow("other word") << "Verify\t[=====     ]  20%   4 bytes" << none;
    // The line must begin with the phase word itself. One leading blank is enough to reject it.
    QTest::newRow("leading blank") << " Download done." << none;
    QTest::newRow("garbage") << QString::fromUtf8("\x01\xff[]%% bytes done.") << none;
    QTest::newRow("empty") << QString() << none;
}

void TestProgress::bar_lines()
{
    QFETCH(QString, line);
    QFETCH(std::optional<Progress>, progress);
    // The optionals compare by value: an empty one matches only an empty one, and a filled one
    // matches on phase, percent and done.
    QCOMPARE(DFU::parse_progress_line(line), progress);
}

// Each row names a recorded dfu-util 0.11 run. It gives the phases in the order they first appear
// and the last progress the run showed.
void TestProgress::transcripts_read_in_order_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<Phase>>("phases");
    QTest::addColumn<Progress>("last");
    QTest::newRow("download") << "download" << QList<Phase>{Phase::erase, Phase::write}
                              << Progress{Phase::write, 100, true};
    // Both failing runs end on a 28% write bar with done false. No "done." line follows.
    QTest::newRow("write error") << "download-write-error" << QList<Phase>{Phase::erase, Phase::write}
                                 << Progress{Phase::write, 28, false};
    QTest::newRow("unit vanishes") << "download-unit-vanishes" << QList<Phase>{Phase::erase, Phase::write}
                                   << Progress{Phase::write, 28, false};
    QTest::newRow("read-back") << "readback" << QList<Phase>{Phase::read_back} << Progress{Phase::read_back, 100, true};
}

void TestProgress::transcripts_read_in_order()
{
    QFETCH(QString, name);
    QFETCH(QList<Phase>, phases);
    QFETCH(Progress, last);
    DFU::OutputLines splitter;
    // The whole standard output is given as one chunk. Every "\r" still splits it, so each redrawn
    // bar becomes its own line.
    const QStringList lines = splitter.add(file_bytes(transcript(name + ".stdout")));

    QList<Phase> seen_phases;
    std::optional<Progress> previous;
    for (const QString& line : lines) {
        const std::optional<Progress> progress = DFU::parse_progress_line(line);
        if (!progress)
            continue;
        // A phase is recorded only when it differs from the one before it. Repeated bars of one
        // phase count once, and a phase that came back after another would be listed twice.
        if (seen_phases.isEmpty() || seen_phases.last() != progress->phase) {
            seen_phases << progress->phase;
        } else {
            // Within one phase the percent must never drop. This branch runs only after an earlier
            // progress was seen, so previous is set here.
            QVERIFY2(progress->percent >= previous->percent, qPrintable(line));
        }
        // Lines without progress are skipped above, so previous always holds the latest progress
        // line.
        previous = progress;
    }
    QCOMPARE(seen_phases, phases);
    // The run's final progress line must match the expected last state, including its done flag.
    QCOMPARE(*previous, last);
}

// Runs the test class without a GUI application object.
QTEST_GUILESS_MAIN(TestProgress)
#include "test_progress.moc"
