// Writing the pictures to disk.
#pragma once

#include <QString>

#include "cards/card_table.h"

namespace zarnith::art {

inline constexpr char kBackgroundFile[] = "board-background.jpg";
inline constexpr char kWhiteFile[] = "board-white.jpg";
inline constexpr char kContinueFile[] = "board-continue.png";

// The game finds a card's picture by its exact name.
QString card_file_name(CardId id);

// Writes the 53 card pictures and the three board pictures into `folder`, creating it when
// needed. Returns an empty text on success, else what could not be written.
QString write_pictures(const QString& folder);

// Writes the program's icon at each of its sizes as SIZExSIZE/apps/zarnith.png under `folder`,
// the layout of an icon theme. Returns an empty text on success, else what could not be written.
QString write_icons(const QString& folder);

// Writes every card side by side on one PNG sheet, for looking them over.
QString write_contact_sheet(const QString& file);

}  // namespace zarnith::art
