// Every file the programs read, each damaged in every way a disk, a slip or
// a prank can damage it: the reader says what is wrong in words that name
// the file, nothing hangs (a pipe is never opened), and nothing is lost (the
// file stays as it was, or a kept game is put aside whole). The lock of the
// data folder and the temporary names of the files written are damaged the
// same ways: what no window holds is taken over, a leftover of a write cut
// short is cleared, and what cannot be is said, naming it.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QAction>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "board_fixture.h"
#include "engine/game_file.h"
#include "engine/level_file.h"
#include "engine/settings_file.h"
#include "engine/statistics.h"
#include "ui/folders.h"
#include "ui/game_keeper.h"
#include "ui/record_keeper.h"
#include "ui/text.h"

using namespace zarnith;
using namespace zarnith::ui;
using namespace zarnith::ui::test;
namespace fs = std::filesystem;

namespace {

// The files, each read where the programs read it.
enum class Kept { game, record, save, settings, levels, statistics, turn, merge };

struct KeptFile {
  Kept kept;
  const char* name;
  // What the program says of the file when a reader refuses it, `%1` being
  // the reader's words ("is a pipe, not a file"), `%2` the file's path.
  const char* refused;
  // What it says of text that is not what the file holds.
  const char* damaged;
};

const KeptFile kFiles[] = {
    {Kept::game, "game.txt", "The kept game cannot be resumed: game.txt %1",
     "The kept game cannot be resumed: game.txt "},
    {Kept::record, "records/current.txt",
     "The kept game's record cannot be used: records/current.txt %1",
     "The kept game's record cannot be used: records/current.txt "},
    {Kept::save, "save.txt", "Cannot redo the turn: save.txt %1",
     "Cannot redo the turn: save.txt "},
    {Kept::settings, "settings.txt", "The settings in %2 cannot be used whole: it %1",
     "The settings in %2 cannot be used whole: it is not a settings file"},
    {Kept::levels, "levels.txt", "The computer levels in %2 cannot be read: it %1",
     "The computer levels in %2 cannot be read: it does not begin with \"zarnith levels 1\"."},
    {Kept::statistics, "statistics.txt", "statistics.txt %1",
     "1 damaged line(s) of statistics.txt skipped (line 1)."},
    {Kept::turn, "turn.txt", "cannot read turn file %2: it %1",
     "%2 is not a turn file for 2 players"},
    {Kept::merge, "run.json", "cannot read %2: it %1", "%2 is not JSON"},
};

enum class Damage { text, folder, device, pipe, link_to_good, link_to_device, unreadable, huge };

struct DamageKind {
  Damage damage;
  const char* what;
  // The reader's words, empty where the file's own words are said.
  const char* words;
};

const DamageKind kKinds[] = {
    {Damage::text, "text damage", ""},
    {Damage::folder, "a folder in its place", "is a folder"},
    {Damage::device, "a device in its place", "is a device, not a file"},
    {Damage::pipe, "a pipe in its place", "is a pipe, not a file"},
    {Damage::link_to_good, "a link to a good file", ""},
    {Damage::link_to_device, "a link to /dev/zero", "is a device, not a file"},
    {Damage::unreadable, "unreadable", "cannot be read"},
    {Damage::huge, "far too large", "is far too large to be"},
};

// What stands at a path, to tell whether anything of it changed.
QString node_of(const fs::path& path) {
  std::error_code ec;
  const fs::file_status s = fs::symlink_status(path, ec);
  QString perms = QString::number(static_cast<int>(s.permissions()), 8);
  switch (s.type()) {
    case fs::file_type::symlink:
      return "link to " + QString::fromStdString(fs::read_symlink(path).string());
    case fs::file_type::directory:
      return "folder";
    case fs::file_type::fifo:
      return "pipe";
    case fs::file_type::character:
      return "device";
    case fs::file_type::regular: {
      const auto size = fs::file_size(path);
      if (size > (1 << 20)) return QStringLiteral("file of %1 bytes").arg(size);
      std::ifstream in(path, std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      return "file " + perms + ": " + QString::fromStdString(text.str());
    }
    case fs::file_type::not_found:
      return "nothing";
    default:
      return "something else";
  }
}

void write(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Ran {
  int code = -1;
  QString err;
};

Ran run(const QString& program, const QStringList& arguments, const QString& out_file = {}) {
  QProcess p;
  if (!out_file.isEmpty()) p.setStandardOutputFile(out_file);
  p.start(program, arguments);
  Ran r;
  if (!p.waitForFinished(120000)) {
    p.kill();
    p.waitForFinished();
    return r;
  }
  r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

Ran sim(const QStringList& arguments, const QString& out_file = {}) {
  return run(QStringLiteral(ZARNITH_SIM_PATH), arguments, out_file);
}

// Puts the damage at `path`, whose good text is `good`; a link to a good
// file points to a copy beside it. False, with why, where it cannot be made.
bool make_damage(Damage damage, const fs::path& path, const std::string& good, QString& why) {
  fs::remove_all(path);
  const fs::path copy = path.parent_path() / ("good-" + path.filename().string());
  switch (damage) {
    case Damage::text:
      write(path, "damaged\n");
      return true;
    case Damage::folder:
      fs::create_directory(path);
      return true;
    case Damage::device:
      if (::mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0) return true;
      why = "only root can make a device (the link to /dev/zero stands for it)";
      return false;
    case Damage::pipe:
      return ::mkfifo(path.c_str(), 0600) == 0;
    case Damage::link_to_good:
      write(copy, good);
      fs::create_symlink(copy.filename(), path);
      return true;
    case Damage::link_to_device:
      fs::create_symlink("/dev/zero", path);
      return true;
    case Damage::unreadable:
      if (::geteuid() == 0) {
        why = "running as root, which reads a file whatever its permissions";
        return false;
      }
      write(path, good);
      fs::permissions(path, fs::perms::none);
      return true;
    case Damage::huge:
      write(path, "");
      fs::resize_file(path, std::uintmax_t{2} << 30);  // sparse: nothing is written
      return true;
  }
  return false;
}

}  // namespace

class DamagedFilesTest : public QObject {
  Q_OBJECT
 private slots:
  void every_file_and_every_damage_data();
  void every_file_and_every_damage();
  void the_lock_and_every_damage_data();
  void the_lock_and_every_damage();
  void a_temporary_name_and_every_damage_data();
  void a_temporary_name_and_every_damage();
};

void DamagedFilesTest::every_file_and_every_damage_data() {
  QTest::addColumn<int>("file");
  QTest::addColumn<int>("kind");
  for (std::size_t f = 0; f < std::size(kFiles); ++f) {
    for (std::size_t k = 0; k < std::size(kKinds); ++k) {
      QTest::addRow("%s, %s", kFiles[f].name, kKinds[k].what) << int(f) << int(k);
    }
  }
}

void DamagedFilesTest::every_file_and_every_damage() {
  QFETCH(int, file);
  QFETCH(int, kind);
  const KeptFile& f = kFiles[file];
  const DamageKind& k = kKinds[kind];
  const bool in_window = f.kept != Kept::turn && f.kept != Kept::merge;

  // A folder per row, with the good file's text and the damage in it.
  BoardFixture t;
  const fs::path folder = t.data.path().toStdString();
  const fs::path path = folder / f.name;
  std::string good;
  switch (f.kept) {
    case Kept::game:
    case Kept::record:
    case Kept::save: {
      QVERIFY(t.start(5));
      QVERIFY(t.window->keeper().keep_now());
      t.window->close();
      t.window.reset();
      good = read(path);
      break;
    }
    case Kept::settings:
      good = settings_file_text(Settings{});
      break;
    case Kept::levels:
      good = level_file_text(kNormalLevels);
      break;
    case Kept::statistics:
      break;  // no game finished yet
    case Kept::turn:
      QCOMPARE(sim({"deal", "--players", "2", "--seed", "3", "--out",
                    QString::fromStdString(path.string())})
                   .code,
               0);
      good = read(path);
      break;
    case Kept::merge:
      QCOMPARE(sim({"play", "--json", "--games", "1", "--players", "2", "--seed", "3"},
                   QString::fromStdString(path.string()))
                   .code,
               0);
      good = read(path);
      break;
  }
  QVERIFY(good.size() > 0 || f.kept == Kept::statistics);

  // save.txt is written at every change of turn: it is damaged once the
  // window is open, and read by Redo Turn.
  QString why_not;
  if (f.kept != Kept::save && !make_damage(k.damage, path, good, why_not)) {
    QSKIP(qPrintable("cannot be tried here: " + why_not));
  }
  QString before = node_of(path);

  QString said;
  bool ok = false;
  if (f.kept == Kept::save) {
    QVERIFY(t.start(5));
    t.dialogs.messages.clear();
    if (!make_damage(k.damage, path, good, why_not)) {
      QSKIP(qPrintable("cannot be tried here: " + why_not));
    }
    before = node_of(path);
    t.window->input().redo_turn();
    said = t.dialogs.messages.join('\n');
    ok = t.dialogs.messages.isEmpty();
  } else if (in_window) {
    QVERIFY(t.start(5));
    said = t.dialogs.messages.join('\n');
    if (f.kept == Kept::statistics) {
      t.find<QAction>("statisticsAction")->trigger();
      const auto* note = t.window->findChild<QLabel*>("statisticsNote");
      QVERIFY(note != nullptr);
      said += note->text();
    }
    ok = f.kept == Kept::statistics ? said == "No finished games yet." : said.isEmpty();
  } else {
    const QString p = QString::fromStdString(path.string());
    const Ran r = f.kept == Kept::turn
                      ? sim({"turn", "--players", "2", "--seed", "1", "--turn-file", p})
                      : sim({"merge", p});
    said = r.err;
    ok = r.code == 0;
    if (!ok) QCOMPARE(r.code, 2);
  }

  const QString name = QString::fromStdString(path.string());
  if (k.damage == Damage::link_to_good) {
    QVERIFY2(ok, qPrintable(said));
  } else {
    QVERIFY2(!ok, qPrintable(said));
    const QString expected =
        k.damage == Damage::text ? QString::fromLatin1(f.damaged).replace("%2", name)
        : f.kept == Kept::merge && k.damage == Damage::folder
            ? name + " is a folder, not a JSON document"
            : QString::fromLatin1(f.refused).replace("%2", name).replace("%1", k.words);
    QVERIFY2(said.contains(expected), qPrintable(said + "\nwanted: " + expected));
  }

  // Nothing lost: the file as it was, or a kept game put aside whole.
  if (in_window) {
    t.window->close();
    t.window.reset();
  }
  if (f.kept == Kept::game && k.damage != Damage::link_to_good) {
    QVERIFY2(said.contains("It is put aside as game.refused.txt"), qPrintable(said));
    QCOMPARE(node_of(folder / kRefusedGameFileName), before);
    QVERIFY(read_game_file(path).ok);
  } else if (f.kept == Kept::record && k.damage != Damage::link_to_good) {
    // The game goes on without it, and the next game's is written beside it.
    QVERIFY2(said.contains("It is put aside as records/current.refused.txt, and the game goes on "
                           "without one."),
             qPrintable(said));
    QCOMPARE(node_of(folder / kRecordsFolderName / kRefusedRecordName), before);
  } else {
    // A link to a good file is a link still: a game kept through it goes to
    // the file it names.
    QCOMPARE(node_of(path), before);
  }
}

void DamagedFilesTest::the_lock_and_every_damage_data() {
  QTest::addColumn<int>("kind");
  for (std::size_t k = 0; k < std::size(kKinds); ++k) {
    QTest::addRow("%s, %s", kLockFileName, kKinds[k].what) << int(k);
  }
}

// The program itself starts on a folder whose lock is damaged. No window
// holds it, so whatever it is (a power cut leaves it empty) it is taken
// over, never opened unless it is a file and never followed: the window
// opens and keeps its game there. A lock that cannot be read may be
// another person's window: it is said, naming it, and the window writes
// nothing into the folder.
void DamagedFilesTest::the_lock_and_every_damage() {
  QFETCH(int, kind);
  const DamageKind& k = kKinds[kind];
  QTemporaryDir images, data;
  write_pictures(images.path());
  const fs::path folder = data.path().toStdString();
  const fs::path path = folder / kLockFileName;
  const fs::path copy = folder / ("good-" + std::string(kLockFileName));
  // What a window killed on another machine leaves.
  const std::string left = "4242\nzarnith\nanother-machine\n";
  QString why_not;
  if (!make_damage(k.damage, path, left, why_not)) {
    QSKIP(qPrintable("cannot be tried here: " + why_not));
  }
  const QString before = node_of(path);
  const QString copy_before = node_of(copy);

  const Ran r = run(QStringLiteral(ZARNITH_PATH),
                    {"--seed", "5", "--images-dir", images.path(), "--data-dir", data.path(),
                     "--screenshot", QDir(data.path()).filePath("board.png")});
  QCOMPARE(r.code, 0);
  QCOMPARE(node_of(copy), copy_before);
  if (k.damage == Damage::unreadable) {
    const QString expected = QStringLiteral(
                                 "The settings and turns cannot be kept: the data folder \"%1\" "
                                 "cannot be locked: its lock file \"%2\" cannot be read")
                                 .arg(data.path(), QString::fromStdString(path.string()));
    QVERIFY2(r.err.contains(expected), qPrintable(r.err + "\nwanted: " + expected));
    QCOMPARE(node_of(path), before);
    QVERIFY(!fs::exists(folder / kGameFileName));
  } else {
    QVERIFY2(!r.err.contains(QStringLiteral("%1: ").arg(kBoxTitle)), qPrintable(r.err));
    QVERIFY(read_game_file(folder / kGameFileName).ok);
    QCOMPARE(node_of(path), QStringLiteral("nothing"));  // let go of on leaving
  }
}

void DamagedFilesTest::a_temporary_name_and_every_damage_data() {
  QTest::addColumn<bool>("in_window");
  QTest::addColumn<int>("kind");
  for (const bool in_window : {true, false}) {
    for (std::size_t k = 0; k < std::size(kKinds); ++k) {
      QTest::addRow("%s, %s", in_window ? "game.txt.new" : "turn.txt.new", kKinds[k].what)
          << in_window << int(k);
    }
  }
}

// What stands under the temporary name a file is written through is never
// written into or through: a file or a link there is what a write cut
// short left behind, and goes (what a link names stays as it was); a
// folder, a device or a pipe is left alone, and the write is refused in
// words that name it. Nothing waits.
void DamagedFilesTest::a_temporary_name_and_every_damage() {
  QFETCH(bool, in_window);
  QFETCH(int, kind);
  const DamageKind& k = kKinds[kind];
  BoardFixture t;
  const fs::path folder = t.data.path().toStdString();
  const fs::path file = folder / (in_window ? kGameFileName : "turn.txt");
  fs::path temporary = file;
  temporary += ".new";
  const fs::path copy = folder / ("good-" + temporary.filename().string());
  const QStringList deal{
      "deal", "--players", "2", "--seed", "3", "--out", QString::fromStdString(file.string())};
  if (!in_window) QCOMPARE(sim(deal).code, 0);
  const std::string kept_before = read(file);
  QString why_not;
  if (!make_damage(k.damage, temporary, "half written\n", why_not)) {
    QSKIP(qPrintable("cannot be tried here: " + why_not));
  }
  const QString before = node_of(temporary);
  const QString copy_before = node_of(copy);
  // A reader on a pipe, so that a write into it could not wait for ever.
  const int reader = ::open(temporary.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW);

  bool ok = false;
  QString said;
  if (in_window) {
    QVERIFY(t.start(5));
    ok = t.window->keeper().keep_now();
    said = t.dialogs.messages.join('\n');
  } else {
    const Ran r = sim(deal);
    ok = r.code == 0;
    said = r.err;
    if (!ok) QCOMPARE(r.code, 2);
  }
  if (reader >= 0) ::close(reader);

  QCOMPARE(node_of(copy), copy_before);
  const bool in_the_way =
      k.damage == Damage::folder || k.damage == Damage::device || k.damage == Damage::pipe;
  if (in_the_way) {
    QVERIFY(!ok);
    const QString expected =
        QStringLiteral("%1 could not be written (its temporary file %2 %3, in the way)")
            .arg(QString::fromStdString(file.string()),
                 QString::fromStdString(temporary.filename().string()), k.words);
    const QString sim_expected =
        QStringLiteral("cannot write %1: its temporary file %2 %3, in the way")
            .arg(QString::fromStdString(file.string()),
                 QString::fromStdString(temporary.filename().string()), k.words);
    QVERIFY2(said.contains(in_window ? expected : sim_expected), qPrintable(said));
    QCOMPARE(node_of(temporary), before);
    if (!in_window) QCOMPARE(read(file), kept_before);
  } else {
    QVERIFY2(ok, qPrintable(said));
    if (in_window) QVERIFY2(said.isEmpty(), qPrintable(said));
    QCOMPARE(node_of(temporary), QStringLiteral("nothing"));
    QCOMPARE(fs::symlink_status(file).type(), fs::file_type::regular);
    if (in_window) QVERIFY(read_game_file(file).ok);
    if (!in_window) QCOMPARE(read(file), kept_before);  // the same deal again
  }
}

QTEST_MAIN(DamagedFilesTest)
#include "damaged_files_test.moc"
