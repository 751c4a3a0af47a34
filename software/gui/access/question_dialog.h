#pragma once
// A question that a screen reader reads whole each time it opens: as a dialog, with its
// words as the dialog's description and the label that shows them as a paragraph. Read
// from its labels, as an alert, Orca said the words the first time and not at all once Qt
// had handed the new dialog the numbers of the one before.

#include <QMessageBox>

namespace question_dialog {

// Marks `box` to be read as such a dialog; call before it opens.
void mark(QMessageBox* box);

}  // namespace question_dialog
