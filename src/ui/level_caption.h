// A level as the window shows it, in the settings dialog and under a
// computer seat's name on the scoreboard.
#pragma once

#include <QString>

#include "state/level.h"

namespace zarnith::ui {

inline QString level_caption(Level level) {
  switch (level) {
    case Level::easy:
      return QStringLiteral("Easy");
    case Level::hard:
      return QStringLiteral("Hard");
    case Level::expert:
      return QStringLiteral("Expert");
    case Level::normal:
      break;
  }
  return QStringLiteral("Normal");
}

}  // namespace zarnith::ui
