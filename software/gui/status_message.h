#pragma once
// Labels whose changes a screen reader speaks although they never take focus: the status
// line (politely) and the notice line (assertively when it reports a failure). Qt has no
// announcement call, so such a label carries the role of a status bar, a notification or
// an alert, offers its words as text, and reports each change as a text update, which the
// accessibility bridge passes on as a text-changed event.

#include <QString>

class QLabel;

namespace status_message {

enum class Urgency { polite, assertive };

// Marks `label` as a status message; from then on its role follows `urgency`.
void mark(QLabel* label, Urgency urgency);

// The words a label shows, without markup.
QString plain_text(const QLabel* label);

// Sets the label's text and tells assistive technology what changed.
void set_text(QLabel* label, const QString& text, Urgency urgency);

}  // namespace status_message
