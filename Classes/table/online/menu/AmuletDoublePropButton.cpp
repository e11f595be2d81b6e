/*
 * Shows the timed props as two stacked buttons and counts their time down locally between updates
 * from the props model. The props are copied into a list, the buttons are built from it once, and
 * a tick each second then changes the copies, the labels and the common width. The paused mark and
 * the run-out count decide whether the timer is worth running; both are worked out anew on each
 * reload and each tick. When the model reports a change, the copies are replaced but the buttons
 * stay.
 */
#include "table/online/menu/AmuletDoublePropButton.h"

#include <algorithm>

#include "app/Application.h"
#include "config/Profile.h"
#include "models/user/PropsDataModel.h"
#include "util/platform/PlatformFunction.h"

namespace {

constexpr int TimedType = 2;
constexpr float Height = 45;
constexpr float Padding = 30;
constexpr int Translucent = 127;
constexpr Color Paused{253, 196, 0};
constexpr Color Running{20, 188, 155};

// Both the type and the id must fit; a prop with one of these ids but another type is left out.
bool isTimedProp(const tagQVPROPINFO& prop) {
  return prop.type == TimedType &&
         (prop.id == AmuletDoublePropButton::DoubleScoreCard || prop.id == AmuletDoublePropButton::Amulet);
}

}  // namespace

bool AmuletDoublePropButton::init() {
  holder_ = add(this, make<Sprite>());
  initView();
  return true;
}

void AmuletDoublePropButton::onEnter() {
  Sprite::onEnter();
  addEventListener("UPDATE_INT_EXP_PACKAGE", &AmuletDoublePropButton::onUpdataLayer);
  // init has already set the mark and the count. With no timed props the count 0 equals the size
  // 0, which passes for all run out, so no timer starts.
  if (!paused_ && !allRunOut()) schedule(&AmuletDoublePropButton::delayToUpdataLabel, 1);
}

void AmuletDoublePropButton::onExit() {
  unscheduleAll();
  removeAllEventListeners();
  Sprite::onExit();
}

std::string AmuletDoublePropButton::getPropIcon(int id) {
  switch (id) {
    case DoubleScoreCard: return "icon/icon_double.png";
    case Amulet: return "icon/icon_amulet.png";
    default: return "";
  }
}

// At most two units are told and smaller ones are cut off, not rounded: 3661 gives 1 hour 1
// minute, 7200 gives 2 hours alone, 150 gives 2 minutes, and 59 is told in seconds.
std::string AmuletDoublePropButton::timeText(uint32_t seconds) {
  const uint32_t hours = seconds / 3600;
  const uint32_t minutes = seconds % 3600 / 60;
  if (hours > 0) return minutes > 0 ? str_format("%u时%u分", hours, minutes) : str_format("%u时", hours);
  return minutes > 0 ? str_format("%u分", minutes) : str_format("%u秒", seconds % 60);
}

// Replaces the whole list, so pointers got from timedProp before this call must not be used after
// it.
void AmuletDoublePropButton::getLimitePropInfo() {
  timedProps_.clear();
  paused_ = false;
  expired_ = 0;
  for (const tagQVPROPINFO& prop : app->propsDataModel->getValidPropsData()) {
    if (!isTimedProp(prop)) continue;
    timedProps_.push_back(prop);
    // A set status means paused, but it counts only while time is left; a prop at zero is run out
    // whatever its status.
    if (prop.status && prop.time_left > 0) paused_ = true;
    if (prop.time_left == 0) ++expired_;
  }
}

// The list must be filled before the buttons are made, since createButton looks its prop up there.
// The closing refresh puts the real times in place of the first captions and gives both buttons
// one width.
void AmuletDoublePropButton::initView() {
  getLimitePropInfo();
  MenuItem* amulet = place(createButton(Amulet)).at(0, 4);
  MenuItem* twice = createButton(DoubleScoreCard);
  // The double-score card stands above the amulet with a gap of 10. It is raised only if both
  // exist, as the offset comes from the amulet's height.
  if (twice && amulet) twice->setY(amulet->height() + 10);
  add(holder_, menuAtOrigin({twice, amulet}));
  delayToUpdataLabel();
}

MenuItem* AmuletDoublePropButton::createButton(int id) {
  const tagQVPROPINFO* prop = timedProp(id);
  // Where betting is off, a missing or run-out prop can't be got, so its button says so and is
  // disabled. Elsewhere the button offers to get one, and a prop the player doesn't own keeps that
  // caption, because the refresh skips labels without a prop.
  const bool lacking = !profile::isBetEnabled() && (!prop || prop->time_left == 0);
  Label* text = label(lacking ? "无计时" : "获取", 22);
  const Sprite* icon = sprite(getPropIcon(id));
  // One icon size serves both buttons and all later width sums. A missing icon leaves the previous
  // size in place.
  if (icon) icon_ = icon->size();
  const Size size{text->width() + icon_.width + Padding, Height};
  // Called twice for a button, for its normal and its pressed look. Even a null plate is added to
  // the list, because the refresh finds the button by halving the plate's index.
  const auto background = [this, id, size](Color tint) {
    NineSlice* plate = place(nineSlice("bg/bg_qdou.png", size)).opacity(Translucent).color(tint);
    if (plate) add(plate, sprite(getPropIcon(id))).at(icon_.width / 2, size.height / 2).color(tint);
    backgrounds_.emplace_back(plate);
    return plate;
  };
  MenuItem* button =
      menuItem(background(colors::White), background(palette::Pressed), [this, id] { onPropButtonClick(id); });
  if (!button) return nullptr;
  place(button).tag(id).anchor(anchors::Left);
  // Centres the text in the space right of the icon, less 5. With an icon 40 wide and a text 50
  // wide the plate is 120 wide and the text's centre is at 20 + 60 - 5 = 75.
  labels_.emplace_back(add(button, text).tag(id).at(icon_.width / 2 + size.width / 2 - 5, size.height / 2));
  buttons_.emplace_back(button);
  button->setEnabled(!lacking);
  return button;
}

