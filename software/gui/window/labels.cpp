#include "gui/window/labels.h"

#include "device/product.h"
#include "files/support_misc.h"
#include "gui/access/status_message.h"
#include "gui/settings/label_ids.h"
#include "gui/settings/settings.h"
#include "gui/settings/shown_text.h"
#include "gui/text/fitting.h"
#include "gui/text/ink.h"
#include "gui/text/line_height.h"
#include "gui/text/text_markup.h"
#include "gui/window/install_button.h"
#include "gui/window/main_window.h"
#include "gui/window/window_geometry.h"
#include "gui/window/window_placement.h"

#include <QDebug>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <algorithm>

double fontPixelScale = 0;

namespace {

const char* const white_style_sheet = "QLabel { background-color : rgba(0,0,0,0%); color : rgba(175,175,175,100%); }";
const char* const black_style_sheet = "QLabel { background-color : rgba(0,0,0,0%); color : black; }";

// The settings file breaks its markup over lines, and rich text shows a line feed as a
// space. Before a break, that space ends a line of words; in a line read from right to left
// it pushes the words past the label's right edge. Moved to the end of the text, where
// rich text drops it, the same characters keep the label's measure.
QString with_breaks_unspaced(const QString& text)
{
    static const QRegularExpression spaced_break(QStringLiteral("(\\s+)(<br\\s*/?>)"));
    QString spaces;
    for (auto it = spaced_break.globalMatch(text); it.hasNext();)
        spaces += it.next().captured(1);
    return QString(text).replace(spaced_break, QStringLiteral("\\2")) + spaces;
}

// `text` of the entry with the carried product or firmware in it.
QString filled(const QString& text, const Settings::LabelData& entry, const Settings::Settings* settings)
{
    if (entry.id == Settings::label_id::title) {
        Device::ProductInfo desired;
        desired.type = settings->desired_FW_type;
        return text.arg(desired.product_name_full());
    }
    if (entry.id == Settings::label_id::version)
        return text.arg(settings->desired_FW_revision);
    return text;
}

QString filled_text(const Settings::LabelData& entry, const Settings::Settings* settings)
{
    const QString translated = Settings::translated(entry);
    return filled(QGuiApplication::isRightToLeft() ? with_breaks_unspaced(translated) : translated, entry, settings);
}

bool is_version_label(const QString& id)
{
    return id == Settings::label_id::version || id == Settings::label_id::version_heading;
}

void align(QLabel* label, const QString& id)
{
    if (id == Settings::label_id::title || id == Settings::label_id::heading)
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    else if (is_version_label(id))
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
}

double font_pixel_scale()
{
    if (fontPixelScale == 0) {
        fontPixelScale = QGuiApplication::primaryScreen()->physicalDotsPerInch() / window_geometry::font_design_dpi;
        if (support_misc::compiled_for_platform(support_misc::Platform::windows))
            fontPixelScale *= window_geometry::windows_font_factor;
    }
    return fontPixelScale;
}

void set_font(QLabel* label, const Settings::LabelData& entry)
{
    if (!entry.font.isEmpty())
        label->setFont(QFont(entry.font));
    if (entry.size > 0) {
        const int pixels = int(entry.size * font_pixel_scale());
        // A size that rounds to nothing would only make Qt complain and keep the font.
        if (pixels > 0) {
            QFont font = label->font();
            font.setPixelSize(pixels);
            label->setFont(font);
        }
    }
}

// Arabic letters join, Devanagari and Thai letters form clusters, Hebrew points stack: the
// line of such a script as laid out can be a pixel or two wider than its characters'
// advances add up to.
bool is_shaped(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        switch (c.script()) {
        case QChar::Script_Common:
        case QChar::Script_Inherited:
        case QChar::Script_Latin:
        case QChar::Script_Greek:
        case QChar::Script_Cyrillic: return false;
        default: return true;
        }
    });
}

// The height follows the line feeds even where rich text shows them as spaces.
QSize measured_size(const QLabel* label, const Settings::LabelData& entry, double scale)
{
    const QFontMetrics metrics = label->fontMetrics();
    const QString text = label->text();
    int width = metrics.horizontalAdvance(text);
    if (is_shaped(text))
        width = std::max(width, label->sizeHint().width());
    const int lines = text.count(QLatin1Char('\n')) + 1;
    if (is_version_label(entry.id)) {
        // Wider only where the face draws the words wider than the design's width (Inter 4
        // draws "Firmware version:" a pixel wider than Inter 3 did): never clipped.
        width = std::max(int(scale * window_geometry::fixed_label_width), label->sizeHint().width());
        qInfo() << "Overriding width to " << width << "for text:" << entry.text;
    }
    return QSize(width, line_height(label->font()) * lines);
}

