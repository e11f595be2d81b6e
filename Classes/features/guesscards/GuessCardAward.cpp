/*
 * Shows a won prize as an animation with its name and amount, and saves a separately composed
 * picture of it on request. The buttons stay hidden until the opening animation reports its end,
 * or appear at once when effects are off. Saving goes from the button through the work queue to
 * delaySaveImage, which has the picture built and passes it to the saving service; the result
 * comes back as an event and is shown as a toast. The animation and the picture share the same
 * amount drawing.
 */
#include "features/guesscards/GuessCardAward.h"

#include <ctime>

#include "Engine/animation/Armature.h"
#include "Engine/core/Clock.h"
#include "Engine/scene/Clipper.h"
#include "app/Application.h"
#include "config/DisplayText.h"
#include "models/table/GameModel.h"
#include "models/user/UserModel.h"
#include "table/hand/DeckLayer.h"
#include "ui/overlays/SaveImage.h"
#include "ui/user/Avatar.h"
#include "ui/widgets/CloseButton.h"
#include "util/CWorkQueue.h"
#include "util/MusicUtil.h"
#include "util/PromptText.h"

namespace {

constexpr uint64_t TenThousand = 100000;  // From here on an amount has a unit.
// Compared with a strict "greater than", so 100000000 is the first amount to get the larger unit.
constexpr uint64_t Billion = 99999999;
constexpr Size DigitGlyph{29, 40};
constexpr Color Pressed{166, 166, 166};
constexpr Color NameColor{252, 252, 1};
// The middle of the award's heap of ingots, above the window's centre, in the units of its root.
constexpr float HeapMiddle = 127;

// The save button's face: its picture with the words on it.
Node* createSaveButton(bool pressed) {
  Sprite* button = sprite("button/btn_guess_card_share.png");
  // Without the picture an empty group of about a button's size takes its place, so the menu item
  // still has an area to press.
  if (!button) return group({200, 70});
  add(button, sprite("txt/txt_save_screenshot.png")).centered();
  // The colour must cascade, or the words on the button would stay bright while it is pressed.
  if (pressed) place(button).cascading().color(Pressed);
  return button;
}

}  // namespace

// Writes the digits without their unit, which getMoneyNode adds as a picture. Below 100000 the
// number is written in full. Above, two decimals are kept, or four for the larger unit, with ":"
// in place of the point: 123456 becomes "12:34" and 123456789 becomes "1:2345".
std::string getMoneyDes(uint64_t amount) {
  if (amount < TenThousand) return std::to_string(amount);
  const bool billions = amount > Billion;
  const int decimals = billions ? 4 : 2;
  // Whole-number division cuts further digits off and never rounds up: 199999 gives 1999 and so
  // "19:99".
  const uint64_t units = billions ? amount / 10000 : amount / 100;
  std::string digits = std::to_string(static_cast<int32_t>(units));
  const size_t whole = digits.size() > static_cast<size_t>(decimals) ? digits.size() - decimals : 0;
  // Zeros at the end of the fraction are dropped, and the colon with them if nothing remains:
  // 150000 gives "15", not "15:00".
  std::string fraction = digits.substr(whole);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  std::string text = digits.substr(0, whole);
  if (!fraction.empty()) text += ":" + fraction;
  return text;
}

Node* getMoneyNode(uint64_t amount) {
  Node* node = group();
  AtlasLabel* digits =
      add(node, atlasLabel(getMoneyDes(amount), "num/num_yellow_sign.png", DigitGlyph)).anchor(0, 0.5f).at(0, 25).get();
  float width = digits->width();
  // These limits must match the ones in getMoneyDes, or the digits would stand beside the wrong
  // unit.
  if (amount >= TenThousand) {
    Sprite* unit = add(node, sprite(amount > Billion ? "txt/txt_num_billion.png" : "txt/txt_num_ten_thousand.png"))
                       .anchor(0, 0.5f)
                       .at(width, 25)
                       .get();
    if (unit) width += unit->width();
  }
  // The size can be set only now that digits and unit are measured; the prize row of the saved
  // picture reads this width.
  node->setSize({width, 50});
  node->setAnchor(anchors::Center);
  return node;
}

// Picks the title picture by multiplier: up to 99 the first, 100 to 999 the second, from 1000 the
// third.
std::string GuessCardAward::gradeTitle(int mul) {
  if (mul <= 99) return "txt/txt_guess_biglucky.png";
  if (mul <= 999) return "txt/txt_guess_smallgold.png";
  return "txt/txt_guess_screenshot.png";
}

