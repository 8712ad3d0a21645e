/*
 * Animates a maze hero with the frames its subclass supplies and ends its walk on a win or a
 * death.
 */
#include "action/maze/maze_hero.h"

#include <array>

namespace sprout {

MazeHero::MazeHero(const Frame& picture, float walkingSpeed) : Actor(picture.image, picture.rect) {
  speed = walkingSpeed;
}

void MazeHero::runAnim(Heading heading) {
  constexpr double kFrameSeconds = 0.25;
  loopFrames(walkFrames(heading), kFrameSeconds);
}

void MazeHero::win() {
  // walk() would otherwise renew the velocity from the old direction.
  moveDir = Heading::None;
  stopMove();
}

void MazeHero::die() {
  stopMove();
  setVisible(false);
}

std::string mazeWayName(Heading heading) {
  constexpr std::array kNames = {"left", "right", "up", "down"};
  // Relies on the enum order Left, Right, Up, Down; at() throws for other headings.
  return kNames.at(static_cast<int>(heading) - static_cast<int>(Heading::Left));
}

}  // namespace sprout
