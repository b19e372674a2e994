// Random input on the real board: seeded runs of clicks on whatever cards,
// buttons and scoreboard numbers are visible, mixed with the board's keys,
// with the game's invariants checked after every single event. A run fails
// on a broken invariant, on any Qt warning, on a crash, or when the game
// never passed from one seat to the next, and says which seed to replay.
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <set>

#include "board_fixture.h"
#include "state/invariants.h"

using namespace zarnith;
using namespace zarnith::ui;
using namespace zarnith::ui::test;

namespace {

// A longer hunt than the default runs: ZARNITH_MONKEY_SEEDS=first-last and
// ZARNITH_MONKEY_EVENTS=count in the environment.
constexpr quint64 kSeeds = 20;
constexpr int kEventsPerSeed = 2000;
// A run of this many events always ends a turn (one event in thirteen is the
// D key, and as many are Space); a shorter hunt is not held to it.
constexpr int kEventsToAdvance = 100;

std::pair<quint64, quint64> seed_range() {
  const QString text = qEnvironmentVariable("ZARNITH_MONKEY_SEEDS");
  const QStringList ends = text.split(QLatin1Char('-'));
  bool first_ok = false;
  bool last_ok = false;
  const quint64 first = ends.value(0).toULongLong(&first_ok);
  const quint64 last = ends.value(ends.size() - 1).toULongLong(&last_ok);
  if (!first_ok || !last_ok || last < first) {
    if (!text.isEmpty())
      qInfo("ZARNITH_MONKEY_SEEDS is not first-last; running seeds 1-%llu", kSeeds);
    return {1, kSeeds};
  }
  return {first, last};
}

int events_per_seed() {
  bool ok = false;
  const int n = qEnvironmentVariableIntValue("ZARNITH_MONKEY_EVENTS", &ok);
  return ok && n > 0 ? n : kEventsPerSeed;
}

// --- Qt messages: every warning fails the run, except the offscreen
// platform's own notes, which say nothing about the board.

QStringList g_warnings;
QtMessageHandler g_previous_handler = nullptr;

// The offscreen platform cannot size or raise windows (the pile viewer
// raises itself when it opens) and has no runtime folder.
bool harmless(const QString& text) {
  for (const char* note : {"This plugin does not support propagateSizeHints()",
                           "This plugin does not support raise()", "XDG_RUNTIME_DIR"}) {
    if (text.contains(QLatin1String(note))) return true;
  }
  return false;
}

void record_messages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if ((type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) && !harmless(text)) {
    g_warnings << text;
  }
  // The platform's notes come on every viewer opening; passed on, they would
  // drown the run's own output.
  if (g_previous_handler != nullptr && !harmless(text)) g_previous_handler(type, context, text);
}

// --- A crash names the seed and event it happened on. The text is made
// before each event, so the handler only has to write it out.

char g_where[128] = "before the first event";

extern "C" void report_crash(int signal) {
  static const char kHead[] = "\nmonkey_test crashed ";
  (void)!write(STDERR_FILENO, kHead, sizeof kHead - 1);
  (void)!write(STDERR_FILENO, g_where, std::strlen(g_where));
  (void)!write(STDERR_FILENO, "\n", 1);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

class CrashReport {
 public:
  CrashReport() {
    for (int s : kSignals) previous_[index(s)] = std::signal(s, report_crash);
  }
  ~CrashReport() {
    for (int s : kSignals) std::signal(s, previous_[index(s)]);
  }
  CrashReport(const CrashReport&) = delete;
  CrashReport& operator=(const CrashReport&) = delete;

 private:
  static constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};
  static std::size_t index(int s) {
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
      if (kSignals[i] == s) return i;
    }
    return 0;
  }
  void (*previous_[std::size(kSignals)])(int){};
};

// --- The events.

// The board's keys, weighted so that a game usually gets far before a New
// Game or a Redo throws it away.
const struct {
  Qt::Key key;
  int weight;
} kKeys[] = {{Qt::Key_Space, 20}, {Qt::Key_A, 20}, {Qt::Key_D, 20}, {Qt::Key_R, 4}, {Qt::Key_N, 1}};

