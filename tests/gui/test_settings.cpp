// The GUI settings file: the default content, the reader's rules, lookups and text forms.

#include "gui/settings/settings.h"
#include "support/log_capture.h"

#include <QtTest>

using Settings::CircleData;
using Settings::GUI;
using Settings::LabelData;

namespace {

const QString default_file = QStringLiteral(":resources/settings_GUI.json");

// One label entry read from a "labels" array that holds only `element`.
LabelData single_label(const QString& element)
{
    // The element is wrapped in a one-entry labels array; QList::value(0) gives a
    // default-constructed LabelData when the reader produced no entry, so an absent entry and an
    // all-default one look the same here.
    const GUI gui(QStringLiteral("{\"labels\": [%1]}").arg(element));
    return gui.labels.value(0);
}

// Same wrapping as single_label, but for the circles array; a missing entry also comes back
// default-constructed.
CircleData single_circle(const QString& element)
{
    const GUI gui(QStringLiteral("{\"circles\": [%1]}").arg(element));
    return gui.circles.value(0);
}

}  // namespace

// Checks the settings only through what GUI exposes: the valid flag, the labels and circles lists,
// the label and text lookups and the QString forms, once against the carried file and otherwise
// against small JSON texts built inline.
class TestSettings : public QObject {
    Q_OBJECT

private slots:
    // What the program relies on in the file it carries: the labels it looks up, with the
    // placeholders it fills and the line feeds the reader must keep (written raw in the file).
    void default_file_labels_data()
    {
        // id is looked up with GUI::label, pieces are substrings the text must hold, lines is the
        // count of line feeds plus one, and create is the entry's create flag.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("create");
        // Five lines means four line feeds in the title's text: count('\n') gives 4, and 4 + 1 =
        // 5.
        QTest::newRow("title") << "2" << QStringList{"Firmware upgrade", "%1"} << 5 << true;
        QTest::newRow("version") << "4" << QStringList{"Firmware version:", "%1"} << 4 << true;
        // The line feed plus four spaces must survive reading, so the indent after each break in
        // step 7b is kept.
        QTest::newRow("step 2, four lines")
            << "7b" << QStringList{"2. Hold", "\n    under", "\n    pushing"} << 4 << true;
        QTest::newRow("button caption") << "8b2" << QStringList{"4. Click here to start upgrade"} << 1 << false;
        QTest::newRow("cable hint") << "status_noDev" << QStringList{"'Micro B'"} << 2 << true;
        QTest::newRow("connected") << "status_devConn" << QStringList{"Connected to an %1."} << 2 << false;
        // Both %1 and %2 stay literal; reading fills in no placeholder.
        QTest::newRow("revision") << "status_devRev" << QStringList{"%1", "%2"} << 2 << false;
        QTest::newRow("revision unknown")
            << "status_devRevUnknown" << QStringList{"%1", "unknown firmware"} << 2 << false;
        QTest::newRow("simulator mode") << "sim_mode" << QStringList{"Simulator mode"} << 1 << false;
        QTest::newRow("notice frame") << "notice" << QStringList{"%1"} << 1 << false;
        QTest::newRow("unreadable unit") << "notice_unreadable" << QStringList{"(%1)"} << 1 << false;
        QTest::newRow("download failed") << "notice_downloadFailed" << QStringList{"(%1)"} << 1 << false;
        QTest::newRow("another product") << "notice_otherProduct" << QStringList{"not a %1"} << 1 << false;
    }
    void default_file_labels()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, pieces);
        QFETCH(int, lines);
        QFETCH(bool, create);
        // Each row reads the file afresh, so no row depends on another.
        const GUI gui = Settings::make_GUI(default_file);
        QVERIFY(gui.valid);
        // label() returns a pointer into gui.labels or nullptr; the QVERIFY below ends the row
        // before a null pointer could be dereferenced.
        const LabelData* label = gui.label(id);
        QVERIFY(label);
        for (const QString& piece : pieces)
            QVERIFY2(label->text.contains(piece), qPrintable(piece));
        // A text with no line feed counts as one line.
        QCOMPARE(label->text.count('\n') + 1, lines);
        QCOMPARE(label->create, create);
    }

    void default_file_order_and_circles()
    {
        const GUI gui = Settings::make_GUI(default_file);
        QStringList ids;
        for (const LabelData& label : gui.labels)
            ids << label.id;
        // Comparing a list pins both which ids come first and their order, so reordering the first
        // fourteen entries of the file fails here.
        QCOMPARE(ids.mid(0, 14),
                 (QStringList{"2", "4", "5", "7a", "7b", "9", "8b2", "status_noDev", "status_devConn", "status_devRev",
                              "status_devRevUnknown", "app_name", "sim_mode", "debug_mode"}));
        // The notice line and its texts, and the words of the question before a write is
        // stopped, follow the design's labels; none becomes a label.
        for (const QString& id : ids.mid(14)) {
            // Every id after the fourteenth must start with one of two prefixes; the loop does not
            // run at all if the file holds exactly fourteen entries.
            QVERIFY2(id.startsWith("notice") || id.startsWith("stop_question"), qPrintable(id));
            // The pointer cannot be null, because id was taken from gui.labels itself.
            QVERIFY(!gui.label(id)->create);
            QVERIFY(!gui.text(id).isEmpty());
        }

        // The form gives name, centre, radius, pen width and the colour as #AARRGGBB in lower
        // case.
        QCOMPARE(gui.circles.size(), 2);
        QCOMPARE(QString(gui.circles[0]), QStringLiteral("Circle 'On button': (283,355), r=15, w=15, color=#60ff4040"));
        QCOMPARE(QString(gui.circles[1]),
                 QStringLiteral("Circle 'Menu button D': (386,316), r=13, w=13, color=#60ff4040"));
        // QColor takes red, green, blue, then alpha: 0xFF, 0x40, 0x40 and 0x60 are the same colour
        // the form above writes as #60ff4040.
        QCOMPARE(gui.circles[0].color, QColor(0xFF, 0x40, 0x40, 0x60));
    }

    void lookup_takes_first_exact_match()
    {
        // Two entries have the identical id, and a third differs from them only in case.
        const GUI gui(QStringLiteral(R"({"labels": [
            {"id": "status_noDev", "text": "first"},
            {"id": "status_noDev", "text": "second"},
            {"id": "Status_NoDev", "text": "other case"}]})"));
        // The capture starts after the GUI is built, so it collects only what the lookups log.
        LogCapture log;
        // The lookup returns the address of the first matching element in the list, not a copy of
        // it.
        QCOMPARE(gui.label("status_noDev"), &gui.labels[0]);
        QCOMPARE(gui.text("status_noDev"), QStringLiteral("first"));
        // Matching is case-sensitive, so the differently cased id finds only the third entry.
        QCOMPARE(gui.text("Status_NoDev"), QStringLiteral("other case"));
        // A found id logs nothing, even when it occurs more than once.
        QVERIFY(log.messages().isEmpty());
    }

    void missing_id_warns_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("absent") << "status_devConn";
        // This id differs from the stored status_noDev only in case, and it still counts as
        // missing.
        QTest::newRow("differs in case") << "status_nodev";
    }
    void missing_id_warns()
    {
        QFETCH(QString, id);
        const GUI gui(QStringLiteral(R"({"labels": [{"id": "status_noDev", "text": "x"}]})"));
        LogCapture log;
        QCOMPARE(gui.label(id), nullptr);
        // A missing id gives an empty QString from text().
        QCOMPARE(gui.text(id), QString());
        const QString warning = QStringLiteral("No matching label with id \"%1\" found").arg(id);
        // Each of the two lookups warns once, so the same warning is expected twice, in call
        // order.
        QCOMPARE(log.messages(QtWarningMsg), (QStringList{warning, warning}));
    }

    void unusable_text_gives_valid_empty_settings_data()
    {
        QTest::addColumn<QString>("text");
        // None of these texts is a JSON object holding arrays under labels and circles, yet each
        // one still gives a valid GUI with no entries.
        QTest::newRow("not JSON") << "this is not JSON";
        QTest::newRow("empty") << "";
        QTest::newRow("top level array") << "[1, 2]";
        QTest::newRow("arrays missing") << "{\"other\": 1}";
        QTest::newRow("not arrays") << "{\"labels\": {\"id\": \"2\"}, \"circles\": \"x\"}";
    }
    void unusable_text_gives_valid_empty_settings()
    {
        QFETCH(QString, text);
        const GUI gui(text);
        QVERIFY(gui.valid);
        QVERIFY(gui.labels.isEmpty());
        QVERIFY(gui.circles.isEmpty());
        // In the cases shown, valid separates a GUI built from text, usable or not, from a
        // default-constructed one.
        QVERIFY(!GUI().valid);
    }

    // The reader leaks in Qt 5.15 on such a file (see tests/fuzz/lsan.supp); what the tool
    // makes of it is still defined: the last of the repeated keys counts.
    void repeated_key_last_one_counts()
    {
        // The labels key and the text key inside one entry each appear twice; the second of each
        // wins, and the single circles key between the two labels keys is still read.
        const GUI gui(QStringLiteral(R"({"labels": [{"id": "first"}], "circles": [{"name": "c"}],
                                         "labels": [{"id": "second", "text": "t", "text": "u"}]})"));
        QCOMPARE(gui.labels.size(), 1);
        QCOMPARE(gui.labels[0].id, QStringLiteral("second"));
        QCOMPARE(gui.labels[0].text, QStringLiteral("u"));
        QCOMPARE(gui.circles.size(), 1);
    }

    void label_reading_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("create");
        QTest::addColumn<bool>("white");
        // These are the defaults of an entry with no usable keys: empty id and text, position
        // (-1,-1), size -1, and create and white both true.
        QTest::newRow("empty object") << "{}"
                                      << "" << QPoint(-1, -1) << -1 << "" << true << true;
        // An element that is not an object still gives one all-default entry rather than being
        // skipped, so the list keeps size 1.
        QTest::newRow("number element") << "5"
                                        << "" << QPoint(-1, -1) << -1 << "" << true << true;
        QTest::newRow("string element") << "\"2\""
                                        << "" << QPoint(-1, -1) << -1 << "" << true << true;
        // Each coordinate is read on its own, so a missing y stays at -1.
        QTest::newRow("position only x") << R"({"position": {"x": 37}})"
                                         << "" << QPoint(37, -1) << -1 << "" << true << true;
        QTest::newRow("position not an object") << R"({"position": 5})"
                                                << "" << QPoint(-1, -1) << -1 << "" << true << true;
        // Negative coordinates are kept as read.
        QTest::newRow("negative position") << R"({"position": {"x": -4, "y": 0}})"
                                           << "" << QPoint(-4, 0) << -1 << "" << true << true;
        QTest::newRow("size 12") << R"({"size": 12})"
                                 << "" << QPoint(-1, -1) << 12 << "" << true << true;
        // A size that is present but not a whole 32-bit number gives 0, not the default -1: 12.5,
        // 1e10 and the string "12" all read as 0.
        QTest::newRow("size 12.5") << R"({"size": 12.5})"
                                   << "" << QPoint(-1, -1) << 0 << "" << true << true;
        QTest::newRow("size beyond 32 bits") << R"({"size": 1e10})"
                                             << "" << QPoint(-1, -1) << 0 << "" << true << true;
        QTest::newRow("size as string") << R"({"size": "12"})"
                                        << "" << QPoint(-1, -1) << 0 << "" << true << true;
        // The flags must be JSON booleans: the string "true" for create and the number 1 for white
        // both read as false, while a missing flag reads as true.
        QTest::newRow("create as string") << R"({"create": "true"})"
                                          << "" << QPoint(-1, -1) << -1 << "" << false << true;
        QTest::newRow("white as number") << R"({"white": 1})"
                                         << "" << QPoint(-1, -1) << -1 << "" << true << false;
        QTest::newRow("flags false") << R"({"create": false, "white": false})"
                                     << "" << QPoint(-1, -1) << -1 << "" << false << false;
        // An id or text that is not a string reads as empty.
        QTest::newRow("id as number") << R"({"id": 7, "text": ["a"]})"
                                      << "" << QPoint(-1, -1) << -1 << "" << true << true;
        QTest::newRow("escapes decoded") << "{\"id\": \"a\\\"b\", \"text\": \"x\\ny\\t\\u00e9\"}"
                                         << "a\"b" << QPoint(-1, -1) << -1 << QString::fromUtf8("x\ny\t\xc3\xa9")
                                         << true << true;
        // An unescaped line feed inside the string is kept as it is, which the carried file relies
        // on.
        QTest::newRow("raw line feed kept") << "{\"text\": \"one\ntwo\"}"
                                            << "" << QPoint(-1, -1) << -1 << "one\ntwo" << true << true;
    }
    void label_reading()
    {
        QFETCH(QString, element);
        const GUI gui(QStringLiteral("{\"labels\": [%1]}").arg(element));
        QCOMPARE(gui.labels.size(), 1);
        const LabelData& label = gui.labels[0];
        // QTEST compares each field with the column of the same name in the current row.
        QTEST(label.id, "id");
        QTEST(label.position, "position");
        QTEST(label.size, "size");
        QTEST(label.text, "text");
        QTEST(label.create, "create");
        QTEST(label.white, "white");
        // No row sets a font, so it stays an empty QString.
        QCOMPARE(label.font, QString());
    }

    void circle_reading_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("color_valid");
        // With no colour key the colour is invalid and nothing is printed after w=; a missing
        // centre reads as (0,0), unlike a label's (-1,-1).
        QTest::newRow("no colour, no centre") << R"({"name": "x", "radius": 5, "pen_width": 2})"
                                              << "Circle 'x': (0,0), r=5, w=2" << false;
        QTest::newRow("not an object") << "3"
                                       << "Circle '': (0,0), r=0, w=0" << false;
        // Upper-case digits in the file come out in lower case, alpha first.
        QTest::newRow("#AARRGGBB") << R"({"color": "#60FF4040", "center": {"x": 1, "y": -2}})"
                                   << "Circle '': (1,-2), r=0, w=0, color=#60ff4040" << true;
        // #RGB repeats each digit and is fully opaque, so #fff gives #ffffffff.
        QTest::newRow("#RGB") << R"({"color": "#fff"})"
                              << "Circle '': (0,0), r=0, w=0, color=#ffffffff" << true;
        // With 16 bits per channel, the form keeps the top byte of each: ffff, 0000, 0000 gives
        // #ffff0000.
        QTest::newRow("#RRRRGGGGBBBB") << R"({"color": "#ffff00000000"})"
                                       << "Circle '': (0,0), r=0, w=0, color=#ffff0000" << true;
        QTest::newRow("SVG keyword") << R"({"color": "navy"})"
                                     << "Circle '': (0,0), r=0, w=0, color=#ff000080" << true;
        // Five digits is not one of the accepted lengths, so the colour is invalid.
        QTest::newRow("five digits") << R"({"color": "#12345"})"
                                     << "Circle '': (0,0), r=0, w=0" << false;
        QTest::newRow("colour as number") << R"({"color": 255})"
                                          << "Circle '': (0,0), r=0, w=0" << false;
        // A fractional radius and a pen width given as a string both read as 0.
        QTest::newRow("radius 2.5") << R"({"radius": 2.5, "pen_width": "3"})"
                                    << "Circle '': (0,0), r=0, w=0" << false;
    }
    void circle_reading()
    {
        QFETCH(QString, element);
        QFETCH(QString, form);
        QFETCH(bool, color_valid);
        const CircleData circle = single_circle(element);
        QCOMPARE(circle.color.isValid(), color_valid);
        // The form of an invalid colour says nothing worth pinning down.
        QVERIFY2(QString(circle).startsWith(form), qPrintable(QString(circle)));
    }

    void label_text_form_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("form");
        // The form is Label 'id': (x,y) {flags} font='font':size: 'text'. The braces list only
        // flags that are false, not-white before no-create, and stay empty when both flags are
        // true.
        QTest::newRow("defaults") << R"({"id": "9", "position": {"x": 37, "y": 428}, "text": "3. Connect"})"
                                  << "Label '9': (37,428) {} font='':-1: '3. Connect'";
        QTest::newRow("not white") << R"({"id": "a", "white": false, "font": "Serif", "size": 14})"
                                   << "Label 'a': (-1,-1) {not-white} font='Serif':14: ''";
        QTest::newRow("no create") << R"({"id": "b", "create": false})"
                                   << "Label 'b': (-1,-1) {no-create} font='':-1: ''";
        QTest::newRow("neither") << R"({"id": "c", "create": false, "white": false})"
                                 << "Label 'c': (-1,-1) {not-white no-create} font='':-1: ''";
        // Placeholders in an entry's own words stay as they are.
        QTest::newRow("placeholders kept") << R"({"id": "%2", "font": "%1", "text": "an %1 with %2"})"
                                           << "Label '%2': (-1,-1) {} font='%1':-1: 'an %1 with %2'";
    }
    void label_text_form()
    {
        QFETCH(QString, element);
        QFETCH(QString, form);
        QCOMPARE(QString(single_label(element)), form);
    }

    void settings_text_form()
    {
        // The expected form is a heading, then one tab-indented line per circle and then per
        // label, each line ending in a line feed.
        const GUI gui(QStringLiteral("{\"circles\": [{\"name\": \"c\", \"radius\": 1, \"color\": \"#01020304\"}],"
                                     " \"labels\": [{\"id\": \"x\", \"text\": \"t\"}]}"));
        const QString form = QStringLiteral("GUI settings:\n"
                                            "\tCircle 'c': (0,0), r=1, w=0, color=#01020304\n"
                                            "\tLabel 'x': (-1,-1) {} font='':-1: 't'\n");
        QCOMPARE(QString(gui), form);
        // A default GUI prints Invalid after the heading, with no line feed after it.
        QCOMPARE(QString(GUI()), QStringLiteral("GUI settings:\n\tInvalid"));

        LogCapture log;
        // When streamed into qInfo, a label and a circle appear quoted like strings, while a GUI
        // is written bare, its tab and line feed intact.
        qInfo() << gui.labels[0] << gui.circles[0] << QStringLiteral("next");
        qInfo() << GUI() << QStringLiteral("next");
        // Each qInfo call is one captured message, with spaces between its items.
        QCOMPARE(log.messages(), (QStringList{"\"Label 'x': (-1,-1) {} font='':-1: 't'\" \"Circle 'c': (0,0), r=1, "
                                              "w=0, color=#01020304\" \"next\"",
                                              "GUI settings:\n\tInvalid \"next\""}));
    }

    void missing_file_throws()
    {
        const QString name = QStringLiteral("/nonexistent/settings_GUI.json");
        try {
            // make_GUI throws a plain QString, so only a catch of const QString& receives it.
            Settings::make_GUI(name);
            // Reached only if make_GUI returned instead of throwing.
            QFAIL("no error for a missing file");
        } catch (const QString& error) {
            // The message is a fixed prefix followed by the path exactly as it was passed.
            QCOMPARE(error, QStringLiteral("Couldn't open file: ") + name);
        }
    }
};

QTEST_MAIN(TestSettings)
#include "test_settings.moc"
