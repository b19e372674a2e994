// The pages of How to Play: the rules as this game plays them, and the list
// of every card, made from the card table and the cards' own rule texts.
#pragma once

#include <QString>

#include "cards/card_table.h"

namespace zarnith::ui {

// Anchors of the rules page's sections, for links into it.
inline constexpr const char* kRefusedClicksAnchor = "refused";

QString rules_html();

// The resource name a card's picture goes by in the card list.
QString card_picture_name(CardId id);
// How many of the card a game holds, in words: "3 in the center deck",
// "30 in the stock", "8 in each starting deck", "always on offer".
QString copies_text(CardId id);
// One row per card, in the card table's order: its picture, name, kind,
// faction, cost (a monster's Power to defeat), Honor, copies and rule text.
QString card_list_html();

}  // namespace zarnith::ui
