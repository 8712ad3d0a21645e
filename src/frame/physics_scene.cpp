/*
 * Ties a Box2D world to the life of a level: a timer steps it, and contacts found during a step
 * come back through `BeginContact`. Hooks for play stop once the attempt no longer plays, while
 * the general ones go on until the result panel shows.
 */
#include "frame/physics_scene.h"

#include "engine/problems.h"

namespace sprout {

PhysicsScene::PhysicsScene(const FrameValues& frame, const PhysicsValues& values, int id)
    : GameScene(frame, id), physics(values.ptm, values.gravity), values(values) {
  physics.world().SetContactListener(this);
}

void PhysicsScene::init() {
  GameScene::init();
  // With a step of 0.025 and an interval of 0.05, the world runs at half speed.
  schedule(values.interval.value_or(values.step), [this] { update4Physics(); });
}

void PhysicsScene::update4Physics() {
  if (!isRunning() || isPhysicsPaused()) return;
  physics.step(static_cast<float>(values.step));
  // Asked after the step, because a contact within it may just have decided the attempt.
  if (isPlaying()) onPlayStep();
  afterStep();
}

void PhysicsScene::BeginContact(b2Contact* contact) {
  if (!isRunning()) return;
  const Contact touching(*contact);
  if (isPlaying()) onPlayContact(touching);
  onContact(touching);
}

std::unique_ptr<TileMap> PhysicsScene::loadTmxObjs(const std::vector<TileReader>& readers) const {
  std::vector<std::string> layers;
  for (const TileReader& reader : readers) layers.push_back(reader.layer);
  auto map = TileMap::load(numbered(game.asset("_gate"), id, ".tmx"), layers);
  // A null map ends the loop at once, so no reader runs and the caller gets the null.
  for (int column = 0; map && column < map->columns(); ++column) {
    for (int row = 0; row < map->rows(); ++row) {
      for (const TileReader& reader : readers) {
        TileLayer& layer = *map->layer(reader.layer);
        const int gid = layer.gid(column, row);
        if (gid == 0) continue;
        if (!reader.keepsTiles) layer.removeTile(column, row);
        reader.add(gid, map->cell(column, row));
      }
    }
  }
  return map;
}

bool PhysicsScene::isPlaced(const Actor* hero) const {
  if (!hero) reportProblem("no hero in the map " + numbered(game.asset("_gate"), id, ".tmx"));
  return hero != nullptr;
}

}  // namespace sprout
