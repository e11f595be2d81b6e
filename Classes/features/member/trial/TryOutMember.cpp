#include "features/member/trial/TryOutMember.h"

#include <algorithm>

#include "app/Application.h"
#include "hall/HallKit.h"
#include "models/user/MemberModel.h"
#include "ui/widgets/CloseButton.h"
#include "ui/widgets/LabelButton.h"

namespace {

constexpr int CounterDigits = 7;
constexpr Size CounterGlyph{59, 52};
constexpr Color Brown{117, 41, 28};
constexpr Vec2 BubbleRoom{40, 50};
constexpr float BubbleTail = 14;

}  // namespace

std::string TryOutMember::leadingZeros(int total) {
  const int digits = static_cast<int>(std::to_string(std::max(total, 0)).size());
  return std::string(static_cast<size_t>(std::max(CounterDigits - digits, 0)), '0');
}

bool TryOutMember::init() {
  if (!ModalLayer::init()) return false;
  info_ = app->memberModel->getMemberTryOut();
  initView();
  listenToBackKey([this] { onMenuClose(); });
  return true;
}

void TryOutMember::onEnter() {
  ModalLayer::onEnter();
  addEventListener("NTF_GET_TRYOUT_REWARD_FINISH", &TryOutMember::onGetRewardSucc);
  cyclePrompt();
}

void TryOutMember::onExit() {
  removeAllEventListeners();
  if (bubble_) bubble_->stopAllActions();
  ModalLayer::onExit();
}

void TryOutMember::initView() {
  container_ = add(this, group()).at(win::center()).scale(win::scaleFit);
  add(container_, sprite("bg/bg_tryout.png"));

  const int total = std::max(info_.totalmoney, 0);
  add(container_, atlasLabel(std::to_string(total), "num/num_tryout.png", CounterGlyph))
      .anchor(anchors::Right)
      .at(206.5f, 0);
  if (const std::string zeros = leadingZeros(total); !zeros.empty()) {
    add(container_, atlasLabel(zeros, "num/num_tryout.png", CounterGlyph)).anchor(anchors::Left).at(-206.5f, 0);
  }

  bubble_ = add(container_, nineSlice("bg/bg_tryout_prompt.png", {}, {50, 14, 1, 1}))
                .anchor(anchors::BottomRight)
                .at(-220, 90)
                .scale(0);
  bubbleText_ = add(bubble_, label("", 24)).align(Align::Center).color(Brown);
  setPrompt(DefaultPrompt);

  if (!info_.proplist.empty()) {
    Node* link = row({place(label("另有双倍积分卡、踢人卡等", 22)).color(Brown).get(),
                      LabelButton::createLabelButton(
                          "道具礼包>>", [this] { onMenuProp(); }, Brown, 22, false, false, 0, false)},
                     10);
    add(container_, link).at(0, -72);
    propPanel_ = add(container_, TryOutPropPanel::create()).at(link->width() / 2 + 10, -72);
  }

  collect_ =
      add(container_, LabelButton::createDisabledButton("button/btn_tryout_receive.png", [this] { onMenuCall(); }))
          .at(0, -135);
  add(container_, closing::button([this] { onMenuClose(); })).at(268, 155);

  add(container_, nineSlice("bg/bg_black_gradient.png", {620, 40})).at(0, -315);
  const std::string footer = info_.hasreward
                                 ? "24小时内未领取，奖励将通过邮件自动下发"
                                 : str_format("%s前成为正式会员，即可领取全部奖励", info_.validenddate.c_str());
  add(container_, label(footer, 22)).at(0, -315).color(palette::Figure);
}

void TryOutMember::setPrompt(const std::string& text) {
  bubbleText_->setText(text);
  const Size room = bubbleText_->size();
  bubble_->setSize({room.width + BubbleRoom.x, room.height + BubbleRoom.y});
  place(bubbleText_).at(bubble_->width() / 2, BubbleTail + bubble_->height() / 2);
}

// Open, stay, close, wait, and on to the next text.
void TryOutMember::cyclePrompt() {
  bubble_->runAction(act::sequence(act::scaleTo(0.25f, 1), act::delay(4), act::scaleTo(0.25f, 0), act::delay(1),
                                   act::call([this] { updatePrompt(); })));
}

