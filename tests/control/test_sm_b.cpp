// The upgrade state machine, driven by the worker's signals as the worker emits them.

#include "control/machines.h"
#include "control/sm_a.h"
#include "control/sm_b.h"
#include "control/stdout_capture.h"
#include "support/log_capture.h"

#include <QtTest>
#include <thread>

namespace {

// Builds a DeviceInfo marked valid, with the given type, firmware revision and OTP blank flag.
// Every field the machine's guards read comes from these arguments. A default-constructed
// DeviceInfo is used instead where an unread unit is wanted.
DFU::DeviceInfo unit(Device::Type type, const QString& revision, bool blank = false)
{
    DFU::DeviceInfo info;
    info.valid = true;
    info.type = type;
    info.FW_revision = revision;
    info.OTP_info.blank = blank;
    return info;
}

// A worker that is never started, whose signals the test emits, and the machine on it.
struct Rig {
    // The worker is never started. Only its signals matter, and the test emits them itself.
    SM_A worker{"firmware.dfu", "firmware.bin", "uploaded_FW.bin"};
    // The type and revision given here become SM_B::desired_ID and desired_revision, as
    // states_and_start checks. Each new Rig sets them again.
    SM_B machine{&worker, Device::WREN, "C2"};
    // Names of the machine's own signals, in the order they were emitted, filled by the
    // connections made in the constructor.
    QStringList emitted;

    Rig()
    {
        // sm_A points at this rig's worker while the rig lives, and the destructor sets it back to
        // null. When two rigs overlap, as in verdicts, it points at the later one.
        sm_A = &worker;
        // Each entry of named_signals gets a lambda that records its name. The name is copied into
        // a QString and captured by value, so it outlives the loop. Because the machine is the
        // context object, the connections end when the machine does.
        for (const auto& [signal, name] : SM_B::named_signals)
            QObject::connect(&machine, signal, &machine, [this, name = QString(name)] { emitted << name; });
        // QStateMachine starts asynchronously. QTRY_VERIFY runs the event loop until it is
        // running, so the entry into B1 and its UpgradeImpossible have already happened when a
        // test begins.
        machine.start();
        QTRY_VERIFY(machine.isRunning());
    }
    ~Rig()
    {
        // Stopped here, before the members are destroyed in reverse order (emitted, then machine,
        // then worker).
        machine.stop();
        sm_A = nullptr;
    }

    // Emits the information first and the connection signal after, the order the worker uses. The
    // machine acts on signal transitions from its event queue, so processEvents is what lets it
    // move before the caller checks.
    void unit_read(const DFU::DeviceInfo& info)
    {
        emit worker.sig_DevConnInfo(info);
        emit worker.sig_DevConn();
        QCoreApplication::processEvents();
    }
    // Emits one of the worker's argument-less signals through a member pointer, then lets the
    // machine handle it.
    void emit_and_process(void (SM_A::*signal)())
    {
        (worker.*signal)();
        QCoreApplication::processEvents();
    }
    // configuration() is the set of all active states, so this is a membership test rather than an
    // equality.
    bool in(QAbstractState* state) const { return machine.configuration().contains(state); }
    // What was emitted since the last call.
    QStringList take()
    {
        // Copies and clears, so each check sees only what was emitted since the previous take.
        QStringList taken = emitted;
        emitted.clear();
        return taken;
    }
};

}  // namespace

class TestSmB : public QObject {
    Q_OBJECT

private slots:
    void states_and_start();
    void unit_read_in_B1_data();
    void unit_read_in_B1();
    void install_request_data();
    void install_request();
    void verdicts();
    void unplugging_returns_to_B1();
    void B4_waits_for_its_verdict();
    void replaced_unit_in_B2_is_judged_anew();
    void late_handling_sees_each_units_own_information();
    void debug_output();
    void worker_debug_output_suppresses_repeats();
};

