// What a blind user hears: the built tool under a real X server with a session bus, the
// accessibility bus, a window manager that activates windows as a desktop does, and Orca,
// the screen reader, speaking through speech-dispatcher into a silent sound device. The
// test presses keys only, as such a user does, and reads what Orca said from its own
// debug output. An event that reaches the bus but is not spoken counts as silence.

#include "support/accessibility_bus.h"
#include "support/child_process.h"
#include "support/xvfb.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <memory>

namespace {

const QString title = QStringLiteral("Strobix Firmware Upgrade Tool");
const QString cable_hint = QStringLiteral("The USB cable must have a 'Micro B' plug and a 'Type A' plug.");
const QString offered = QStringLiteral("4. Click here to start upgrade");
const QString writing = QStringLiteral("Upgrading firmware: writing");
const QString question = QStringLiteral("Stop writing the firmware? The unit will then need the upgrade again.");
// How long Orca must write nothing to count as done with what it had to say: its lines
// about one event come within a fraction of that, even on a busy machine.
constexpr int orca_quiet_ms = 1500;
// How long Orca may take to say what it was given, however busy the machine: a word not
// said by then was dropped.
constexpr int orca_limit_ms = 30000;

struct Said {
    qint64 at_ms;
    QString words;
};

// Milliseconds since the epoch: a row may run across midnight.
qint64 now_ms() { return QDateTime::currentMSecsSinceEpoch(); }

// The tool and Orca stamp their lines with the time of day alone: a line is read within
// seconds of its stamp, so it means the last such moment before `read_ms`, the time it
// was read (a minute's grace for a clock set back a little).
qint64 stamped_at(const QTime& time, qint64 read_ms)
{
    const QDateTime read = QDateTime::fromMSecsSinceEpoch(read_ms);
    QDateTime at(read.date(), time);
    if (at.toMSecsSinceEpoch() > read_ms + 60000)
        at = at.addDays(-1);
    return at.toMSecsSinceEpoch();
}

// A line the tool or Orca wrote, with when it wrote it.
struct Line {
    qint64 at_ms;
    QString text;
};

// A child's lines, each with the time of day it begins with ("hh:mm:ss.fff..."), or, for a
// line without one, when the test read it.
QList<Line> stamped_lines(QProcess& process, QProcess::ProcessChannel channel)
{
    static const QRegularExpression stamp_RE(QStringLiteral("^(\\d\\d:\\d\\d:\\d\\d\\.\\d{3})\\d*\\s+(?:-\\s+)?(.*)$"));
    QList<Line> lines;
    process.setReadChannel(channel);
    while (process.canReadLine()) {
        const QString text = QString::fromUtf8(process.readLine()).trimmed();
        const QRegularExpressionMatch stamped = stamp_RE.match(text);
        if (stamped.hasMatch())
            lines << Line{stamped_at(QTime::fromString(stamped.captured(1), "hh:mm:ss.zzz"), now_ms()),
                          stamped.captured(2)};
        else
            lines << Line{now_ms(), text};
    }
    return lines;
}

// Orca with speech-dispatcher's espeak-ng module playing into ALSA's null device: with no
// sound card, the default (pulse) output makes Orca wait for speech that never ends.
class Orca {
public:
    ~Orca()
    {
        for (QProcess* process : {&orca_, &window_manager_}) {
            process->kill();
            process->waitForFinished(5000);
        }
        // speech-dispatcher was started by Orca's speech library and outlives it.
        QProcess::execute(QStringLiteral("pkill"), {"-f", "speech-dispatcher.*" + home_.path()});
    }

