// The information page of the user centre: the player's number, head picture and account, his balances and figures,
// and the entries to account safety, the real name and the game record.

#include <cinttypes>

#include "app/Application.h"
#include "config/DisplayText.h"
#include "config/Profile.h"
#include "config/Props.h"
#include "features/account/safety/AccountLayer.h"
#include "features/account/usercenter/IconLink.h"
#include "features/account/usercenter/UserCenterLayer.h"
#include "models/rewards/SignModel.h"
#include "models/session/RemoteModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "records/DisplayedInfo.h"
#include "ui/amounts/CurrencyPanel.h"
#include "ui/dialogs/offers/Purchases.h"
#include "ui/overlays/WaitingLayer.h"
#include "ui/user/Avatar.h"
#include "ui/widgets/LabelButton.h"
#include "ui/widgets/RecordHelpBubble.h"
#include "util/platform/PlatformFunction.h"

namespace {

// Every height in topPanel_ and bindPanel_ is counted down from this value. UserCenterNick.cpp has
// its own constant for the same panel, and the two must stay equal.
constexpr float PanelHeight = 620;
constexpr float RowGap = 50;
constexpr float ScoreTrackWidth = 300;

// The buttons of the page, by tag.
enum Button { HeadFrame = 0, Upgrade = 5, EscapeClear = 13, ScoreClear = 14, Copy = 15 };

// The order is the order of the rows: InitUserInfoRight puts caption i at i × RowGap below the
// first, and the figures there use the same row numbers.
constexpr const char* Captions[] = {"游戏豆：", "沐禾币：", "牌　龄：", "魅　力：", "胜　率：", "逃　跑：", "积　分："};

// Starts empty and is anchored on the left, so that text set later grows to the right from a fixed
// start.
Label* figureLabel(float size = 26) { return place(label("", size)).anchor(anchors::Left); }

void report(const char* what) {
  PlatformFunction::reportClickEvent(str_format("大厅-个人中心-我的信息-%s-点击", what));
}

}  // namespace

// Builds the page in an order that matters. The groups come first, since the init methods add to
// them; initTopInfo makes the edit box and the gender boxes; the left and right halves make the
// labels. Only then can initUserInfo write the player's data into all of them.
void UserCenterLayer::initItemLayer() {
  const float W = win::width();
  const float H = win::height();
  const float f = win::scaleFit;
  // Divided by the fit scale because the panels are themselves scaled by it. With scaleX 1.5 and a
  // fit of 1.2 the margin is 62.5 in the panel and 75, or 50 × 1.5, on the screen.
  margin_ = 50 * win::scaleX / f;
  Layer* page = make<Layer>();
  topPanel_ = add(page, group({margin_ + 895, PanelHeight})).scale(f).anchor(anchors::Top).at(W / 2, H - 145 * f);
  add(topPanel_, nineSlice("bg/bg_modify_userinfo.png", {575, 120}))
      .anchor(anchors::Left)
      .at(margin_ + 315, PanelHeight - 55);
  nickEdit_ = add(topPanel_, group()).hidden();
  nickDisplay_ = add(topPanel_, group());
  genderDisplay_ = add(topPanel_, group());
  genderEdit_ = add(topPanel_, group()).hidden();
  bindPanel_ = add(page, group({margin_ + 835, PanelHeight})).scale(f).anchor(anchors::Top).at(W / 2, H - 145 * f);

  const QVDISPLAYEDINFO mine = app->userModel->getMyDisplayedInfo();
  initTopInfo();
  updataVipEnterance();
  InitUserInfoLeft();
  InitUserInfoRight();
  initUserInfo(mine);
  pages_[InfoTab] = page;
}

