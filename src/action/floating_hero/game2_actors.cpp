/*
 * Builds the hero and the enemies of the floating game and plays their pictures. A map GID picks a
 * row of the enemy table and a facing, and these two select the pictures. The hero moves only by
 * impulses on its body, so that body must be attached before the first push.
 */
#include "action/floating_hero/game2_actors.h"

namespace sprout {
namespace {

constexpr Game2Enemy::Kind kKinds[] = {
    {.number = 1, .leftGid = 6, .rightGid = 11, .size = {100, 84}, .scale = 0.7f, .radiusFactor = 0.8f},
    {.number = 2, .leftGid = 7, .rightGid = 12, .size = {80, 43}, .scale = 1, .radiusFactor = 0.7f},
};

std::vector<Frame> enemyFrames(const Game2Enemy::Kind& kind, Heading side) {
  return numberedFrames(numbered("game2_enemy", kind.number, side == Heading::Left ? "_left_" : "_right_"),
                        3);
}

}  // namespace

std::unique_ptr<Game2Hero> Game2Hero::createtHero() {
  return std::make_unique<Game2Hero>();
}

Game2Hero::Game2Hero() : Actor("game2_hero_1.png") {}

void Game2Hero::runAnim() {
  loopFrames(numberedFrames("game2_hero_", 4), 0.25);
}

void Game2Hero::push(b2Vec2 impulse) {
  body->ApplyLinearImpulseToCenter(impulse, true);
}

void Game2Hero::die() {
  stopMove();
  setVisible(false);
}

std::unique_ptr<Game2Enemy> Game2Enemy::createtEnemy(int gid) {
  // GID 11 is the first row's rightGid, so it gives enemy 1 facing right.
  for (const Kind& kind : kKinds) {
    if (gid == kind.leftGid) return std::make_unique<Game2Enemy>(kind, Heading::Left);
    if (gid == kind.rightGid) return std::make_unique<Game2Enemy>(kind, Heading::Right);
  }
  return nullptr;
}

// The reference to the row stays valid because the table has static storage.
Game2Enemy::Game2Enemy(const Kind& kind, Heading facing)
    : Actor(enemyFrames(kind, Heading::Right).front().image), kind(kind), facing(facing) {}

void Game2Enemy::runAnim(Heading side) {
  loopFrames(enemyFrames(kind, side), 0.2);
}

}  // namespace sprout