void TestSmB::states_and_start()
{
    Rig rig;
    QStringList names;
    for (QState* s : {rig.machine.B1, rig.machine.B2, rig.machine.B3, rig.machine.B4, rig.machine.B6, rig.machine.B7,
                      rig.machine.B8, rig.machine.B9})
        names << s->objectName();
    // Object names in declaration order. There is no B5 in the machine's state list.
    QCOMPARE(names, (QStringList{"B1: No (DFU-SE) dev. conn.", "B2: Conn. to (DFU-SE) dev. with diff. FW rev.",
                                 "B3: Upgrading FW", "B4: Uploading and verifying FW", "B6: FW in dev. matches",
                                 "B7: FW in dev. differs", "B8: Invalid (DFU-SE) dev. conn.",
                                 "B9: Conn. to (DFU-SE) dev. with Empty OTP."}));
    QCOMPARE(SM_B::desired_ID, Device::WREN);
    QCOMPARE(SM_B::desired_revision, QStringLiteral("C2"));
    QVERIFY(rig.in(rig.machine.B1));
    // Entering the initial state emits UpgradeImpossible exactly once.
    QCOMPARE(rig.take(), QStringList{"UpgradeImpossible"});

    // In B1, repeated disconnects change nothing. do_download only emits DoDownload and leaves the
    // machine in B1.
    rig.emit_and_process(&SM_A::sig_NoDevConn);
    rig.emit_and_process(&SM_A::sig_NoDevConn);
    rig.machine.do_download();
    QCoreApplication::processEvents();
    QVERIFY(rig.in(rig.machine.B1));
    QCOMPARE(rig.take(), QStringList{"DoDownload"});
}

void TestSmB::unit_read_in_B1_data()
{
    QTest::addColumn<DFU::DeviceInfo>("info");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<QStringList>("guard_lines");
    // The columns are the two-letter prefix of the resulting state, the machine's signals, the
    // guard's stdout lines and the worker's command afterwards. The number of guard lines records
    // how often device_has_valid_type ran before a transition fired.
    QTest::addColumn<int>("command");

    const QString line30_1_30 = "device_has_valid_type(30): valid 1, device_type: 30";
    // A blank OTP record leads to B9 without the type guard printing anything. UpgradeImpossible
    // and DifferingRevision are both emitted.
    QTest::newRow("blank record") << unit(Device::WREN, "C1", true) << "B9"
                                  << QStringList{"DeviceConnected", "UpgradeImpossible", "DifferingRevision"}
                                  << QStringList{} << int(SM_A::none);
    // A wrong type is caught by a single guard run, which prints the unit's own type (43), and
    // leads to B8.
    QTest::newRow("other product") << unit(Device::OKAP, "C2") << "B8"
                                   << QStringList{"DeviceConnected", "InvalidProduct"}
                                   << QStringList{"device_has_valid_type(30): valid 1, device_type: 43"}
                                   << int(SM_A::none);
    // The right type with another revision takes two guard runs and ends in B2.
    QTest::newRow("other revision") << unit(Device::WREN, "C1") << "B2"
                                    << QStringList{"DeviceConnected", "UpgradePossible", "DifferingRevision"}
                                    << QStringList{line30_1_30, line30_1_30} << int(SM_A::none);
    // An empty revision counts as a differing one.
    QTest::newRow("firmware not accepted")
        << unit(Device::WREN, "") << "B2" << QStringList{"DeviceConnected", "UpgradePossible", "DifferingRevision"}
        << QStringList{line30_1_30, line30_1_30} << int(SM_A::none);
    // The revision comparison is case-sensitive: "c2" does not match "C2".
    QTest::newRow("revision differs in case")
        << unit(Device::WREN, "c2") << "B2" << QStringList{"DeviceConnected", "UpgradePossible", "DifferingRevision"}
        << QStringList{line30_1_30, line30_1_30} << int(SM_A::none);
    // Only a matching revision reaches B4. It takes three guard runs and sets the worker's command
    // to upload_and_compare.
    QTest::newRow("embedded revision") << unit(Device::WREN, "C2") << "B4"
                                       << QStringList{"DeviceConnected", "UploadingVerifying"}
                                       << QStringList{line30_1_30, line30_1_30, line30_1_30}
                                       << int(SM_A::upload_and_compare);
    // The default DeviceInfo reports valid 0, so both guard runs fail and the machine stays in B1
    // with nothing emitted.
    DFU::DeviceInfo unread;
    QTest::newRow("not valid stays in B1") << unread << "B1" << QStringList{}
                                           << (QStringList{"device_has_valid_type(30): valid 0, device_type: 0",
                                                           "device_has_valid_type(30): valid 0, device_type: 0"})
                                           << int(SM_A::none);
}