void TryOutMember::updatePrompt() {
  if (info_.moneylist.empty()) return;
  if (nextText_ >= info_.moneylist.size()) {
    setPrompt(DefaultPrompt);
    nextText_ = 0;
  } else {
    const QVTRYOUTREWARD& item = info_.moneylist[nextText_++];
    setPrompt(item.text + str_format("%d豆", item.num));
  }
  cyclePrompt();
}

void TryOutMember::onMenuCall() {
  playClick();
  reportClick("大厅-金猪-全部领取-点击");
  if (info_.hasreward) return dispatchEvent("EVT_GET_MEMBER_TRYOUT_REWARD");
  dispatchEvent("NTF_BECOME_MEMBER");
  removeFromParent();
}

void TryOutMember::onMenuClose() {
  playClick();
  reportClick("大厅-金猪-关闭-点击");
  removeFromParent();
}

void TryOutMember::onMenuProp() {
  playClick();
  if (propPanel_) propPanel_->setBgVisible();
}

void TryOutMember::onGetRewardSucc(const std::vector<QVPROPNUM>& rewards) {
  std::vector<QVPROPNUM> copy = rewards;
  dispatchEvent("NTF_GET_REWARD", &copy);
  collect_->setEnabled(false);
}

// The props list.

bool TryOutPropPanel::init() {
  panel_ = add(this, group()).hidden();
  Sprite* triangle = add(panel_, sprite("bg/bg_privy_triangle_gray.png")).anchor(anchors::Top).rotation(-90);
  const float triangleHeight = triangle ? triangle->height() : 0;
  background_ = add(panel_, nineSlice("bg/bg_black.png", {186, 260})).anchor(anchors::Left).at(triangleHeight, 0);
  lines_ = add(background_, group()).at(0, 10);
  updateInfo();
  return true;
}

void TryOutPropPanel::onEnter() {
  Sprite::onEnter();
  touches_ = listenToTouches({
      .began = [this](const Touch&) { return isOpen() && !closing_; },
      .ended =
          [this](const Touch& touch) {
            if (!isPanelVisible(touch)) setBgVisible();
          },
  });
}

void TryOutPropPanel::onExit() {
  if (touches_) touches_->remove();
  touches_ = nullptr;
  removeAllEventListeners();
  Sprite::onExit();
}

void TryOutPropPanel::updateInfo() {
  const std::vector<QVTRYOUTREWARD> props = app->memberModel->getMemberTryOut().proplist;
  lines_->removeAllChildren();
  const float height = TryOutPropCell::CellSize.height * static_cast<float>(props.size());
  background_->setSize({TryOutPropCell::CellSize.width, height + 20});
  place(lines_).size(TryOutPropCell::CellSize.width, height);
  float top = height;
  for (const QVTRYOUTREWARD& prop : props) {
    TryOutPropCell* cell = TryOutPropCell::create(TryOutPropCell::CellSize);
    cell->setView(prop.text + str_format("×%d", prop.num));
    top -= TryOutPropCell::CellSize.height;
    add(lines_, cell).at(0, top);
  }
}

bool TryOutPropPanel::isOpen() const { return panel_->isVisible(); }

void TryOutPropPanel::setBgVisible() {
  if (isOpen()) {
    shrinkPanel();
  } else {
    magnifierPanel();
  }
}

void TryOutPropPanel::shrinkPanel() {
  closing_ = true;
  panel_->runAction(act::sequence(act::scaleTo(0.2f, 0), act::hide(), act::call([this] {
                                    if (touches_) touches_->setSwallowing(false);
                                    closing_ = false;
                                  })));
}

void TryOutPropPanel::magnifierPanel() {
  panel_->setScale(0);
  panel_->setVisible(true);
  if (touches_) touches_->setSwallowing(true);
  panel_->runAction(act::scaleTo(0.2f, 1));
}

bool TryOutPropPanel::isPanelVisible(const Touch& touch) const {
  return background_->bounds().contains(background_->parent()->toLocal(touch.location));
}

bool TryOutPropCell::init() {
  label_ = add(this, label("", 22)).centered().color(palette::Figure);
  return true;
}

void TryOutPropCell::setView(const std::string& text) { label_->setText(text); }
