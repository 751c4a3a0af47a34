// Runs a command (the tool, or dfu-util) on a USB bus that holds emulated Strobix units
// in their STM32 bootloader, and keeps the units alive for the whole run:
//   emulated-unit [options] -- command [arguments]

#include "emulated/unit_images.h"
#include "emulated/usb_bus.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QProcess>
#include <csignal>
#include <cstdio>
#include <sys/types.h>

namespace {

// The command ends with this program: a request to end it is passed on.
volatile pid_t command_pid = 0;
// Installed for SIGTERM and SIGINT only after the child has started and command_pid is set, so a
// signal arriving earlier ends this process by its default action.
void pass_on(int signal)
{
    if (command_pid > 0)
        kill(command_pid, signal);
}

// Ties an option name to the int it sets, so the same table both registers the options and reads
// them back.
struct IntOption {
    const char* name;
    const char* help;
    int* target;
};

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Runs a command against emulated units in their bootloader."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("the command and its arguments, after --"));

    emulated::Faults faults;
    emulated::Connection connection;
    int product_type = 30;
    // The targets point into locals of main, which outlive every use below.
    const IntOption int_options[] = {
        {"product-type", "type in the unit's product record (default 30, an M30)", &product_type},
        {"come-back-after", "ms after leaving until the unit is back in its bootloader; -1: never (default 0)",
         &connection.come_back_after_ms},
        {"unplug-at-block", "unplugged when download block N is addressed", &faults.unplug_at_block},
        {"unplug-at-read-block", "unplugged when flash upload block N is asked for", &faults.unplug_at_read_block},
        {"write-error-at-block", "programming of download block N fails", &faults.write_error_at_block},
        {"corrupt-offset", "the flash byte at this offset is stored wrong", &faults.corrupt_flash_offset},
        {"wedged-at-block", "busy for ever from download block N on", &faults.wedged_at_block},
        {"otp-reads-failing", "the next N product-record reads stall", &faults.otp_reads_failing},
        {"fw-info-reads-failing-on-return", "after coming back, the next N firmware-information reads stall",
         &faults.fw_info_reads_failing_on_return},
    };
    for (const IntOption& option : int_options)
        parser.addOption({QString::fromLatin1(option.name), QString::fromLatin1(option.help), QStringLiteral("N")});
    const QCommandLineOption flash({QStringLiteral("flash")},
                                   QStringLiteral("file with the flash contents (default: "
                                                  "an M30 with firmware C1)"),
                                   QStringLiteral("file"));
    const QCommandLineOption serial({QStringLiteral("serial")}, QStringLiteral("the unit's serial number"),
                                    QStringLiteral("text"), QStringLiteral("3276386C3336"));
    const QCommandLineOption time_scale({QStringLiteral("time-scale")},
                                        QStringLiteral("1: as fast as a real STM32F4; 0: as fast as possible"),
                                        QStringLiteral("x"), QStringLiteral("0"));
    const QCommandLineOption blank_record({QStringLiteral("blank-record")}, QStringLiteral("no product record"));
    const QCommandLineOption unplug_before_leave({QStringLiteral("unplug-before-leave")},
                                                 QStringLiteral("unplugged after the last block, before leaving"));
    const QCommandLineOption status_silent_once({QStringLiteral("status-silent-once")},
                                                QStringLiteral("the first status request is not answered"));
    const QCommandLineOption serial_unreadable({QStringLiteral("serial-unreadable")},
                                               QStringLiteral("the serial number cannot be read"));
    const QCommandLineOption no_access({QStringLiteral("no-access")},
                                       QStringLiteral("the device node may not be opened (no udev rule)"));
    const QCommandLineOption second_unit({QStringLiteral("second-unit")},
                                         QStringLiteral("a second unit (serial 3276386C3337) on the next port"));
    for (const auto& option : {flash, serial, time_scale, blank_record, unplug_before_leave, status_silent_once,
                               serial_unreadable, no_access, second_unit})
        parser.addOption(option);
    // Exits on --help or on an unknown option.
    parser.process(app);

    // Unset options keep their defaults; toInt turns text that is not a number into 0.
    for (const IntOption& option : int_options) {
        const QString name = QString::fromLatin1(option.name);
        if (parser.isSet(name))
            *option.target = parser.value(name).toInt();
    }
    faults.unplug_before_leave = parser.isSet(unplug_before_leave);
    faults.status_silent_once = parser.isSet(status_silent_once);
    faults.serial_unreadable = parser.isSet(serial_unreadable);
    connection.accessible = !parser.isSet(no_access);

    const QStringList command = parser.positionalArguments();
    // showHelp(2) prints the help and exits with code 2.
    if (command.isEmpty())
        parser.showHelp(2);

    emulated::UnitIdentity identity;
    identity.serial = parser.value(serial);
    // The product type is cut to its low byte.
    identity.otp = parser.isSet(blank_record) ? emulated::blank_otp_area() : emulated::otp_area(uint8_t(product_type));
    identity.flash = emulated::file_contents(parser.isSet(flash) ? parser.value(flash) : emulated::older_wren_image());
    const emulated::Timing timing{parser.value(time_scale).toDouble()};

    emulated::UsbBus bus;
    // The first unit's port is kept for the summary after the run.
    const int port = bus.add(std::make_shared<emulated::DfuseUnit>(identity, faults, timing), connection);
    if (parser.isSet(second_unit)) {
        emulated::UnitIdentity other = identity;
        other.serial = QStringLiteral("3276386C3337");
        // The second unit gets default Faults, so the fault options apply to the first unit only;
        // it shares the connection settings and timing.
        bus.add(std::make_shared<emulated::DfuseUnit>(other, emulated::Faults(), timing), connection);
    }

    QProcess child;
    // The child's output and input go straight through this process, unchanged.
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.setInputChannelMode(QProcess::ForwardedInputChannel);
    // The environment comes from the bus, so the command finds the emulated units.
    child.setProcessEnvironment(bus.environment());
    child.start(command.first(), command.mid(1));
    // No time limit; 127 is what a shell returns for a command it cannot run.
    if (!child.waitForStarted(-1)) {
        fprintf(stderr, "emulated-unit: cannot start %s\n", qPrintable(command.first()));
        return 127;
    }
    command_pid = pid_t(child.processId());
    std::signal(SIGTERM, pass_on);
    std::signal(SIGINT, pass_on);
    // Waits with no time limit, whatever the child does to the units.
    child.waitForFinished(-1);
    // The summary goes to stderr, so it stays out of the child's standard output.
    bus.inspect(port, [](const emulated::DfuseUnit& unit) {
        fprintf(stderr, "emulated unit: %d sectors erased, %d blocks written, left the bus %d times\n",
                unit.sectors_erased(), unit.blocks_written(), unit.leaves());
        return 0;
    });
    // A crashed child gives 128; otherwise its own exit code is returned.
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : 128;
}
