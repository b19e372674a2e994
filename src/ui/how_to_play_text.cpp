/*
 * Builds the two HTML pages of How to Play as strings: the rules page and the card list. The rules
 * page is six section builders joined in page order, each opening with an h2 that carries a named
 * anchor for links. Numbers in the text are filled in from the game's constants and card table
 * where the code reads them; the rest of the prose is fixed markup. The card list is one table row
 * per card, and any name or rule text taken from the table is HTML-escaped before it goes into the
 * markup.
 */
#include "ui/how_to_play_text.h"

#include "cards/rule_texts.h"
#include "state/rules.h"
#include "ui/text.h"

namespace zarnith::ui {

namespace {

// Escaping keeps a card name that holds <, > or & from being read as markup when it is dropped
// into the page.
QString name_of(CardId id) { return to_qstring(card(id).name).toHtmlEscaped(); }

// The center deck a game is dealt: every card that is not a base card, as
// many times as its copies say.
int center_deck_size() {
  // The sum runs over every id in the table, so a card counts only through its copies field: cards
  // with copies 3, 2 and 0 give a deck of 5.
  int n = 0;
  for (int id = 0; id < kCardCount; ++id) n += card(static_cast<CardId>(id)).copies;
  return n;
}

// QString::arg fills the lowest-numbered placeholder still left, so the nine chained calls must
// stay in the order of %1 to %9.
QString aim_and_deal() {
  // The honor pool figures come from default_honor for 2, 3 and 4 players, so this text shows the
  // defaults, not what File > Settings has set.
  return QStringLiteral(
             "<h2><a name=\"aim\"></a>The aim</h2>"
             "<p>Win the most Honor. You play against one to three computer players. Honor comes "
             "from the shared honor pool, won by defeating monsters and by a few cards, and from "
             "the Honor printed on every card you own when the game ends.</p>"
             "<h2><a name=\"deal\"></a>The deal</h2>"
             "<p>Everyone starts with a deck of %1 Novice and %2 Pikeman, shuffled, and draws "
             "%3 cards. The <b>center row</b> shows six cards from a center deck of %4; the "
             "<b>stock</b> below it always offers Runeweaver (%5 of them), Shield Guard (%6) and "
             "Grave Imp. The honor pool holds %7, %8 or %9 Honor for 2, 3 or 4 players (File "
             "&gt; Settings changes it). Who plays first is drawn at random.</p>")
      .arg(kStartingNovices)
      .arg(kStartingPikemen)
      .arg(kHandSize)
      .arg(center_deck_size())
      .arg(kRuneweaverStock)
      .arg(kGuardStock)
      .arg(default_honor(2))
      .arg(default_honor(3))
      .arg(default_honor(4));
}

// The Grave Imp's Power is read from the card table and the hand size from kHandSize, so the text
// follows any change to either.
QString a_turn() {
  // The literal is markup, so its quotation marks are escaped for C++ only; nothing in it is
  // HTML-escaped.
  return QStringLiteral(
             "<h2><a name=\"turn\"></a>A turn</h2>"
             "<p>On your turn, in any order and as often as you can:</p><ul>"
             "<li><b>Play a card</b> from your hand (click it). A Hero gives the Runes, Power "
             "and cards shown on it and does what its text says, then lies in your Played "
             "Cards.</li>"
             "<li><b>Acquire</b> a Hero or Construct from the center row or the stock by paying "
             "its cost in <b>Runes</b> (click it). It goes to your discard pile, and so into "
             "your deck when the deck is next made from the discard pile.</li>"
             "<li><b>Defeat</b> a Monster by paying its strength in <b>Power</b> (click it): "
             "you get its reward (Honor from the pool, sometimes Runes, cards or more), and the "
             "monster is banished. <b>Grave Imp</b> is always on offer: %1 Power for 1 Honor, "
             "and it stays.</li>"
             "<li><b>Use a Construct</b> you have in play (click it).</li></ul>"
             "<p>A card taken from the center row is replaced at once from the center deck. A "
             "stock that has run out is greyed over. Some cards ask you to choose (the prompt "
             "on the left says what); \"Don't banish anything\" declines a choice you may "
             "decline.</p>"
             "<p><b>Done</b> (or D) ends your turn: your played cards and the rest of your hand "
             "go to your discard pile, Runes and Power not spent are lost, and you draw %2 new "
             "cards. Whenever your deck runs out, your discard pile is shuffled into a new "
             "deck.</p>"
             "<p>After a computer player's turn its plays stay on the board until you press "
             "<b>Continue</b> (or Space); <b>Why?</b> beside it tells why it played them.</p>")
      .arg(card(cards::grave_imp).power)
      .arg(kHandSize);
}

// Fixed text with no placeholders: the card names in it are written out by hand and are not
// checked against the card table.
QString restricted_runes_and_constructs() {
  return QStringLiteral(
      "<h2><a name=\"runes\"></a>Runes kept for constructs</h2>"
      "<p>Some cards give Runes that can only buy a Construct: a <b>blue</b> +N beside your "
      "Runes counts Runes for any Construct (Furnace Friar), a <b>vermilion</b> +N Runes for a "
      "Cogwright Construct only (Clockwork Shrine, Ideal Schematic). When you acquire a "
      "Construct these are spent first, the Cogwright-only ones before the others, and your "
      "ordinary Runes pay the rest. A Hero is paid with ordinary Runes only.</p>"
      "<h2><a name=\"constructs\"></a>Constructs</h2>"
      "<p>A Construct played from your hand goes into your Constructs and stays there, turn "
      "after turn. Each can be used once a turn, the turn it comes into play too; a yellow "
      "frame marks the ones you can still use, and \"Used\" on its corner one used up. A few do "
      "their work without being used (Prism "
      "Nexus Engine, Tunnelbot Series 4, and the Honor of Thistlebloom and Gloomfang). "
      "Constructs count for the Honor printed on them at the end, and other players' Deep "
      "Kraken and Acid Spinner can send them back to your discard pile.</p>");
}

// Fixed text: nothing in it is read from the rules' constants, so a change to the end of the game
// or to scoring must be copied here by hand.
QString the_end_and_scoring() {
  return QStringLiteral(
      "<h2><a name=\"end\"></a>The honor pool and the end of the game</h2>"
      "<p>Honor won is taken from the honor pool (Honor Remaining on the board). The pool can "
      "be overdrawn: the gain that empties it is paid in full. Once it is empty its number "
      "turns red and the round is played out: the game ends after the turn of the player "
      "before the first player, whom the board names once the pool is empty (\"… will have "
      "the last turn.\"), so that everyone has had as many turns, extra turns aside. Until "
      "then the game goes on however many turns it takes. Honor can still be won in those "
      "last turns, from monsters and cards as before, though the pool shows 0: it counts in "
      "full.</p>"
      "<h2><a name=\"scoring\"></a>Scoring</h2>"
      "<p>Each player's total is the Honor won from the pool (\"from points\") plus the Honor "
      "printed on every card they own, in hand, deck, discard pile and Constructs (\"from "
      "cards\"). The highest total wins; players with the same highest total share the "
      "win.</p>");
}

// Menu paths are written with &gt; because the literal is markup, and &nbsp; widens the first
// column of the key table.
QString computer_players_and_keys() {
  return QStringLiteral(
      "<h2><a name=\"computer\"></a>The computer players</h2>"
      "<p>Before every action a computer player plays out every way the rest of its turn can "
      "go and scores where each line ends: what its cards cost (constructs twice), its Honor, "
      "less what the other players hold, plus how many Runes and how much Power its deck gives "
      "per card drawn; with the honor pool at 15 or less only Honor counts. <b>Why?</b> (Help "
      "&gt; Why?) shows what it weighed, step by step. <b>H</b> (Help &gt; Hint) asks the same "
      "search what it would do in your seat, knowing only what you know.</p>"
      "<p>Each computer seat plays at a level of its own, chosen in File &gt; Settings and "
      "shown under its name on the scoreboard. Normal plays as described above. Easy plays one "
      "action at a time, as a newcomer would. Hard runs the same search but weighs how much "
      "Honor its deck and constructs will bring in the turns left. Expert looks past its own "
      "turn: it plays the few best actions on to the end of the game many times, dealing the "
      "cards it cannot see at random, and takes the one that wins clearly most often.</p>"
      "<p>None of them sees another player's hand or the order of the center deck. Normal and "
      "Hard search on the real game, so a card drawn during their search is the real next card "
      "of their own deck: while they search they see their own next cards, as the game's "
      "computer players always have. Expert never does: it searches on a copy in which its own "
      "deck is shuffled from what it has not seen.</p>"
      "<h2><a name=\"keys\"></a>Keys and clicks</h2><table>"
      "<tr><td><b>Space</b>&nbsp;&nbsp;</td><td>Continue after a computer player's turn</td>"
      "</tr>"
      "<tr><td><b>D</b></td><td>Done: end your turn</td></tr>"
      "<tr><td><b>A</b></td><td>Autoplay: put every Construct from your hand into play, use "
      "every Construct that needs no decision, then play every card from your hand that needs "
      "none (Brass Titan too); and again for the cards these draw</td></tr>"
      "<tr><td><b>H</b></td><td>Hint: what the computer would play in your seat</td></tr>"
      "<tr><td><b>Ctrl+Z</b>&nbsp;&nbsp;</td><td>Undo: take back your last action in your "
      "turn, back to its start or to the last card drawn or turned up</td></tr>"
      "<tr><td><b>R</b></td><td>Redo Turn: start the current turn again</td></tr>"
      "<tr><td><b>N</b></td><td>New Game</td></tr>"
      "<tr><td><b>Tab</b>, <b>Shift+Tab</b></td><td>Move between the board's areas: your hand, "
      "your played cards, your constructs, the center row, the stock, the buttons, the "
      "scoreboard's pile numbers, the pile viewer when it is open, and the log</td></tr>"
      "<tr><td><b>Arrow keys</b></td><td>Move within an area (Home and End: its first and last "
      "item); a dashed ring with a pointer shows where you are</td></tr>"
      "<tr><td><b>Enter</b></td><td>What a click does on the card, button or number in the "
      "ring</td></tr>"
      "<tr><td><b>Esc</b></td><td>Decline a choice that may be declined, or close the pile "
      "viewer, a panel or a dialog</td></tr>"
      "<tr><td><b>F10</b>, <b>Alt+F</b>, <b>Alt+E</b>, <b>Alt+H</b></td><td>Open the menus"
      "</td></tr>"
      "<tr><td><b>Ctrl+Plus</b>, <b>Ctrl+Minus</b>, <b>Ctrl+0</b></td><td>Make the board "
      "larger, smaller, or its usual size</td></tr></table>"
      "<p>Hover over a card to see it large on the left. Click a number in the Discard or "
      "Consts column of the scoreboard to see that pile; once the game is over, the Hand and "
      "Deck numbers open too.</p>");
}

// The anchor's name comes from kRefusedClicksAnchor through %1, so a link built from the same
// constant lands on this section.
QString refused_clicks() {
  // The constant is a plain const char*, hence QLatin1String before it can be passed to arg.
  return QStringLiteral(
             "<h2><a name=\"%1\"></a>When a click does nothing</h2>"
             "<p>The line at the bottom of the board says why. Most often: the card costs more "
             "Runes, or needs more Power, than you have this turn; a stock has run out; a card "
             "such as Grovekeepers, Maelis or Mirror Dancer has nothing to work on yet; or a "
             "choice is waiting, and only a click that answers it (or the button that declines "
             "it) does anything. On a computer player's turn only Continue, R and N act.</p>")
      .arg(QLatin1String(kRefusedClicksAnchor));
}

// When the faction name is empty, the result is the kind's name alone; otherwise it is the
// faction, a space, then the kind.
QString kind_text(const Card& c) {
  const QString kind = to_qstring(kind_name(c.kind));
  const QString faction = to_qstring(faction_name(c.faction));
  return faction.isEmpty() ? kind : faction + QLatin1Char(' ') + kind;
}

// Monsters are priced in Power, base cards that cost 0 as a starting card, and every other card, a
// base card with a cost included, by its Rune cost: a monster with Power 4 gives "4 Power to
// defeat".
QString price_text(const Card& c) {
  if (c.is_monster()) return QStringLiteral("%1 Power to defeat").arg(c.power);
  // Novice and Pikeman are never on offer: the starting decks hold them all.
  if (c.is_base && c.cost == 0) return QStringLiteral("a starting card");
  return QStringLiteral("costs %1").arg(c.cost);
}

}  // namespace

// The order of the sum is the order of the sections on the page.
QString rules_html() {
  return aim_and_deal() + a_turn() + restricted_runes_and_constructs() + the_end_and_scoring() +
         computer_players_and_keys() + refused_clicks();
}

// The name is "card:" followed by the id's number; card_list_html builds each img src with this
// same function, so a picture stored under that name is the one the row shows.
QString card_picture_name(CardId id) { return QStringLiteral("card:%1").arg(id); }

// The three stock cards and the two starting cards take their counts from constants, since their
// copies lie outside the center deck; any other id reads its copies from the card table.
QString copies_text(CardId id) {
  // For example, Novice gives "%1 in each starting deck" filled with kStartingNovices.
  switch (id) {
    case cards::runeweaver:
      return QStringLiteral("%1 in the stock").arg(kRuneweaverStock);
    case cards::shield_guard:
      return QStringLiteral("%1 in the stock").arg(kGuardStock);
    case cards::grave_imp:
      return QStringLiteral("always on offer");
    case cards::novice:
      return QStringLiteral("%1 in each starting deck").arg(kStartingNovices);
    case cards::pikeman:
      return QStringLiteral("%1 in each starting deck").arg(kStartingPikemen);
    default:
      break;
  }
  // The center deck's count is the same copies field that center_deck_size adds up.
  return QStringLiteral("%1 in the center deck").arg(card(id).copies);
}

// What a card's printed rule leaves unsaid and a player must know: a Herald of
// Ruin lying in the center row is never banished, whoever asks.
QString rule_note(CardId id) {
  // Each note begins with a space because card_list_html appends it directly after the card's rule
  // text.
  switch (id) {
    case cards::herald_of_ruin:
      return QStringLiteral(" While it lies in the center row, it cannot be banished.");
    case cards::pathfinder_sage:
    case cards::cinder_sprite:
    case cards::flawed_horror:
      return QStringLiteral(" A Herald of Ruin in the center row cannot be banished.");
    default:
      break;
  }
  // Every other card gets an empty note, so the appended text adds nothing to its row.
  return {};
}

// The opening paragraph and the table tag come first; each card adds one row, and the table is
// closed at the end.
QString card_list_html() {
  QString html = QStringLiteral(
      "<p>Every card of the game. Heroes and Constructs are acquired with Runes, Monsters "
      "defeated with Power; Honor is what the card is worth at the end (a Monster's is its "
      "reward).</p><table cellpadding=4>");
  // The loop visits every id from 0 to kCardCount - 1, so the rows follow the card table's order.
  for (int i = 0; i < kCardCount; ++i) {
    const auto id = static_cast<CardId>(i);
    const Card& c = card(id);
    // The four-argument arg fills %1 to %4, arg(c.honor) then fills %5, and the last call fills %6
    // with the copies text and %7 with the escaped rule text plus its note.
    html +=
        QStringLiteral(
            "<tr><td valign=top><img src=\"%1\"></td><td valign=top><b>%2</b><br>%3, %4, "
            "%5 Honor<br><i>%6</i><br>%7</td></tr>")
            .arg(card_picture_name(id), name_of(id), kind_text(c), price_text(c))
            .arg(c.honor)
            .arg(copies_text(id), to_qstring(rule_text(c.name)).toHtmlEscaped() + rule_note(id));
  }
  // This closes the table that was opened in the first string.
  return html + QStringLiteral("</table>");
}

}  // namespace zarnith::ui
