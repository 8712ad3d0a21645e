/*
 * Builds scenes from small generated pictures, has the engine draw them, and judges the result by
 * single pixels or by comparing whole screenshots. Scene positions and `pixel` count from the
 * bottom left, while rows of an Image count from the top, so height 700 of the 800 is row 100.
 * Pictures of two colours have the first on the left, which shows turns and flips. Where drawing
 * takes a short cut, such as skipping a frame or painting part of one, the test draws the same
 * scene the long way too or counts the frames presented. Reports are taken from the app, so that
 * each check sees those since the last one.
 */
#include "engine/silhouette.h"
#include "engine/stage.h"
#include "engine/strings.h"
#include "engine/tile_map.h"

#include <random>

namespace sprout {
namespace {

class Drawing : public Stage {
 protected:
  // Both images must be of one size, since b is read at the indexes of a. Pixels are compared by
  // LooksLike and not by equality, so slight rounding between two ways of drawing does not count.
  static int differingPixels(const Image& a, const Image& b) {
    int differing = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
      if (!testing::Value(a.pixels[i], LooksLike(b.pixels[i]))) ++differing;
    }
    return differing;
  }
};

TEST_F(Drawing, RotatesClockwiseAndPlacesChildrenFromTheBottomLeft) {
  // At scale 2 the sprite is 200 by 40. Turned by 90 degrees it covers x from 180 to 220 and y
  // from 200 to 400, with its red left end on top. The child sits at the parent's bottom left
  // corner, which the turn takes from (100, 280) to (180, 400).
  Sprite& parent = addSprite(scene, picture(100, 20, kRed, kBlue), {200, 300}, {.scale = 2});
  addSprite(parent, picture(4, 4, kGreen), {0, 0});
  parent.setRotation(90);
  EXPECT_THAT(pixel(200, 380), LooksLike(kRed));
  EXPECT_THAT(pixel(200, 220), LooksLike(kBlue));
  EXPECT_THAT(pixel(180, 400), LooksLike(kGreen));
  // Inside the box as it was before the turn, outside it now.
  EXPECT_THAT(pixel(260, 300), LooksLike(kBlack));

  parent.setVisible(false);
  // Whether a point is inside goes by the turned box, and a hidden sprite still answers.
  EXPECT_TRUE(parent.contains({219.9, 399.9}));
  EXPECT_FALSE(parent.contains({221, 300}));
  parent.setRotation(0);
  EXPECT_TRUE(parent.contains({300, 320})) << "the edges belong to the box";
}

TEST_F(Drawing, GoesByDepthThenByOrderOfAdding) {
  const std::string green = picture(10, 10, kGreen);
  Sprite& red = addSprite(scene, picture(10, 10, kRed), {5, 5}, {.z = 1});
  addSprite(scene, green, {5, 5});
  addSprite(scene, picture(10, 10, kBlue), {5, 5});
  // Red was added first and lies on top by its depth alone. Once its depth is -1, blue wins over
  // the first green as the later of two at equal depth.
  EXPECT_THAT(pixel(5, 5), LooksLike(kRed));
  red.setZOrder(-1);
  EXPECT_THAT(pixel(5, 5), LooksLike(kBlue));
  // Quads of one picture are drawn together, but not past another that they overlap.
  addSprite(scene, green, {8, 8});
  // This green covers 3 to 13 and blue covers 0 to 10. Drawn together with the first green, which
  // comes before blue, it would be hidden here.
  EXPECT_THAT(pixel(8, 8), LooksLike(kGreen));
  EXPECT_THAT(pixel(2, 2), LooksLike(kBlue));
}

TEST_F(Drawing, FlipsFadesAndFiltersWithoutADarkFringe) {
  addSprite(scene, picture(480, 800, kWhite), kCanvas.centre());
  Sprite& sprite = addSprite(scene, picture(2, 2, kWhite, {0, 0, 0, 0}), {100, 100}, {.scale = 50});
  // The sprite covers 50 to 150, so this is the seam where white blends into clear black. Over
  // white the blend must stay white; mixing the colours without regard to alpha would leave a grey
  // line.
  EXPECT_THAT(pixel(100, 100), LooksLike(kWhite));
  sprite.setImage(picture(2, 2, kRed, kBlue));
  sprite.setFlippedX(true);
  sprite.setOpacity(128);
  // The flip brings blue to the left. At opacity 128 over white, red and green keep 255 - 128 =
  // 127, and blue stays 255.
  EXPECT_THAT(pixel(55, 100), LooksLike(Color{127, 127, 255}));
}

TEST_F(Drawing, APictureAtItsOwnSizeIsSharpWhileAScaledCopyOfItIsSmooth) {
  const std::string halves = picture(2, 2, kRed, kBlue);
  addSprite(scene, halves, {300, 300}, {.scale = 50});
  addSprite(scene, halves, {100.5, 100.5});
  // The same picture is scaled, then at its own size, then scaled again, so smoothing set for one
  // sprite and left on or off for the next would show.
  addSprite(scene, halves, {200, 300}, {.scale = 50});
  // Centred on 100.5, the two columns would straddle pixels from 99.5 to 101.5. They are moved
  // onto whole pixels, so 100 is pure red and 101 pure blue.
  EXPECT_THAT(pixel(100, 100), LooksLike(kRed));
  EXPECT_THAT(pixel(101, 100), LooksLike(kBlue));
  // The centre of a scaled copy lies midway between its two columns, hence half of each colour.
  for (const int x : {200, 300}) EXPECT_THAT(pixel(x, 300), LooksLike(Color{127, 0, 127})) << x;
}

TEST_F(Drawing, AProgressBarShowsTheLeftPartOfItsPicture) {
  auto& bar = place(scene, std::make_unique<ProgressTimer>(picture(100, 10, kRed, kBlue)), {50, 5});
  bar.runAction(progressTo(1, 100));
  // After 0.6 of the second the bar shows 60 of its 100 pixels. The picture is not squeezed into
  // them: the change from red to blue stays at 50.
  app.advance(0.6);
  EXPECT_THAT(pixel(45, 5), LooksLike(kRed));
  EXPECT_THAT(pixel(58, 5), LooksLike(kBlue));
  EXPECT_THAT(pixel(62, 5), LooksLike(kBlack));
}

// A picture decoded ahead goes to the front of the loaders' queue and to nobody but `get`.
TEST_F(Drawing, APictureDecodedAheadIsGotWhileThePreloadsGoOn) {
  constexpr int kPreloads = 8;
  int delivered = 0;
  for (int i = 0; i < kPreloads; ++i) {
    textures().preload(picture(256, 256, kRed), [&](const TexturePtr&) { ++delivered; });
  }
  const std::string ahead = picture(3, 5, kGreen);
  textures().decodeAhead(ahead);
  textures().decodeAhead("missing.png");
  // No frame has been advanced since the request, so `get` itself has to wait for the decoding if
  // it is not done.
  EXPECT_EQ(textures().get(ahead)->size(), Size(3, 5));
  EXPECT_EQ(textures().get("missing.png")->size(), Size());
  // The missing picture was asked for twice, ahead and by `get`, and is reported once.
  EXPECT_THAT(app.takeProblems(), SizeIs(1));
  while (delivered < kPreloads) app.advance();
  // One frame more, in which a picture delivered twice would raise the count above 8.
  app.advance();
  EXPECT_EQ(delivered, kPreloads);
}

TEST_F(Drawing, ARenderTextureKeepsItsInkAndSavesItWithStraightAlpha) {
  // As large as the canvas and centred on it, so that positions on the pad and on the screen are
  // the same.
  auto& pad = place(scene, std::make_unique<RenderTexture>(kCanvas), kCanvas.centre());
  Sprite ink(picture(10, 10, {255, 0, 0, 128}));
  pad.stamp(ink, {{100, 700}});
  EXPECT_THAT(pixel(100, 700), LooksLike(Color{128, 0, 0}));

  ASSERT_TRUE(pad.saveToFile(app.dataDir() / "ink.png"));
  const Image saved = Image::load(app.dataDir() / "ink.png").value();
  // The file must hold red 255 with alpha 128, which loading turns into 128. Had the multiplied
  // red of 128 been saved, loading would give about 64.
  EXPECT_THAT(saved.at(100, 100), LooksLike(Color{128, 0, 0})) << "loading multiplies by alpha once more";
  // An image saved upside down would have its ink in this row.
  EXPECT_EQ(saved.at(100, 700).a, 0);

  pad.clear();
  EXPECT_THAT(pixel(100, 700), LooksLike(kBlack));
  EXPECT_FALSE(pad.saveToFile(app.dataDir() / "no such folder" / "ink.png"));
  EXPECT_THAT(app.takeProblems(), SizeIs(1));
}

TEST_F(Drawing, AWindowOfOtherProportionsIsLetterboxed) {
  app.windowSize = {400, 400};
  // The square of 400 is enlarged by 480 / 400 = 1.2 to 480 by 480. It takes heights 160 to 640 of
  // the 800, leaving a bar of 160 at either end. The sprite is 1000 wide, so where red ends is the
  // bar's doing and not its own.
  addSprite(app.startEngine(), picture(10, 10, kRed), {200, 200}, {.scale = 100});
  EXPECT_THAT(pixel(2, 165), LooksLike(kRed));
  EXPECT_THAT(pixel(240, 155), LooksLike(kBlack));
  EXPECT_THAT(pixel(240, 645), LooksLike(kBlack));
}

// A still screen costs nothing: a frame is presented only when its picture differs from the last one.
TEST_F(Drawing, PresentsAFrameOnlyWhenSomethingDrawnChanges) {
  addSprite(scene, picture(480, 800, kWhite), kCanvas.centre());
  Sprite& red = addSprite(scene, picture(40, 40, kRed), {100, 100});
  Sprite& blue = addSprite(scene, picture(40, 40, kBlue), {120, 120});
  Label& label = addLabel(scene, "1", {.size = 30, .color = kBlack}, {300, 300});
  auto& pad = place(scene, std::make_unique<RenderTexture>(Size(100, 100)), {300, 600});
  Sprite ink(picture(10, 10, kGreen));
  const std::string green = picture(40, 40, kGreen);
  struct Change {
    std::string name;
    std::function<void()> make;
    int presented = 1;
  };
  // The order matters, as each change starts from what the earlier ones left. The same tenth of a
  // pixel is rounded away before the sprite is scaled and shows after it.
  const Change changes[] = {
      {"nothing", [] {}, 0},
      {"a move",
       [&] {
         red.setPosition({101, 100});
       }},
      // A picture at its own size is drawn on whole pixels.
      {"a move by a tenth of a pixel",
       [&] {
         red.setPosition({101.1, 100});
       },
       0},
      {"a scale", [&] { red.setScale(uniform(1.5)); }},
      {"a move by a tenth of a pixel, scaled",
       [&] {
         red.setPosition({101.2, 100});
       }},
      {"a turn", [&] { red.setRotation(10); }},
      {"a fade", [&] { red.setOpacity(200); }},
      {"a tint",
       [&] {
         red.setColor({200, 255, 255});
       }},
      {"another picture", [&] { red.setImage(green); }},
      {"a text", [&] { label.setText("2"); }},
      {"hiding", [&] { blue.setVisible(false); }},
      {"showing", [&] { blue.setVisible(true); }},
      {"the order", [&] { red.setZOrder(1); }},
      {"a new node",
       [&] {
         addSprite(scene, green, {400, 100});
       }},
      {"a removed node", [&] { scene.children().back()->removeFromParent(); }},
      {"ink",
       [&] {
         // Here only the content of the pad's texture changes; no node moves or gets another
         // property.
         pad.stamp(ink, {{50, 50}});
       }},
      {"a move outside the window",
       [&] {
         blue.setPosition({-500, 120});
       }},
      {"a move that stays outside",
       [&] {
         blue.setPosition({-600, 120});
       },
       0},
  };
  for (const auto& [change, make, presented] : changes) {
    // Whatever the previous change left to draw is presented before counting starts.
    app.advance();
    engine().drawFrame();
    const int before = Driver::display().presentCount();
    make();
    app.advance();
    engine().drawFrame();
    EXPECT_EQ(Driver::display().presentCount() - before, presented) << change;
    // A second frame without a change must add nothing, even after a change that was presented:
    // the frame just drawn has to become the one compared with.
    engine().drawFrame();
    EXPECT_EQ(Driver::display().presentCount() - before, presented) << change << ", and once more unchanged";
  }
}

// Where a frame changes little, only that is painted again: the result must be the whole frame's, on a
// screen that keeps its picture as well as through a picture of the screen.
TEST_F(Drawing, AFramePaintedWhereItChangedLooksLikeOnePaintedWhole) {
  // The painter outlives this test, and a failing ASSERT returns at once, so its setting is put
  // back by a destructor.
  const struct Restore {
    ~Restore() { painter().setScreenKeepsItsPicture(false); }
  } restore;
  addSprite(scene, picture(480, 800, kWhite, kGreen), kCanvas.centre());
  std::vector<Sprite*> sprites;
  for (int i = 0; i < 6; ++i) {
    // The sprites stand 50 apart, 30 wide and 50 high, in alternating depths, so moves and turns
    // soon make them overlap and the order of painting counts.
    sprites.push_back(&addSprite(scene, picture(30, 50, kRed, kBlue), {60.0f + 50 * i, 400}, {.z = i % 2}));
  }
  auto& clipped = addLabel(scene, "花", {.size = 40, .color = kBlack}, {240, 700});
  // A fixed seed repeats the same changes in every run, so a failing step can be found again.
  std::mt19937 random(7);
  const auto any = [&](int bound) { return static_cast<int>(random() % bound); };
  const auto change = [&] {
    Sprite& sprite = *sprites[any(sprites.size())];
    switch (any(4)) {
      // Whole pixels across, from -10 to 10, but half pixels upwards, from -10.5 to 9.5, so
      // positions that need rounding occur too.
      case 0: sprite.setPosition(sprite.position() + Vec2(any(21) - 10, any(21) - 10.5f)); break;
      case 1: sprite.setOpacity(any(256)); break;
      case 2: sprite.setZOrder(any(3) - 1); break;
      case 3: sprite.setRotation(any(90)); break;
    }
  };
  for (const bool screenKeepsItsPicture : {false, true}) {
    painter().setScreenKeepsItsPicture(screenKeepsItsPicture);
    for (int step = 0; step < 40; ++step) {
      // Through the picture of the screen, the first frames after a whole one go straight to the screen,
      // then one paints the picture whole again; only the next paints just where it changed.
      for (int frame = 0; frame < 3; ++frame) {
        change();
        app.screenshot();
      }
      change();
      // Rarely, at steps 9, 19, 29 and 39, a text changes as well, along with the sprite changed
      // just before.
      if (step % 10 == 9) clipped.setText(clipped.text() == "花" ? "草" : "花");
      const Image changed = app.screenshot();
      // Without a last frame to compare with, the next one is painted whole. Nothing changes
      // between the two shots, so any difference comes from painting in part.
      painter().forgetLastFrame();
      ASSERT_EQ(differingPixels(changed, app.screenshot()), 0)
          << "step " << step << (screenKeepsItsPicture ? ", on the screen" : ", through its picture");
    }
  }
}

// A picture with clear parts is painted only within its silhouette, which must hold all it shows, turned and
// scaled as it may be: corners cut off a soft diamond, a star about a sun with rays.
TEST_F(Drawing, APictureWithClearPartsLooksTheSamePaintedWithinItsSilhouette) {
  // Sides and shares of pixels from the centre to how much shows.
  using Alpha = std::function<int(Vec2 offset, float side)>;
  // For a side of 160 this is 320 at the centre, cut to 255 later, and falls by 4 a pixel to 0
  // where the two distances add up to 80. The edge is thus soft over some 64 pixels.
  const Alpha diamond = [](Vec2 offset, float side) {
    return static_cast<int>(2 * (side - 2 * (std::abs(offset.x) + std::abs(offset.y))));
  };
  // Each tenth of a turn begins with a ray over 0.3 of its angle. For a side of 400 a ray reaches
  // 196 pixels and the disc between rays about 67, so 98 pixels out a ray has alpha 127 and the
  // gaps are clear. Taking the fraction by `floor` keeps the rays regular for the negative angles
  // of `atan2` too.
  const Alpha sun = [](Vec2 offset, float side) {
    constexpr int kRays = 10;
    const float turns = std::atan2(offset.y, offset.x) / (2 * std::numbers::pi_v<float>)*kRays;
    const bool isRay = turns - std::floor(turns) < 0.3f;
    const float reach = isRay ? side / 2 - 4 : side / 6;
    return static_cast<int>(255 * (1 - offset.length() / reach));
  };
  // Barely there all round, where a silhouette saves nothing: the picture is painted whole.
  const auto soft = [&](const char* name, const Alpha& alpha, int side, bool markTheEdge,
                        size_t leastCorners) {
    Image image(side, side);
    for (int row = 0; row < side; ++row) {
      for (int x = 0; x < side; ++x) {
        const bool isEdge = x == 0 || row == 0 || x == side - 1 || row == side - 1;
        const Vec2 offset(x + 0.5f - side / 2.0f, row + 0.5f - side / 2.0f);
        // A border of alpha 1 makes the picture show something in every corner, which leaves no
        // clear part to cut off. It is next to invisible, so both versions should look alike on
        // the screen.
        const int a = markTheEdge && isEdge ? 1 : std::clamp(alpha(offset, static_cast<float>(side)), 0, 255);
        // Green grows with x, so a picture shifted or stretched by its silhouette would differ in
        // colour and not only at its edges.
        image.at(x, row) =
            premultiplied({255, static_cast<std::uint8_t>(x), 0, static_cast<std::uint8_t>(a)});
      }
    }
    const std::optional<Silhouette> silhouette = silhouetteOf(image);
    EXPECT_EQ(silhouette.has_value(), !markTheEdge) << name;
    if (silhouette) {
      // A rough outline, such as a plain box, would pass the comparison of pictures below but has
      // too few corners for this.
      EXPECT_GE(silhouette->size(), leastCorners) << name;
    }
    // The flag becomes part of the name, so the two versions are two files and neither is taken
    // for the other.
    const Path file = app.dataDir() / numbered(name, markTheEdge);
    image.savePng(file);
    return file.string();
  };
  addSprite(scene, picture(480, 800, kBlue), kCanvas.centre());
  Sprite& within = addSprite(scene, picture(4, 4, kBlue), {240, 400});
  for (const auto& [name, alpha, side, leastCorners] :
       {std::tuple{"diamond", diamond, 160, 8}, {"sun", sun, 400, 20}}) {
    const std::string clipped = soft(name, alpha, side, false, leastCorners);
    const std::string whole = soft(name, alpha, side, true, 0);
    for (const float turn : {0.0f, 17.0f, 45.0f, 90.0f, 200.0f}) {
      // The last scale is uneven and mirrors the picture, which reverses the direction in which
      // its outline runs.
      for (const Scale scale : {uniform(1), uniform(0.6), Scale{1.1, -0.7}}) {
        within.setImage(clipped);
        within.setRotation(turn);
        within.setScale(scale);
        const Image shot = app.screenshot();
        within.setImage(whole);
        EXPECT_EQ(differingPixels(shot, app.screenshot()), 0)
            << name << " turned " << turn << ", scaled " << scale.x;
      }
    }
  }
}

class Text : public Stage {
 protected:
  // The box is as wide as that many full-width characters at size 20, and its height of 0 sets no
  // limit.
  std::vector<std::string> wrap(const std::string& text, float widthInCharacters) {
    std::vector<std::string> lines;
    // The label is declared in the loop's head so that it lives as long as its lines are read.
    for (const Label label(text, {.size = 20, .box = {20 * widthInCharacters, 0}});
         const auto& line : label.lines()) {
      lines.push_back(encodeUtf8(line.text));
    }
    return lines;
  }

