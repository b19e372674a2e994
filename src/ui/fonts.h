// The board's type faces. Each face is the board's own where it is
// installed, else the closest free face that comes with the system.
#pragma once

#include <QString>

namespace zarnith::ui {

enum class Face {
  title,     // section titles, prompts, names, counters: a slab serif
  resource,  // Runes, Power, Honor: a serif
  sans,      // scoreboard numbers, the log, buttons
};

// The family to ask for; resolved once from the installed fonts.
QString family_of(Face face);

}  // namespace zarnith::ui