// Left to right, the words begin at the label's position. Right to left, they end where
// its place ends on the right, as the label aligns them to its right edge; the picture of
// the unit, a physical object, is never mirrored, so the places beside it stay where they
// are.
int placed_x(const Settings::LabelData& entry, const QLabel* label, double scale, int version_reach)
{
    if (is_version_label(entry.id)) {
        // Wider than its place, the version keeps the window's margin and grows towards
        // the title.
        const int fixed = int(scale * window_geometry::fixed_label_width);
        if (label->isRightToLeft())
            return qRound((window_geometry::window_size.width() - entry.position.x()) * scale) - fixed;
        return qRound(entry.position.x() * scale) - std::max(0, label->width() - version_reach);
    }
    if (!label->isRightToLeft())
        return qRound(entry.position.x() * scale);
    const int right =
        entry.right_edge > 0 ? entry.right_edge : window_geometry::window_size.width() - entry.position.x();
    return qRound(right * scale) - label->width();
}

// The lines of a step lie in its place, and the ink of those beside the install button
// ends short of it.
bool lines_fit(const QLabel* label, const QRect& place, const QRect& button)
{
    const QSize words = label->sizeHint();
    if (words.width() > place.width() || words.height() > place.height())
        return false;
    // Centred in the label's height, which its line feeds give, and aligned as the label
    // aligns them.
    const int lines = int(label->text().count(QLatin1Char('\n'))) + 1;
    const QRect label_area(place.topLeft(), QSize(place.width(), line_height(label->font()) * lines));
    const QPoint origin =
        QStyle::alignedRect(label->layoutDirection(), label->alignment(), words, label_area).topLeft();
    // Only where a line comes near the button is its ink worth measuring.
    const QStringList texts = label->text().split(QLatin1Char('\n'));
    const int pitch = words.height() / lines;
    const QFontMetrics metrics(label->font());
    bool near = false;
    for (int i = 0; i < lines; ++i) {
        const int advance = metrics.horizontalAdvance(texts[i]);
        const int left = label->isRightToLeft() ? origin.x() + words.width() - advance : origin.x();
        near = near
               || QRect(left, origin.y() + i * pitch, advance, pitch)
                      .adjusted(-pitch / 2, -pitch / 2, pitch / 2, pitch / 2)
                      .intersects(button);
    }
    if (!near)
        return true;
    for (const QRectF& line : ink_lines(label->text(), label->font(), 0))
        if (line.translated(origin).intersects(button))
            return false;
    return true;
}

// A step whose faithful words overrun their place takes a smaller size, not fewer words.
void fit_to_place(QLabel* label, const Settings::LabelData& entry, const MainWindow* window)
{
    QFont font = label->font();
    if (entry.right_edge <= 0 || entry.bottom_edge <= 0 || font.pointSizeF() <= 0 || Qt::mightBeRichText(label->text()))
        return;
    const double scale = window->scale;
    const QRect place(QPoint(qRound(entry.position.x() * scale), qRound(entry.position.y() * scale)),
                      QPoint(qRound(entry.right_edge * scale), qRound(entry.bottom_edge * scale)));
    const QRect button = window_placement::scaled(window_geometry::install_rect, scale);
    // Most steps fit as they are, in the font the window gave them.
    if (lines_fit(label, place, button))
        return;
    const auto fits = [&](double points) {
        font.setPointSizeF(points);
        label->setFont(font);
        return lines_fit(label, place, button);
    };
    fits(fitting::largest_fitting(font.pointSizeF(), fitting::readable_point_size * window->fontFactor, 0.5, fits));
}

// How far the version's place reaches from its position: the design's width, or as far
// as this face draws the English words, where it draws them wider. Words of another
// language that reach further grow towards the title instead.
int version_reach(const QLabel* label, const Settings::LabelData& entry, const Settings::Settings* settings,
                  const MainWindow* window)
{
    // Shown in English, the label measures the English words itself.
    if (Settings::translated(entry) == entry.text)
        return std::max(int(window->scale * window_geometry::fixed_label_width), label->sizeHint().width());
    QLabel english;
    english.setFont(label->font());
    english.setText(window->fittedText(filled(entry.text, entry, settings)));
    return std::max(int(window->scale * window_geometry::fixed_label_width), english.sizeHint().width());
}

