/*
 * Builds the row of small buttons from the right edge of the window and keeps their dots, the
 * sign-in day and the mail shake current. A pure layout step decides how many buttons fit beside
 * the title; the same count then cuts the list into a shown part and a hidden part, so the bar,
 * the drop-down and the dot on "更多" agree. updateTopMenu rebuilds the children and resets the
 * pointers to them, and the listeners added in onEnter touch a button only while its pointer is
 * set. Taps go through menuCall, which either opens the drop-down or passes the button's id on.
 */
#include "hall/bars/NavBannerPanel.h"

#include <ctime>

#include "Engine/core/Clock.h"
#include "app/Application.h"
#include "hall/HallKit.h"
#include "models/rewards/ExclusiveGiftModel.h"
#include "models/rewards/SignModel.h"
#include "models/session/RemoteModel.h"
#include "models/social/MailModel.h"
#include "ui/widgets/LabelButton.h"
#include "util/TimeUtil.h"
#include "util/platform/AppUpdate.h"

namespace {

// The order is the order on the bar from left to right, and what does not fit is cut from the end,
// so settings and help go behind "更多" first.
const NavBtnInfo Entries[] = {
    {"button/btn_excgift.png", "", "专属礼包", NavButton::ExclusiveGift, 1, true},
    {"bg/bg_icon_mail.png", "", "邮件", NavButton::Mail, 1, true},
    {"bg/bg_icon_date.png", "", "签到", NavButton::SignIn, 1, true},
    {"bg/bg_icon_help.png", "", "帮助", NavButton::Help, 1, false},
    {"bg/bg_icon_set.png", "", "设置", NavButton::Settings, 1, true},
};
const NavBtnInfo More{"bg/bg_icon_topmore1.png", "", "更多", NavButton::TopMore, 1, false};

constexpr float CellPadding = 30;
// Each button is a disc above its caption. Its red dot stands over the picture's upper right corner, on the disc's
// rim, and the sign-in's day is written in the middle of its disc.
constexpr float DiscCentreBelowTop = 19;
constexpr float DotScale = 0.5f;
constexpr Vec2 DotBelowTopRight{1, 2};
constexpr float SignDaySize = 18;
constexpr float MailCheckSeconds = 60;
constexpr const char* MailCheck = "mail";

bool hasMailNews() { return app->mailModel->getUnread() > 0 || app->mailModel->isHaveUnclaimed(); }

bool hasGiftNews() {
  return app->exclusiveGiftModel->getDisplay() && app->exclusiveGiftModel->getExclusiveGiftConfig().rewardvalid;
}

// The dot is a child of the button, so it moves and scales with it. On a button of 60 by 60 it
// stands at (59, 58), measured from the lower left corner.
Sprite* addDot(Node* button, bool shown) {
  const Vec2 position{button->width() - DotBelowTopRight.x, button->height() - DotBelowTopRight.y};
  return add(button, sprite("bg/bg_tip_update.png")).scale(DotScale).at(position).visible(shown);
}

// The day that the sign-in board shows: the server's, once the sign-in state has come, else the game's clock.
int dayOfMonth() {
  const std::string time = app->signModel->getSignDataInfo().time;
  if (!time.empty()) {
    const std::tm told = util::TimeUtil::GetDatetimeFromFormatString(time);
    // A text that could not be parsed may give a day such as 0; such a value falls through to the
    // clock instead of being shown.
    if (told.tm_mday >= 1 && told.tm_mday <= 31) return told.tm_mday;
  }
  const std::time_t now = engine::clock::nowSeconds();
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_mday;
}

// Each cell is measured by the settings picture, whatever its own picture is, so the count of
// fitting buttons and their spacing rest on one width.
float cellWidth() { return pictureSize("bg/bg_icon_set.png").width + CellPadding; }

}  // namespace

// Only the gift depends on a model, so the list has four or five entries and is never empty. The
// layout relies on that when it takes the size less one.
std::vector<NavBtnInfo> NavBannerPanel::getBtnInfo() {
  std::vector<NavBtnInfo> entries;
  for (const NavBtnInfo& entry : Entries) {
    if (entry.id != NavButton::ExclusiveGift || app->exclusiveGiftModel->getDisplay()) entries.push_back(entry);
  }
  return entries;
}

