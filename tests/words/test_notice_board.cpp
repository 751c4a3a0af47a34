// Which notice the window shows as the worker and the upgrade machine report, and when
// each goes again.

#include "words/notice_board.h"

#include <QtTest>
#include <functional>

using Notice = NoticeBoard::Notice;

namespace {

// Builds the scan report for each attached state: one or several devices listed, an unreadable
// unit with a reason, or refused access; none leaves the report as default-constructed.
DFU::ScanResult scan_showing(DFU::Attached attached)
{
    DFU::ScanResult scan;
    switch (attached) {
    case DFU::Attached::none: break;
    case DFU::Attached::one:
        // Only the single-unit report sets status explicitly; the other cases keep ScanResult's
        // default.
        scan.status = 0;
        scan.devices = {{"A"}};
        break;
    case DFU::Attached::several: scan.devices = {{"A"}, {"B"}}; break;
    case DFU::Attached::unreadable:
        scan.unreadable_unit = true;
        scan.trouble.reason = "descriptor";
        break;
    case DFU::Attached::no_access: scan.trouble.access_denied = true; break;
    }
    return scan;
}

using Event = std::function<void(NoticeBoard&)>;

Event scan(DFU::Attached attached)
{
    // The argument is captured by value, so one Event can be replayed on any board and repeated
    // within a row.
    return [attached](NoticeBoard& b) { b.scanned(scan_showing(attached)); };
}
const Event no_unit = scan(DFU::Attached::none);
const Event one_unit = scan(DFU::Attached::one);
const Event reading = [](NoticeBoard& b) { b.reading_new_unit(); };
const Event download = [](NoticeBoard& b) { b.download_started(); };
Event downloaded(DFU::DownloadOutcome::Kind kind)
{
    // Every download end carries the same trouble with its first flag false, so rows differ only
    // in the kind.
    return [kind](NoticeBoard& b) { b.download_ended({kind, {false, "reason"}}); };
}
Event read_back(DFU::Verification::Outcome outcome)
{
    // The second part is left empty, so only the outcome decides the notice in these rows.
    return [outcome](NoticeBoard& b) { b.read_back_ended({outcome, {}}); };
}

}  // namespace

// QTest data columns need their types known to the meta-type system, so the event list and Notice
// are declared here.
Q_DECLARE_METATYPE(QList<Event>)
Q_DECLARE_METATYPE(Notice)

class TestNoticeBoard : public QObject {
    Q_OBJECT

private slots:
    void notices_come_and_go_data();
    void notices_come_and_go();
    void each_change_is_told_once();
    void nothing_follows_a_stop();
};

