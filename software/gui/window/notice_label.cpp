#include "gui/window/notice_label.h"

#include "gui/access/status_message.h"
#include "gui/settings/label_ids.h"
#include "gui/settings/settings.h"
#include "gui/text/fitting.h"
#include "gui/text/ink.h"
#include "gui/text/line_height.h"
#include "gui/text/text_markup.h"
#include "gui/window/main_window.h"
#include "gui/window/window_geometry.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTextDocumentFragment>
#include <algorithm>
#include <cmath>

namespace {

// How much lower the title's words end because a fallback face (Chinese characters, kana,
// hangul) makes its lines taller than the Strobix face would: the notice below it keeps
// its distance. Measured against the same words with no face but the first.
int title_growth(const MainWindow* window)
{
    const QLabel* title = window->findChild<QLabel*>(Settings::label_id::title, Qt::FindDirectChildrenOnly);
    if (!title)
        return 0;
    QFont first_face_only = title->font();
    first_face_only.setFamilies({first_face_only.family()});
    first_face_only.setStyleStrategy(QFont::NoFontMerging);
    // Only characters the first face lacks are drawn by another: most languages need no
    // probe, and the probe lays out the title in faces of its own, which costs start-up
    // milliseconds.
    const QString words = QTextDocumentFragment::fromHtml(title->text()).toPlainText();
    const QFontMetrics first_face(first_face_only);
    if (std::all_of(words.begin(), words.end(), [&first_face](QChar c) { return c.isSpace() || first_face.inFont(c); }))
        return 0;
    QLabel probe;
    probe.setFont(first_face_only);
    probe.setText(title->text());
    return std::max(0, title->sizeHint().height() - probe.sizeHint().height());
}

// Where the title's words end below: the bottom of their ink.
double ink_bottom(const QLabel* title)
{
    double bottom = 0;
    for (const QRectF& line : ink_lines(title->text(), title->font(), 0))
        bottom = std::max(bottom, line.bottom());
    return title->y() + bottom;
}

// A notice's 9 points become no less than 8, the smallest size read without effort.
constexpr double smallest_notice_factor = 0.9;
// The least room between the title's ink and the notice's.
constexpr int title_notice_gap = 2;

}  // namespace

NoticeLabel::NoticeLabel(QWidget* parent, int home, const QLabel* title, double title_gap, double lowest_ink)
    : QLabel(parent), home(home), title(title), title_gap(title_gap), lowest_ink(lowest_ink)
{
}

QString NoticeLabel::placeFor(const QString& frame, const QString& words)
{
    QLabel probe;
    probe.setFont(font());
    probe.setTextFormat(Qt::RichText);
    probe.setWordWrap(true);
    // The faces that draw Chinese characters, kana, hangul or Arabic letters leave more room
    // between their lines than the Strobix face: at its pitch, two of their lines fit
    // where the design has two.
    const double taller = double(line_height(font())) / QFontMetrics(font()).height();
    const QString pitch = taller > 1 ? QStringLiteral("<p style=\"line-height:%1%\">%2</p>").arg(qRound(100 / taller))
                                     : QStringLiteral("%2");
    // Where the Strobix face alone draws the window's words, the design keeps the notice's
    // lines clear of the title, and their boxes hold their ink.
    const bool one_face = font().families().size() <= 1;
    if (highest_ink < 0 && !one_face)
        highest_ink = title ? ink_bottom(title) + title_gap : 0;
    QString fitted;
    int top = home;
    const auto fits = [&](double factor) {
        fitted = QString(pitch).replace(QStringLiteral("%2"), text_markup::scaled_font_sizes(frame, factor).arg(words));
        probe.setText(fitted);
        const int lines_height = probe.heightForWidth(width());
        if (lines_height > height())
            return false;
        if (one_face)
            return home + lines_height <= lowest_ink;
        double ink_top = height();
        double ink_bottom = 0;
        for (const QRectF& line : ink_lines(fitted, font(), width())) {
            ink_top = std::min(ink_top, line.top());
            ink_bottom = std::max(ink_bottom, line.bottom());
        }
        // Where the design has it, unless the title's ink or the unit's picture is in the way.
        const int highest = int(std::ceil(highest_ink - ink_top));
        const int lowest = int(std::floor(lowest_ink - ink_bottom));
        top = std::max(highest, std::min(home, lowest));
        return highest <= lowest;
    };
    fits(fitting::largest_fitting(1.0, smallest_notice_factor, 0.05, fits));
    move(x(), top);
    return fitted;
}

void add_notice_label(const Settings::Settings* settings, MainWindow* window)
{
    const Settings::LabelData* entry = settings->gui.label(Settings::label_id::notice);
    if (!entry || entry->text.isEmpty())
        return;
    // As wide as the window leaves with the same margin on both sides, and two lines high:
    // lines of the language's tallest face, where a fallback face draws its characters.
    // Its words end above the unit's picture.
    const QPoint at = entry->position;
    const int home = int(std::lround(at.y() * window->scale)) + title_growth(window);
    const double lowest_ink = entry->bottom_edge > 0 ? entry->bottom_edge * window->scale : 1e9;
    auto* label =
        new NoticeLabel(window, home, window->findChild<QLabel*>(Settings::label_id::title, Qt::FindDirectChildrenOnly),
                        title_notice_gap * window->scale, lowest_ink);
    label->setObjectName(Settings::label_id::notice);
    status_message::mark(label, status_message::Line::notice);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setStyleSheet(QStringLiteral("QLabel { background-color : rgba(0,0,0,0%); }"));
    const int width = int((window_geometry::window_size.width() - 2 * at.x()) * window->scale);
    label->setText(window->fittedText(entry->text).arg(QStringLiteral("X<br>X")));
    const double taller = double(line_height(label->font())) / QFontMetrics(label->font()).height();
    label->setGeometry(int(std::lround(at.x() * window->scale)), home, width,
                       int(std::ceil(label->sizeHint().height() * taller)));
    label->clear();
    label->hide();
    window->noticeLabel = label;
}
