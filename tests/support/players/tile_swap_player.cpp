/*
 * Solves the puzzle through taps alone: each round reads the sprites afresh, then taps the first
 * misplaced piece and its home.
 */
#include "support/players/tile_swap_player.h"

#include <algorithm>

namespace sprout {

std::vector<Sprite*> TileSwapPlayer::pieces() const {
  std::vector<Sprite*> found = app_.all<Sprite>();
  std::erase_if(found, [](const Sprite* sprite) { return !sprite->image().ends_with(".jpg"); });
  std::ranges::sort(found, {}, [](const Sprite* piece) {
    return std::pair(piece->picture().rect.y, piece->picture().rect.x);
  });
  return found;
}

Vec2 TileSwapPlayer::homeOf(const Sprite& piece) {
  constexpr Vec2 kBoardTopLeft(40, 620);
  const Vec2 inPicture = piece.picture().rect.centre();
  // The picture's y runs downwards and the canvas's upwards: a centre at (50, 70) belongs at (90,
  // 550).
  return kBoardTopLeft + Vec2(inPicture.x, -inPicture.y);
}

bool TileSwapPlayer::placeOne() {
  for (const Sprite* piece : pieces()) {
    if (distance(app_.centreOf(*piece), homeOf(*piece)) < 1) continue;
    app_.tap(*piece);
    app_.tap(homeOf(*piece));
    app_.advance(1);
    return true;
  }
  return false;
}

void TileSwapPlayer::solve() {
  // The count bounds the swaps, so taps without effect can't loop forever.
  for (size_t left = pieces().size(); left > 0 && placeOne();) --left;
}

}  // namespace sprout
