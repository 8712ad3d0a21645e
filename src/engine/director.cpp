/*
 * Keeps one scene running and, while a change lasts, holds the scene before it frozen.
 * advanceFrame moves the time on, runs the nodes' callbacks and then destroys what they gave up;
 * draw paints the state it finds. Callbacks may call replaceScene and retire in mid-frame, so both
 * put off the destruction.
 */
#include "engine/director.h"

namespace sprout {

Director::Director(Display& display, TextureCache& textures, Size windowSize)
    : display_(display), textures_(textures), windowSize_(windowSize) {}

void Director::replaceScene(ScenePtr scene, Transition transition, double seconds) {
  // A change that interrupts another lets go of that one's old scene; the scene it was bringing in
  // now becomes the frozen one.
  if (change_) retired_.push_back(std::move(change_->oldScene));
  // Has to be read before scene_ is moved from. A zero duration lets the next check in
  // advanceFrame complete the change.
  const bool isImmediate = !scene_ || transition == Transition::None;
  change_ = SceneChange{std::move(scene_), transition, isImmediate ? Duration() : fromSeconds(seconds)};
  scene_ = std::move(scene);
  input_.setScene(nullptr);
}

void Director::stopAnimation() {
  input_.cancelAllTouches();
  isAnimating_ = false;
}

void Director::retire(std::unique_ptr<Node> node) {
  node->forEachNode([this](Node& each) { input_.forget(each); });
  retired_.push_back(std::move(node));
}

void Director::advanceFrame() {
  time_ += frameInterval_;
  if (change_) change_->elapsed += frameInterval_;
  if (scene_) advanceScene();
  retired_.clear();
  if (change_ && change_->elapsed >= change_->duration) {
    // Destroys the old scene and both pictures first, so that dropUnused can find their textures
    // unused.
    change_.reset();
    textures_.dropUnused();
    input_.setScene(scene_.get());
  }
}

// The nodes are listed first, because their callbacks add and remove nodes.
void Director::advanceScene() {
  const Scene* const running = scene_.get();
  std::vector<Node*> nodes;
  scene_->forEachNode([&](Node& node) { nodes.push_back(&node); });
  for (Node* node : nodes) {
    // Once a callback has replaced the scene, the remaining nodes belong to the frozen one.
    if (scene_.get() != running) return;
    node->advance(frameInterval_);
  }
}

bool Director::draw() {
  Painter& painter = display_.painter();
  painter.beginFrame();
  const Rect area = display_.letterbox(windowSize_);
  if (change_ && change_->duration > Duration()) {
    drawChange(area);
  } else if (scene_) {
    painter.withClip(area, [&] { scene_->render(painter, Painter::projection(windowSize_, area)); });
  }
  return painter.endFrame();
}

void Director::drawChange(const Rect& area) {
  Painter& painter = display_.painter();
  SceneChange& change = *change_;
  // The frozen scene is painted once, and again if the area's size changes; the running one is
  // painted for each frame.
  if (!change.oldPicture || change.oldPicture->size() != area.size()) {
    change.oldPicture = painter.makeCanvas(area.size());
    change.newPicture = painter.makeCanvas(area.size());
    paintScene(*change.oldScene, *change.oldPicture);
  }
  paintScene(*scene_, *change.newPicture);
  const auto progress = static_cast<float>(toSeconds(change.elapsed) / toSeconds(change.duration));
  painter.withClip(area, [&] {
    drawTransition(painter, change.transition, *change.oldPicture, *change.newPicture, area, progress);
  });
}

void Director::paintScene(Scene& scene, Texture& picture) {
  Painter& painter = display_.painter();
  painter.withCanvas(picture, [&] {
    painter.clear(kBlack);
    scene.render(painter, Painter::projection(windowSize_, Rect({}, picture.size())));
  });
}

}  // namespace sprout
