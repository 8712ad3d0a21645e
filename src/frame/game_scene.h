// The frame of every action game and puzzle: music, heads-up display, the one-second clock, stored
// progress, the result panel and the ways out. A game builds its level and says when it is won or lost.
#pragma once

#include <functional>
#include <optional>

#include "common/result_panel.h"
#include "common/screen.h"

namespace sprout {

enum class GameState { Playing = 0, Lost = 1, Won = 2 };

struct FrameValues {
  int game;
  int timeLimit = 600;  // seconds
  int tickingFrom = 9;  // the clock is heard with this many seconds left, and fewer
  ResultLayout result{};
  // Touches and ticks of play still reach the game after a decision, until the panel shows: for a game
  // whose last moves still count, and where `winEvenAfterALoss` may overturn a loss.
  bool playsOnUntilThePanel = false;
};

// The plate behind a number of the heads-up display, and the number on it.
struct CounterLook {
  Scale iconScale = 0.7;
  float fontSize = 22;
  float labelOffset = 18;
};

class GameScene : public Screen {
 public:
  const Game& game;
  const int id;  // the level

  GameState state() const { return gameState; }
  // Whether the result panel shows.
  bool isOver() const { return result != nullptr; }

  // Whether the back button leads out while an opening waits (see `waitToStart`); the back key always does.
  enum class BackButton { Leaves, Waits };

 protected:
  GameScene(const FrameValues& values, int id);

  // ---- What a game provides ----

  // Builds the display and the level. False, for a map that cannot be used, leads back to the level select.
  [[nodiscard]] virtual bool build() = 0;

  // Touches of play (see `isPlaying`), in canvas coordinates; `toWorld` converts them where the camera
  // moves.
  virtual void onPlayTouchBegan(const Touch&) {}
  virtual void onPlayTouchMoved(const Touch&) {}
  virtual void onPlayTouchEnded(const Touch&) {}
  virtual void onPlayTouchCancelled(const Touch&) {}

  // A touch that begins while the opening waits (see `waitToStart`), after the back button where it leads
  // out.
  virtual void onTouchWhileWaiting(const Touch&) {}

  // Each second of play. By default it counts the time limit down.
  virtual void onSecond();
  // What 0 seconds mean.
  virtual GameState onTimeUp() { return GameState::Lost; }
  // Runs before the panel of a win shows. By default it raises the stored progress.
  virtual void storeWin();
  // Where the back button, the back key and the panel's main button lead.
  virtual ScenePtr homeScene() const;

  // ---- What the frame provides ----

  // For a game that opens with a preview, a tip or a countdown, from `build` on: until `startPlay`, the
  // clock and the ticks stand still and no touch or contact of play arrives.
  void waitToStart(BackButton backButton);
  void startPlay();

  bool isRunning() const { return ready && !isOver(); }
  // Whether touches and ticks of play reach the game: until `decide` has settled the attempt, or in a game
  // that plays on, until the panel shows. The back button and the back key work all the while.
  bool isPlaying() const;
  // A tick of the game's own, at this interval, while play goes on.
  void scheduleDuringPlay(double interval, std::function<void()> tick);
  void restart(int level);

  // Decides the attempt while it is undecided, so that the first win or loss stands and later ones are
  // ignored: true if this call settled it. The clock's next tick turns the decision into the result panel.
  bool decide(GameState outcome);
  // For the games whose play goes on until the panel shows: a win then still overturns a loss.
  void winEvenAfterALoss();

  // The picture's bottom edge stands on the canvas's, and stays there when the camera moves.
  Sprite& addBackdrop(const std::string& image);
  // Top bar, time bar, level, seconds and back button, where most games have them.
  void addStandardHud(Vec2 secondsAt = percent(62, 87));
  Sprite& addTopBar(Vec2 position = percent(50, 91), Scale scale = 1,
                    const std::string& image = "game_top.png");
  void addTimeBar(double yPercent = 94);
  Label& addCounter(const std::string& icon, Vec2 position, int value, const CounterLook& look = {});
  void addLevelCounter(Vec2 position, const CounterLook& look = {});
  void addSecondsCounter(Vec2 position, const CounterLook& look = {});
  void addBackButton(Vec2 position);

  void updateProgess(int left, int total);
  void updateBelowTimeLabel(int seconds);
  virtual void showResult(bool won);

  // Centres the view on a point of the world, as far as the world's edges allow.
  void setSceneScrollPosition(Vec2 point);
  Vec2 scrollOffset() const { return world.position(); }
  Vec2 toWorld(Vec2 canvasPoint) const { return canvasPoint - scrollOffset(); }

  void init() override;
  void keyback() override;
  void onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

  Node& world;  // the level: the camera moves it
  Node& hud;    // above the world, and fixed on the canvas
  Size worldSize = kCanvas;
  Sprite* backButton = nullptr;

  const int totalSeconds;
  int remainingSeconds;

 private:
  void onClockTick();
  void touchResult(Vec2 point);
  void touchOpening(const Touch& touch);

  bool ready = true;                  // the level is built and no opening waits any more
  std::optional<BackButton> opening;  // while one waits
  GameState gameState = GameState::Playing;
  const FrameValues values;
  ProgressTimer* timeBar = nullptr;
  Label* secondsLabel = nullptr;
  ResultPanel* result = nullptr;
};

}  // namespace sprout
