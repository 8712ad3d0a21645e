// The moving parts of ball and bricks: the paddle, the balls, the lives and the falling items.
#include <array>

#include "puzzles/ball_and_bricks/game_sence21.h"

namespace sprout {
namespace {

using ball_and_bricks::ItemKind;
using ball_and_bricks::Speed;

constexpr Size kPaddleUnit{40, 30};  // a paddle is its size times as wide
constexpr float kBallRadius = 10;
constexpr float kLaunchDrift = 5;  // metres a second to the right
constexpr Size kItemSize{30, 30};

struct ItemLook {
  const char* image;
  const char* sound;
};
// In the order of `ItemKind`, from 1.
constexpr std::array<ItemLook, 8> kItems = {{
    {"game21_dj_ballboom.png", "ef_djgood.mp3"},
    {"game21_dj_lifeadd.png", "ef_djgood.mp3"},
    {"game21_dj_long.png", "ef_djgood.mp3"},
    {"game21_dj_slow.png", "ef_djgood.mp3"},
    {"game21_dj_split.png", "ef_djgood.mp3"},
    {"game21_dj2_dead.png", "ef_djbed.mp3"},
    {"game21_dj2_fast.png", "ef_djbed.mp3"},
    {"game21_dj2_small.png", "ef_djbed.mp3"},
}};

// The enumerators count from 1 and the table from 0, so kind 1 reads entry 0 and kind 8 entry 7;
// `at` throws for a number outside these.
const ItemLook& lookOf(ItemKind kind) {
  return kItems.at(static_cast<int>(kind) - 1);
}

}  // namespace

void GameSence21::addHero() {
  // There is no paddle yet on the first call. After a lost life the old one has to go first, as
  // the pointer is about to be overwritten.
  if (paddle) physics.destroy(*paddle);
  paddle = &place(world, std::make_unique<Actor>(numbered("game21_hero_", field.paddleSize())),
                  percent(50, 13), {.z = kPieceDepth});
  fitPaddle();
}

void GameSence21::heroChange(int size) {
  // The field has the last word on the size: when it refuses, picture and body stay as they are.
  if (field.resizePaddle(size)) fitPaddle();
}

void GameSence21::fitPaddle() {
  const int size = field.paddleSize();
  paddle->setImage(numbered("game21_hero_", size));
  // The body is made anew to fit the new width: size 3 gives a box of 120 by 30. Box2D does not
  // let a body be destroyed during a step, so this must not be called straight from a contact.
  if (paddle->body) physics.world().DestroyBody(paddle->body);
  physics.attach(*paddle, {}, Box{{kPaddleUnit.width * size, kPaddleUnit.height}},
                 {.group = kPaddle, .friction = 0});
}

// Once the attempt is won or lost, a lost ball costs nothing more.
void GameSence21::heroDead() {
  if (!field.isAttemptOpen()) return;
  // The label is refreshed before the outcome is looked at, so that the loss of the last life
  // shows too.
  const bool isLifeLeft = field.loseLife();
  updateLifeLabel();
  if (!isLifeLeft) {
    decide(GameState::Lost);
    return;
  }
  addHero();
  addStaticBall();
}

void GameSence21::onPlayTouchMoved(const Touch& touch) {
  // The paddle moves by as much as the finger did, not to the finger: from x 100 to 112 shifts it
  // by 12, wherever the touch lies.
  physics.teleport(*paddle, paddle->position() + Vec2(touch.location.x - touch.previous.x, 0));
}

void GameSence21::onPlayTouchEnded(const Touch&) {
  // Lifting the finger launches only when the field agrees; otherwise there is neither sound nor a
  // new velocity.
  if (!field.launch()) return;
  playEffect("ef_bstart.mp3");
  for (Actor* ball : ballList) launch(*ball);
}

Actor& GameSence21::addBall(Vec2 position) {
  // The field's number comes first because the picture depends on it. It stays on the ball as its
  // tag, by which the field is later asked about the ball.
  const int number = field.addBall();
  auto& ball =
      place(world, std::make_unique<Actor>(ballImage(number)), position, {.z = kPieceDepth, .tag = number});
  physics.attach(ball, {.fixedRotation = true, .bullet = true}, Circle{kBallRadius},
                 {.group = kBall, .density = 0.5, .restitution = 1});
  return *ballList.emplace_back(&ball);
}

void GameSence21::addStaticBall() {
  addBall(perMille(500, 165));
}

void GameSence21::launch(Actor& ball) {
  // The type changes first, since Box2D ignores a velocity given to a static body.
  ball.body->SetType(b2_dynamicBody);
  ball.setVelocity({kLaunchDrift, field.upwardSpeed()});
}

void GameSence21::updateBalls() {
  // This is tested before the balls are looked through, so a last ball that falls below costs its
  // life at the next call.
  if (field.isOutOfBalls()) return heroDead();
  for (Actor* ball : ballList) {
    // Until the launch a ball keeps its height and follows the paddle sideways; after it, a centre
    // at height 0 or less means the ball is lost.
    if (!field.isLaunched()) physics.teleport(*ball, {paddle->position().x, ball->position().y});
    ball->removed = field.isLaunched() && ball->position().y <= 0;
  }
  physics.destroyRemoved(ballList, [this](Actor& ball) {
    field.loseBall(ball.tag());
    playEffect("ef_dead.mp3");
  });
}

// The further from the paddle's middle, the more the ball goes sideways.
void GameSence21::bounceOffPaddle(const Contact& ballAndPaddle) {
  // A waiting ball may touch the paddle too, and must not be sent off by it. The caller has to
  // pass the ball as `a`.
  if (!field.isLaunched()) return;
  playEffect("ef_phero.mp3");
  b2WorldManifold manifold;
  ballAndPaddle.raw->GetWorldManifold(&manifold);
  // Both places are in metres. A touch 0.5 to the right with a factor of 4 gives 2 metres a second
  // to the right; the old sideways speed plays no part, and the upward speed is the field's.
  const float offCentre = manifold.points[0].x - paddle->body->GetPosition().x;
  ballAndPaddle.a.actor().setVelocity({offCentre * field.bounceFactor(), field.upwardSpeed()});
}

void GameSence21::addDj(ItemKind kind, Vec2 position) {
  auto& item = place(world, std::make_unique<Actor>(lookOf(kind).image), position,
                     {.scale = 0.333, .z = kPieceDepth, .tag = field.dropItem(kind)});
  // As a sensor an item reports its contacts but pushes nothing and is not stopped.
  physics.attach(item, {.type = b2_dynamicBody, .fixedRotation = true, .bullet = true}, Box{kItemSize},
                 {.group = kItem, .density = 0.5, .sensor = true});
  items.push_back(&item);
}

void GameSence21::catchItem(Actor& item) {
  playEffect(lookOf(field.itemKind(item.tag())).sound);
  // The effect waits for the tick, because it may destroy or rebuild bodies, which Box2D forbids
  // while it reports contacts.
  caughtItem = &item;
}

void GameSence21::eatDj(ItemKind kind) {
  switch (kind) {
    case ItemKind::BoomBalls: return ballChangeBoomBall();
    case ItemKind::Longer: return heroChange(field.paddleSize() + 1);
    case ItemKind::Shorter: return heroChange(field.paddleSize() - 1);
    case ItemKind::Slow: return changeSpeed(Speed::Slow);
    case ItemKind::Fast: return changeSpeed(Speed::Fast);
    case ItemKind::Split: return ballSplit();
    case ItemKind::Life: field.gainLife(); return updateLifeLabel();
    case ItemKind::Dead:
      // The tag is read before its ball is destroyed, and the list is emptied afterwards so that
      // it holds no dead pointers. The life is not taken here but by `updateBalls`, once the field
      // is out of balls.
      for (Actor* ball : ballList) {
        field.loseBall(ball->tag());
        physics.destroy(*ball);
      }
      return ballList.clear();
  }
}

void GameSence21::changeSpeed(Speed speed) {
  // Balls in flight are scaled and so keep their direction: a factor of 0.5 turns (2, 8) into (1,
  // 4). Later launches and bounces ask the field for the upward speed.
  const float factor = field.changeSpeed(speed);
  for (Actor* ball : ballList) ball->setVelocity(ball->velocity() * factor);
}

void GameSence21::ballChangeBoomBall() {
  // The field changes first, since `ballImage` reads the kind from it.
  field.armBalls();
  for (Actor* ball : ballList) ball->setImage(ballImage(ball->tag()));
}

std::string GameSence21::ballImage(int ball) const {
  return numbered("game21_ball_", static_cast<int>(field.ballKind(ball)));
}

void GameSence21::ballSplit() {
  // The loop runs over a copy because `addBall` appends to `ballList`, which could invalidate the
  // iterators. Two balls become four; the new ones start where the old ones are, with the velocity
  // of a launch.
  for (const Actor* ball : std::vector(ballList)) launch(addBall(ball->position()));
}

}  // namespace sprout
