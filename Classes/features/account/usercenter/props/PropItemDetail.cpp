/*
 * Draws the pane for one prop and carries out its button. updateView stores the record, rewrites
 * the texts and picks a button from the prop's configured type. A click does not look at the
 * caption: it decides afresh from the prop's tag and the holdings in the data model, and answers
 * with an event, a tip or an offer to buy. Between full updates, updateTimeProp rewrites just the
 * amount line, and updateMenu can swap the button alone.
 */
#include "app/Application.h"
#include "config/DisplayText.h"
#include "config/Profile.h"
#include "config/Props.h"
#include "features/account/usercenter/props/UserPropLayer.h"
#include "models/shop/ShopModel.h"
#include "models/user/MemberModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "records/DisplayedInfo.h"
#include "ui/dialogs/offers/Purchases.h"
#include "ui/widgets/LabelButton.h"
#include "util/CharsetUtil.h"
#include "util/PromptText.h"
#include "util/TimeUtil.h"
#include "util/platform/PlatformFunction.h"

namespace {

// What the pane's button does, by the prop's tag.
enum Tag {
  RecordClear = 1,
  Horn = 3,
  DoubleScore = 4,
  Amulet = 5,
  Ticket = 6,
  Resign = 8,
  ScoreClear = 9,
  EscapeClear = 10,
  RoomCard = 17,
};
constexpr int AtLackOfProps = 4;
constexpr float ButtonWidth = 220;

// The height is given unscaled and multiplied by win::scaleY here, so callers pass plain numbers
// such as 300.
void tipAt(float y, const std::string& text) { PromptText(engine::stage().scene(), y * win::scaleY, text, 3); }
void tip(const std::string& text) { tipAt(300, text); }

void useDialog(const std::string& text, const std::string& desc, int id) {
  EventWrapper::dispatchEvent("EVT_USE_PROP_DIALOG", ValueMap{{"sprop", text}, {"sdesc", desc}, {"propid", id}});
}

// "喇叭" reads "喇 叭".
std::string spacedName(const std::string& name) {
  // Split by character, not by byte: a Chinese character takes three bytes in UTF-8, so a name of
  // two has a size() of 6. Names of another length come back unchanged.
  const std::vector<std::string> characters = CharsetUtil::getUTF8CharVector(name);
  if (characters.size() != 2) return name;
  return characters[0] + " " + characters[1];
}

}  // namespace

bool PropItemDetail::init(const tagQVPROPINFO& prop) {
  Sprite* reel = sprite("bg/bg_green_reel.png");
  if (!reel) return false;
  setSize(reel->size());
  add(this, reel).centered();
  initView();
  updateView(prop);
  return true;
}

void PropItemDetail::initView() {
  const float w = width();
  const float h = height();
  name_ = add(this, label("", 30)).at(w / 2, h - 72).textColor(palette::Figure);
  picture_ = add(this, group()).at(w / 2, h - 168);
  pauses_ = add(this, label("", 26)).anchor(anchors::Bottom).at(w / 2, h - 262);
  descriptionBackground_ = add(this, nineSlice("bg/bg_9_opacity_75.png", {310, 120})).opacity(25).at(w / 2, h - 342);
  description_ = add(this, label("", 26)).at(w / 2, h - 343);
  amount_ = add(this, label("", 26)).at(w / 2, h - 468).textColor(palette::Figure);
  paused_ = add(this, sprite("bg/bg_prop_tip_text.png"))
                .anchor(anchors::Top)
                .at(w / 2, h - 468 - amount_->height() / 2)
                .hidden();
  // A group of its own, so that the button can be replaced without touching the rest of the pane.
  buttons_ = add(this, group());
}