void UserCenterLayer::InitUserInfoLeft() {
  const float H = PanelHeight;
  userId_ = add(topPanel_, label("", 28))
                .anchor(anchors::Left)
                .at(1, H - 30)
                .textColor(palette::Figure)
                .outline(palette::Figure, 1);
  Menu* menu = add(topPanel_, menuAtOrigin());
  add(menu, LabelButton::createLabelButton(
                "复制", [this] { onMenuCall(Copy); }, colors::White, 26, false, false, 0, false))
      .at(296, H - 30);

  avatar_ = add(topPanel_, Avatar::create()).at(160, H - 220);
  headButton_ = add(menu, LabelButton::createClickedGrayButton("bg/bg_head_big.png", [this] { onMenuCall(HeadFrame); }))
                    .at(160, H - 220);
  // A missing button counts as height 0, so the strip still gets a place. The strip's lower edge
  // lies 9 above the button's: for a button 200 high, 620 - 220 - 100 + 9 = 309.
  const float headHeight = headButton_ ? headButton_->height() : 0;
  changeStrip_ = add(topPanel_, nineSlice("bg/bg_000000.png", {300, 66}))
                     .opacity(53)
                     .anchor(anchors::Bottom)
                     .at(160, H - 220 - headHeight / 2 + 9);
  add(changeStrip_, label("点击更换头像", 30)).at(150, 33);
  const bool canModify = isCanModifyFace();
  // The strip invites a click on the head, so it shows only when the button beneath it is enabled.
  changeStrip_->setVisible(canModify);
  if (headButton_) headButton_->setEnabled(canModify);

  add(topPanel_, sprite("bg/bg_userid.png")).anchor(anchors::Top).at(160, H - 378);
  accountKind_ =
      add(topPanel_, label("游客用户", 30)).at(160, H - 425).textColor(palette::Figure).outline(palette::Figure, 1);
}

// Lays out the seven rows of figures, the first at 470 and each next one 50 lower, down to 170 for
// the score. The labels stay empty and the erasers sit at provisional places until the
// updateDisplay methods fill them in.
void UserCenterLayer::InitUserInfoRight() {
  const float c = PanelHeight - 150;
  const float captionX = margin_ + 330;
  const float x = margin_ + 442;  // Clear of the widest caption.
  for (int i = 0; const char* caption : Captions) {
    add(topPanel_, label(caption, 26)).anchor(anchors::Left).at(captionX, c - RowGap * static_cast<float>(i++));
  }
  // Makes the callback for a currency panel. The currency is captured by value, 0 for beans and 1
  // for coins, and onBuy uses it for both the report and the shop event.
  const auto buy = [this](int currency) { return [this, currency] { onBuy(currency); }; };
  beans_ = add(topPanel_, CurrencyPanel::create("bg/bg_qdou_green.png", CurrencyPanel::TYPE_BEAN, 305, true, buy(0), 25,
                                                true, true, false, true, 50, 1.0F))
               .anchor(anchors::Left)
               .at(x, c);
  coins_ = add(topPanel_, CurrencyPanel::create("bg/bg_qdou_green.png", CurrencyPanel::TYPE_COIN, 305, true, buy(1), 25,
                                                true, true, false, false, 50, 1.0F))
               .anchor(anchors::Left)
               .at(x, c - RowGap);

  cardAge_ = add(topPanel_, figureLabel()).at(x, c - 2 * RowGap);
  // Not placed here: its position depends on the width of the card age text, so updateDisplayInfo
  // sets it. The same goes for winRateCount_.
  cardAgeCount_ = add(topPanel_, CardAgeCount::create(0, 0, 0));
  Sprite* charmIcon =
      add(topPanel_, sprite("icon/icon_charm_big.png")).scale(0.7F).anchor(anchors::Left).at(x, c - 3 * RowGap);
  // Without the icon the charm figure starts from the column itself.
  const float charmEnd = charmIcon ? charmIcon->bounds().right() : x;
  charm_ = add(topPanel_, figureLabel()).at(charmEnd + 20, c - 3 * RowGap);
  winRate_ = add(topPanel_, figureLabel()).at(x, c - 4 * RowGap);
  winRateCount_ = add(topPanel_, WinRateCount::create(0, 0, 0));
  escape_ = add(topPanel_, figureLabel()).at(x, c - 5 * RowGap);

  Menu* menu = add(topPanel_, menuAtOrigin());
  escapeClear_ =
      add(menu, LabelButton::createClickedGrayButton(config::getPropIconFile(prop::EscapeEraser),
                                                       [this] { onMenuCall(EscapeClear); }))
          .scale(0.5F)
          .tag(EscapeClear)
          .at(x, c - 5 * RowGap);
  scoreTrack_ = add(topPanel_, nineSlice("bg/bg_progress.png")).anchor(anchors::Left).at(x, c - 6 * RowGap);
  // Only the track is stretched. The fill keeps its picture's width, which is therefore the least
  // that updateDisplayScore shows for a positive score.
  if (scoreTrack_) scoreTrack_->setSize({ScoreTrackWidth, scoreTrack_->height()});
  scoreFill_ = add(topPanel_, nineSlice("bg/fg_progress.png")).anchor(anchors::Left).at(x, c - 6 * RowGap).hidden();
  // Dark-edged, since the track is light.
  score_ = add(topPanel_, label("", 26)).at(margin_ + 580, c - 6 * RowGap).outline({110, 70, 20}, 2);
  scoreClear_ =
      add(menu, LabelButton::createClickedGrayButton(config::getPropIconFile(prop::NegativeScoreEraser),
                                                       [this] { onMenuCall(ScoreClear); }))
          .scale(0.5F)
          .tag(ScoreClear)
          .at(margin_ + 765, c - 295);
  level_ = add(topPanel_, label("", 26)).at(margin_ + 580, c - 340).textColor(palette::Mint);
  InitUserInfoBind();
}

