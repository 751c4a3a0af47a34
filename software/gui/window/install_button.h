#pragma once
// The one button the user clicks to write the firmware.

#include <QPushButton>

class InstallButton : public QPushButton {
    Q_OBJECT

public:
    explicit InstallButton(QWidget* parent);

    // A caption wider than the button takes a smaller size, down to `smallest` points.
    void fitCaption(double smallest);

protected:
    // Return and Enter press the button as Space does, as desktop users expect.
    void keyPressEvent(QKeyEvent* event) override;
};
