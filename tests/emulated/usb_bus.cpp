/*
 * Keeps emulated DFU units on a umockdev test bed and answers the usbdevfs requests a preloaded
 * process makes on their device nodes. Each plug creates a fresh Presence with its own ioctl
 * handler and device number. Control URBs go through submit to the port's unit, and their answers
 * wait in the presence's queues until the host reaps them. Leaving marks a presence gone, while
 * test-bed removal and any return run later on a task thread. mutex_ guards ports and queues and
 * testbed_mutex_ the test bed; mutex_ is taken before tasks_mutex_, never after it.
 */
#include "emulated/usb_bus.h"

#include <QFile>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <deque>
#include <linux/ioctl.h>
#include <linux/usbdevice_fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <umockdev.h>

namespace emulated {

// One appearance of a unit on the bus; a re-plug makes a new one. presences_ keeps every one alive
// until the bus is destroyed, so the raw pointers handed to the signal handler and to posted tasks
// stay valid.
struct UsbBus::Presence {
    UsbBus* bus = nullptr;
    int port = 0;
    QString sysfs_path;
    QString devnode;
    UMockdevIoctlBase* handler = nullptr;
    // Answered requests, waiting to be reaped, in order.
    std::deque<UMockdevIoctlData*> answered;
    // Requests the unit does not answer; the host discards them after its time-out.
    std::deque<UMockdevIoctlData*> unanswered;
    // Set once, by leave_locked; afterwards only reaps of answers already queued succeed.
    bool gone = false;
    // Set when the unit leaves by itself after an answer; only then may leave_locked schedule its
    // return.
    bool leaving = false;

    ~Presence()
    {
        for (UMockdevIoctlData* urb : answered)
            g_object_unref(urb);
        for (UMockdevIoctlData* urb : unanswered)
            g_object_unref(urb);
        if (handler)
            g_object_unref(handler);
    }
};

// Lets the callback below reach the private handle_request, as a friend of UsbBus.
int handle_ioctl_request(UsbBus* bus, UsbBus::Presence* presence, UMockdevIoctlClient* client)
{
    return bus->handle_request(presence, client);
}

namespace {

gboolean on_handle_ioctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer data)
{
    auto* presence = static_cast<UsbBus::Presence*>(data);
    handle_ioctl_request(presence->bus, presence, client);
    return TRUE;
}

// What the preload library is called where this build found it.
const char* preload_library() { return UMOCKDEV_PRELOAD; }

void set_urb_result(UMockdevIoctlData* urb_data, int status, int actual_length)
{
    auto* urb = reinterpret_cast<usbdevfs_urb*>(urb_data->data);
    urb->status = status;
    urb->actual_length = actual_length;
}

// Changes an answer that was handed to the host earlier, before it is reaped.
void rewrite_urb_status(UMockdevIoctlData* urb_data, int status)
{
    umockdev_ioctl_data_update(urb_data, offsetof(usbdevfs_urb, status), reinterpret_cast<guint8*>(&status),
                               sizeof status);
}

}  // namespace

UsbBus::UsbBus()
{
    testbed_ = umockdev_testbed_new();
    gchar* root = umockdev_testbed_get_root_dir(testbed_);
    root_dir_ = QString::fromUtf8(root);
    g_free(root);
    task_thread_ = std::thread([this] { run_tasks(); });
}

UsbBus::~UsbBus()
{
    {
        std::lock_guard<std::mutex> lock(tasks_mutex_);
        stopping_ = true;
    }
    tasks_changed_.notify_all();
    // Joining before the test bed is released means no posted removal or re-plug can touch it
    // afterwards; tasks still pending are dropped unrun.
    task_thread_.join();
    // umockdev removes its own directory; removing it by hand would make it abort.
    g_object_unref(testbed_);
    presences_.clear();
}

QProcessEnvironment UsbBus::environment(QProcessEnvironment base) const
{
    // A sanitizer's runtime must stay first in the list.
    const QString preload = base.value(QStringLiteral("LD_PRELOAD"));
    const QString library = QString::fromUtf8(preload_library());
    // For example, a base of libasan.so gives libasan.so, a colon, then the preload library;
    // UMOCKDEV_DIR points that library at this test bed.
    base.insert(QStringLiteral("LD_PRELOAD"), preload.isEmpty() ? library : preload + QLatin1Char(':') + library);
    base.insert(QStringLiteral("UMOCKDEV_DIR"), root_dir_);
    return base;
}