// Fills bindPanel_ from left to right according to the kind of login. onUpdateUserImage runs it
// again, so it expects an empty panel and must set everything that depends on the login here.
void UserCenterLayer::InitUserInfoBind() {
  const float H = PanelHeight;
  const bool guest = app->remoteModel->isGuestLogin();
  const bool accounts = profile::isAccountEnabled();
  float rowY = H - 550;
  Menu* menu = add(bindPanel_, menuAtOrigin());
  if (guest) {
    // A guest's row sits 5 lower, at 65 instead of 70, beneath the upgrade button. That button is
    // made for every guest but hidden where accounts are disabled.
    rowY = H - 555;
    add(menu, LabelButton::create(LabelButtonStyle::Blue, "升级账号", 250, [this] { onMenuCall(Upgrade); }))
        .scale(0.8F)
        .at(130, H - 520)
        .visible(accounts);
  }
  const float gap = 28 * win::scaleX / win::scaleFit;
  float x = margin_ + 300;
  // Puts an entry at the running x and moves x past it. An entry 150 wide with a gap of 28 puts
  // the next one 178 further right; a null entry takes no room.
  const auto next = [&](Node* entry) {
    if (!entry) return;
    place(entry).anchor(anchors::Left).at(x, rowY);
    x += entry->width() + gap;
  };
  // Account safety is offered to guests and to common logins only, and not at all where accounts
  // are disabled.
  if (accounts && (guest || app->remoteModel->isCommonLogin())) {
    next(add(bindPanel_, createIconNode("icon/icon_account_safe.png", "账号安全", onMenuSafety)));
  }
  // Cleared first because a rebuild has already removed the old holder from the panel. If the real
  // name isn't supported it stays null, and onUpdateRealNameInfo then does nothing.
  realNameHolder_ = nullptr;
  if (app->userModel->isRealNameSupported()) {
    realNameHolder_ = add(bindPanel_, group()).anchor(anchors::Left);
    // Must come before next, which reads the holder's width, and the holder gets its size only
    // when the badge is put in.
    onUpdateRealNameInfo();
    next(realNameHolder_);
    // Anything short of verified may have changed since, so the state is asked for again.
    if (app->userModel->getRealName().status != RealName::Verified) dispatchEvent("EVT_REALNAME", 0);
  }
  next(add(bindPanel_, createIconNode("icon/icon_record.png", "我的战绩", onMenuRecord)));
}

// An entry of the binding row, in its own menu.
Node* UserCenterLayer::createIconNode(const std::string& picture, const std::string& text,
                                      std::function<void()> callback) {
  // The item sits at the corner of a group of its own size, so the caller can line up the group by
  // its left edge as if it were the item.
  MenuItem* item = menuItem(iconLinkLook(picture, text, 28, false), iconLinkLook(picture, text, 28, true),
                            [callback] { callback(); });
  Node* entry = group(item->size());
  add(entry, menuAtOrigin({place(item).anchor(anchors::BottomLeft).at(0, 0).get()}));
  return entry;
}

// The first fill of the page. Each part has its own method, so that later updates can refresh only
// what changed.
void UserCenterLayer::initUserInfo(const QVDISPLAYEDINFO& info) {
  updateDisplayNick(info.nick);
  updateDisplayGender(info.gender);
  updateDisplayFace(info.avatar, info.avatarurl);
  updateDisplayId(info.id);
  updateDisplayInfo(info);
  updateDisplayEscape(info.escape);
  updateDisplayScore(info.score, info.degreeleft);
  updateHideUserInfo();
}

// Refreshes the figures and the balances but leaves the nick box and the gender mark alone, so an
// edit in progress isn't overwritten.
void UserCenterLayer::updateGameInfo() {
  const QVDISPLAYEDINFO mine = app->userModel->getMyDisplayedInfo();
  updateDisplayInfo(mine);
  updateDisplayEscape(mine.escape);
  updateDisplayScore(mine.score, mine.degreeleft);
  updateQdouOrCoin();
}

