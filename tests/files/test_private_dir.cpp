// Where the private directory goes when the temporary directory does not allow running
// programs: the question is answered by a stand-in, so that every machine can run this.

#include "files/private_dir.h"
#include "support/log_capture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

namespace {

unsigned mode_of(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

QStringList private_dirs_in(const QString& place)
{
    return QDir(place).entryList({"upgrade_*"}, QDir::Dirs | QDir::NoDotAndDotDot);
}

}  // namespace

class TestPrivateDir : public QObject {
    Q_OBJECT

private:
    QTemporaryDir root;
    // The three places by the letters the table uses.
    QMap<QString, QString> place;

private slots:
    void initTestCase()
    {
        QVERIFY(root.isValid());
        QVERIFY(QDir(root.path()).mkdir("tmp"));
        QVERIFY(QDir(root.path()).mkdir("runtime"));
        place["T"] = root.path() + "/tmp";
        place["R"] = root.path() + "/runtime";
        // The cache directory does not exist yet: the tool makes it when it is needed.
        qputenv("XDG_CACHE_HOME", (root.path() + "/cache").toLocal8Bit());
        place["C"] = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        QVERIFY(place["C"].startsWith(root.path() + "/cache/"));
    }
    void cleanup() { Files::programs_can_run = &Files::check_programs_can_run; }

    void choice_of_place_data();
    void choice_of_place();
    void a_first_run_here_works();
};

void TestPrivateDir::choice_of_place_data()
{
    QTest::addColumn<QString>("runtime");   // XDG_RUNTIME_DIR by letter; empty: not set
    QTest::addColumn<QString>("refusing");  // the places that do not let programs run
    QTest::addColumn<QString>("chosen");
    // The log, with each place written by its letter.
    QTest::addColumn<QStringList>("log");

    const QString moved = R"(Temporary directory "%1" does not allow running programs; using "%2" (mounted noexec))";
    QTest::newRow("temporary directory runs programs") << "R"
                                                       << ""
                                                       << "T" << QStringList{};
    QTest::newRow("noexec temporary directory") << "R"
                                                << "T"
                                                << "R" << QStringList{moved.arg("T", "R")};
    QTest::newRow("runtime directory noexec as well") << "R"
                                                      << "TR"
                                                      << "C" << QStringList{moved.arg("T", "R"), moved.arg("R", "C")};
    QTest::newRow("no runtime directory named") << ""
                                                << "T"
                                                << "C" << QStringList{moved.arg("T", "C")};
    QTest::newRow("runtime directory is the temporary directory") << "T"
                                                                  << "T"
                                                                  << "C" << QStringList{moved.arg("T", "C")};
    // Firmware and read-outs still need a home; the window then says dfu-util cannot run.
    QTest::newRow("no place runs programs")
        << "R"
        << "TRC"
        << "T"
        << QStringList{moved.arg("T", "R"), moved.arg("R", "C"),
                       moved.arg("C", "T") + ", although no place allows running programs"};
}

void TestPrivateDir::choice_of_place()
{
    QFETCH(QString, runtime);
    QFETCH(QString, refusing);
    QFETCH(QString, chosen);
    QFETCH(QStringList, log);

    qputenv("TMPDIR", place["T"].toLocal8Bit());
    if (runtime.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", place[runtime].toLocal8Bit());
    QStringList asked;
    Files::programs_can_run = [&](const QString& directory) {
        asked << directory;
        for (const QChar letter : refusing)
            if (QFileInfo(directory).absolutePath() == place[letter])
                return Files::RunVerdict{false, "mounted noexec"};
        return Files::RunVerdict{true, QString()};
    };

    LogCapture capture;
    auto dir = Files::make_private_dir(Files::private_dir_places());
    QVERIFY(dir->isValid());

    // Each place is asked once, about the very directory the tool would use there.
    QCOMPARE(asked.size(), refusing.size() + (refusing.size() < 3 ? 1 : 0));
    QCOMPARE(QFileInfo(dir->path()).absolutePath(), place[chosen]);
    QVERIFY(QRegularExpression("^upgrade_.{6}$").match(QFileInfo(dir->path()).fileName()).hasMatch());
    QCOMPARE(mode_of(dir->path()), 0700u);
    QStringList logged = capture.messages();
    for (QString& line : logged)
        for (const QString& letter : place.keys())
            line.replace('"' + place[letter] + '"', '"' + letter + '"');
    QCOMPARE(logged, log);
    // The directories made in refusing places are gone again.
    for (const QString& letter : place.keys())
        QCOMPARE(private_dirs_in(place[letter]).size(), letter == chosen ? 1 : 0);

    const QString path = dir->path();
    dir.reset();
    QVERIFY(!QFileInfo::exists(path));
}

void TestPrivateDir::a_first_run_here_works()
{
    QTemporaryDir dir;
    const Files::RunVerdict verdict = Files::check_programs_can_run(dir.path());
    QVERIFY2(verdict.runs, qPrintable(verdict.reason));
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
}

QTEST_GUILESS_MAIN(TestPrivateDir)
#include "test_private_dir.moc"
