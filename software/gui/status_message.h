#pragma once
// Labels whose changes a screen reader speaks although they never take focus: the status
// line (politely, as a status bar) and the notice line (assertively, as an alert: nearly
// every notice reports a failure or asks for a step). Qt has no announcement call, so such
// a label carries its role, offers its words as text, and reports each change as a text
// update, which the accessibility bridge passes on as a text-changed event. The role stays
// as it is made: screen readers keep an object's role once they have asked for it.

#include <QString>

class QLabel;

namespace status_message {

enum class Urgency { polite, assertive };

// Marks `label` as a status message of the given urgency.
void mark(QLabel* label, Urgency urgency);

// The words a label shows, without markup.
QString plain_text(const QLabel* label);

// Sets the label's text and tells assistive technology what changed.
void set_text(QLabel* label, const QString& text);

}  // namespace status_message
