// The command line: which dfu-util the tool will use, and whether the log goes to the
// log window.

#include "app/program_objects.h"
#include "app/startup.h"
#include "simulation/simulator.h"
#include "support/log_capture.h"

#include <QCoreApplication>
#include <QtTest>
#include <vector>

// Each table row builds its own argument vector and application, runs parse_arguments on it, then
// checks the single debug line it logs and the globals it sets.
class TestOptions : public QObject {
    Q_OBJECT

private slots:
    void options_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("option_line");
        QTest::addColumn<bool>("simulator");
        QTest::addColumn<bool>("log_window");
        QTest::addColumn<QString>("language");

        const QString none = "Initial value of 'simulator::use'=false, isSet('-s')=false, isSet('-S')=false";
        const QString s_only = "Initial value of 'simulator::use'=false, isSet('-s')=true, isSet('-S')=false";
        const QString big_s = "Initial value of 'simulator::use'=false, isSet('-s')=false, isSet('-S')=true";
        const QString both = "Initial value of 'simulator::use'=false, isSet('-s')=true, isSet('-S')=true";
        QTest::newRow("no options") << QStringList{} << none << false << false << QString();
        QTest::newRow("-s") << QStringList{"-s"} << s_only << true << false << QString();
        QTest::newRow("--use-simulator -l")
            << QStringList{"--use-simulator", "-l"} << s_only << true << true << QString();
        QTest::newRow("-S") << QStringList{"-S"} << big_s << false << false << QString();
        // Together with the next row, -S turns the simulator off whatever the order: both "-s -S"
        // and "-S -s" expect simulator false.
        QTest::newRow("-s -S") << QStringList{"-s", "-S"} << both << false << false << QString();
        QTest::newRow("-S -s") << QStringList{"-S", "-s"} << both << false << false << QString();
        QTest::newRow("--no-use-simulator --use-log-window")
            << QStringList{"--no-use-simulator", "--use-log-window"} << big_s << false << true << QString();
        // Words that are not options change nothing; -l still sets the log window.
        QTest::newRow("positional ignored")
            << QStringList{"-l", "extra", "words"} << none << false << true << QString();
        QTest::newRow("--language") << QStringList{"--language", "pt_BR", "-s"} << s_only << true << false << "pt_BR";
        QTest::newRow("--language=") << QStringList{"--language=ja"} << none << false << false << "ja";
    }

    void options()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, option_line);
        QFETCH(bool, simulator);
        QFETCH(bool, log_window);
        QFETCH(QString, language);
        // The globals outlive each row within the process, so they are reset first; a true left by
        // an earlier row would otherwise pass a row expecting true.
        simulator::use = false;
        use_log_window = false;
        forced_language.clear();

        // The byte arrays hold the characters that argv points into and must outlive app, which
        // keeps argc and argv; the first entry stands as the program name.
        QList<QByteArray> storage{"strobix-upgrade"};
        for (const QString& a : arguments)
            storage << a.toLocal8Bit();
        std::vector<char*> argv;
        for (QByteArray& a : storage)
            argv.push_back(a.data());
        int argc = static_cast<int>(argv.size());
        // One application per row, destroyed at the end of the scope, so the next row can
        // construct its own.
        QCoreApplication app(argc, argv.data());
        LogCapture log;

        parse_arguments(&app);

        // Exactly one debug message is expected; a second line would fail the comparison.
        QCOMPARE(log.messages(QtDebugMsg), QStringList{option_line});
        QCOMPARE(simulator::use, simulator);
        QCOMPARE(use_log_window, log_window);
        QCOMPARE(forced_language, language);
        QVERIFY(!have_service_build());
    }
};

// No application is made by main, which leaves each row free to create one with its own arguments.
QTEST_APPLESS_MAIN(TestOptions)
#include "test_options.moc"
