#pragma once
// dfu-util's standard output read as the updates it means. dfu-util 0.11 draws its bar
// again, unchanged but for a finer figure, whenever a new second of the wall clock
// begins, so how often it drew a bar is a matter of speed, not of what it did.

#include <QString>
#include <QStringList>

namespace emulated {

// The output cut at dfu-util's carriage returns, device numbers made alike, and every
// bar drawn again with the same name and fill folded into the drawing that filled it: its
// figure is the first one's, its ending ("failed!", "done.") the last one's. A redraw
// whose figure went back is no redraw and stays an update of its own.
QStringList meant_updates(const QString& output);

// Empty when both say the same; otherwise which update is the first to differ, and what
// each side has there.
QString first_difference(const QStringList& actual, const QStringList& expected);

}  // namespace emulated
