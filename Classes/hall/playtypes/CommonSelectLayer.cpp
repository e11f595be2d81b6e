/*
 * Shows a row of play-type pictures over the home page and turns a tap into a choice. initView
 * fills two maps with the same keys, one of pictures to draw and one of plain nodes to hit-test,
 * and the touch methods pass the type under the finger through pressedType_. A choice is stored,
 * sent on as an event, and followed by a fade that ends with the layer removing itself.
 */
#include "hall/playtypes/CommonSelectLayer.h"

#include "app/Application.h"
#include "config/HallEntries.h"
#include "hall/HallKit.h"
#include "models/session/LocalStorageModel.h"
#include "models/session/RemoteModel.h"
#include "models/table/RoomModel.h"
#include "records/PlayType.h"
#include "records/Unset.h"
#include "util/EffectUtil.h"

namespace {

// Hits are tested against this fixed size, scaled like the picture, and not against the image's
// own bounds.
constexpr Size TouchArea{254, 430};
constexpr float FadeSeconds = 0.3f;
constexpr float PressSeconds = 0.05f;
constexpr const char* PressCheck = "press";

// The result must not be null, since selectRoomHandle reads its first character before reporting.
const char* clickPath(int roomType) {
  switch (roomType) {
    case PlayType::Qingdao: return "大厅-更多玩法-青岛普够-点击";
    case PlayType::Classic: return "大厅-更多玩法-经典普够-点击";
    case PlayType::SixDecks: return "大厅-更多玩法-六副牌够级-点击";
    default: return "";
  }
}

}  // namespace

bool CommonSelectLayer::init() {
  if (!initWithColor({0, 0, 0, 0})) return false;
  initView();
  listenToKeys({.released = [this](engine::KeyEvent& key) {
    if (key.key != engine::Key::Back) return;
    // Stopped here so that the page underneath does not act on the same key.
    key.stop();
    exitSceneAnimation();
  }});
  return true;
}

void CommonSelectLayer::initView() {
  background_ =
      add(this, sprite("bg/bg_gamebg.jpg")).scale(win::width() / 800, win::height() / 600).anchor(0, 0).at(0, 0);
  content_ = add(this, group());
  const std::vector<QVCOMMONTHEMEMORE> entries = config::getConfigSelectMore();
  const float scale = pictureScale();
  const float f = win::scaleFit;
  const auto n = static_cast<float>(entries.size());
  float width = 0;
  for (size_t j = 0; j < entries.size(); ++j) {
    const QVCOMMONTHEMEMORE& entry = entries[j];
    Sprite* picture = add(content_, sprite(entry.picture)).scale(scale).cascading();
    Node* area = add(content_, group(TouchArea)).anchor(anchors::Center).scale(scale);
    if (!picture) continue;
    // The first picture's width stands for all of them in the spacing below.
    if (j == 0) width = picture->width() * scale;
    const auto k = static_cast<float>(j);
    // Neighbours are drawn 20 closer than the gap, so n pictures take width * n - 20 * (n - 1).
    // For three pictures 300 wide on a 1280 screen at scale 1, the gap is (1280 - 860) / 4 = 105
    // and the centres fall at 255, 640 and 1025, even about the middle.
    const float gap = (win::width() - (width * n - (20 * n - 20) * f)) / (n + 1);
    const Vec2 centre{gap + width * (k + 0.5f) + k * gap - 20 * k * f, win::height() / 2};
    picture->setPosition(centre);
    area->setPosition(centre);
    if (entry.isNew) {
      const Vec2 corner{picture->width() - 60, picture->height() - 110};
      add(picture, sprite("bg/bg_light.png")).at(corner).run(act::forever(act::rotateBy(0.1f, 10)));
      add(picture, sprite("bg/bg_new.png")).at(corner);
    }
    pictures_[entry.playType] = picture;
    areas_[entry.playType] = area;
  }
  updateRoomCount();
}

