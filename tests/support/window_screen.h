#pragma once
// What a person sees of the tool's window, for tests that run the tool's own start-up:
// the status line's words, the notice, the bar and the install button; and the steps the
// bar went through.

#include "app/program_objects.h"
#include "gui/access/status_message.h"
#include "gui/window/install_button.h"
#include "gui/window/notice_label.h"
#include "gui/window/progress_bar.h"

#include <QLabel>
#include <QList>
#include <QObject>
#include <QPair>
#include <QRegularExpression>
#include <QTextDocumentFragment>

struct Screen {
    static QString status() { return status_message::plain_text(mainWindow->statusLabel); }
    static bool bar_shown() { return !mainWindow->progressBar->isHidden(); }
    static QString bar_format() { return mainWindow->progressBar->format(); }
    static int bar_value() { return mainWindow->progressBar->value(); }
    static bool button_enabled() { return mainWindow->installButton->isEnabled(); }
    // The notice line's words, or nothing while it is hidden.
    static QString notice()
    {
        const QLabel* label = mainWindow->noticeLabel;
        return label->isHidden() ? QString() : QTextDocumentFragment::fromHtml(label->text()).toPlainText();
    }
};

// What the bar showed each time its value changed: the value and the bar's text.
class BarSteps : public QObject {
public:
    BarSteps()
    {
        connect(mainWindow->progressBar, &QProgressBar::valueChanged, this,
                [this](int value) { steps << qMakePair(value, Screen::bar_format()); });
    }
    // The steps whose text matches `pattern`, in order, and where the first one stands.
    QList<QPair<int, QString>> matching(const QString& pattern, int* first_at = nullptr) const
    {
        const QRegularExpression re(pattern);
        QList<QPair<int, QString>> found;
        for (int i = 0; i < steps.size(); ++i) {
            if (!re.match(steps[i].second).hasMatch())
                continue;
            if (found.isEmpty() && first_at)
                *first_at = i;
            found << steps[i];
        }
        return found;
    }
    QList<QPair<int, QString>> steps;
};
