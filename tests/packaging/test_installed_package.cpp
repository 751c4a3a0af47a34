// The package as a person gets it: unpacked into a root of its own, its executable runs
// the simulated unit with the simulator it carries (not the source tree's), reaches the
// upgrade offer, and ends with exit code 0 when its window is closed as a window manager
// closes it: a real X server (Xvfb) and WM_DELETE_WINDOW, since an offscreen window has
// nobody outside the process to close it.

#include "support/x11_window.h"
#include "support/xvfb.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString title = QStringLiteral("Strobix Firmware Upgrade Tool");

}  // namespace

class TestInstalledPackage : public QObject {
    Q_OBJECT

private:
    QTemporaryDir root;  // the package, unpacked
    Xvfb xvfb;
    QString display;

private slots:
    void initTestCase()
    {
        const QDir package_dir(qEnvironmentVariable("STROBIX_PACKAGE_DIR"));
        const QStringList packages = package_dir.entryList({"*.deb"}, QDir::Files);
        QVERIFY2(packages.size() == 1, qPrintable("one package in " + package_dir.path() + ": " + packages.join(' ')));
        QVERIFY(root.isValid());
        QCOMPARE(QProcess::execute("dpkg-deb", {"-x", package_dir.filePath(packages.first()), root.path()}), 0);

        display = xvfb.start();
        QVERIFY2(!display.isEmpty(), "Xvfb is part of the set-up");
    }

    void simulated_upgrade_offer_with_the_packaged_simulator_then_a_normal_close()
    {
        QTemporaryDir tmp;
        QTemporaryDir simulator_state;
        QProcessEnvironment env = Xvfb::tool_environment(display, tmp.path(), simulator_state.path());
        env.insert("DFU_UTIL_SIMULATOR_FAST", "1");
        QProcess tool;
        tool.setProcessEnvironment(env);
        QString log;
        connect(&tool, &QProcess::readyReadStandardError,
                [&] { log += QString::fromUtf8(tool.readAllStandardError()); });
        tool.start(root.filePath("usr/bin/strobix-upgrade"), {"-s", "-l"});
        QVERIFY(tool.waitForStarted(10000));

        QTRY_VERIFY2_WITH_TIMEOUT(log.contains("SM_B: entered B2"), qPrintable(log.right(3000)), 60000);
        QVERIFY(x11::has_window(display, title));

        // Every dfu-util run so far went to the simulator inside the unpacked root.
        const QString packaged = QDir(root.path()).filePath("usr/share/strobix-upgrade/dfu-util_simulator.sh");
        const QStringList runs = log.split('\n').filter("Start \"");
        QVERIFY(!runs.isEmpty());
        for (const QString& run : runs)
            QVERIFY2(run.contains("Start \"" + packaged + "\""), qPrintable(run));

        // As a person clicks the close button again while a busy window does not react.
        for (int i = 0; i < 30 && tool.state() != QProcess::NotRunning; ++i) {
            x11::close_window(display, title);
            tool.waitForFinished(1000);
        }
        if (tool.state() != QProcess::NotRunning) {
            tool.kill();
            tool.waitForFinished();
            QFAIL("the tool did not end when its window was closed");
        }
        log += QString::fromUtf8(tool.readAllStandardError());
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QVERIFY2(tool.exitCode() == 0, qPrintable(log.right(3000)));
        QVERIFY(log.contains("app.exec() returns: 0"));
        QCOMPARE(QDir(tmp.path()).entryList({"upgrade_*"}, QDir::Dirs | QDir::NoDotAndDotDot), QStringList{});
    }
};

QTEST_GUILESS_MAIN(TestInstalledPackage)
#include "test_installed_package.moc"
