// The platformer in play: the four buttons, the work after each step, and what a contact means.
#include <utility>

#include "action/platformer/game_sence1.h"

namespace sprout {
namespace {

// Where a shot starts from its shooter and how it flies, when it goes to the right.
constexpr Vec2 kHeroMuzzle{40, 10};
// The shot leaves a little upwards and gravity bends it: it climbs for about 0.25 seconds, some
// 0.3 metres, and then falls.
constexpr Vec2 kHeroBulletVelocity{4, 2.5};
constexpr Vec2 kEnemyMuzzle{30, 5};
constexpr float kHeroBulletRadius = 15;
constexpr float kEnemyBulletRadius = 8;

// Only x is mirrored: {40, 10} becomes {-40, 10} to the left, so a shot starts at the same height
// on either side.
Vec2 towards(Heading side, Vec2 toTheRight) {
  return {side == Heading::Left ? -toTheRight.x : toTheRight.x, toTheRight.y};
}

}  // namespace

// ---- Controls ----

void GameSence1::onPlayTouchBegan(const Touch& touch) {
  // Sound and animation come only with a hit, and the result tells the caller to stop, so one
  // touch works one button.
  const auto presses = [&](Sprite* button, const std::string& sound) {
    if (!isHit(button, touch.location)) return false;
    playEffect(sound);
    scaleOnce(*button, kControlScale);
    return true;
  };
  if (presses(leftButton, "ef_gamebtn.mp3")) return hero->hold(Heading::Left);
  if (presses(rightButton, "ef_gamebtn.mp3")) return hero->hold(Heading::Right);
  // canJump is tested first, so pressing the button in mid-air makes no sound and does not start a
  // second jump. The fire button is held back in the same way while a shot is flying.
  if (hero->canJump && presses(jumpButton, "ef_jump.mp3")) return hero->jump();
  if (!heroBullet && presses(fireButton, "ef_fire.mp3")) heroFire();
}

void GameSence1::onPlayTouchEnded(const Touch& touch) {
  // Only a touch that ends on the held button stops the walk, so lifting another finger from jump
  // or fire does not. With no button held this picks the right one, and clearing None again
  // changes nothing.
  const Sprite* held = hero->heldButton == Heading::Left ? leftButton : rightButton;
  if (isHit(held, touch.location)) hero->heldButton = Heading::None;
}

void GameSence1::heroFire() {
  heroBullet = &place(world, std::make_unique<Actor>("game1_hero_buttle_1.png"),
                      hero->position() + towards(hero->facing, kHeroMuzzle), {.z = kEnemyDepth});
  heroBullet->loopFrames(numberedFrames("game1_hero_buttle_", 3), 0.1);
  // As a sensor the shot reports what it touches without pushing it, and as a dynamic body it
  // still falls.
  physics.attach(*heroBullet, upright(b2_dynamicBody), Circle{kHeroBulletRadius},
                 {.group = kHeroBullet, .density = kDensity, .friction = 1, .sensor = true});
  heroBullet->setVelocity(towards(hero->facing, kHeroBulletVelocity));
}

void GameSence1::enemyFire(Game1Enemy& enemy) {
  // An enemy at the hero's right, or exactly level with it in x, shoots to the left.
  const Heading side = enemy.isAtHeroRight(hero->position()) ? Heading::Left : Heading::Right;
  Game1EnemyButtle& bullet =
      place(world, Game1EnemyButtle::createtEnemyButtle(), enemy.position() + towards(side, kEnemyMuzzle),
            {.scale = 0.5, .z = kEnemyDepth});
  physics.attach(bullet, upright(b2_kinematicBody), Circle{kEnemyBulletRadius},
                 {.group = kEnemyBullet, .density = kDensity, .friction = 1, .sensor = true});
  bullet.moveTowards(side);
  enemy.runAnim(side);
  enemyBullets.push_back(&bullet);
}

// ---- After each step ----

void GameSence1::onPlayStep() {
  hero->control();
}

// Contacts leave marks during the step, because Box2D does not let bodies be destroyed while it
// reports them; the marked things go here. Dead enemies are taken out before the others act, so
// none of them fires a last shot.
void GameSence1::afterStep() {
  setSceneScrollPosition(hero->position());
  updateHeroBullet();
  physics.destroyRemoved(blocksToBreak, [this](Actor& block) {
    playEffect("ef_walldie.mp3");
    burst(block, "game1_o", 4, 1, 0.1);
  });
  updateEnemies();
  updateEnemyBullets();
  for (Game1MoveRoad* platform : platforms) platform->act();
}

void GameSence1::updateHeroBullet() {
  // The mark is cleared even when no shot is flying, so an old hit cannot end the next shot.
  const bool hasHit = std::exchange(removeHeroBullet, false);
  if (!heroBullet) return;
  const float x = heroBullet->position().x;
  if (!hasHit && x >= 0 && x <= kCanvas.width) return;
  playEffect("ef_buttledie.mp3");
  burst(*heroBullet, "fog_", 4, 1, 0.1);
  // The burst above needs the position, so it comes first. Setting the pointer to null is what
  // allows the hero to fire again.
  physics.destroy(*std::exchange(heroBullet, nullptr));
}

void GameSence1::updateEnemies() {
  std::erase_if(enemies, [this](Game1Enemy* enemy) {
    if (!enemy->dead) return false;
    burst(*enemy, "bigboom_", 3, 0.3f, 0.2);
    physics.destroy(*enemy);
    return true;
  });
  for (Game1Enemy* enemy : enemies) {
    if (enemy->act(hero->position())) enemyFire(*enemy);
  }
}

void GameSence1::updateEnemyBullets() {
  physics.destroyRemoved(enemyBullets);
  // Marked bullets are gone by now, so this assignment cannot wipe out a mark left by a contact. A
  // bullet found too far away goes in the next step.
  for (Game1EnemyButtle* bullet : enemyBullets) bullet->removed = bullet->isFarHero(hero->position());
}

void GameSence1::burst(const Actor& actor, const std::string& prefix, int frames, float scale,
                       double frameTime) {
  runAnimOnce(world, prefix, frames, actor.position(), scale, frameTime, kEnemyDepth);
}

// ---- Contacts ----

// Enemy bullets pass through blocks, platforms and the border: the world reports no contact between two
// bodies of which neither is dynamic.
void GameSence1::onContact(const Contact& contact) {
  if (const auto met = contact.between(kHero, kEnemyBullet)) met->b.actor().removed = true;
  // Everything else that the hero touches is judged in onPlayContact().
  if (contact.between(kHero)) return;
  if (const auto met = contact.between(kHeroBullet)) return onHeroBulletMeets(met->b);
  if (const auto met = contact.between(kEnemy)) {
    Game1Enemy& enemy = met->a.actor<Game1Enemy>();
    // Only the border and the exit turn an enemy; blocks and platforms do not.
    if (enemy.kind.walks() && (met->b.group() == kBorder || met->b.group() == kExit)) enemy.turn();
  }
}

void GameSence1::onPlayContact(const Contact& contact) {
  const auto met = contact.between(kHero);
  if (!met) return;
  const int other = met->b.group();
  if (other == kEnemy || other == kEnemyBullet) {
    burst(*hero, "fog_", 4, 0.8f, 0.1);
    playEffect("ef_die.mp3");
    hero->die();
    decide(GameState::Lost);
  } else if (other == kExit) {
    playEffect("ef_win.mp3");
    decide(GameState::Won);
    hero->stopMove();
  } else if (other == kBreakable && isStruckFromBelow(*met)) {
    Actor& block = met->b.actor();
    // One step can report the same block twice.
    if (!std::exchange(block.removed, true)) blocksToBreak.push_back(&block);
  }
}

// The caller passes the hero as side a and the block as side b. A block is one metre high, so with
// its centre at 10 its underside is at 9.5: a touch at 9.49 breaks it, one at 9.8 on its side does
// not.
bool GameSence1::isStruckFromBelow(const Contact& contact) const {
  if (hero->motion != Game1Hero::Motion::Jumping || !hero->isUpNow()) return false;
  b2WorldManifold manifold;
  // The raw contact holds its points in a body's own coordinates; this call gives them in world
  // metres, to compare with the block's position.
  contact.raw->GetWorldManifold(&manifold);
  constexpr float kHalfBlock = 0.5f;  // metres
  return manifold.points[0].y < contact.b.fixture->GetBody()->GetPosition().y - kHalfBlock;
}

void GameSence1::onHeroBulletMeets(const Contact::Side& other) {
  // The shot is spent on whatever it meets, even an enemy that cannot be killed. Meeting an enemy
  // bullet ends both.
  removeHeroBullet = true;
  if (other.group() == kEnemyBullet) other.actor().removed = true;
  if (other.group() != kEnemy) return;
  Game1Enemy& enemy = other.actor<Game1Enemy>();
  if (enemy.kind.killable) enemy.dead = true;
}

}  // namespace sprout