// The version's words end where its place reaches and keep a gap from the title's; longer
// words take a smaller size. Whether they fit.
bool fit_version(QLabel* label, const Settings::LabelData& entry, const QString& text, const QLabel* title, int reach,
                 const MainWindow* window)
{
    const double scale = window->scale;
    const QRect title_words =
        QStyle::alignedRect(title->layoutDirection(), title->alignment(), title->sizeHint(), title->geometry());
    const int gap = qRound(window_geometry::title_version_gap * scale);
    // Right to left, its place begins as far from the window's left edge as it ends from the
    // right edge left to right.
    const int margin = window_geometry::window_size.width() - entry.position.x() - window_geometry::fixed_label_width;
    const int room = label->isRightToLeft()
                         ? title_words.left() - gap - qRound(margin * scale)
                         : qRound(entry.position.x() * scale) + reach - (title_words.right() + 1 + gap);
    const auto fits = [&](double factor) {
        label->setText(text_markup::scaled_font_sizes(text, factor));
        return label->sizeHint().width() <= room;
    };
    return fits(fitting::largest_fitting(1.0, window_geometry::smallest_version_factor, 0.05, fits));
}

void size_and_place(QLabel* label, const Settings::LabelData& entry, const MainWindow* window, int version_reach = 0)
{
    label->resize(measured_size(label, entry, window->scale));
    if (entry.position.x() > 0 && entry.position.y() > 0)
        label->move(placed_x(entry, label, window->scale, version_reach), qRound(entry.position.y() * window->scale));
}

// Where even the version's smallest words would run into the title's, the title takes a
// smaller step too.
void fit_title_band(QLabel* version, const Settings::LabelData& entry, const Settings::Settings* settings, int reach,
                    MainWindow* window)
{
    QLabel* title = window->findChild<QLabel*>(Settings::label_id::title, Qt::FindDirectChildrenOnly);
    const Settings::LabelData* title_entry = settings->gui.label(Settings::label_id::title);
    if (!title || !title_entry)
        return;
    // The English words fit the band as it was drawn.
    if (Settings::translated(entry) == entry.text && Settings::translated(*title_entry) == title_entry->text)
        return;
    const QString version_text = window->fittedText(filled_text(entry, settings));
    const QString title_text = window->fittedText(filled_text(*title_entry, settings));
    const auto fits = [&](double title_factor) {
        title->setText(text_markup::scaled_font_sizes(title_text, title_factor));
        size_and_place(title, *title_entry, window);
        return fit_version(version, entry, version_text, title, reach, window);
    };
    fits(fitting::largest_fitting(1.0, window_geometry::smallest_title_factor, 0.05, fits));
}

void make_label(const Settings::LabelData& entry, const Settings::Settings* settings, MainWindow* window)
{
    auto* label = new QLabel(entry.text, window);
    // Named by its entry, so that the label of an id can be found.
    label->setObjectName(entry.id);
    // Given the window's font outright: left to inherit it, the labels kept the application's
    // size in a window shrunk to fit a small screen, and the steps' lines ran into each other.
    label->setFont(window->font());
    label->setText(window->fittedText(filled_text(entry, settings)));
    align(label, entry.id);
    if (entry.id == Settings::label_id::status_no_unit) {
        window->statusLabel = label;
        status_message::mark(label, status_message::Line::status);
    }
    set_font(label, entry);
    const int reach = is_version_label(entry.id) ? version_reach(label, entry, settings, window) : 0;
    if (is_version_label(entry.id))
        fit_title_band(label, entry, settings, reach, window);
    else
        fit_to_place(label, entry, window);
    size_and_place(label, entry, window, reach);
    label->setStyleSheet(QString::fromLatin1(entry.white ? white_style_sheet : black_style_sheet));
    label->show();
}

}  // namespace

void add_labels(const Settings::Settings* settings, MainWindow* window, bool simulator)
{
    window->show();
    for (const Settings::LabelData& entry : settings->gui.labels) {
        if (!entry.create) {
            // "8b2" words the install button; "sim_mode" appears while the simulator stands in.
            if (entry.id == Settings::label_id::install_caption && window->installButton) {
                window->installButton->setText(Settings::translated(entry));
                continue;
            }
            if (!(entry.id == Settings::label_id::simulator_mode && simulator))
                continue;
        }
        if (entry.text.isEmpty())
            continue;
        make_label(entry, settings, window);
    }
}