    bool start(QProcessEnvironment env)
    {
        QDir(home_.path()).mkpath(QStringLiteral("config/speech-dispatcher"));
        QDir(home_.path()).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(home_.filePath("runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        write(home_.filePath(".asoundrc"), "pcm.!default { type null }\nctl.!default { type hw card 0 }\n");
        write(home_.filePath("config/speech-dispatcher/speechd.conf"),
              "AudioOutputMethod \"alsa\"\n"
              "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
              "DefaultModule espeak-ng\n");
        env.insert("HOME", home_.path());
        env.insert("XDG_CONFIG_HOME", home_.filePath("config"));
        env.insert("XDG_RUNTIME_DIR", home_.filePath("runtime"));
        window_manager_.setProcessEnvironment(env);
        window_manager_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        window_manager_.start(QStringLiteral("openbox"), {"--sm-disable"});
        orca_.setProcessEnvironment(env);
        orca_.start(QStringLiteral(PYTHON), {QStringLiteral(LISTENER), "--user-prefs", home_.filePath("orca"),
                                             "--disable", "braille", "--disable", "braille-monitor"});
        return window_manager_.waitForStarted() && wait_for("Screen reader on", 30000);
    }

    // Waits until Orca has said `words` since `since_ms`; true when it did.
    bool wait_for(const QString& words, int limit_ms = orca_limit_ms, qint64 since_ms = 0)
    {
        return wait_for_index(words, first_since(since_ms), limit_ms) >= 0;
    }

    // Waits until Orca has said `words` in its utterance `from` or a later one; the index
    // of that utterance, or -1 when it did not say them in time.
    int wait_for_index(const QString& words, int from, int limit_ms = orca_limit_ms)
    {
        const QDeadlineTimer deadline(limit_ms);
        for (;;) {
            collect();
            const int at = said_at(words, from);
            if (at >= 0 || deadline.hasExpired())
                return at;
            wait_for_lines();
        }
    }

    // When Orca said `words` (in one utterance, or across two that follow each other)
    // since `since_ms`; -1 when it did not.
    qint64 heard(const QString& words, qint64 since_ms = 0)
    {
        collect();
        const int at = said_at(words, first_since(since_ms));
        return at < 0 ? -1 : spoken[at].at_ms;
    }

    // The first utterance stamped `since_ms` or later.
    int first_since(qint64 since_ms) const
    {
        int index = 0;
        while (index < spoken.size() && spoken[index].at_ms < since_ms)
            ++index;
        return index;
    }

    // Waits until Orca has written nothing for `orca_quiet_ms`, and takes what it wrote;
    // false when it did not fall quiet in time.
    bool wait_until_quiet()
    {
        const QDeadlineTimer deadline(orca_limit_ms);
        QElapsedTimer quiet;
        quiet.start();
        for (;;) {
            const auto lines = log.size();
            collect();
            if (log.size() != lines)
                quiet.restart();
            if (quiet.elapsed() >= orca_quiet_ms)
                return true;
            if (deadline.hasExpired())
                return false;
            wait_for_lines();
        }
    }

    QStringList transcript(qint64 since_ms) const
    {
        QStringList lines;
        for (const Said& s : spoken)
            if (s.at_ms >= since_ms)
                lines << QStringLiteral("%1 ms: %2").arg(s.at_ms - since_ms, 6).arg(s.words);
        return lines;
    }

    // Reads what Orca has said so far.
    void collect()
    {
        // The words are quoted; Orca may add the voice after them, bare or in a list.
        static const QRegularExpression speech_RE(
            QStringLiteral("SPEECH OUTPUT: '(.*?)'(?=\\s*[[{]|\\s*$|\\s+voice=)"));
        for (const Line& line : stamped_lines(orca_, QProcess::StandardError)) {
            log << line.text;
            const QRegularExpressionMatch match = speech_RE.match(line.text);
            if (match.hasMatch())
                spoken << Said{line.at_ms, match.captured(1)};
        }
    }

    QList<Said> spoken;
    // Everything Orca wrote: why it said what it said, for a row that fails.
    QStringList log;

private:
    // Waits a little for Orca's next lines, and lets the test's other children, the tool
    // among them, be read meanwhile: a pipe nobody reads stops its writer once full.
    void wait_for_lines()
    {
        orca_.waitForReadyRead(100);
        QCoreApplication::processEvents();
    }

    // The index of the first utterance from `from` on that says `words`, alone or with the
    // one before it; -1 when there is none.
    int said_at(const QString& words, int from) const
    {
        QString previous;
        for (int index = from; index < spoken.size(); ++index) {
            const QString& now = spoken[index].words;
            if (now.contains(words, Qt::CaseInsensitive)
                || (!previous.contains(words, Qt::CaseInsensitive)
                    && (previous + ' ' + now).contains(words, Qt::CaseInsensitive)))
                return index;
            previous = now;
        }
        return -1;
    }

    static void write(const QString& path, const QByteArray& text)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
    }

    QTemporaryDir home_;
    QProcess window_manager_;
    QProcess orca_;
};

}  // namespace

class TestScreenReader : public QObject {
    Q_OBJECT

private:
    Xvfb xvfb;
    QString display;
    AccessibilityBus bus;
    std::unique_ptr<Orca> orca;
    QTemporaryDir state_dir;
    QTemporaryDir tmp;
    std::unique_ptr<QProcess> tool;
    QList<Line> tool_log;
    qint64 row_start = 0;

