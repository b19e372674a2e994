#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <array>

namespace zarnith::ui {

namespace {

QString first_installed(const QStringList& wanted, const QStringList& installed) {
  for (const QString& family : wanted) {
    if (installed.contains(family, Qt::CaseInsensitive)) return family;
  }
  // Nothing we know is there: the last entry is a generic family that the
  // font matcher always answers.
  return wanted.back();
}

}  // namespace

QString family_of(Face face) {
  static const std::array<QString, 3> families = [] {
    const QStringList installed = QFontDatabase::families();
    return std::array<QString, 3>{
        first_installed({"Rockwell", "Roboto Slab", "DejaVu Serif", "serif"}, installed),
        // A narrow serif first: the resource captions were fitted to their
        // fields, and a wide face wraps "Honor Remaining:".
        first_installed({"Sylfaen", "Liberation Serif", "DejaVu Serif", "serif"}, installed),
        first_installed({"MS Sans Serif", "Liberation Sans", "DejaVu Sans", "sans-serif"},
                        installed),
    };
  }();
  return families[static_cast<std::size_t>(face)];
}

}  // namespace zarnith::ui
