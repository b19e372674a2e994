// Where the game keeps its files and finds its pictures: a build or a
// portable copy keeps them beside the program, an installed program in the
// person's data folder, and --data-dir overrides both.
#include "ui/folders.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace zarnith::ui;

class FoldersTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void the_data_folder_data();
  void the_data_folder();
  void a_named_data_folder_is_made_with_its_parents();
  void a_data_folder_that_cannot_be_made_is_reported_data();
  void a_data_folder_that_cannot_be_made_is_reported();
  void the_program_folder_is_read_from_disk();
  void pictures_beside_the_program_come_first();
  void a_data_folder_is_held_by_one_window();
  void a_lock_whose_process_is_gone_is_taken_over();
  void a_lock_no_window_holds_is_taken_over_whatever_it_holds_data();
  void a_lock_no_window_holds_is_taken_over_whatever_it_holds();
  void a_held_lock_is_held_whatever_it_holds();
  void a_lock_that_cannot_be_taken_over_is_named();

 private:
  QString home() const { return home_->path(); }

  // A fresh home folder for every case, so that each one makes its own.
  std::unique_ptr<QTemporaryDir> home_;
  QByteArray saved_home_, saved_data_home_;
};

void FoldersTest::init() {
  saved_home_ = qgetenv("HOME");
  saved_data_home_ = qgetenv("XDG_DATA_HOME");
  home_ = std::make_unique<QTemporaryDir>();
  qputenv("HOME", QFile::encodeName(home()));
  qunsetenv("XDG_DATA_HOME");
}

void FoldersTest::cleanup() {
  qputenv("HOME", saved_home_);
  if (saved_data_home_.isNull()) {
    qunsetenv("XDG_DATA_HOME");
  } else {
    qputenv("XDG_DATA_HOME", saved_data_home_);
  }
}

void FoldersTest::the_data_folder_data() {
  QTest::addColumn<bool>("holds_pictures");
  QTest::addColumn<bool>("writable");
  // XDG_DATA_HOME: "/x" for x in the home folder, other text as it is, empty for unset.
  QTest::addColumn<QString>("data_home");
  QTest::addColumn<QString>("expected");  // "program", or relative to the home folder

  QTest::newRow("a build keeps its files beside the program") << true << true << ""
                                                              << "program";
  QTest::newRow("a read-only portable copy uses the person's folder") << true << false << ""
                                                                      << ".local/share/zarnith";
  QTest::newRow("an installed program uses the person's folder even when writable")
      << false << true << ""
      << ".local/share/zarnith";
  QTest::newRow("XDG_DATA_HOME moves the person's folder") << false << false << "/data"
                                                           << "data/zarnith";
  QTest::newRow("a relative XDG_DATA_HOME is not used") << false << false << "data"
                                                        << ".local/share/zarnith";
}

void FoldersTest::the_data_folder() {
  QFETCH(bool, holds_pictures);
  QFETCH(bool, writable);
  QFETCH(QString, data_home);
  QFETCH(QString, expected);
  if (data_home.startsWith('/')) {
    qputenv("XDG_DATA_HOME", QFile::encodeName(home() + data_home));
  } else if (!data_home.isEmpty()) {
    qputenv("XDG_DATA_HOME", QFile::encodeName(data_home));
  }
  QTemporaryDir program;
  const DataFolder data = choose_data_folder({program.path(), holds_pictures, writable}, {});

  QVERIFY2(data.problem.isEmpty(), qPrintable(data.problem));
  const QString want = expected == "program" ? program.path() : QDir(home()).filePath(expected);
  QCOMPARE(data.path, want);
  // Created on first use, so the game's writers find it there.
  QVERIFY(QDir(data.path).exists());
}