// Adds a new label to each picture, so it suits one call per layer; the numbers are those at the
// time of building.
void CommonSelectLayer::updateRoomCount() {
  for (const auto& [type, picture] : pictures_) {
    const std::string count = str_format("%d", app->roomModel->getTotalOnlineCount(type));
    add(picture, label(str_format("%s  人在玩", count.c_str()), 24)).at(picture->width() / 2, 60);
  }
}

void CommonSelectLayer::onEnter() {
  ModalLayer::onEnter();
  EffectUtil::doFadeInAndMoveAction(background_, FadeSeconds, 255, 0);
  const float scale = pictureScale();
  for (const auto& [type, picture] : pictures_) {
    // pictureScale already holds a factor of 0.8, so this starts the growth from 0.7 of the
    // unreduced scale.
    place(picture).scale(scale * 0.7f / 0.8f).opacity(0);
    picture->runAction(act::expoInOut(act::spawn(act::scaleTo(FadeSeconds, scale), act::fadeIn(FadeSeconds))));
  }
}

void CommonSelectLayer::onExit() {
  removeAllEventListeners();
  stopAllActions();
  unscheduleAll();
  ModalLayer::onExit();
}

bool CommonSelectLayer::onTouchBegan(const Touch& touch) {
  highlighted_ = false;
  pressedType_ = Unset;
  const Vec2 local = content_->toLocal(touch.location);
  for (const auto& [type, area] : areas_) {
    if (!area->bounds().contains(local)) continue;
    pressedType_ = type;
    // The pressed look waits 0.05 seconds, so a very short tap never shows it. The callback reads
    // pressedType_ when it fires, so it must be unscheduled before release clears that field.
    scheduleOnce(PressCheck, PressSeconds, [this] {
      setPressedLook(pictures_[pressedType_], true);
      highlighted_ = true;
    });
    break;
  }
  // Touches outside the pictures are claimed as well, because their end is what closes the layer.
  return true;
}

void CommonSelectLayer::onTouchEnded(const Touch& touch) {
  if (pressedType_ == Unset) return exitSceneAnimation();
  unschedule(PressCheck);
  // Copied first, as release resets the field. A finger lifted outside its picture selects nothing
  // and leaves the layer open.
  const int type = pressedType_;
  const bool inside = areas_[type]->bounds().contains(content_->toLocal(touch.location));
  release();
  if (inside) selectRoomHandle(type);
}

void CommonSelectLayer::onTouchCancelled(const Touch&) {
  unschedule(PressCheck);
  release();
}

void CommonSelectLayer::release() {
  if (pressedType_ != Unset) setPressedLook(pictures_[pressedType_], false);
  pressedType_ = Unset;
  highlighted_ = false;
}

void CommonSelectLayer::selectRoomHandle(int roomType) {
  playClick();
  if (roomType < PlayType::OpenWithFours || roomType > PlayType::SixDecks) return;
  // Without a connection the layer stays open and the choice is not stored.
  if (!app->remoteModel->isOnline()) return dispatchEvent("NTF_SHOW_FEEDBACK_DIALOG", 0);
  if (*clickPath(roomType)) reportClick(clickPath(roomType));
  app->localStorageModel->setNextMorePlayType(roomType);
  checkOutRoom(roomType);
  exitSceneAnimation();
}

void CommonSelectLayer::checkOutRoom(int roomType) {
  const std::vector<PKROOM> rooms = app->roomModel->getListRoomInfo(roomType);
  // No rooms and several rooms both lead to the list.
  if (rooms.size() == 1) return dispatchEvent("EVT_COMMON_ENTER", rooms.front().roomid);
  dispatchEvent("NTF_SHOW_COMLEVEL", roomType);
}

void CommonSelectLayer::exitSceneAnimation() {
  // Back, a tap outside and a choice can all arrive during the fade; only the first starts it.
  if (closing_) return;
  closing_ = true;
  content_->setListenersPaused(true);
  // Opacity must cascade through the children, or fading content_ would leave the pictures solid.
  EffectUtil::setEnableRecursiveCascading(content_, true);
  content_->runAction(act::sequence(act::fadeTo(FadeSeconds, 0), act::call([this] { removeFromParent(); })));
}