    void configure(const QString& name)
    {
        QCOMPARE(run_child(QStringLiteral(SIMULATOR), {"--dfu-util-command", "setup_prepared_config", name},
                           {{"DFU_UTIL_SIMULATOR_STATE", state_dir.path()}})
                     .exit_code,
                 0);
    }

    void start_tool(const QString& configuration, bool fast, const QStringList& options)
    {
        configure(configuration);
        QProcessEnvironment env = Xvfb::tool_environment(display, tmp.path(), state_dir.path());
        env.insert("DBUS_SESSION_BUS_ADDRESS", bus.address());
        env.insert("QT_MESSAGE_PATTERN", "%{time hh:mm:ss.zzz} %{message}");
        if (fast)
            env.insert("DFU_UTIL_SIMULATOR_FAST", "1");
        // dfu-util 0.11, as Debian ships it: an erase phase before the write.
        env.insert("DFU_UTIL_SIMULATOR_DIALECT", "0.11");
        tool = std::make_unique<QProcess>();
        tool->setProcessEnvironment(env);
        tool_log.clear();
        tool->start(QStringLiteral(TOOL_EXECUTABLE), QStringList{"-s"} + options);
        QVERIFY(tool->waitForStarted());
    }

    void press(const QString& keys)
    {
        // The tool's window, by its process: its title is in the tool's language.
        const ChildRun found = run_child(
            QStringLiteral("xdotool"),
            {"search", "--sync", "--onlyvisible", "--pid", QString::number(tool->processId())}, {{"DISPLAY", display}});
        QVERIFY(!found.out.isEmpty());
        QCOMPARE(run_child(QStringLiteral("xdotool"), QStringList{"key", "--delay", "200"} + keys.split(' '),
                           {{"DISPLAY", display}})
                     .exit_code,
                 0);
    }

    // The notices the tool showed in this row that a person must hear, from its log, in
    // order, with when it showed them. At the unit's own pace, that is every one: each
    // stays at least the seconds the unit is away. In the simulator's fast mode a unit is
    // back within half a second, so a notice it ends lives as long as the machine takes to
    // see it back: only the notice still shown at the row's end counts there.
    QList<Line> notices_to_hear(bool fast)
    {
        QCoreApplication::processEvents();
        tool_log << stamped_lines(*tool, QProcess::StandardError);
        QList<Line> notices;
        bool shown = false;
        for (const Line& line : tool_log) {
            if (line.text.startsWith(QLatin1String("Notice: "))) {
                if (fast && shown)
                    notices.removeLast();
                notices << Line{line.at_ms, line.text.mid(8)};
                shown = true;
            } else if (line.text == QLatin1String("Notice cleared")) {
                if (fast && shown)
                    notices.removeLast();
                shown = false;
            }
        }
        return notices;
    }

private slots:
    void initTestCase()
    {
        display = xvfb.start();
        QVERIFY2(!display.isEmpty(), "Xvfb is part of the set-up");
        QVERIFY2(bus.start(display), "dbus-daemon, at-spi-bus-launcher and xprop are part of the set-up");
        orca = std::make_unique<Orca>();
        QVERIFY2(orca->start(bus.environment(display)),
                 "orca, speech-dispatcher-espeak-ng and openbox are part of the set-up");
    }

    void cleanup()
    {
        qInfo().noquote() << "Orca said:\n  " + orca->transcript(row_start).join("\n  ");
        if (QTest::currentTestFailed())
            qInfo().noquote() << "Orca's log, last lines:\n" + orca->log.mid(orca->log.size() - 300).join('\n');
        if (tool) {
            tool->terminate();
            if (!tool->waitForFinished(5000))
                tool->kill();
            tool->waitForFinished();
            tool.reset();
        }
        // What Orca says of the window going is taken now: Orca 48 stamps no time on its
        // lines, so a line read in the next row would count as said there.
        orca->wait_until_quiet();
    }

