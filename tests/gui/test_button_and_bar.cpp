// The install button and the time-driven progress bar.

#include "gui/window/install_button.h"
#include "gui/window/progress_bar.h"
#include "support/contrast.h"
#include "support/log_capture.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <limits>

// Each private slot is one test case that QTEST_MAIN runs in declaration order; a slot whose name
// ends in _data fills a table, and the slot of the same name without the suffix runs once per row,
// reading the row's columns with QFETCH.
class TestButtonAndBar : public QObject {
    Q_OBJECT

private slots:
    // The receiver notes how many log lines exist at the moment it hears the click. Seeing 1 after
    // the first click and 2 after the second shows that the button writes its own line before any
    // other connected slot runs.
    void button_logs_each_click_before_others_hear_of_it()
    {
        QWidget parent;
        InstallButton button(&parent);
        QCOMPARE(button.objectName(), QStringLiteral("GUI_8"));
        QCOMPARE(button.minimumHeight(), 30);
        QVERIFY(button.isEnabled());
        QVERIFY(!button.isFlat());

        LogCapture log;
        QList<int> lines_seen_by_receiver;
        // The count is read inside the slot rather than after click() returns, so it reflects only
        // the lines logged up to that moment.
        connect(&button, &QPushButton::clicked, [&] { lines_seen_by_receiver << log.messages().size(); });
        button.click();
        button.click();
        // The extra parentheses stop the comma inside the brace list from splitting the macro's
        // arguments.
        QCOMPARE(lines_seen_by_receiver, (QList<int>{1, 2}));
        QCOMPARE(log.messages(), (QStringList{"Install clicked", "Install clicked"}));
    }

    // QPushButton presses on Space by default, so the Space row is the baseline that the Return
    // and Enter rows must match.
    void return_and_enter_press_the_button_as_space_does_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void return_and_enter_press_the_button_as_space_does()
    {
        QFETCH(int, key);
        QWidget parent;
        InstallButton button(&parent);
        QSignalSpy clicked(&button, &QPushButton::clicked);
        QTest::keyClick(&button, Qt::Key(key));
        // QTRY_COMPARE keeps processing events and retrying until its timeout. A click delivered
        // after keyClick returns still counts.
        QTRY_COMPARE(clicked.count(), 1);
        // A key held down is one press.
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        // The last constructor argument marks the event as auto-repeat, and only a press is sent.
        // The 300 ms wait gives any late click time to arrive before the count is checked again.
        QCoreApplication::sendEvent(&button, &repeat);
        QTest::qWait(300);
        QCOMPARE(clicked.count(), 1);
    }

    void bar_range_and_look()
    {
        QWidget parent;
        parent.show();
        ProgressBar bar(&parent);
        QCOMPARE(bar.minimum(), 0);
        QCOMPARE(bar.maximum(), 100);
        // A new bar has the range 0 to 100 and stays idle: its timer is not running until a run is
        // started.
        QVERIFY(!bar.timer->isActive());
        // Half full: light green on the left half, none on the right.
        bar.resize(250, 40);
        // An empty format removes the drawn text, so the sampled pixels show only the filled and
        // empty parts.
        bar.setFormat(QString());
        bar.setValue(50);
        const QImage image = bar.grab().toImage();
        const QColor green(160, 240, 140);
        // At 50 of 0 to 100 the fill covers the left half. For a width of 250, the samples sit at
        // x = 62 (filled) and x = 187 (empty), both at mid-height.
        QCOMPARE(image.pixelColor(image.width() / 4, image.height() / 2), green);
        QVERIFY(image.pixelColor(3 * image.width() / 4, image.height() / 2) != green);
    }

