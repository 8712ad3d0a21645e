// The frame of the games with physics: a world stepped on a timer, its contacts, and the level's map.
#pragma once

#include "engine/tile_map.h"
#include "frame/game_scene.h"
#include "frame/physics.h"

namespace sprout {

struct PhysicsValues {
  float ptm;
  Vec2 gravity{};
  double step = 0.025;               // seconds of the world a tick
  std::optional<double> interval{};  // between ticks, where it differs from the step
};

class PhysicsScene : public GameScene, public b2ContactListener {
 protected:
  // One kind of tile: `add` gets each tile's GID and its cell in the world.
  struct TileReader {
    std::string layer;
    std::function<void(int gid, const Rect& cell)> add;
    bool keepsTiles = false;  // on the map, which then goes on drawing them
  };

  PhysicsScene(const FrameValues& frame, const PhysicsValues& values, int id);

  // While it holds, the world stands still although the level goes on.
  virtual bool isPhysicsPaused() const { return false; }
  // After each step while play goes on (see `isPlaying`), before `afterStep`: what the controls make the
  // hero do, win tests.
  virtual void onPlayStep() {}
  // After each step, also once the attempt is decided, until the panel shows: camera, removals, whatever
  // moves by itself.
  virtual void afterStep() {}
  // Both run inside the step, so they may set flags and velocities but must not make or destroy bodies.
  // A contact that plays, wins or loses, while play goes on (see `isPlaying`); before `onContact`.
  virtual void onPlayContact(const Contact&) {}
  // Every contact, also once the attempt is decided, until the panel shows: what the world does by itself.
  virtual void onContact(const Contact&) {}

  // Loads the level's map and reads it column by column, each from the top, and at each cell in the order
  // of the readers. Null if the map cannot be used.
  std::unique_ptr<TileMap> loadTmxObjs(const std::vector<TileReader>& readers) const;
  // False, with a report, if the map had no hero.
  bool isPlaced(const Actor* hero) const;

  void init() override;

  Physics physics;

 private:
  void update4Physics();
  void BeginContact(b2Contact* contact) override;

  const PhysicsValues values;
};

}  // namespace sprout