void TestSmB::unit_read_in_B1()
{
    QFETCH(DFU::DeviceInfo, info);
    QFETCH(QString, state);
    QFETCH(QStringList, emitted);
    QFETCH(QStringList, guard_lines);
    QFETCH(int, command);
    Rig rig;
    // Discards the UpgradeImpossible from start-up. The stdout capture also begins only after the
    // rig is built.
    rig.take();
    StdoutCapture out;

    rig.unit_read(info);
    const QStringList lines = out.finish();

    // Reads the first active state from an unordered set, which holds only while the machine has a
    // single active state.
    QCOMPARE(rig.machine.configuration().values().first()->objectName().left(2), state);
    QCOMPARE(rig.take(), emitted);
    QCOMPARE(lines.filter(QRegularExpression("^device_has_valid_type")), guard_lines);
    QCOMPARE(int(rig.worker.get_command()), command);
    // device_info is only stored once the machine leaves B1. It is compared through its text form.
    if (state != "B1")
        QCOMPARE(QString(rig.machine.device_info), QString(info));
}

void TestSmB::install_request_data()
{
    QTest::addColumn<DFU::DeviceInfo>("info");
    QTest::addColumn<bool>("to_B3");
    // Rows are named after the state the unit leads to. Only B2 and B9 accept an install request.
    QTest::newRow("B2") << unit(Device::WREN, "C1") << true;
    QTest::newRow("B9") << unit(Device::WREN, "C1", true) << true;
    QTest::newRow("B8") << unit(Device::OKAP, "C1") << false;
    QTest::newRow("B4") << unit(Device::WREN, "C2") << false;
}

void TestSmB::install_request()
{
    QFETCH(DFU::DeviceInfo, info);
    QFETCH(bool, to_B3);
    Rig rig;
    rig.unit_read(info);
    // Saved so the refused cases can show that neither the state nor the worker's command changed.
    QAbstractState* before = rig.machine.configuration().values().first();
    const SM_A::Command command_before = rig.worker.get_command();
    rig.take();

    rig.machine.do_download();
    QCoreApplication::processEvents();

    // DoDownload is emitted whether or not the request is accepted.
    QCOMPARE(rig.take(), QStringList{"DoDownload"});
    if (to_B3) {
        QVERIFY(rig.in(rig.machine.B3));
        QCOMPARE(rig.worker.get_command(), SM_A::download);
        // The worker starts over after the download, even with the unit still attached.
        rig.emit_and_process(&SM_A::sig_NoDevConn);
        QVERIFY(rig.in(rig.machine.B1));
        QCOMPARE(rig.take(), QStringList{"UpgradeImpossible"});
        // Returning to B1 resets device_info to a default-constructed DeviceInfo.
        QCOMPARE(QString(rig.machine.device_info), QString(DFU::DeviceInfo()));
    } else {
        QVERIFY(rig.in(before));
        QCOMPARE(rig.worker.get_command(), command_before);
    }
}

