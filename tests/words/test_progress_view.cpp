// What the progress bar says and how full it is while a download or read-back runs.

#include "words/progress_view.h"

#include <QtTest>

using DFU::Phase;
using DFU::Progress;

namespace {

// The bar's text and fill as one comparable value, so a whole run is checked with a single
// QCOMPARE.
struct Shown {
    QString format;
    int value;
    bool operator==(const Shown& o) const { return format == o.format && value == o.value; }
};

// Starts a fresh view for the run and records what the bar shows after each report, in order.
QList<Shown> shown_for(ProgressView::Run run, const QList<Progress>& reports)
{
    ProgressView view;
    view.start(run);
    QList<Shown> shown;
    for (const Progress& p : reports) {
        const ProgressView::Bar bar = view.progress(p);
        shown << Shown{bar.format, bar.value};
    }
    return shown;
}

}  // namespace

namespace QTest {
// Lets QCOMPARE print each side of a failed comparison as "text @ fill"; QTest deletes the
// qstrdup'd copy.
template <> char* toString(const Shown& s)
{
    return qstrdup(qPrintable(QStringLiteral("%1 @ %2").arg(s.format).arg(s.value)));
}
}  // namespace QTest

class TestProgressView : public QObject {
    Q_OBJECT

private slots:
    void erase_and_write_share_the_bar();
    void a_write_without_erase_fills_it_all();
    void read_back();
    void the_run_decides_the_words();
};

void TestProgressView::erase_and_write_share_the_bar()
{
    const QList<Shown> shown = shown_for(ProgressView::Run::download, {{Phase::erase, 0, false},
                                                                       {Phase::erase, 40, false},
                                                                       {Phase::erase, 100, false},
                                                                       {Phase::erase, 100, true},
                                                                       {Phase::write, 0, false},
                                                                       {Phase::write, 73, false},
                                                                       {Phase::write, 100, false},
                                                                       {Phase::write, 100, true}});
    // With erase before write, erase fills the first half and write the second: erasing 40% shows
    // 20, and writing 73% gives 50 + 36.5, shown as 86. An unfinished 100% report stops one short
    // of its half, at 49 or 99, and only the done report reaches 50 or 100.
    const QList<Shown> expected{{"Upgrading firmware: erasing 0%", 0},    {"Upgrading firmware: erasing 40%", 20},
                                {"Upgrading firmware: erasing 100%", 49}, {"Upgrading firmware: erasing 100%", 50},
                                {"Upgrading firmware: writing 0%", 50},   {"Upgrading firmware: writing 73%", 86},
                                {"Upgrading firmware: writing 100%", 99}, {"Upgrading firmware: writing 100%", 100}};
    QCOMPARE(shown, expected);
}

void TestProgressView::a_write_without_erase_fills_it_all()
{
    const QList<Shown> shown = shown_for(
        ProgressView::Run::download,
        {{Phase::write, 0, false}, {Phase::write, 73, false}, {Phase::write, 100, false}, {Phase::write, 100, true}});
    // With no erase reports first, write takes the whole bar, so 73% shows 73; 100% still waits at
    // 99 until done.
    const QList<Shown> expected{{"Upgrading firmware: writing 0%", 0},
                                {"Upgrading firmware: writing 73%", 73},
                                {"Upgrading firmware: writing 100%", 99},
                                {"Upgrading firmware: writing 100%", 100}};
    QCOMPARE(shown, expected);
}

void TestProgressView::read_back()
{
    const QList<Shown> shown =
        shown_for(ProgressView::Run::read_back,
                  {{Phase::read_back, 55, false}, {Phase::read_back, 100, false}, {Phase::read_back, 100, true}});
    // Read-back has its own words and fills the whole bar the same way, holding at 99 until the
    // done report.
    const QList<Shown> expected{
        {"Uploading & verifying 55%", 55}, {"Uploading & verifying 100%", 99}, {"Uploading & verifying 100%", 100}};
    QCOMPARE(shown, expected);
}

void TestProgressView::the_run_decides_the_words()
{
    ProgressView view;
    QVERIFY(!view.running());
    view.start(ProgressView::Run::download);
    QVERIFY(view.running());
    // The no-answer and stopped texts take their prefix from the run last started.
    QCOMPARE(view.no_answer(), QStringLiteral("Upgrading firmware: no answer from the unit"));
    QCOMPARE(view.stopped(), QStringLiteral("Upgrading firmware: stopped"));
    // Starting another run switches the words without an end in between.
    view.start(ProgressView::Run::read_back);
    QCOMPARE(view.no_answer(), QStringLiteral("Uploading & verifying: no answer from the unit"));
    QCOMPARE(view.stopped(), QStringLiteral("Uploading & verifying: stopped"));
    // Only end() makes the view stop running.
    view.end();
    QVERIFY(!view.running());
}

QTEST_GUILESS_MAIN(TestProgressView)
#include "test_progress_view.moc"