    // Each row is one situation, driven by keys and by the simulated unit, as a list of
    // steps: "unit NAME" sets up the unit (or lets a held one go on: "unit release"),
    // "press KEYS" types, "hear WORDS" waits until Orca has said them, "once WORDS" checks
    // that it said them exactly once so far, "review" reads the window line by line with
    // Orca's flat review, "pause MS" lets time pass. Orca must never say the row's
    // forbidden words, and must say every notice, in the order the tool showed them.
    void a_person_hears_the_situation_data()
    {
        // The unit, then any options of the tool's.
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("fast");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("never");

        const QStringList placeholders{"This text should not be visible", "%1", "%p"};
        QTest::newRow("start with no unit") << "no_unit" << true
                                            << QStringList{"hear " + title, "hear 1. Turn off the device",
                                                           "hear 3. Connect USB cable", "hear " + cable_hint}
                                            << placeholders + QStringList{offered};
        QTest::newRow("unit found, then the upgrade to its verdict")
            << "no_unit" << false
            << QStringList{"hear " + cable_hint,
                           "unit default",
                           "hear " + offered,
                           "hear Connected to an M30 with firmware version C1",
                           "pause 2000",
                           "once Connected to an M30 with firmware version C1",
                           "press Return",
                           "hear Upgrading firmware",
                           "hear erasing",
                           "hear writing",
                           "hear percent",
                           "hear Firmware written. Put the unit into upgrade mode again",
                           "hear Uploading & verifying",
                           "hear Done. Disconnect USB cable.",
                           "hear Connected to an M30 with firmware version C2"}
            << placeholders + QStringList{"% 3"};
        // In the user's language, German here: the tool's words, never its English ones. At
        // the unit's own pace, as Orca 48 on a busy machine fell behind the fast mode's events.
        QTest::newRow("in German, the upgrade to its verdict")
            << "default --language de" << false << QStringList{"hear Strobix Firmware-Update",
                                                               "hear 4. Hier klicken: Update starten",
                                                               "press Return",
                                                               "hear Firmware-Update",
                                                               "hear Firmware geschrieben.",
                                                               "hear Fertig. USB-Kabel abziehen."}
            << placeholders + QStringList{offered, "Done. Disconnect USB cable.", "Upgrading firmware"};
        // Right to left, Arabic here: the window reads the other way, and Orca hears the
        // same upgrade in its words, never the English ones.
        QTest::newRow("in Arabic, the upgrade to its verdict")
            << "default --language ar" << false << QStringList{"hear أداة Strobix لترقية البرنامج الثابت",
                                                               "hear ٤. انقر هنا لبدء الترقية",
                                                               "press Return",
                                                               "hear جارٍ ترقية البرنامج الثابت",
                                                               "hear تمت كتابة البرنامج الثابت.",
                                                               "hear تم. افصل كبل USB."}
            << placeholders + QStringList{offered, "Done. Disconnect USB cable.", "Upgrading firmware"};
        QTest::newRow("Return as soon as the upgrade is offered")
            << "no_unit" << true
            << QStringList{"unit default", "hear " + offered, "press Return", "hear Upgrading firmware", "hear percent"}
            << placeholders + QStringList{"notification Connected to an M30 with firmware version C1"};
        QTest::newRow("unit that does not come back")
            << "default" << true
            << QStringList{"hear " + offered, "unit no_return", "press Return",
                           "hear Firmware written. Put the unit into upgrade mode again (steps 1 to 3)"}
            << placeholders;
        QTest::newRow("read-back differs")
            << "corrupt_write" << true
            << QStringList{"hear " + offered, "press Return", "hear FW differs",
                           "hear The firmware read back from the unit differs from the carried one."}
            << placeholders;
        QTest::newRow("another product")
            << "other_product" << true
            << QStringList{"hear This unit is not a Strobix M30, so this tool cannot upgrade it."} << placeholders;
        QTest::newRow("blank product record")
            << "blank_otp" << true
            << QStringList{"hear This unit's product record is blank, so this tool cannot upgrade it."} << placeholders;
        QTest::newRow("no access to the unit")
            << "no_access" << true
            << QStringList{"hear A unit in upgrade mode is connected, but this computer does not let the tool open it."}
            << placeholders;
        // Escape asks only once the write is under way: before it, it closes the tool. The
        // unit holds its write until the tool stops it, so that neither question can come
        // too late. Going on hands the keyboard back to the bar, which Orca then names.
        QTest::newRow("stop question asked twice, go on then stop")
            << "held_write" << true
            << QStringList{"hear " + offered,    "press Return",
                           "hear " + writing,    "press Escape",
                           "hear " + question,   "hear Go on writing",
                           "press Return",       "hear " + writing,
                           "press Escape",       "hear " + question,
                           "hear Go on writing", "press alt+s",
                           "hear stopped",       "hear The tool has stopped. Close it and start it again to go on."}
            << placeholders;
        QTest::newRow("flat review reads a notice shown later")
            << "no_unit" << true
            << QStringList{"hear " + cable_hint,
                           "unit other_product",
                           "hear This unit is not a Strobix M30",
                           "pause 2000",
                           "review",
                           "hear This unit is not a Strobix M30, so this tool cannot upgrade it.",
                           "hear 3. Connect USB cable"}
            << placeholders;
        // The unit holds its write, and its read-back, until the row has done its step there.
        QTest::newRow("stop question closed by the end of the write")
            << "held_write" << false
            << QStringList{"hear " + offered,
                           "press Return",
                           "hear " + writing,
                           "press Escape",
                           "hear " + question,
                           "unit release",
                           "hear Firmware written. Put the unit into upgrade mode again"}
            << placeholders;
        QTest::newRow("Escape during the read-back")
            << "held_readback" << true
            << QStringList{"hear Uploading & verifying", "press Escape", "hear stopped",
                           "hear The tool has stopped. Close it and start it again to go on."}
            << placeholders + QStringList{"Done. Disconnect USB cable."};
        QTest::newRow("unplugged after the verdict")
            << "default" << true
            << QStringList{"hear " + offered, "press Return", "hear Done. Disconnect USB cable.", "unit no_unit",
                           "hear " + cable_hint}
            << placeholders;
    }

