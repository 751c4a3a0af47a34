#pragma once
// Cuts a child's output into lines as it arrives in chunks of any size, the way a
// terminal shows it. dfu-util draws a progress bar by going back to the start of the line
// ("\r") and writing the whole bar anew, and writes no ending after the last one until
// it has more to say: so the line being written counts as soon as it is there, and again
// whenever it has grown.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace DFU {

class OutputLines {
public:
    // What `chunk` adds, in order: the lines it ends (at "\r" or "\n"), then the line it
    // leaves unended, if any. A line is given once: an unended line that later ends
    // unchanged is not given again.
    QStringList add(const QByteArray& chunk);

private:
    QByteArray pending_;
    // The unended line as it was last given.
    QByteArray given_;
};

}  // namespace DFU
