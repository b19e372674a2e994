// Start-up: the pictures it needs, and the program's options and refusals.
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTest>
#include <csignal>

#include "board_fixture.h"
#include "ui/folders.h"

using namespace zarnith;
using namespace zarnith::ui;
using namespace zarnith::ui::test;

// Each slot is one Qt Test case, and a slot with a _data partner runs once for every row that
// partner adds, reading its columns with QFETCH.
class StartupTest : public QObject {
  Q_OBJECT
 private slots:
  void a_bad_picture_stops_start_up_data();
  void a_bad_picture_stops_start_up();
  void the_program_reports_a_missing_picture();
  void bad_options_are_refused_data();
  void bad_options_are_refused();
  void without_a_display_it_names_the_simulator();
  void help_and_version_need_no_display();
  void screenshot_draws_the_board();
  void a_second_window_on_one_folder_opens_nothing();
  void a_window_that_cannot_lock_its_folder_writes_nothing_there();

 private:
  // What one run of the program leaves behind. code stays -1 when the process did not finish
  // within the wait or did not exit normally, so a test comparing it with 0, 1 or 2 then fails.
  struct Run {
    int code = -1;
    QString out, err;
  };
  static Run run(const QStringList& arguments, const QProcessEnvironment& env);
  static QProcessEnvironment offscreen();
  static QProcessEnvironment no_display();
};

// Starts the program at ZARNITH_PATH with exactly the given environment and waits for it to end.
// If the wait times out, the Run comes back with code -1 and empty output; otherwise both output
// streams are read whole after the exit.
StartupTest::Run StartupTest::run(const QStringList& arguments, const QProcessEnvironment& env) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(ZARNITH_PATH), arguments);
  Run r;
  if (!p.waitForFinished(120000)) return r;
  r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

// The caller's environment with Qt told to draw off screen, so the window and its screenshot work
// with no display present.
QProcessEnvironment StartupTest::offscreen() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  return env;
}

// Three rows. Two delete a picture outright; the middle one puts a text file under the picture's
// own name, so the loader finds the file but cannot decode it.
void StartupTest::a_bad_picture_stops_start_up_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<bool>("unreadable");
  QTest::newRow("a card picture is missing") << "Pikeman.jpg" << false;
  QTest::newRow("a card picture is not a picture") << "Vesk.jpg" << true;
  QTest::newRow("the Continue face is missing") << "board-continue.png" << false;
}

void StartupTest::a_bad_picture_stops_start_up() {
  QFETCH(QString, file);
  QFETCH(bool, unreadable);
  BoardFixture t;
  // Every row deletes the file first, and only the unreadable row then writes a replacement in its
  // place.
  QDir(t.images.path()).remove(file);
  if (unreadable) {
    QFile f(QDir(t.images.path()).filePath(file));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
  }
  // Start-up with seed 1 must fail and show exactly one dialog message, and that message must name
  // the bad file.
  QVERIFY(!t.start(1));
  QCOMPARE(t.dialogs.messages.size(), 1);
  QVERIFY2(t.dialogs.messages.front().contains(file), qPrintable(t.dialogs.messages.front()));
  // Nothing was dealt.
  QCOMPARE(t.game().hand[0].size(), 0);
  // The detail box still holds no card.
  QCOMPARE(t.box("detailCard")->tag(), kNoCard);
}

// The same refusal seen from outside. The real program runs without the picture named to
// write_pictures, exits with 1, names that picture on standard error and writes no screenshot.
void StartupTest::the_program_reports_a_missing_picture() {
  QTemporaryDir images, data;
  write_pictures(images.path(), "Grave Imp.jpg");
  const QString shot = QDir(data.path()).filePath("board.png");
  const Run r =
      run({"--images-dir", images.path(), "--data-dir", data.path(), "--screenshot", shot},
          offscreen());
  QCOMPARE(r.code, 1);
  QVERIFY2(r.err.contains("Grave Imp.jpg"), qPrintable(r.err));
  QVERIFY(!QFile::exists(shot));
}