    void a_person_hears_the_situation()
    {
        QFETCH(QString, unit);
        QFETCH(bool, fast);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, never);

        orca->collect();
        row_start = now_ms();
        start_tool(unit.section(' ', 0, 0), fast, unit.section(' ', 1).split(' ', Qt::SkipEmptyParts));
        qint64 since = row_start;
        // After a flat review, its lines count in any order: Orca 43 and 48 order the
        // lines of texts side by side differently.
        bool in_order = true;
        for (const QString& step : steps) {
            const QString verb = step.section(' ', 0, 0);
            const QString rest = step.section(' ', 1);
            if (verb == "unit") {
                configure(rest);
            } else if (verb == "press") {
                press(rest);
            } else if (verb == "review") {
                // Orca's flat review on the keypad: up to the window's first line, then
                // line by line down to its last.
                press(QStringLiteral("KP_Home ").repeated(12).trimmed());
                // What it said on the way up is taken before the way down begins: Orca 48
                // stamps no time on its words, so they count from when they are read.
                orca->wait_until_quiet();
                since = now_ms();
                in_order = false;
                press(QStringLiteral("KP_Page_Up ").repeated(14).trimmed());
            } else if (verb == "once") {
                // Said already, and not again since.
                const qint64 first = orca->heard(rest, row_start);
                QVERIFY2(first >= 0, qPrintable("Orca never said: " + rest));
                QVERIFY2(orca->heard(rest, first + 1) < 0, qPrintable("Orca said more than once: " + rest));
            } else if (verb == "pause") {
                QTest::qWait(rest.toInt());
            } else {
                QVERIFY2(orca->wait_for(rest, orca_limit_ms, since), qPrintable("Orca never said: " + rest));
                if (in_order)
                    since = orca->heard(rest, since);
            }
        }
        // Late words still count against the row.
        orca->wait_until_quiet();
        for (const QString& words : never)
            QVERIFY2(orca->heard(words, row_start) < 0, qPrintable("Orca said: " + words));
        // The log names the notices in English, as support reads them: a row in another
        // language names the words Orca must say itself.
        const bool in_english = !unit.contains(QStringLiteral("--language"));
        // Each notice is heard, in the order the tool showed them: one heard only after a
        // later one would tell the person of a situation already over. How soon is printed,
        // not judged: Orca 48 stamps its words when the test reads them, and a busy machine
        // delays both.
        int after = 0;
        for (const Line& notice : in_english ? notices_to_hear(fast) : QList<Line>()) {
            // Orca may take the words from the window a moment before the log line is out.
            const int at = orca->wait_for_index(notice.text, std::max(after, orca->first_since(notice.at_ms - 1000)));
            QVERIFY2(at >= 0, qPrintable("Orca never said the notice, or not after the one before it: " + notice.text));
            qInfo().noquote() << QStringLiteral("Orca said the notice %1 ms after the tool showed it: %2")
                                     .arg(orca->spoken[at].at_ms - notice.at_ms)
                                     .arg(notice.text);
            after = at;
        }
    }
};

QTEST_GUILESS_MAIN(TestScreenReader)
#include "test_screen_reader.moc"
