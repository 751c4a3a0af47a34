#include "gui/notice_label.h"

#include "gui/line_height.h"
#include "gui/main_window.h"
#include "gui/settings.h"
#include "gui/status_message.h"
#include "gui/window_geometry.h"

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
    const QLabel* title = window->findChild<QLabel*>(QStringLiteral("2"), Qt::FindDirectChildrenOnly);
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

}  // namespace

void add_notice_label(const Settings::Settings* settings, MainWindow* window)
{
    const Settings::LabelData* entry = settings->gui.label(QStringLiteral("notice"));
    if (!entry || entry->text.isEmpty())
        return;
    auto* label = new QLabel(window);
    label->setObjectName(QStringLiteral("notice"));
    status_message::mark(label, status_message::Line::notice);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setStyleSheet(QStringLiteral("QLabel { background-color : rgba(0,0,0,0%); }"));
    // As wide as the window leaves with the same margin on both sides, and two lines high:
    // lines of the language's tallest face, where a fallback face draws its characters.
    const QPoint at = entry->position;
    const int width = int((window_geometry::window_size.width() - 2 * at.x()) * window->scale);
    label->setText(window->fittedText(entry->text).arg(QStringLiteral("X<br>X")));
    const double taller = double(line_height(label->font())) / QFontMetrics(label->font()).height();
    label->setGeometry(int(std::lround(at.x() * window->scale)),
                       int(std::lround(at.y() * window->scale)) + title_growth(window), width,
                       int(std::ceil(label->sizeHint().height() * taller)));
    label->clear();
    label->hide();
    window->noticeLabel = label;
}
