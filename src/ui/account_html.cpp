/*
 * Builds the HTML pages that explain the computer's reasoning: one for a computer turn and one for
 * a hint. Both pages open with a paragraph on how the search or level plays, then add one numbered
 * block per step through step_html. step_html writes a forced step as a single line and a searched
 * step as a heading, the card's fixed choices, a table of every action weighed, the chosen line's
 * parts and a count of positions. Text that comes from the game passes through escaped before it
 * goes into the page.
 */
#include "ui/account_html.h"

#include <QLocale>
#include <algorithm>

#include "ai/search.h"
#include "ui/text.h"

namespace zarnith::ui {

namespace {

// Card texts and player names may hold characters such as < or &; escaping them keeps them as
// words on the page rather than markup.
QString escaped(const std::string& text) { return to_qstring(text).toHtmlEscaped(); }

QString how_the_search_scores() {
  return QStringLiteral(
      "<p>Before every action the search plays out every way the rest of the turn can go, "
      "scores the position each line ends in, and takes the first action of the best line. "
      "A position is worth what its cards cost (constructs in play twice), plus its Honor, "
      "less what the other players hold in hand and in play, plus how many Runes and how much "
      "Power the deck gives for each card drawn. With the honor pool at 15 or less only Honor "
      "counts.</p>");
}

// How Hard scores the end of a line, with the same figures its parts show.
QString how_hard_scores() {
  return QStringLiteral(
      "<p>This player plays at Hard: before every action it plays out every way the rest of the "
      "turn "
      "can go, as Normal does, and takes the first action of the best line. It scores the "
      "position each line ends in its own way: the Honor it holds (Honor won plus the Honor "
      "printed on every card it owns), plus the turns the honor pool still leaves times the "
      "Honor its cards bring a turn (five cards drawn at its deck's Runes and Power per card, "
      "and what its constructs in play yield). So it builds its deck while the game has long "
      "to run, and takes Honor as the end comes near.</p>");
}

QString how_easy_plays() {
  return QStringLiteral(
      "<p>This player plays at Easy: it looks no further than the action in front of it, and "
      "follows a few plain rules "
      "in this order: it plays every card in its hand, then uses each construct it can, then "
      "takes what looks best at a glance (a monster by the Honor it gives, any other card by the "
      "Runes and Power printed on it), and ends its turn when nothing is left that it can play, "
      "use or take. Each step below names the rule that picked it.</p>");
}

// How Expert weighs its actions, never seeing a card hidden from it.
QString how_expert_plays() {
  return QStringLiteral(
      "<p>This player plays at Expert: it never sees a card hidden from it. It thinks on a copy "
      "of the game in which its own deck, the center deck and the other players' hands and "
      "decks are shuffled from what it has not seen. Hard's search on that copy names the "
      "few actions worth trying; each is then played on to the end of the game many times, on "
      "the same random deals of the unseen cards, every player played by Hard. After each "
      "round the actions that won least often leave. It takes the search's own choice unless "
      "another action won clearly more often on the same deals. In a rich position it stops "
      "dealing once it has searched eight million positions, so as not to keep you waiting, "
      "and chooses on the deals played. Below, each action shows how many of its "
      "continuations it won; a win shared with one other player counts half, with two others "
      "a third.</p>");
}

// Normal, and any value outside the four listed cases, falls through to the shared search text
// that hint_html also uses.
QString how_the_level_plays(Level level) {
  switch (level) {
    case Level::easy:
      return how_easy_plays();
    case Level::hard:
      return how_hard_scores();
    case Level::expert:
      return how_expert_plays();
    case Level::normal:
      break;
  }
  return how_the_search_scores();
}

// Every action weighed, in the order tried (Expert's: the search's choice
// first, then the others by the search's score), the chosen one in bold.
QString candidates_table(const ExplainedStep& step) {
  // The Expert heading is used only when the chosen action was actually played on; an Expert step
  // whose choice has no continuations gets the plain heading.
  const bool played_on = step.level == Level::expert && step.chosen.continuations > 0;
  QString html =
      played_on
          ? QStringLiteral("<p>Every action played on, the search's own choice first:</p><table>")
          : QStringLiteral("<p>Everything weighed, in the order tried:</p><table>");
  for (const ExplainedAction& c : step.candidates) {
    const bool chosen = c.action == step.chosen.action;
    // A count of continuations takes precedence over a score; kSearchedBefore marks an action
    // whose score is not shown because it was weighed in another order.
    const QString score = c.continuations > 0          ? to_qstring(continuations_words(c))
                          : c.score == kSearchedBefore ? QStringLiteral("weighed in another order")
                                                       : to_qstring(score_text(c.score));
    html += chosen ? QStringLiteral(
                         "<tr><td><b>%1</b>&nbsp;&nbsp;</td><td align=right><b>%2</b>"
                         "</td></tr>")
                   : QStringLiteral("<tr><td>%1&nbsp;&nbsp;</td><td align=right>%2</td></tr>");
    // The row is appended with its placeholders and then filled in across the whole page; earlier
    // rows were already filled, so the lowest-numbered markers left belong to this row.
    html = html.arg(escaped(c.text), score);
  }
  return html + QStringLiteral("</table>");
}

QString parts_list(const ExplainedStep& step) {
  const std::vector<std::string> parts = parts_words(step);
  if (parts.empty()) return {};
  QString html = QStringLiteral("<p>Where the chosen line ends:</p><ul>");
  for (const std::string& part : parts) html += QStringLiteral("<li>%1</li>").arg(escaped(part));
  return html + QStringLiteral("</ul>");
}

// The choices the card's rules made by themselves, which no search weighed.
QString fixed_choices_list(const ExplainedStep& step) {
  if (step.fixed_choices.empty()) return {};
  QString html = QStringLiteral("<p>Then, by the card's fixed rules:</p><ul>");
  for (const std::string& line : step.fixed_choices) {
    // find_first_not_of returns npos for an empty or all-space line; clamping to the size gives an
    // empty item instead of letting substr throw. For example, "  Gain 2" becomes "Gain 2" and "
    // " becomes "".
    const std::size_t start = line.find_first_not_of(' ');
    html += QStringLiteral("<li>%1</li>").arg(escaped(line.substr(std::min(start, line.size()))));
  }
  return html + QStringLiteral("</ul>");
}

// A forced step is one line; a searched one has its heading, everything it
// weighed and the parts of its chosen line; either is followed by what the
// card's rules chose by themselves.
QString step_html(int number, const ExplainedStep& step) {
  // A forced step has no alternatives to weigh, so no table, parts or count follow its line.
  if (!step.searched) {
    return QStringLiteral("<p>%1. %2</p>").arg(number).arg(escaped(choice_words(step))) +
           fixed_choices_list(step);
  }
  QString html = QStringLiteral("<h3>%1. %2</h3><p><b>%3</b></p>")
                     .arg(number)
                     .arg(escaped(step.chosen.text), escaped(choice_words(step)));
  html += fixed_choices_list(step);
  html += candidates_table(step);
  html += parts_list(step);
  // The English locale groups thousands whatever the system locale is, so 1234567 reads
  // "1,234,567".
  const QString count = QLocale(QLocale::English).toString(static_cast<qulonglong>(step.nodes));
  // Only a count of exactly one takes the singular form.
  const QString positions = step.nodes == 1 ? QStringLiteral("%1 position searched").arg(count)
                                            : QStringLiteral("%1 positions searched").arg(count);
  const bool played_on = step.level == Level::expert && step.chosen.continuations > 0;
  html += played_on
              ? QStringLiteral("<p><small>%1 in all its continuations.</small></p>").arg(positions)
              : QStringLiteral("<p><small>%1.</small></p>").arg(positions);
  return html;
}

}  // namespace

QString turn_account_html(const std::vector<ExplainedStep>& steps) {
  // With no steps there is no player or level to name, so a placeholder page explains when this
  // page will fill in.
  if (steps.empty()) {
    return QStringLiteral(
        "<p>No computer turn to explain yet: after a computer player's turn, this page shows "
        "why it played what it played.</p>");
  }
  // The heading and the level text are taken from the first step alone.
  QString html =
      QStringLiteral("<h2>Why %1 played what it played</h2>").arg(escaped(steps.front().player));
  html += how_the_level_plays(steps.front().level);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    html += step_html(static_cast<int>(i) + 1, steps[i]);
  }
  return html;
}

