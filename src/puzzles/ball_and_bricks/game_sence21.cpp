#include "puzzles/ball_and_bricks/game_sence21.h"

#include <algorithm>
#include <utility>

#include "common/level_select_values.h"

namespace sprout {
namespace {

constexpr int kRows = 40;
constexpr Size kCell(32, 20);  // of the map, in design pixels
constexpr float kBlockScale = 0.5f;
constexpr float kWallBoost = 2;  // upwards, so that a ball cannot go from side to side for ever
constexpr int kItemChance = 5;
constexpr int kBoomBlockItemChance = 10;

// By GID, from 1.
constexpr std::array kBlockImages = {
    "game21_block_1.png",      "game21_block_2.png",    "game21_block_3.png",   "game21_block_4.png",
    "game21_block_boom_1.png", "game21_block_wall.png", "game21_block_wood.png"};

// The quicker a hit follows the one before, the more it earns.
struct HitMoney {
  int withinTicks;
  int money;
};
constexpr HitMoney kHitMoney[] = {
    {5, 50}, {15, 40}, {30, 30}, {60, 20}, {std::numeric_limits<int>::max(), 10}};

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
  lifeLabel = &addCounter("game_life.png", percent(25, 87), lives);
  moneyLabel = &addCounter("game_money.png", percent(60, 87), money);
  addBackButton(percent(90, 87));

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
  const auto kind = static_cast<BlockKind>(gid);
  if (kind != BlockKind::Wall) ++blockTotal;
  addBlock(kBlockImages[gid - 1], kind,
           Rect(Vec2(column * kCell.width, (kRows - 1 - row) * kCell.height), kCell),
           column * kRows + row + 1);
}

void GameSence21::addBlock(const std::string& name, BlockKind kind, const Rect& area, int cell) {
  auto& block =
      place(world, std::make_unique<Block>(name), area.centre(), {.scale = kBlockScale, .z = kPieceDepth});
  block.kind = kind;
  block.cell = cell;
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

void GameSence21::afterStep() {
  if (blocksCleared == blockTotal) winEvenAfterALoss();
  updateBalls();
  for (Block* block : std::exchange(removeList, {})) removeBlock(*block);
  for (Block* block : std::exchange(woodList, {})) woodBlockChangeNormalBlock(*block);
  if (const auto cell = std::exchange(boomCell, {})) boon(*cell);
  if (const auto position = std::exchange(itemPosition, {})) {
    addDj(static_cast<ItemKind>(range_random(1, static_cast<int>(ItemKind::Shorter))), *position);
  }
  if (Actor* item = std::exchange(caughtItem, nullptr)) {
    item->removed = true;
    eatDj(static_cast<ItemKind>(item->tag()));
  }
  for (Actor* item : items) item->removed |= item->boundingBox().maxY() < 0;
  physics.destroyRemoved(items);
  ++tickCount;
}

void GameSence21::onContact(const Contact& contact) {
  if (const auto hit = contact.between(kBall, kBlock)) hitBlock(hit->a.actor(), hit->b.actor<Block>());
  if (const auto hit = contact.between(kBall, kPaddle)) bounceOffPaddle(*hit);
  if (const auto hit = contact.between(kItem, kPaddle)) catchItem(hit->a.actor());
  if (const auto hit = contact.between(kBall, kWall)) {
    playEffect("ef_pswall.mp3");
    Actor& ball = hit->a.actor();
    if (ball.velocity().y >= 0) ball.setVelocity(ball.velocity() + Vec2(0, kWallBoost));
  }
}

void GameSence21::hitBlock(const Actor& ball, Block& block) {
  const bool isBoomBall = static_cast<BallKind>(ball.tag()) == BallKind::Boom;
  if (isBoomBall || block.kind == BlockKind::Boom) {
    playEffect("ef_pboom.mp3");
    boomCell = block.cell;
    mayDropItem(block, isBoomBall ? kItemChance : kBoomBlockItemChance);
  } else if (block.kind == BlockKind::Wood) {
    playEffect("ef_pwood.mp3");
    runAnimOnce(world, "o", 4, block.position(), 0.8, 0.15);
    woodList.push_back(&block);
  } else if (block.kind == BlockKind::Wall) {
    playEffect("ef_pwall.mp3");
  } else if (cellBodies.erase(block.cell)) {  // a second ball in the same step finds it gone
    playEffect("ef_pblock.mp3");
    mayDropItem(block, kItemChance);
    playAddPointAnimam(block.position(), takeHitMoney());
    removeList.push_back(&block);
  }
}

void GameSence21::mayDropItem(const Block& block, int percentChance) {
  if (range_random(1, 100) <= percentChance) itemPosition = block.position();
}

void GameSence21::removeBlock(Block& block) {
  if (block.kind != BlockKind::Wall) ++blocksCleared;
  physics.destroy(block);
}

// Takes the cell's block and its four neighbours. A boom block among those does not go off itself.
void GameSence21::boon(int cell) {
  const int amount = takeHitMoney();
  std::vector<int> cells = {cell, cell - kRows, cell + kRows};
  if ((cell - 1) % kRows != 0) cells.push_back(cell - 1);
  if (cell % kRows != 0) cells.push_back(cell + 1);
  for (const int each : cells) {
    const auto entry = cellBodies.extract(each);
    if (!entry) continue;
    Block& block = *entry.mapped();
    runAnimOnce(world, "eff4_", 7, block.position(), 0.9, 0.15);
    playAddPointAnimam(block.position(), amount);
    removeBlock(block);
  }
}

void GameSence21::woodBlockChangeNormalBlock(Block& block) {
  const int gid = range_random(1, static_cast<int>(BlockKind::LastPlain));
  block.kind = static_cast<BlockKind>(gid);
  block.setImage(kBlockImages[gid - 1]);
}

int GameSence21::takeHitMoney() {
  const int ticks = tickCount - std::exchange(lastHitTick, tickCount);
  return std::ranges::lower_bound(kHitMoney, ticks, {}, &HitMoney::withinTicks)->money;
}

// Adds the money and shows it rising.
void GameSence21::playAddPointAnimam(Vec2 position, int amount) {
  money += amount;
  updateMoneyLabel();
  driftAway(addSprite(hud, numbered("game21_point_add_", amount), position, {.scale = 0.5}), {0, 50});
}

LevelSelectValues GameSence21::levelSelect() {
  return {.slots = LevelSelectValues::grid({25, 50, 75}, {77, 64, 51, 38, 25}),
          .iconScale = 0.8,
          .number = LevelSelectValues::Number{28, kBlack, {0, 8}},
          .dots = {percent(45, 12)},
          .arrows = LevelSelectValues::zigzagArrows("game21")};
}

}  // namespace sprout
