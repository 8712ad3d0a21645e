/*
 * Steers by looking at the sprites anew each frame. Once the lowest ball is under the height of
 * 175, the paddle is dragged beneath it, a little off centre to choose the bounce. While that ball
 * is higher, the paddle goes to the side away from the lowest harmful item, if there is one.
 */
#include "support/players/paddler.h"

#include <algorithm>

#include "frame/game_scene.h"

namespace sprout {
namespace {

constexpr float kNearThePaddle = 175;
constexpr int kFramesPerTarget = 80;

}  // namespace

std::vector<Sprite*> Paddler::pieces(const std::string& prefix) const {
  std::vector<Sprite*> found = app_.all<Sprite>();
  std::erase_if(found, [&](const Sprite* sprite) { return !sprite->image().starts_with(prefix); });
  return found;
}

void Paddler::movePaddleTo(float x) {
  const Vec2 from(paddle().position().x, 40), to(x, 40);
  app_.press(from);
  app_.moveTo(to);
  app_.release(to);
}

// Hitting the ball off centre sends it towards the block whose turn it is.
float Paddler::aimedPlace(Vec2 ball) const {
  std::vector<Sprite*> blocks = pieces("game21_block");
  std::erase_if(blocks, [](const Sprite* block) { return block->image() == "game21_block_wall.png"; });
  if (blocks.empty()) return ball.x;
  // The turn passes on every 80 frames: with 5 blocks, frame 400 is back at the first.
  const float across = blocks[frames_ / kFramesPerTarget % blocks.size()]->position().x - ball.x;
  const float reach = paddle().contentSize().width * 0.3f;
  // A block 100 to the right puts the paddle 20 left of the ball, which then lands on its right
  // half. The clamp keeps the ball over the paddle.
  return ball.x - std::clamp(across / 5, -reach, reach);
}

void Paddler::step() {
  ++frames_;
  const auto height = [](const Sprite* sprite) { return sprite->position().y; };
  const std::vector<Sprite*> balls = pieces("game21_ball"), harmful = pieces("game21_dj2");
  if (!balls.empty()) {
    const Vec2 ball = std::ranges::min(balls, {}, height)->position();
    if (ball.y < kNearThePaddle) {
      movePaddleTo(aimedPlace(ball));
    } else if (!harmful.empty()) {
      movePaddleTo(std::ranges::min(harmful, {}, height)->position().x < kCanvas.width / 2 ? kCanvas.width
                                                                                           : 0);
    }
  }
  app_.advance();
}

void Paddler::play() {
  while (!app_.screen<GameScene>().isOver()) step();
}

}  // namespace sprout
