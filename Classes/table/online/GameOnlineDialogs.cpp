// The dialogs that the online table opens for the features that speak at a table: players' cards, rewards, offers,
// notices and the leave-by-rank offer.
#include "app/Application.h"
#include "app/Screens.h"
#include "config/Goods.h"
#include "controllers/EventRoute.h"
#include "models/games/MammonModel.h"
#include "models/session/RemoteModel.h"
#include "models/shop/BrokenModel.h"
#include "models/shop/ShopModel.h"
#include "models/table/GameModel.h"
#include "models/table/PrivyModel.h"
#include "models/table/RoomModel.h"
#include "records/Dialog.h"
#include "records/EventInfo.h"
#include "records/Mammon.h"
#include "records/Privy.h"
#include "records/Question.h"
#include "records/Shop.h"
#include "records/TableEvents.h"
#include "table/online/GameOnline.h"
#include "table/online/player/UserInfoLayer.h"
#include "table/settlement/ResultAllLayer.h"
#include "table/settlement/ResultDigestLayer.h"
#include "table/settlement/ResultLayer.h"
#include "ui/dialogs/CommonDialog.h"
#include "ui/dialogs/leaving/PrepayDialog.h"
#include "ui/dialogs/notices/DegreeTipDialog.h"
#include "ui/dialogs/notices/RealNameTipDialog.h"
#include "ui/dialogs/offers/NonMembersDialog.h"
#include "ui/dialogs/offers/PropDetailDialog.h"
#include "ui/dialogs/questions/ComContentDialog.h"
#include "ui/dialogs/questions/FrozenDialog.h"
#include "ui/dialogs/questions/MammonTipDialog.h"
#include "ui/dialogs/questions/ManagerPunishConfirmDialog.h"
#include "ui/dialogs/questions/OwnerKickTipDialog.h"
#include "ui/dialogs/rewards/GetRewardDialog.h"
#include "ui/widgets/TipSprite.h"

namespace {

constexpr int PrivateRoomType = 99;
constexpr int LackOfCoins = 1451;
// A lack of coins leads to the coin pack only when the failed purchase started at one of these
// positions; elsewhere the player just reads the message.
constexpr int CoinsLackPositions[] = {5, 6};
// It lies outside `CoinsLackPositions`, so a failure reported at this position ends in a toast and
// does not offer the coin pack again.
constexpr int CoinsBuyPosition = 4;
constexpr int CashCost = 2;
constexpr float DepositTipSeconds = 2;
constexpr int AtMemberOffer = 1;  // Where a purchase from the offer of membership starts.

// The room type is tested first, so the private play settings are read only at a private table and
// cannot turn another table into a duel.
bool isDuelTable() {
  return app->roomModel->getCurrentRoomInfo().roomtype == PrivateRoomType &&
         app->privyModel->getPlayConfig().privytype == kDuelPrivyType;
}

// A purchase that failed for want of coins offers the coin pack.
void onBuyFailed(const Value& failure) {
  const int position = app->shopModel->getBuyPosition();
  // Both conditions must hold for the coin pack: code 1451 at position 5 goes on to it, while 1451
  // at position 4, or another code at position 5, shows the failure's own message and stops.
  if (failure["code"].asInt() != LackOfCoins || std::ranges::count(CoinsLackPositions, position) == 0) {
    return screens::showToast(failure["message"].asString());
  }
  screens::showToast("您的沐禾币不够啦，补充后再来购买吧！");
  BuyRequest request;
  request.item = app->shopModel->getShopItemInfoByItemId(config::goods[GOODS_COINS_10].productId);
  request.position = CoinsBuyPosition;
  request.costType = CashCost;
  // The request lives on this stack frame and is passed by address. A listener that needs it after
  // the dispatch has to keep a copy.
  EventWrapper::dispatchEvent("EVT_SHOW_BUY_DIALOG", &request);
}

}  // namespace

