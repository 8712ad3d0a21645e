/*
 * Reads the cars' boxes off the screen, turns each into a lane of possible stops, and searches for
 * slides that clear the hero's way. A whole car park is packed into one integer, so that
 * arrangements can be compared, stored as map keys and ordered cheaply. The cars' order is shared
 * throughout: a car's index picks its three bits, its lane and its sprite, and index 0 is the
 * hero.
 */
#include "support/players/car_park_player.h"

#include <algorithm>
#include <bit>
#include <queue>
#include <unordered_map>

namespace sprout {
namespace {

// The 49 spaces fit the 64 bits of Spaces. A lane has at most 7 stops, so a stop fits in three
// bits, and a Parking has room for 21 cars.
constexpr int kSpaces = 7;  // along each side
constexpr Vec2 kTopLeftSpace = perMille(220, 570);
// The pitch is negative in y because rows count downwards while y runs up.
constexpr Vec2 kSpacePitch = perMille(112, -68);
constexpr Vec2 kWayOut = perMille(556, 600);
constexpr int kHero = 0;

using Spaces = std::uint64_t;   // a bit for each
using Parking = std::uint64_t;  // three bits for each car: how far along its lane it stands

int stopOf(Parking parking, int car) {
  return static_cast<int>(parking >> 3 * car & 7);
}

// Clears the car's old three bits before setting the new ones; stop must lie in 0 to 7, or it
// would spill into the next car's bits.
Parking withStop(Parking parking, int car, int stop) {
  return (parking & ~(Parking{7} << 3 * car)) | static_cast<Parking>(stop) << 3 * car;
}

struct Stop {
  Vec2 centre;
  Spaces covered = 0;
};
using Lane = std::vector<Stop>;  // from the top, or from the left

// A lane has 7 - length + 1 stops. An upright car of length 2 in column 3 covers at stop 1 the
// rows 1 and 2, which are bits 1 * 7 + 3 = 10 and 2 * 7 + 3 = 17.
Lane laneOf(const ParkedCar& car) {
  Lane lane(kSpaces - car.length + 1);
  for (int stop = 0; stop < std::ssize(lane); ++stop) {
    for (int along = stop; along < stop + car.length; ++along) {
      const int column = car.isUpright ? car.line : along, row = car.isUpright ? along : car.line;
      lane[stop].covered |= Spaces{1} << (row * kSpaces + column);
      lane[stop].centre += (kTopLeftSpace + Vec2(column * kSpacePitch.x, row * kSpacePitch.y)) / car.length;
    }
  }
  return lane;
}

// At the stop nearest to where it stands.
ParkedCar parkedOf(const Rect& box) {
  // The longer side gives the length at 50 to a space, rounded: a side of 140 gives 2.8, so 3.
  ParkedCar car{.isUpright = box.height > box.width,
                .length = static_cast<int>(std::lround(std::max(box.width, box.height) / 50))};
  const Vec2 offset = box.centre() - kTopLeftSpace;
  car.line =
      static_cast<int>(std::lround(car.isUpright ? offset.x / kSpacePitch.x : offset.y / kSpacePitch.y));
  const Lane lane = laneOf(car);
  const auto nearest = std::ranges::min_element(
      lane, {}, [&](const Stop& stop) { return distance(stop.centre, box.centre()); });
  car.stop = static_cast<int>(nearest - lane.begin());
  return car;
}

// Tries the most promising ways to park first: the way found is short, though not always the shortest.
class Search {
 public:
  explicit Search(std::vector<Lane> lanes) : lanes_(std::move(lanes)) {}

  // The steps from the start to one in which nothing is in the hero's way.
  std::vector<Parking> from(Parking start) {
    reach(start, start, 0);
    while (!open_.empty()) {
      const auto [rank, slides, parking] = open_.top();
      open_.pop();
      // The way includes the start, so a start that is already clear gives one step, and an empty
      // result means only that there is no way.
      if (obstacles(parking) == 0) return wayTo(parking);
      trySlides(parking, slides + 1);
    }
    return {};
  }

 private:
  using Candidate = std::tuple<int, int, Parking>;
  // The weight of a blocked space against a slide: 14 slides with one space blocked rank 26 and
  // are tried before 3 slides with two blocked, which rank 27.
  static constexpr int kSlidesPerObstacle = 12;

