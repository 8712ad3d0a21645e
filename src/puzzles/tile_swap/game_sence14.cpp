#include "puzzles/tile_swap/game_sence14.h"

#include <algorithm>
#include <utility>

namespace sprout {
namespace {

constexpr int kColumns = 4;
constexpr int kRows = GameSence14::suiPianNum / kColumns;
constexpr Rect kSlotArea(40, 20, 400, 600);
constexpr double kSwapSeconds = 1;
constexpr float kNearEnough = 10;

constexpr int kBoardDepth = -1;
constexpr int kRestingDepth = 0;
constexpr int kMovingDepth = 1;  // so that a piece never slides out of sight under the others

// The part of a picture that a piece shows, from the picture's top left.
Rect cutOf(int number, Size picture) {
  const Size piece(picture.width / kColumns, picture.height / kRows);
  return {{(number - 1) % kColumns * piece.width, (number - 1) / kColumns * piece.height}, piece};
}

// The centre of a piece's own cell when the picture fills an area of the canvas.
Vec2 cellCentre(int number, const Rect& area) {
  const Vec2 fromTopLeft = cutOf(number, area.size()).centre();
  return {area.x + fromTopLeft.x, area.maxY() - fromTopLeft.y};
}

std::vector<Vec2> shuffledSlots() {
  std::vector<Vec2> slots;
  for (int number = 1; number <= GameSence14::suiPianNum; ++number)
    slots.push_back(cellCentre(number, kSlotArea));
  engine().reseed();
  const int last = GameSence14::suiPianNum - 1;
  for (int slot = 0; slot <= last; ++slot) std::swap(slots[slot], slots[range_random(slot, last)]);
  return slots;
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
  const std::vector<Vec2> slots = shuffledSlots();
  for (int number = 1; number <= suiPianNum; ++number) {
    targetMap[number] = cellCentre(number, board->boundingBox());
    addMoveSprite(pictureName(), cutOf(number, board->contentSize()), number, slots[number - 1]);
  }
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
  if (selectedPiece) return swapSelectedWith(piece);
  if (canSelect) return select(piece);
  playRefusalSound();
}

void GameSence14::select(Sprite& piece) {
  canSelect = false;
  moveEndCount = 0;
  selectedPiece = &piece;
  blink(piece);
}

// A swap with itself only cancels the selection.
void GameSence14::swapSelectedWith(Sprite& other) {
  Sprite& selected = *std::exchange(selectedPiece, nullptr);
  selected.stopAllActions();
  canSelect = &selected == &other;
  if (canSelect) return;
  const Vec2 selectedPlace = selected.position();
  moveTo(selected, kSwapSeconds, other.position());
  moveTo(other, kSwapSeconds, selectedPlace);
}

void GameSence14::moveTo(Sprite& piece, double seconds, Vec2 position) {
  piece.setZOrder(kMovingDepth);
  piece.runAction(
      sequence({sprout::moveTo(seconds, position), call([this, &piece] { moveToCallback(piece); })}));
}

void GameSence14::moveToCallback(Sprite& piece) {
  piece.setZOrder(kRestingDepth);
  if (++moveEndCount == 2) canSelect = true;
  if (isGameWin() && decide(GameState::Won)) playEffect("ef_win.mp3");
}

bool GameSence14::isNear(Vec2 a, Vec2 b) {
  return std::abs(a.x - b.x) <= kNearEnough && std::abs(a.y - b.y) <= kNearEnough;
}

bool GameSence14::isGameWin() const {
  return std::ranges::all_of(pieceMap, [this](const auto& entry) {
    return isNear(targetMap.at(entry.first), entry.second->position());
  });
}

}  // namespace sprout
