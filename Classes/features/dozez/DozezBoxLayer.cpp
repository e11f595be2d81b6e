/*
 * Shows one box's prizes scaled by a chosen multiple and leads the player through a single claim.
 * The box's configuration is copied from the model, and its status decides whether the multiples
 * can be switched and which bottom control shows. Pressing receive sends a claim record, from
 * which the second dialog asks for confirmation and sends the actual request. When the reward
 * notice arrives, the first dialog reads the configuration again and redraws its multiples and
 * bottom row.
 */
#include "features/dozez/DozezBoxLayer.h"

#include <algorithm>

#include "Engine/widget/RichText.h"
#include "app/Application.h"
#include "config/DisplayText.h"
#include "config/Props.h"
#include "models/games/DozezModel.h"
#include "util/RichTextUtil.h"
#include "util/Sums.h"

namespace {

enum Status { Locked = 0, Claimable = 1, Claimed = 2 };

constexpr Color Pressed{166, 166, 166};
constexpr Size ConfirmSize{720, 460};
constexpr Color Warning{255, 91, 3};
constexpr Size ButtonSize{70, 60};
constexpr Size StripSize{560, 120};
constexpr Size TileSize{110, 120};
constexpr float LeastGap = 20;

// Returns null when the picture cannot be made, so the caller's menu item simply lacks that face.
NineSlice* multipleFace(const std::string& picture, const std::string& text, bool pressed) {
  NineSlice* face = place(nineSlice(picture, ButtonSize)).cascading();
  if (!face) return nullptr;
  if (pressed) face->setColor(Pressed);
  add(face, label(text, 26)).at(ButtonSize.width / 2, ButtonSize.height / 2);
  return face;
}

}  // namespace

// The room left by the tiles is shared equally among count + 1 gaps, but a gap never falls below
// 20. Three tiles leave 560 - 330 = 230, so the gap is 57.5, the middles are 112.5, 280 and 447.5,
// and the width is 560. Five tiles would get gaps under 2, so 20 is used and the row becomes 670
// wide, more than the strip, and has to scroll.
DozezBoxLayer::Slots DozezBoxLayer::prizeSlots(int count) {
  const float n = static_cast<float>(count);
  const float room = StripSize.width - TileSize.width * n;
  const float gap = room > 0 ? std::max((room) / (n + 1), LeastGap) : LeastGap;
  Slots slots;
  for (int i = 0; i < count; ++i)
    slots.x.push_back(gap + TileSize.width / 2 + static_cast<float>(i) * (gap + TileSize.width));
  slots.width = TileSize.width * n + gap * (n + 1);
  return slots;
}

std::string DozezBoxLayer::energyText(int energy) {
  return energy > 0 ? str_format("消耗%d能量值", energy) : "不消耗能量值";
}

void DozezBoxLayer::initView() {
  // The copy is taken before anything is built because the content, the multiples and the bottom
  // row all read it.
  box_ = app->dozezModel->getDozezBoxCfg();
  initBox(DialogSize, framing::fitScale(DialogSize, win::scaleFitV2));
  // A little higher than most, so that its line stays clear of the multiples' row beneath.
  initTitle("宝箱奖励", 50);
  initContent();
  initBottom();
  initMenu();
  initKey();
}

void DozezBoxLayer::initMenu() {
  framing::cross(container, [this](MenuItem* sender) { onClose(sender); });
}

// This must run before initBottom: choosing the first multiple there fills multiples_ and redraws
// the prizes inside scroll_.
void DozezBoxLayer::initContent() {
  multiples_ = add(container, group());
  scroll_ = add(container, make<engine::ScrollView>(StripSize, engine::ScrollView::Direction::Horizontal, group()))
                .at(DialogSize.width / 2 - StripSize.width / 2, 180);
  if (!box_.multiplelist.empty()) onUpdateProp(shownMultiple());
}

// A claimed box keeps showing the multiple it was claimed with, while another box starts at the
// first of its list. Zero stands for an empty list, and onUpdateProp draws nothing for it.
int DozezBoxLayer::shownMultiple() const {
  if (box_.multiplelist.empty()) return 0;
  return box_.status == Claimed ? box_.multiple : box_.multiplelist.front().multiple;
}