bool GuessCardAward::init() {
  // With effects off the layer has no shade and plays no sound.
  if (!ModalLayer::initWithColor(effects_ ? Shade : engine::Color{0, 0, 0, 0})) return false;
  if (effects_) {
    util::MusicUtil::PlayEffectMusic(config::isBillionMoney(amount_) ? "music/rozaze/win_4.mp3"
                                                                     : "music/rozaze/win_3.mp3");
  }
  initView();
  listenToBackKey([this] { onPressKeyBack(); });
  return true;
}

void GuessCardAward::onEnter() {
  ModalLayer::onEnter();
  // The saving service hears the answer first and toasts its own words; ours, which come after, take their place.
  SaveImage::getInstance();
  addEventListener("NTF_SHOW_SAVE_IMAGE_RESULT", [this](Event* event) { showSaveImageResult(event->asBool()); });
}

void GuessCardAward::onExit() {
  removeAllEventListeners();
  ModalLayer::onExit();
}

void GuessCardAward::initView() {
  root_ = add(this, group()).at(win::center()).scale(win::scaleFit);
  engine::Armature* show = add(root_, engine::armature("anim_gxcz")).at(0, -105).get();
  animation_ = show;
  Label* name = place(label(name_, 36)).outline(colors::White).get();
  // The name and the amount take the place of two bones' displays, so they move with the
  // animation. This is done before it is played.
  show->setBoneDisplay("wenzi", name);
  show->setBoneDisplay("shuzi", getMoneyNode(amount_));
  // Two faces are built because normal and pressed are separate nodes, each with its own words.
  save_ = menuItem(createSaveButton(false), createSaveButton(true), [this] { onMenuCall(Save); });
  close_ = closing::button([this] { onMenuCall(Close); });
  add(root_, menuAtOrigin({save_.get(), close_.get()}));
  place(save_).at(0, -253).tag(Save).hidden();
  place(close_).at(337, 267).tag(Close).hidden();
  // Without effects no "end" event is awaited, so the buttons must be shown here or they would
  // stay hidden.
  if (!effects_) {
    save_->setVisible(true);
    close_->setVisible(true);
    return;
  }
  show->setSpeed(1);
  // The handler is set before "start" is played, so it cannot miss the event. On "end" it shows
  // the buttons and goes over to the endless loop; the back key works without waiting for this.
  show->setFrameEventHandler([this, show](const std::string& event) {
    if (event != "end") return;
    save_->setVisible(true);
    close_->setVisible(true);
    show->play("loop", engine::Armature::Loop::Forever);
  });
  show->play("start");
}

void GuessCardAward::onPressKeyBack() { removeFromParent(); }

void GuessCardAward::onMenuCall(int tag) {
  playClick();
  if (tag == Close) return removeFromParent();
  // Every tag other than Close leads to saving.
  app->workQueue->PushItem(this, &GuessCardAward::delaySaveImage);
}

void GuessCardAward::delaySaveImage() {
  Node* picture =
      GuessScreenShot::getInstance()->initScreenShotLayer(amount_, mul_, name_, app->gameModel->getBeginDeck());
  SaveImage::getInstance()->saveImage(picture);
}

// The answer stands on the heap of ingots above the banner, where it covers neither the item's name and prize under
// the banner nor a button.
void GuessCardAward::showSaveImageResult(bool saved) {
  // HeapMiddle is in the units of root_ and must be scaled as root_ is: at a height of 720 and a
  // scale of 1 the toast stands at 360 + 127 = 487.
  PromptText(engine::stage().scene(), win::height() / 2 + HeapMiddle * win::scaleFit,
             saved ? "已保存到相册，游戏结束后可分享!" : "保存失败，请检查是否开启访问相册的权限", 3);
}

GuessScreenShot* GuessScreenShot::getInstance() {
  // Created on the first call and kept until the program ends; the layers it builds are returned,
  // not stored in it.
  static RefPtr<GuessScreenShot> instance = make<GuessScreenShot>();
  return instance.get();
}