void FoldersTest::a_named_data_folder_is_made_with_its_parents() {
  QTemporaryDir chosen;
  const ProgramFolder build{QDir::currentPath(), true, true};
  const DataFolder given = choose_data_folder(build, chosen.path());
  QCOMPARE(given.path, chosen.path());
  QVERIFY(given.problem.isEmpty());

  const QString missing = QDir(chosen.path()).filePath("not here/nor its parent");
  const DataFolder made = choose_data_folder(build, missing);
  QVERIFY2(made.problem.isEmpty(), qPrintable(made.problem));
  QVERIFY(made.exists);
  QVERIFY(QDir(missing).exists());

  // A file where a folder should go cannot be made into one: the reason is
  // told, and the file is left as it was.
  QFile in_the_way(QDir(chosen.path()).filePath("a file"));
  QVERIFY(in_the_way.open(QIODevice::WriteOnly));
  in_the_way.write("kept");
  in_the_way.close();
  for (const QString& blocked : {in_the_way.fileName(), in_the_way.fileName() + "/below"}) {
    const DataFolder refused = choose_data_folder(build, blocked);
    QVERIFY2(refused.problem.contains(blocked + "\" cannot be created ("),
             qPrintable(refused.problem));
    QVERIFY(!refused.exists);
  }
  QVERIFY(in_the_way.open(QIODevice::ReadOnly));
  QCOMPARE(in_the_way.readAll(), QByteArray("kept"));
}

void FoldersTest::a_data_folder_that_cannot_be_made_is_reported_data() {
  QTest::addColumn<bool>("has_home");
  QTest::addColumn<QString>("said");
  // A file where the folder should go stops it being made, even for root.
  QTest::newRow("a file in the way") << true << "{home}/blocked/zarnith\" cannot be created";
  QTest::newRow("no home folder") << false << "there is no home folder";
}

void FoldersTest::a_data_folder_that_cannot_be_made_is_reported() {
  QFETCH(bool, has_home);
  QFETCH(QString, said);
  QFile in_the_way(QDir(home()).filePath("blocked"));
  QVERIFY(in_the_way.open(QIODevice::WriteOnly));
  in_the_way.close();
  qputenv("XDG_DATA_HOME", QFile::encodeName(in_the_way.fileName()));
  if (!has_home) {
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("HOME");
  }

  const DataFolder data = choose_data_folder({home(), false, false}, {});
  QVERIFY2(data.problem.contains(said.replace("{home}", home())), qPrintable(data.problem));
  QVERIFY(!data.exists);
}

void FoldersTest::the_program_folder_is_read_from_disk() {
  QTemporaryDir program;
  QVERIFY(!ProgramFolder::of(program.path()).holds_pictures);
  QVERIFY(QDir(program.path()).mkdir("images"));
  const ProgramFolder folder = ProgramFolder::of(program.path());
  QVERIFY(folder.holds_pictures);
  QVERIFY(folder.writable);
  QCOMPARE(folder.path, program.path());
}

void FoldersTest::pictures_beside_the_program_come_first() {
  QTemporaryDir prefix;
  const QDir root(prefix.path());
  QVERIFY(root.mkpath("bin"));
  // Installed: bin/zarnith finds share/zarnith/images, wherever the prefix
  // was moved to.
  QCOMPARE(default_images_folder(root.filePath("bin")), root.filePath("share/zarnith/images"));
  QVERIFY(root.mkpath("bin/images"));
  QCOMPARE(default_images_folder(root.filePath("bin")), root.filePath("bin/images"));
}

namespace {

QByteArray contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The id of a process that has come and gone.
qint64 gone_process() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

}  // namespace

// A second taker of a held folder gets nothing and changes nothing; once
// the first lets go, the folder is free again.
void FoldersTest::a_data_folder_is_held_by_one_window() {
  QTemporaryDir data;
  const QString lock_file = QDir(data.path()).filePath(kLockFileName);
  DataFolderLock first = lock_data_folder(data.path());
  QVERIFY(first.lock && first.problem.isEmpty() && !first.held_elsewhere);
  const QByteArray held = contents(lock_file);
  QVERIFY2(held.startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'),
           held.constData());

  const DataFolderLock second = lock_data_folder(data.path());
  QVERIFY(second.held_elsewhere);
  QVERIFY(!second.lock);
  QCOMPARE(contents(lock_file), held);
  const QString text = folder_in_use_text(data.path());
  QVERIFY(text.contains(data.path()) && text.contains("Another Zarnith window"));

  first.lock.reset();
  QVERIFY(!QFile::exists(lock_file));
  QVERIFY(lock_data_folder(data.path()).lock);
}

