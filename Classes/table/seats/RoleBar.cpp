/*
 * Builds the local player's bar and changes what stands on it and over the hand. init() creates
 * the nodes once; onEnter() registers the table events that drive them and onExit() drops them.
 * Plays and answer words go through showOption(), which picks one of two holders at the same spot,
 * so that a top play can outlast the clearing of ordinary ones. Status marks go through
 * refreshPoses(), which lines them up along the strip in the order they came. clearView() empties
 * all of this between hands. Places scale by scaleX and scaleY, nodes by scaleFit, so code that
 * mixes the two has to convert.
 */
#include "table/seats/RoleBar.h"

#include <algorithm>

#include "app/Application.h"
#include "config/Degrees.h"
#include "config/DisplayText.h"
#include "config/Goods.h"
#include "game/GameConfig.h"
#include "game/rules/cards/RuleCardPattern.h"
#include "models/shop/ShopModel.h"
#include "models/table/GameModel.h"
#include "models/table/GameVideoModel.h"
#include "models/user/MemberModel.h"
#include "models/user/UserModel.h"
#include "models/user/UserShowInfoModel.h"
#include "models/user/ViewerModel.h"
#include "records/Shop.h"
#include "table/Game.h"
#include "table/cards/Card.h"
#include "table/effects/AnimRole.h"
#include "table/hand/DeckLayer.h"
#include "table/prompts/TipLayer.h"
#include "table/seats/Role.h"
#include "table/seats/RolePop.h"
#include "table/seats/RoleLayer.h"
#include "table/seats/RoleStatus.h"
#include "table/seats/SeatMarks.h"
#include "ui/amounts/CurrencyPanel.h"
#include "ui/user/Nickname.h"
#include "ui/widgets/Battery.h"
#include "ui/widgets/CurrentTime.h"
#include "util/MusicUtil.h"
#include "util/NodeUtil.h"
#include "util/platform/PlatformFunction.h"

namespace {

constexpr float ThumbStep = 38;
constexpr float ThumbScale = 0.75f;
// The play stands over the stakes line under the logo, clear of it.
constexpr float PlayY = 179;
constexpr float AnswerScale = 1.2f;
// The heights of the holders of a play and of its count's flash, in the window's units.
constexpr float PlayLine = 287;
constexpr float CountY = 350;
constexpr float MarkGap = 60;
constexpr int BeanGoods = 0;
constexpr int CoinGoods = 7;
constexpr int SilverTicket = 2002;
constexpr int AtLackOfProps = 4;

float ax() { return win::adaptX; }
float sx() { return win::scaleX; }
float sy() { return win::scaleY; }
constexpr float StripHeight = 40;
// The cards left in the player's hand at its end stand so far over the strip.
constexpr float RemainOverStrip = 8;
float barLine() { return StripHeight / 2 * sy(); }
Vec2 cornerHead() { return {ax() + 60 * sx(), 42 * sy()}; }
// Over the corner head and the marks beside it, the bubble; over the bubble, the clock (96 x 104 at full size).
constexpr float BubbleScale = 0.8f;
constexpr float BubbleHalfHeight = 60 * BubbleScale / 2;
constexpr float BubbleBottom = 48;
bool watching() { return app->viewerModel->isWatching(); }

}  // namespace

float RoleBar::stripTop() { return StripHeight * sy(); }

Vec2 RoleBar::cornerHeadCentre() { return cornerHead(); }