void GameOnline::listenToDialogs() {
  // The shortcut serves dialogs that need nothing but `layerDialog`. Routes that use another
  // layer, go through `screens` or touch the table's members capture `this` themselves.
  const auto open = [this](Node* dialog) { add(layerDialog, dialog); };
  // Each entry pairs an event's name with a handler whose parameter is the payload it expects, so
  // the type here has to match what the sender dispatches under that name.
  const std::initializer_list<EventRoute> routes = {
      {"NTF_SHOP_BUY_INFO_FAILED", onBuyFailed},
      {"SHOW_PRIVY_SHOUT", [this] { screens::showPrivyShout(layerDialog); }},
      {"EVT_SHOW_BUY_DIALOG", [this](const BuyRequest& request) { screens::showBuyDialog(layerDialog, request); }},
      {"NTF_SHOW_BUY_CONFIRM_DIALOG", [this](int64_t beans) { screens::showBuyConfirm(layerDialog, beans); }},
      {"EVT_USE_PROP_DIALOG", [this](const Value& use) { screens::showUseProp(layerDialog, use); }},
      {"EVT_GET_BROKEN_CHARGE_FINISH",
       [this] {
         // Ends the waiting view that `listenToOverlays` opened at "EVT_GET_BROKEN_CHARGE_BEGIN".
         // It goes even when no offer follows.
         screens::hideWaiting();
         // Only a `popup` of 1 opens the offer; with another value the answer ends silently.
         if (app->brokenModel->getBrokenChargeInfo().popup == 1) screens::showBrokenCharge(layerDialog, 4);
       }},
      {"SHOW_LESS_WIN_DIALOG", [this](const Value& offer) { screens::showLessWin(layerDialog, offer); }},
      {"NTF_MONEY_NOT_ENOUGH", [this](const Value& shortfall) { onMoneyNotEnough(shortfall); }},
      {"SHOW_MAGICBEAN_DIALOG", [this] { showMagicBeanWhenClear(); }},
      {"NTF_FIRSTCHARGE_DIALOG", [this] { screens::showFirstCharge(layerDialog, "首充即赠"); }},
      {"NTF_BUY_SHOPVIPNUM_ITEM", [this](const Value& order) { screens::showBuyVip(layerDialog, order); }},
      {"NTF_BUY_SHOPVIP_FAILED",
       [](const Value& failure) {
         // "NTF_BUY_SHOPVIP_BEGIN" put the waiting view up, and its success event does not come on
         // this path, so the failure has to take the view down before the message shows.
         screens::hideWaiting();
         screens::showToast(failure["message"].asString());
       }},
      {"SHOW_NON_MEMBER_DIALOG", [open](int kind) { open(NonMembersDialog::create(kind)); }},
      {"SHOW_FROZEN_DIALOG", [open](uint64_t userId) { open(FrozenDialog::create(userId)); }},
      {"NTF_TIP_TO_SHOW_GOOD_COMMON",
       [open](const COMMONCONTENT& content) { open(ComContentDialog::create(content)); }},
      {"SHOW_PLAYER_INFO",
       [open](const QVDETAILINFO& player) { open(UserInfoLayer::create(player, -1, false, UserInfoLayer::List)); }},
      {"SHOW_RESULT_ALL", [this] { onShowResultAll(); }},
      {"NTF_UPDATE_RESULT_ALL",
       [this](const Value& update) {
         // An update that comes before the first "SHOW_RESULT_ALL" finds no list and is dropped.
         if (resultAll_) resultAll_->updateView(update["counttime"].asInt(), update["lastgame"].asBool());
       }},
      {"NTF_REALNAME_TIP", [open](const QVEVENTINFO& action) { open(RealNameTipDialog::create(action)); }},
      {"NTF_REALNAME", [this](Event* event) { screens::showRealName(layerDialog, event->payload<QVEVENTINFO>()); }},
      {"NTF_EXPMODE_PROMPT", [this] { screens::showExperiencePrompt(layerTop); }},
      {"NTF_EXPMODE_PROCESSDIALOG", [this] { screens::showExperienceProcess(layerTop); }},
      {"NTF_SHOW_PREPAY_DIALOG", [this](const Value& offer) { onShowPrepayDialog(offer); }},
      {"SHOW_LEAVEMENU_BYRANK", [this] { prepayButton_->setVisible(true); }},
      {"HIDE_LEAVEMENU_BYRANK", [this] { prepayButton_->setVisible(false); }},
      {"NTF_MAMMON_DEPOSIT_TIP",
       [this](const std::string& text) { showFloatingTip(TipSprite::Black, text, DepositTipSeconds); }},
      {"NTF_MAMMON_TIP_DIALOG", [open](const QVMAMMONDEPOSIT& deposit) { open(MammonTipDialog::create(deposit)); }},
      {"NTF_MAMMON_DIALOG_SHOW",
       [this] { mammonDialog_ = screens::showMammonDialog(layerDialog, mammonDialog_.get()); }},
      {"NTF_MAMMON_DIALOG_REMOVE", [this] { removeMammonDialog(); }},
      {"NTF_MAMMON_RECORD", [open] { open(screens::createMammonRecord()); }},
      {"NTF_SHOW_GREAT_AWARD",
       [this](const Value& award) {
         // Multiplied in 64 bits, so that a large stake at a large multiplier does not wrap.
         const int64_t amount =
             std::max<int64_t>(award["money"].asInt64(), 0) * std::max<int64_t>(award["mul"].asInt64(), 0);
         // Negative stakes and multipliers were raised to zero above, so the cast to unsigned
         // cannot turn a loss into a huge prize: a stake of 1000 at 3 gives 3000, a stake of -500
         // at 3 gives 0. The multiplier itself is passed on as it came.
         screens::showGuessCardAward(layerDialog, static_cast<uint64_t>(amount), award["mul"].asInt(),
                                     award["name"].asString());
       }},
      {"NTF_GUESS_CARDS_STATE", [this] { initMenuGuessMenu(); }},
      {"NTF_GUESS_CARDS_UPDATE", [this] { updateGuessMenu(); }},
      {"NTF_SCORE_DIALOG", [open] { open(DegreeTipDialog::create()); }},
      {"NTF_INVITE_INFO_FINISH", [this] { screens::showInvite(layerDialog); }},
      {"NTF_INVITED_CUMULATE_FINISH", [this] { screens::showInviteShare(layerDialog); }},
      {"NTF_SHOW_DOZEZ_LAYER", [this] { screens::showDozez(layerSideGames_, true); }},
      {"NTF_ROZAZE_OPEN", [this] { screens::showRozaze(layerSideGames_, true); }},
      {"NTF_GAMESURPRISE_DIALOG", [this] { screens::showGameSurprise(layerDialog); }},
      {"NTF_GET_REWARD",
       [open](const std::vector<QVPROPNUM>& rewards) {
         // An empty list of rewards opens no dialog.
         if (!rewards.empty()) open(GetRewardDialog::create(rewards));
       }},
      {"NTF_QUESTION_REWARD",
       [this](const QVQUESTIONREWARDINFO& reward) { GetRewardQuestion::openIn(layerDialog, reward); }},
      {"NTF_SHOW_PROP_DETAIL_DIALOG", [open](const QVSHOPITEMINFO& item) { open(PropDetailDialog::create(item)); }},
      {"NTF_SHOW_FAMILYINFO", [this] { screens::showFamilyInfo(layerDialog); }},
      {"NTF_CREDIT_LOW", [this](const std::string& text) { screens::showCreditLow(layerDialog, text); }},
      {"NTF_MEMBER_TRYOUT", [this] { screens::showTryOutMember(layerDialog); }},
      {"NTF_BECOME_MEMBER", [this] { screens::showBecomeMember(layerDialog, AtMemberOffer); }},
      {"NTF_SHOW_OWNERKICK", [this](const QVOENERKICK& kick) { add(layerTop, OwnerKickTipDialog::create(kick)); }},
      {"NTF_SHOW_COMMON_DIALOG", [open](const QVCOMMONDIALOG& dialog) { open(CommonDialog::create(dialog)); }},
      {"NTF_SHOW_WEBVIEW",
       [this](const Value& page) {
         screens::showWebPage(layerDialog, page["url"].asString(), page["title"].asString());
       }},
      {"SHOW_MANAGER_PUNISH_CONFIRM_DIALOG",
       [open](const QVMANAGERPUNISHINFO& punishment) { open(ManagerPunishConfirmDialog::create(punishment)); }},
  };
  // The array behind `routes` ends with this function while the listeners stay, so each lambda
  // holds its own copy of the route. Capturing by reference would leave the listeners with
  // dangling routes.
  for (const EventRoute& route : routes) {
    addEventListener(route.name(), [route](Event* event) { route.run(nullptr, event); });
  }
}

