#include "gui/labels.h"

#include "device/product.h"
#include "files/support_misc.h"
#include "gui/install_button.h"
#include "gui/line_height.h"
#include "gui/main_window.h"
#include "gui/settings.h"
#include "gui/shown_text.h"
#include "gui/status_message.h"
#include "gui/window_geometry.h"

#include <QDebug>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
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

QString filled_text(const Settings::LabelData& entry, const Settings::Settings* settings)
{
    const QString translated = Settings::translated(entry);
    const QString text = QGuiApplication::isRightToLeft() ? with_breaks_unspaced(translated) : translated;
    if (entry.id == QLatin1String("2")) {
        Device::ProductInfo desired;
        desired.type = settings->desired_FW_type;
        return text.arg(desired.product_name_full());
    }
    if (entry.id == QLatin1String("4"))
        return text.arg(settings->desired_FW_revision);
    return text;
}

bool is_version_label(const QString& id) { return id == QLatin1String("4") || id == QLatin1String("4_hdr"); }

void align(QLabel* label, const QString& id)
{
    if (id == QLatin1String("2") || id == QLatin1String("3"))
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

// The height follows the line feeds even where rich text shows them as spaces.
QSize measured_size(const QLabel* label, const Settings::LabelData& entry, double scale)
{
    const QFontMetrics metrics = label->fontMetrics();
    const QString text = label->text();
    int width = metrics.horizontalAdvance(text);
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
int placed_x(const Settings::LabelData& entry, const QLabel* label, double scale)
{
    if (!label->isRightToLeft())
        return qRound(entry.position.x() * scale);
    const int right =
        entry.right_edge > 0 ? entry.right_edge : window_geometry::window_size.width() - entry.position.x();
    return qRound(right * scale) - label->width();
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
    if (entry.id == QLatin1String("status_noDev")) {
        window->statusLabel = label;
        status_message::mark(label, status_message::Line::status);
    }
    set_font(label, entry);
    label->resize(measured_size(label, entry, window->scale));
    label->setStyleSheet(QString::fromLatin1(entry.white ? white_style_sheet : black_style_sheet));
    if (entry.position.x() > 0 && entry.position.y() > 0)
        label->move(placed_x(entry, label, window->scale), qRound(entry.position.y() * window->scale));
    label->show();
}

}  // namespace

void add_labels(const Settings::Settings* settings, MainWindow* window, bool simulator)
{
    window->show();
    for (const Settings::LabelData& entry : settings->gui.labels) {
        if (!entry.create) {
            // "8b2" words the install button; "sim_mode" appears while the simulator stands in.
            if (entry.id == QLatin1String("8b2") && window->installButton) {
                window->installButton->setText(Settings::translated(entry));
                continue;
            }
            if (!(entry.id == QLatin1String("sim_mode") && simulator))
                continue;
        }
        if (entry.text.isEmpty())
            continue;
        make_label(entry, settings, window);
    }
}