    void timer_interval_follows_duration_data()
    {
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::addColumn<int>("interval");
        // A duration of -1 stands for no new duration: the bar keeps the one it had. The first row
        // shows that this is 10 s before any other duration is given, as is a NaN.
        const double keep = -1;
        // The expected interval is the duration in milliseconds split over the 100 steps of the
        // range, but never under 50 ms. So 10 s gives 10000 / 100 = 100 ms, 0.5 s gives 5 ms
        // raised to 50, and 200 s gives 2000 ms.
        QTest::newRow("initial 10 s") << keep << keep << 100;
        QTest::newRow("upgrading 90 s") << keep << 90.0 << 900;
        QTest::newRow("verifying 0.5 s") << keep << 0.5 << 50;
        QTest::newRow("0.01 s at the minimum") << 90.0 << 0.01 << 50;
        QTest::newRow("default keeps 90 s") << 90.0 << keep << 900;
        QTest::newRow("not a number keeps 90 s") << 90.0 << std::numeric_limits<double>::quiet_NaN() << 900;
        QTest::newRow("200 s") << 0.5 << 200.0 << 2000;
        // Far beyond what milliseconds in 32 bits hold: clamped, not overflowed.
        QTest::newRow("1e12 s") << keep << 1e12 << std::numeric_limits<int>::max() / 100;
    }
    // Two starts in a row show that the second call's text and duration win over the first's. The
    // bar is hidden in between to check that starting shows it again and resets the value to 0.
    void timer_interval_follows_duration()
    {
        QFETCH(double, first);
        QFETCH(double, second);
        QFETCH(int, interval);
        QWidget parent;
        parent.show();
        ProgressBar bar(&parent);
        bar.hide();
        bar.startAutoProgress(QStringLiteral("Upgrading firmware"), first);
        bar.startAutoProgress(QStringLiteral("Uploading & verifying"), second);
        QCOMPARE(bar.timer->interval(), interval);
        QVERIFY(bar.timer->isActive());
        QVERIFY(bar.isVisible());
        QCOMPARE(bar.value(), 0);
        QCOMPARE(bar.format(), QStringLiteral("Uploading & verifying"));
    }

    void short_durations_fill_at_the_first_step_data()
    {
        QTest::addColumn<double>("duration");
        QTest::newRow("0 s") << 0.0;
        // 1.9 ms lies just under the 2 ms threshold, so it behaves like 0.
        QTest::newRow("0.0019 s") << 0.0019;
    }
    // Under 2 ms counts as 1 ms: the first tick, 50 ms on, is already past the end.
    void short_durations_fill_at_the_first_step()
    {
        QFETCH(double, duration);
        // The bar has no parent and is never shown; its timer runs all the same.
        ProgressBar bar(nullptr);
        QSignalSpy finished(&bar, &ProgressBar::finished);
        // Counting the timer's timeouts shows that exactly one tick took the bar to 100, and that
        // the timer then stopped instead of firing again.
        QSignalSpy ticks(bar.timer, &QTimer::timeout);
        bar.startAutoProgress(QStringLiteral("x"), duration);
        QCOMPARE(bar.timer->interval(), 50);
        QVERIFY(finished.wait(5000));
        QCOMPARE(ticks.count(), 1);
        QCOMPARE(bar.value(), 100);
        QVERIFY(!bar.timer->isActive());
        // A second finished signal during this wait would mean the timer kept running after the
        // end.
        QTest::qWait(200);
        QCOMPARE(finished.count(), 1);
    }

    void run_fills_with_time_and_ends_by_itself()
    {
        ProgressBar bar(nullptr);
        QSignalSpy finished(&bar, &ProgressBar::finished);
        QList<int> values;
        // Every value the bar takes is recorded, so the loop below can check that it only ever
        // grew.
        connect(&bar, &QProgressBar::valueChanged, [&values](int v) { values << v; });
        // Long enough for many of the timer's 50 ms steps, even when a loaded machine lets
        // the event loop run only now and then.
        bar.startAutoProgress(QStringLiteral("Uploading & verifying"), 2.0);
        // The 30 s limit leaves plenty of room over the 2 s run; wait() returns as soon as
        // finished is emitted. At 2000 / 100 = 20 ms, raised to 50 ms, the run takes about 40
        // ticks.
        QVERIFY(finished.wait(30000));
        QTest::qWait(200);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(bar.value(), 100);
        QVERIFY(!bar.timer->isActive());
        QVERIFY2(values.size() > 3, "the bar grew in steps");
        for (int i = 1; i < values.size(); ++i)
            QVERIFY(values[i] > values[i - 1]);
    }