bool RoleBar::init() {
  app->gameModel->setExpSwitch(false);
  const float W = win::width();
  const float fit = win::scaleFit;

  // The slice rectangle spans the whole picture; a picture that does not load falls back to 1 x 1
  // rather than being read through null.
  const Size strip = sprite("bg/bg_9b9ea3.png") ? sprite("bg/bg_9b9ea3.png")->size() : Size(1, 1);
  add(this, nineSlice("bg/bg_9b9ea3.png", {W, StripHeight * sy()}, {0, 0, strip.width, strip.height}))
      .anchor(0, 0.5f)
      .opacity(128)
      .at(0, barLine());
  beburnHolder_ = add(this, make<Sprite>()).at(W / 2, 0);
  headHolder_ = add(this, make<Sprite>()).scale(fit).at(game::GameConfig::posRoles[LocalSeat]);
  // A replay's control bar lies over the middle seat: its head waits in the corner.
  if (app->gameVideoModel->isVideoGame()) place(headHolder_).scale(0.67f * fit).at(cornerHead());
  // Comes to W - ax() - 42 * sx(): 42 units in from the right end of the inset area. The clock
  // then stands 65 units further left.
  const float batteryX = ax() + (W - 2 * ax()) - 42 * sx();
  add(this, Battery::create()).scale(fit).at(batteryX, barLine());
  add(this, CurrentTime::create(26)).scale(fit).at(batteryX - 65 * fit, barLine());
  degreeLabel_ = add(this, label("", 26))
                     .anchor(0, 0.5f)
                     .align(Align::Left)
                     .textColor(palette::Figure)
                     .scale(fit)
                     .at(ax() + 125 * sx(), barLine());
  experienceLabel_ = add(this, label("经验：0", 26))
                         .anchor(0, 0.5f)
                         .align(Align::Left)
                         .scale(fit)
                         .at(degreeLabel_->position() + Vec2(185 * sx(), 0));
  initMarks();
  initBalances();
  setVisible(false);
  return true;
}

void RoleBar::initMarks() {
  const float fit = win::scaleFit;
  // The marks made with this alone get no place yet: updatePoses() gives them one when they join
  // the row. The door and natural point marks have fixed places and stay out of the row.
  const auto mark = [this, fit](int kind) -> RoleStatus* { return add(this, RoleStatus::create(kind)).scale(fit); };
  pointMark_ = mark(RoleStatus::Point);
  burnMark_ = mark(RoleStatus::Burn);
  burnedMark_ = mark(RoleStatus::Burned);
  stifleMark_ = mark(RoleStatus::Stifle);
  stifledMark_ = mark(RoleStatus::Stifled);
  declareMark_ = mark(RoleStatus::Declare);
  revoltMark_ = add(this, sprite("status/sta_revolt.png")).scale(fit).at(ax() + 135 * sx(), 110 * sy()).hidden();
  doorMark_ = place(mark(RoleStatus::Door)).at(ax() + 25 * sx(), 55 * sy());
  naturalPointMark_ = place(mark(RoleStatus::NaturalPoint)).rotation(45).at(ax() + 80 * sx(), 65 * sy());
  rankHolder_ = add(this, make<Sprite>()).scale(fit).at(ax() + 25 * sx(), 0);
  readyMark_ = add(this, sprite("status/sta_ready.png")).scale(fit).at(win::width() / 2, 240 * sy()).hidden();
  // Shared by maxHolder_ and optionHolder_: a play looks the same in either, and the holder
  // decides which events take it away.
  const Vec2 playAt(win::width() / 2, PlayLine * sy());
  maxHolder_ = add(this, make<Sprite>()).scale(fit).at(playAt);
  remainHolder_ = add(this, make<Sprite>()).scale(fit).at(win::width() / 2, StripHeight * sy());
  optionHolder_ = add(this, make<Sprite>()).scale(fit).at(playAt);
  countAnimHolder_ = add(this, make<Sprite>()).scale(fit).at(win::width() / 2, CountY * sy());
  effects_ = add(this, AnimRole::create(LocalSeat)).scale(0.6f * fit).at(cornerHead());
  bubble_ = add(this, RolePop::create(RolePop::Green, false)).scale(BubbleScale * fit).z(1);
  // The bubble's centre is 48 + 60 * 0.8 / 2 = 72 units over the head's centre, which leaves its
  // lower edge at 48.
  if (bubble_) bubble_->setLocation(cornerHead() + win::fit(0, BubbleBottom + BubbleHalfHeight));
  moneyHolder_ = add(this, make<Sprite>()).scale(fit).at(ax() + 170 * sx(), 150 * sy());
}