// Without multiples none of these controls is created. receive_ then stays null, which
// updateBottom takes as its sign to do nothing.
void DozezBoxLayer::initBottom() {
  if (box_.multiplelist.empty()) return;
  const float middle = DialogSize.width / 2;
  Menu* menu = add(container, menuAtOrigin());
  receive_ = add(menu, LabelButton::createDisabledButton("dozez/btn_dozez_box_receive.png", [this] { onReceive(); }))
                 .at(middle, 90);
  light_ = add(menu, LabelButton::createDisabledButton("dozez/btn_dozez_box_light.png",
                                                       [this](MenuItem* sender) { onClose(sender); }))
               .at(middle, 90);
  energy_ = add(container, label("不消耗能量值", 24)).at(middle, 145).textColor(palette::Mint);
  received_ = add(container, sprite("dozez/icon_dozez_received.png")).at(middle, 90);
  tip_ = add(container, label("", 22)).at(middle, 35).textColor(Warning);
  // The labels have to exist by now, since preselecting a multiple writes its cost into energy_
  // and updateBottom sets the tip.
  updateMultiple();
  updateBottom();
}

void DozezBoxLayer::updateMultiple() {
  multiples_->removeAllChildren();
  // The old buttons have just been removed, so the selection is dropped with them; otherwise
  // onMultiple would enable a button that is no longer in the menu.
  selected_ = nullptr;
  if (box_.multiplelist.empty()) return;
  const bool claimed = box_.status == Claimed;
  const int shown = shownMultiple();
  Menu* menu = add(multiples_, menuAtOrigin());
  for (size_t i = 0; i < box_.multiplelist.size(); ++i) {
    const int b = box_.multiplelist[i].multiple;
    const std::string text = b == 1 ? "普通" : str_format("%d倍", b);
    const std::string normal = "dozez/btn_dozez_box_multiple_normal.png";
    // The chosen button is itself disabled, so the disabled face normally carries the highlight.
    // In a claimed box the buttons that were not used are disabled too, and they need the grey
    // picture instead.
    const std::string disabled =
        claimed && b != shown ? "dozez/btn_dozez_box_multiple_disable.png" : "dozez/btn_dozez_box_multiple_select.png";
    MenuItem* button = add(menu, menuItem(multipleFace(normal, text, false), multipleFace(normal, text, true),
                                          multipleFace(disabled, text, false), nullptr))
                           .at(470 + 80 * static_cast<float>(i), 355);
    button->setCallback([this, b](MenuItem* sender) { onMultiple(sender, b, true); });
    if (b == shown) {
      onMultiple(button, b, false);
    } else if (claimed) {
      // Disabling the others freezes the choice of a claimed box, as no tap can reach onMultiple
      // any more.
      button->setEnabled(false);
    }
  }
}

void DozezBoxLayer::onMultiple(MenuItem* button, int multiple, bool byUser) {
  if (byUser) playClick();
  // The former button is enabled before the new one is disabled. In this order choosing the same
  // button twice still leaves it disabled, and just one button is marked as chosen.
  if (selected_) selected_->setEnabled(true);
  selected_ = button;
  button->setEnabled(false);
  multiple_ = multiple;
  onUpdateEnergy(multiple);
  onUpdateProp(multiple);
}

// A multiple that is not in the list yields a default record instead of an error.
QVBENKOBOXENERGY DozezBoxLayer::getEnergyInfo(int multiple) const {
  const auto found = std::ranges::find(box_.multiplelist, multiple, &QVBENKOBOXENERGY::multiple);
  return found == box_.multiplelist.end() ? QVBENKOBOXENERGY{} : *found;
}

void DozezBoxLayer::onUpdateEnergy(int multiple) {
  if (energy_) energy_->setText(energyText(getEnergyInfo(multiple).energy));
}

void DozezBoxLayer::onUpdateProp(int multiple) {
  if (multiple == 0) return;
  Node* row = scroll_->container();
  row->removeAllChildren();
  const Slots slots = prizeSlots(static_cast<int>(box_.rewardlist.size()));
  for (size_t i = 0; i < box_.rewardlist.size(); ++i) {
    add(row, createProp(box_.rewardlist[i], multiple)).at(slots.x[i], TileSize.height / 2);
  }
  scroll_->setContentSize({slots.width, TileSize.height});
  scroll_->setOffset(scroll_->maxOffset());
}

