#include "gui/window/install_button.h"

#include "gui/text/fitting.h"

#include <QDebug>
#include <QKeyEvent>

InstallButton::InstallButton(QWidget* parent) : QPushButton(parent)
{
    setFlat(false);
    setEnabled(true);
    setMinimumHeight(30);
    // The settings file's numbering names the button, as it names the labels by their ids.
    setObjectName(QStringLiteral("GUI_8"));
    // Written before the upgrade state machine hears of the click.
    connect(this, &QPushButton::clicked, [] { qInfo() << "Install clicked"; });
}

void InstallButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // A held key is one press, not a click on every repeat.
    if (!event->isAutoRepeat())
        animateClick();
    event->accept();
}

void InstallButton::fitCaption(double smallest)
{
    const auto caption_fits = [this] {
        const QSize caption = sizeHint();
        return caption.width() <= width() && caption.height() <= height();
    };
    // Most captions fit as they are, in the window's font.
    if (caption_fits())
        return;
    QFont font = parentWidget()->font();
    const auto fits = [this, &font, &caption_fits](double points) {
        font.setPointSizeF(points);
        setFont(font);
        return caption_fits();
    };
    fits(fitting::largest_fitting(font.pointSizeF(), smallest, 0.5, fits));
}