void TestNoticeBoard::notices_come_and_go_data()
{
    // Each row pairs the events with the notice expected after each one; notices_come_and_go
    // compares the whole sequence, so the two lists must match in length.
    QTest::addColumn<QList<Event>>("events");
    // What the window shows after each event.
    QTest::addColumn<QList<Notice>>("shown");
    using D = DFU::DownloadOutcome;
    using V = DFU::Verification;
    const Event other = [](NoticeBoard& b) { b.other_product("Strobix M30"); };
    const Event blank = [](NoticeBoard& b) { b.blank_record(); };
    const Event silent = [](NoticeBoard& b) { b.no_answer(); };
    const Event refused = [](NoticeBoard& b) { b.unit_read_failed({true, "Cannot open"}); };
    const Event unread = [](NoticeBoard& b) { b.unit_read_failed({false, "stall"}); };

    // Refused access is cleared by any scan without the refusal, even one that finds no unit, and
    // returns with the next refused scan.
    QTest::newRow("no access until a scan without the refusal")
        << QList<Event>{scan(DFU::Attached::no_access), no_unit, scan(DFU::Attached::no_access), one_unit}
        << QList<Notice>{Notice::no_access, Notice::none, Notice::no_access, Notice::none};
    QTest::newRow("a read-out refused") << QList<Event>{refused, one_unit}
                                        << QList<Notice>{Notice::no_access, Notice::none};
    QTest::newRow("two units until one or none")
        << QList<Event>{scan(DFU::Attached::several), one_unit, scan(DFU::Attached::several), no_unit}
        << QList<Notice>{Notice::two_units, Notice::none, Notice::two_units, Notice::none};
    // Unreadable survives scans that still find one unit and is cleared only when the unit is gone
    // or a new unit is being read.
    QTest::newRow("unreadable until the unit is gone")
        << QList<Event>{unread, one_unit, no_unit, scan(DFU::Attached::unreadable), one_unit, reading}
        << QList<Notice>{Notice::unreadable, Notice::unreadable, Notice::none,
                         Notice::unreadable, Notice::unreadable, Notice::none};
    // Another product stays while a unit is still found and goes only when a scan finds none.
    QTest::newRow("another product until the unit is gone")
        << QList<Event>{other, one_unit, no_unit}
        << QList<Notice>{Notice::other_product, Notice::other_product, Notice::none};
    QTest::newRow("blank record until another unit is read")
        << QList<Event>{blank, one_unit, reading}
        << QList<Notice>{Notice::blank_record, Notice::blank_record, Notice::none};
    // A failed download outlasts reads and scans and gives way only when the next download starts.
    QTest::newRow("failed download until the next one")
        << QList<Event>{download, downloaded(D::failed), reading, one_unit, download}
        << QList<Notice>{Notice::none, Notice::download_failed, Notice::download_failed, Notice::download_failed,
                         Notice::none};
    // A read-back verdict also clears a failed download.
    QTest::newRow("failed download until a verdict") << QList<Event>{downloaded(D::failed), read_back(V::matches)}
                                                     << QList<Notice>{Notice::download_failed, Notice::none};
    // After a written download, reconnect stays through scans that find no unit and ends when
    // reading starts.
    QTest::newRow("written: reconnect while the unit is away")
        << QList<Event>{download, downloaded(D::written), no_unit, no_unit, reading}
        << QList<Notice>{Notice::none, Notice::reconnect, Notice::reconnect, Notice::reconnect, Notice::none};
    QTest::newRow("differs until a new download") << QList<Event>{read_back(V::differs), one_unit, download}
                                                  << QList<Notice>{Notice::differs, Notice::differs, Notice::none};
    QTest::newRow("differs until the unit is gone")
        << QList<Event>{read_back(V::differs), no_unit} << QList<Notice>{Notice::differs, Notice::none};
    QTest::newRow("not checked until the unit is found again")
        << QList<Event>{read_back(V::not_read), one_unit, no_unit, reading}
        << QList<Notice>{Notice::not_checked, Notice::not_checked, Notice::not_checked, Notice::none};
    // A matching read-back leaves nothing shown once reading has cleared reconnect.
    QTest::newRow("verified: nothing to say") << QList<Event>{downloaded(D::written), reading, read_back(V::matches)}
                                              << QList<Notice>{Notice::reconnect, Notice::none, Notice::none};
    // No answer gives way to download failed when the run ends in failure.
    QTest::newRow("no answer until the run ends")
        << QList<Event>{silent, downloaded(D::failed)} << QList<Notice>{Notice::no_answer, Notice::download_failed};
    QTest::newRow("unit changed, then the new one is read")
        << QList<Event>{downloaded(D::unit_changed), reading, one_unit, no_unit}
        << QList<Notice>{Notice::unit_changed, Notice::unit_changed, Notice::unit_changed, Notice::none};
    // Scans without dfu-util find nothing, and that changes nothing about dfu-util.
    QTest::newRow("dfu-util that cannot run, for good")
        << QList<Event>{[](NoticeBoard& b) { b.tool_cannot_run("permission denied"); }, no_unit, no_unit}
        << QList<Notice>{Notice::no_tool, Notice::no_tool, Notice::no_tool};
}

void TestNoticeBoard::notices_come_and_go()
{
    QFETCH(QList<Event>, events);
    QFETCH(QList<Notice>, shown);
    // The change callback is ignored here; shown() is read after each event, so this checks state
    // rather than notifications.
    NoticeBoard board([](const NoticeBoard::Shown&) {});
    QList<Notice> seen;
    for (const Event& event : events) {
        event(board);
        seen << board.shown().notice;
    }
    QCOMPARE(seen, shown);
}

// Notifications come only on change: a repeated scan tells nothing, but the same notice with a new
// reason does.
void TestNoticeBoard::each_change_is_told_once()
{
    QList<NoticeBoard::Shown> told;
    NoticeBoard board([&told](const NoticeBoard::Shown& shown) { told << shown; });
    board.scanned(scan_showing(DFU::Attached::several));
    board.scanned(scan_showing(DFU::Attached::several));
    board.unit_read_failed({false, "first reason"});
    board.unit_read_failed({false, "second reason"});
    board.scanned(scan_showing(DFU::Attached::none));
    board.scanned(scan_showing(DFU::Attached::none));
    // Six calls give four notifications: the second several-units scan and the second empty scan
    // repeat what is shown, while the second failure changes the reason.
    const QList<NoticeBoard::Shown> expected{{Notice::two_units, {}},
                                             {Notice::unreadable, "first reason"},
                                             {Notice::unreadable, "second reason"},
                                             {Notice::none, {}}};
    QCOMPARE(told, expected);
    // The settings key exists for a real notice and is empty for none.
    QCOMPARE(NoticeBoard::settings_id(Notice::unreadable), QStringLiteral("notice_unreadable"));
    QCOMPARE(NoticeBoard::settings_id(Notice::none), QString());
}

// Once stopped, a later download end and a later scan must leave the stopped notice in place.
void TestNoticeBoard::nothing_follows_a_stop()
{
    NoticeBoard board([](const NoticeBoard::Shown&) {});
    board.no_answer();
    board.stopped();
    board.download_ended({DFU::DownloadOutcome::failed, {false, "cancelled"}});
    board.scanned(scan_showing(DFU::Attached::none));
    QCOMPARE(board.shown().notice, Notice::stopped);
}

QTEST_GUILESS_MAIN(TestNoticeBoard)
#include "test_notice_board.moc"
