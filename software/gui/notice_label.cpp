#include "gui/notice_label.h"

#include "gui/main_window.h"
#include "gui/settings.h"
#include "gui/status_message.h"
#include "gui/window_geometry.h"

#include <QLabel>
#include <cmath>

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
    // As wide as the window leaves with the same margin on both sides, and two lines high.
    const QPoint at = entry->position;
    const int width = int((window_geometry::window_size.width() - 2 * at.x()) * window->scale);
    label->setText(window->fittedText(entry->text).arg(QStringLiteral("X<br>X")));
    label->setGeometry(int(std::lround(at.x() * window->scale)), int(std::lround(at.y() * window->scale)), width,
                       label->sizeHint().height());
    label->clear();
    label->hide();
    window->noticeLabel = label;
}
