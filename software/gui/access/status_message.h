#pragma once
// Labels whose changes matter although they never take focus: the status line (a status
// bar) and the notice line (a text of its own; as an alert, screen readers would count it
// as a dialog left open). Such a label offers its words as text and reports each change as
// a text update, which the accessibility bridge passes on as a text-changed event; the
// window's announcer has the changes spoken. The role stays as it is made: screen readers
// keep an object's role once they have asked for it.

#include <QString>

class QLabel;

namespace status_message {

enum class Line { status, notice };

// Marks `label` as the status line or the notice line.
void mark(QLabel* label, Line line);

// The words a label shows, without markup.
QString plain_text(const QLabel* label);

// Sets the label's text and tells assistive technology what changed.
void set_text(QLabel* label, const QString& text);

}  // namespace status_message
