// zarnith-card-art: draws the card pictures and the board's pictures.
//
//   zarnith-card-art --out DIR                 the 53 cards and the three board pictures
//   zarnith-card-art --icons DIR               the program's icon at each size, as in an icon theme
//   zarnith-card-art --contact-sheet FILE.png  every card on one sheet, for review
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <cstdio>

#include "picture_files.h"

namespace {

constexpr char kUsage[] =
    "usage: zarnith-card-art [--out DIR] [--icons DIR] [--contact-sheet FILE.png]\n"
    "  --out DIR                 write the card pictures and the board pictures into DIR\n"
    "  --icons DIR               write the program's icon as DIR/SIZExSIZE/apps/zarnith.png\n"
    "  --contact-sheet FILE.png  write every card on one sheet\n";

int fail(const QString& message) {
  std::fprintf(stderr, "zarnith-card-art: %s\n", qPrintable(message));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // The tool never opens a window, so it needs no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  QString out;
  QString icons;
  QString sheet;
  const QStringList args = QGuiApplication::arguments().mid(1);
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    QString* value = arg == "--out"             ? &out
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
  if (out.isEmpty() && icons.isEmpty() && sheet.isEmpty()) {
    std::fputs(kUsage, stderr);
    return fail("nothing to do: give --out, --icons or --contact-sheet");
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
  if (!sheet.isEmpty()) {
    if (const QString error = zarnith::art::write_contact_sheet(sheet); !error.isEmpty()) {
      return fail(error);
    }
    std::printf("zarnith-card-art: wrote the contact sheet %s\n", qPrintable(sheet));
  }
  return 0;
}