// Each row is a command line plus text that standard error must contain. All three rows expect
// exit code 2.
void StartupTest::bad_options_are_refused_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("said");
  QTest::newRow("a seed that is not a number") << QStringList{"--seed", "abc"} << "abc";
  // A file where the folder should be: what cannot be made a folder.
  QTest::newRow("a data folder that cannot be made")
      << QStringList{"--data-dir", "/dev/null/zarnith", "--screenshot", "/dev/null/shot.png"}
      << "/dev/null/zarnith\" cannot be created";
  QTest::newRow("an unknown option") << QStringList{"--colour"} << "colour";
}

void StartupTest::bad_options_are_refused() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, said);
  // Run off screen, so a refusal cannot be blamed on a missing display.
  const Run r = run(arguments, offscreen());
  QCOMPARE(r.code, 2);
  QVERIFY2(r.err.contains(said), qPrintable(r.err));
}

// Removes the variables through which Qt finds an X11 or Wayland display or a forced platform, so
// the program sees no display at all.
QProcessEnvironment StartupTest::no_display() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  return env;
}

// Started with no options and no display, the program fails with some non-zero code and names
// zarnith-sim on standard error.
void StartupTest::without_a_display_it_names_the_simulator() {
  const Run r = run({}, no_display());
  QVERIFY(r.code != 0);
  QVERIFY2(r.err.contains("zarnith-sim"), qPrintable(r.err));
}

void StartupTest::help_and_version_need_no_display() {
  const Run help = run({"--help"}, no_display());
  // --help must succeed without a display, and its text on standard output must list every option
  // checked below.
  QCOMPARE(help.code, 0);
  for (const char* option : {"--seed", "--data-dir", "--images-dir", "--screenshot", "--version"}) {
    QVERIFY2(help.out.contains(QLatin1String(option)), qPrintable(help.out));
  }
  const Run version = run({"--version"}, no_display());
  QCOMPARE(version.code, 0);
  // The version output must be this one line exactly, with nothing else on standard output.
  QCOMPARE(version.out, QStringLiteral("zarnith 0.3\n"));
  // A bad option is named before the missing display.
  const Run bad = run({"--colour"}, no_display());
  // Exit 2 is the code of an option refusal, so the option error wins over the display error.
  QCOMPARE(bad.code, 2);
  QVERIFY2(bad.err.contains("colour"), qPrintable(bad.err));
}

// A complete successful run: seed 7, every picture written, and a data folder two levels below one
// that exists.
void StartupTest::screenshot_draws_the_board() {
  QTemporaryDir images, data;
  write_pictures(images.path());
  const QString shot = QDir(data.path()).filePath("board.png");
  // Without a runtime folder named, nothing is said about it.
  QProcessEnvironment env = offscreen();
  env.remove("XDG_RUNTIME_DIR");
  // A data folder not there yet is made, its parents with it.
  const QString kept = QDir(data.path()).filePath("new/zarnith");
  const Run r =
      run({"--seed", "7", "--images-dir", images.path(), "--data-dir", kept, "--screenshot", shot},
          env);
  QCOMPARE(r.code, 0);
  // Checked before the image, so that a failure prints what the program wrote to standard error.
  QVERIFY2(QFileInfo(kept).isDir(), qPrintable(r.err));
  QVERIFY2(!r.err.contains(QLatin1String("XDG_RUNTIME_DIR")), qPrintable(r.err));
  const QImage image(shot);
  QVERIFY(!image.isNull());
  // The board at 100 %.
  QCOMPARE(image.width(), kBoardWidth / kTwipsPerPixel);
  QVERIFY(image.height() >= kBoardHeight / kTwipsPerPixel);
}

namespace {

// Every file of a folder and what it holds.
QMap<QString, QByteArray> files_in(const QDir& folder) {
  QMap<QString, QByteArray> files;
  // Hidden and system files are listed too, so they also count in the comparison. A file that
  // cannot be opened is recorded as the text (unreadable) rather than skipped.
  for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    QFile f(folder.filePath(name));
    files[name] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
  }
  return files;
}

}  // namespace

