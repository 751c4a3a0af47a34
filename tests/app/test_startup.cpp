// The built program, started as a separate process with an option it does not know: it
// ends at once, before anything is extracted, and leaves no temporary directory.

#include "support/child_process.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void unknown_option_ends_before_extraction()
    {
        QTemporaryDir tmp;
        const ChildRun tool = run_child(QStringLiteral(TOOL_EXECUTABLE), {"-x"},
                                        {{"TMPDIR", tmp.path()},
                                         {"XDG_RUNTIME_DIR", tmp.path()},
                                         {"QT_QPA_PLATFORM", "offscreen"},
                                         {"QT_MESSAGE_PATTERN", QString()}});
        QVERIFY(tool.finished);

        const QStringList log = tool.err.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(tool.status, QProcess::NormalExit);
        QCOMPARE(tool.exit_code, 1);
        QVERIFY2(log.contains("strobix-upgrade: Unknown option 'x'."), qPrintable(log.join('\n')));
        QCOMPARE(log.filter(QRegularExpression("^(Extracted|Will use)")), QStringList{});
        QCOMPARE(QDir(tmp.path()).entryList({"upgrade_*"}, QDir::Dirs | QDir::NoDotAndDotDot), QStringList{});
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "test_startup.moc"
