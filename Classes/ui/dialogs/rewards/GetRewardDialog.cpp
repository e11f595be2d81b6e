/*
 * Opens a band of light with a row of rewards and a celebration on it, then closes on a tap or a
 * button. The constructor splits the rewards into those shown and those left, initBand() builds
 * and animates the shared picture, and each subclass adds what goes beneath the band. On closing,
 * the left rewards go out in an event, so a long list is worked off pop-up by pop-up.
 */
#include "ui/dialogs/rewards/GetRewardDialog.h"

#include <algorithm>

#include "Engine/animation/Armature.h"
#include "Engine/animation/ParticleSystem.h"
#include "Engine/scene/Clipper.h"
#include "config/DisplayText.h"
#include "config/Props.h"
#include "util/MusicUtil.h"

namespace {

constexpr float Step = 1.0f / 30;
constexpr float ItemWidth = 126;
constexpr float ItemHeight = 170;
constexpr float LeastGap = 20;
constexpr float MostGap = 31.5f;
constexpr float Opening = 0.2f;
constexpr float TextShownAfter = 0.6f;
constexpr const char* CloseHint = "点击任意区域关闭";
constexpr const char* WrongAnswer = "answer_wrong";

}  // namespace

// Eight rewards give six to show and two left; with six or fewer the cut is at the end and nothing
// is left.
RewardBandDialog::RewardBandDialog(const std::vector<QVPROPNUM>& all) {
  const auto cut = all.begin() + std::min<std::ptrdiff_t>(std::ssize(all), MostShown);
  rewards.assign(all.begin(), cut);
  leftRewards.assign(cut, all.end());
}

// Runs for 14 steps, about 0.47 s with a step of 1/30 s, and ends at the exact scale asked for.
Action* RewardBandDialog::getScaleSequence(float step, float scaleX, float scaleY) {
  return act::sequence(act::scaleTo(6 * step, 1.05f * scaleX, 1.05f * scaleY),
                       act::scaleTo(4 * step, 0.95f * scaleX, 0.95f * scaleY), act::scaleTo(4 * step, scaleX, scaleY));
}

// Spreads the row over 84 % of the band, but with no more than MostGap between props. Six props on
// a band 1000 wide get (840 - 756) / 5 = 16.8; on one 1280 wide the 63.84 is cut to 31.5. A single
// prop returns early, as the division would be by zero.
float RewardBandDialog::gapFor(int count, float width) {
  if (count <= 1) return LeastGap;
  return std::min(MostGap, (width * 0.84f - count * ItemWidth) / (count - 1));
}

Node* RewardBandDialog::createProp(const QVPROPNUM& prop, float countSize) {
  Node* item = place(group({ItemWidth, ItemHeight})).cascading();
  Sprite* bg = add(item, sprite("bg/bg_getreward_item.png")).at(63, 107);
  // The count stands on the background's bottom edge; 44 is that edge for a picture 126 high, used
  // when there is none.
  const float bgBottom = bg ? 107 - bg->height() / 2 : 44;
  add(item, sprite(config::getPropIconFile(prop.propid))).at(63, 117).scale(0.8f);
  add(item, label("×" + config::getCalculateMoney(std::max<int64_t>(prop.num, 0)), countSize))
      .anchor(anchors::Bottom)
      .at(63, bgBottom)
      .color(palette::Figure);
  add(item, label(config::getPropName(prop.propid), 24)).anchor(anchors::Bottom).at(63, 0).color(palette::Figure);
  return item;
}

Node* RewardBandDialog::createProps(const std::vector<QVPROPNUM>& props, float gap, float countSize) {
  Node* holder = place(group()).cascading();
  float width = 0;
  for (const QVPROPNUM& prop : props) {
    // No gap before the first prop: three of them, 20 apart, make 3 * 126 + 2 * 20 = 418.
    if (width > 0) width += gap;
    Node* item = add(holder, createProp(prop, countSize)).anchor(anchors::BottomLeft).at(width, 0);
    width += item->width();
  }
  return place(holder).size(width, ItemHeight);
}