// Two windows on one data folder would resume, keep over and redo each
// other's games: the second says so and opens nothing, touching no file of
// the first's; once the first is killed outright, the next one starts.
void StartupTest::a_second_window_on_one_folder_opens_nothing() {
  QTemporaryDir images, data, out;
  write_pictures(images.path());
  const QDir folder(data.path());
  const QStringList common{"--seed", "7", "--images-dir", images.path(), "--data-dir", data.path()};
  QProcess first;
  first.setProcessEnvironment(offscreen());
  first.start(QStringLiteral(ZARNITH_PATH), common);
  QVERIFY(first.waitForStarted());
  // Waits up to 60 seconds for the first window to have written both game.txt and the lock file,
  // which shows that it holds the folder.
  QTRY_VERIFY_WITH_TIMEOUT(folder.exists("game.txt") && folder.exists(kLockFileName), 60000);
  // Held still, the first writes nothing while the second starts.
  QTest::qWait(500);
  // SIGSTOP freezes the first process where it is. Its lock stays in place and it writes nothing
  // while the snapshot is taken and the second run starts.
  QCOMPARE(::kill(static_cast<pid_t>(first.processId()), SIGSTOP), 0);
  const QMap<QString, QByteArray> before = files_in(folder);

  const QString shot = QDir(out.path()).filePath("board.png");
  // The second run also asks for a screenshot, which must not appear.
  const Run second = run(common + QStringList{"--screenshot", shot}, offscreen());
  QCOMPARE(second.code, 1);
  QVERIFY2(second.err.contains("Another Zarnith window is using the data folder \"" + data.path() +
                               "\""),
           qPrintable(second.err));
  QVERIFY(!QFile::exists(shot));
  // Every file in the folder, byte for byte, is as it was before the second run.
  QCOMPARE(files_in(folder), before);

  // QProcess::kill sends SIGKILL, which also ends a stopped process. The process gets no chance to
  // remove its lock file, so that file is still there afterwards.
  first.kill();
  QVERIFY(first.waitForFinished());
  QVERIFY(folder.exists(kLockFileName));
  // The leftover lock file, with no running holder, does not stop the third run. That run plays,
  // writes its screenshot and removes the lock file on leaving.
  const Run third = run(common + QStringList{"--screenshot", shot}, offscreen());
  QCOMPARE(third.code, 0);
  QVERIFY2(QFile::exists(shot), qPrintable(third.err));
  QVERIFY(!folder.exists(kLockFileName));
}

// A lock that cannot be made (a full disk; here a folder full of files in
// its place) leaves the folder to whichever window can take it later: this
// one says so, naming the lock, plays, and writes nothing there, not even
// on leaving.
void StartupTest::a_window_that_cannot_lock_its_folder_writes_nothing_there() {
  QTemporaryDir images, data, out;
  write_pictures(images.path());
  const QDir folder(data.path());
  // A folder, with a subfolder inside it, is made at the lock file's path, so no file can be
  // created there.
  QVERIFY(folder.mkpath(QStringLiteral("%1/inside").arg(kLockFileName)));
  const QString shot = QDir(out.path()).filePath("board.png");
  const Run r = run({"--seed", "7", "--images-dir", images.path(), "--data-dir", data.path(),
                     "--screenshot", shot},
                    offscreen());
  // The run still exits with 0 and writes its screenshot. Only the message on standard error tells
  // that the folder could not be locked.
  QCOMPARE(r.code, 0);
  const QString said = QStringLiteral(
                           "The settings and turns cannot be kept: the data folder \"%1\" cannot "
                           "be locked: its lock file \"%2\" is a folder. The game goes on "
                           "without them.")
                           .arg(data.path(), folder.filePath(kLockFileName));
  QVERIFY2(r.err.contains(said), qPrintable(r.err));
  QVERIFY(QFile::exists(shot));
  // After the run the data folder holds nothing but the blocking folder: no other file was written
  // there.
  QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
           QStringList{kLockFileName});
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
