// The window in every language the tool carries, English too, in every situation with
// words of its own: each text fits its place on the fixed picture (not clipped, clear of
// the unit's picture and of the other texts, the bar's words inside the bar at a readable
// size), and every character has a glyph in the font that draws it. Measured from the
// widgets' geometry and font metrics. CTest runs it at 96 dots per inch and at 192 (2x).

#include "gui/settings/settings.h"
#include "gui/settings/shown_text.h"
#include "gui/text/fonts.h"
#include "gui/text/ink.h"
#include "gui/text/reading_direction.h"
#include "gui/window/circle.h"
#include "gui/window/install_button.h"
#include "gui/window/main_window.h"
#include "gui/window/main_window_factory.h"
#include "gui/window/notice_label.h"
#include "gui/window/progress_bar.h"
#include "words/language.h"
#include "words/notice_board.h"
#include "words/progress_view.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QLabel>
#include <QLocale>
#include <QRawFont>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>
#include <memory>

namespace {

// Where each label's words may go, in design pixels: the free ground the picture leaves
// beside the unit, above the install button, and the white band at the bottom.
const QMap<QString, QRect> places{
    // Title and version share a band; the notice's first line begins in the descent of
    // their second, lower where a line of Chinese characters, kana or hangul stands above.
    {"2", QRect(QPoint(37, 32), QPoint(627, 105))},
    // The version's words end at the window's margin; longer ones reach towards the
    // title's, which keep their distance (labels_fit).
    {"4", QRect(QPoint(37, 32), QPoint(627, 105))},
    // Between the title and the top of the unit: two lines of Latin letters, one of
    // Chinese characters, kana or hangul below their taller title. The ink of the words
    // stays clear of both (notices_fit).
    {"notice", QRect(QPoint(37, 97), QPoint(627, 134))},
    {"5", QRect(QPoint(37, 270), QPoint(243, 319))},  // left of the unit
    {"7a", QRect(QPoint(37, 320), QPoint(243, 349))},
    {"7b", QRect(QPoint(37, 350), QPoint(243, 427))},
    {"9", QRect(QPoint(37, 428), QPoint(202, 460))},  // left of the install button
    {"sim_mode", QRect(QPoint(480, 407), QPoint(655, 460))},
    {"status_noDev", QRect(QPoint(37, 467), QPoint(627, 516))},
};

// The texts whose lines a reader from right to left finds ending at the right edge of
// their place: against the unit's picture, the install button and the window's margin.
const QStringList right_aligned{"2", "5", "7a", "7b", "9", "status_noDev"};

// Where the unit's picture begins below the notice line: the top edge of its head.
constexpr int unit_top = 129;

// The smallest bar text a person reads without effort. The bar shrinks its words down to
// 7 points before it clips them; a translation may go as small only where the English
// words it translates do.
constexpr int readable_point_size = 8;

// What fills the notices' placeholders: dfu-util's reasons as long as they come for each,
// and the carried product's name.
const QMap<QString, QString> notice_details{
    {"notice_unreadable", "dfuse_upload: libusb_control_msg returned -9"},
    {"notice_downloadFailed", "dfuse_download: libusb_control_transfer returned -4"},
    {"notice_noTool", "permission denied"},
    {"notice_otherProduct", "Strobix M30"},
};
const QString product = QStringLiteral("M30");
const QString revision = QStringLiteral("C1");

// Every text the bar can show, in the language installed.
QStringList bar_words()
{
    ProgressView view;
    QStringList words{ProgressView::tr("Upgrading firmware"), ProgressView::tr("Uploading & verifying"),
                      ProgressView::tr("Done. Disconnect USB cable."), ProgressView::tr("FW differs")};
    for (const ProgressView::Run run : {ProgressView::Run::download, ProgressView::Run::read_back}) {
        view.start(run);
        for (const DFU::Phase phase : {DFU::Phase::erase, DFU::Phase::write, DFU::Phase::read_back})
            words << view.progress({phase, 100, true}).format;
        words << view.no_answer() << view.stopped();
    }
    return words;
}

QStringList every_language() { return QStringList{language::english} + language::carried(); }

QRect scaled(const QRect& design, double scale)
{
    // One pixel of slack for the rounding of positions and sizes.
    return QRect(QPoint(qRound(design.left() * scale) - 1, qRound(design.top() * scale) - 1),
                 QPoint(qRound(design.right() * scale) + 1, qRound(design.bottom() * scale) + 1));
}

// Where a label draws its words: their natural size, aligned in the label as it aligns them.
QRect drawn(const QLabel* label)
{
    const QSize words =
        label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width())) : label->sizeHint();
    const QRect inside = QStyle::alignedRect(label->layoutDirection(), label->alignment(), words, label->rect());
    return QRect(label->mapTo(label->window(), inside.topLeft()), inside.size());
}

// The glyphs of the block's lines, laid out as the document places them.
QList<QGlyphRun> glyph_runs(const QTextBlock& block)
{
    block.document()->documentLayout()->blockBoundingRect(block);
    QList<QGlyphRun> runs;
    for (int i = 0; i < block.layout()->lineCount(); ++i)
        runs << block.layout()->lineAt(i).glyphRuns();
    return runs;
}

