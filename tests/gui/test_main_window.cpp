// The main window built from the default settings and from small fixtures: geometry at
// the screen's scale, the labels, the download mode and the keys. CTest runs it at 96 and
// at 100 logical dots per inch (QT_FONT_DPI), that is at the scales 1.0 and 1.04.

#include "gui/access/announcer.h"
#include "gui/settings/settings.h"
#include "gui/text/text_markup.h"
#include "gui/window/circle.h"
#include "gui/window/install_button.h"
#include "gui/window/labels.h"
#include "gui/window/main_window.h"
#include "gui/window/main_window_factory.h"
#include "gui/window/notice_label.h"
#include "gui/window/progress_bar.h"
#include "gui/window/window_placement.h"
#include "support/child_process.h"
#include "support/contrast.h"
#include "support/log_capture.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QThread>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// What the window must look like at one screen resolution, in screen pixels.
struct Expected {
    // Device pixels per design pixel that the window reports; 100 / 96 at 100 dpi, so design
    // lengths multiply by about 1.0417.
    double scale;
    // Where the window lands on the 800 x 600 offscreen screen, and its fixed size.
    QRect window;
    // The install button and the progress bar share this one rectangle; the bar covers the button.
    QRect install;
    // Width of the firmware version label, the design's 228 at this scale: int(228 * 100 / 96) is
    // int(237.5), which is 237.
    int fixed_width;
    // The two Circle children, in the order findChildren returns them.
    QRect on_button;
    QRect menu_button;
};

Expected expected_here()
{
    // Rounded because a logical dpi may come back fractional; QT_FONT_DPI sets it for the whole
    // run.
    const int dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchX());
    // 800 x 600 (the offscreen screen) holds the window at this scale where the design
    // puts it, so the window is neither moved nor scaled down to fit.
    if (dpi == 100)
        return {100 / 96.0, QRect(54, 52, 692, 538), QRect(215, 434, 260, 41),
                237,        QRect(280, 355, 30, 30), QRect(389, 316, 26, 26)};
    // Every dpi other than 100 falls here, so a run at some third dpi fails on geometry rather
    // than on a missing case.
    return {1.0, QRect(68, 50, 665, 517), QRect(207, 417, 250, 40),
            228, QRect(268, 340, 30, 30), QRect(373, 303, 26, 26)};
}

// Whether the label's words are drawn in `ink`. A face with thin strokes may cover no
// pixel whole, so a pixel the ink covers at least half counts too: on the label's clear
// ground it has the ink's colour with part of its opacity, within that opacity's rounding.
bool drawn_in(QLabel* label, const QColor& ink)
{
    // grab() renders the label alone, so the pixels outside its words keep the label's clear
    // ground.
    const QImage image = label->grab().toImage();
    // Three steps on each channel absorb the rounding of blending a part-opaque ink.
    const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Alpha of 128 or more is the "covered at least half" test; a faint fringe pixel never
            // matches.
            if (pixel.alpha() >= 128 && near(pixel.red(), ink.red()) && near(pixel.green(), ink.green())
                && near(pixel.blue(), ink.blue()))
                return true;
        }
    return false;
}

// The ink an entry is drawn in when it does not say "white": false; compared through drawn_in, not
// exactly.
const QColor light_grey(175, 175, 175);
const QColor black(0, 0, 0);

// The labels the settings' entries make, without the notice line.
QList<QLabel*> labels_of(MainWindow* window)
{
    // Direct children only, so labels built inside the central widget or the button are not
    // counted.
    QList<QLabel*> labels = window->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    // removeAll on a null noticeLabel matches nothing, since findChildren never returns null
    // entries.
    labels.removeAll(window->noticeLabel);
    return labels;
}

// The one label whose text holds `piece`, or null.
QLabel* label_with(MainWindow* window, const QString& piece)
{
    // Holds the first match; a second match makes the search fail, so QVERIFY(label) also proves
    // the piece is unique.
    QLabel* found = nullptr;
    for (QLabel* label : labels_of(window)) {
        if (label->text().contains(piece)) {
            if (found)
                return nullptr;
            found = label;
        }
    }
    return found;
}

Settings::Settings settings_from(const QString& text)
{
    // Only the GUI text comes from the caller; the firmware fields are fixed so the title and
    // version texts have a known revision "C2" to show.
    Settings::Settings settings;
    settings.gui = Settings::GUI(text);
    settings.desired_FW_name = QStringLiteral("Wren");
    settings.desired_FW_type = Device::WREN;
    settings.desired_FW_revision = QStringLiteral("C2");
    return settings;
}

Settings::Settings default_settings()
{
    // The settings the tool ships with, read from the Qt resource; the labels tests depend on its
    // texts.
    return settings_from(Settings::load_settings_file(QStringLiteral(":resources/settings_GUI.json")));
}

