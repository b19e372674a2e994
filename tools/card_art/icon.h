// The program's icon: a fan of three faction cards with the Runeweaver's
// shield on the front one, drawn at each size the desktop asks for.
#pragma once

#include <QImage>

namespace zarnith::art {

// The sizes an installation provides (pixels, square).
inline constexpr int kIconSizes[] = {48, 128, 256};

QImage render_icon(int size);

}  // namespace zarnith::art
