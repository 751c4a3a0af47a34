#pragma once
// The window's own words, as a person reads them, and the steps every end-to-end test
// takes with the window, whatever stands in for the unit: the simulator script or an
// emulated bootloader.

#include "support/window_screen.h"

#include <QtTest>

namespace window_words {

const QString cable_hint = QStringLiteral("The USB cable must have a 'Micro B' plug and a 'Type A' plug.");
const QString done = QStringLiteral("Done. Disconnect USB cable.");

const QString no_access_notice = QStringLiteral(
    "A unit in upgrade mode is connected, but this computer does not let the tool open it. Install the udev rule "
    "(see the README), then reconnect the unit.");
const QString two_units_notice = QStringLiteral("More than one unit is connected in upgrade mode. Connect only one.");
const QString other_product_notice = QStringLiteral("This unit is not a Strobix M30, so this tool cannot upgrade it.");
const QString blank_notice = QStringLiteral("This unit's product record is blank, so this tool cannot upgrade it.");
const QString reconnect_notice = QStringLiteral(
    "Firmware written. Put the unit into upgrade mode again (steps 1 to 3) so that the tool can check it.");
const QString differs_notice = QStringLiteral(
    "The firmware read back from the unit differs from the carried one. Click the button to upgrade again.");
const QString not_checked_notice = QStringLiteral(
    "The firmware could not be read back to check it. Put the unit into upgrade mode again (steps 1 to 3).");
const QString no_answer_notice =
    QStringLiteral("The unit has not answered for 30 seconds. Disconnect it, then start again from step 1.");
const QString stopped_notice = QStringLiteral("The tool has stopped. Close it and start it again to go on.");
const QString unit_changed_notice = QStringLiteral("The unit was changed before writing started; nothing was written.");

inline QString unreadable_notice(const QString& reason)
{
    return QStringLiteral("A unit was found but could not be read (%1). Disconnect it and start again from step 1.")
        .arg(reason);
}

inline QString download_failed_notice(const QString& reason)
{
    return QStringLiteral("The upgrade did not complete (%1). Click the button to try again.").arg(reason);
}

// The bar's steps (BarSteps) of one run: rising values, each with dfu-util's percentage in
// its text, ending at `last`.
inline void expect_real_progress(const QList<QPair<int, QString>>& steps, const QPair<int, QString>& last)
{
    QVERIFY(!steps.isEmpty());
    for (int i = 1; i < steps.size(); ++i)
        QVERIFY2(steps[i].first >= steps[i - 1].first, qPrintable(steps[i].second));
    QCOMPARE(steps.last(), last);
}

// The steps a person takes and what they wait to see; `timeout_ms` is how long the unit
// that stands in may take to get there.
struct Person {
    int timeout_ms;

    void click_install() const
    {
        QVERIFY(Screen::button_enabled());
        QTest::mouseClick(mainWindow->installButton, Qt::LeftButton);
    }
    void expect_no_unit() const
    {
        QTRY_COMPARE_WITH_TIMEOUT(Screen::status(), cable_hint, timeout_ms);
        QVERIFY(!Screen::button_enabled());
        QVERIFY(!Screen::bar_shown());
    }
    void expect_upgrade_offered(const QString& status) const
    {
        QTRY_COMPARE_WITH_TIMEOUT(Screen::status(), status, timeout_ms);
        // The status line may already read so while the window still shows the last run
        // (a unit of the same product and firmware took the place of the one offered).
        QTRY_VERIFY_WITH_TIMEOUT(Screen::button_enabled() && !Screen::bar_shown(), timeout_ms);
    }
    void expect_verified(const QString& status) const
    {
        QTRY_COMPARE_WITH_TIMEOUT(Screen::bar_format(), done, timeout_ms);
        QVERIFY(Screen::bar_shown());
        QCOMPARE(Screen::bar_value(), mainWindow->progressBar->maximum());
        QCOMPARE(Screen::status(), status);
        QVERIFY(!Screen::button_enabled());
    }
};

}  // namespace window_words