QString quoted(const QString& text)
{
    // QDebug writes a QString in double quotes with escapes and a trailing space, the form the
    // window's log line uses; trimmed() drops that space.
    QString form;
    QDebug(&form) << text;
    return form.trimmed();
}

void send_key(QWidget* widget, int key, bool* accepted = nullptr)
{
    // Sent straight to the widget with sendEvent, so delivery is synchronous and the handlers have
    // run before the next line.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    // After delivery the event's accepted flag says whether the widget kept it; an ignored key
    // would go on to the parent.
    if (accepted)
        *accepted = press.isAccepted();
}

}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

    Settings::Settings settings;
    // Built from a pointer to the settings member, so that member must outlive the window.
    std::unique_ptr<MainWindow> window;

    void build(const Settings::Settings& from, bool simulator)
    {
        // Destroys the old window before the settings are replaced, so no live window ever sees
        // its settings change under it.
        window.reset();
        settings = from;
        // The factory gets a pointer to the member, not to the caller's copy, which may be a
        // temporary.
        window.reset(MainWindow_factory(&settings, nullptr, simulator));
    }

public:
    // As the tool does before its application object.
    static void initMain() { window_placement::scale_by_whole_device_pixels(); }

private slots:
    // QtTest calls this after each test function and each data row, so every row starts without a
    // window.
    void cleanup() { window.reset(); }

    // Checks placement, fixed size, the button and bar sharing one place, the two circles and the
    // background picture.
    void geometry_at_the_screen_scale()
    {
        const Expected expected = expected_here();
        build(default_settings(), false);
        QCOMPARE(window->scale, expected.scale);
        QCOMPARE(window->geometry(), expected.window);
        // Minimum and maximum equal to the geometry's size make the window fixed in size.
        QCOMPARE(window->minimumSize(), expected.window.size());
        QCOMPARE(window->maximumSize(), expected.window.size());
        QCOMPARE(window->installButton->geometry(), expected.install);
        QCOMPARE(window->progressBar->geometry(), expected.install);
        QVERIFY(window->installButton->isVisible());
        // The bar starts hidden, so the button is what the window shows at first.
        QVERIFY(!window->progressBar->isVisible());

        const QList<Circle*> circles = window->findChildren<Circle*>();
        QCOMPARE(circles.size(), 2);
        QCOMPARE(circles[0]->geometry(), expected.on_button);
        QCOMPARE(circles[1]->geometry(), expected.menu_button);
        // A window larger than the picture shows the picture drawn with twice the pixels.
        const QString picture = expected.scale > 1 ? "background@2x.jpg" : "background.jpg";
        QCOMPARE(window->styleSheet(),
                 QStringLiteral("QMainWindow { border-image:url(\"://resources/%1\") 0 0 0 0 stretch stretch; }")
                     .arg(picture));
        // The central widget is owned by the window and has no layout, so its children keep the
        // positions the window gives them.
        QCOMPARE(window->centralWidget->parent(), window.get());
        QVERIFY(window->centralWidget->layout() == nullptr);
    }

    // Each row names a piece of a label's text, its line count, alignment and its position in
    // design pixels.
    void default_labels_data()
    {
        QTest::addColumn<QString>("piece");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QPoint>("design_position");
        const int plain = int(Qt::AlignLeft | Qt::AlignVCenter);
        const int left_top = int(Qt::AlignLeft | Qt::AlignTop);
        const int right_top = int(Qt::AlignRight | Qt::AlignTop);
        // At 100 dpi this position becomes (qRound(38.54), qRound(33.33)), that is (39, 33).
        QTest::newRow("2") << "Firmware upgrade" << 5 << left_top << QPoint(37, 32);
        QTest::newRow("4") << "Firmware version:" << 4 << right_top << QPoint(400, 32);
        QTest::newRow("5") << "Follow the steps below" << 2 << plain << QPoint(37, 270);
        QTest::newRow("7a") << "1. Turn off the device" << 1 << plain << QPoint(37, 320);
        QTest::newRow("7b") << "2. Hold the rightmost button" << 4 << plain << QPoint(37, 350);
        QTest::newRow("9") << "3. Connect USB cable" << 1 << plain << QPoint(37, 428);
        QTest::newRow("status_noDev") << "'Micro B'" << 2 << plain << QPoint(37, 483);
        QTest::newRow("sim_mode") << "Simulator mode" << 1 << plain << QPoint(480, 407);
    }
    // Heights go by line feeds and widths by the text's advance, whatever the font.
    void default_labels()
    {
        QFETCH(QString, piece);
        QFETCH(int, lines);
        QFETCH(int, alignment);
        QFETCH(QPoint, design_position);
        const Expected expected = expected_here();
        // Built in simulator mode so that the "sim_mode" row's label exists.
        build(default_settings(), true);
        QLabel* label = label_with(window.get(), piece);
        QVERIFY(label);
        QVERIFY(label->isVisible());
        QCOMPARE(label->pos(),
                 QPoint(qRound(design_position.x() * expected.scale), qRound(design_position.y() * expected.scale)));
        QCOMPARE(int(label->alignment()), alignment);
        // One font height per line, so a five-line label is five heights tall.
        QCOMPARE(label->height(), label->fontMetrics().height() * lines);
        // Only the version label, row tag "4", has a held width; every other row must be exactly
        // as wide as its text.
        const bool fixed = QByteArray(QTest::currentDataTag()) == "4";
        // The version keeps the design's width, wider only where its face draws the words wider.
        QCOMPARE(label->width(), fixed ? std::max(expected.fixed_width, label->sizeHint().width())
                                       : label->fontMetrics().horizontalAdvance(label->text()));
    }

    // Runs the label count once for a real unit and once for the simulator.
    void labels_made_with_and_without_simulator_data()
    {
        QTest::addColumn<bool>("simulator");
        QTest::newRow("real unit") << false;
        QTest::newRow("simulator") << true;
    }
    void labels_made_with_and_without_simulator()
    {
        QFETCH(bool, simulator);
        build(default_settings(), simulator);
        // The simulator adds exactly one label, the "Simulator mode" line.
        QCOMPARE(labels_of(window.get()).size(), simulator ? 8 : 7);
        QCOMPARE(label_with(window.get(), "Simulator mode") != nullptr, simulator);
        // These entries exist in the settings but must not become labels in either mode.
        for (const char* absent : {"Debug mode", "Click here", "Connected to"})
            QVERIFY2(!label_with(window.get(), absent), absent);
        QCOMPARE(window->installButton->text(), QStringLiteral("4. Click here to start upgrade"));
        // statusLabel is the label that carries the cable hint text at start.
        QCOMPARE(window->statusLabel, label_with(window.get(), "'Micro B'"));
    }

    void notice_line_shows_a_notice_and_hides_when_there_is_none()
    {
        const Expected expected = expected_here();
        // The notice entry has "create": false, yet the window still makes its notice line from
        // it; "%1" marks where the notice's words go.
        build(settings_from("{\"labels\": [{\"id\": \"status_noDev\", \"text\": \"hint\"},"
                            " {\"id\": \"notice\", \"create\": false, \"position\": {\"x\": 37, \"y\": 4},"
                            "  \"text\": \"<span style=\\\"color:#FFB547\\\">%1</span>\"}]}"),
              false);
        QLabel* notice = window->noticeLabel;
        QVERIFY(notice);
        // Hidden until a notice is shown, though already placed and sized.
        QVERIFY(notice->isHidden());
        QCOMPARE(notice->pos(), QPoint(qRound(37 * expected.scale), qRound(4 * expected.scale)));
        // The window's width with the same margin on the right, and two lines.
        QCOMPARE(notice->width(), int((665 - 2 * 37) * expected.scale));
        const int line = notice->fontMetrics().lineSpacing();
        // Between two and three line spacings allows for the label's margins without giving it a
        // third line.
        QVERIFY2(notice->height() >= 2 * line && notice->height() < 3 * line,
                 qPrintable(QString::number(notice->height())));

        // dfu-util's words are shown as they are, never taken as markup.
        window->showNotice(QStringLiteral("Could not be read (<b>busy</b> & gone)."));
        QVERIFY(!notice->isHidden());
        // <, > and & arrive as entities inside the colour span, so the label shows them literally.
        QCOMPARE(notice->text(),
                 QStringLiteral(
                     "<span style=\"color:#FFB547\">Could not be read (&lt;b&gt;busy&lt;/b&gt; &amp; gone).</span>"));
        // An empty notice both hides the line and clears its text.
        window->showNotice(QString());
        QVERIFY(notice->isHidden());
        QCOMPARE(notice->text(), QString());
    }

    void no_notice_entry_no_notice_line()
    {
        // No notice entry at all in these settings.
        build(settings_from(R"({"labels": [{"id": "status_noDev", "text": "hint"}]})"), false);
        QVERIFY(!window->noticeLabel);
        // Showing a notice with no notice line must do nothing; the test passes if this returns.
        window->showNotice(QStringLiteral("nowhere to go"));
    }

    // The title and version take their firmware names from the settings; no %-placeholder may be
    // left unfilled.
    void title_and_version_name_the_carried_firmware()
    {
        build(default_settings(), false);
        const QString title = label_with(window.get(), "Firmware upgrade")->text();
        QVERIFY(title.contains("<span style=\"font-weight:bold\">Strobix M30</span>"));
        const QString version = label_with(window.get(), "Firmware version:")->text();
        // The revision from settings_from ends the version text, after a line break.
        QVERIFY(version.endsWith("<br>\nC2</span>"));
        QVERIFY(!title.contains('%') && !version.contains('%'));
    }

    void building_logs_width_override_and_download_mode()
    {
        // Capture starts before the build so the messages logged while building are seen.
        LogCapture log;
        build(default_settings(), false);
        const QString version_text = settings.gui.text("4");
        // Exactly three info messages, in this order: the width override with the version text
        // quoted as QDebug writes it, then the two download-mode lines.
        QCOMPARE(log.messages(QtInfoMsg),
                 (QStringList{QStringLiteral("Overriding width to  %1 for text: ")
                                      .arg(label_with(window.get(), "Firmware version:")->width())
                                  + quoted(version_text),
                              "MainWindow downloadMode: setEnabled false", "Download  disabled"}));
        // A fresh window starts with downloading off and the button disabled.
        QVERIFY(!window->installButton->isEnabled());
        QVERIFY(!window->downloadMode);
    }

    // Fixture rows give the expected design position, alignment and ink of each entry, or say that
    // it is not made.
    void fixture_labels_data()
    {
        QTest::addColumn<QString>("piece");
        QTest::addColumn<bool>("made");
        QTest::addColumn<QPoint>("design_position");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("white");
        const int plain = int(Qt::AlignLeft | Qt::AlignVCenter);
        QTest::newRow("y 0 is not moved")
            << "three" << true << QPoint(0, 0) << int(Qt::AlignLeft | Qt::AlignTop) << true;
        // An id "4_hdr" gets right-top alignment and the same held width as the version label.
        QTest::newRow("4_hdr") << "header" << true << QPoint(400, 10) << int(Qt::AlignRight | Qt::AlignTop) << true;
        QTest::newRow("black") << "black words" << true << QPoint(10, 10) << plain << false;
        QTest::newRow("sized") << "sized words" << true << QPoint(20, 20) << plain << true;
        // Rows with made false must yield no label at all.
        QTest::newRow("status_noDev not created") << "no unit" << false << QPoint() << 0 << true;
        QTest::newRow("sim_mode without simulator") << "Simulator mode" << false << QPoint() << 0 << true;
        QTest::newRow("debug_mode") << "Debug mode" << false << QPoint() << 0 << true;
    }
    void fixture_labels()
    {
        QFETCH(QString, piece);
        QFETCH(bool, made);
        QFETCH(QPoint, design_position);
        QFETCH(int, alignment);
        QFETCH(bool, white);
        build(settings_from(R"({"labels": [
            {"id": "3", "position": {"x": 37, "y": 0}, "text": "three"},
            {"id": "4_hdr", "position": {"x": 400, "y": 10}, "text": "header"},
            {"id": "b", "position": {"x": 10, "y": 10}, "white": false, "text": "black words"},
            {"id": "s", "position": {"x": 20, "y": 20}, "size": 23, "font": "Serif", "text": "sized words"},
            {"id": "status_noDev", "create": false, "text": "no unit"},
            {"id": "app_name", "position": {"x": 480, "y": 387}, "text": ""},
            {"id": "sim_mode", "position": {"x": 480, "y": 407}, "create": false, "text": "Simulator mode"},
            {"id": "debug_mode", "position": {"x": 480, "y": 427}, "create": false, "text": "Debug mode"}]})"),
              false);
        // Of the eight entries, three have "create": false and app_name has empty text, which
        // leaves four labels.
        QCOMPARE(labels_of(window.get()).size(), 4);
        // status_noDev is not created here, so the window has no status line.
        QCOMPARE(window->statusLabel, nullptr);
        QLabel* label = label_with(window.get(), piece);
        QCOMPARE(label != nullptr, made);
        if (!made)
            return;
        // Uses the window's own scale, so the row passes at either dpi.
        const double scale = window->scale;
        QCOMPARE(label->pos(), QPoint(qRound(design_position.x() * scale), qRound(design_position.y() * scale)));
        QCOMPARE(int(label->alignment()), alignment);
        // Entries are drawn in light grey unless they give "white": false, which draws them in
        // black.
        QVERIFY2(drawn_in(label, white ? light_grey : black), "light grey, or black where the entry says so");
        if (piece == "header")
            QCOMPARE(label->width(), int(scale * 228));
        if (piece == "sized") {
            // A size makes the letters larger than the inherited font's, and the label one
            // line of them high.
            QVERIFY(QFontMetrics(label->font()).height() > QFontMetrics(window->font()).height());
            QCOMPARE(label->font().family(), QStringLiteral("Serif"));
            // Exactly one line high in the label's own font, not in the window's.
            QCOMPARE(label->height(), QFontMetrics(label->font()).height());
        }
    }

    // A repeated id is not rejected or merged; each entry becomes its own label.
    void duplicate_ids_each_become_a_label()
    {
        build(settings_from(R"({"labels": [
            {"id": "status_noDev", "position": {"x": 5, "y": 5}, "text": "first"},
            {"id": "status_noDev", "position": {"x": 5, "y": 50}, "text": "second"}]})"),
              false);
        // Both entries are made, so there are two labels.
        QCOMPARE(labels_of(window.get()).size(), 2);
        QVERIFY(label_with(window.get(), "first"));
        // The status line is the last label made for the id.
        QCOMPARE(window->statusLabel, label_with(window.get(), "second"));
    }

    void key_A_toggles_the_install_button()
    {
        build(default_settings(), false);
        // The spy is set up after the build, so only the key's changes are counted.
        QSignalSpy changed(window.get(), &MainWindow::downloadModeChanged);
        // Capture starts after the build, so only the key's log lines are compared.
        LogCapture log;
        send_key(window.get(), Qt::Key_A);
        QVERIFY(window->installButton->isEnabled());
        // Each toggle logs the same two lines as the build does, with the new state.
        QCOMPARE(log.messages(), (QStringList{"MainWindow downloadMode: setEnabled true", "Download  enabled"}));
        log.clear();
        send_key(window.get(), Qt::Key_A);
        QVERIFY(!window->installButton->isEnabled());
        QCOMPARE(log.messages(), (QStringList{"MainWindow downloadMode: setEnabled false", "Download  disabled"}));
        // One signal per toggle: on, then off.
        QCOMPARE(changed.count(), 2);
    }

    void download_slots_set_the_mode()
    {
        build(default_settings(), false);
        // Enabling twice leaves the mode on; a second enable does not flip it.
        window->enableDownload();
        window->enableDownload();
        QVERIFY(window->installButton->isEnabled());
        // Toggle flips the mode from on to off.
        window->toggleDownload();
        QVERIFY(!window->installButton->isEnabled());
        // Disable on an already-off mode keeps both the flag and the button off.
        window->disableDownload();
        QVERIFY(!window->downloadMode);
        QVERIFY(!window->installButton->isEnabled());
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        // How many times finished is emitted: once for Q and Escape, never for the other keys.
        QTest::addColumn<int>("finished");
        QTest::newRow("Q") << int(Qt::Key_Q) << 1;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 1;
        QTest::newRow("B") << int(Qt::Key_B) << 0;
        QTest::newRow("Return") << int(Qt::Key_Return) << 0;
        QTest::newRow("Space") << int(Qt::Key_Space) << 0;
    }
    // Every key stops at the window: handled or swallowed, none travels on.
    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, finished);
        build(default_settings(), false);
        QSignalSpy finishes(window.get(), &MainWindow::finished);
        LogCapture log;
        bool accepted = false;
        // With no write running the key is handled at once, without a question.
        send_key(window.get(), key, &accepted);
        QVERIFY(accepted);
        QCOMPARE(finishes.count(), finished);
        // No key in this table turns downloading on; only A does.
        QVERIFY(!window->downloadMode);
        // Handled keys log nothing, unlike the A key.
        QVERIFY(log.messages().isEmpty());
    }

    // The status line and the notice are read without markup, the status line as a
    // status bar; the notice is a text of its own, not an alert that screen readers would
    // count among the dialogs left open.
    void status_line_and_notice_are_status_messages()
    {
        build(default_settings(), false);
        QAccessibleInterface* status = QAccessible::queryAccessibleInterface(window->statusLabel);
        // The label reports the status bar role to screen readers.
        QCOMPARE(status->role(), QAccessible::StatusBar);
        // The status_devConn text has a %1 for the unit's name; filled with "M30" it reads as
        // below.
        window->showStatus(settings.gui.text("status_devConn").arg("M30"));
        // The accessible name holds the plain words, without the label's markup.
        QCOMPARE(status->text(QAccessible::Name), QStringLiteral("Connected to an M30."));
        QAccessibleTextInterface* words = status->textInterface();
        QVERIFY(words);
        // The text interface gives the same plain words, from character 0 to the end.
        QCOMPARE(words->text(0, words->characterCount()), QStringLiteral("Connected to an M30."));

        QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(window->noticeLabel);
        // Static text, not an alert role, per the comment above.
        QCOMPARE(notice->role(), QAccessible::StaticText);
        window->showNotice(QStringLiteral("The upgrade did not complete (a <reason>)."));
        // "<reason>" stays in the name literally because the notice escapes its words rather than
        // taking them as markup.
        QCOMPARE(notice->text(QAccessible::Name), QStringLiteral("The upgrade did not complete (a <reason>)."));
    }

    // What changes in one moment is told as one notification: the bar's words, then the
    // notice, then the status line, each once. What the widget that takes the keyboard in
    // that moment says by itself (the offered button, with the unit as its description)
    // is left out. Becoming active, the window is told whole; its description holds every
    // text a glance shows once the window gets the keyboard back from a widget in it.
    void changes_of_a_moment_are_told_once_data()
    {
        QTest::addColumn<int>("stall_ms");
        // A stall of 0 ms keeps the event loop running as usual.
        QTest::newRow("told on time") << 0;
        // The event loop stands still well past the moment, as on a busy machine.
        QTest::newRow("told late") << 800;
    }
    void changes_of_a_moment_are_told_once()
    {
        QFETCH(int, stall_ms);
        build(default_settings(), false);
        const QString cable = QStringLiteral("The USB cable must have a 'Micro B' plug and a 'Type A' plug.");
        // Set before showing, so the first announcement ends with it.
        window->showStatus(cable);
        window->show();
        window->activateWindow();
        // The announcer speaks once the window becomes active; waiting for that makes the timing
        // below hold.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QAccessibleInterface* announcer = QAccessible::queryAccessibleInterface(window->announcer);
        QCOMPARE(announcer->role(), QAccessible::Notification);
        // QTRY polls the event loop until the announcement arrives; the window's whole text comes
        // in one notification.
        QTRY_VERIFY(announcer->text(QAccessible::Name).contains(QStringLiteral("1. Turn off the device")));
        QVERIFY(announcer->text(QAccessible::Name).endsWith(cable));
        // The description stays empty while the window itself does not have the keyboard back from
        // a widget.
        QVERIFY(window->accessibleDescription().isEmpty());
        // 600 ms lets that moment close, so the next changes form a new announcement.
        QTest::qWait(600);

        const QString connected = QStringLiteral("Connected to a Q7.");
        window->showStatus(connected);
        window->showNotice(QStringLiteral("This unit is not a Strobix M30, so this tool cannot upgrade it."));
        // The same status twice in one moment is told only once.
        window->showStatus(connected);
        // The notice comes before the status line, joined by one space.
        QTRY_COMPARE(announcer->text(QAccessible::Name),
                     "This unit is not a Strobix M30, so this tool cannot upgrade it. " + connected);

        window->showNotice(QString());
        window->showStatus(QStringLiteral("Connected to an M30 with firmware version C1"));
        window->enableDownload();
        // msleep blocks this thread, so no events are handled; the queued announcement must still
        // leave out what the button says.
        QThread::msleep(stall_ms);
        // enableDownload moved the keyboard to the button synchronously, before any event was
        // handled.
        QVERIFY(window->installButton->hasFocus());
        QVERIFY(window->accessibleDescription().isEmpty());
        // The unit's status is carried by the button's description instead of the announcer.
        QCOMPARE(window->installButton->accessibleDescription(),
                 QStringLiteral("Connected to an M30 with firmware version C1"));
        QTest::qWait(600);
        // After the moment passes, C1 must not have been announced a second time.
        QVERIFY(!announcer->text(QAccessible::Name).contains(QStringLiteral("C1")));

        // Giving the keyboard back to the window fills its description with the texts shown at a
        // glance.
        window->setFocus(Qt::OtherFocusReason);
        QVERIFY(window->hasFocus());
        QVERIFY(window->accessibleDescription().contains(QStringLiteral("firmware version C1")));
        QVERIFY(window->accessibleDescription().contains(QStringLiteral("1. Turn off the device")));
    }

    // Under the bar the button can be neither reached nor pressed; the keyboard goes to
    // the bar and comes back to the button with it.
    void covered_button_is_out_of_reach()
    {
        build(default_settings(), false);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->enableDownload();
        // The offered button has the keyboard before the bar covers it.
        QVERIFY(window->installButton->hasFocus());
        QSignalSpy clicked(window->installButton, &QPushButton::clicked);

        // Showing the bar must hide the button and take the keyboard from it.
        window->progressBar->startAutoProgress(QStringLiteral("Upgrading firmware"), 90.0);
        QVERIFY(!window->installButton->isVisible());
        QVERIFY(window->progressBar->hasFocus());
        const QAccessible::State state = QAccessible::queryAccessibleInterface(window->installButton)->state();
        QVERIFY(state.invisible);
        // Either the button cannot take focus at all, or it does not have it.
        QVERIFY(!state.focusable || !state.focused);
        // One Space to the window and one to whichever widget has the keyboard; neither may reach
        // the hidden button.
        QTest::keyClick(window.get(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // Lets any queued click be delivered before the count is read.
        QTest::qWait(300);
        QCOMPARE(clicked.count(), 0);

        // Hiding the bar brings the button back and returns the keyboard to it.
        window->progressBar->hide();
        QVERIFY(window->installButton->isVisible());
        QVERIFY(window->installButton->hasFocus());
    }

    // Offered, the button takes the keyboard in its window, also while another
    // application's window is the active one (it does not steal from it).
    void offered_button_takes_the_keyboard()
    {
        build(default_settings(), false);
        // The window is never shown here, so it cannot be the active one.
        QVERIFY(!window->isActiveWindow());
        window->enableDownload();
        // focusWidget names the widget that gets the keyboard once the window is active, even
        // while it is not.
        QCOMPARE(window->focusWidget(), window->installButton);
        // Offering the button did not raise or activate the window.
        QVERIFY(!window->isActiveWindow());
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QVERIFY(window->installButton->hasFocus());
    }

    // The focus frame: at least 2 pixels on every side of the button, each pixel of it
    // with at least 3:1 contrast against what is there without focus.
    void focus_frame_is_thick_and_plain()
    {
        build(default_settings(), false);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Enabled directly rather than through enableDownload, which would also give it focus.
        window->installButton->setEnabled(true);
        // Without focus, so the first picture has no frame.
        window->installButton->clearFocus();
        const QImage before = window->installButton->grab().toImage();
        window->installButton->setFocus();
        QVERIFY(window->installButton->hasFocus());
        const QImage after = window->installButton->grab().toImage();
        // The frame must be drawn inside the button, not by growing it.
        QCOMPARE(after.size(), before.size());
        const int w = after.width();
        const int h = after.height();
        // From each edge inwards through the middle: the changed pixels in a row.
        const auto frame_width = [&](QPoint start, QPoint step) {
            int run = 0;
            int best = 0;
            // Starts at 21, the top of the contrast scale, so any measured ratio lowers it.
            double weakest = 21.0;
            // Walks at most h / 2 steps from the edge and stops early if it leaves the image.
            for (QPoint at = start; QRect(0, 0, w, h).contains(at) && at != start + step * (h / 2); at += step) {
                const double seen = contrast::ratio(QColor(before.pixel(at)), QColor(after.pixel(at)));
                // A pixel counts as frame when the before and after colours differ by 3:1 or more.
                if (seen >= 3.0) {
                    weakest = std::min(weakest, seen);
                    best = std::max(best, ++run);
                } else if (run > 0) {
                    break;
                }
            }
            // Logged for diagnosis only; the return value is what the checks use.
            qInfo().noquote() << QStringLiteral("frame %1 px, weakest %2:1").arg(best).arg(weakest, 0, 'f', 2);
            return best;
        };
        // Left, right, top and bottom, each from the middle of its edge.
        QVERIFY(frame_width(QPoint(0, h / 2), QPoint(1, 0)) >= 2);
        QVERIFY(frame_width(QPoint(w - 1, h / 2), QPoint(-1, 0)) >= 2);
        QVERIFY(frame_width(QPoint(w / 2, 0), QPoint(0, 1)) >= 2);
        QVERIFY(frame_width(QPoint(w / 2, h - 1), QPoint(0, -1)) >= 2);
    }

    // While dfu-util writes, Q and Escape ask first; the write goes on unless the person
    // confirms. Outside the write they act at once (the keys test).
    void stopping_a_write_asks_first_data()
    {
        // Both keys that finish outside a write must ask first while writing.
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Q") << int(Qt::Key_Q);
    }
    void stopping_a_write_asks_first()
    {
        QFETCH(int, key);
        build(default_settings(), false);
        QSignalSpy finishes(window.get(), &MainWindow::finished);
        // Marks a write as in progress, so these keys ask instead of finishing.
        window->setWriting(true);
        send_key(window.get(), key);
        QCOMPARE(finishes.count(), 0);
        // The question is a child QMessageBox of the window, found through findChild.
        auto* question = window->findChild<QMessageBox*>();
        QVERIFY(question);
        // Polled because the box becomes visible only after the event loop runs.
        QTRY_VERIFY(question->isVisible());
        QCOMPARE(question->text(),
                 QStringLiteral("Stop writing the firmware? The unit will then need the upgrade again."));
        // The default button keeps writing, so Return on the question also goes on.
        QCOMPARE(question->defaultButton()->text(), QStringLiteral("Go on writing"));
        // A second stray key, or Escape in the question, goes on writing.
        send_key(window.get(), key);
        // A second key while the question is open does not open another one.
        QCOMPARE(window->findChildren<QMessageBox*>().size(), 1);
        QTest::keyClick(question, Qt::Key_Escape);
        // Escape closes the box without finishing; the box then leaves the window's children.
        QTRY_VERIFY(!window->findChild<QMessageBox*>());
        QCOMPARE(finishes.count(), 0);

        send_key(window.get(), key);
        // After the first question is gone, the same key asks again.
        question = window->findChild<QMessageBox*>();
        QVERIFY(question);
        QPushButton* stop = nullptr;
        for (QAbstractButton* button : question->buttons())
            if (button->text() == QStringLiteral("&Stop writing"))
                stop = qobject_cast<QPushButton*>(button);
        QVERIFY(stop);
        stop->click();
        // Stop emits finished at once, within the click.
        QCOMPARE(finishes.count(), 1);
    }

    void a_write_that_ends_answers_the_question()
    {
        build(default_settings(), false);
        QSignalSpy finishes(window.get(), &MainWindow::finished);
        window->setWriting(true);
        send_key(window.get(), Qt::Key_Escape);
        QVERIFY(window->findChild<QMessageBox*>());
        // The write ending closes an open question by itself, and that is not taken as a request
        // to finish.
        window->setWriting(false);
        QTRY_VERIFY(!window->findChild<QMessageBox*>());
        QCOMPARE(finishes.count(), 0);
        // With no write running, Escape now finishes at once.
        send_key(window.get(), Qt::Key_Escape);
        QCOMPARE(finishes.count(), 1);
    }

    // A window scaled down to fit its screen makes its texts smaller by as much.
    void font_sizes_follow_a_window_scaled_to_fit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("fitted");
        // A factor of 1.0 returns the text unchanged, without reformatting 20pt as 20.00pt.
        QTest::newRow("unchanged") << "<span style=\"font-size:20pt\">x</span>" << 1.0
                                   << "<span style=\"font-size:20pt\">x</span>";
        QTest::newRow("two sizes")
            << "<span style=\"font-size:20pt\">a<span style=\"font-size: 9.5pt\">b</span></span>" << 0.5
            << "<span style=\"font-size:10.00pt\">a<span style=\"font-size: 4.75pt\">b</span></span>";
        QTest::newRow("pixel sizes stay")
            << "<span style=\"font-size:12px\">x</span>" << 0.5 << "<span style=\"font-size:12px\">x</span>";
        QTest::newRow("plain") << "3. Connect USB cable" << 0.8 << "3. Connect USB cable";
    }
    void font_sizes_follow_a_window_scaled_to_fit()
    {
        QFETCH(QString, text);
        QFETCH(double, factor);
        QFETCH(QString, fitted);
        QCOMPARE(text_markup::scaled_font_sizes(text, factor), fitted);
    }

    // Each row is a settings text and whether building a window from it aborts.
    void missing_status_text_is_fatal_data()
    {
        QTest::addColumn<QString>("settings_text");
        QTest::addColumn<bool>("fatal");
        QTest::newRow("missing") << R"({"labels": [{"id": "2", "text": "x"}]})" << true;
        QTest::newRow("empty text") << R"({"labels": [{"id": "status_noDev", "text": ""}]})" << true;
        // Ids are matched case for case, so a lowercase d does not count.
        QTest::newRow("other case") << R"({"labels": [{"id": "status_nodev", "text": "x"}]})" << true;
        // Text that is not JSON gives no labels at all, so the status text is missing.
        QTest::newRow("not JSON") << "status_noDev" << true;
        // An entry that is present but not created still holds the status text, so the build goes
        // on.
        QTest::newRow("not created") << R"({"labels": [{"id": "status_noDev", "create": false, "text": "x"}]})"
                                     << false;
    }
    void missing_status_text_is_fatal()
    {
        QFETCH(QString, settings_text);
        QFETCH(bool, fatal);
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(settings_text.toUtf8());
        // Closing does not remove the temporary file; it stays on disk until the QTemporaryFile
        // object is destroyed at the end of the test.
        file.close();

        // Built in a child process because a fatal abort would end this test program.
        const ChildRun probe = run_child(QStringLiteral(WINDOW_PROBE), {file.fileName()});
        QVERIFY(probe.finished);
        const QString& out = probe.out;
        const QString& err = probe.err;
        const QString message = QStringLiteral("No message with id 'status_noDev' found, aborting");
        if (fatal) {
            // A fatal build ends as a crash, with the message on stderr and the success line never
            // printed.
            QCOMPARE(probe.status, QProcess::CrashExit);
            QVERIFY2(err.contains(message), qPrintable(err));
            QVERIFY(!out.contains("window built"));
        } else {
            // A normal build exits with code 0 and prints only its success line.
            QCOMPARE(probe.status, QProcess::NormalExit);
            QCOMPARE(probe.exit_code, 0);
            QCOMPARE(out, QStringLiteral("window built\n"));
            QVERIFY(!err.contains(message));
        }
    }
};

// QTEST_MAIN calls initMain before it creates the application object, then runs every private slot
// as a test.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