// Points into timedProps_ so that the tick can lower the time in place. Null if the player has no
// such prop.
tagQVPROPINFO* AmuletDoublePropButton::timedProp(int id) {
  const auto found = std::ranges::find(timedProps_, static_cast<uint32_t>(id), &tagQVPROPINFO::id);
  return found == timedProps_.end() ? nullptr : &*found;
}

void AmuletDoublePropButton::enableButton(int id, bool enabled) {
  for (const RefPtr<MenuItem>& button : buttons_) {
    if (button->tag() == id) button->setEnabled(enabled);
  }
}

std::string AmuletDoublePropButton::SecondsConvertoStrtime(const tagQVPROPINFO& prop) {
  const int id = static_cast<int>(prop.id);
  // Disabled first, so the early returns for a paused or running prop leave it so; only a run-out
  // prop with betting on gets its button back.
  enableButton(id, false);
  if (prop.status && prop.time_left > 0) {
    labelColor_ = Paused;
    paused_ = true;
    return "暂停中";
  }
  if (prop.time_left > 0) {
    labelColor_ = Running;
    return timeText(prop.time_left);
  }
  labelColor_ = colors::White;
  ++expired_;
  if (!profile::isBetEnabled()) return "无计时";
  enableButton(id, true);
  return "获取";
}

// Serves as the timer's tick and as a direct refresh. It starts the mark and the count from zero
// because SecondsConvertoStrtime adds to them for each prop it words.
void AmuletDoublePropButton::delayToUpdataLabel() {
  paused_ = false;
  expired_ = 0;
  if (timedProps_.empty()) return unschedule(&AmuletDoublePropButton::delayToUpdataLabel);
  float widest = 0;
  for (const RefPtr<Label>& text : labels_) {
    tagQVPROPINFO* prop = timedProp(text->tag());
    if (prop && !(!profile::isBetEnabled() && prop->time_left == 0)) {
      // The check for time left keeps the unsigned number from wrapping below zero, and a paused
      // prop loses nothing.
      if (prop->time_left > 0 && !prop->status) --prop->time_left;
      text->setText(SecondsConvertoStrtime(*prop));
      text->setTextColor(labelColor_);
    }
    widest = std::max(widest, text->width());
  }
  // The widest label sets the width for both buttons, so they stay equal; plates that already have
  // it are skipped.
  const float width = widest + icon_.width + Padding;
  for (size_t i = 0; i < backgrounds_.size(); ++i) {
    if (!backgrounds_[i] || backgrounds_[i]->width() == width) continue;
    backgrounds_[i]->setSize({width, Height});
    // Two backgrounds a button, one label.
    if (const size_t button = i / 2; button < labels_.size()) {
      labels_[button]->setX(icon_.width / 2 + width / 2 - 5);
      buttons_[button]->setSize(backgrounds_[i]->size());
    }
  }
  // One paused prop is enough to stop the ticking for both, until the next update from the model.
  if (paused_ || allRunOut()) unschedule(&AmuletDoublePropButton::delayToUpdataLabel);
}

// Stops the timer before the list is replaced. If nothing needs counting, one refresh shows the
// final state; otherwise the new values appear with the first tick, a second later.
void AmuletDoublePropButton::onUpdataLayer() {
  unschedule(&AmuletDoublePropButton::delayToUpdataLabel);
  getLimitePropInfo();
  if (paused_ || allRunOut()) return delayToUpdataLabel();
  schedule(&AmuletDoublePropButton::delayToUpdataLabel, 1);
}

// Any id but the double-score card is worded as the amulet. The tap uses nothing up; it only asks
// for the dialog, which learns the prop from propid.
void AmuletDoublePropButton::onPropButtonClick(int id) {
  playClick();
  const bool twice = id == DoubleScoreCard;
  PlatformFunction::reportClickEvent(twice ? "对局-双倍积分卡-点击" : "对局-护身符-点击");
  const std::string first = twice ? "悄悄告诉你，在zedevu中有双倍积分卡，快" : "悄悄告诉你，在zedevu中有护身符，快";
  dispatchEvent("EVT_USE_PROP_DIALOG", ValueMap{{"sprop", first}, {"sdesc", "去试试运气吧。"}, {"propid", id}});
}