// A window killed outright leaves its lock behind, naming a process that
// is gone: the next window takes the folder over instead of refusing it
// for ever.
void FoldersTest::a_lock_whose_process_is_gone_is_taken_over() {
  QTemporaryDir data;
  const QString lock_file = QDir(data.path()).filePath(kLockFileName);
  QByteArray left;
  {
    const DataFolderLock made = lock_data_folder(data.path());
    QVERIFY(made.lock);
    left = contents(lock_file);
  }
  left.replace(0, left.indexOf('\n'), QByteArray::number(gone_process()));
  QFile f(lock_file);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(left);
  f.close();

  const DataFolderLock taken = lock_data_folder(data.path());
  QVERIFY2(taken.lock && !taken.held_elsewhere, qPrintable(taken.problem));
  QVERIFY(contents(lock_file).startsWith(QByteArray::number(QCoreApplication::applicationPid())));
}

namespace {

// What a window that held `folder` left in its lock, as it wrote it.
QByteArray lock_as_left(const QString& folder) {
  const DataFolderLock made = lock_data_folder(folder);
  return made.lock ? contents(QDir(folder).filePath(kLockFileName)) : QByteArray();
}

void write_lock(const QString& folder, const QByteArray& text) {
  QFile f(QDir(folder).filePath(kLockFileName));
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(text);
}

}  // namespace

void FoldersTest::a_lock_no_window_holds_is_taken_over_whatever_it_holds_data() {
  QTest::addColumn<QString>("damage");
  // A power cut between making the lock and filling it leaves it empty.
  for (const char* damage : {"empty", "truncated", "one byte changed", "random", "pid not a number",
                             "this very process, on another machine"}) {
    QTest::newRow(damage) << QString::fromLatin1(damage);
  }
}

// Only a window that runs holds its lock (the system lets go of it when the
// process ends): a lock file nobody holds is taken over, whatever its text
// says, and never blocks the folder for good.
void FoldersTest::a_lock_no_window_holds_is_taken_over_whatever_it_holds() {
  QFETCH(QString, damage);
  QTemporaryDir data;
  const QByteArray left = lock_as_left(data.path());
  QVERIFY(!left.isEmpty());
  const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
  QByteArray text;
  if (damage == "truncated") text = left.left(3);
  // In the line that names the machine.
  if (damage == "one byte changed")
    text = QByteArray(left).replace(left.indexOf('\n', pid.size() + 1) + 1, 1, "#");
  if (damage == "random") text = QByteArray("\x93\x07zq\xff\n\x01\x02", 8);
  if (damage == "pid not a number") text = QByteArray(left).replace(0, pid.size(), "12ab");
  if (damage == "this very process, on another machine") text = pid + "\nzarnith\nelsewhere\n";
  write_lock(data.path(), text);

  const DataFolderLock taken = lock_data_folder(data.path());
  QVERIFY2(taken.lock && !taken.held_elsewhere, qPrintable(taken.problem));
  QCOMPARE(contents(QDir(data.path()).filePath(kLockFileName)), left);
}

// A window's lock is held for as long as the window runs, whatever its text
// has become meanwhile.
void FoldersTest::a_held_lock_is_held_whatever_it_holds() {
  QTemporaryDir data;
  const DataFolderLock first = lock_data_folder(data.path());
  QVERIFY(first.lock);
  write_lock(data.path(), "");
  const DataFolderLock second = lock_data_folder(data.path());
  QVERIFY(second.held_elsewhere && !second.lock);
  QVERIFY(second.problem.isEmpty());
}

// A folder full of files where the lock goes cannot be taken over (nor
// cleared without losing what it holds): said, naming it, and left alone.
void FoldersTest::a_lock_that_cannot_be_taken_over_is_named() {
  QTemporaryDir data;
  const QDir folder(data.path());
  QVERIFY(folder.mkpath(QStringLiteral("%1/inside").arg(kLockFileName)));
  const DataFolderLock refused = lock_data_folder(data.path());
  QVERIFY(!refused.lock && !refused.held_elsewhere);
  QCOMPARE(refused.problem, QStringLiteral("the data folder \"%1\" cannot be locked: its lock file "
                                           "\"%2\" is a folder")
                                .arg(data.path(), folder.filePath(kLockFileName)));
  QVERIFY(folder.exists(QStringLiteral("%1/inside").arg(kLockFileName)));
}

QTEST_GUILESS_MAIN(FoldersTest)
#include "folders_test.moc"