void PropItemDetail::updateView(const tagQVPROPINFO& prop) {
  prop_ = prop;
  const int id = static_cast<int>(prop.id);
  name_->setText(spacedName(config::getPropName(id)));
  // Emptied before the icon is looked up, so a prop without one shows no picture instead of the
  // previous prop's.
  picture_->removeAllChildren();
  if (const std::string icon = config::getPropIconFile(id); !icon.empty()) {
    if (Sprite* picture = add(picture_, sprite(icon))) {
      // Each axis is scaled by itself to fill 140 by 120, which gives up the picture's
      // proportions: one of 70 by 120 gets the factors 2 and 1.
      picture->setScale(140 / picture->width(), 120 / picture->height());
    }
  }
  // Measured at its own width: the wrap of the prop shown before would be taken for it.
  place(description_.get()).wrap(0);
  description_->setText(config::getPropDes(id));
  // One full-width character is the unit of the limit. Text up to 11 units wide stays on one
  // centred line; anything wider is wrapped at 10 units, so 12 such characters need a second line.
  const float character = label("正", 26)->width();
  if (description_->width() > 11 * character) {
    place(description_.get()).wrap(10 * character);
  } else {
    place(description_.get()).wrap(0, Align::Center);
  }
  if (prop.type == prop::Timed) {
    pauses_->setText(str_format("可暂停%d次", app->memberModel->getMyPauseTime()));
    amount_->setText("剩余时间：" + util::TimeUtil::SecondsConvertoStrtimeGame(static_cast<int>(prop.time_left)));
  } else {
    pauses_->setText("");
    // The clamp must come before the cast: a count of -1 cast to uint64_t would read as a number
    // of twenty digits.
    amount_->setText("剩余数量：" + config::getCalculateMoney(static_cast<uint64_t>(std::max<int64_t>(prop.num, 0))));
  }
  // The previous prop may have left either the paused mark or a button. Both go first, because
  // some branches below add nothing in their place.
  paused_->setVisible(false);
  buttons_->removeAllChildren();
  switch (config::getPropConfigType(id)) {
    case prop::Buy: return updateMenu(Buy);
    case prop::Obtain: return updateMenu(prop.num < 1 ? Get : Use);
    case prop::UseOrBuy: return updateMenu(prop.num < 1 ? Buy : Use);
    // No time left asks for getting the prop, whatever its status says. With time left, a prop
    // already paused shows the mark and no button, and one still running can be paused.
    case prop::PauseOrBuy:
      if (prop.time_left == 0) return updateMenu(Get);
      if (prop.status) return paused_->setVisible(true);
      return addButton("暂 停", static_cast<int>(LabelButtonStyle::Gold));
    default: return;
  }
}

// Does nothing unless the given prop is the timed one on show, so a late tick cannot write its
// time over another prop's amount. The time is read from the data model, as prop_ keeps the value
// it had at the last updateView.
void PropItemDetail::updateTimeProp(int id) {
  if (prop_.type != prop::Timed || static_cast<int>(prop_.id) != id) return;
  amount_->setText("剩余时间：" + util::TimeUtil::SecondsConvertoStrtimeGame(app->propsDataModel->getPropTimeLeft(id)));
}

// Clears the group itself because it is also called from outside updateView, when a running prop's
// time ends while its pause button is still up. An unknown kind leaves the pane without a button.
void PropItemDetail::updateMenu(int kind) {
  buttons_->removeAllChildren();
  switch (kind) {
    case Use: return addButton("使 用", static_cast<int>(LabelButtonStyle::Blue));
    case Get: return addButton("获 取", static_cast<int>(LabelButtonStyle::Green));
    case Buy: return addButton("购 买", static_cast<int>(LabelButtonStyle::Green));
    default: return;
  }
}

// The caption and style affect looks only: whatever the button says, it leads to onMenuClick. A
// new caption therefore needs its behaviour added there, under the prop's tag.
void PropItemDetail::addButton(const std::string& text, int style) {
  LabelButton* button =
      LabelButton::create(static_cast<LabelButtonStyle>(style), text, ButtonWidth, [this] { onMenuClick(); });
  add(buttons_, menuAtOrigin({place(button).at(width() / 2, 52).get()}));
}