// Where a label puts the ink of its words in the window, line by line.
QList<QRectF> ink_in_window(const QLabel* label)
{
    QList<QRectF> lines;
    for (const QRectF& line : ink_lines(label->text(), label->font(), label->wordWrap() ? label->width() : 0))
        lines << line.translated(drawn(label).topLeft());
    return lines;
}

QRectF ink(const QLabel* label)
{
    QRectF all;
    for (const QRectF& line : ink_in_window(label))
        all |= line;
    return all;
}

// The characters of `text` laid out in `font` that no font of the fallback chain has: Qt
// draws those as glyph 0, an empty box.
QString missing_glyphs(const QString& text, const QFont& font, bool rich)
{
    QTextDocument document;
    document.setDefaultFont(font);
    if (rich)
        document.setHtml(text);
    else
        document.setPlainText(text);
    QString missing;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (const QGlyphRun& run : glyph_runs(block))
            if (run.glyphIndexes().contains(0))
                missing += QStringLiteral("[%1 in %2]").arg(block.text(), run.rawFont().familyName());
    return missing;
}

}  // namespace

class TestWindowLanguages : public QObject {
    Q_OBJECT

    Settings::Settings settings;
    std::unique_ptr<MainWindow> window;

    void build(const QString& name)
    {
        window.reset();
        language::install(name);
        support::set_fallback_font(QLocale());
        reading_direction::follow(QLocale());
        window.reset(MainWindow_factory(&settings, nullptr, true));
    }
    QLabel* label(const QString& id) const { return window->findChild<QLabel*>(id, Qt::FindDirectChildrenOnly); }

    // The label's words lie in its place, whole. The places are apart but for the band of
    // title and version, which the test of the labels keeps apart.
    void expect_fits(const QString& id, const QLabel* shown)
    {
        const QRect words = drawn(shown);
        const QString what = QStringLiteral("%1 \"%2\" drawn at (%3,%4) %5x%6")
                                 .arg(id, shown->text().simplified())
                                 .arg(words.x())
                                 .arg(words.y())
                                 .arg(words.width())
                                 .arg(words.height());
        const QRect room = scaled(places.value(id), window->scale);
        QVERIFY2(room.contains(words), qPrintable(what + ": outside its place"));
        if (shown->isRightToLeft() && right_aligned.contains(id))
            QVERIFY2(room.right() - words.right() <= 3, qPrintable(what + ": does not end at the right of its place"));
        // The place of the last step's lines reaches down beside the install button. The
        // label draws nothing outside itself, so ink beyond its edges is ink cut away; a
        // glyph may overhang its advance by a pixel or two of the design, at every scale.
        const QRect label_area(shown->mapTo(shown->window(), QPoint(0, 0)), shown->size());
        for (const QRectF& line : ink_in_window(shown)) {
            QVERIFY2(!line.intersects(window->installButton->geometry()),
                     qPrintable(what + ": over the install button"));
            QVERIFY2(
                line.left() >= label_area.left() - window->scale
                    && line.right() <= label_area.right() + 2 * window->scale,
                qPrintable(
                    what + QStringLiteral(": ink from %1 to %2 cut by its label").arg(line.left()).arg(line.right())));
        }
        // A label is as wide as its words' advance; their bounding box may round up by a pixel.
        if (!shown->wordWrap())
            QVERIFY2(shown->rect()
                         .adjusted(0, 0, 1, 0)
                         .contains(QStyle::alignedRect(shown->layoutDirection(), shown->alignment(), shown->sizeHint(),
                                                       shown->rect())),
                     qPrintable(what + ": clipped by its label"));
    }
    void expect_glyphs(const QString& text, const QFont& font, bool rich)
    {
        const QString missing = missing_glyphs(text, font, rich);
        QVERIFY2(missing.isEmpty(), qPrintable("no glyph: " + missing));
    }

private slots:
    void initTestCase()
    {
        support::setup_fonts();
        settings.gui = Settings::make_GUI(QStringLiteral(":resources/settings_GUI.json"));
        settings.desired_FW_type = Device::WREN;
        settings.desired_FW_revision = QStringLiteral("C2");
        QVERIFY(language::carried().size() >= 12);
    }
    void cleanup() { window.reset(); }
    void cleanupTestCase() { language::install(language::english); }