  // The box around the bright pixels.
  Rect inkBox() {
    // Bright means green of at least 128, which holds for white and green text. Rows run
    // downwards, so the last one found is the bottom, and it is turned into a height from below
    // for the result. Without any ink the width and height come out negative.
    const Image shot = app.screenshot();
    int left = shot.width, right = 0, top = shot.height, bottom = 0;
    for (int row = 0; row < shot.height; ++row) {
      for (int x = 0; x < shot.width; ++x) {
        if (shot.at(x, row).g < 128) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, row);
        bottom = row;
      }
    }
    return {left, shot.height - bottom, right - left, bottom - top};
  }
};

TEST_F(Text, WrapsBetweenCharactersAndWordsAndKeepsPunctuationOffTheStart) {
  // Five characters would fit, but the comma may not begin a line, so the character before it
  // moves down with it.
  EXPECT_THAT(wrap("床前明月光，疑是", 5), ElementsAre("床前明月", "光，疑是"));
  // An opening bracket may not end a line, so the first line stops at two characters although
  // three fit.
  EXPECT_THAT(wrap("读了《静夜思》", 3), ElementsAre("读了", "《静夜", "思》"));
  // The space stays on the line it ends, and an empty line is kept.
  EXPECT_THAT(wrap("good morning\n\n好", 5), ElementsAre("good ", "morning", "", "好"));
}

