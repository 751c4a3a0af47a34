#pragma once
// The ids of the settings file's labels that the program treats apart from the others
// (which it places and words as the file says). The file fixes them.

#include <QString>

namespace Settings::label_id {

// The title; its "%1" becomes the carried firmware's product.
inline const QString title = QStringLiteral("2");
// A second heading, set like the title.
inline const QString heading = QStringLiteral("3");
// The carried firmware's version; its "%1" becomes the version.
inline const QString version = QStringLiteral("4");
// A heading over the version, set like it.
inline const QString version_heading = QStringLiteral("4_hdr");
// Never a label: its words are the install button's caption.
inline const QString install_caption = QStringLiteral("8b2");
// The notice of what goes on and what to do next, placed between the title and the unit.
inline const QString notice = QStringLiteral("notice");
// Made only while the simulator stands in for dfu-util.
inline const QString simulator_mode = QStringLiteral("sim_mode");
// The status line, and its words while no unit is connected.
inline const QString status_no_unit = QStringLiteral("status_noDev");
// The status line's words for a connected unit, with its firmware version, and with a
// version the tool could not read.
inline const QString status_connected = QStringLiteral("status_devConn");
inline const QString status_revision = QStringLiteral("status_devRev");
inline const QString status_revision_unknown = QStringLiteral("status_devRevUnknown");

}  // namespace Settings::label_id