void RoleBar::initBalances() {
  // The bar lies against the window's foot under the hand: the "+" takes touches on its own picture only.
  constexpr bool BuyMargin = false;
  const float fit = win::scaleFit;
  const Vec2 first(ax() + 104 * sx(), barLine());
  if (app->gameModel->isOnlineGame()) {
    beanPanel_ =
        add(this, CurrencyPanel::create(
                      "bg/bg_qdou.png", CurrencyPanel::TYPE_BEAN, 135, false,
                      [this] { onBuy(CurrencyPanel::TYPE_BEAN); }, 0, true, true, true, true, 50, 1, BuyMargin))
            .anchor(anchors::Left)
            .scale(fit)
            .at(first)
            .visible(!watching());
    // Follows the bean panel's width at this moment; the CurrencyPanelSizeChange handler moves the
    // coin panel again when that width changes.
    const float coinX = first.x + beanPanel_->bounds().size.width + 5 * sx();
    coinPanel_ =
        add(this, CurrencyPanel::create(
                      "bg/bg_qdou.png", CurrencyPanel::TYPE_COIN, 135, false,
                      [this] { onBuy(CurrencyPanel::TYPE_COIN); }, 0, true, true, false, false, 50, 1, BuyMargin))
            .anchor(anchors::Left)
            .scale(fit)
            .at(coinX, barLine())
            .visible(!watching());
  }
  // The name takes the bean panel's place. It starts empty, and resetNickName() fills it for a
  // spectator, whose panels are hidden, or for a replay.
  if (app->gameModel->isOnlineGame() || app->gameVideoModel->isVideoGame()) {
    nickname_ = add(this, Nickname::create("", 1, 26, colors::White, true)).anchor(anchors::Left).scale(fit).at(first);
  }
}

void RoleBar::onEnter() {
  Layer::onEnter();
  listen();
  listenToPlays();
  if (bubble_) bubble_->preloadGlyphs();
}

void RoleBar::onExit() {
  // Pairs with the listeners added in onEnter(). Without it a bar that enters again would handle
  // each event twice.
  removeAllEventListeners();
  Layer::onExit();
}

void RoleBar::updateView() {
  // user_ stays null until a SHOW_USER event for the local player has been accepted.
  if (!user_) return;
  const int score = user_->getDisplayedInfo().score;
  const int level = config::getDegreeLevel(score);
  degreeLabel_->setText(str_format("%s（%d级）", config::getDegreeName(level).c_str(), level));
  experienceLabel_->setText(config::getExperienceText(score));
}

void RoleBar::showOption(Node* picture, bool max) {
  optionHolder_->removeAllChildren();
  // Forgotten together with the holder's children, so that placeAnswer() does not go on moving a
  // word that a play has replaced.
  answer_ = nullptr;
  if (!picture) return;
  // A new picture also drives out a top play, so the player's pass does not stand over the cards
  // played before it. This comes after the null check, which lets a null picture leave the top
  // play standing.
  maxHolder_->removeAllChildren();
  add(max ? maxHolder_.get() : optionHolder_.get(), picture);
}

void RoleBar::onPassed() {
  showAnswer("txt/txt_pass.png");
  util::MusicUtil::PlayEffectMusic("music/sfx_pass.mp3");
}

void RoleBar::onCovered() { showAnswer("txt/txt_cover.png"); }

void RoleBar::onGived() {
  showAnswer("txt/txt_give.png");
  util::MusicUtil::PlayEffectMusic("music/sfx_give.mp3");
}

void RoleBar::showAnswer(const std::string& picture) {
  Sprite* answer = place(sprite(picture)).scale(AnswerScale);
  showOption(answer, false);
  // Has to follow showOption(), which resets answer_.
  answer_ = answer;
  placeAnswer();
}

// The holder stands where the top row of a large hand reaches: the word is lifted clear of the cards. While a warning
// flashes there (that no card beats the play, which the pass follows at once) or the take-over's warning stands there,
// the word stands where a play would, over the table's logo and clear of the plate of its kind under it.
void RoleBar::placeAnswer() {
  if (!answer_) return;
  // The word is scaled by itself, so its drawn height is the picture's height times 1.2, still in
  // the holder's units.
  const float height = answer_->height() * AnswerScale;
  if (takenOver_ || warningShown_) {
    constexpr float OverPlate = 4;
    const float clearOfPlate = Game::themePlateTop() + (OverPlate + height / 2) * win::scaleFit;
    // Turns a height in the window into the holder's units: take off the holder's y, then divide
    // by its scale. With a scale of 1, the holder at 287 and a clear height of 469, the word goes
    // to 182; at 460 it would be 173, so PlayY's 179 holds.
    return answer_->setY(std::max(PlayY, (clearOfPlate - optionHolder_->y()) / win::scaleFit));
  }
  const float clear = DeckLayer::clearOfHand(height);
  // The same conversion, but the word does not sink below the holder: with the holder at 287 and a
  // scale of 1, a clear height of 350 gives 63, and 250 gives 0 instead of -37.
  answer_->setY(std::max(0.f, (clear - optionHolder_->y()) / win::scaleFit));
}

