/*
 * Runs one visit of writing practice, from the first character to the tenth. Moves of the finger
 * stamp ink on a texture as large as the canvas; save writes that texture to a picture file, then
 * a row that names it, and starts the put-away animation. When that ends, its callback steps to
 * the next character or leaves the screen. `hasInk`, `canWrite` and `isPuttingAway` decide which
 * buttons work, so `updateButtons` must follow a change to them.
 */
#include "cards/write_sence.h"

#include "cards/date_utils.h"
#include "cards/number_cards.h"
#include "cards/record_pictures.h"
#include "cards/record_screens.h"

namespace sprout {
namespace {

constexpr Vec2 kModelPosition = percent(30, 75);
// This is (240, 248) on the canvas, the same place as `kPadAnchor` in a saved picture: the two
// must change together.
constexpr Vec2 kPadPosition = percent(50, 31);
constexpr float kInkScale = 0.25f;
constexpr float kHopHeight = 50;
constexpr int kHops = 2;
constexpr int kPuffFrames = 4;

// One pixel apart, from `from` to just short of `to`.
std::vector<Vec2> dotsBetween(Vec2 from, Vec2 to) {
  const float length = distance(from, to);
  std::vector<Vec2> dots;
  // From (0, 0) to (3, 4) the length is 5, which gives dots at 0, 0.2, 0.4, 0.6 and 0.8 of the
  // way. Under one pixel there are none, and so no division by zero.
  for (int i = 0; i < static_cast<int>(length); ++i) dots.push_back(lerp(from, to, i / length));
  return dots;
}

}  // namespace

void Game67WriteSence::init() {
  addBackground(*this, "game67writebg.png");
  addSprite(*this, "game67write_demobg.png", kModelPosition, {.scale = 0.55});
  demoFont = &addSprite(*this, Game67GateSence::strokePicture(curFontNo), kModelPosition, {.scale = 0.35});
  playWord();

  const auto addCommand = [this](Command command, const std::string& image, Vec2 position) {
    return &addButton(*this, image, position, [this, command] { touchEvent(command); }, {.scale = 0.8});
  };
  backBtn = addCommand(Command::Back, "game67write_btn_back.png", percent(76, 85));
  clearBtn = addCommand(Command::Clear, "game67write_btn_clear.png", percent(76, 75));
  saveBtn = addCommand(Command::Save, "game67write_btn_save.png", percent(76, 65));
  // Only now, since it uses the clear and save buttons.
  updateButtons();

  userBg = &addSprite(*this, "game67write_userbg.png", kPadPosition, {.scale = 1.1});
  renderTexture = &place(*this, std::make_unique<RenderTexture>(kCanvas), kCanvas.centre());
  inkStamp.setScale(kInkScale);
}

void Game67WriteSence::keyback() {
  goTo(Game67GateSence::atStoredPage(), Transition::FadeDown);
}

void Game67WriteSence::onTouchesMoved(std::span<const Touch> touches) {
  const Touch& touch = touches.front();
  if (!canWrite || !userBg->contains(touch.location)) return;
  // Drawn back from the new place: the end left out is the previous one, where an earlier move on
  // the pad began its own dots.
  const std::vector<Vec2> dots = dotsBetween(touch.location, touch.previous);
  if (dots.empty()) return;
  renderTexture->stamp(inkStamp, dots);
  hasInk = true;
  updateButtons();
}

void Game67WriteSence::touchEvent(Command command) {
  if (command == Command::Back) return keyback();
  playButtonSound();
  if (command == Command::Clear) return clearImage();
  saveImage();
}

void Game67WriteSence::updateButtons() {
  clearBtn->setEnabled(hasInk && canWrite);
  // A second save during the put-away would be stored under the wrong character.
  saveBtn->setEnabled(hasInk && canWrite && !isPuttingAway);
}

void Game67WriteSence::clearImage() {
  renderTexture->clear();
  hasInk = false;
  updateButtons();
}

// The character is kept before it is praised: a refusal leaves the ink for another try, and nothing behind.
void Game67WriteSence::saveImage() {
  const Path path = freePicturePath();
  // The file comes before its row, so that no row names a picture that could not be saved.
  if (!renderTexture->saveToFile(path)) return playRefusalSound();
  if (!storeCharacter(path)) {
    std::error_code error;
    std::filesystem::remove(path, error);
    return playRefusalSound();
  }
  onImageSaved(path);
  clearImage();
  playEffect("ef_right.mp3");
}

void Game67WriteSence::onImageSaved(const std::string& path) {
  savedImagePath = path;
  // The picture is as large as the canvas, so this anchor puts the ink back where it was written,
  // and lets it shrink towards the middle of the pad.
  writeImageRunAction(addSprite(*this, path, kPadPosition, {.anchor = kPadAnchor}));
}

void Game67WriteSence::writeImageRunAction(Sprite& writing) {
  isPuttingAway = true;
  // Two hops in place take 1 s and the shrinking 0.5 s, so the next character comes after 1.5 s.
  writing.runAction(sequence({jumpTo(1, writing.position(), kHopHeight, kHops), scaleBy(0.5, 0.01),
                              call([this, &writing] { writeImageRunActionCallback(writing); })}));
}

void Game67WriteSence::writeImageRunActionCallback(Node& writing) {
  runAnimOnce(*this, "o", kPuffFrames, writing.position(), 1, 0.1);
  writing.removeFromParent();
  isPuttingAway = false;
  changeToNext();
  // Comes last, because `changeToNext` may have ended the writing.
  updateButtons();
}

// The visit's record comes with its first character, in the same transaction. A store set aside or found
// missing since then holds no record of this visit, which then begins anew there.
bool Game67WriteSence::storeCharacter(const Path& image) {
  if (!sqliteManager.openWithTables()) return false;
  // A copy, since a rollback would undo a new record: the member takes the id only after the
  // commit. When the work runs again in a fresh store, `hasRecord` finds nothing and a new record
  // is made there.
  int recordId = writeRecordId;
  const bool isStored = sqliteManager.inOneTransaction([&] {
    if (!sqliteManager.hasRecord(recordId)) {
      recordId = sqliteManager.insertRecord(genRecordNameStr(), SqliteManager::kHandwritingType)
                     ? sqliteManager.getRecordLastId()
                     : SqliteManager::kNoRecord;
    }
    return recordId != SqliteManager::kNoRecord && sqliteManager.insertFont(recordId, curFontNo, image);
  });
  sqliteManager.closeDataBase();
  if (isStored) writeRecordId = recordId;
  return isStored;
}

std::string Game67WriteSence::genRecordNameStr() {
  return texts().get("write_record") + "-> " + DateUtils::getTimeStringByMills(DateUtils::getMillSecond());
}

void Game67WriteSence::changeToNext() {
  // After the tenth character the number is 11, past `fontNum`, and the visit ends.
  if (++curFontNo <= fontNum) {
    changeFont();
    return playWord();
  }
  canWrite = false;
  // Without a record there is nothing to show, and nothing more to write here.
  if (writeRecordId == SqliteManager::kNoRecord)
    return moveOnTo(Game67GateSence::atStoredPage(), Transition::FadeDown);
  moveOnTo(Game67RecordDetail::createScene(writeRecordId), Transition::Fade);
}

void Game67WriteSence::changeFont() {
  demoFont->setImage(Game67GateSence::strokePicture(curFontNo));
}

void Game67WriteSence::playWord() const {
  Game67GateSence::sayCharacter(curFontNo);
}

}  // namespace sprout
