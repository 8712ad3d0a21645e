// The rules of the toy tank game: each tick of the physics, what a touch between two things does,
// firing, lives and money.
#include <array>

#include "action/toy_tanks/game_sence3.h"

namespace sprout {
namespace {

// The money at which each extra life comes.
constexpr std::array kLifePrices = {100, 200, 350, 500, 700, 900, 1200, 1500};

constexpr Size kHeroBulletMetres{0.09375, 0.175};
constexpr float kBulletScale = 0.5f;
constexpr float kRewardScale = 0.8f;

struct Burst {
  const char* prefix;
  int frames;
  float scale;
};

constexpr Burst kMuzzleSmoke{"fog_", 4, 0.8f};
constexpr Burst kHeroBulletBurst{"game3_herobuttle_boon_", 9, 0.8f};
constexpr Burst kEnemyBurst{"game3_enemyboon_", 11, 0.5f};
constexpr Burst kEnemyBulletBurst{"game3_enemybuttle_boon_", 7, 1};
constexpr Burst kHeroBurst{"game3_heroboon_", 7, 0.8f};

constexpr std::array kBursts = {&kMuzzleSmoke, &kHeroBulletBurst, &kEnemyBurst, &kEnemyBulletBurst,
                                &kHeroBurst};

// Where the actor is, and just above it.
void show(const Burst& burst, const Actor& actor) {
  runAnimOnce(*actor.parent(), burst.prefix, burst.frames, actor.position(), burst.scale, 0.1,
              actor.zOrder());
}

// A bullet that is spent or has hit something bursts and goes.
bool burstIfDead(Physics& physics, Game3Buttle& bullet, const Burst& burst) {
  if (!bullet.dead) return false;
  show(burst, bullet);
  physics.destroy(bullet);
  return true;
}

// From a tank's centre to the mouth of its barrel.
Vec2 muzzleOffset(Heading heading) {
  constexpr float kStraight = 40, kDiagonal = 25;
  const Vec2 way = velocityOf(heading);
  if (way.x == 0 || way.y == 0) return way * kStraight;
  return {std::copysign(kDiagonal, way.x), std::copysign(kDiagonal, way.y)};
}

}  // namespace

// In play, a shot that hit something bursts and what it knocked out pays, and may buy a life; once the
// attempt is decided, the world's step does the same without the lives.
void GameSence3::onPlayStep() {
  if (enemies.empty()) decide(GameState::Won);
  endHeroShot();
  for (int knockedOut = removeDeadEnemies(); knockedOut > 0; --knockedOut) buyLife();
  hero->drive(hero->moveDir);
}

void GameSence3::afterStep() {
  setSceneScrollPosition(hero->position());
  if (heroBullet) heroBullet->age();
  endHeroShot();
  updateEnemies();
  std::erase_if(enemyBullets, [this](Game3Buttle* bullet) {
    bullet->age();
    return burstIfDead(physics, *bullet, kEnemyBulletBurst);
  });
}

void GameSence3::endHeroShot() {
  if (!heroBullet || !burstIfDead(physics, *heroBullet, kHeroBulletBurst)) return;
  playEffect("ef_boon.mp3");
  heroBullet = nullptr;
}

void GameSence3::updateEnemies() {
  removeDeadEnemies();
  for (Game3Enemy* enemy : enemies) {
    if (enemy->act(*hero)) enemyFire(*enemy);
  }
}

int GameSence3::removeDeadEnemies() {
  const auto before = std::ssize(enemies);
  for (Game3Enemy* enemy : std::vector(enemies)) {
    if (enemy->dead) removeEnemy(*enemy);
  }
  return static_cast<int>(before - std::ssize(enemies));
}

void GameSence3::removeEnemy(Game3Enemy& enemy) {
  playAddPointAnimam(enemy.position(), enemy.money);
  addMoney(enemy.money);
  show(kEnemyBurst, enemy);
  std::erase(enemies, &enemy);
  physics.destroy(enemy);
  updateEnemyNumLabel(std::ssize(enemies));
}

void GameSence3::onPlayContact(const Contact& contact) {
  if (contact.between(kHero, kEnemy) || contact.between(kHero, kEnemyBullet)) loseLife();
}

void GameSence3::onContact(const Contact& contact) {
  if (const auto shot = contact.between(kHeroBullet)) {
    if (shot->b.group() == kEnemy) shot->b.actor<Game3Enemy>().takeHit();
    if (shot->b.group() == kEnemyBullet) shot->b.actor<Game3Buttle>().dead = true;
    heroBullet->dead = true;
  } else if (const auto bump = contact.between(kEnemy)) {
    if (bump->b.group() == kEnemyBullet) return;
    Game3Enemy& enemy = bump->a.actor<Game3Enemy>();
    enemy.turnBackRequest = enemy.mobile;
  } else if (const auto hit = contact.between(kEnemyBullet)) {
    hit->a.actor<Game3Buttle>().dead = true;
  }
}

void GameSence3::loseLife() {
  updateLifeLabel(--lives);
  if (lives > 0) {
    playEffect("ef_hurt.mp3");
    hero->hurt();
  } else {
    show(kHeroBurst, *hero);
    playEffect("ef_die2.mp3");
    hero->die();
    decide(GameState::Lost);
  }
}

template <class Bullet>
Bullet& GameSence3::launch(std::unique_ptr<Bullet> bullet, const Game3Tank& shooter, Heading heading,
                           Size metres, Group group) {
  Bullet& flying = place(world, std::move(bullet), shooter.position() + muzzleOffset(heading),
                         {.scale = kBulletScale, .z = kActorDepth});
  flying.setRotation(-angleOf(heading) * kDegreesPerRadian);
  physics.attach(flying, {.type = b2_dynamicBody, .fixedRotation = true, .bullet = true},
                 Box{{metres.width * kPixelsPerMetre, metres.height * kPixelsPerMetre}},
                 {.group = group, .density = 0.5f, .friction = 1, .sensor = true});
  flying.speed = shooter.bulletSpeed;
  flying.move(heading);
  return flying;
}

void GameSence3::heroFire() {
  heroBullet =
      &launch(Game3HeroButtle::createtHeroButtle(), *hero, hero->faceDir, kHeroBulletMetres, kHeroBullet);
  show(kMuzzleSmoke, *heroBullet);
}

void GameSence3::enemyFire(const Game3Enemy& enemy) {
  enemyBullets.push_back(&launch(Game3EnemyButtle::createtEnemyButtle(enemy), enemy, enemy.direction,
                                 enemy.values.bulletSize, kEnemyBullet));
}

void GameSence3::keepBurstPictures() {
  for (const Burst* burst : kBursts) {
    for (const Frame& frame : numberedFrames(burst->prefix, burst->frames)) {
      burstPictures.push_back(textures().get(frame.image));
    }
  }
}

void GameSence3::addMoney(int amount) {
  money += amount;
  updateMoneyLabel(money);
}

// One life at a time: if a prize passes two prices, the next prize brings the second life.
void GameSence3::buyLife() {
  const bool canBuy = extraLives < std::ssize(kLifePrices) && money >= kLifePrices[extraLives];
  if (!canBuy) return;
  playEffect("ef_addlife.mp3");
  moveUpAndRemovSelf(world, "game3_life.png", hero->position(), kRewardScale).setZOrder(kActorDepth);
  ++extraLives;
  updateLifeLabel(++lives);
}

void GameSence3::playAddPointAnimam(Vec2 position, int amount) {
  auto number = std::make_unique<BitmapLabel>(std::to_string(amount), "num.fnt");
  driftAway(place(world, std::move(number), position, {.scale = kRewardScale}), {0, 50});
}

}  // namespace sprout