void RoleBar::giveWayToWarning() {
  constexpr int WarningTimer = 1;
  // A second warning restarts the wait. If the first timer ran on, it would clear the flag while
  // the later warning still flashes.
  stopActionByTag(WarningTimer);
  warningShown_ = true;
  runAction(act::sequence(act::delay(TipLayer::WarningSeconds), act::call([this] {
                            warningShown_ = false;
                            placeAnswer();
                          }))
                ->setTag(WarningTimer));
  // Moves a word that already shows. One that comes during the warning is placed by showAnswer()
  // with the flag set, and the timer puts either back.
  placeAnswer();
}

void RoleBar::onPlayed(const Cards& ids, bool wantDoor, int sets) {
  // The door and the set number count for a goki play alone; other plays are drawn without the set
  // picture.
  const bool goki = RuleCardPattern::isGokiPattern(ids);
  Node* thumbs = createThumbs(ids, goki && wantDoor, goki ? sets : 0);
  if (!thumbs) return;
  // A long play keeps to the middle of the lower row, between the lower seats' plays.
  const float room = 2 * Role::myPlayReach() / win::scaleFit;
  // width() is the unscaled fan. With room for 600 a fan of 1000 would take 750 at the usual 0.75,
  // so it gets 600 / 1000 = 0.6 and fills the room exactly.
  if (thumbs->width() * ThumbScale > room) thumbs->setScale(room / thumbs->width());
  thumbs->setPosition({0, PlayY});
  // A play that tops all, or a goki that wants the door, goes to maxHolder_, where the events that
  // empty optionHolder_ leave it until CLEAR_MAX, clearView() or the player's next play or answer.
  showOption(thumbs, RuleCardPattern::isMax(ids) || (goki && wantDoor));
  showCardNumAnim(thumbs->width() * thumbs->scale(), static_cast<int>(ids.size()));
}

Node* RoleBar::createThumbs(const Cards& ids, bool wantDoor, int sets) {
  if (ids.empty()) return nullptr;
  const Cards sorted = seatmarks::sortedForShow(ids);
  // One whole card and a step of 38 for each further one: five cards take Card::Width + 152. The
  // empty case has to return before this, as size() - 1 would wrap round.
  const float fan = Card::Width + ThumbStep * static_cast<float>(sorted.size() - 1);
  Node* thumbs = place(make<Sprite>()).size(fan, Card::Height).scale(ThumbScale);
  // The fan is centred on the holder, whatever its width.
  thumbs->setAnchor(anchors::Center);
  for (size_t i = 0; i < sorted.size(); ++i) {
    add(thumbs, Card::create(sorted[i])).anchor(anchors::Left).at(ThumbStep * static_cast<float>(i), Card::Height / 2);
  }
  // Pictures are asked for sets 1 to 3 only; any other number, such as the 0 that onPlayed()
  // passes for other plays, leaves the fan plain.
  if (wantDoor && sets >= 1 && sets <= 3) {
    add(thumbs, sheetSprite(str_format("card/card_set_%d.png", sets))).anchor(anchors::TopRight).at(fan, Card::Height);
  }
  return thumbs;
}