QString hint_html(const Hint& hint, int followed) {
  const int steps = static_cast<int>(hint.steps.size());
  // Clamping keeps the count inside the line. For example, followed 7 on a 5-step hint becomes 5,
  // and -2 becomes 0.
  followed = std::clamp(followed, 0, steps);
  QString html = QStringLiteral(
      "<h2>Hint</h2><p>What the computer players' search would play in your seat, knowing "
      "only what you know. The numbers on the board show the order.</p>");
  // When the whole line has been followed, the message depends on whether a draw decides what
  // comes next. When only part has been followed, the count is shown. With nothing followed, or
  // with no steps at all (followed is then clamped to 0), no message is added.
  if (followed == steps && steps > 0) {
    html += hint.depends_on_draw ? QStringLiteral(
                                       "<p><b>You have played the line to its end: what comes next "
                                       "depends on what came to light. Press H for a hint from "
                                       "here.</b></p>")
                                 : QStringLiteral("<p><b>You have played the whole line.</b></p>");
  } else if (followed > 0) {
    html += QStringLiteral(
                "<p><b>You have taken %1 of its %2 steps; the numbers on the board "
                "show the rest.</b></p>")
                .arg(followed)
                .arg(steps);
  }
  html += how_the_search_scores();
  for (int i = 0; i < steps; ++i) {
    const ExplainedStep& step = hint.steps[static_cast<std::size_t>(i)];
    // Steps the person has already taken shrink to a grey line with the chosen action, so the
    // detailed blocks cover only the steps still ahead.
    if (i < followed) {
      html += QStringLiteral("<p style=\"color: #606060\">%1. %2 — done</p>")
                  .arg(i + 1)
                  .arg(escaped(step.chosen.text));
      continue;
    }
    html += step_html(i + 1, step);
  }
  // The closing line repeats whether the hint stops at a draw or covers the rest of the turn.
  html += hint.depends_on_draw ? QStringLiteral("<p><b>… then it depends on what you draw.</b></p>")
                               : QStringLiteral("<p><b>That is the whole turn.</b></p>");
  return html;
}

}  // namespace zarnith::ui
