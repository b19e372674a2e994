// zarnith-card-art: draws the card pictures and the board's pictures.
//
//   zarnith-card-art --out DIR                 the 53 cards and the three board pictures
//   zarnith-card-art --icons DIR               the program's icon at each size, as in an icon theme
//   zarnith-card-art --repair DIR              only those missing or damaged in DIR
//   zarnith-card-art --contact-sheet FILE.png  every card on one sheet, for review
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <cstdio>

#include "picture_files.h"

namespace {

constexpr char kUsage[] =
    "usage: zarnith-card-art [--out DIR] [--repair DIR] [--icons DIR] [--contact-sheet FILE.png]\n"
    "  --out DIR                 write the card pictures and the board pictures into DIR\n"
    "  --repair DIR              draw again only the pictures in DIR that are missing or damaged\n"
    "  --icons DIR               write the program's icon as DIR/SIZExSIZE/apps/zarnith.png\n"
    "  --contact-sheet FILE.png  write every card on one sheet\n";

int fail(const QString& message) {
  std::fprintf(stderr, "zarnith-card-art: %s\n", qPrintable(message));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // The build checks the pictures every time: when none needs drawing, the
  // answer comes before anything that draws is set up.
  if (argc == 3 && QString::fromLocal8Bit(argv[1]) == "--repair" &&
      zarnith::art::pictures_intact(QString::fromLocal8Bit(argv[2]))) {
    return 0;
  }
  // The tool never opens a window, so it needs no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  QString out;
  QString icons;
  QString repair;
  QString sheet;
  const QStringList args = QGuiApplication::arguments().mid(1);
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    QString* value = arg == "--out"             ? &out
                     : arg == "--repair"        ? &repair
                     : arg == "--icons"         ? &icons
                     : arg == "--contact-sheet" ? &sheet
                                                : nullptr;
    if (value != nullptr && i + 1 < args.size()) {
      *value = args[++i];
      continue;
    }
    std::fputs(kUsage, stderr);
    const bool known = value != nullptr;
    return fail(known ? QString("%1 needs a value").arg(arg)
                      : QString("unknown argument %1").arg(arg));
  }
  if (out.isEmpty() && repair.isEmpty() && icons.isEmpty() && sheet.isEmpty()) {
    std::fputs(kUsage, stderr);
    return fail("nothing to do: give --out, --repair, --icons or --contact-sheet");
  }

  if (!out.isEmpty()) {
    if (const QString error = zarnith::art::write_pictures(out); !error.isEmpty()) {
      return fail(error);
    }
    std::printf("zarnith-card-art: wrote %d card pictures and 3 board pictures to %s\n",
                zarnith::kCardCount, qPrintable(out));
  }
  if (!icons.isEmpty()) {
    if (const QString error = zarnith::art::write_icons(icons); !error.isEmpty()) {
      return fail(error);
    }
    std::printf("zarnith-card-art: wrote the icons to %s\n", qPrintable(icons));
  }
  if (!repair.isEmpty()) {
    QStringList redrawn;
    if (const QString error = zarnith::art::repair_pictures(repair, redrawn); !error.isEmpty()) {
      return fail(error);
    }
    if (!redrawn.isEmpty()) {
      std::printf("zarnith-card-art: drew again %lld missing or damaged %s in %s: %s\n",
                  static_cast<long long>(redrawn.size()),
                  redrawn.size() == 1 ? "picture" : "pictures", qPrintable(repair),
                  qPrintable(redrawn.join(", ")));
    }
  }
  if (!sheet.isEmpty()) {
    if (const QString error = zarnith::art::write_contact_sheet(sheet); !error.isEmpty()) {
      return fail(error);
    }
    std::printf("zarnith-card-art: wrote the contact sheet %s\n", qPrintable(sheet));
  }
  return 0;
}
