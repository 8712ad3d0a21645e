/*
 * Shows one page of a game's levels and leads from it to a level, another page or the catalogue.
 * The page is fixed once the scene is made, so turning it builds a new LevelSelect. init draws the
 * screen and keeps pointers to the icons and buttons, which onTouchEnded tests a touch against.
 * Which levels are open follows from finishedLevel, read once in the constructor.
 */
#include "levelselect/level_select.h"

#include <algorithm>

#include "common/page.h"

namespace sprout {
namespace {

constexpr int kIconDepth = 2;
constexpr int kMostStars = 3;

}  // namespace

// A page below 1 or beyond the game's last becomes the nearest one that exists.
LevelSelect::LevelSelect(const Game& game, int curentPageNo, bool changeBgMusic)
    : game(game),
      curentPageNo(std::clamp(curentPageNo, 1, game.pageOf(game.count))),
      values(game.levelSelect()),
      changeBgMusic(changeBgMusic),
      finishedLevel(game.finishedLevel()) {}

void LevelSelect::init() {
  if (changeBgMusic || values.restartsMusicOnEveryPage) {
    startMusic("bgmusic_" + game.asset("_gate.mp3"),
               values.isQuiz() ? std::nullopt : std::optional(kMusicVolume));
  }
  addBackground(*this, game.asset("_gatebg.png"));
  backButton = &addSprite(*this, "btn_fallback.png", values.backButton);
  initCurrentPageObj();
}

void LevelSelect::keyback() {
  goTo(routes::catalogue(), values.isQuiz() ? Transition::FlipX : Transition::FadeDown);
}

void LevelSelect::onTouchEnded(const Touch& touch) {
  const Vec2 point = touch.location;
  const float swipe = point.x - touch.start.x;
  // The swipe is judged before the buttons, so a drag that ends on an icon turns the page and
  // opens no level. A drag to the right goes back a page.
  if (std::abs(swipe) > values.swipeThreshold) return turnPage(swipe > 0 ? -1 : 1);
  if (backButton->contains(point)) return keyback();
  if (isHit(previousButton, point)) return turnPage(-1);
  if (isHit(nextButton, point)) return turnPage(1);
  for (const Sprite* icon : icons) {
    if (icon->contains(point)) return openLevel(icon->tag());
  }
}

void LevelSelect::initCurrentPageObj() {
  const Page page(curentPageNo, game.count, game.levelsPerPage);
  pageCount = page.getPageCount();
  for (int slot = 1; slot <= page.getPageRecordCount(); ++slot) {
    addSpriteIcon(slot, page.getPageRecordNo() + slot, values.iconScale);
  }
  if (const auto& buttons = values.pageButtons) {
    if (curentPageNo != page.getFirst())
      previousButton = &addSprite(*this, "btn_prev.png", buttons->previous);
    if (curentPageNo != page.getLast()) nextButton = &addSprite(*this, "btn_next.png", buttons->next);
  }
  if (values.showsArrows) addDirectionIcon();
  if (pageCount > 1) addPageIcon(curentPageNo, pageCount);
}

void LevelSelect::addSpriteIcon(int slot, int level, float scale) {
  // Slots count from 1 and the list from 0. at() throws if a page has more levels than the layout
  // has places.
  const Vec2 position = values.slots.at(slot - 1);
  const Scale iconScale = values.isQuiz() ? Scale(scale) : uniform(scale);
  Sprite& icon =
      addSprite(*this, iconImage(level), position, {.scale = iconScale, .z = kIconDepth, .tag = level});
  icons.push_back(&icon);

  // With 4 levels finished, level 5 pulses. With all of them finished, no icon has the number and
  // none pulses.
  const bool pulses = level == finishedLevel + 1 && !values.isQuiz();
  if (pulses) scaleBigToSmallRepeat(icon);
  if (const auto& number = values.number; number && isOpen(level)) {
    Label& label = addLabel(*this, std::to_string(level), {.size = number->size, .color = number->color},
                            position + number->offset, {.z = kIconDepth});
    if (pulses) scaleBigToSmallRepeat(label);
  }
}

std::string LevelSelect::iconImage(int level) const {
  if (!isOpen(level)) return game.asset("_gate_close.png");
  const int stars = values.showsStars ? settings().get(numbered(game.asset("_gate_star_"), level, "")) : 0;
  // A star count outside 1 to 3, such as the 0 where stars are not shown, gives the plain open
  // picture.
  return stars >= 1 && stars <= kMostStars ? numbered(game.asset("_gate_open"), stars)
                                           : game.asset("_gate_open.png");
}

void LevelSelect::addPageIcon(int currentPage, int pageCount) {
  const auto& dots = values.dots;
  for (int page = 1; page <= pageCount; ++page) {
    addSprite(*this, dots.prefix + (page == currentPage ? "ball_selected.png" : "ball.png"),
              dots.first + percent(dots.stepPercent * (page - 1), 0), {.scale = 0.5});
  }
}

void LevelSelect::addDirectionIcon() {
  for (const auto& arrow : values.arrows)
    addSprite(*this, arrow.image, arrow.position, {.scale = arrow.scale});
}

void LevelSelect::turnPage(int step) {
  // pageCount comes from initCurrentPageObj, so the page has to be laid out before it can be
  // turned.
  const int page = curentPageNo + step;
  if (page < 1 || page > pageCount) return playRefusalSound();
  goTo(makeScene<LevelSelect>(game, page, false),
       step < 0 ? Transition::SlideFromLeft : Transition::SlideFromRight);
}

void LevelSelect::openLevel(int level) {
  if (!isOpen(level)) return playRefusalSound();
  goTo(routes::play(game, level), Transition::SplitColumns);
}

std::map<int, Game55ChengYu> Game55GateSence::create_allObjMap() {
  constexpr int kIdioms = 70;
  std::map<int, Game55ChengYu> idioms;
  // Idiom 1 takes keys 1 to 4, idiom 2 takes 5 to 8, and idiom 70 takes 277 to 280.
  for (int k = 1; k <= kIdioms; ++k) idioms[k] = {4 * k - 3, 4 * k - 2, 4 * k - 1, 4 * k};
  return idioms;
}

// Filled while static objects are set up, so a static initialiser in another source file cannot
// count on its contents.
const std::map<int, Game55ChengYu> Game55GateSence::allObjMap = create_allObjMap();

}  // namespace sprout
