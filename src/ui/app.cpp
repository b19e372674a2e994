#include "ui/app.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPixmap>
#include <cstdio>
#include <memory>
#include <optional>

#include "ui/board_window.h"
#include "ui/dialogs.h"
#include "ui/folders.h"
#include "ui/game_keeper.h"
#include "ui/quiet_notices.h"
#include "version.h"

namespace zarnith::ui {

namespace {

void say(const QString& text) { std::fprintf(stderr, "zarnith: %s\n", qUtf8Printable(text)); }

struct Options {
  BoardStart start;
  QString images_dir;
  QString screenshot;
  QString data_folder;
  // Why the usual data folder cannot keep the person's files, if it cannot.
  QString data_problem;
  // Why the folder named by --data-dir cannot be used: nothing starts then.
  QString data_refused;
};

// Reads the options; on a bad one says why and gives the exit code.
std::optional<int> read_options(QCommandLineParser& parser, const QStringList& arguments,
                                Options& out) {
  const QCommandLineOption seed(QStringLiteral("seed"), "Seed of the game's random generator.",
                                "N");
  const QCommandLineOption data_dir(
      QStringLiteral("data-dir"),
      "Folder of settings.txt and save.txt (default: the program's folder when it can be "
      "written, else ~/.local/share/zarnith).",
      "DIR");
  const QCommandLineOption images_dir(
      QStringLiteral("images-dir"),
      "Folder of the card pictures (default: images beside the program, else the "
      "installation's share/zarnith/images).",
      "DIR");
  const QCommandLineOption screenshot(
      QStringLiteral("screenshot"), "Start the game, save a picture of the board as PNG and exit.",
      "FILE");
  parser.setApplicationDescription("Zarnith, a deck-building card game against the computer.");
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOptions({seed, data_dir, images_dir, screenshot});

  if (!parser.parse(arguments)) {
    say(parser.errorText() + " (see --help)");
    return 2;
  }
  if (parser.isSet("help")) {
    std::fputs(qUtf8Printable(parser.helpText()), stdout);
    return 0;
  }
  if (parser.isSet("version")) {
    std::printf("zarnith %s\n", zarnith::kVersion);
    return 0;
  }
  if (!parser.positionalArguments().isEmpty()) {
    say(QStringLiteral("unexpected argument \"%1\" (see --help)")
            .arg(parser.positionalArguments().front()));
    return 2;
  }

  const QString program_dir = QCoreApplication::applicationDirPath();
  if (parser.isSet(seed)) {
    bool ok = false;
    const qulonglong value = parser.value(seed).toULongLong(&ok);
    if (!ok) {
      say(QStringLiteral("--seed wants a whole number from 0 up, not \"%1\"")
              .arg(parser.value(seed)));
      return 2;
    }
    out.start.seed = value;
  }
  const DataFolder data =
      choose_data_folder(ProgramFolder::of(program_dir), parser.value(data_dir));
  // A folder named on the command line that cannot be made is the person's
  // own slip, told before anything starts; any other problem is this
  // machine's, and the game can go on without keeping its files.
  if (!data.exists && parser.isSet(data_dir)) out.data_refused = data.problem;
  out.data_folder = data.path;
  out.data_problem = data.problem;
  out.start.data_dir = std::filesystem::path(data.path.toStdString());
  out.images_dir =
      parser.isSet(images_dir) ? parser.value(images_dir) : default_images_folder(program_dir);
  out.screenshot = parser.value(screenshot);
  return std::nullopt;
}

// Without a display the options are still read, so --help and --version
// answer and a bad option is named, before the program says it needs one.
int run_without_display(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("zarnith");
  QCoreApplication::setApplicationVersion(zarnith::kVersion);
  QCommandLineParser parser;
  Options options;
  if (const auto code = read_options(parser, QCoreApplication::arguments(), options)) return *code;
  if (!options.data_refused.isEmpty()) {
    say(options.data_refused);
    return 2;
  }
  say("no display to open the board on (neither DISPLAY nor WAYLAND_DISPLAY is set).");
  say("zarnith-sim plays games without a window; QT_QPA_PLATFORM=offscreen with --screenshot "
      "draws the board into a file.");
  return 1;
}

}  // namespace

bool display_available() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
  return true;
#endif
}

int run_zarnith(int argc, char** argv, std::pmr::memory_resource* memory) {
  if (!display_available()) return run_without_display(argc, argv);
  quiet_runtime_dir_notice();
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName("zarnith");
  QCoreApplication::setApplicationVersion(zarnith::kVersion);

  QCommandLineParser parser;
  Options options;
  if (const auto code = read_options(parser, QCoreApplication::arguments(), options)) return *code;

  // A screenshot is taken with nobody at the screen: boxes go to the error
  // stream instead of waiting for a click.
  std::unique_ptr<Dialogs> dialogs;
  if (options.screenshot.isEmpty()) {
    dialogs = std::make_unique<BoxDialogs>();
  } else {
    dialogs = std::make_unique<StreamDialogs>();
    // The picture shows the board once the computer seats before the person
    // have played, as it always has.
    options.start.wait_for_computer = true;
  }
  if (!options.data_refused.isEmpty()) {
    // Started from a menu, the program has no terminal to say it on: the
    // box says it (a screenshot's box goes to the error stream).
    if (options.screenshot.isEmpty()) say(options.data_refused);
    dialogs->message(nullptr,
                     QStringLiteral("The game cannot start: %1.").arg(options.data_refused));
    return 2;
  }
  options.start.memory = memory;
  // Taken before the window reads or writes a file of the folder, and held
  // until it has kept its game on leaving. A window without it writes
  // nothing there, not even once the folder could be written again: by
  // then another window may have taken the folder.
  DataFolderLock folder_lock;
  if (options.data_problem.isEmpty()) {
    folder_lock = lock_data_folder(options.data_folder);
    if (folder_lock.held_elsewhere) {
      dialogs->message(nullptr, folder_in_use_text(options.data_folder));
      return 1;
    }
    options.data_problem = folder_lock.problem;
  }
  options.start.folder_not_kept = options.data_problem.toStdString();
  BoardWindow window(*dialogs, options.start);
  if (!window.load(options.images_dir)) return 1;
  window.show();
  if (!options.data_problem.isEmpty()) {
    dialogs->message(&window, QStringLiteral("The settings and turns cannot be kept: %1. The "
                                             "game goes on without them.")
                                  .arg(options.data_problem));
  }

  if (!options.screenshot.isEmpty()) {
    // The picture shows the board at 100 %, whatever the screen.
    window.show_full_size();
    QCoreApplication::processEvents();
    if (!window.grab().save(options.screenshot, "PNG")) {
      say(QStringLiteral("cannot write the picture \"%1\"").arg(options.screenshot));
      return 1;
    }
    return 0;
  }
  return QApplication::exec();
}

}  // namespace zarnith::ui
