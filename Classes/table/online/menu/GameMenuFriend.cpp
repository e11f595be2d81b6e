/*
 * Counts, lists and voices the players who stand at the table without a seat. Events set two
 * flags, one for whether the table has this button and one for whether the option row is folded;
 * updateView joins them with the number standing, shows or hides the button, and tells the welfare
 * entry, so each handler that changes a flag ends there. Seat and profile changes recount the list
 * for the badge and for the panel if it is open. Chat takes a path of its own: a message from
 * someone without a seat ends in onShowChat, whose bubble and name line hang on the layer itself
 * and so show even while the button is hidden.
 */
#include "table/online/menu/GameMenuFriend.h"

#include <algorithm>

#include "app/Application.h"
#include "config/QuickChat.h"
#include "models/table/ChatModel.h"
#include "models/table/GameTableModel.h"
#include "models/table/PrivyModel.h"
#include "models/user/UserModel.h"
#include "models/user/UserShowInfoModel.h"
#include "records/MenuOption.h"
#include "records/Unset.h"
#include "table/chat/ChatFaces.h"
#include "table/seats/RolePop.h"
#include "table/team/FriendPanel.h"

namespace {

constexpr int StandingState = 5;
constexpr int FirstIdentity = 1;
constexpr int SecondIdentity = 2;
constexpr int WideCount = 9;  // More than this widens the badge.
constexpr float WideBadgeWidth = 40;
constexpr int BadgeLabelZ = 4;
constexpr float BubbleRight = 215;  // From the window's right edge: the bubble's end, clear of the button.

float rightEdge() { return win::adaptX + win::sizeAdapt.width; }

// The friend button's centre.
Vec2 buttonPoint() { return {rightEdge() - 170 * win::scaleFit, win::height() - 60 * win::scaleY}; }

// A standing player whose id came in an int value.
uint64_t speakerOf(const Value& userId) {
  // The players known to stand are tried first, since a match gives back the model's own 64-bit
  // id; without one, the id is worked out from the value alone.
  for (const uint64_t user : app->gameTableModel->getUsersInStatus(StandingState)) {
    if (chatface::isUser(user, userId)) return user;
  }
  return chatface::speaker(userId);
}

bool hasNoSeat(uint64_t user) { return app->gameTableModel->getUserSeat(user) == Unset; }

// Empty for the player's own messages, which onShowChat takes as the sign to show the bubble
// without a name line.
std::string nameOf(uint64_t user) {
  return user == app->userModel->getMyUserId() ? "" : app->userModel->getDisplayedInfo(user).nick;
}

}  // namespace

bool GameMenuFriend::init() {
  const float fit = win::scaleFit;
  holder_ = add(this, make<Layer>());
  panel_ = add(holder_, FriendPanel::create()).at(buttonPoint() + Vec2(0, -30 * win::scaleY)).scale(fit);
  MenuItem* button =
      menuItem(sprite("button/btn_friend.png"), place(sprite("button/btn_friend.png")).color(palette::Pressed),
               place(sprite("button/btn_friend.png")).gray(), [this] { onSwitch(); });
  add(holder_, menuAtOrigin({button}));
  place(button).at(buttonPoint()).scale(fit);
  badge_ = add(holder_, nineSlice("bg/bg_people_num.png")).at(buttonPoint() + Vec2(20, -20) * fit).scale(fit);
  // The count hangs on the badge, so without a badge picture there is no count label, and
  // onUpdataFriendInfo checks for both.
  if (badge_) count_ = add(badge_, label("0", 26)).centered().z(BadgeLabelZ);
  // It grows to the left, so that however long the line it ends beside the button.
  bubble_ = add(this, RolePop::create(RolePop::Black, true)).scale(fit);
  if (bubble_) bubble_->setLocation({rightEdge() - BubbleRight * fit, win::height() - 80 * win::scaleY});
  speaker_ = add(this, label("", 26))
                 .anchor(0, 0)
                 .align(Align::Left)
                 .textColor(palette::Figure)
                 .scale(fit)
                 .at(rightEdge() - 195 * fit, win::height() - 96 * win::scaleY);
  // Hidden until an event has enabled the button and updateView finds the other conditions met.
  holder_->setVisible(false);
  // The panel and the bubble are used unchecked later, so the layer refuses to start without them.
  return panel_ && bubble_;
}

void GameMenuFriend::onEnter() {
  Layer::onEnter();
  addEventListener("NTF_MENUFRIEND_ENABLE", [this](Event* event) {
    enabled_ = event->asBool();
    updateView();
  });
  addEventListener("EVT_MENUOPT_ENABLE", [this](Event* event) {
    if (event->asInt() != kMenuFriend) return;
    // The row's flag also stands in for this option's own state: enabling the option shows the
    // button just as folding the row does.
    folded_ = true;
    updateView();
  });
  addEventListener("EVT_MENUOPT_DISABLE", [this](Event* event) {
    // A table that admits spectators keeps the list of those who stood up through the hand.
    if (event->asInt() != kMenuFriend || app->privyModel->getWatchNum() > 0) return;
    folded_ = false;
    updateView();
  });
  for (const char* fold : {"NTF_MENUOPT_FOLD", "EVT_MENUOPT_FOLD"}) {
    addEventListener(fold, [this] {
      folded_ = true;
      updateView();
    });
  }
  addEventListener("NTF_MENUOPT_UNFOLD", [this] {
    folded_ = false;
    updateView();
  });
  for (const char* change : {"SHOW_SEAT_CHANGE", "SHOW_USER_SHOW", "EVT_GET_MEMBER_INFO_FINISH"}) {
    addEventListener(change, &GameMenuFriend::onUpdataFriendInfo);
  }
  addEventListener("SHOW_PRESET_CHAT", [this](Event* event) {
    if (event->hasPayload()) onShowPresetChat(event->value());
  });
  addEventListener<CHATITEM>("SHOW_CUSTOM_CHAT", [this](const CHATITEM& chat) { onShowCustomChat(chat); });
}

