// The one file that knows every screen.
#include "common/routes.h"

#include <map>

#include "action/coin_race/game_sence41.h"
#include "action/eat_and_grow/game_sence4.h"
#include "action/floating_hero/game_sence2.h"
#include "action/maze_escape/game_sence11.h"
#include "action/one_screen_maze/game_sence12.h"
#include "action/platformer/game_sence1.h"
#include "action/toy_tanks/game_sence3.h"
#include "boards/car_park/game_sence34.h"
#include "boards/colour_flood/game_sence32.h"
#include "boards/lights/game_sence31.h"
#include "boards/rotation_picture/game_sence33.h"
#include "cards/number_cards.h"
#include "levelselect/level_select.h"
#include "puzzles/ball_and_bricks/game_sence21.h"
#include "puzzles/ball_sorting/game_sence35.h"
#include "puzzles/colour_rows/game_sence22.h"
#include "puzzles/fruit_link/game_sence23.h"
#include "puzzles/shape_drop/game_sence24.h"
#include "puzzles/stacking/game_sence13.h"
#include "puzzles/tile_swap/game_sence14.h"
#include "reading/classic_reader.h"
#include "reading/idiom_quiz/game_sence55.h"
#include "reading/poem_reader.h"
#include "reading/question_quiz/game_sence56.h"
#include "reading/reading_list.h"
#include "shell/gate_sence.h"
#include "shell/menu_sence.h"

namespace sprout::routes {
namespace {

using Route = ScenePtr (*)(int);

template <class Gate>
ScenePtr withMusic(int page) {
  return Gate::createScene(page, true);
}

template <class Classic>
ScenePtr withoutAutoPlay(int item) {
  return Classic::createScene(item, false);
}

// clang-format off
const std::map<int, Route> kFirstScreens = {
    {1, withMusic<Game1GateSence>},
    {2, withMusic<Game2GateSence>},
    {3, withMusic<Game3GateSence>},
    {4, withMusic<Game4GateSence>},
    {11, withMusic<Game11GateSence>},
    {12, withMusic<Game12GateSence>},
    {13, withMusic<Game13GateSence>},
    {14, withMusic<Game14GateSence>},
    {21, withMusic<Game21GateSence>},
    {22, withMusic<Game22GateSence>},
    {23, withMusic<Game23GateSence>},
    {24, withMusic<Game24GateSence>},
    {31, withMusic<Game31GateSence>},
    {33, withMusic<Game33GateSence>},
    {34, withMusic<Game34GateSence>},
    {35, withMusic<Game35GateSence>},
    {41, withMusic<Game41GateSence>},
    {51, Game51GateSence::createScene},
    {52, Game52GateSence::createScene},
    {53, Game53GateSence::createScene},
    {54, Game54GateSence::createScene},
    {55, withMusic<Game55GateSence>},
    {56, withMusic<Game56GateSence>},
    {61, Game61GateSence::createScene},
    {62, Game62GateSence::createScene},
    {63, Game63GateSence::createScene},
    {64, Game64GateSence::createScene},
    {65, Game65GateSence::createScene},
    {66, Game66GateSence::createScene},
    {67, Game67GateSence::createScene},
};

const std::map<int, Route> kPlayScreens = {
    {1, GameSence1::createScene},
    {2, GameSence2::createScene},
    {3, GameSence3::createScene},
    {4, GameSence4::createScene},
    {11, GameSence11::createScene},
    {12, GameSence12::createScene},
    {13, GameSence13::createScene},
    {14, GameSence14::createScene},
    {21, GameSence21::createScene},
    {22, GameSence22::createScene},
    {23, GameSence23::createScene},
    {24, GameSence24::createScene},
    {31, GameSence31::createScene},
    {32, GameSence32::createScene},
    {33, GameSence33::createScene},
    {34, GameSence34::createScene},
    {35, GameSence35::createScene},
    {41, GameSence41::createScene},
    {51, GameSence51::createScene},
    {52, withoutAutoPlay<GameSence52>},
    {53, withoutAutoPlay<GameSence53>},
    {54, withoutAutoPlay<GameSence54>},
    {55, GameSence55::createScene},
    {56, GameSence56::createScene},
};
// clang-format on

}  // namespace

ScenePtr menu() {
  return MenuSence::createScene();
}

ScenePtr catalogue() {
  return GateSence::createScene(settings().get(GateSence::kSavedItemKey, 1), true);
}

ScenePtr firstScreen(const Game& game, int place) {
  return kFirstScreens.at(game.number)(place);
}

ScenePtr play(const Game& game, int level) {
  return kPlayScreens.at(game.number)(level);
}

ScenePtr open(const Game& game, std::optional<int> level) {
  if (game.kind == GameKind::Single) return play(game, 1);
  if (level && game.kind != GameKind::Cards) return play(game, *level);
  return firstScreen(game, level.value_or(game.resumePlace()));
}

}  // namespace sprout::routes
