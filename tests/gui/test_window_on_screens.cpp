// The window on real X screens of several sizes and resolutions, in the screen's pixels
// whether Qt scales or not, and at the fractional scales desktops set (125 %, 150 %,
// 175 %): it lies inside the screen at every scale, at 96 dpi exactly where it always was,
// its texts keep apart from each other and inside it, and on a 2x screen its picture is as
// sharp as the screen allows.

#include "support/child_process.h"
#include "support/picture_detail.h"
#include "support/xvfb.h"

#include <QImage>
#include <QRect>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

namespace {

struct Placement {
    double scale = 0;
    double ratio = 1;
    QRect window;
    QRect available;
    QString picture;
    QList<QRect> texts;
};

QRect rect_from(const QString& text)
{
    const QStringList n = text.split(' ');
    return n.size() == 4 ? QRect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt()) : QRect();
}

QString rect_text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

Placement placement_on(const QString& display, const QString& picture_file = QString(),
                       const QString& scale_factor = QString())
{
    QStringList arguments;
    if (!picture_file.isEmpty())
        arguments << picture_file;
    const ChildRun probe = run_child(QStringLiteral(PLACEMENT_PROBE), arguments,
                                     {{"DISPLAY", display},
                                      {"QT_QPA_PLATFORM", QString()},
                                      {"QT_FONT_DPI", QString()},
                                      {"QT_SCALE_FACTOR", scale_factor}});
    Placement placed;
    for (const QString& line : probe.out.split('\n')) {
        const QString value = line.section(' ', 1);
        if (line.startsWith("scale "))
            placed.scale = value.toDouble();
        else if (line.startsWith("ratio "))
            placed.ratio = value.toDouble();
        else if (line.startsWith("window "))
            placed.window = rect_from(value);
        else if (line.startsWith("available "))
            placed.available = rect_from(value);
        else if (line.startsWith("picture "))
            placed.picture = value;
        else if (line.startsWith("label "))
            placed.texts << rect_from(value);
    }
    if (placed.window.isNull())
        qWarning().noquote() << probe.err;
    return placed;
}

}  // namespace

class TestWindowOnScreens : public QObject {
    Q_OBJECT

private slots:
    void lies_inside_the_screen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("dpi");
        // The desktop's own scale on top of the resolution's, as QT_SCALE_FACTOR sets it.
        QTest::addColumn<QString>("factor");
        QTest::addColumn<double>("scale");
        // Where the window is at 96 dpi, or only the size it has (no position: -1).
        QTest::addColumn<QRect>("expected");
        QTest::newRow("96 dpi, 1280 x 800") << "1280x800x24" << 96 << "" << 1.0 << QRect(308, 50, 665, 517);
        // Centred, and moved up from 100 px below the top just enough to show its bottom.
        QTest::newRow("192 dpi, 1920 x 1080") << "1920x1080x24" << 192 << "" << 2.0 << QRect(295, 46, 1330, 1034);
        // 1.5 times as large the window would be taller than the screen: scaled to fit.
        QTest::newRow("144 dpi, 1366 x 768") << "1366x768x24" << 144 << "" << 768 / 517.0 << QRect(-1, -1, 987, 768);
        QTest::newRow("144 dpi, 1280 x 720") << "1280x720x24" << 144 << "" << 720 / 517.0 << QRect(-1, -1, 926, 720);
        QTest::newRow("125 %, 1280 x 800") << "1280x800x24" << 96 << "1.25" << 1.25 << QRect(-1, -1, 831, 646);
        QTest::newRow("150 %, 1280 x 800") << "1280x800x24" << 96 << "1.5" << 1.5 << QRect(-1, -1, 998, 776);
        // 175 % would make it taller than the screen: shrunk to fit, its texts alike.
        QTest::newRow("175 %, 1280 x 800") << "1280x800x24" << 96 << "1.75" << 800 / 517.0 << QRect(-1, -1, 1027, 800);
    }
    void lies_inside_the_screen()
    {
        QFETCH(QString, screen);
        QFETCH(int, dpi);
        QFETCH(QString, factor);
        QFETCH(double, scale);
        QFETCH(QRect, expected);
        Xvfb xvfb;
        const QString display = xvfb.start(screen, dpi);
        QVERIFY2(!display.isEmpty(), "Xvfb is part of the set-up");
        const Placement placed = placement_on(display, QString(), factor);
        qInfo().noquote() << QStringLiteral("scale %1, window at %2,%3 size %4 x %5 on %6 x %7")
                                 .arg(placed.scale)
                                 .arg(placed.window.x())
                                 .arg(placed.window.y())
                                 .arg(placed.window.width())
                                 .arg(placed.window.height())
                                 .arg(placed.available.width())
                                 .arg(placed.available.height());
        QVERIFY2(std::abs(placed.scale - scale) < 0.002, qPrintable(QString::number(placed.scale)));
        QVERIFY2(placed.available.contains(placed.window), "the whole window is on the screen");
        QCOMPARE(placed.window.size(), expected.size());
        // Where Qt scales by a whole ratio (Qt 6 on a 2x screen), the window's corner can
        // only lie on every second screen pixel: it is then one pixel off the centre.
        if (expected.x() >= 0) {
            QVERIFY2(std::abs(placed.window.x() - expected.x()) < placed.ratio, "centred");
            QVERIFY2(std::abs(placed.window.y() - expected.y()) < placed.ratio, "as far down as it fits");
        }
        QCOMPARE(placed.picture, QString(scale > 1 ? "background@2x.jpg" : "background.jpg"));
        QVERIFY(placed.texts.size() >= 5);
        for (int i = 0; i < placed.texts.size(); ++i) {
            const QRect text = placed.texts[i];
            QVERIFY2(QRect(QPoint(0, 0), placed.window.size()).contains(text), "a text inside the window");
            for (int j = i + 1; j < placed.texts.size(); ++j)
                QVERIFY2(
                    !text.intersects(placed.texts[j]),
                    qPrintable(
                        QStringLiteral("texts %1 and %2 overlap").arg(rect_text(text), rect_text(placed.texts[j]))));
        }
    }

    // On a 2x screen the unit's artwork has the detail of a picture drawn for 2x, clearly
    // more than the 1x picture stretched to the same size.
    void artwork_is_sharp_on_a_2x_screen()
    {
        Xvfb xvfb;
        const QString display = xvfb.start(QStringLiteral("1920x1080x24"), 192);
        QVERIFY(!display.isEmpty());
        QTemporaryDir dir;
        const QString grab = dir.filePath("window.png");
        QVERIFY(!placement_on(display, grab).window.isNull());
        const QImage shown(grab);
        QCOMPARE(shown.size(), QSize(1330, 1034));
        const QImage stretched = QImage(QStringLiteral(":/resources/background.jpg"))
                                     .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QRect artwork = unit_artwork(2);
        const double sharp = picture_detail(shown, artwork);
        const double soft = picture_detail(stretched, artwork);
        qInfo().noquote() << QStringLiteral("detail at 2x: %1 drawn for 2x, %2 stretched from 1x").arg(sharp).arg(soft);
        QVERIFY(sharp > 1.5 * soft);
    }
};

QTEST_MAIN(TestWindowOnScreens)
#include "test_window_on_screens.moc"