int UsbBus::add(std::shared_ptr<DfuseUnit> unit, Connection connection)
{
    int port = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Ports are never freed, so a new port is one past the highest: with ports 1 and 3 taken
        // it is 4.
        port = ports_.empty() ? 1 : ports_.rbegin()->first + 1;
        ports_[port] = Port{std::move(unit), connection, nullptr, 0};
    }
    plug(port);
    return port;
}

void UsbBus::plug(int port) { plug_locked(port, false); }

// Builds the presence under mutex_, puts its device on the test bed under testbed_mutex_, and only
// then records it in the port, so present() turns true once the device can be found.
void UsbBus::plug_locked(int port, bool after_leaving)
{
    auto presence = std::make_shared<Presence>();
    int devnum = 0;
    bool accessible = true;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        Port& p = ports_.at(port);
        if (p.presence)
            return;
        // Device numbers start at 10 and are never reused, so each appearance gets a new node: 10
        // gives /dev/bus/usb/001/010.
        devnum = next_devnum_++;
        accessible = p.connection.accessible;
        p.unit->restart(after_leaving);
        presence->bus = this;
        presence->port = port;
        presence->sysfs_path = QStringLiteral("/sys/devices/usb1/1-%1").arg(port);
        presence->devnode = QStringLiteral("/dev/bus/usb/001/%1").arg(devnum, 3, 10, QLatin1Char('0'));
        presence->handler = umockdev_ioctl_base_new();
        g_signal_connect(presence->handler, "handle-ioctl", G_CALLBACK(on_handle_ioctl), presence.get());
        presences_.push_back(presence);
    }

    // The N: line takes the node without its /dev/ prefix (bus/usb/001/010) and DEVNAME the full
    // path; each attribute value ends in an escaped newline, as a sysfs file's does.
    const QString device = QStringLiteral("P: /devices/usb1/1-%1\n"
                                          "N: %2\n"
                                          "E: SUBSYSTEM=usb\n"
                                          "E: DEVTYPE=usb_device\n"
                                          "E: DEVNAME=%3\n"
                                          "E: BUSNUM=001\n"
                                          "E: DEVNUM=%4\n"
                                          "E: PRODUCT=483/df11/2200\n"
                                          "A: busnum=1\\n\n"
                                          "A: devnum=%5\\n\n"
                                          "A: speed=12\\n\n"
                                          "A: bConfigurationValue=1\\n\n"
                                          "A: bNumConfigurations=1\\n\n"
                                          "H: descriptors=%6\n")
                               .arg(port)
                               .arg(presence->devnode.mid(5), presence->devnode)
                               .arg(devnum, 3, 10, QLatin1Char('0'))
                               .arg(devnum)
                               .arg(QString::fromLatin1(DfuseUnit::descriptors().toHex()));
    {
        std::lock_guard<std::mutex> lock(testbed_mutex_);
        // A unit that has just left may still be on the test bed.
        const auto earlier = in_testbed_.find(port);
        // A removal posted by leave_locked may not have run yet; removing the stale device here
        // and replacing its entry makes that later removal skip.
        if (earlier != in_testbed_.end() && earlier->second)
            umockdev_testbed_remove_device(testbed_, earlier->second->sysfs_path.toUtf8().constData());
        in_testbed_[port] = presence.get();
        // The handler must be in place before the unit can be found.
        GError* error = nullptr;
        if (!umockdev_testbed_attach_ioctl(testbed_, presence->devnode.toUtf8().constData(), presence->handler,
                                           &error)) {
            qWarning("emulated unit: cannot attach the ioctl handler: %s", error->message);
            g_error_free(error);
        }
        if (!umockdev_testbed_add_from_string(testbed_, device.toUtf8().constData(), &error)) {
            qWarning("emulated unit: cannot add the device: %s", error->message);
            g_error_free(error);
        }
        // Mode 0 on the node under the test bed root makes opening it fail.
        if (!accessible)
            chmod(QFile::encodeName(root_dir_ + presence->devnode).constData(), 0);
    }
    std::lock_guard<std::mutex> lock(mutex_);
    Port& p = ports_.at(port);
    p.presence = presence;
    ++p.appearances;
}