// The hand's results in one list, which its own button shows; a duel's final result has a digest of its own.
void GameOnline::onShowResultAll() {
  // From here on `resultLayer_` means the digest, so the checks that hold back the magic bean and
  // the prepay offer look at the digest's state.
  if (app->gameModel->getFinalResult() && isDuelTable()) resultLayer_ = add(layerResult, ResultDigestLayer::create());
  // A list from an earlier hand goes first, so that the layer does not collect several and updates
  // reach only the newest.
  if (resultAll_) resultAll_->removeFromParent();
  // The list is built hidden and stays in `resultAll_`, which lets "NTF_UPDATE_RESULT_ALL" refresh
  // it before anyone has opened it.
  resultAll_ = add(layerResult, ResultAllLayer::create()).hidden();
  removeMammonDialog();
}

void GameOnline::removeMammonDialog() {
  // With no kept dialog the model's marks stay untouched, so a repeated call does nothing.
  if (!mammonDialog_) return;
  app->mammonModel->setMammonning(false);
  app->mammonModel->setMammonHide(false);
  mammonDialog_->removeFromParent();
  // Forgetting the node makes the next "NTF_MAMMON_DIALOG_SHOW" pass null, so that it is not
  // handed the removed dialog.
  mammonDialog_ = nullptr;
}