void RoleBar::showCardNumAnim(float width, int count) {
  Node* number = seatmarks::cardCount(count);
  if (!number) return;
  // To the right of the play, at its height, growing away from it: it covers no card of it. Where that would reach
  // a lower right seat's play of as many cards, under the middle of the play, over the hand.
  const float playY = PlayY - (CountY - PlayLine) * sy() / win::scaleFit;
  // From the middle to the number's far edge with a gap on both sides of it, in window points, to
  // be compared with the end of the lower seat's play.
  const float reach = (width / 2 + 2 * seatmarks::CountGap + number->width()) * win::scaleFit;
  const bool fitsBeside = reach <= Role::lowerPlayEnd(count);
  // Recovers the play's drawn height from its drawn width: the quotient is the scale onPlayed()
  // settled on, 0.75 or less. It holds only while width and count belong to the same fan.
  const float playHeight = Card::Height * width / (Card::Width + ThumbStep * static_cast<float>(count - 1));
  // The anchor is the edge next to the play, so the swelling to 1.5 spreads away from the cards.
  // The number removes itself after 1.1 seconds.
  add(countAnimHolder_, number)
      .anchor(fitsBeside ? anchors::Left : anchors::Top)
      .at(fitsBeside ? Vec2(width / 2 + seatmarks::CountGap, playY)
                     : Vec2(0, playY - playHeight / 2 - seatmarks::CountGap))
      .scale(0.5f)
      .cascading()
      .opacity(0)
      .run(act::sequence(act::spawn(act::scaleTo(0.3f, 1.5f), act::fadeIn(0.3f)), act::scaleTo(0.1f, 1),
                         act::scaleTo(0.05f, 1.2f), act::scaleTo(0.05f, 1), act::delay(0.5f),
                         act::spawn(act::scaleTo(0.1f, 1.5f), act::fadeOut(0.1f)), act::removeSelf()));
  add(countAnimHolder_, seatmarks::playFlash());
}

void RoleBar::changeMoneyAnim(int amount, bool gain) {
  const float x = ax() + 170 * sx();
  // A change still on its way would otherwise finish in the middle of this one, and its closing
  // hide() would take the new amount with it.
  moneyHolder_->stopAllActions();
  moneyHolder_->removeAllChildren();
  // The last run left the holder hidden and low, so visibility, place and opacity are all set back
  // before the next one.
  place(moneyHolder_).visible(true).at(x, 150 * sy()).cascading().opacity(0);
  add(moneyHolder_, seatmarks::moneyChange(amount, gain));
  // Sinks from 150 to 20 units in one second and is fully visible after the first 0.2.
  moneyHolder_->runAction(
      act::sequence(act::spawn(act::fadeIn(0.2f), act::moveTo(1, {x, 20 * sy()})), act::delay(0.1f), act::hide()));
}

// Where the hand stood, at the size of the other seats' remainders, its lower rows above the strip.
void RoleBar::showRemainCards(const Cards& ids) {
  remainHolder_->removeAllChildren();
  Node* fan = RoleLayer::createRemainThumbs(ids);
  if (!fan) return;
  const float scale = RoleLayer::ShownHandScale;
  // Measured from the strip's top, where remainHolder_ stands, and scaled like the fan, so that
  // the part reaching below the fan's foot also clears the strip.
  const float bottom = RemainOverStrip + RoleLayer::remainReach(static_cast<int>(ids.size())) * scale;
  add(remainHolder_, fan).scale(scale).anchor(0.5f, 0).at(0, bottom);
}

void RoleBar::clearView() {
  // Emptied here and nowhere else, so the next hand's marks queue up from the first place again.
  statusRow_.clear();
  remainHolder_->removeAllChildren();
  for (RoleStatus* mark : {pointMark_.get(), burnMark_.get(), burnedMark_.get(), stifleMark_.get(), stifledMark_.get(),
                           declareMark_.get()}) {
    mark->updateData(0);
  }
  readyMark_->setVisible(false);
  revoltMark_->setVisible(false);
  doorMark_->updateData(0);
  naturalPointMark_->updateData(0);
  // Without a deal animation no event would lift the hold on the natural point mark, so the deal
  // counts as finished until SHOW_DEAL_ANIM says otherwise.
  dealFinished_ = true;
  naturalPointPending_ = false;
  rankHolder_->removeAllChildren();
  optionHolder_->removeAllChildren();
  maxHolder_->removeAllChildren();
  // The handler in listen() answers this by taking the failed burn's animation off the head.
  dispatchEvent("HIDE_BURNFAIL_ANIMATION");
}

void RoleBar::displayBurnAnim() { effects_->displayBurnAnim(); }
void RoleBar::removeBurnAnim() { effects_->removeBurnAnim(); }

void RoleBar::displayBeburnAnim() {
  beburnHolder_->removeAllChildren();
  // Follows the tighter side of the window: 1.5 at 1280 x 720, 2.25 at 1920 x 1080, and still 1.5
  // at 1920 x 720.
  const float k = 1.5f * std::min(win::width() / 1280, win::height() / 720);
  Sprite* fire = add(beburnHolder_, sprite("anim/anim_burn/gj_shaopai_fire_1.png")).scale(k).at(0, 25 * k);
  if (fire) fire->runAction(act::forever(util::GetAnimationFromFile("anim/anim_burn/gj_shaopai_fire_", 19, 0.05f, 1)));
}

