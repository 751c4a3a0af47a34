/*
 * Runs the upgrade decision as a Qt state machine whose eight states stand for what the window
 * shows. The worker's reports reach it through a WorkerRelay. When the worker reports a connected
 * unit, B1 is left by the first of four guarded transitions whose guard holds; the guards are free
 * functions that read the worker's connected_device_info() and the static desired type and
 * revision. Entering a state emits the window's signals and, for B3 and B4, hands the worker a
 * command through the global sm_A. The constructor must run before any guard is tried, since it
 * sets the statics the guards compare against.
 */
#include "control/sm_b.h"

#include "control/guarded_transition.h"
#include "control/machines.h"
#include "control/sm_a.h"
#include "control/worker_relay.h"
#include "files/build_constants.h"

#include <QDebug>
#include <cstdio>

// These are static because the guards are plain functions with no machine object; each SM_B
// constructed overwrites them.
Device::Type SM_B::desired_ID = Device::invalid;
QString SM_B::desired_revision;

namespace {

// Reads through the global sm_A, not through the worker pointer given to the constructor.
const DFU::DeviceInfo& worker_info() { return sm_A->connected_device_info(); }

}  // namespace

// Prints to stdout on every call, including each call made from the other guards. A unit whose
// information was not read (valid false) never passes.
bool device_has_valid_type()
{
    const DFU::DeviceInfo& info = worker_info();
    std::printf("device_has_valid_type(%i): valid %i, device_type: %i\n", int(SM_B::desired_ID), int(info.valid),
                int(info.type));
    std::fflush(stdout);
    return info.valid && info.type == SM_B::desired_ID;
}

bool device_has_empty_OTP() { return worker_info().OTP_info.blank; }

// Holds for a unit that was read but whose type differs from desired_ID; a unit that was not read
// fails this guard and every other guard except the empty-OTP one.
bool device_has_invalid_type() { return worker_info().valid && !device_has_valid_type(); }

bool device_has_other_revision()
{
    return device_has_valid_type() && worker_info().FW_revision != SM_B::desired_revision;
}

// The two revision guards differ only in the comparison, so a unit of the desired type always
// passes exactly one of them.
bool device_has_desired_revision()
{
    return device_has_valid_type() && worker_info().FW_revision == SM_B::desired_revision;
}

SM_B::SM_B(SM_A* worker, Device::Type desired_ID, QString desired_revision) : QStateMachine(nullptr), worker(worker)
{
    SM_B::desired_ID = desired_ID;
    SM_B::desired_revision = std::move(desired_revision);

    B1 = make_state("B1: No (DFU-SE) dev. conn.");
    B2 = make_state("B2: Conn. to (DFU-SE) dev. with diff. FW rev.");
    B3 = make_state("B3: Upgrading FW");
    B4 = make_state("B4: Uploading and verifying FW");
    B6 = make_state("B6: FW in dev. matches");
    B7 = make_state("B7: FW in dev. differs");
    B8 = make_state("B8: Invalid (DFU-SE) dev. conn.");
    B9 = make_state("B9: Conn. to (DFU-SE) dev. with Empty OTP.");
    setInitialState(B1);

    // The worker's reports reach the transitions through the relay, in emission order.
    const WorkerRelay* reports = new WorkerRelay(worker, this);

    // Row order is the priority: a blank OTP sends the unit to B9 even when its type and revision
    // would pass a later row. When no guard holds, sig_DevConn leaves the machine in B1.
    const struct {
        GuardedTransition::Guard guard;
        QState* to;
    } unit_read[] = {
        {device_has_empty_OTP, B9},
        {device_has_invalid_type, B8},
        {device_has_other_revision, B2},
        {device_has_desired_revision, B4},
    };
    for (const auto& row : unit_read) {
        auto* transition = new GuardedTransition(reports, SIGNAL(sig_DevConn()), row.guard);
        transition->setTargetState(row.to);
        B1->addTransition(transition);
    }
    // B3 has no exit but the unit's disappearance, so a finished download leads back to B1, where
    // the unit is read afresh. B4 is left only through the verdict of the read-back it starts.
    B2->addTransition(this, SIGNAL(sig_DoDownload()), B3);
    B2->addTransition(reports, SIGNAL(sig_NoDevConn()), B1);
    B3->addTransition(reports, SIGNAL(sig_NoDevConn()), B1);
    B4->addTransition(reports, SIGNAL(sig_FwUploadedMatches()), B6);
    B4->addTransition(reports, SIGNAL(sig_FwUploadedDiffers()), B7);
    B6->addTransition(reports, SIGNAL(sig_NoDevConn()), B1);
    B7->addTransition(this, SIGNAL(sig_DoDownload()), B3);
    B7->addTransition(reports, SIGNAL(sig_NoDevConn()), B1);
    B8->addTransition(reports, SIGNAL(sig_NoDevConn()), B1);
    B9->addTransition(this, SIGNAL(sig_DoDownload()), B3);
    B9->addTransition(reports, SIGNAL(sig_NoDevConn()), B1);

    // Must come after the states exist, since the lambdas capture the state pointers.
    add_connections();
}