TEST_F(Text, ShowsCentredAtItsScaledSizeInItsColour) {
  addLabel(scene, "国", {.size = 20, .color = kGreen}, {240, 400}, {.scale = 5});
  const Rect ink = inkBox();
  EXPECT_THAT(ink.centre(), IsWithin(5, Vec2(240, 400)));
  EXPECT_NEAR(ink.height, 85, 10);
  // Row 400 is the middle, and 5 pixels in is within the left stroke of the character's frame.
  // Equality and not LooksLike is asked for, since even a slight blur counts.
  EXPECT_EQ(app.screenshot().at(static_cast<int>(ink.x) + 5, 400), kGreen)
      << "a stretched raster would be blurred";
}

TEST_F(Text, StartsAtTheTopLeftOfItsBoxAndIsCutOffAtItsBottom) {
  const Label& label = addLabel(scene, "国国国国国国国国", {.size = 40, .box = {100, 80}}, {240, 400});
  // Two characters of 40 fit into 100, so eight make four lines of 50 each. The size is that of
  // the whole text, though the box shows only 80 of its 200.
  EXPECT_EQ(label.textSize(), Size(80, 200));
  const Rect ink = inkBox();
  EXPECT_NEAR(ink.x, 195, 5);
  EXPECT_NEAR(ink.maxY(), 433, 6);
  // The box runs from 360 to 440. The second line would reach down to 340, so ink that ends at 360
  // has been cut there.
  EXPECT_NEAR(ink.y, 360, 2);
}

