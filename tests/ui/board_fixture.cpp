/*
 * Sets up a board window for UI tests in a fixed order. The constructor writes a plain picture for
 * every card into a temporary folder, and start() then loads the window from that folder. Message
 * boxes go to RecordingDialogs, which keeps their text and takes answers from a queue. The finders
 * look up controls by object name, warning when a name is missing.
 */
#include "board_fixture.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>

#include "engine/deal.h"
#include "engine/headless_board.h"
#include "ui/pictures.h"
#include "ui/text.h"

namespace zarnith::ui::test {

namespace {

void write_picture(const QString& path, const QSize& size, const QColor& colour,
                   const QString& caption) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  QPainter painter(&image);
  painter.setPen(Qt::black);
  painter.drawText(image.rect().adjusted(2, 2, -2, -2), Qt::AlignTop | Qt::TextWordWrap, caption);
  painter.end();
  QVERIFY2(image.save(path), qPrintable(path));
}

}  // namespace

void write_pictures(const QString& folder, const QString& except) {
  const QDir dir(folder);
  for (int id = 0; id < kCardCount; ++id) {
    const QString name = to_qstring(card(static_cast<CardId>(id)).name);
    // Only the named file is left out, so a test can load the pictures with one of them missing.
    if (name + ".jpg" == except) continue;
    // Hue id * 360 / kCardCount spreads the cards around the colour wheel, so card 0 gets hue 0
    // and no card reaches 360.
    write_picture(dir.filePath(name + ".jpg"), {64, 90},
                  QColor::fromHsv(id * 360 / kCardCount, 90, 240), name);
  }
  for (const char* file :
       {PictureStore::kBackgroundFile, PictureStore::kWhiteFile, PictureStore::kContinueFile}) {
    if (QLatin1String(file) == except) continue;
    write_picture(dir.filePath(QLatin1String(file)), {48, 64}, Qt::gray, QLatin1String(file));
  }
}

bool RecordingDialogs::ask_yes_no(QWidget*, const QString& text) {
  questions << text;
  if (while_asked) while_asked();
  // The question is already recorded and while_asked has run before an empty queue answers No.
  if (answers.empty()) return false;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

std::uint64_t seed_where_first(int seat, const Settings& settings) {
  // Deals a fresh headless game for each seed from 1 to 999; returns 0 when none of them starts
  // with `seat`.
  for (std::uint64_t seed = 1; seed < 1000; ++seed) {
    HeadlessBoard board;
    board.current_settings = settings;
    Game g(board, seed);
    new_game(g, g.board.settings());
    if (g.current_player == seat) return seed;
  }
  return 0;
}

BoardFixture::BoardFixture() { write_pictures(images.path()); }

bool BoardFixture::start(std::uint64_t seed, const Settings& settings) {
  BoardStart start;
  start.seed = seed;
  start.data_dir = data.path().toStdString();
  start.wait_for_computer = wait_for_computer;
  start.folder_not_kept = folder_not_kept;
  window = std::make_unique<BoardWindow>(dialogs, start);
  window->use_settings(settings);
  // The board's twip size divided by twips per pixel sets the canvas to 100 % scale before the
  // window takes its size hint.
  window->canvas().resize(kBoardWidth / kTwipsPerPixel, kBoardHeight / kTwipsPerPixel);
  window->resize(window->sizeHint());
  // Returns false if the pictures fail to load or the window is never exposed.
  const bool loaded = window->load(images.path());
  window->show();
  return loaded && QTest::qWaitForWindowExposed(window.get());
}

bool BoardFixture::restart(std::uint64_t seed, const Settings& settings) {
  // Closing before the reset lets the window act as on a person's close; the temporary folders
  // belong to the fixture and stay for the next start.
  window->close();
  window.reset();
  return start(seed, settings);
}

QString BoardFixture::text(const QString& label) const {
  const QLabel* l = find<QLabel>(label);
  return l != nullptr ? l->text() : QString();
}

bool BoardFixture::shown(const QString& name) const {
  const QWidget* w = find(name);
  return w != nullptr && !w->isHidden();
}

TwipPoint BoardFixture::place(const QString& name) const {
  const TwipRect r = window->canvas().place_of(find(name));
  return {r.left, r.top};
}

QList<int> BoardFixture::shown_tags(const char* family) const {
  QList<int> tags;
  // Stops at the first missing or hidden box, so a hidden box ends the list even if later ones are
  // shown.
  for (int i = 0;; ++i) {
    const auto* b = window->findChild<CardBox*>(QStringLiteral("%1_%2").arg(family).arg(i));
    if (b == nullptr || b->isHidden()) break;
    tags << b->tag();
  }
  return tags;
}

void BoardFixture::click(const QString& name) {
  QWidget* w = find(name);
  // On failure QVERIFY2 returns from click without sending the mouse press.
  QVERIFY2(w != nullptr && w->isVisible(), qPrintable(name + " is not there to click"));
  QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

}  // namespace zarnith::ui::test