// The buttons, laid from the right edge, may reach 25 units into the title's picture, whose plaque leaves more clear.
int NavBannerPanel::getMaxBtnNum(int entries, float windowWidth, float sx, float fe, float f, float titleWidth,
                                 float cellWidth) {
  // Half the window, less half the title, plus the overlap allowed. With a window of 1280, a title
  // of 400 and all scales 1 this is 640 - 200 + 25 = 465.
  const float room = windowWidth / 2 - f * titleWidth / 2 + 25 * f;
  int fit = 0;
  for (int k = 1; k <= entries; ++k) {
    // Cells are joined by gaps of 7, and half a cell's padding is taken off. With cells of 90 and
    // all scales 1, k buttons need 97k - 7: four need 381 and five need 478, so a room of 465
    // gives 4.
    if (15 * sx + fe * cellWidth * k - 15 * fe + 7 * sx * (k - 1) <= room) fit = k;
  }
  return fit;
}

std::vector<NavBtnInfo> NavBannerPanel::getCurBtmBtnInfo(const std::vector<NavBtnInfo>& entries, int fit) {
  if (fit >= std::ssize(entries)) return entries;
  // One place is given up for "更多". With five entries and a fit of 4, the first three and "更多" are
  // shown; a fit of 0 or 1 leaves "更多" alone.
  std::vector<NavBtnInfo> shown(entries.begin(), entries.begin() + std::max(0, fit - 1));
  shown.push_back(More);
  return shown;
}

std::vector<NavBtnInfo> NavBannerPanel::getReorganizeBtnInfo(const std::vector<NavBtnInfo>& entries, int fit) {
  if (fit >= std::ssize(entries)) return {};
  // Must cut at the same index as getCurBtmBtnInfo, or a button would be lost or appear twice.
  // With five entries and a fit of 4, the last two are hidden.
  return {entries.begin() + std::max(0, fit - 1), entries.end()};
}

QVSELECTIMGMENUOBJ NavBannerPanel::getSelectImgMenuObj(const std::vector<NavBtnInfo>& hidden) {
  QVSELECTIMGMENUOBJ menu;
  for (const NavBtnInfo& entry : hidden) {
    menu.ids.push_back(entry.id);
    // An empty caption for each button keeps the lists the same length, so one index serves ids,
    // texts, pictures and marks.
    menu.texts.emplace_back();
    menu.pictures.push_back(entry.picture);
    menu.newMarks.push_back(entry.newMark);
  }
  const auto m = static_cast<float>(hidden.size());
  const float w = hidden.empty() ? 0 : pictureSize(hidden.front().picture).width;
  // Two margins of 20, gaps of 10 and m pictures, all taken to be as wide as the first: two of 60
  // give 40 + 10 + 120 = 170. The margins and spacing set below repeat these numbers and must
  // change with them.
  menu.panelSize = {20 + 20 + 10 * (m - 1) + m * w, 85};
  menu.clipSize = {menu.panelSize.width, 115};
  menu.colour = colors::White;
  menu.fontSize = 0;
  menu.spacing = 10;
  menu.leftMargin = 20;
  menu.rightMargin = 20;
  menu.gap = 12;
  return menu;
}

bool NavBannerPanel::init() {
  updateTopMenu();
  return true;
}

void NavBannerPanel::onEnter() {
  Node::onEnter();
  addEventListener("NTF_SIGNINFO_UPDATE", [this] {
    updateLabelNewStatus();
    updateSignLabel();
  });
  addEventListener("NTF_MAIL_UPDATE_COUNT", [this](Event* event) { updateMailCount(event); });
  addEventListener("NTF_EXCLUSIVEGIFT_UPDATE", [this] { updateExcGiftStatus(); });
  addEventListener("NTF_SIGN_UPDATE_DATA", [this] { updateSignLabel(); });
  addEventListener("NTF_UPDATE_TOPMOREMENUEND", [this] { updateMoreMenu(); });
  addEventListener("NTF_EXCLUSIVEGIFT_CHECK", [this] { updateTopMenu(); });
  // Sent last, so that the listeners above are already in place for whatever it sets off.
  dispatchEvent("EVT_MAIL_CEHCK_START");
}