// Composes the picture on a layer of its own. Positions follow the separate scales of width and
// height, while most pictures and texts use the single scale f, so they keep their proportions on
// any screen shape.
Node* GuessScreenShot::initScreenShotLayer(uint64_t amount, int mul, const std::string& name,
                                           const std::vector<int>& cards) {
  const float sx = win::scaleX;
  const float sy = win::scaleY;
  const float f = win::scaleFit;
  const float w = win::width();
  const float h = win::height();
  Layer* layer = make<Layer>();
  layer->setSize(win::sizeDevice);
  add(layer, nineSlice("bg/bg_screenshot_award.png", win::sizeDevice, {4, 4, 2, 2})).anchor(0, 0).at(0, 0);
  NineSlice* left = add(layer, nineSlice("bg/bg_guess_side.png", {316, h}, {0, 3, 316, 2})).anchor(0, 0).get();
  // Turning the picture by 180 degrees about its lower left corner makes it reach left and down
  // from there. Placing that corner at (316, h) therefore covers x from 0 to 316 over the full
  // height.
  place(left).rotation(180).at(316, h);
  add(layer, nineSlice("bg/bg_guess_side.png", {316, h}, {0, 3, 316, 2})).anchor(1, 0).at(w, 0);
  add(layer, sprite("bg/bg_guess_title.png")).at(w / 2, 501 * sy).scale(f);
  add(layer, sprite("bg/bg_guess_role.png")).at(173 * sx, 536 * sy).scale(f);
  add(layer, sprite("bg/bg_guess_logo.png")).at(w / 2, 689 * sy).scale(f);
  add(layer, label(name, 28)).at(w / 2, 514 * sy).scale(f).textColor(NameColor);

  // The group starts with no width and gets its real one once icon and money are measured, which
  // centres the pair at w / 2. An icon of 80 and money of 150 give 80 + 25 + 150 = 255.
  Node* prize = add(layer, group({0, 120})).anchor(0.5f, 0.5f).at(w / 2, 433 * sy).scale(f).get();
  Sprite* icon = add(prize, sprite(config::isBillionMoney(amount) ? "icon/shop/2004.png" : "icon/shop/2003.png"))
                     .anchor(0, 0.5f)
                     .at(0, 60)
                     .get();
  const float iconWidth = icon ? icon->width() : 0;
  Node* money = add(prize, getMoneyNode(amount)).anchor(0, 0.5f).at(iconWidth + 25, 47).get();
  prize->setSize({iconWidth + 25 + money->width(), 120});

  add(layer, sprite(GuessCardAward::gradeTitle(mul))).at(852 * sx, 558 * sy).scale(f);
  DeckLayer* hand = add(layer, DeckLayer::create()).at(0, 86 * sy).get();
  hand->reset(cards, false);

  add(layer, nineSlice("bg/bg_share_guess_award.png", {w, 56 * sy}, {1, 0, 2, 56})).anchor(0, 0).at(0, 0);
  add(layer, sprite("txt/txt_guess_share.png")).anchor(1, 0.5f).at(w - 13 * sx, 28 * sy).scale(f);

  const QVDISPLAYEDINFO me = app->userModel->getMyDisplayedInfo();
  Node* head = add(layer, group({102, 102})).anchor(0, 0).at(19 * sx, 7 * sy).scale(f).get();
  // This scale works together with the avatar's width of 105 below: 105 × 0.952381 is about 100,
  // just inside the head's box of 102.
  Node* holder = add(head, group()).at(51, 51).scale(0.952381f).get();
  auto* clip = add(holder, make<engine::Clipper>(sprite("bg/head_default.png"))).get();
  clip->setAlphaThreshold(0);
  add(clip, sprite("bg/head_default.png"));
  Avatar* avatar = add(clip, Avatar::create(me.avatar, me.avatarurl)).get();
  // The test avoids a division by zero for an avatar that has no width yet; the default head
  // beneath it is drawn either way.
  if (avatar->width() > 0) avatar->setScale(105 / avatar->width());
  add(head, sprite("bg/bg_guess_head_circle.png")).at(51, 51);
  // Starts after the head's margin, its scaled width and a gap: with all scales at 1 that is 19 +
  // 102 + 8 = 129.
  Label* nick = add(layer, label(me.nick, 30)).anchor(0, 0.5f).at(19 * sx + 102 * f + 8 * sx, 28 * sy).scale(f).get();
  const std::time_t now = engine::clock::nowSeconds();
  std::tm today{};
  // Gives the date in the device's own time zone. The year counts from 1900 and the month from 0,
  // hence the additions when it is printed.
  localtime_r(&now, &today);
  add(layer, label(str_format("%d-%02d-%02d", today.tm_year + 1900, today.tm_mon + 1, today.tm_mday), 30))
      .anchor(0, 0.5f)
      .at(nick->x() + nick->width() * f + 14 * sx, 28 * sy)
      .scale(f);
  return layer;
}
