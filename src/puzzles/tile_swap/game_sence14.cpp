/*
 * Shows a whole picture until the start button is touched, then lays it out as shuffled pieces and
 * lets two at a time change places. The Board in puzzle decides where pieces stand: a tap changes
 * it at once, and the sprites then slide to the cells it gives. Each sprite carries its piece
 * number as its tag, which links a touch to the rules. Each finished slide is reported through
 * endMove, and the second one of a swap may win the level.
 */
#include "puzzles/tile_swap/game_sence14.h"

#include <optional>

namespace sprout {
namespace {

using namespace tile_swap;

constexpr double kSwapSeconds = 1;

constexpr int kBoardDepth = -1;
constexpr int kRestingDepth = 0;
constexpr int kMovingDepth = 1;  // so that a piece never slides out of sight under the others

// The part of a picture that a piece shows, from the picture's top left.
Rect cutOf(int number, Size picture) {
  // Piece 6 of a 400 by 600 picture is 100 by 100; 5 % 4 = 1 and 5 / 4 = 1 give the second column
  // and the second row, so its cut starts at (100, 100).
  const Size piece(picture.width / kColumns, picture.height / kRows);
  return {{(number - 1) % kColumns * piece.width, (number - 1) / kColumns * piece.height}, piece};
}

// The centre of a cell when the picture fills an area of the canvas.
Vec2 cellCentre(int cell, const Rect& area) {
  // Cuts count y downwards and the canvas upwards, hence the subtraction from the top edge.
  const Vec2 fromTopLeft = cutOf(cell, area.size()).centre();
  return {area.x + fromTopLeft.x, area.maxY() - fromTopLeft.y};
}

}  // namespace

GameSence14::GameSence14(int id) : GameScene({.game = 14, .timeLimit = 600}, id) {}

bool GameSence14::build() {
  addBackdrop("game14_gamebg.png");
  addStandardHud();
  previewBack = &addSprite(world, "game14_picbgback.png", percent(50, 48), {.scale = 0.72});
  previewPicture = &addSprite(world, pictureName(), percent(50, 48), {.scale = 0.7});
  startButton = &addSprite(world, "game14_game_start.png", percent(50, 10), {.scale = 0.85});
  waitToStart(BackButton::Leaves);
  return true;
}

std::string GameSence14::pictureName() const {
  return numbered("game14_", id, ".jpg");
}

void GameSence14::startGame() {
  addSprite(world, "game14_picbgback.png", percent(50, 40), {.scale = 1.02, .z = kBoardDepth});
  board = &addSprite(world, "game14_picbg.png", percent(50, 40), {.z = kBoardDepth});
  for (Sprite* preview : {previewBack, previewPicture, startButton}) preview->setVisible(false);
  startPlay();
  initObjData();
}

void GameSence14::initObjData() {
  engine().reseed();
  puzzle = Board::shuffled();
  for (int number = 1; number <= suiPianNum; ++number) {
    // The cut is measured on the board's unscaled size, so the level's picture must be as large as
    // the board's.
    addMoveSprite(pictureName(), cutOf(number, board->contentSize()), number, placeOf(number));
  }
}

Vec2 GameSence14::placeOf(int piece) const {
  return cellCentre(puzzle.cellOf(piece), board->boundingBox());
}

void GameSence14::addMoveSprite(const std::string& image, const Rect& rect, int number, Vec2 position) {
  pieceMap[number] = &place(world, std::make_unique<Sprite>(image, rect), position, {.tag = number});
}

void GameSence14::onTouchWhileWaiting(const Touch& touch) {
  if (!isHit(startButton, touch.location)) return;
  playButtonSound();
  startGame();
}

void GameSence14::onPlayTouchBegan(const Touch& touch) {
  for (const auto& [number, piece] : pieceMap) {
    if (piece->contains(touch.location)) return touchPiece(*piece);
  }
}

void GameSence14::touchPiece(Sprite& piece) {
  playEffect("ef_gamebtn.mp3");
  // Read before tap, which clears it. Swap comes back only when a piece was already chosen, so
  // this holds a value there.
  const std::optional<int> selected = puzzle.selected();
  switch (puzzle.tap(piece.tag())) {
    case Tap::Select: return blink(piece);
    case Tap::Cancel: return piece.stopAllActions();
    case Tap::Swap:
      pieceMap.at(*selected)->stopAllActions();
      // placeOf already gives the new cells: if piece 3 stood in cell 7 and piece 9 in cell 2, 3
      // now slides to 2 and 9 to 7.
      for (Sprite* each : {pieceMap.at(*selected), &piece}) moveTo(*each, kSwapSeconds, placeOf(each->tag()));
      return;
    case Tap::Refuse: return playRefusalSound();
  }
}

void GameSence14::moveTo(Sprite& piece, double seconds, Vec2 position) {
  piece.setZOrder(kMovingDepth);
  piece.runAction(
      sequence({sprout::moveTo(seconds, position), call([this, &piece] { moveToCallback(piece); })}));
}

void GameSence14::moveToCallback(Sprite& piece) {
  piece.setZOrder(kRestingDepth);
  if (puzzle.endMove() && decide(GameState::Won)) playEffect("ef_win.mp3");
}

}  // namespace sprout