    void languages_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : every_language())
            QTest::newRow(qPrintable(name)) << name;
    }

    void labels_fit_data() { languages_data(); }
    void labels_fit()
    {
        QFETCH(QString, name);
        build(name);
        for (const char* id : {"2", "4", "5", "7a", "7b", "9", "sim_mode", "status_noDev"}) {
            QLabel* shown = label(id);
            QVERIFY2(shown, id);
            expect_fits(id, shown);
            expect_glyphs(shown->text(), shown->font(), Qt::mightBeRichText(shown->text()));
        }
        const int gap = qRound(16 * window->scale);
        const QRect title = drawn(label("2"));
        const QRect version = drawn(label("4"));
        QVERIFY2(window->isRightToLeft() ? version.right() + gap <= title.left()
                                         : title.right() + gap <= version.left(),
                 "title and version run together");
    }

    void picture_is_never_mirrored_data() { languages_data(); }
    // The rings mark buttons on the picture of the unit, a physical object: whichever way
    // the language reads, step 2's button is the rightmost one, where the ring is.
    void picture_is_never_mirrored()
    {
        QFETCH(QString, name);
        const auto rings = [this] {
            QList<QRect> found;
            for (const Circle* circle : window->findChildren<Circle*>())
                found << circle->geometry();
            return found;
        };
        build(language::english);
        const QList<QRect> english = rings();
        QVERIFY(!english.isEmpty());
        build(name);
        QCOMPARE(rings(), english);
    }

    void status_texts_fit_data() { languages_data(); }
    void status_texts_fit()
    {
        QFETCH(QString, name);
        build(name);
        const Settings::GUI& gui = settings.gui;
        for (const QString& text : {Settings::shown_text(gui, "status_devConn").arg(product),
                                    Settings::shown_text(gui, "status_devRev").arg(product, revision),
                                    Settings::shown_text(gui, "status_devRevUnknown").arg(product)}) {
            window->showStatus(text);
            expect_fits("status_noDev", window->statusLabel);
            expect_glyphs(window->statusLabel->text(), window->statusLabel->font(), true);
        }
    }

    void notices_fit_data() { languages_data(); }
    // Within the notice's two lines, with dfu-util's longest reasons in them.
    void notices_fit()
    {
        QFETCH(QString, name);
        build(name);
        for (int n = int(NoticeBoard::Notice::no_access); n <= int(NoticeBoard::Notice::no_unit_to_write); ++n) {
            const QString id = NoticeBoard::settings_id(NoticeBoard::Notice(n));
            const QString text = Settings::shown_text(settings.gui, id);
            window->showNotice(notice_details.contains(id) ? text.arg(notice_details.value(id)) : text);
            QLabel* notice = window->noticeLabel;
            QVERIFY2(notice->heightForWidth(notice->width()) <= notice->height(),
                     qPrintable(id + ": more than two lines: " + notice->text()));
            expect_fits("notice", notice);
            if (QTest::currentTestFailed())
                return;
            const QRectF words = ink(notice);
            QVERIFY2(words.bottom() <= unit_top * window->scale, qPrintable(id + ": over the unit's picture"));
            QVERIFY2(ink(label("2")).bottom() + 2 * window->scale <= words.top(),
                     qPrintable(id + ": touches the title"));
            expect_glyphs(notice->text(), notice->font(), true);
        }
    }

    void bar_words_fit_data() { languages_data(); }
    // Inside the bar, at a readable size, however long the words of the phase.
    void bar_words_fit()
    {
        QFETCH(QString, name);
        build(language::english);
        ProgressBar* bar = window->progressBar;
        bar->show();
        // A bar without a value shows no text.
        bar->setValue(50);
        QList<int> english_sizes;
        for (const QString& english : bar_words()) {
            bar->setFormat(english);
            english_sizes << bar->drawnText().font.pointSize();
        }
        build(name);
        bar = window->progressBar;
        bar->show();
        bar->setValue(50);
        const QStringList words = bar_words();
        for (int i = 0; i < words.size(); ++i) {
            const QString& shown = words[i];
            bar->setFormat(shown);
            const ProgressBar::DrawnText drawn = bar->drawnText();
            const QFont& font = drawn.font;
            const QStringList lines = drawn.lines.split(QLatin1Char('\n'));
            // Inside the bar's border of 2 px and its rounded corners of 5 px, at every scale.
            const int room = bar->width() - 2 * 7;
            const QFontMetrics metrics(font);
            QVERIFY2(font.pointSize() >= std::min(readable_point_size, english_sizes[i]),
                     qPrintable(QStringLiteral("\"%1\" shrinks to %2 pt").arg(shown).arg(font.pointSize())));
            QCOMPARE(lines.join(QLatin1Char(' ')), shown);
            for (const QString& line : lines)
                QVERIFY2(metrics.horizontalAdvance(line) <= room, qPrintable(line + ": wider than the bar"));
            QVERIFY2(lines.size() * metrics.lineSpacing() <= bar->height() - 2 * 2,
                     qPrintable(drawn.lines + ": taller than the bar"));
            expect_glyphs(drawn.lines, font, false);
        }
    }

    void button_caption_fits_data() { languages_data(); }
    void button_caption_fits()
    {
        QFETCH(QString, name);
        build(name);
        const InstallButton* button = window->installButton;
        QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
        QVERIFY2(button->sizeHint().height() <= button->height(), qPrintable(button->text()));
        expect_glyphs(button->text(), button->font(), false);
    }
};

QTEST_MAIN(TestWindowLanguages)
#include "test_window_languages.moc"