// Refreshes everything taken from the player's record, including the text in the nick box, and
// rebuilds the nick and gender display. The balances are left to updateQdouOrCoin.
void UserCenterLayer::onUpdateUserInfo() {
  const QVDISPLAYEDINFO mine = app->userModel->getMyDisplayedInfo();
  updateDisplayNick(mine.nick);
  updateDisplayFace(mine.avatar, mine.avatarurl);
  updateDisplayGender(mine.gender);
  updateDisplayId(mine.id);
  updateDisplayInfo(mine);
  updateDisplayEscape(mine.escape);
  updateDisplayScore(mine.score, mine.degreeleft);
  updataVipEnterance();
}

// Rebuilds the binding row and the account's kind, both of which depend on the login. The head
// picture itself is set by updateDisplayFace.
void UserCenterLayer::onUpdateUserImage() {
  bindPanel_->removeAllChildren();
  InitUserInfoBind();
  updateHideUserInfo();
}

// Replaces the badge inside its holder. The text beside the status is the date while under review,
// the description after a failure and empty otherwise.
void UserCenterLayer::onUpdateRealNameInfo() {
  if (!realNameHolder_) return;
  realNameHolder_->removeAllChildren();
  const QVREALNAME record = app->userModel->getRealName();
  const std::string text = record.status == RealName::UnderReview ? record.date
                           : record.status == RealName::Failed    ? record.desc
                                                                  : "";
  RealName* badge = add(realNameHolder_, RealName::create(record.status, text)).anchor(anchors::Left);
  // A group has no size of its own, so it takes the badge's; InitUserInfoBind needs the width for
  // the next entry.
  realNameHolder_->setSize({badge ? badge->width() : 0, badge ? badge->height() : 0});
  if (badge) badge->setPosition(0, realNameHolder_->height() / 2);
}

void UserCenterLayer::updateDisplayFace(const std::string& avatar, const std::string& avatarUrl) {
  avatar_->update(avatar, avatarUrl);
}

void UserCenterLayer::updateDisplayId(uint64_t userId) { userId_->setText(str_format("沐禾号：%" PRIu64, userId)); }

void UserCenterLayer::updateDisplayInfo(const QVDISPLAYEDINFO& info) {
  // The text is set before the count is placed, since the count starts 20 after the text's right
  // end. The win rate below works the same way.
  cardAge_->setText(config::getCardAge(info.cardage));
  if (cardAgeCount_)
    place(cardAgeCount_.get()).anchor(anchors::Left).at(cardAge_->bounds().right() + 20, cardAge_->y());
  charm_->setText(str_format("%d", info.charm));
  // A rate of 60 with 6 wins, 3 losses and 1 draw reads "60%      6胜/3负/1平".
  winRate_->setText(str_format("%d%%      %d胜/%d负/%d平", info.winrate, info.win, info.lose, info.draw));
  if (winRateCount_) {
    winRateCount_->updateView(info.win, info.game, info.winrate);
    place(winRateCount_.get()).anchor(anchors::Left).at(winRate_->bounds().right() + 20, winRate_->y());
  }
}

void UserCenterLayer::updateDisplayEscape(int escapes) {
  escape_->setText(str_format("%d次", escapes));
  if (!escapeClear_) return;
  // The eraser is drawn at half size around its centre, so a quarter of its full width is half of
  // what shows. For a picture 80 wide the centre goes 20 + 20 = 40 past the text, which leaves a
  // gap of 20.
  escapeClear_->setPosition(escape_->x() + escape_->width() + 0.25F * escapeClear_->width() + 20, escape_->y());
  escapeClear_->setVisible(escapes > 0);
}

void UserCenterLayer::updateDisplayScore(int score, int toNextLevel) {
  score_->setText(config::getProgressText(score, score + toNextLevel));
  // The level's name and number come from the model and not from the arguments, so the model must
  // be up to date before this call.
  const QVDISPLAYEDINFO mine = app->userModel->getMyDisplayedInfo();
  level_->setText(str_format("%s（%d级）", mine.degreename.c_str(), mine.degreelevel));
  if (scoreClear_) scoreClear_->setVisible(score < 0);
  if (!scoreFill_ || !scoreTrack_) return;
  // There is nothing to fill at zero or below, and the ratio further down needs a positive score
  // to have a positive divisor.
  if (score <= 0) {
    scoreFill_->setVisible(false);
    return;
  }
  scoreFill_->setVisible(true);
  // A score of 150 with 50 to go gives 150 / 200 = 0.75, which is 225 of the track's 300. A
  // negative remainder counts as 0 and gives a full track.
  const float ratio = static_cast<float>(score) / static_cast<float>(score + std::max(toNextLevel, 0));
  const float track = scoreTrack_->width();
  // The fill never shrinks while the score stays positive.
  if (ratio > scoreFill_->width() / track) {
    scoreFill_->setSize({std::min(ratio, 1.0F) * track, scoreFill_->height()});
  }
}