    void restart_without_arguments_keeps_format_and_duration()
    {
        ProgressBar bar(nullptr);
        QSignalSpy finished(&bar, &ProgressBar::finished);
        // 0.1 s gives 1 ms per step, raised to the 50 ms minimum, which is the interval the
        // restart must reuse.
        bar.startAutoProgress(QStringLiteral("Uploading & verifying"), 0.1);
        QVERIFY(finished.wait(5000));
        // With no arguments the restart reuses the stored text and the 0.1 s duration, so it runs
        // to a second finished signal.
        bar.startAutoProgress();
        QCOMPARE(bar.value(), 0);
        QCOMPARE(bar.format(), QStringLiteral("Uploading & verifying"));
        QCOMPARE(bar.timer->interval(), 50);
        QVERIFY(bar.timer->isActive());
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.count(), 2);
    }

    void values_outside_the_range_are_ignored()
    {
        ProgressBar bar(nullptr);
        bar.startAutoProgress(QStringLiteral("x"), 90.0);
        // QProgressBar ignores values outside its minimum and maximum, so both calls leave 0.
        bar.setValue(101);
        QCOMPARE(bar.value(), 0);
        bar.setValue(-1);
        QCOMPARE(bar.value(), 0);
        // Right after a 90 s start, increase() still leaves 0; it does not add a fixed step on
        // each call.
        bar.increase();
        QCOMPARE(bar.value(), 0);
    }

    void real_progress_takes_over_from_the_timer()
    {
        ProgressBar bar(nullptr);
        bar.startAutoProgress(QStringLiteral("Uploading & verifying"), 0.2);
        // With a 0.2 s run, the timer alone pushes the value past 30 within a few ticks.
        QTRY_VERIFY(bar.value() > 30);

        // dfu-util's first figure replaces the timer's guess; then the bar only moves on.
        bar.followProgress(QStringLiteral("Uploading & verifying 10%"), 10);
        QVERIFY(!bar.timer->isActive());
        QCOMPARE(bar.value(), 10);
        bar.followProgress(QStringLiteral("Uploading & verifying 40%"), 40);
        // After the first figure, a lower one is ignored, and the format keeps the text of the
        // highest figure.
        bar.followProgress(QStringLiteral("Uploading & verifying 30%"), 30);
        QCOMPARE(bar.value(), 40);
        QCOMPARE(bar.format(), QStringLiteral("Uploading & verifying 40%"));
        // Waiting 300 ms shows that the timer does not come back once real figures have arrived.
        QTest::qWait(300);
        QCOMPARE(bar.value(), 40);

        // A new run starts from nothing again.
        bar.startAutoProgress(QStringLiteral("Upgrading firmware"), 90.0);
        // The new start reset the value to 0, so 5 is accepted as a first figure even though it is
        // below the earlier 40.
        bar.followProgress(QStringLiteral("Upgrading firmware: writing 5%"), 5);
        QCOMPARE(bar.value(), 5);
    }

    // Shown for a run that has not begun, the bar stays empty until it is told the run
    // began, and then fills over the duration it was given.
    void held_bar_waits_for_its_run()
    {
        QWidget parent;
        parent.show();
        ProgressBar bar(&parent);
        bar.hide();
        bar.startAutoProgress(QStringLiteral("Uploading & verifying"), 0.5);
        // The hold replaces the 0.5 s start's text and duration and shows the bar without starting
        // its timer. The 700 ms wait outlasts that 0.5 s, so any leftover run would have moved the
        // value.
        bar.holdProgress(QStringLiteral("Upgrading firmware"), 90.0);
        QVERIFY(bar.isVisible());
        QCOMPARE(bar.format(), QStringLiteral("Upgrading firmware"));
        QVERIFY(!bar.timer->isActive());
        QTest::qWait(700);
        QCOMPARE(bar.value(), 0);
        // The restart takes the held 90 s, which gives 90000 / 100 = 900 ms per step.
        bar.startAutoProgress();
        QVERIFY(bar.timer->isActive());
        QCOMPARE(bar.timer->interval(), 900);
        QCOMPARE(bar.format(), QStringLiteral("Upgrading firmware"));
    }

    // A screen reader reads the bar by the words it draws, without the figure, which it
    // says from the bar's value (else it says the figure twice); it is told of new words
    // (a phase, a verdict, also one shown as the bar hides) but not of a new figure, and
    // a hidden bar has no words, its placeholder least of all.
    void bar_is_named_after_its_words_and_valued_by_its_figure()
    {
        ProgressBar bar(nullptr);
        QSignalSpy told(&bar, &ProgressBar::wordsChanged);
        // Qt builds this interface for the widget; the name and value it reports come from the
        // bar's code.
        QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(&bar);
        QCOMPARE(seen->role(), QAccessible::ProgressBar);
        bar.startAutoProgress(QStringLiteral("Upgrading firmware"), 90.0);
        QCOMPARE(seen->text(QAccessible::Name), QStringLiteral("Upgrading firmware"));
        // The value argument need not match the printed figure. The accessible value is 62, from
        // the argument, while the name drops the printed 24% altogether.
        bar.followProgress(QStringLiteral("Upgrading firmware: writing 23%"), 61);
        bar.followProgress(QStringLiteral("Upgrading firmware: writing 24%"), 62);
        QCOMPARE(seen->text(QAccessible::Name), QStringLiteral("Upgrading firmware: writing"));
        QCOMPARE(seen->valueInterface()->currentValue().toInt(), 62);
        bar.setValue(bar.maximum());
        bar.setFormat(QStringLiteral("Done. Disconnect USB cable."));
        QCOMPARE(seen->text(QAccessible::Name), QStringLiteral("Done. Disconnect USB cable."));
        bar.setFormat(QStringLiteral("FW differs"));
        bar.hide();
        bar.setFormat(QStringLiteral("This text should not be visible!"));
        QCOMPARE(seen->text(QAccessible::Name), QString());
        // The four announcements are the phase, the phase with "writing", the done text and "FW
        // differs". The 24% step keeps the same words, and the text set while the bar is hidden is
        // not announced.
        QCOMPARE(told.size(), 4);
        QCOMPARE(told.at(1).at(0).toString(), QStringLiteral("Upgrading firmware: writing"));
        QCOMPARE(told.at(3).at(0).toString(), QStringLiteral("FW differs"));
    }

    // The figure as each language writes it comes off the name, and nothing else does.
    void figure_as_the_language_writes_it_is_not_in_the_name_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("name");
        QTest::newRow("space before the sign") << "Aktualizace firmwaru: zápis 73 %"
                                               << "Aktualizace firmwaru: zápis";
        QTest::newRow("sign first (Turkish)") << "Donanım yazılımı güncellemesi: yazma %73"
                                              << "Donanım yazılımı güncellemesi: yazma";
        QTest::newRow("Arabic-Indic digits") << "جارٍ ترقية البرنامج الثابت: الكتابة ٧٣٪"
                                             << "جارٍ ترقية البرنامج الثابت: الكتابة";
        QTest::newRow("Persian digits") << "در حال ارتقای سفت‌افزار: نوشتن ۷۳٪"
                                        << "در حال ارتقای سفت‌افزار: نوشتن";
        // Digits with no percent sign are not a figure, so the name keeps the whole text.
        QTest::newRow("no sign, no figure taken") << "Step 3 of 4"
                                                  << "Step 3 of 4";
    }
    void figure_as_the_language_writes_it_is_not_in_the_name()
    {
        QFETCH(QString, shown);
        QFETCH(QString, name);
        ProgressBar bar(nullptr);
        // The bar is shown because a hidden bar has an empty name.
        bar.show();
        bar.followProgress(shown, 73);
        QCOMPARE(QAccessible::queryAccessibleInterface(&bar)->text(QAccessible::Name), name);
    }

    // The bar draws its words in its own colours, whatever the desktop's scheme: dark
    // on the light green and on the empty part, also under a dark palette.
    void words_keep_their_contrast_under_a_dark_palette_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("words");
        QTest::newRow("full") << 100 << "Done. Disconnect USB cable.";
        QTest::newRow("empty") << 0 << "Upgrading firmware";
    }
    void words_keep_their_contrast_under_a_dark_palette()
    {
        QFETCH(int, value);
        QFETCH(QString, words);
        // The palette is restored before the checks, because a failing QVERIFY returns at once and
        // would otherwise leave the dark palette for the tests that follow.
        const QPalette light = QApplication::palette();
        // These two colours are the button and window colours; the colours set below make every
        // text role white, as a dark desktop scheme would.
        QPalette dark(QColor(53, 53, 53), QColor(42, 42, 42));
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::HighlightedText, Qt::white);
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        QApplication::setPalette(dark);
        QWidget parent;
        parent.show();
        ProgressBar bar(&parent);
        bar.resize(250, 40);
        bar.setValue(value);
        bar.setFormat(words);
        const QImage image = bar.grab().toImage();
        QApplication::setPalette(light);
        // The middle of the bar, inside its border, where the words are.
        const QRect middle(40, 10, 170, 20);
        // The ground is taken from the rectangle itself. A full bar gives the green fill and an
        // empty bar gives the empty part, and the ratio of the words against that ground must
        // reach 4.5.
        const QColor ground = contrast::commonest(image, middle);
        const double seen = contrast::strongest_against(image, middle, ground);
        qInfo().noquote() << QStringLiteral("%1 on %2: %3:1").arg(words, ground.name()).arg(seen, 0, 'f', 2);
        QVERIFY2(seen >= 4.5, qPrintable(QString::number(seen)));
    }

    void increase_before_any_start_changes_nothing()
    {
        ProgressBar bar(nullptr);
        QSignalSpy finished(&bar, &ProgressBar::finished);
        bar.increase();
        // A QProgressBar starts reset at minimum - 1, which is -1 here. increase() before any
        // start leaves it there and emits no finished signal.
        QCOMPARE(bar.value(), bar.minimum() - 1);
        QCOMPARE(finished.count(), 0);
    }
};

// QTEST_MAIN creates the QApplication that the widgets need and runs the test object's slots.
QTEST_MAIN(TestButtonAndBar)
#include "test_button_and_bar.moc"