void UsbBus::unplug(int port)
{
    std::lock_guard<std::mutex> lock(mutex_);
    Port& p = ports_.at(port);
    if (p.presence)
        leave_locked(p.presence.get());
}

// The old device's test-bed removal may still be pending when plug runs; plug_locked takes the
// stale device off first.
void UsbBus::swap(int port, std::shared_ptr<DfuseUnit> unit)
{
    unplug(port);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ports_.at(port).unit = std::move(unit);
    }
    plug(port);
}

bool UsbBus::present(int port) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return ports_.at(port).presence != nullptr;
}

int UsbBus::appearances(int port) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return ports_.at(port).appearances;
}

// Called with mutex_ held; a second call for the same presence does nothing.
void UsbBus::leave_locked(Presence* presence)
{
    if (presence->gone)
        return;
    presence->gone = true;
    // What the host still waits for ends as the kernel ends it: shut down.
    for (UMockdevIoctlData* urb : presence->unanswered) {
        rewrite_urb_status(urb, -ESHUTDOWN);
        presence->answered.push_back(urb);
    }
    presence->unanswered.clear();
    Port& p = ports_.at(presence->port);
    if (p.presence.get() == presence)
        p.presence.reset();
    const int port = presence->port;
    // The test bed is changed on the task thread, since this may run on umockdev's own thread
    // inside a request.
    post(0, [this, port, presence] { remove_from_testbed(port, presence); });
    // Only a unit that left by itself returns; after unplug() it stays away until plugged again.
    if (presence->leaving && p.connection.come_back_after_ms >= 0) {
        post(p.connection.come_back_after_ms, [this, port] { plug_locked(port, true); });
    }
}

void UsbBus::remove_from_testbed(int port, const Presence* presence)
{
    std::lock_guard<std::mutex> lock(testbed_mutex_);
    const auto current = in_testbed_.find(port);
    // Nothing is done when the port's entry is already cleared or belongs to a newer presence that
    // plug_locked has put in place.
    if (current == in_testbed_.end() || current->second != presence)
        return;
    umockdev_testbed_remove_device(testbed_, presence->sysfs_path.toUtf8().constData());
    current->second = nullptr;
}

// A request whose memory cannot be read any more: its process has gone (dfu-util ended
// by the tool while it waited), and nobody reads the answer.
static int answer_vanished_caller(UMockdevIoctlClient* client)
{
    umockdev_ioctl_client_complete(client, -1, EFAULT);
    return 0;
}

