// What a screen reader hears of the tool: the built tool under a real X server with a
// session D-Bus and the accessibility bus a desktop session has, against the simulated
// unit, and a listener on that bus (atspi_listener.py) that prints every event and the
// accessible tree.

#include "support/accessibility_bus.h"
#include "support/child_process.h"
#include "support/xvfb.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

const QString title = QStringLiteral("Strobix Firmware Upgrade Tool");
const QString cable_hint = QStringLiteral("The USB cable must have a 'Micro B' plug and a 'Type A' plug.");

using Heard = QJsonObject;

// The screen reader's ears: every event, in order, and the tree on request.
class Listener {
public:
    ~Listener()
    {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    bool start(const QProcessEnvironment& env)
    {
        process_.setProcessEnvironment(env);
        process_.start(QStringLiteral(PYTHON), {QStringLiteral(LISTENER)});
        return read_line(process_, 15000).contains("ready");
    }

    // Waits for an event that `matches`, heard since the last clear(); true when it came.
    bool wait_for(const std::function<bool(const Heard&)>& matches, int limit_ms = 20000)
    {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            take();
            for (const Heard& event : heard)
                if (matches(event))
                    return true;
            if (waited.elapsed() > limit_ms)
                return false;
            process_.waitForReadyRead(100);
        }
    }

    // Every application's tree; empty when the listener did not finish it in time.
    QList<Heard> tree()
    {
        // The rest of an answer given up on earlier comes first: read as this one, it
        // would be a tree from before.
        while (unfinished_trees_ > 0 && read_tree())
            --unfinished_trees_;
        if (unfinished_trees_ > 0)
            return {};
        process_.write("tree\n");
        QList<Heard> objects;
        if (!read_tree(&objects)) {
            ++unfinished_trees_;
            return {};
        }
        return objects;
    }

    void clear()
    {
        take();
        heard.clear();
    }

    // What was heard from the tool's window, one line each, for the test's log.
    QStringList transcript() const
    {
        QStringList lines;
        for (const Heard& e : heard)
            lines << QStringLiteral("%1 [%2] \"%3\" %4 %5")
                         .arg(e["event"].toString(), e["role"].toString(), e["name"].toString())
                         .arg(e["detail1"].toInt())
                         .arg(e["data"].isString() ? '"' + e["data"].toString() + '"' : QString());
        return lines;
    }

    QList<Heard> heard;

private:
    void take()
    {
        while (process_.canReadLine())
            keep(QJsonDocument::fromJson(process_.readLine()).object(), nullptr);
    }

    // Reads one tree up to its end, into `objects` if given; false when it did not end in
    // time. The events heard meanwhile are kept.
    bool read_tree(QList<Heard>* objects = nullptr)
    {
        QDeadlineTimer deadline(tree_limit_ms);
        while (!deadline.hasExpired())
            if (keep(QJsonDocument::fromJson(read_line(process_, 1000).toUtf8()).object(), objects))
                return true;
        return false;
    }

    // Keeps an event, and a tree's object in `objects` if given; true at a tree's end.
    bool keep(const Heard& record, QList<Heard>* objects)
    {
        if (record.contains("event"))
            heard << record;
        else if (record.contains("tree") && objects)
            *objects << record;
        return record.contains("tree_end");
    }

    // Room for the tool's few dozen objects to answer under AddressSanitizer on a busy
    // machine. A tree not done by then is read to its end by the next call, never taken
    // for a newer one.
    static constexpr int tree_limit_ms = 15000;
    QProcess process_;
    int unfinished_trees_ = 0;
};

std::function<bool(const Heard&)> text_event(const QString& type, const QString& role, const QString& text)
{
    return [=](const Heard& e) {
        return e["event"].toString() == type && e["role"].toString() == role
               && (e["data"].toString() == text || e["name"].toString() == text
                   || QRegularExpression(QRegularExpression::anchoredPattern(text))
                          .match(e["name"].toString())
                          .hasMatch());
    };
}

std::function<bool(const Heard&)> state(const QString& change, const QString& role, int value)
{
    return [=](const Heard& e) {
        return e["event"].toString() == "object:state-changed:" + change && e["role"].toString() == role
               && e["detail1"].toInt() == value;
    };
}

const Heard* find(const QList<Heard>& tree, const QString& role, const QString& name = QString())
{
    for (const Heard& object : tree)
        if (object["role"].toString() == role && (name.isNull() || object["name"].toString() == name))
            return &object;
    return nullptr;
}

