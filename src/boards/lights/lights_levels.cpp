/*
 * Holds the boards as short strings and parses the one asked for into a grid and two lists of cell
 * numbers. The position in the table is the level number, so moving a row renumbers levels. Both
 * the row count and the column count are read from the spaces, so a board needs one space between
 * rows, none at the ends, and rows of equal length. Cells in neither list are lights that start
 * off.
 */
#include "boards/lights/lights_levels.h"

#include <algorithm>
#include <string_view>

namespace sprout {
namespace {

// The rows from the top: O is a light that is on, a dot one that is off, and a dash a place without one.
constexpr std::string_view kBoards[] = {
    "O.O ... O.O",                    // 1
    "O.. .O. ..O",                    // 2
    "O.O .O. O.O",                    // 3
    "O.O OOO O.O",                    // 4
    ".O. O.O .O.",                    // 5
    "... ... .O.",                    // 6
    "... .O. ...",                    // 7
    "O.O ... OOO",                    // 8
    "... ... ...",                    // 9
    "OOO O.O OOO",                    // 10
    "... .O. O..",                    // 11
    "..O OOO O..",                    // 12
    ".OO ... ... OO.",                // 13
    "O.O .O. .O. O.O",                // 14
    "O.O. O..O O.O.",                 // 15
    "--.-- -.OO- O...O -OO.- --.--",  // 16
    "O.O O.O O.O O.O",                // 17
    ".O. ... ... .O.",                // 18
    "..O O.O O.O O..",                // 19
    "O... .O.. O...",                 // 20
    "O.O O.. O.. .OO",                // 21
    ".O. OOO OOO .O.",                // 22
    "... .O. .O. ...",                // 23
    ".... ..O. ....",                 // 24
    ".OO. O..O .OO.",                 // 25
    ".... .... ....",                 // 26
    "O.O O.O ... O.O O.O",            // 27
    "... ... .O. ... ...",            // 28
    ".OOO. ..... .OOO.",              // 29
    "O.... OOO.. O....",              // 30
    "O.O O.O .O. O.O O.O",            // 31
    "OOO.. .O.O. ..OOO",              // 32
    "O.OO O..O .OO. .O..",            // 33
    ".OOO O.OO OO.O OOO.",            // 34
    "O.O. OOO. .OOO .O.O",            // 35
    "--O-- -...- O...O -...- --O--",  // 36
    "O..O .OO. .OO. O..O",            // 37
    ".O.O O... ...O O.O.",            // 38
    ".OO. OOOO OOOO .OO.",            // 39
    ".... .... .... ....",            // 40
    "-.O.- ..O.. OOOOO ..O.. -.O.-",  // 41
    "O.OOO .O.OO .O.OO O.OO. OOO..",  // 42
    "-..O- O.... ..O.. ....O -O..-",  // 43
    ".OOOO O.OOO OO.OO OOO.O OOOO.",  // 44
    "O.O.O ..O.. OOOOO ..O.. O.O.O",  // 45
    "..O.. O.O.O OO-OO ..O.. O.O.O",  // 46
    "-...- ..... ..O.. ..... -...-",  // 47
    "-.O.- .O.O. O...O .O.O. -.O.-",  // 48
    ".O.O- .-... ..... ...-. -O.O.",  // 49
    "-...- ..... ..... ..... -...-",  // 50
    ".O.O. OO.OO ..... OO.OO .O.O.",  // 51
    "O...O ..O.. .O.O. ..O.. O...O",  // 52
    "O...O ..... ..-.. ..... O...O",  // 53
    "O.O.O O.O.O ..-.. O.O.O O.O.O",  // 54
    "--.-- -...- ..O.. -...- --.--",  // 55
    "..... .O.O. ..-.. .O.O. .....",  // 56
    ".OOOO OOOOO OO.OO OOOOO OOOO.",  // 57
    "--.-- -...- ..... -...- --.--",  // 58
    ".O.O. O.O.O .O.O. O.O.O .O.O.",  // 59
    "....- .-... ..... ...-. -....",  // 60
};

}  // namespace

// Reads a board in one pass over its marks. Level 13, ".OO ... ... OO.", has three spaces and so 4
// rows, and its first space at index 3 gives 3 columns. Counting the marks without the spaces puts
// the lit lights at cells 2, 3, 10 and 11.
LightsLevel lightsLevel(int id) {
  // The empty level has a grid of 0 by 0, so loops over its cells do not run.
  if (id < 1 || id > std::ssize(kBoards)) return {};
  const std::string_view board = kBoards[id - 1];
  LightsLevel level;
  level.grid.rows = static_cast<int>(std::ranges::count(board, ' ')) + 1;
  // The index of the first space equals the length of the first row, which stands for the others
  // too.
  level.grid.columns = static_cast<int>(board.find(' '));
  int cell = 0;
  for (const char mark : board) {
    // Spaces do not advance the number, so it agrees with CellGrid, which counts on from one row
    // to the next without a gap. The count goes up before the mark is stored, because cells start
    // at 1.
    if (mark != ' ') ++cell;
    if (mark == '-') level.hiddenLights.push_back(cell);
    if (mark == 'O') level.onLights.push_back(cell);
  }
  return level;
}

// Searches the whole list, which is short: the largest boards have 25 cells.
bool LightsLevel::isHiddenLight(int cell) const {
  return std::ranges::count(hiddenLights, cell) > 0;
}

bool LightsLevel::isOnLight(int cell) const {
  return std::ranges::count(onLights, cell) > 0;
}

}  // namespace sprout
