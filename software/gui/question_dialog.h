#pragma once
// A question that a screen reader reads whole each time it opens: as a dialog, with its
// words as the dialog's description. As an alert, Orca said the words twice the first
// time and, once Qt had handed a new dialog the numbers of the one before, not at all.

#include <QMessageBox>

namespace question_dialog {

// Marks `box` to be read as such a dialog; call before it opens.
void mark(QMessageBox* box);

}  // namespace question_dialog
