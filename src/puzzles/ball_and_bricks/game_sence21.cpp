/*
 * Joins the rules in Field to the bodies, pictures and sounds of ball and bricks. Each block's tag
 * is its cell number, the key of both Field and cellBodies, which must lose a cell together. A
 * contact with a block asks Field for the outcome and notes what is to change. afterStep then
 * makes the changes, empties the notes and moves Field on to the next step.
 */
#include "puzzles/ball_and_bricks/game_sence21.h"

#include <array>
#include <utility>

#include "common/level_select_values.h"

namespace sprout {
namespace {

using namespace ball_and_bricks;

constexpr Size kCell(32, 20);  // of the map, in design pixels
constexpr float kBlockScale = 0.5f;
constexpr float kWallBoost = 2;  // upwards, so that a ball cannot go from side to side for ever
constexpr int kItemChance = 5;
constexpr int kBoomBlockItemChance = 10;

// By GID, from 1.
constexpr std::array kBlockImages = {
    "game21_block_1.png",      "game21_block_2.png",    "game21_block_3.png",   "game21_block_4.png",
    "game21_block_boom_1.png", "game21_block_wall.png", "game21_block_wood.png"};

const char* imageOf(BlockKind kind) {
  return kBlockImages.at(static_cast<int>(kind) - 1);
}

}  // namespace

ScenePtr GameSence21::createScene(int id) {
  return makeScene<GameSence21>(id);
}

GameSence21::GameSence21(int id)
    : PhysicsScene({.game = 21, .playsOnUntilThePanel = true}, {.ptm = 20, .gravity = {0, -10}, .step = 0.03},
                   id) {}

bool GameSence21::build() {
  addBackdrop("game21_gamebg.png");
  addTopBar();
  addTimeBar();
  lifeLabel = &addCounter("game_life.png", percent(25, 87), field.lives());
  moneyLabel = &addCounter("game_money.png", percent(60, 87), field.money());
  addBackButton(percent(90, 87));

  // y grows upwards while rows count downwards, hence the flip. A cell at x 64, y 0 is column 2,
  // row 39, and so number 2 * 40 + 39 + 1 = 120.
  const auto byCell = [this](int gid, const Rect& cell) {
    makeB2bodyByTmxGid(gid, static_cast<int>(cell.x / kCell.width),
                       kRows - 1 - static_cast<int>(cell.y / kCell.height));
  };
  if (!loadTmxObjs({{"blocks", byCell}})) return false;
  addWall(2, percent(0, 36));
  addWall(2, percent(100, 36));
  addWall(1, percent(50, 81));
  addHero();
  addStaticBall();
  return true;
}

// Row 0 is at the top. Cells are numbered from 1, down each column, column after column.
void GameSence21::makeB2bodyByTmxGid(int gid, int column, int row) {
  if (gid > std::ssize(kBlockImages)) return;
  const int cell = column * kRows + row + 1;
  // Has to come before addBlock, which asks the field for the cell's kind.
  field.lay(cell, static_cast<BlockKind>(gid));
  addBlock(cell, Rect(Vec2(column * kCell.width, (kRows - 1 - row) * kCell.height), kCell));
}

void GameSence21::addBlock(int cell, const Rect& area) {
  const BlockKind kind = field.at(cell);
  auto& block = place(world, std::make_unique<Actor>(imageOf(kind)), area.centre(),
                      {.scale = kBlockScale, .z = kPieceDepth, .tag = cell});
  if (kind == BlockKind::Boom) block.loopFrames(numberedFrames("game21_block_boom_", 3), 0.5);
  physics.attach(block, {}, Box{area.size()}, {.group = kBlock});
  cellBodies[cell] = &block;
}

// Type 1 lies across the top, type 2 stands at a side.
void GameSence21::addWall(int type, Vec2 position) {
  auto& wall =
      place(world, std::make_unique<Actor>(numbered("game21_wall_", type)), position, {.z = kPieceDepth});
  physics.attach(wall, {}, Box{type == 1 ? Size(480, 15) : Size(15, 720)}, {.group = kWall, .friction = 0});
}

// A drag may begin on the back button, so here it acts when a touch ends on it, in every state.
void GameSence21::onTouchBegan(const Touch& touch) {
  if (isOver()) PhysicsScene::onTouchBegan(touch);
}

void GameSence21::onTouchEnded(const Touch& touch) {
  if (backButton->contains(touch.location)) return keyback();
  PhysicsScene::onTouchEnded(touch);
}

GameState GameSence21::onTimeUp() {
  field.runOutOfTime();
  return GameState::Lost;
}

void GameSence21::afterStep() {
  // Sees the removals of earlier steps: a field cleared further down is noticed on the next call.
  if (field.isCleared()) winEvenAfterALoss();
  updateBalls();
  // Broken and softened blocks are dealt with before boon: an explosion could take a wood block
  // that is on the list, and soften would then throw for the missing cell. exchange empties each
  // list, so nothing is handled twice.
  for (const int cell : std::exchange(removeList, {})) removeBlock(cell);
  for (const int cell : std::exchange(woodList, {})) woodBlockChangeNormalBlock(cell);
  // This holds a single cell, so of several boom hits in one step the last goes off.
  if (const auto cell = std::exchange(boomCell, {})) boon(*cell);
  if (const auto position = std::exchange(itemPosition, {})) {
    // Shorter is the last ItemKind; a kind added after it would not drop until this bound changes.
    addDj(static_cast<ItemKind>(range_random(1, static_cast<int>(ItemKind::Shorter))), *position);
  }
  if (Actor* item = std::exchange(caughtItem, nullptr)) {
    item->removed = true;
    // The kind is read before destroyRemoved below, whose callback erases the item from the field.
    eatDj(field.itemKind(item->tag()));
  }
  for (Actor* item : items) item->removed |= item->boundingBox().maxY() < 0;
  physics.destroyRemoved(items, [this](Actor& item) { field.loseItem(item.tag()); });
  // Comes last, so that an explosion above is timed with the step whose contact set it off.
  field.nextStep();
}

void GameSence21::onContact(const Contact& contact) {
  if (const auto hit = contact.between(kBall, kBlock)) hitBlock(hit->a.actor(), hit->b.actor());
  if (const auto hit = contact.between(kBall, kPaddle)) bounceOffPaddle(*hit);
  if (const auto hit = contact.between(kItem, kPaddle)) catchItem(hit->a.actor());
  if (const auto hit = contact.between(kBall, kWall)) {
    playEffect("ef_pswall.mp3");
    Actor& ball = hit->a.actor();
    // A ball on its way down is left alone, and one moving level gets an upward speed of 2.
    if (ball.velocity().y >= 0) ball.setVelocity(ball.velocity() + Vec2(0, kWallBoost));
  }
}

void GameSence21::hitBlock(const Actor& ball, const Actor& block) {
  const int cell = block.tag();
  switch (field.hit(ball.tag(), cell)) {
    case Hit::Explode:
      playEffect("ef_pboom.mp3");
      boomCell = cell;
      // A boom ball drops items no more often than a plain hit; a boom block that goes off, more often.
      return mayDropItem(block,
                         field.ballKind(ball.tag()) == BallKind::Boom ? kItemChance : kBoomBlockItemChance);
    case Hit::Soften:
      playEffect("ef_pwood.mp3");
      runAnimOnce(world, "o", 4, block.position(), 0.8, 0.15);
      // The block stays wood until afterStep, so a second hit in the same step lists it again,
      // which only picks its colour anew.
      return woodList.push_back(cell);
    case Hit::Bounce: return playEffect("ef_pwall.mp3");
    case Hit::Break:
      playEffect("ef_pblock.mp3");
      mayDropItem(block, kItemChance);
      playAddPointAnimam(block.position(), field.hitMoney());
      return removeList.push_back(cell);
    case Hit::Nothing: return;
  }
}

void GameSence21::mayDropItem(const Actor& block, int percentChance) {
  // Keeps the position and not the block, which may be destroyed before the item appears.
  if (range_random(1, 100) <= percentChance) itemPosition = block.position();
}

void GameSence21::removeBlock(int cell) {
  field.remove(cell);
  // extract needs the cell to be present, which holds because Field::hit answers Break only once
  // for a block.
  physics.destroy(*cellBodies.extract(cell).mapped());
}

void GameSence21::boon(int cell) {
  // Every block taken earns the same hitMoney, so three at 30 add 90. Its position is read before
  // destroy ends the block.
  for (const int each : field.explode(cell)) {
    Actor& block = *cellBodies.extract(each).mapped();
    runAnimOnce(world, "eff4_", 7, block.position(), 0.9, 0.15);
    playAddPointAnimam(block.position(), field.hitMoney());
    physics.destroy(block);
  }
}

void GameSence21::woodBlockChangeNormalBlock(int cell) {
  // Picks a GID from 1 to 4, so the next hit by a normal ball breaks the block.
  field.soften(cell, static_cast<BlockKind>(range_random(1, static_cast<int>(BlockKind::LastPlain))));
  cellBodies.at(cell)->setImage(imageOf(field.at(cell)));
}

void GameSence21::playAddPointAnimam(Vec2 position, int amount) {
  updateMoneyLabel();
  // The amount is part of the picture's name, so a new figure in kHitMoney needs a picture to
  // match.
  driftAway(addSprite(hud, numbered("game21_point_add_", amount), position, {.scale = 0.5}), {0, 50});
}

LevelSelectValues GameSence21::levelSelect() {
  // Three columns by five rows give 15 places, the same as levelsPerPage in this game's entry; the
  // two have to change together.
  return {.slots = LevelSelectValues::grid({25, 50, 75}, {77, 64, 51, 38, 25}),
          .iconScale = 0.8,
          .number = LevelSelectValues::Number{28, kBlack, {0, 8}},
          .dots = {percent(45, 12)},
          .arrows = LevelSelectValues::zigzagArrows("game21")};
}

}  // namespace sprout