SM_B::~SM_B() = default;

// addState hands the state to the machine, which then owns it.
QState* SM_B::make_state(const char* name)
{
    auto* state = new QState();
    state->setObjectName(QString::fromLatin1(name));
    addState(state);
    return state;
}

void SM_B::add_connections()
{
    // Clearing here and copying on exit keeps device_info empty whenever the machine waits for a
    // unit; B1 is left only through a sig_DevConn transition, so the copy is the information those
    // guards just judged.
    connect(B1, &QState::entered, this, [this] {
        emit sig_UpgradeImpossible();
        device_info = DFU::DeviceInfo();
    });
    connect(B1, &QState::exited, this, [this] {
        device_info = sm_A->connected_device_info();
        qInfo().noquote() << QStringLiteral("Device connected with:\n") + QString(device_info);
        emit sig_DeviceConnected();
    });
    connect(B2, &QState::entered, this, [this] {
        emit sig_UpgradePossible();
        emit sig_DifferingRevision();
    });
    // The worker's pause ends on a command, so the download starts without waiting for the next
    // poll.
    connect(B3, &QState::entered, this, [] { sm_A->set_command(SM_A::download); });
    connect(B4, &QState::entered, this, [this] {
        emit sig_UploadingVerifying();
        sm_A->set_command(SM_A::upload_and_compare);
    });
    connect(B6, &QState::entered, this, [this] { emit sig_FwMatches(); });
    connect(B7, &QState::entered, this, [this] {
        emit sig_UpgradePossible();
        emit sig_FwDiffers();
    });
    connect(B8, &QState::entered, this, [this] { emit sig_InvalidProduct(); });
    // Offering a download to a unit with a blank OTP depends on whether this is a service build.
    connect(B9, &QState::entered, this, [this] {
        if (have_service_build())
            emit sig_UpgradePossible();
        else
            emit sig_UpgradeImpossible();
        emit sig_DifferingRevision();
    });
}

const std::array<SM_B::NamedSignal, 9> SM_B::named_signals = {{
    {&SM_B::sig_UpgradeImpossible, "UpgradeImpossible"},
    {&SM_B::sig_UpgradePossible, "UpgradePossible"},
    {&SM_B::sig_DifferingRevision, "DifferingRevision"},
    {&SM_B::sig_DoDownload, "DoDownload"},
    {&SM_B::sig_UploadingVerifying, "UploadingVerifying"},
    {&SM_B::sig_FwMatches, "FwMatches"},
    {&SM_B::sig_FwDiffers, "FwDiffers"},
    {&SM_B::sig_DeviceConnected, "DeviceConnected"},
    {&SM_B::sig_InvalidProduct, "InvalidProduct"},
}};

// Moves B2, B7 or B9 to B3; in any other state the signal has no transition and is ignored.
void SM_B::do_download() { emit sig_DoDownload(); }

void SM_B::enable_debug_output()
{
    qInfo() << "SM_B: Add connections to show emitted signals";
    for (const NamedSignal& named : named_signals) {
        const char* name = named.name;
        connect(this, named.signal, this,
                [name] { qDebug().noquote() << QStringLiteral("SM_B: /sig_%1").arg(QLatin1String(name)); });
    }
    for (QState* state : {B1, B2, B3, B4, B6, B7, B8}) {
        connect(state, &QState::entered, this,
                [state] { qDebug().noquote() << QStringLiteral("SM_B: entered %1").arg(state->objectName()); });
    }
}
