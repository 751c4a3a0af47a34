/*
 * Locates the dfu-util executable carried in the external directory and checks that it runs.
 * run_execution_test runs the version command and compares its standard output with the banner of
 * dfu-util 0.9. It also derives, independently of the banner, a short reason why the program could
 * not run at all, from the run's start error, exit code and last line of standard error.
 */
#include "dfu/dfu_util.h"

#include "dfu/run_command.h"
#include "files/files.h"
#include "files/support_misc.h"

#include <QDebug>
#include <QFileInfo>

namespace DFU::dfu_util {

// Compared whole, after carriage returns are removed on Windows; any other version's banner fails
// the test.
const QString expected_output_of_execution_test =
    QStringLiteral("dfu-util 0.9\n"
                   "\n"
                   "Copyright 2005-2009 Weston Schmidt, Harald Welte and OpenMoko Inc.\n"
                   "Copyright 2010-2016 Tormod Volden and Stefan Schmidt\n"
                   "This program is Free Software and has ABSOLUTELY NO WARRANTY\n"
                   "Please report bugs to http://sourceforge.net/p/dfu-util/tickets/\n"
                   "\n");

QString basename() { return Files::dfu_util_executable_fileName; }

QString full_path()
{
    return QStringLiteral("%1/%2").arg(Files::external_dir.path(), Files::dfu_util_executable_fileName);
}

namespace {

// Cases are checked in order. A start error wins, a zero exit gives an empty reason, and -1 means
// run_command saw no normal exit.
QString why_it_cannot_run(const CommandResult& result)
{
    if (!result.start_error.isEmpty())
        return support_misc::start_failure_reason(result.start_error);
    if (result.exit_code == 0)
        return QString();
    if (result.exit_code == -1)
        return QStringLiteral("it crashed");
    // The program's own last word names the trouble; its name before it does not.
    const QString program = QFileInfo(commands.value(CmdID::version).program).fileName();
    // Empty parts are skipped, so a trailing newline does not make the last line empty.
    const QStringList lines = result.error_output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QString last_line = lines.isEmpty() ? QString() : lines.last().trimmed();
    if (last_line.startsWith(program + QStringLiteral(": ")))
        last_line = last_line.mid(program.size() + 2);
    const QString code = QStringLiteral("exit code %1").arg(result.exit_code);
    return last_line.isEmpty() ? code : code + QStringLiteral(": ") + last_line;
}

}  // namespace

ExecutionTestResult run_execution_test()
{
    const CommandResult result = run_command(CmdID::version, {});
    QString output = result.output;
    // Without this, CRLF line endings on Windows would never equal the banner.
    if (support_misc::compiled_for_platform(support_misc::Platform::windows))
        output = support_misc::remove_carriage_returns(output, QChar(13));
    const bool as_expected = output == expected_output_of_execution_test;

    // QDebug emits the assembled message when `line` is destroyed, at the end of the function.
    QDebug line = qInfo();
    line << "Result of execution test: status was" << (result.exit_code == 0 ? "ok" : "bad") << "and output:";
    if (as_expected)
        line << "as expected";
    else
        line << output;
    // passed needs both a zero exit and the exact banner; cannot_run stays empty for a clean exit
    // even when the banner differs.
    return {result.exit_code == 0 && as_expected, why_it_cannot_run(result)};
}

bool execution_test() { return run_execution_test().passed; }

}  // namespace DFU::dfu_util