// The kinds of things a person clicks, weighted so that the cards that move
// the game on get most of the clicks: left alone, the pile viewer's 43 boxes
// would take most of them once it is open.
enum class Target { hand, offer, buttons, constructs, played, viewer, scoreboard, other };
const struct {
  Target target;
  int weight;
} kTargets[] = {{Target::hand, 6},       {Target::offer, 5},  {Target::buttons, 4},
                {Target::constructs, 2}, {Target::played, 1}, {Target::viewer, 2},
                {Target::scoreboard, 1}, {Target::other, 1}};

Target target_of(const QString& name) {
  if (name.startsWith(QLatin1String("handCard_"))) return Target::hand;
  if (name.startsWith(QLatin1String("centerCard_")) || name.startsWith(QLatin1String("stockCard_")))
    return Target::offer;
  if (name.endsWith(QLatin1String("Button"))) return Target::buttons;
  if (name.startsWith(QLatin1String("constructCard_"))) return Target::constructs;
  if (name.startsWith(QLatin1String("playedCard_"))) return Target::played;
  if (name.startsWith(QLatin1String("viewerCard_"))) return Target::viewer;
  if (name.startsWith(QLatin1String("seat"))) return Target::scoreboard;
  return Target::other;
}

// Everything a person could click right now: the visible card boxes of the
// board and of the pile viewer, the two buttons, and the scoreboard numbers
// that open the viewer.
QList<QWidget*> clickable(BoardWindow& window) {
  QList<QWidget*> targets;
  for (CardBox* box : window.findChildren<CardBox*>()) {
    if (box->isVisible()) targets << box;
  }
  for (const char* name : {"doneButton", "continueButton"}) {
    auto* button = window.findChild<QWidget*>(QLatin1String(name));
    if (button != nullptr && button->isVisible()) targets << button;
  }
  for (int r = 0; r < kScoreRows; ++r) {
    for (const char* family : {"seatHand", "seatDiscard", "seatDeck", "seatConstructs"}) {
      auto* label = window.findChild<QLabel*>(QStringLiteral("%1_%2").arg(family).arg(r));
      if (label != nullptr && label->isVisible()) targets << label;
    }
  }
  return targets;
}

// The players and Honor of a seed's game, so that the runs cover every
// table size and some end early on a small Honor pool.
Settings settings_for(std::uint64_t seed) {
  Settings s;
  s.number_of_players = std::to_string(2 + seed % 3);
  s.honor = seed % 4 == 0 ? "20" : "60";
  s.sort_center = seed % 2 == 1;
  return s;
}

QString name_of(ActionMode m) {
  const std::string_view name = mode_name(m);
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

class Monkey {
 public:
  Monkey(BoardFixture& t, std::uint64_t seed) : t_(t), rng_(seed) {}

  // One event; returns what it was, for the failure message.
  QString send() {
    top_up_answers();
    if (chance(4)) {
      const Qt::Key key = pick_key();
      // Keys reach the board through whichever control has the focus.
      QWidget* to = chance(2) ? t_.window.get() : t_.window->findChild<QWidget*>("logView");
      QTest::keyClick(to, key);
      return QStringLiteral("key %1").arg(QKeySequence(key).toString());
    }
    QWidget* target = pick_target();
    if (target == nullptr) return QStringLiteral("nothing to click");
    const QString name = target->objectName();
    const QPoint at(pick_in(target->width()), pick_in(target->height()));
    // Hovering first, as a pointer would on its way to the card.
    QTest::mouseMove(target, at);
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    return QStringLiteral("click %1").arg(name);
  }

 private:
  // The recording dialogs answer questions from a queue: keep it holding a
  // few answers drawn from the seed.
  void top_up_answers() {
    while (t_.dialogs.answers.size() < 4) t_.dialogs.answers.push_back(chance(2));
  }
  // A kind of target by weight among the kinds on show, then one of them.
  QWidget* pick_target() {
    std::array<QList<QWidget*>, std::size(kTargets)> by_kind;
    for (QWidget* w : clickable(*t_.window)) {
      by_kind[static_cast<std::size_t>(target_of(w->objectName()))] << w;
    }
    int total = 0;
    for (const auto& k : kTargets) {
      if (!by_kind[static_cast<std::size_t>(k.target)].isEmpty()) total += k.weight;
    }
    if (total == 0) return nullptr;
    int at = static_cast<int>(pick(static_cast<std::size_t>(total)));
    for (const auto& k : kTargets) {
      const QList<QWidget*>& kind = by_kind[static_cast<std::size_t>(k.target)];
      if (kind.isEmpty()) continue;
      if (at < k.weight) return kind[static_cast<qsizetype>(pick(std::size_t(kind.size())))];
      at -= k.weight;
    }
    return nullptr;
  }
  Qt::Key pick_key() {
    int total = 0;
    for (const auto& k : kKeys) total += k.weight;
    int at = static_cast<int>(pick(static_cast<std::size_t>(total)));
    for (const auto& k : kKeys) {
      if (at < k.weight) return k.key;
      at -= k.weight;
    }
    return Qt::Key_Space;
  }
  bool chance(int one_in) { return pick(static_cast<std::size_t>(one_in)) == 0; }
  std::size_t pick(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
  }
  int pick_in(int extent) { return extent > 0 ? static_cast<int>(pick(std::size_t(extent))) : 0; }

  BoardFixture& t_;
  std::mt19937_64 rng_;
};

}  // namespace

class MonkeyTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { g_previous_handler = qInstallMessageHandler(record_messages); }
  void cleanupTestCase() { qInstallMessageHandler(g_previous_handler); }
  void init() { g_warnings.clear(); }

  void random_events_keep_the_game_sound_data();
  void random_events_keep_the_game_sound();
};

void MonkeyTest::random_events_keep_the_game_sound_data() {
  QTest::addColumn<quint64>("seed");
  const auto [first, last] = seed_range();
  for (quint64 seed = first; seed <= last; ++seed) QTest::addRow("seed %llu", seed) << seed;
}

void MonkeyTest::random_events_keep_the_game_sound() {
  QFETCH(quint64, seed);
  const CrashReport crash_report;
  std::snprintf(g_where, sizeof g_where, "at seed %llu, starting the board",
                static_cast<unsigned long long>(seed));
  BoardFixture t;
  QVERIFY2(t.start(seed, settings_for(seed)), "the board did not start");
  QVERIFY2(check_invariants(t.game()).empty(), check_invariants(t.game()).c_str());

  Monkey monkey(t, seed);
  // What the run reached, so that a run that never gets past the first
  // turn shows in the output.
  std::set<ActionMode> modes;
  int seat_changes = 0;
  int games_over = 0;
  QElapsedTimer clock;
  clock.start();
  const int events = events_per_seed();
  for (int e = 1; e <= events; ++e) {
    std::snprintf(g_where, sizeof g_where, "at seed %llu, event %d",
                  static_cast<unsigned long long>(seed), e);
    const int seat_before = t.game().current_player;
    const bool over_before = t.game().action_mode == ActionMode::review;
    const QString event = monkey.send();
    const Game& g = t.game();
    modes.insert(g.action_mode);
    if (g.current_player != seat_before) ++seat_changes;
    if (g.action_mode == ActionMode::review && !over_before) ++games_over;
    const std::string broken = check_invariants(g);
    if (broken.empty() && g_warnings.isEmpty()) continue;
    const QString where = QStringLiteral("seed %1, event %2 (%3), mode %4: ")
                              .arg(seed)
                              .arg(e)
                              .arg(event)
                              .arg(name_of(g.action_mode));
    QVERIFY2(broken.empty(), qPrintable(where + QString::fromStdString(broken)));
    QFAIL(qPrintable(where + g_warnings.join(QLatin1String(" | "))));
  }
  QStringList reached;
  for (ActionMode m : modes) reached << name_of(m);
  qInfo(
      "seed %llu (%s players): %d events in %lld ms; %d turn changes, %d games over, "
      "%lld messages, %lld questions; modes %s",
      static_cast<unsigned long long>(seed), settings_for(seed).number_of_players.c_str(), events,
      static_cast<long long>(clock.elapsed()), seat_changes, games_over,
      static_cast<long long>(t.dialogs.messages.size()),
      static_cast<long long>(t.dialogs.questions.size()), qPrintable(reached.join(' ')));
  // Every check above also holds for a board that takes no input at all.
  if (events >= kEventsToAdvance) {
    QVERIFY2(seat_changes > 0, qPrintable(QStringLiteral("seed %1: %2 events and the turn never "
                                                         "passed to another seat")
                                              .arg(seed)
                                              .arg(events)));
  }
}

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