// onEnter registers the listeners anew each time, so they have to go here or one event would be
// handled twice after a return to the screen.
void GameMenuFriend::onExit() {
  unscheduleAll();
  removeAllEventListeners();
  Layer::onExit();
}

bool GameMenuFriend::isFriendVisible() const { return holder_->isVisible(); }

// Players are sorted into two buckets by identity, and a standing player with neither identity is
// left out of the list and so of the badge's count. The sort is stable: weights 5, 9, 5 give 9, 5,
// 5 with the two fives in the model's order.
std::vector<QVDISPLAYEDINFO> GameMenuFriend::getFriendInfo() {
  std::vector<std::pair<uint64_t, int64_t>> groups[2];
  for (const uint64_t user : app->gameTableModel->getUsersInStatus(StandingState)) {
    const int identity = app->userModel->getUserIdentity(user);
    if (identity != FirstIdentity && identity != SecondIdentity) continue;
    groups[identity - FirstIdentity].emplace_back(user, app->userShowInfoModel->findUserShowInfo(user).rankweight);
  }
  std::vector<QVDISPLAYEDINFO> list;
  for (auto& group : groups) {
    std::ranges::stable_sort(group, std::ranges::greater(), &std::pair<uint64_t, int64_t>::second);
    for (const auto& [user, weight] : group) list.push_back(app->userModel->getDisplayedInfo(user));
  }
  return list;
}

void GameMenuFriend::updateView() {
  const bool visible = enabled_ && folded_ && app->privyModel->getStandUpNum() > 0;
  holder_->setVisible(visible);
  // Sent on each call, even when nothing changed, so a listener must bear repeats.
  dispatchEvent("NTF_WELFARE_POSITION", visible);
}

void GameMenuFriend::onUpdataFriendInfo() {
  const std::vector<QVDISPLAYEDINFO> list = getFriendInfo();
  if (count_) count_->setText(str_format("%d", static_cast<int>(list.size())));
  // A closed panel is left stale on purpose, because onSwitch fills it before opening it.
  if (panel_->getViewVisible()) panel_->updataFriendInfo(list);
  if (badge_ && list.size() > WideCount) {
    badge_->setSize({WideBadgeWidth, badge_->height()});
    // The label was centred for the old width, so it is centred again once the badge is 40 wide,
    // which happens from ten players on.
    place(count_).centered();
  }
  updateView();
}

void GameMenuFriend::onSwitch() {
  playClick();
  const std::vector<QVDISPLAYEDINFO> list = getFriendInfo();
  panel_->updataFriendInfo(list);
  // With nobody to list the tap doesn't open the panel, but the welfare panel is still told to
  // shrink.
  if (!list.empty()) panel_->setBgVisible();
  dispatchEvent("NTF_WELFAREPANEL_SHRINK");
}

void GameMenuFriend::onShowPresetChat(const Value& chat) {
  const uint64_t sender = speakerOf(chat["userid"]);
  const int phrase = chat["msgid"].asInt();
  // Seated speakers are ignored here, and the phrase number is checked before it is used to look
  // up the text.
  if (!hasNoSeat(sender) || !config::isValidChatText(phrase)) return;
  // onShowChat returns early for the player's own message, before its own stop, so a running name
  // line is stopped here.
  speaker_->stopAllActions();
  onShowChat(nameOf(sender), config::getChatText(phrase));
}

void GameMenuFriend::onShowCustomChat(const CHATITEM& chat) {
  if (hasNoSeat(chat.userid)) onShowChat(nameOf(chat.userid), chat.text);
}

void GameMenuFriend::onShowChat(const std::string& name, const std::string& text) {
  const float fit = win::scaleFit;
  bubble_->popChatInfo(text);
  // The left end of the bubble for this text, where the name starts. At a fit of 1 and a text 120
  // wide it is 215 + 120 = 335 left of the right edge.
  const float x = rightEdge() - (BubbleRight + bubble_->getValidWidth(text)) * fit;
  speaker_->setText("");
  if (name.empty()) return;
  // The previous line's run ends by hiding the label; left running, it would take the new name
  // away too early.
  speaker_->stopAllActions();
  speaker_->setText(name + ":");
  place(speaker_).at(x, win::height() - 70 * win::scaleY).opacity(0).visible(true);
  // The bubble's speed stretches the whole run, to keep name and bubble in step. At speed 1 the
  // name fades in over 0.2 s while it rises 12, stays 2 s and fades out in 0.1 s; the hide at the
  // end is why the label is made visible again above.
  const float s = bubble_->getSpeed();
  speaker_->runAction(act::sequence(act::spawn(act::fadeIn(0.2f * s), act::moveBy(0.2f * s, {0, 12 * win::scaleY})),
                                    act::delay(2 * s), act::fadeOut(0.1f * s), act::hide()));
}