bool GameOnline::isOfferHeldBack() const {
  // `resultLayer_` may be null or hold a digest. The cast then gives null and the plain test of
  // parent and visibility decides.
  const auto* settlement = dynamic_cast<const ResultLayer*>(resultLayer_.get());
  // A `ResultLayer` answers for itself, because it also counts while it is still coming and not
  // yet visible. Another node counts only while it is on the scene and visible.
  const bool settlementShown =
      settlement ? settlement->isShownOrComing() : resultLayer_ && resultLayer_->parent() && resultLayer_->isVisible();
  // A minimised draw keeps its node on the scene but sets the model's hide mark, and so does not
  // hold the offer back.
  const bool mammonShown = mammonDialog_ && mammonDialog_->parent() && !app->mammonModel->getMammonHide();
  return settlementShown || mammonShown;
}

void GameOnline::showMagicBeanWhenClear() {
  constexpr float CheckSeconds = 0.5f;
  // A new request drops the timer of an earlier one, so that at most one check is pending and the
  // offer does not open twice.
  unschedule("magic bean");
  if (!isOfferHeldBack()) return screens::showMagicBean(layerDialog);
  // The table is polled instead of waiting for a closing event, as several things can block the
  // offer. If the last of them goes 1.2 seconds after the request, the check at 1.5 seconds opens
  // it. There is no limit on the wait.
  schedule("magic bean", CheckSeconds, [this](float) {
    if (isOfferHeldBack()) return;
    // The timer has to stop once the way is clear, or the offer would open again every half
    // second.
    unschedule("magic bean");
    screens::showMagicBean(layerDialog);
  });
}

// While the first purchase's bonus is open, that is the offer; otherwise the pack that lets him in.
void GameOnline::onMoneyNotEnough(const Value& shortfall) {
  // This test comes before `toshop`, so the bonus is offered even for a shortfall that carries
  // that flag.
  if (app->remoteModel->hasFirstChargeChance()) return screens::showFirstCharge(layerDialog, "豆不够哦");
  // Once the bonus is gone, a shortfall marked `toshop` opens nothing here.
  if (shortfall["toshop"].asBool()) return;
  screens::showMoneyNotEnough(layerDialog, shortfall["minmoney"].asInt64(), shortfall["haswatchgame"].asBool(),
                              shortfall["mymoney"].asInt64());
}

void GameOnline::onShowPrepayDialog(const Value& offer) {
  // Unlike the magic bean's offer, this one is dropped and not postponed while the settlement is
  // visible. The Mammon board does not stop it.
  if (resultLayer_ && resultLayer_->parent() && resultLayer_->isVisible()) return;
  // The cast checks nothing, so the sender must put a valid `PrepayDialog::Type` into "type".
  const auto type = static_cast<PrepayDialog::Type>(offer["type"].asInt());
  add(layerPrepayDialog_, PrepayDialog::create(type, offer["prepay"].asInt()));
}

void GameOnline::showFloatingTip(int look, const std::string& text, float staySeconds) {
  // An empty text would leave a bare plate on the table, so nothing is shown.
  if (text.empty()) return;
  constexpr float FadeSeconds = 0.25f;
  // The tip goes into `layerFloatingTips_` and not into `layerDialog`, whose children
  // `onShowGameResult` removes.
  add(layerFloatingTips_, TipSprite::create(look, text))
      .at(win::center())
      .scale(win::scaleFit)
      ->showBriefly(FadeSeconds, staySeconds);
}
