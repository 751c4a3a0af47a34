#pragma once
// A USB bus on a umockdev test bed on which emulated units are plugged in and out. A
// process started with environment() finds the units through its ordinary libusb: its
// usbdevfs requests on a unit's device node come to this process, which answers them
// from the unit, on umockdev's own thread.

#include "emulated/dfuse_unit.h"

#include <QProcessEnvironment>
#include <QString>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

typedef struct _UMockdevTestbed UMockdevTestbed;
typedef struct _UMockdevIoctlClient UMockdevIoctlClient;
typedef struct _UMockdevIoctlData UMockdevIoctlData;

namespace emulated {

// How a unit on a port behaves towards the bus.
struct Connection {
    // After leaving (the end of a download with "leave") the unit comes back in its
    // bootloader after this long; negative: it stays away until plugged in again.
    int come_back_after_ms = 0;
    // The device node may be opened (a udev rule is in place).
    bool accessible = true;
};

class UsbBus {
public:
    UsbBus();
    ~UsbBus();
    UsbBus(const UsbBus&) = delete;
    UsbBus& operator=(const UsbBus&) = delete;

    // LD_PRELOAD and UMOCKDEV_DIR on top of `base`: what a process needs to see this bus.
    QProcessEnvironment environment(QProcessEnvironment base = QProcessEnvironment::systemEnvironment()) const;

    // Plugs a new unit into the next free port; returns the port (1, 2, ...).
    int add(std::shared_ptr<DfuseUnit> unit, Connection connection = Connection());
    void plug(int port);
    void unplug(int port);
    // Another unit takes the port's place: unplugged, replaced, plugged in.
    void swap(int port, std::shared_ptr<DfuseUnit> unit);
    bool present(int port) const;
    // How often the unit on `port` has appeared on the bus.
    int appearances(int port) const;

    // Runs `look` on the unit of `port` while nothing else touches it.
    template <typename F> auto inspect(int port, F look) const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return look(static_cast<const DfuseUnit&>(*ports_.at(port).unit));
    }
    template <typename F> auto change(int port, F edit)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return edit(*ports_.at(port).unit);
    }

    struct Presence;

private:
    struct Port {
        std::shared_ptr<DfuseUnit> unit;
        Connection connection;
        std::shared_ptr<Presence> presence;  // null while unplugged
        int appearances = 0;
    };

    friend int handle_ioctl_request(UsbBus* bus, Presence* presence, UMockdevIoctlClient* client);
    int handle_request(Presence* presence, UMockdevIoctlClient* client);
    int submit(Presence* presence, UMockdevIoctlData* urb_data, UMockdevIoctlClient* client);
    void plug_locked(int port, bool after_leaving);
    // The unit leaves the bus at once; the test bed forgets it a moment later.
    void leave_locked(Presence* presence);
    // Takes the device of `presence` off the test bed unless a newer one took its place.
    void remove_from_testbed(int port, const Presence* presence);
    void post(int delay_ms, std::function<void()> task);
    void run_tasks();

    UMockdevTestbed* testbed_ = nullptr;
    QString root_dir_;
    mutable std::mutex mutex_;
    // The test bed itself is changed by one thread at a time, never by umockdev's own.
    std::mutex testbed_mutex_;
    // Under testbed_mutex_: the presence whose device each port's sysfs entry is.
    std::map<int, const Presence*> in_testbed_;
    std::map<int, Port> ports_;
    std::vector<std::shared_ptr<Presence>> presences_;
    int next_devnum_ = 10;

    std::mutex tasks_mutex_;
    std::condition_variable tasks_changed_;
    std::multimap<std::chrono::steady_clock::time_point, std::function<void()>> tasks_;
    bool stopping_ = false;
    std::thread task_thread_;
};

}  // namespace emulated
