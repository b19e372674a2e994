// The picture in the middle of a card. Each faction has its own kind of scene and every card its
// own version of it, drawn from a seed made of the card's name, so no two cards look alike and a
// card looks the same on every build.
#pragma once

#include <QPainter>
#include <QRectF>

#include "cards/card_table.h"

namespace zarnith::art {

void draw_scene(QPainter& p, const Card& c, const QRectF& area);

}  // namespace zarnith::art
