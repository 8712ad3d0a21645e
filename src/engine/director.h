// Runs the scenes: advances them frame by frame, draws them, and changes from one to the next.
#pragma once

#include <optional>
#include <vector>

#include "engine/display.h"
#include "engine/input.h"
#include "engine/transition.h"

namespace sprout {

class Director {
 public:
  Director(Display& display, TextureCache& textures, Size windowSize);

  // The window as the scenes see it; the real one shows it letterboxed.
  Size windowSize() const { return windowSize_; }
  Duration frameInterval() const { return frameInterval_; }
  void setFrameInterval(double seconds) { frameInterval_ = fromSeconds(seconds); }
  // The game time so far.
  Duration time() const { return time_; }

  // From now the old scene is frozen and the new one runs; input resumes when the transition is over.
  void replaceScene(ScenePtr scene, Transition transition = Transition::None, double seconds = 0);
  Scene* scene() const { return scene_.get(); }
  Transition transition() const { return change_ ? change_->transition : Transition::None; }
  bool isChangingScene() const { return change_.has_value(); }

  void stopAnimation();
  void startAnimation() { isAnimating_ = true; }
  bool isAnimating() const { return isAnimating_; }
  void end() { hasEnded_ = true; }
  bool hasEnded() const { return hasEnded_; }

  InputRouter& input() { return input_; }
  // Keeps a removed node until the end of the frame, since its own code may still be running.
  void retire(std::unique_ptr<Node> node);

  void advanceFrame();
  // Says whether the frame differs from the last, and so waits on the screen's back buffer to be presented.
  bool draw();

 private:
  struct SceneChange {
    ScenePtr oldScene;
    Transition transition;
    Duration duration;
    Duration elapsed{};
    TexturePtr oldPicture{};
    TexturePtr newPicture{};
  };

  void advanceScene();
  void paintScene(Scene& scene, Texture& picture);
  void drawChange(const Rect& area);

  Display& display_;
  TextureCache& textures_;
  Size windowSize_;
  Duration frameInterval_ = fromSeconds(0.025);
  Duration time_{};
  bool isAnimating_ = true;
  bool hasEnded_ = false;
  InputRouter input_;
  ScenePtr scene_;
  std::optional<SceneChange> change_;
  std::vector<std::unique_ptr<Node>> retired_;
};

// The running engine's director.
Director& director();

}  // namespace sprout