int UsbBus::handle_request(Presence* presence, UMockdevIoctlClient* client)
{
    const gulong request = umockdev_ioctl_client_get_request(client);
    UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
    std::unique_lock<std::mutex> lock(mutex_);

    // Reaps come before the gone check, so answers queued before leaving, the shut-down ones among
    // them, can still be collected; ENODEV follows only once the queue is empty, EAGAIN while the
    // unit is present.
    if (request == USBDEVFS_REAPURB || request == USBDEVFS_REAPURBNDELAY) {
        if (presence->answered.empty()) {
            umockdev_ioctl_client_complete(client, -1, presence->gone ? ENODEV : EAGAIN);
            return 0;
        }
        UMockdevIoctlData* urb = presence->answered.front();
        presence->answered.pop_front();
        // The argument is the host's pointer slot, resolved so the reaped URB can be stored in it;
        // when the slot cannot be read, the popped answer is lost.
        UMockdevIoctlData* pointer = umockdev_ioctl_data_resolve(arg, 0, sizeof(void*), nullptr);
        if (!pointer) {
            g_object_unref(urb);
            return answer_vanished_caller(client);
        }
        umockdev_ioctl_data_set_ptr(pointer, 0, urb);
        umockdev_ioctl_client_complete(client, 0, 0);
        g_object_unref(pointer);
        g_object_unref(urb);
        return 0;
    }
    if (presence->gone) {
        umockdev_ioctl_client_complete(client, -1, ENODEV);
        return 0;
    }
    switch (request) {
    case USBDEVFS_GET_CAPABILITIES: {
        UMockdevIoctlData* caps = umockdev_ioctl_data_resolve(arg, 0, sizeof(guint32), nullptr);
        if (!caps)
            return answer_vanished_caller(client);
        *reinterpret_cast<guint32*>(caps->data) = USBDEVFS_CAP_BULK_CONTINUATION | USBDEVFS_CAP_NO_PACKET_SIZE_LIM
                                                  | USBDEVFS_CAP_REAP_AFTER_DISCONNECT | USBDEVFS_CAP_ZERO_PACKET;
        umockdev_ioctl_client_complete(client, 0, 0);
        g_object_unref(caps);
        return 0;
    }
    case USBDEVFS_SETINTERFACE: {
        UMockdevIoctlData* which = umockdev_ioctl_data_resolve(arg, 0, sizeof(usbdevfs_setinterface), nullptr);
        if (!which)
            return answer_vanished_caller(client);
        const auto* setting = reinterpret_cast<const usbdevfs_setinterface*>(which->data);
        // Only interface 0 exists; the unit decides whether the alternate setting is valid, and a
        // refusal becomes EINVAL.
        const bool ok =
            setting->interface == 0 && ports_.at(presence->port).unit->set_alternate(int(setting->altsetting));
        umockdev_ioctl_client_complete(client, ok ? 0 : -1, ok ? 0 : EINVAL);
        g_object_unref(which);
        return 0;
    }
    case USBDEVFS_CLAIMINTERFACE:
    case USBDEVFS_RELEASEINTERFACE:
    case USBDEVFS_SETCONFIGURATION:
    case USBDEVFS_CLEAR_HALT:
    case USBDEVFS_RESETEP:
    case USBDEVFS_RESET: umockdev_ioctl_client_complete(client, 0, 0); return 0;
    case USBDEVFS_GETDRIVER:
    case USBDEVFS_IOCTL:
        // No kernel driver is bound to a bootloader.
        umockdev_ioctl_client_complete(client, -1, ENODATA);
        return 0;
    case USBDEVFS_DISCARDURB: {
        // DISCARDURB passes the URB's address itself, not a pointer to it, so it is read straight
        // from the argument and matched against each held request's client address.
        const gulong address = *reinterpret_cast<const gulong*>(arg->data);
        for (auto it = presence->unanswered.begin(); it != presence->unanswered.end(); ++it) {
            if ((*it)->client_addr != address)
                continue;
            // The discarded request becomes reapable with the -ENOENT status set when it was
            // submitted; an answered or unknown one gives EINVAL below.
            presence->answered.push_back(*it);
            presence->unanswered.erase(it);
            umockdev_ioctl_client_complete(client, 0, 0);
            return 0;
        }
        umockdev_ioctl_client_complete(client, -1, EINVAL);
        return 0;
    }
    case USBDEVFS_SUBMITURB: {
        UMockdevIoctlData* urb_data = umockdev_ioctl_data_resolve(arg, 0, sizeof(usbdevfs_urb), nullptr);
        if (!urb_data)
            return answer_vanished_caller(client);
        // mutex_ is released because submit takes it itself and may sleep; the urb_data reference
        // passes to submit.
        lock.unlock();
        return submit(presence, urb_data, client);
    }
    default:
        qWarning("emulated unit: ioctl 0x%lx not emulated", request);
        umockdev_ioctl_client_complete(client, -1, ENOTTY);
        return 0;
    }
}

