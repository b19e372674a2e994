// Writing the pictures to disk.
#pragma once

#include <QString>
#include <QStringList>

#include "cards/card_table.h"

namespace zarnith::art {

inline constexpr char kBackgroundFile[] = "board-background.jpg";
inline constexpr char kWhiteFile[] = "board-white.jpg";
inline constexpr char kContinueFile[] = "board-continue.png";
// Beside the pictures: the checksum of each as it was written, so that the build can tell a
// missing or damaged picture and draw it again.
inline constexpr char kPictureListFile[] = "pictures.sha256";

// The game finds a card's picture by its exact name.
QString card_file_name(CardId id);

// Writes the 53 card pictures and the three board pictures into `folder`, creating it when
// needed. Returns an empty text on success, else what could not be written.
QString write_pictures(const QString& folder);

// Writes the program's icon at each of its sizes as SIZExSIZE/apps/zarnith.png under `folder`,
// the layout of an icon theme. Returns an empty text on success, else what could not be written.
QString write_icons(const QString& folder);

// Whether every picture in `folder` is there with the bytes it was written with. Needs no
// application object, so the build's check costs next to nothing when all is well.
bool pictures_intact(const QString& folder);

// Draws again every picture in `folder` that is missing, damaged (its bytes are not the ones
// written) or unknown to the list; `redrawn` gets their file names. Empty text on success.
QString repair_pictures(const QString& folder, QStringList& redrawn);

// Writes every card side by side on one PNG sheet, for looking them over.
QString write_contact_sheet(const QString& file);

}  // namespace zarnith::art