  Spaces taken(Parking parking) const {
    Spaces spaces = 0;
    for (int car = 0; car < std::ssize(lanes_); ++car) spaces |= lanes_[car][stopOf(parking, car)].covered;
    return spaces;
  }

  // Counts blocked spaces, not cars. The hero leaves towards stop 0, so the spaces of all lower
  // stops count, less its own: with length 2 at stop 4, spaces 0 to 3 of its lane remain.
  int obstacles(Parking parking) const {
    const Lane& lane = lanes_[kHero];
    const int hero = stopOf(parking, kHero);
    Spaces ahead = 0;
    for (int stop = 0; stop < hero; ++stop) ahead |= lane[stop].covered;
    return std::popcount(ahead & ~lane[hero].covered & taken(parking));
  }

  void reach(Parking parking, Parking previous, int slides) {
    // The first way to an arrangement is kept and later ones are dropped, which also keeps the
    // search from going round in circles. The start is its own predecessor, which is where wayTo
    // stops.
    if (!cameFrom_.try_emplace(parking, previous).second) return;
    open_.emplace(slides + kSlidesPerObstacle * obstacles(parking), slides, parking);
  }

  void trySlides(Parking parking, int slides) {
    const Spaces all = taken(parking);
    for (int car = 0; car < std::ssize(lanes_); ++car) {
      const Lane& lane = lanes_[car];
      const int here = stopOf(parking, car);
      const Spaces others = all & ~lane[here].covered;
      const auto isFree = [&](int stop) {
        return stop >= 0 && stop < std::ssize(lane) && !(lane[stop].covered & others);
      };
      for (const int way : {-1, 1}) {
        // Ends at the first stop that isn't free, so a car can't jump over another. Each stop
        // passed is reached as a single slide, however long.
        for (int stop = here + way; isFree(stop); stop += way)
          reach(withStop(parking, car, stop), parking, slides);
      }
    }
  }

  std::vector<Parking> wayTo(Parking end) const {
    std::vector way{end};
    while (cameFrom_.at(way.back()) != way.back()) way.push_back(cameFrom_.at(way.back()));
    std::ranges::reverse(way);
    return way;
  }

  std::vector<Lane> lanes_;
  std::unordered_map<Parking, Parking> cameFrom_;
  std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open_;
};

}  // namespace

std::optional<std::vector<PlannedSlide>> planSlides(const std::vector<ParkedCar>& cars) {
  std::vector<Lane> lanes;
  Parking start = 0;
  for (int car = 0; car < std::ssize(cars); ++car) {
    lanes.push_back(laneOf(cars[car]));
    start = withStop(start, car, cars[car].stop);
  }
  const std::vector<Parking> way = Search(lanes).from(start);
  if (way.empty()) return std::nullopt;
  std::vector<PlannedSlide> slides;
  for (size_t step = 1; step < way.size(); ++step) {
    // Neighbouring steps differ in one car's bits alone. If car 2 goes from stop 1 to 3, the
    // lowest differing bit is 7, and 7 / 3 = 2.
    const int car = std::countr_zero(way[step] ^ way[step - 1]) / 3;
    slides.push_back({car, stopOf(way[step], car)});
  }
  return slides;
}

std::vector<CarSlide> planCarPark(const Driver& app) {
  const std::vector<Sprite*> sprites = app.spritesStartingWith("game34_car");  // the hero's first
  std::vector<ParkedCar> cars;
  for (const Sprite* car : sprites) cars.push_back(parkedOf(app.boxOf(*car)));
  const auto plan = planSlides(cars);
  if (!plan) return {};
  std::vector<CarSlide> slides;
  // The lane depends on the car's shape and line, not on its stop, so the cars as first read still
  // serve after several slides.
  for (const auto& [car, stop] : *plan) slides.push_back({sprites[car], laneOf(cars[car])[stop].centre});
  slides.push_back({sprites[kHero], kWayOut});
  return slides;
}

void driveCar(Driver& app, const CarSlide& slide) {
  const Vec2 from = app.centreOf(*slide.car);
  app.press(from);
  app.slide(from, slide.to, 0.3);
  app.advance(0.3);  // the car trails the finger
  app.release(slide.to);
}

}  // namespace sprout
