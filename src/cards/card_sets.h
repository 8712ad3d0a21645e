// What tells the seven sets of picture cards apart.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace sprout {

enum class CardSound { Call, ChineseName, EnglishName };

struct CardSet {
  struct Paging {
    std::string previousArrow;
    std::string nextArrow;
    std::string selectedDot;
  };
  struct DialogImages {
    std::string panel;
    std::string namePlate;
    std::string nextButton;
    std::string previousButton;
  };

  int number;
  int cardCount;
  std::vector<Vec2> slots;  // one for each card of a page
  float cardScale;
  bool scalesUniformly = false;
  std::string backImage;
  Vec2 backPosition;
  std::optional<Paging> paging = std::nullopt;  // a set of one page has none

  DialogImages dialog;
  float pictureScale = 0.9f;
  double labelPercentX = 54;
  float chineseSize = 28;
  float englishSize = 28;
  CardSound openingSound;
  CardSound pictureSound;

  // Cards count from 1.
  std::string picture(int id) const;
  std::string sound(CardSound which, int id) const;
  std::string chineseName(int id) const;
  std::string englishName(int id) const;
};

// The number must be that of a set, 61 to 67.
const CardSet& cardSet(int number);

}  // namespace sprout