void NavBannerPanel::onExit() {
  unscheduleAll();
  removeAllEventListeners();
  Node::onExit();
}

int NavBannerPanel::fitting() const {
  return getMaxBtnNum(static_cast<int>(getBtnInfo().size()), win::width(), win::scaleX, win::scaleFit * win::scaleExtra,
                      win::scaleFit, pictureSize("bg/bg_title_bg.png").width, cellWidth());
}

bool NavBannerPanel::getMoreMenuNews() const {
  // Looks only at the hidden buttons, because a shown one carries its own dot. Help has no case
  // and so never raises the dot.
  for (const NavBtnInfo& entry : getReorganizeBtnInfo(getBtnInfo(), fitting())) {
    switch (entry.id) {
      case NavButton::SignIn:
        if (!app->signModel->hasSigned()) return true;
        break;
      case NavButton::Mail:
        if (hasMailNews()) return true;
        break;
      case NavButton::Settings:
        if (AppUpdate::getInstance()->hasUpdate()) return true;
        break;
      case NavButton::ExclusiveGift:
        if (hasGiftNews()) return true;
        break;
    }
  }
  return false;
}

// Forgets every button it held, so that one now behind "更多" is no longer updated.
void NavBannerPanel::updateTopMenu() {
  removeAllChildren();
  unschedule(MailCheck);
  // The pointers hold references, so without this reset they would keep the removed nodes alive
  // and the listeners would update buttons no longer on the bar. A null giftButton_ also tells
  // updateExcGiftStatus to rebuild.
  moreButton_ = mailButton_ = giftButton_ = nullptr;
  moreDot_ = mailDot_ = giftDot_ = signDot_ = nullptr;
  signDate_ = nullptr;

  const std::vector<NavBtnInfo> shown = getCurBtmBtnInfo(getBtnInfo(), fitting());
  const float a = win::scaleFit * win::scaleExtra;
  const float c = cellWidth();
  const float step = a * c + 7 * win::scaleX;
  // The centre of the leftmost button, counted back from the right edge. With a window of 1280,
  // cells of 90, scales of 1 and four buttons, the step is 97 and the centres run from 929 to
  // 1220.
  const float firstX = win::width() - 15 * win::scaleX - a * c / 2 - step * static_cast<float>(shown.size() - 1);
  const float y = win::height() - 53 * win::scaleY;

  Menu* menu = menuAtOrigin();
  for (size_t i = 0; i < shown.size(); ++i) {
    const NavBtnInfo& entry = shown[i];
    const int id = entry.id;
    // The id is captured by value, since the list of entries ends with this method while the
    // button lives on.
    const auto call = [this, id] { menuCall(id); };
    MenuItem* button = id == NavButton::TopMore
                           ? LabelButton::createDisabledButton(entry.picture, entry.picture, "bg/bg_icon_topmore2.png",
                                                               call, false, false)
                           : LabelButton::createClickedGrayButton(entry.picture, call);
    // The slot stays empty, as places are counted by index, and the pointers for this button stay
    // null.
    if (!button) continue;
    place(button).scale(a).tag(id).at(firstX + step * static_cast<float>(i), y);
    menu->addChild(button);
    switch (id) {
      case NavButton::Mail:
        mailButton_ = button;
        // The resting place is remembered here because a position read in the middle of a shake
        // would be off by up to 10 units.
        mailHome_ = button->position();
        mailDot_ = addDot(button, hasMailNews());
        if (mailDot_->isVisible()) shakeMail(0.1f);
        break;
      case NavButton::TopMore:
        moreButton_ = button;
        moreDot_ = addDot(button, getMoreMenuNews());
        break;
      case NavButton::ExclusiveGift:
        giftButton_ = button;
        giftDot_ = addDot(button, hasGiftNews());
        break;
      case NavButton::SignIn:
        signDate_ = add(button, label(str_format("%02d", dayOfMonth()), SignDaySize))
                        .color(palette::Mint)
                        .at(button->width() / 2, button->height() - DiscCentreBelowTop);
        // Starts hidden; updateLabelNewStatus at the end of the rebuild decides whether it shows.
        signDot_ = addDot(button, false);
        break;
      case NavButton::Settings: addDot(button, AppUpdate::getInstance()->hasUpdate()); break;
    }
    // A divider stands midway between this button and the one to its left, so the first button has
    // none.
    if (i > 0) {
      add(this, nineSlice("bg/bg_div_line.png", {4, 52}))
          .scale(win::scaleFit)
          .at(firstX + step / 2 + step * static_cast<float>(i - 1), y);
    }
  }
  addChild(menu);
  updateLabelNewStatus();
  schedule(MailCheck, MailCheckSeconds, [this](float) { noticeMail(); });
}

