// Tile swap: after a look at the whole picture, its 24 shuffled pieces are swapped two at a time until
// each is in its own place.
#pragma once

#include <map>

#include "frame/game_scene.h"
#include "puzzles/tile_swap/tile_swap_rules.h"

namespace sprout {

class GameSence14 : public GameScene {
 public:
  static constexpr int suiPianNum = tile_swap::kPieces;

  static ScenePtr createScene(int id) { return makeScene<GameSence14>(id); }
  explicit GameSence14(int id);

 private:
  bool build() override;
  std::string pictureName() const;
  void startGame();
  void initObjData();
  void addMoveSprite(const std::string& image, const Rect& rect, int number, Vec2 position);
  // The centre of the cell that the piece stands in on the board.
  Vec2 placeOf(int piece) const;

  void onTouchWhileWaiting(const Touch& touch) override;
  void onPlayTouchBegan(const Touch& touch) override;
  void touchPiece(Sprite& piece);
  void moveTo(Sprite& piece, double seconds, Vec2 position);
  void moveToCallback(Sprite& piece);

  Sprite* previewBack = nullptr;
  Sprite* previewPicture = nullptr;
  Sprite* startButton = nullptr;
  Sprite* board = nullptr;
  tile_swap::Board puzzle;  // which piece stands in which cell: the sprites follow it
  std::map<int, Sprite*> pieceMap;
};

}  // namespace sprout