void TestSmB::verdicts()
{
    Rig rig;
    rig.unit_read(unit(Device::WREN, "C2"));
    rig.take();
    // A matching read-back moves B4 to B6. There, a later install request is ignored.
    rig.emit_and_process(&SM_A::sig_FwUploadedMatches);
    QVERIFY(rig.in(rig.machine.B6));
    QCOMPARE(rig.take(), QStringList{"FwMatches"});
    rig.machine.do_download();
    QCoreApplication::processEvents();
    QVERIFY(rig.in(rig.machine.B6));

    // A second rig exists while the first is still alive, so sm_A now points at this worker.
    Rig differs;
    differs.unit_read(unit(Device::WREN, "C2"));
    differs.take();
    differs.emit_and_process(&SM_A::sig_FwUploadedDiffers);
    QVERIFY(differs.in(differs.machine.B7));
    // A differing read-back emits UpgradePossible before FwDiffers. From B7 an install request is
    // accepted and sets the worker's command to download.
    QCOMPARE(differs.take(), (QStringList{"UpgradePossible", "FwDiffers"}));
    differs.machine.do_download();
    QCoreApplication::processEvents();
    QVERIFY(differs.in(differs.machine.B3));
    QCOMPARE(differs.worker.get_command(), SM_A::download);
}

void TestSmB::unplugging_returns_to_B1()
{
    const QList<DFU::DeviceInfo> units = {unit(Device::WREN, "C1"), unit(Device::OKAP, "C1"),
                                          unit(Device::WREN, "C1", true)};
    // A fresh rig per unit. These units lead to B2, B8 and B9, and every one returns to B1 on a
    // disconnect.
    for (const DFU::DeviceInfo& info : units) {
        Rig rig;
        rig.unit_read(info);
        QVERIFY(!rig.in(rig.machine.B1));
        rig.take();
        rig.emit_and_process(&SM_A::sig_NoDevConn);
        QVERIFY(rig.in(rig.machine.B1));
        QCOMPARE(rig.take(), QStringList{"UpgradeImpossible"});
    }
    // B6, reached after a matching read-back, also returns to B1.
    Rig matched;
    matched.unit_read(unit(Device::WREN, "C2"));
    matched.emit_and_process(&SM_A::sig_FwUploadedMatches);
    matched.emit_and_process(&SM_A::sig_NoDevConn);
    QVERIFY(matched.in(matched.machine.B1));
}

void TestSmB::B4_waits_for_its_verdict()
{
    Rig rig;
    rig.unit_read(unit(Device::WREN, "C2"));
    rig.take();
    StdoutCapture out;
    // In B4 a disconnect and a new unit's information are both ignored. No guard runs and nothing
    // is emitted until the read-back verdict arrives.
    rig.emit_and_process(&SM_A::sig_NoDevConn);
    rig.unit_read(unit(Device::OKAP, "C1"));
    QCOMPARE(out.finish().filter(QRegularExpression("^device_has_valid_type")), QStringList{});
    QVERIFY(rig.in(rig.machine.B4));
    QCOMPARE(rig.take(), QStringList{});
    // The read-back of the replaced unit fails, and only then the machine moves on.
    rig.emit_and_process(&SM_A::sig_FwUploadedDiffers);
    QVERIFY(rig.in(rig.machine.B7));
    rig.emit_and_process(&SM_A::sig_NoDevConn);
    QVERIFY(rig.in(rig.machine.B1));
}

void TestSmB::replaced_unit_in_B2_is_judged_anew()
{
    Rig rig;
    rig.unit_read(unit(Device::WREN, "C1"));
    rig.take();
    // From B2 a disconnect goes back to B1, so the next unit goes through the guards again and
    // replaces device_info.
    rig.emit_and_process(&SM_A::sig_NoDevConn);
    rig.unit_read(unit(Device::WREN, "C2"));
    QVERIFY(rig.in(rig.machine.B4));
    QCOMPARE(rig.take(), (QStringList{"UpgradeImpossible", "DeviceConnected", "UploadingVerifying"}));
    QCOMPARE(rig.machine.device_info.FW_revision, QStringLiteral("C2"));
}