TEST_F(Text, ABitmapFontDrawsItsDigits) {
  place(scene, std::make_unique<BitmapLabel>("120", "num.fnt"), {240, 400});
  EXPECT_THAT(inkBox().centre(), IsWithin(5, Vec2(240, 400)));
  EXPECT_NEAR(inkBox().width, 75, 10);
}

TEST_F(Drawing, ATileMapRunsFromItsTopRowAndGivesObjectsFromTheBottomLeft) {
  app.overrideAsset("map.tmx",
                    R"(<map orientation="orthogonal" width="2" height="2" tilewidth="10" tileheight="10">
      <tileset firstgid="1" tilecount="2" columns="2"><image source=")" +
                        picture(20, 10, kRed, kBlue) + R"("/></tileset>
      <layer name="ground"><data encoding="csv">1,0,
        1,2</data></layer>
      <objectgroup name="things"><object name="door" type="7" x="3" y="4" height="5"/></objectgroup></map>)");
  TileMap& map = scene.addChild(TileMap::load("map.tmx", {"ground"}));
  // Rows count from the top, so this clears the bottom left tile. With the 0 in the first row, red
  // remains at the top left and blue at the bottom right.
  map.layer("ground")->removeTile(0, 1);
  EXPECT_THAT(pixel(5, 15), LooksLike(kRed));
  EXPECT_THAT(pixel(15, 5), LooksLike(kBlue));
  EXPECT_THAT(pixel(5, 5), LooksLike(kBlack));
  map.layer("ground")->setTileScale(1.6f);
  // Each tile grows about its own centre: blue, centred on (15, 5), now spans x from 7 to 23 and
  // covers part of the cleared place.
  EXPECT_THAT(pixel(8, 2), LooksLike(kBlue));
  const MapObject door = map.objects("things").at(0);
  // The file measures y down to the object's top edge. From below, its bottom edge is at 20 - 4 -
  // 5 = 11.
  EXPECT_THAT(door.position, IsAt({3, 11}));
  EXPECT_EQ(door.number("type"), 7);

  // A layer the map lacks makes the whole load fail, with one report.
  EXPECT_EQ(TileMap::load("map.tmx", {"walls"}), nullptr);
  EXPECT_THAT(app.takeProblems(), SizeIs(1));
}

