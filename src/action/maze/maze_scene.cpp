/*
 * Holds the play that the mazes share: arrows that steer the hero, blocks, and the two ways an
 * attempt ends. A press stores its heading in the hero's moveDir, which walk() turns into
 * velocity, and a release clears it. setHero() must come before the first touch, since the touch
 * handlers use the hero without a check.
 */
#include "action/maze/maze_scene.h"

#include <algorithm>

namespace sprout {

void MazeScene::addArrows(const ArrowPlaces& places, float scale) {
  controlScale = scale;
  const auto addArrow = [&](Heading heading, Vec2 position) {
    const std::string image = game.asset("_game_btn_" + mazeWayName(heading) + ".png");
    arrows.push_back({heading, &addSprite(hud, image, position, {.scale = scale})});
  };
  addArrow(Heading::Left, places.left);
  addArrow(Heading::Right, places.right);
  addArrow(Heading::Up, places.up);
  addArrow(Heading::Down, places.down);
}

void MazeScene::setHero(MazeHero& placed, const Circle& body) {
  hero = &placed;
  physics.attach(placed, kMoving, body, {.group = kHeroGroup, .density = 0.7f, .friction = 1});
  placed.runAnim(Heading::Down);
}

void MazeScene::addBlock(const Rect& area, int group, bool isSensor) {
  physics.addFixture(physics.addBody(area.centre()), Box{area.size()},
                     {.group = group, .density = 0.5f, .friction = 0, .sensor = isSensor});
}

void MazeScene::addPuff(Vec2 position, float scale) {
  runAnimOnce(world, "fog_", 4, position, scale, 0.1, kMonsterDepth);
}

void MazeScene::catchHero() {
  // Only the call that settles the result goes on, so a catch and an escape in the same step
  // cannot both play out.
  if (!decide(GameState::Lost)) return;
  addPuff(hero->position(), 0.8f);
  playEffect("ef_die.mp3");
  hero->die();
}

void MazeScene::letHeroEscape() {
  if (!decide(GameState::Won)) return;
  playEffect("ef_win.mp3");
  hero->win();
}

void MazeScene::onPlayTouchBegan(const Touch& touch) {
  const auto pressed = std::ranges::find_if(
      arrows, [&](const Arrow& arrow) { return arrow.button->contains(touch.location); });
  if (pressed == arrows.end()) return;
  playEffect("ef_gamebtn.mp3");
  scaleOnce(*pressed->button, controlScale);
  hero->runAnim(pressed->heading);
  hero->moveDir = pressed->heading;
}

// Only a release on the arrow that is in force stops the hero.
void MazeScene::onPlayTouchEnded(const Touch& touch) {
  // With left pressed and then right, moveDir is Right, so lifting the finger from left changes
  // nothing. With moveDir None no arrow matches.
  const auto held = std::ranges::find(arrows, hero->moveDir, &Arrow::heading);
  if (held != arrows.end() && held->button->contains(touch.location)) hero->moveDir = Heading::None;
}

}  // namespace sprout