// Names the kind of account. A login that is none of the four known kinds shows the user name
// instead.
void UserCenterLayer::updateHideUserInfo() {
  const RemoteModel& remote = *app->remoteModel;
  accountKind_->setText(remote.isGuestLogin()    ? "游客账号"
                        : remote.isCommonLogin() ? "通行证账号"
                        : remote.isWeChatLogin() ? "微信账号"
                        : remote.isAppleLogin()  ? "苹果账号"
                                                 : app->userModel->getUserName());
}

void UserCenterLayer::updateQdouOrCoin() {
  if (beans_) beans_->updateView();
  if (coins_) coins_->updateView();
}

// The head of a WeChat login is updated by logging in again, so it can't be changed here.
bool UserCenterLayer::isCanModifyFace() { return !app->remoteModel->isWeChatLogin(); }

// Handles the tagged buttons. The player's record is read at the click, so the checks use present
// values even when the page still shows older ones.
void UserCenterLayer::onMenuCall(int tag) {
  playClick();
  const QVDISPLAYEDINFO mine = app->userModel->getMyDisplayedInfo();
  switch (tag) {
    case HeadFrame:
      report("点击更换头像");
      // A guest is asked to upgrade first, but only where accounts are enabled; elsewhere he may
      // go on to change the picture.
      if (app->remoteModel->isGuestLogin() && profile::isAccountEnabled()) {
        return app->userModel->notifyUpgradeAccount("游客需升级账号后才能修改信息哦");
      }
      return dispatchEvent("NTF_AVATAR_TYPE");
    case Upgrade: return dispatchEvent("NTF_LOGIN_RELATED_DIALOG", 3);
    case EscapeClear:
      // Stock is checked before need: without an eraser the player gets the offer, and with one
      // but no escapes, the tip that it can't be used.
      if (app->propsDataModel->getPropDataFromPropId(prop::EscapeEraser).num <= 0) return onBuyProp(prop::EscapeEraser);
      report("逃跑清除擦");
      if (mine.escape > 0) return dispatchEvent("EVT_GET_PROP_CONFIG", prop::EscapeEraser);
      return tip("你的逃跑次数为0 ，无法使用该道具。");
    case ScoreClear:
      report("负分清除擦");
      if (app->propsDataModel->getPropDataFromPropId(prop::NegativeScoreEraser).num <= 0) {
        return onBuyProp(prop::NegativeScoreEraser);
      }
      // A score of exactly 0 counts as not negative, so it gets the tip as well.
      if (mine.score < 0) return dispatchEvent("EVT_GET_PROP_CONFIG", prop::NegativeScoreEraser);
      return tip("你的积分为正分，无法使用该道具。");
    case Copy:
      PlatformFunction::copyText(str_format("%" PRIu64, app->userModel->getMyUserId()));
      return tip("沐禾号复制成功");
    default: return;
  }
}

void UserCenterLayer::onBuy(int currency) {
  playClick();
  PlatformFunction::reportClickEvent(currency == 0 ? "大厅-个人中心-我的信息-游戏豆购买-点击"
                                                   : "大厅-个人中心-我的信息-沐禾币购买-点击");
  dispatchEvent("NTF_SHOW_SHOP", currency);
}

void UserCenterLayer::onBuyProp(int propId) { offerMissingProp(propId); }

// Passed to createIconNode by its bare name, as onMenuRecord is, so both have to be static and
// can't use the page's fields.
void UserCenterLayer::onMenuSafety() {
  playClick();
  report("账号安全");
  dispatchEvent("NTF_SHOW_ACCOUNT_SAFE_DIALOG");
}

void UserCenterLayer::onMenuRecord() {
  playClick();
  report("我的战绩");
  dispatchEvent("EVT_RECORD_GAMEINFO");
}

void UserCenterLayer::onResignFinish() {
  WaitingLayer::sharedInstance()->hide();
  tip("补签成功！");
  // The award is announced only when there is one; a value of 0 leaves just the tip.
  if (const int64_t beans = app->signModel->getSignBackQdou(); beans != 0) {
    dispatchEvent("EVT_SHOW_AWARD_ACTION", str_format("每次补签奖励%" PRId64 "豆", beans));
  }
}