class Transitions : public Stage {
 protected:
  // One colour fills the whole scene, so any single pixel tells which of the two scenes is seen
  // there.
  ScenePtr filled(Color color) {
    auto next = std::make_unique<Scene>();
    addSprite(*next, picture(480, 800, color), kCanvas.centre());
    return next;
  }
};

TEST_F(Transitions, AreDrawnOnTheWayFromRedToBlue) {
  struct Case {
    Transition transition;
    Vec2 stillOld;
    Vec2 alreadyNew;
  };
  // The points are taken halfway through. A slide has its border at 240 then, so 230 and 250 lie
  // on either side of it. The columns are 160 wide: the outer ones already show the new scene at
  // the top, the middle one at the bottom.
  const Case cases[] = {
      {Transition::FadeDown, {240, 100}, {240, 700}},
      {Transition::SplitColumns, {240, 700}, {80, 700}},
      {Transition::SplitColumns, {400, 100}, {240, 100}},
      {Transition::SlideFromLeft, {250, 400}, {230, 400}},
      {Transition::SlideFromRight, {230, 400}, {250, 400}},
      {Transition::PageForward, {20, 400}, {400, 400}},
      {Transition::PageBackward, {400, 400}, {20, 400}},
  };
  // Dark shades pass, as on a page being turned, but a mixture of both scenes does not.
  const auto isRed = testing::Truly([](Color c) { return c.r > 150 && c.b == 0; });
  const auto isBlue = testing::Truly([](Color c) { return c.b > 150 && c.r == 0; });
  // The red scene is put up first each time, since the case before was left in the middle of its
  // transition.
  const auto begin = [&](Transition transition, double seconds) {
    director().replaceScene(filled(kRed));
    director().replaceScene(filled(kBlue), transition, 1);
    app.advance(seconds);
  };
  for (const auto& [transition, stillOld, alreadyNew] : cases) {
    SCOPED_TRACE(static_cast<int>(transition));
    begin(transition, 0.5);
    EXPECT_THAT(pixel(stillOld.x, stillOld.y), isRed);
    EXPECT_THAT(pixel(alreadyNew.x, alreadyNew.y), isBlue);
  }
  begin(Transition::Fade, 0.5);
  // Both scenes are mixed, half and half; a fade by way of black would be dark here.
  EXPECT_THAT(pixel(240, 400), LooksLike(Color{128, 0, 128}));
  begin(Transition::FlipX, 0.4);
  EXPECT_THAT(pixel(240, 400), isRed);
  // The turning picture has become narrower, so the old scene no longer reaches the edge though it
  // still fills the middle. By 0.6 the new one faces the viewer.
  EXPECT_THAT(pixel(20, 400), Not(isRed));
  app.advance(0.2);
  EXPECT_THAT(pixel(240, 400), isBlue);
}

