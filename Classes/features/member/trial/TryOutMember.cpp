/*
 * Shows what the trial has stored and sends the request to collect it. init() copies the member
 * model's record into info_, which feeds the counter, the bubble and the footer, while the props
 * list reads the model for itself. The bubble runs in a loop: cyclePrompt() plays one showing and
 * ends in updatePrompt(), which sets the next text and starts the cycle again. Collecting takes
 * two steps: the press sends the request, and the button is disabled when the finish event
 * arrives.
 */
#include "features/member/trial/TryOutMember.h"

#include <algorithm>

#include "app/Application.h"
#include "hall/HallKit.h"
#include "models/user/MemberModel.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/widgets/LabelButton.h"
#include "ui/widgets/PopOutBox.h"

namespace {

constexpr int CounterDigits = 7;
constexpr Size CounterGlyph{59, 52};
// The bubble's words, on its paper; the props link, on the deep panel.
constexpr Color Brown{117, 41, 28};
constexpr Color Link{253, 196, 0};
// The box, from its bottom-left corner: the pig over the counter's well, the bubble on the pig's left, then the
// props, the button and the footer.
constexpr Size BoxSize{680, 640};
constexpr float Middle = BoxSize.width / 2;
constexpr float PigY = 365;
constexpr float CounterY = PigY - 96;
// Half the width of the full counter: 7 digits of 59 make 413, and half of that is 206.5. It has
// to change along with CounterDigits and CounterGlyph.
constexpr float CounterHalf = 206.5F;
constexpr Vec2 Bubble{265, 380};
constexpr float PropsY = 190;
constexpr float CollectY = 115;
constexpr float FooterY = 42;
constexpr Vec2 BubbleRoom{40, 50};
constexpr float BubbleTail = 14;

}  // namespace

// A negative total counts as 0, which has one digit and gets six zeros. 1234 gets three, and a
// total of seven digits or more gets an empty string.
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
  // The sequence on the bubble calls back into this object, so it is stopped here; onEnter()
  // starts it again.
  if (bubble_) bubble_->stopAllActions();
  ModalLayer::onExit();
}

void TryOutMember::initView() {
  container_ = add(this, group(BoxSize))
                   .anchor(anchors::Center)
                   .at(win::center())
                   .scale(framing::fitScale(BoxSize, win::scaleFit));
  framing::panel(container_);
  framing::title(container_, "金猪奖励");
  add(container_, sprite("bg/bg_tryout.png")).at(Middle, PigY);

  const int total = std::max(info_.totalmoney, 0);
  add(container_, atlasLabel(std::to_string(total), "num/num_tryout.png", CounterGlyph))
      .anchor(anchors::Right)
      .at(Middle + CounterHalf, CounterY);
  // The number ends at the counter's right edge and the zeros start at its left, so together they
  // fill the seven places.
  if (const std::string zeros = leadingZeros(total); !zeros.empty()) {
    add(container_, atlasLabel(zeros, "num/num_tryout.png", CounterGlyph))
        .anchor(anchors::Left)
        .at(Middle - CounterHalf, CounterY);
  }

  bubble_ = add(container_, nineSlice("bg/bg_tryout_prompt.png", {}, {50, 14, 1, 1}))
                .anchor(anchors::BottomRight)
                .at(Bubble)
                .scale(0);
  bubbleText_ = add(bubble_, label("", 24)).align(Align::Center).color(Brown);
  setPrompt(DefaultPrompt);

  if (!info_.proplist.empty()) {
    MenuItem* button =
        LabelButton::createLabelButton("道具礼包>>", [this] { onMenuProp(); }, Link, 22, false, false, 0, false);
    Node* link = row({label("另有双倍积分卡、踢人卡等", 22), button}, 10);
    add(container_, link).at(Middle, PropsY);
    // The list opens over the link and points down at it: beside it, it would reach past the box's right edge.
    const Rect linkBox = button->worldBounds();
    // The button sits inside the row, so its place goes through world coordinates, and the row
    // must already be in the container.
    const Vec2 linkTop = container_->toLocal({linkBox.center().x, linkBox.top()});
    propPanel_ = add(container_, TryOutPropPanel::create()).at(linkTop);
  }

  collect_ =
      add(container_, LabelButton::createDisabledButton("button/btn_tryout_receive.png", [this] { onMenuCall(); }))
          .at(Middle, CollectY);

  add(container_, nineSlice("bg/bg_black_gradient.png", {620, 40})).at(Middle, FooterY);
  const std::string footer = info_.hasreward
                                 ? "24小时内未领取，奖励将通过邮件自动下发"
                                 : str_format("%s前成为正式会员，即可领取全部奖励", info_.validenddate.c_str());
  add(container_, label(footer, 22)).at(Middle, FooterY).color(palette::Figure);
  framing::cross(container_, [this] { onMenuClose(); });
}

// The bubble follows the size of its text: a text of 200 by 90 makes it 240 by 140, and the text
// is centred at y 84, which is half the height raised by 14 for the tail.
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

// With two entries the bubble shows the default text, entry 0, entry 1 and then the default again.
// With none this returns before a new cycle, so the default text shows once and the bubble stays
// shut.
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
  // The event carries a pointer to rewards that are not const, hence the copy. It is gone when
  // this method returns, so a listener must not keep the pointer.
  std::vector<QVPROPNUM> copy = rewards;
  dispatchEvent("NTF_GET_REWARD", &copy);
  collect_->setEnabled(false);
}

// The props list.

bool TryOutPropPanel::init() {
  panel_ = add(this, group()).hidden();
  Sprite* triangle = add(panel_, sprite("bg/bg_privy_triangle_gray.png")).anchor(anchors::Top).rotation(180);
  const float triangleHeight = triangle ? triangle->height() : 0;
  background_ = add(panel_, popOutBox("bg/bg_black.png", {186, 260})).anchor(anchors::Bottom).at(0, triangleHeight);
  lines_ = add(background_, group()).at(0, 10);
  updateInfo();
  return true;
}

void TryOutPropPanel::onEnter() {
  Sprite::onEnter();
  // A closed or closing list claims no touch, so taps go on to whatever lies below.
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
  // Three props give 90 for the lines and 110 for the background, which leaves 10 free above and
  // below. The cells then go down from the top, at 60, 30 and 0.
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
  // closing_ keeps new touches out while the panel shrinks, since isOpen() stays true until the
  // hide step.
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

// True when the touch lies on the list's background; whether the panel is shown is not tested.
bool TryOutPropPanel::isPanelVisible(const Touch& touch) const {
  return background_->bounds().contains(background_->parent()->toLocal(touch.location));
}

bool TryOutPropCell::init() {
  label_ = add(this, label("", 22)).centered().color(palette::Figure);
  return true;
}

void TryOutPropCell::setView(const std::string& text) { label_->setText(text); }