// A missing tile picture gives an empty group, so the caller can still place a node in that slot
// and the other prizes keep their positions.
Node* DozezBoxLayer::createProp(const QVPROPNUM& prize, int multiple) const {
  Sprite* tile = sprite("dozez/bg_dozez_box_item.png");
  if (!tile) return group();
  const float middle = tile->width() / 2;
  add(tile, sprite(config::getPropIconFile(prize.propid))).scale(0.6f).at(middle, 70);
  // The product saturates instead of wrapping, and a negative result becomes 0 before the unsigned
  // cast, which would turn it into a huge amount. For example, 200 at a multiple of 3 shows 600.
  const int64_t count = std::max<int64_t>(util::multiplySaturated(prize.num, multiple), 0);
  add(tile, label("×" + config::getCalculateMoney(static_cast<uint64_t>(count)), 26)).at(middle, 20);
  return tile;
}

// The three controls share one spot at a height of 90, and the status picks one: the light button
// when locked, the receive button when claimable, the stamp when claimed. The tip is hidden for a
// claimed box, so its old text may stay.
void DozezBoxLayer::updateBottom() {
  if (!receive_) return;
  received_->setVisible(box_.status == Claimed);
  tip_->setVisible(box_.status != Claimed);
  receive_->setVisible(box_.status == Claimable);
  light_->setVisible(box_.status == Locked);
  if (box_.status == Locked) tip_->setText("点亮格子连成横线即可开启宝箱奖励");
  if (box_.status == Claimable) tip_->setText("奖励只可领取1次，请谨慎选择领取倍率");
}

void DozezBoxLayer::onReceive() {
  playClick();
  // Nothing is claimed yet. The record is local to this call, and the confirmation dialog keeps
  // its own copy of it.
  const QVBENKOBOXREWARD claim{box_.type, box_.boxid, multiple_, getEnergyInfo(multiple_).energy};
  dispatchEvent("NTF_SHOW_DOZEZ_BOX_COMFIRM", &claim);
}

// The fresh configuration carries the new status, so the redraw locks the multiples and swaps the
// receive button for the stamp once the model reports the box as claimed.
void DozezBoxLayer::onReceiveBoxReward() {
  box_ = app->dozezModel->getDozezBoxCfg();
  updateMultiple();
  updateBottom();
}

void DozezBoxLayer::onClose(MenuItem*) {
  playClick();
  removeFromParent();
}

void DozezBoxLayer::onEnter() {
  BaseDialog::onEnter();
  addEventListener("NTF_DOZEZ_BOX_REWARD", &DozezBoxLayer::onReceiveBoxReward);
}

void DozezBoxLayer::onExit() {
  removeAllEventListeners();
  BaseDialog::onExit();
}

// A multiple of 1 is worded as the ordinary claim and an energy below 1 as free. A multiple of 3
// with an energy of 50 gives \"3倍领取，\" followed by \"消耗50能量值\".
std::string DozezBoxConfirmDialog::messageOf(int multiple, int energy) {
  return std::string("确定使用") + (multiple == 1 ? "普通领取，" : str_format("%d倍领取，", multiple)) +
         (energy < 1 ? "不消耗能量值" : str_format("消耗%d能量值", energy)) +
         "领取宝箱奖励吗？领取后无法再使用其他倍率领取。";
}

void DozezBoxConfirmDialog::initView() {
  initBox(ConfirmSize, framing::fitScale(ConfirmSize, win::scaleFitV2));
  initTitle("温馨提示");
  initMenu();
  initKey();
  initContent();
}

void DozezBoxConfirmDialog::initMenu() {
  framing::cross(container, [this] { onCancel(); });
  add(container, menuAtOrigin({place(LabelButton::createClickedGrayButton("dozez/btn_dozez_box_comfirm.png",
                                                                          [this] { onComfirm(); }))
                                   .at(510, 83),
                               place(LabelButton::createClickedGrayButton("dozez/btn_dozez_box_cancel.png", [this] {
                                 onCancel();
                               })).at(210, 83)}));
}

void DozezBoxConfirmDialog::initContent() {
  auto* text = make<engine::RichText>();
  text->addText(messageOf(claim_.multiple, claim_.energy), colors::White, 30);
  // The text is wrapped before it is placed, so that centring at x 360, half of the 720 width,
  // works on its final shape.
  RichTextUtil::wrapEvenly(text, 550, 12);
  add(container, text).anchor(anchors::Center).at(360, 250);
}

void DozezBoxConfirmDialog::onComfirm() {
  playClick();
  // The energy is left out of the request: it serves the message alone, and the box is identified
  // by its type and id.
  dispatchEvent("EVT_DOZEZ_BOX_REWARD",
                ValueMap{{"type", claim_.type}, {"mult", claim_.multiple}, {"boxid", claim_.boxid}});
  removeFromParent();
}

void DozezBoxConfirmDialog::onCancel() {
  playClick();
  removeFromParent();
}