void TestSmB::late_handling_sees_each_units_own_information()
{
    Rig rig;
    LogCapture log;
    // The worker thread reports two units before the GUI thread gets to the first report.
    std::thread worker_thread([&rig] {
        emit rig.worker.sig_DevConnInfo(unit(Device::WREN, "C1"));
        emit rig.worker.sig_DevConn();
        emit rig.worker.sig_NoDevConn();
        emit rig.worker.sig_DevConnInfo(unit(Device::OKAP, "A9"));
        emit rig.worker.sig_DevConn();
    });
    worker_thread.join();
    // After the join every report is still queued, so the machine has not left B1 yet.
    QVERIFY(rig.in(rig.machine.B1));

    QTRY_VERIFY(rig.in(rig.machine.B8));
    // The first connection must be logged with C1's information, even though A9's information was
    // emitted before that connection was handled.
    const QStringList connected = log.starting_with("Device connected with:");
    QCOMPARE(connected, (QStringList{"Device connected with:\nDeviceInfo:\n\tDevice type:\t30\n\tFW_revision:\tC1\n",
                                     "Device connected with:\nDeviceInfo:\n\tDevice type:\t43\n\tFW_revision:\tA9\n"}));
    // Both units are judged in turn: the first reaches B2, the disconnect returns to B1, and the
    // second reaches B8.
    QCOMPARE(rig.take(), (QStringList{"UpgradeImpossible", "DeviceConnected", "UpgradePossible", "DifferingRevision",
                                      "UpgradeImpossible", "DeviceConnected", "InvalidProduct"}));
}

void TestSmB::debug_output()
{
    Rig rig;
    LogCapture log;
    rig.machine.enable_debug_output();
    // Enabling debug output logs one info message. From then on each emitted signal and each
    // logged state entry is a debug line prefixed "SM_B:".
    QCOMPARE(log.messages(QtInfoMsg), QStringList{"SM_B: Add connections to show emitted signals"});
    log.clear();

    rig.unit_read(unit(Device::WREN, "C1"));
    QCOMPARE(log.messages(QtDebugMsg),
             (QStringList{"SM_B: /sig_DeviceConnected", "SM_B: /sig_UpgradePossible", "SM_B: /sig_DifferingRevision",
                          "SM_B: entered B2: Conn. to (DFU-SE) dev. with diff. FW rev."}));
    log.clear();
    rig.emit_and_process(&SM_A::sig_NoDevConn);
    rig.unit_read(unit(Device::WREN, "C1", true));
    // The expected lines end at DifferingRevision, with no entry line for B9.
    QCOMPARE(
        log.messages(QtDebugMsg),
        (QStringList{"SM_B: /sig_UpgradeImpossible", "SM_B: entered B1: No (DFU-SE) dev. conn.",
                     "SM_B: /sig_DeviceConnected", "SM_B: /sig_UpgradeImpossible", "SM_B: /sig_DifferingRevision"}));
}

void TestSmB::worker_debug_output_suppresses_repeats()
{
    SM_A worker("a", "b", "c");
    LogCapture log;
    worker.enable_debug_output();
    QCOMPARE(log.messages(QtInfoMsg), QStringList{"SM_A: Adding connections to show debug output (state transitions)"});
    // Of the worker's signals, sig_scanning is not logged when it directly follows sig_NoDevConn.
    // The second sig_NoDevConn of a NoDevConn, scanning, NoDevConn run is not logged either. A
    // sig_scanning after sig_FwUploadedMatches is logged.
    for (auto signal : {&SM_A::sig_DevConn, &SM_A::sig_NoDevConn, &SM_A::sig_scanning, &SM_A::sig_NoDevConn,
                        &SM_A::sig_scanning, &SM_A::sig_readingInfo, &SM_A::sig_NoDevConn, &SM_A::sig_scanning,
                        &SM_A::sig_FwUploadedMatches, &SM_A::sig_scanning})
        (worker.*signal)();
    // Neither sig_DeviceError nor sig_A4_entered adds a debug line.
    emit worker.sig_DeviceError("not logged");
    emit worker.sig_A4_entered();
    QCOMPARE(log.messages(QtDebugMsg),
             (QStringList{"SM_A: /sig_DevConn", "SM_A: /sig_NoDevConn", "SM_A: /sig_readingInfo",
                          "SM_A: /sig_NoDevConn", "SM_A: /sig_FwUploadedMatches", "SM_A: /sig_scanning"}));
}

QTEST_MAIN(TestSmB)
#include "test_sm_b.moc"