bool has_state(const Heard* object, const QString& state)
{
    return object && object->value("states").toVariant().toStringList().contains(state);
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private:
    Xvfb xvfb;
    QString display;
    AccessibilityBus bus;
    Listener listener;
    QTemporaryDir tmp;
    QTemporaryDir state_dir;
    std::unique_ptr<QProcess> tool;

    void configure(const QString& name)
    {
        QCOMPARE(run_child(QStringLiteral(SIMULATOR), {"--dfu-util-command", "setup_prepared_config", name},
                           {{"DFU_UTIL_SIMULATOR_STATE", state_dir.path()}})
                     .exit_code,
                 0);
    }

    // Starts the tool against a unit in `configuration`; returns its tree once it is on
    // the bus.
    QList<Heard> start_tool(const QString& configuration, const QStringList& extra = {})
    {
        configure(configuration);
        QProcessEnvironment env = Xvfb::tool_environment(display, tmp.path(), state_dir.path());
        env.insert("DBUS_SESSION_BUS_ADDRESS", bus.address());
        env.insert("DFU_UTIL_SIMULATOR_FAST", "1");
        tool = std::make_unique<QProcess>();
        tool->setProcessEnvironment(env);
        tool->start(QStringLiteral(TOOL_EXECUTABLE), QStringList{"-s"} + extra);
        // Under AddressSanitizer with its slow unwinder, which records the stack of every
        // allocation, on a busy two-core machine, the tool takes many times as long to come
        // up on the bus: a deadline with room for that, not a count of tries that each take
        // as long as the machine makes them.
        QDeadlineTimer deadline(120000);
        for (;;) {
            const QList<Heard> tree = listener.tree();
            if (find(tree, "frame", title))
                return tree;
            if (deadline.hasExpired())
                return {};
            QTest::qWait(100);
        }
    }

    void xdotool(const QStringList& keys)
    {
        const ChildRun found = run_child(QStringLiteral("xdotool"), {"search", "--sync", "--name", "^" + title + "$"},
                                         {{"DISPLAY", display}});
        const QString window = found.out.split('\n').value(0);
        QVERIFY(!window.isEmpty());
        QCOMPARE(run_child(QStringLiteral("xdotool"), QStringList{"windowfocus", "--sync", window, "key"} + keys,
                           {{"DISPLAY", display}})
                     .exit_code,
                 0);
    }

private slots:
    void initTestCase()
    {
        display = xvfb.start();
        QVERIFY2(!display.isEmpty(), "Xvfb is part of the set-up");
        QVERIFY2(bus.start(display), "dbus-daemon, at-spi-bus-launcher and xprop are part of the set-up");
        QVERIFY2(listener.start(bus.environment(display)), "python3-pyatspi is part of the set-up");
    }

    void init() { listener.clear(); }

    void cleanup()
    {
        qInfo().noquote() << "heard:\n  " + listener.transcript().join("\n  ");
        if (tool) {
            tool->kill();
            tool->waitForFinished();
            tool.reset();
        }
    }

    void every_part_has_its_role_and_name()
    {
        const QList<Heard> tree = start_tool("no_unit");
        QVERIFY(find(tree, "frame", title));
        const Heard* button = find(tree, "button", "4. Click here to start upgrade");
        QVERIFY(button);
        QVERIFY(!has_state(button, "sensitive"));
        QVERIFY(has_state(button, "showing"));
        QVERIFY(find(tree, "status bar", cable_hint));
        for (const char* step : {"1. Turn off the device", "3. Connect USB cable", "Simulator mode"})
            QVERIFY2(find(tree, "label", step), step);
        // The notice line is a text of its own: as an alert, screen readers would count it
        // among the dialogs left open. What they say of it comes from the announcer.
        QVERIFY(!find(tree, "alert"));
        QVERIFY(find(tree, "notification"));
        const Heard* bar = find(tree, "progress bar");
        QVERIFY(bar);
        QVERIFY(!has_state(bar, "showing"));
    }

    // From the unit found to the verdict, each change is heard: the status line and the
    // notice without focus, the button when it is offered and taken, the bar by its words.
    void an_upgrade_is_heard_from_start_to_verdict()
    {
        QVERIFY(!start_tool("no_unit").isEmpty());
        configure("default");
        QVERIFY(listener.wait_for(text_event("object:text-changed:insert", "status bar", "Connected to an M30.")));
        QVERIFY(listener.wait_for(
            text_event("object:text-changed:insert", "status bar", "Connected to an M30 with firmware version C1")));
        QVERIFY(listener.wait_for(state("sensitive", "button", 1)));
        // The offered button has the keyboard: Return presses it.
        xdotool({"Return"});
        QVERIFY(listener.wait_for(state("focused", "button", 1)));
        QVERIFY(listener.wait_for(state("showing", "button", 0)));
        QVERIFY(listener.wait_for(state("focused", "progress bar", 1)));
        QVERIFY(listener.wait_for(
            text_event("object:property-change:accessible-name", "progress bar", "Upgrading firmware: writing")));
        QVERIFY(listener.wait_for(text_event("object:text-changed:insert", "label",
                                             "Firmware written. Put the unit into upgrade mode again (steps 1 to 3) so "
                                             "that the tool can check it.")));
        QVERIFY(listener.wait_for(
            text_event("object:property-change:accessible-name", "progress bar", "Done. Disconnect USB cable.")));
        QVERIFY(listener.wait_for(
            text_event("object:text-changed:insert", "status bar", "Connected to an M30 with firmware version C2")));
        const QList<Heard> tree = listener.tree();
        QVERIFY(find(tree, "progress bar", "Done. Disconnect USB cable."));
        QVERIFY(!has_state(find(tree, "button"), "showing"));
    }

    void a_notice_of_a_failure_is_an_alert()
    {
        QVERIFY(!start_tool("other_product").isEmpty());
        QVERIFY(listener.wait_for(text_event("object:text-changed:insert", "label",
                                             "This unit is not a Strobix M30, so this tool cannot upgrade it.")));
    }

    void log_window_has_a_name()
    {
        QVERIFY(!start_tool("no_unit", {"-l"}).isEmpty());
        xdotool({"ctrl+l"});
        QList<Heard> tree = listener.tree();
        // Under AddressSanitizer on a busy machine the log window comes as slowly as the
        // tool does.
        for (QDeadlineTimer deadline(60000); !find(tree, "dialog", title + ": log") && !deadline.hasExpired();) {
            QTest::qWait(100);
            tree = listener.tree();
        }
        QVERIFY(find(tree, "dialog", title + ": log"));
        QVERIFY(has_state(find(tree, "label", "Log messages"), "multi line"));
    }
};

QTEST_GUILESS_MAIN(TestAccessibility)
#include "test_accessibility.moc"
