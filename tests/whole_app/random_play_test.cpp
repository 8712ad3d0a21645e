// Random input on every screen. SPROUT_EVENTS sets how many events each game gets; a long run belongs
// under the sanitizers.
#include "support/app_test.h"
#include "support/monkey.h"
#include "support/process.h"

namespace sprout {
namespace {

constexpr int kShell = 0;
constexpr int kEventsPerVisit = 400;

std::vector<int> shellAndGames() {
  std::vector<int> numbers = {kShell};
  for (const Game& game : allGames()) numbers.push_back(game.number);
  return numbers;
}

class RandomPlay : public AppTest, public testing::WithParamInterface<int> {
 protected:
  // One visit in four begins on the game's first screen, the others in one of its levels.
  void visit() {
    const Game* game = findGame(GetParam());
    app.seed = monkey.below(1000);
    if (!game) return app.open("");
    const bool isFromTheStart = monkey.below(4) == 0;
    app.open(game->asset(isFromTheStart ? "" : ":" + std::to_string(1 + monkey.below(game->count))));
  }

  Monkey monkey{app, static_cast<unsigned>(GetParam())};
};

TEST_P(RandomPlay, BreaksNothing) {
  const int events = numberFromEnvironment("SPROUT_EVENTS", 2000);
  for (int event = 0; event < events; ++event) {
    if (event % kEventsPerVisit == 0) visit();
    monkey.act();
    if (director().hasEnded()) app.launch();
    app.takeSounds();
  }
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::ValuesIn(shellAndGames()), testing::PrintToStringParamName());

}  // namespace
}  // namespace sprout