TEST_F(Transitions, FreezeTheOldSceneRunTheNewOneAndThenFreeTheOldPictures) {
  int oldTicks = 0, newTicks = 0;
  // Only the name is kept. Holding the texture itself could keep it from being freed.
  const std::string oldPicture = scene.add<Sprite>(picture(4, 4, kRed)).image();
  const std::string preloaded = picture(4, 4, kGreen);
  bool isLoaded = false;
  textures().preload(preloaded, [&](const TexturePtr&) { isLoaded = true; });
  while (!isLoaded) app.advance();

  scene.schedule(0.1, [&] { ++oldTicks; });
  ScenePtr next = filled(kBlue);
  // The timer is set before the scene is handed over, as `next` is empty after the move. It runs
  // during the transition, hence ten ticks in that one second.
  next->schedule(0.1, [&] { ++newTicks; });
  director().replaceScene(std::move(next), Transition::Fade, 1);
  app.advance(1);
  EXPECT_FALSE(director().isChangingScene());
  EXPECT_EQ(oldTicks, 0);
  EXPECT_EQ(newTicks, 10);
  EXPECT_FALSE(textures().contains(oldPicture));
  // Neither scene shows this picture, yet it stays: what was preloaded is not swept out with the
  // old scene's pictures.
  EXPECT_TRUE(textures().contains(preloaded));
}

}  // namespace
}  // namespace sprout