// The held count is read at the click rather than taken from prop_, which may be older than the
// package. For tags that need a held prop, an empty holding leads to buying before the player's
// own record is checked, so a player with neither the prop nor a use for it gets the offer, not
// the tip.
void PropItemDetail::onMenuClick() {
  playClick();
  const int id = static_cast<int>(prop_.id);
  const int64_t held = app->propsDataModel->getPropItemNumByPropId(id);
  const QVDISPLAYEDINFO mine = app->userModel->getMyDisplayedInfo();
  switch (const int tag = config::getPropTag(id)) {
    case RecordClear:
      if (held <= 0) return onBuyProp(id);
      if (mine.game <= 0) return tip("你当前没有游戏记录，无法使用该道具。");
      return dispatchEvent("EVT_GET_PROP_CONFIG", prop::RecordEraser);
    case Horn:
      if (held <= 0) return onBuyProp(id);
      return dispatchEvent("NTF_OPEN_HORN");
    case DoubleScore:
    case Amulet: return onTimedProp(tag);
    // Unlike its neighbours, the ticket never falls through to buying: without one the player is
    // pointed to tasks, or just told so where betting is disabled.
    case Ticket:
      if (held > 0) return dispatchEvent("EVT_GET_EXCHANG_CONFIG");
      if (profile::isBetEnabled()) return useDialog("悄悄告诉您，任务可以获得兑换券，快去看看吧！", "", id);
      return tip("没有兑换券了，快去获取吧！");
    case Resign:
      if (held <= 0) return onBuyProp(id);
      return useDialog(str_format("您拥有%lld张补签卡", static_cast<long long>(held)),
                       "您将使用1张补签卡，消除一天的漏签记录。", id);
    case ScoreClear:
      if (held <= 0) return onBuyProp(id);
      if (mine.score < 0) return dispatchEvent("EVT_GET_PROP_CONFIG", prop::NegativeScoreEraser);
      return tip("你的积分为正分，无法使用该道具。");
    case EscapeClear:
      if (held <= 0) return onBuyProp(id);
      if (mine.escape > 0) return dispatchEvent("EVT_GET_PROP_CONFIG", prop::EscapeEraser);
      return tip("你的逃跑次数为0 ，无法使用该道具。");
    case RoomCard:
      if (held <= 0) return onBuyProp(id);
      return useDialog("该道具可进入练习模式游戏，确认立即前往？", "", id);
    // For these tags a click means buying, even while some are held.
    case 2:
    case 7:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 18: return onBuyProp(id);
    default: return;
  }
}

// The double score card and the amulet: got from the lucky draw, and paused by members.
void PropItemDetail::onTimedProp(int tag) {
  // The order of the checks matters. A frozen prop with time left ends the call at once, an empty
  // one leads to ways of getting it, and only a running one reaches the membership and pause
  // limits. A player without any time is thus never told to become a member first.
  const int id = static_cast<int>(prop_.id);
  PropsDataModel& props = *app->propsDataModel;
  if (props.isPropForzen(id) && props.getPropItemTimeByPropId(id) > 0) return;
  if (props.getPropItemTimeByPropId(id) < 1) {
    if (!profile::isBetEnabled()) return dispatchEvent("NTF_SHOW_SHOP", 2);
    if (tag == DoubleScore) return useDialog("悄悄告诉你，在zedevu中有双倍积分卡，快", "去试试运气吧。", id);
    return useDialog("悄悄告诉你，在zedevu中有护身符，快去试", "试运气吧。", id);
  }
  if (!app->memberModel->getMyMemberValid()) {
    tipAt(345, "亲，会员才可以暂停哦！");
    return offerShopItem(app->shopModel->getShopVipMonthInfo(), AtLackOfProps);
  }
  // Only asks for confirmation: the count is shown in the dialog as it stands, and nothing is
  // deducted here.
  const int pauses = app->memberModel->getMyPauseTime();
  if (pauses < 1) return tipAt(345, "亲，本周的暂停次数已经用完！");
  dispatchEvent("NTF_SHOW_STOP_PROP_TIME", ValueMap{{"sprop", "您将消耗1次机会暂停双倍积分卡和护身符的计时，"},
                                                    {"stip", str_format("本周还可以暂停%d次，次数每周重置。", pauses)},
                                                    {"sdesc", "下次游戏发牌自动恢复计时，确认暂停吗？"},
                                                    {"ntype", 1},
                                                    {"npropid", id}});
}

void PropItemDetail::onBuyProp(int id) {
  PlatformFunction::reportClickEvent("大厅-个人中心-我的道具-购买-点击");
  offerMissingProp(id);
}