float RewardBandDialog::initBand(const std::string& animation, const std::string& textMask, float countSize) {
  // Undoes the container's scale, so that the band spans the window: 960 pixels at a scaleFit of
  // 0.75 make 1280 units.
  const float width = win::width() / win::scaleFit;
  dialogSize = {width, Height};
  containerScale = win::scaleFit;
  initContainer();
  place(container).at(win::width() / 2, win::height() / 2 + 24 * win::scaleY);
  initKey();

  Sprite* light = add(container, sprite("bg/bg_getreward.png")).centered().opacity(0);
  float lightBottom = Height / 2;
  if (light) {
    // A picture 640 wide on a band of 1280 has a stretch of 2, so it grows from 0.4 x 0.2 to rest
    // at 2 x 1. As the height rests unscaled, the bottom edge can be worked out before the
    // animation has run.
    const float stretch = width / light->width();
    light->setScale(stretch * Opening, Opening);
    light->runAction(
        act::sequence(act::delay(2 * Step), act::spawn(act::fadeIn(4 * Step), getScaleSequence(Step, stretch, 1))));
    lightBottom = Height / 2 - light->height() / 2;
  }

  Node* props = add(container, createProps(rewards, gapFor(std::ssize(rewards), width), countSize))
                    .anchor(anchors::Center)
                    .centered()
                    .scale(Opening)
                    .opacity(0);
  // Starts two steps after the light and comes to rest at 18 steps, 0.6 s, just when the gleaming
  // words appear.
  props->runAction(
      act::sequence(act::delay(4 * Step), act::spawn(act::fadeIn(4 * Step), getScaleSequence(Step, 1, 1))));

  engine::Armature* celebration = add(container, engine::playingArmature(animation)).centered();
  // A wrong answer gets no sparkles and no gleaming words.
  if (animation == WrongAnswer) {
    place(celebration).at(width / 2, Height / 2 + 24);
    return lightBottom;
  }
  for (int i = 1; i <= 3; ++i) {
    celebration->setBoneDisplay(str_format("getreward_effect_%d", i),
                                engine::particles(str_format("anim/getreward_effect_%d.plist", i)));
  }
  engine::Clipper* clipper =
      add(container, make<engine::Clipper>(sprite(textMask))).at(width / 2, Height / 2 + 148).hidden();
  clipper->setAlphaThreshold(0);
  clipper->setInverted(false);
  add(clipper, engine::playingArmature("getreward_text")).anchor(anchors::Center).at(-124, 0);
  clipper->runAction(act::sequence(act::delay(TextShownAfter), act::show()));
  return lightBottom;
}

void RewardBandDialog::addCloseHint() {
  add(container, label(CloseHint, 22)).at(dialogSize.width / 2, Height / 2 - 266);
}

void RewardBandDialog::onEnter() {
  // Its own entrance: the band and the row open by themselves, so the standard fade is not run.
  util::ModalLayer::onEnter();
  util::MusicUtil::PlayEffectMusic("music/sfx_award.mp3");
}

void RewardBandDialog::onExit() { util::ModalLayer::onExit(); }

bool RewardBandDialog::onTouchBegan(const Touch&) { return isVisible(); }

void RewardBandDialog::onTouchEnded(const Touch&) {
  if (closesOnTap()) onTouchBlank();
}

void GetRewardDialog::initView() {
  initBand("getreward", "bg/bg_getreward_text_mask.png", 22);
  addCloseHint();
}

void GetRewardDialog::onClose(MenuItem* sender) {
  // Emptied before the event goes out, so a second close cannot send them again. The event carries
  // the address of a local, which a listener must copy to keep.
  const std::vector<QVPROPNUM> rest = std::exchange(leftRewards, {});
  if (!rest.empty()) EventWrapper::dispatchEvent("NTF_GET_REWARD", &rest);
  BaseDialog::onClose(sender);
}

void GetRewardQuestion::openIn(Node* dialogs, const QVQUESTIONREWARDINFO& info) {
  if (!info.rewards.empty()) dialogs->addChild(create(info));
}

void GetRewardQuestion::initView() {
  const char* animation = rewardInfo.result == 0 ? "answer_right" : rewardInfo.result == 1 ? WrongAnswer : "getreward";
  const float lightBottom = initBand(animation, "bg/bg_quessucc_text_mask.png", 30);
  const float x = dialogSize.width / 2;
  if (!rewardInfo.tipText.empty()) {
    add(container, label(rewardInfo.tipText, 26)).anchor(anchors::Top).at(x, lightBottom - 15).color(palette::Figure);
  }
  // The same test as in closesOnTap(), so the hint appears just when a tap closes the dialog.
  if (rewardInfo.buttonText.empty()) return addCloseHint();
  Menu* menu = add(container, menuAtOrigin());
  add(menu, LabelButton::create(LabelButtonStyle::Blue, rewardInfo.buttonText, 255,
                                [this](MenuItem* sender) { onBtnClick(sender); }))
      .anchor(anchors::Top)
      .at(x, lightBottom - 95);
}

void GetRewardQuestion::onBtnClick(MenuItem*) {
  playClick();
  if (rewardInfo.buttonEvent.empty()) return onClose(nullptr);
  EventWrapper::dispatchEvent(rewardInfo.buttonEvent);
}

void GetRewardQuestion::onClose(MenuItem* sender) {
  if (!leftRewards.empty()) {
    // Copies the whole record, so the next pop-up has the same result, text and button, with the
    // left rewards in place of the full list.
    QVQUESTIONREWARDINFO rest = rewardInfo;
    rest.rewards = std::exchange(leftRewards, {});
    EventWrapper::dispatchEvent("NTF_QUESTION_REWARD", &rest);
  }
  BaseDialog::onClose(sender);
}