void NavBannerPanel::menuCall(int id) {
  playClick();
  if (id == NavButton::TopMore) {
    const QVSELECTIMGMENUOBJ menu = getSelectImgMenuObj(getReorganizeBtnInfo(getBtnInfo(), fitting()));
    // Disabled before the notice goes out, so that a listener which ends the drop-down at once can
    // still enable it again. "NTF_UPDATE_TOPMOREMENUEND" brings it back.
    if (moreButton_) moreButton_->setEnabled(false);
    // The listener gets the address of a local record, which is gone when this method returns;
    // what it needs later it must copy.
    return dispatchEvent("NTF_SHOW_TOPEXTEND_LAYER", &menu);
  }
  for (const NavBtnInfo& entry : Entries) {
    if (entry.id == id) reportClick(str_format("大厅-%s-点击", entry.label.c_str()));
  }
  dispatchEvent("NTF_SHOW_MORE_MENU_RESULT", id);
}

void NavBannerPanel::shakeMail(float delay) {
  if (!mailButton_) return;
  // The swings use absolute targets around the resting place, so a shake that cuts off another
  // does not drift. Three swings of 0.2 seconds and the return of 0.18 take 0.78 seconds after the
  // delay.
  const Vec2 home = mailHome_;
  mailButton_->stopAllActions();
  mailButton_->runAction(act::sequence(
      act::delay(delay),
      act::repeat(act::sequence(act::moveTo(0.1f, home - Vec2{10, 0}), act::moveTo(0.1f, home + Vec2{10, 0})), 3),
      act::moveTo(0.18f, home)));
}

void NavBannerPanel::noticeMail() {
  // Without news the check removes itself; updateTopMenu schedules it again.
  if (!hasMailNews()) return unschedule(MailCheck);
  shakeMail(0);
}

void NavBannerPanel::updateMoreDot() {
  if (moreDot_) moreDot_->setVisible(getMoreMenuNews());
}

void NavBannerPanel::updateLabelNewStatus() {
  if (signDot_) signDot_->setVisible(app->remoteModel->isOnline() && !app->signModel->hasSigned());
  updateMoreDot();
}

void NavBannerPanel::updateMailCount(Event* event) {
  if (mailDot_) {
    // The payload is the count. A count of 0 still shows the dot while something is unclaimed, but
    // a notice without a payload hides it.
    const bool news = event->hasPayload() && (event->asInt() >= 1 || app->mailModel->isHaveUnclaimed());
    mailDot_->setVisible(app->remoteModel->isOnline() && news);
  }
  updateMoreDot();
}

void NavBannerPanel::updateExcGiftStatus() {
  // With no gift button on the bar, the gift may have just become available or may sit behind
  // "更多"; a rebuild covers both.
  if (!giftButton_) return updateTopMenu();
  giftDot_->setVisible(hasGiftNews());
  updateMoreDot();
}

void NavBannerPanel::updateMoreMenu() {
  if (moreButton_) moreButton_->setEnabled(true);
}

void NavBannerPanel::updateSignLabel() {
  if (signDate_) signDate_->setText(str_format("%02d", dayOfMonth()));
}