Color RoleBar::getNickColor(const QVUSERSHOWINFO& info) {
  return MemberModel::getMemberNickColor(info.viptype, info.viplevel);
}

void RoleBar::refreshPoses(RoleStatus* mark) {
  // A mark joins once, while visible, and is not taken out when its count changes, so those after
  // it keep their places until clearView().
  if (mark && mark->isVisible() && std::ranges::find(statusRow_, mark) == statusRow_.end()) statusRow_.push_back(mark);
  updatePoses();
}

void RoleBar::updatePoses() {
  // The row starts at 520 units, or 20 past the coin panel if that reaches further. With a scale
  // of 1 and the panel ending at 540, the marks stand at 560, 620 and 680. A hidden panel does not
  // push them.
  float x0 = 520 * sx();
  if (coinPanel_ && coinPanel_->isVisible()) {
    x0 = std::max(x0, coinPanel_->bounds().right() + 20 * sx());
  }
  for (size_t i = 0; i < statusRow_.size(); ++i) {
    statusRow_[i]->setPosition({x0 + MarkGap * static_cast<float>(i) * sx(), degreeLabel_->position().y});
  }
}

void RoleBar::resetNickName() {
  if (!nickname_) return;
  // Watching is tested first, then a replay. In a game of the player's own neither holds, and the
  // name is left as it is.
  if (watching()) {
    const uint64_t watched = app->viewerModel->getViewerId();
    nickname_->updateAll(app->userModel->getDisplayedInfo(watched).nick, 1,
                         getNickColor(app->userShowInfoModel->findUserShowInfo(watched)));
    place(nickname_).cascading().opacity(0).run(act::fadeIn(0.8f));
  } else if (app->gameVideoModel->isVideoGame() && !app->gameModel->isDetailEnabled()) {
    nickname_->updateAll(str_format("%d号", app->gameVideoModel->getMySeatId()), 1, colors::White);
  } else if (app->gameVideoModel->isVideoGame()) {
    // The viewed player is named as the table named him.
    const uint64_t viewed = app->gameVideoModel->getMyUserId();
    nickname_->updateAll(app->gameVideoModel->getDisplayedInfo(viewed).nick, 1,
                         getNickColor(app->userShowInfoModel->findUserShowInfo(viewed)));
  }
}

void RoleBar::resetHeadPosition() {
  // The same scale and place the glide in onStart() ends at, so calling this after the glide
  // causes no jump, and a replay gets there without one.
  place(headHolder_).scale(0.67f * win::scaleFit).at(cornerHead());
  resetNickName();
}

void RoleBar::putHead(Role* head) {
  headHolder_->removeAllChildren();
  head_ = head;
  if (!head) return;
  // The bar needs the bare head. It is disabled here, and onStart() enables it when a hand begins.
  head->setDisplayHeadOnly(true);
  head->showName(false);
  head->setRoleEnable(false);
  add(headHolder_, head);
}

void RoleBar::onBuy(int type) {
  playClick();
  QVSHOPITEMINFO item;
  int costType = 2;
  if (type == CurrencyPanel::TYPE_BEAN || type == CurrencyPanel::TYPE_COIN) {
    const bool beans = type == CurrencyPanel::TYPE_BEAN;
    PlatformFunction::reportClickEvent(beans ? "对局-充值游戏豆-点击" : "对局-充值沐禾币-点击");
    item = app->shopModel->getShopItemInfoByItemId(config::goods[beans ? BeanGoods : CoinGoods].productId);
  } else if (type == CurrencyPanel::TYPE_SILVER_TICKET) {
    item = app->shopModel->getShopItemInfoByBuyPropId(SilverTicket);
    costType = 0;
  } else {
    // Any other panel type opens no dialog, as there is no item to offer.
    return;
  }
  // Lives on this stack, and the event carries just its address: a listener that needs the request
  // after onBuy() returns has to copy it.
  const BuyRequest request{item, AtLackOfProps, costType};
  dispatchEvent("EVT_SHOW_BUY_DIALOG", &request);
}
