// The built program, started as a separate process: with an option it does not know it
// ends at once, before anything is extracted, and leaves no temporary directory; the
// language it speaks follows the environment as a desktop session sets it.

#include "support/child_process.h"
#include "support/tool_process.h"

#include <csignal>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// Each test starts the built tool as its own process with a chosen environment, and judges it only
// by how it ends and by what it writes to standard error.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void unknown_option_ends_before_extraction()
    {
        QTemporaryDir tmp;
        // TMPDIR and XDG_RUNTIME_DIR both point into the test's own directory, so any upgrade_*
        // directory the tool made would be found by the last check; the offscreen platform lets it
        // start without a display.
        const ChildRun tool = run_child(QStringLiteral(TOOL_EXECUTABLE), {"-x"},
                                        {{"TMPDIR", tmp.path()},
                                         {"XDG_RUNTIME_DIR", tmp.path()},
                                         {"QT_QPA_PLATFORM", "offscreen"},
                                         {"QT_MESSAGE_PATTERN", QString()}});
        // Checked first: a run that did not finish has no exit code or log worth comparing.
        QVERIFY(tool.finished);

        const QStringList log = tool.err.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(tool.status, QProcess::NormalExit);
        QCOMPARE(tool.exit_code, 1);
        QVERIFY2(log.contains("strobix-upgrade: Unknown option 'x'."), qPrintable(log.join('\n')));
        // A line starting "Extracted" or "Will use" would mean start-up went past the option
        // check, so none may appear.
        QCOMPARE(log.filter(QRegularExpression("^(Extracted|Will use)")), QStringList{});
        QCOMPARE(QDir(tmp.path()).entryList({"upgrade_*"}, QDir::Dirs | QDir::NoDotAndDotDot), QStringList{});
    }

    void language_follows_the_environment_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("language_variable");
        QTest::addColumn<QString>("lc_all");
        QTest::addColumn<QString>("lc_messages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("chosen");
        const QStringList none;
        // Columns are the arguments, then LANGUAGE, LC_ALL, LC_MESSAGES and LANG, then the
        // language the tool must report. In the rows below, LANGUAGE "fr:de" wins over LANG de_DE
        // and its first entry, fr, is chosen; LC_MESSAGES pl_PL wins over LANG "C"; pt_PT gets
        // pt_BR; a locale whose words are not carried, is_IS, falls back to en; --language sv wins
        // over LANG.
        QTest::newRow("LANG") << none << QString() << QString() << QString() << "de_DE.UTF-8"
                              << "de";
        QTest::newRow("LANGUAGE before LANG") << none << "fr:de" << QString() << QString() << "de_DE.UTF-8"
                                              << "fr";
        QTest::newRow("LC_ALL before LANG") << none << QString() << "ja_JP.UTF-8" << QString() << "de_DE.UTF-8"
                                            << "ja";
        QTest::newRow("LC_MESSAGES") << none << QString() << QString() << "pl_PL.UTF-8"
                                     << "C"
                                     << "pl";
        QTest::newRow("Portugal: Brazil's words") << none << QString() << QString() << QString() << "pt_PT.UTF-8"
                                                  << "pt_BR";
        QTest::newRow("C") << none << QString() << QString() << QString() << "C.UTF-8"
                           << "en";
        QTest::newRow("English") << none << QString() << QString() << QString() << "en_GB.UTF-8"
                                 << "en";
        QTest::newRow("not carried") << none << QString() << QString() << QString() << "is_IS.UTF-8"
                                     << "en";
        QTest::newRow("--language") << QStringList{"--language", "sv"} << QString() << QString() << QString()
                                    << "de_DE.UTF-8"
                                    << "sv";
    }
    void language_follows_the_environment()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, language_variable);
        QFETCH(QString, lc_all);
        QFETCH(QString, lc_messages);
        QFETCH(QString, lang);
        QFETCH(QString, chosen);
        QTemporaryDir tmp;
        ToolProcess tool(QStringLiteral(TOOL_EXECUTABLE), QStringList{"-s"} + arguments,
                         {{"TMPDIR", tmp.path()},
                          {"XDG_RUNTIME_DIR", tmp.path()},
                          {"QT_MESSAGE_PATTERN", QString()},
                          {"LANGUAGE", language_variable},
                          {"LC_ALL", lc_all},
                          {"LC_MESSAGES", lc_messages},
                          {"LANG", lang}});
        // The tool keeps running, so the test waits for its "Language:" line rather than for it to
        // end, then looks for the exact quoted choice.
        QVERIFY2(tool.wait_for_line("Language:"), qPrintable(tool.log().join('\n')));
        QVERIFY2(tool.log().contains(QStringLiteral("Language: \"%1\"").arg(chosen)),
                 qPrintable(tool.log().join('\n')));
        // SIGTERM ends the still-running tool, and the test fails if it does not exit.
        tool.send_signal(SIGTERM);
        QVERIFY(tool.wait_for_exit());
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "test_startup.moc"
