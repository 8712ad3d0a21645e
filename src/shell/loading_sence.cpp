/*
 * Loads the shared pictures while showing a percentage, then gives way to the next scene. init
 * queues all the pictures, and each one that reports calls loadingCallBack, which counts it and,
 * at the last, builds and shows the next scene.
 */
#include "shell/loading_sence.h"

namespace sprout {
namespace {

std::vector<std::string> sharedImages() {
  // clang-format off
  std::vector<std::string> images = {
      "btn_exit.png", "btn_fallback.png", "btn_main.png", "btn_next.png", "btn_prev.png", "btn_retry.png",
      "btn_sound_close.png", "btn_sound_open.png", "btn_start.png", "btn_start1.png",
      "ball.png", "ball_selected.png",
      "game_bushu.png", "game_gate.png", "game_jilu.png", "game_time.png", "game_star.png",
      "game_top.png", "game_top_small.png", "gatebg.png", "menubg.png", "progess.png", "progessbg.png",
      "resultbg.png", "resultbg_fail.png", "resultbg_finish.png", "resultbg_success.png", "sunshine.png",
      "yszc_bg.png", "yszc_btn_cancel.png", "yszc_btn_ok.png", "yszc_showbtn1.png", "yszc_showbtn2.png",
      "yszc_blackbg.png", "yszc_btn_back.png", "yszc_btn_second_exit.png", "yszc_btn_second_ok.png"};
  // clang-format on
  const auto addFamilies = [&](int count, std::initializer_list<const char*> prefixes) {
    // The names alternate between the prefixes: number 1 of each, then number 2. Two prefixes with
    // a count of 4 add 8 names.
    for (int i = 1; i <= count; ++i) {
      for (const char* prefix : prefixes) images.push_back(numbered(prefix, i));
    }
  };
  addFamilies(3, {"bigboom_"});
  addFamilies(4, {"gatebg_", "fog_"});
  addFamilies(6, {"firework"});
  addFamilies(8, {"title_"});
  return images;
}

}  // namespace

ScenePtr LoadingSence::createScene(SceneMaker nextScene) {
  return makeScene<LoadingSence>(std::move(nextScene));
}

void LoadingSence::init() {
  addBackground(*this, kBackground);
  addLabel(*this, texts().get("loading"), {.size = 30}, percent(50, 55));
  percentageLabel = &addLabel(*this, "0%", {.size = 30}, percent(50, 48));

  const std::vector<std::string> images = sharedImages();
  // Set before the first preload, because loadingCallBack divides by it and compares with it;
  // counting up inside the loop could make an early report look like the last.
  queued = static_cast<int>(images.size());
  for (const std::string& image : images) {
    textures().preload(image, [this](const TexturePtr&) { loadingCallBack(); });
  }
  // Not part of `queued`, so the change of scene does not wait for this sound.
  audio().preloadEffect("ef_btn.mp3");
}

void LoadingSence::loadingCallBack() {
  ++reported;
  // Multiplying first keeps the whole-number division from giving 0 until the end: with 62
  // pictures queued, 31 reports give 3100 / 62 = 50.
  percentageLabel->setText(std::to_string(reported * 100 / queued) + "%");
  if (reported == queued) director().replaceScene(nextScene());
}

}  // namespace sprout