int UsbBus::submit(Presence* presence, UMockdevIoctlData* urb_data, UMockdevIoctlClient* client)
{
    const auto* urb = reinterpret_cast<const usbdevfs_urb*>(urb_data->data);
    // Only control transfers are emulated, and they need at least the 8-byte setup packet.
    if (urb->type != USBDEVFS_URB_TYPE_CONTROL || urb->buffer_length < 8) {
        umockdev_ioctl_client_complete(client, -1, EINVAL);
        g_object_unref(urb_data);
        return 0;
    }
    UMockdevIoctlData* buffer =
        umockdev_ioctl_data_resolve(urb_data, offsetof(usbdevfs_urb, buffer), urb->buffer_length, nullptr);
    if (!buffer) {
        g_object_unref(urb_data);
        return answer_vanished_caller(client);
    }
    guint8* bytes = buffer->data;
    Setup setup;
    setup.request_type = bytes[0];
    setup.request = bytes[1];
    // Setup fields are little-endian: bytes 0x34 then 0x12 give 0x1234.
    setup.value = uint16_t(bytes[2] | bytes[3] << 8);
    setup.index = uint16_t(bytes[4] | bytes[5] << 8);
    setup.length = uint16_t(bytes[6] | bytes[7] << 8);
    const bool in = setup.request_type & 0x80;
    // Room after the setup packet; OUT data is cut to it, so a wLength of 2048 in a 1032-byte
    // buffer sends 1024 bytes.
    const int room = urb->buffer_length - 8;
    const QByteArray out =
        in ? QByteArray() : QByteArray(reinterpret_cast<const char*>(bytes + 8), qMin<int>(setup.length, room));

    std::unique_lock<std::mutex> lock(mutex_);
    // Every answer is complete when the request is handed in: the device node is a plain
    // file, so the host polls it as always ready and reaps at once.
    Answer answer =
        presence->gone ? Answer{Answer::unplugged, {}, 0, false} : ports_.at(presence->port).unit->control(setup, out);
    // The delay is slept without mutex_, so inspect, change and unplug are not held up meanwhile.
    lock.unlock();
    if (answer.delay_ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(answer.delay_ms));
    lock.lock();

    switch (answer.kind) {
    case Answer::done: {
        // actual_length counts data bytes only: the reply cut to the room for IN, the bytes taken
        // for OUT.
        const int length = in ? qMin<int>(answer.in.size(), room) : out.size();
        if (in)
            memcpy(bytes + 8, answer.in.constData(), size_t(length));
        set_urb_result(urb_data, 0, length);
        presence->answered.push_back(urb_data);
        break;
    }
    case Answer::stall:
        set_urb_result(urb_data, -EPIPE, 0);
        presence->answered.push_back(urb_data);
        break;
    case Answer::silent:
        // Should the host give up and discard it, it reaps it as cancelled.
        set_urb_result(urb_data, -ENOENT, 0);
        // Held back until the host discards it or the unit leaves.
        presence->unanswered.push_back(urb_data);
        break;
    case Answer::unplugged:
        set_urb_result(urb_data, -ESHUTDOWN, 0);
        presence->answered.push_back(urb_data);
        leave_locked(presence);
        break;
    }
    // The final answer is queued before leaving, so the host can still reap it.
    if (answer.leaves) {
        presence->leaving = true;
        leave_locked(presence);
    }
    // The submission itself succeeds; its outcome reaches the host through the reap, and urb_data
    // stays referenced by its queue.
    umockdev_ioctl_client_complete(client, 0, 0);
    g_object_unref(buffer);
    return 0;
}

// Tasks due at the same time run in posting order, since a multimap puts equal keys last; the
// notify lets the task thread work out its wait again.
void UsbBus::post(int delay_ms, std::function<void()> task)
{
    {
        std::lock_guard<std::mutex> lock(tasks_mutex_);
        tasks_.emplace(std::chrono::steady_clock::now() + std::chrono::milliseconds(delay_ms), std::move(task));
    }
    tasks_changed_.notify_all();
}

void UsbBus::run_tasks()
{
    std::unique_lock<std::mutex> lock(tasks_mutex_);
    for (;;) {
        if (stopping_)
            return;
        if (tasks_.empty()) {
            // Each wake-up goes round the loop again, since a new task may be due sooner or the
            // bus may be stopping.
            tasks_changed_.wait(lock);
            continue;
        }
        const auto due = tasks_.begin()->first;
        if (std::chrono::steady_clock::now() < due) {
            tasks_changed_.wait_until(lock, due);
            continue;
        }
        std::function<void()> task = std::move(tasks_.begin()->second);
        tasks_.erase(tasks_.begin());
        // The task runs without tasks_mutex_: it may post, and it takes mutex_, which post's
        // callers hold while taking tasks_mutex_.
        lock.unlock();
        task();
        lock.lock();
    }
}

}  // namespace emulated
