#include "table/hand/AnimDealCards.h"

#include <algorithm>
#include <random>

#include "Engine/core/Log.h"
#include "Engine/render/Changes.h"
#include "app/Application.h"
#include "game/rules/cards/RuleCard.h"
#include "game/rules/turn/RuleFirstPlay.h"
#include "models/table/GameModel.h"
#include "models/table/GameVideoModel.h"
#include "models/table/RoomModel.h"
#include "models/user/UserModel.h"
#include "records/PlayType.h"
#include "table/hand/CardLookups.h"
#include "util/MusicUtil.h"

namespace {

constexpr int FramesPerCard = 2;
constexpr float PauseSeconds = 0.3f;
constexpr float GatherSeconds = 0.2f;
constexpr float FanOutSeconds = 0.5f;
constexpr int LeastCardsOfAClaim = 2;

// One hand is always dealt in one order: that of the 48-bit generator of POSIX, seeded with 0.
Cards inDealOrder(Cards ids) {
  std::linear_congruential_engine<uint64_t, 0x5DEECE66D, 0xB, uint64_t{1} << 48> generator(0x330E);
  for (int& id : ids) std::swap(id, ids[(generator() >> 17) % ids.size()]);
  return ids;
}

// How long the sorted hand stays for claims to the first play.
int claimSeconds() {
  const PKROOM room = app->roomModel->getCurrentRoomInfo();
  if (!app->gameModel->getFstPlay() || room.playtype != PlayType::Qingdao) return 0;
  const int seconds = app->gameModel->getFstPlayTime();
  return seconds > 0 ? seconds : room.shangban_time;
}

// The order of the hand: a replay's as the recorded hand stood.
bool comesBefore(int a, int b) {
  return app->gameVideoModel->isVideoGame() ? RuleCard::compareDefault(a, b) : RuleCard::compare(a, b);
}

}  // namespace

void AnimDealCards::initView() {
  handLayout_ = DeckLayer::create();
  cardHolder_ = add(this, group()).at(win::width() / 2, 0).scale(win::scaleFit);
  firstPlayBar_ = add(this, FirstPlayBar::create(CardValue::Three))
                      .anchor(anchors::Bottom)
                      .at(win::width() / 2, 267 * win::scaleY)
                      .scale(win::scaleFit)
                      .hidden();
}

void AnimDealCards::onEnter() {
  Layer::onEnter();
  addEventListener("SHOW_DEAL_ANIM", &AnimDealCards::onShowDealAnimationDeck);
  addEventListener("SHOW_DECK_SWITCH", &AnimDealCards::onShowDealAnimationDeck);
  addEventListener("NTF_FIRST_PLAY", &AnimDealCards::onUpdateFirstPlay);
  addEventListener("EVT_FIRST_PLAY", &AnimDealCards::onHideFirstPlay);
}

void AnimDealCards::onExit() {
  removeAllEventListeners();
  unscheduleAll();
  Layer::onExit();
}

void AnimDealCards::onShowDealAnimationDeck(Event* event) {
  Cards ids;
  for (const Value& id : event->value().asList()) ids.push_back(id.asInt());
  animBegin(ids, FramesPerCard);
}

void AnimDealCards::animBegin(const Cards& ids, int speed) {
  unscheduleAll();
  clearDealtCards();
  firstPlayBar_->setVisible(false);
  barDismissed_ = false;
  dealSpeed_ = std::max(speed, FramesPerCard);
  frameCount_ = dealtCount_ = 0;
  dealOrder_ = inDealOrder(ids);
  shownOrder_.clear();
  inHand_.clear();
  fanOut_.reset();
  nextCard_.reset();
  cardScale_ = DeckLayer::cardScaleFor(dealOrder_);
  // Even an empty deal must not end before every listener has heard it begin.
  if (ids.empty()) return scheduleOnce(&AnimDealCards::finishDeal, 0);
  schedule(&AnimDealCards::animUpdate);
}

void AnimDealCards::animUpdate() {
  prepareAhead();
  if (++frameCount_ % dealSpeed_ != 0) return;
  NextCard next = std::move(*nextCard_);
  nextCard_.reset();
  ++dealtCount_;
  add(cardHolder_, next.card.get()).scale(cardScale_);
  inHand_.insert(inHand_.begin() + next.at, next.card.get());
  const std::vector<Vec2>& points = next.points;
  for (size_t i = 0; i < inHand_.size(); ++i) place(inHand_[i]).z(static_cast<int>(i)).at(points[i]);
  DeckLayer::showCentresOfRowEnds(inHand_, points);
  if (dealtCount_ == 1) gatherPoint_ = points.front();
  if (dealtCount_ % 2 == 0) util::MusicUtil::PlayEffectMusic("music/dealcards.mp3");

  const bool mayClaim = app->gameModel->getFstPlay();
  firstPlayBar_->setVisible(mayClaim && !barDismissed_);
  if (mayClaim) updateFirstPlay();

  if (dealtCount_ < std::ssize(dealOrder_)) return;
  unschedule(&AnimDealCards::animUpdate);
  scheduleOnce(&AnimDealCards::prepareAhead, 0);
  scheduleOnce(&AnimDealCards::animToCenter, PauseSeconds);
}

void AnimDealCards::animToCenter() {
  std::vector<act::Move> moves;
  for (Node* card : cardHolder_->children()) moves.push_back({card, gatherPoint_});
  cardHolder_->runAction(act::moveEachTo(GatherSeconds, moves));
  scheduleOnce(&AnimDealCards::animToFinal, GatherSeconds);
}

// A frame between two cards draws nothing: it makes the next card off the scene and works out where the cards will
// stand with it. The first frame of the pause after the last card, in which nothing moves, works out the fan-out. So
// the frames that show them have little to do, and the first frames of a deal, which other animations may draw, no
// more than that. The cards made and the layout asked for positions are off the scene: what they note changes nothing
// shown.
void AnimDealCards::prepareAhead() {
  const engine::changes::OffScene offScene;
  prepareNextCard();
  if (dealtCount_ >= std::ssize(dealOrder_)) prepareFanOut();
}

// Each card comes to its place among those dealt before it, so that the hand is sorted as it grows.
void AnimDealCards::prepareNextCard() {
  if (nextCard_ || dealtCount_ >= std::ssize(dealOrder_)) return;
  NextCard& next = nextCard_.emplace();
  const int id = dealOrder_[dealtCount_];
  next.card = makeCard(id);
  next.at = std::ranges::upper_bound(shownOrder_, id, comesBefore) - shownOrder_.begin();
  shownOrder_.insert(shownOrder_.begin() + next.at, id);
  next.points = handLayout_->getDealPositions(shownOrder_, std::ssize(dealOrder_), cardScale_);
}

void AnimDealCards::prepareFanOut() {
  if (fanOut_) return;
  FanOut& fanOut = fanOut_.emplace();
  fanOut.hand = shownOrder_;
  fanOut.cardScale = DeckLayer::cardScaleFor(fanOut.hand);
  // At the scale of the sorted hand, which the cards take on in their pile, so that they come to rest where and as the
  // hand will show them.
  fanOut.points = handLayout_->getDealPositions(fanOut.hand, std::ssize(fanOut.hand), fanOut.cardScale);
}

// The dealt cards fan out again from the middle at the scale of the sorted hand: each keeps its node and its place.
void AnimDealCards::animToFinal() {
  prepareFanOut();
  FanOut fanOut = std::move(*fanOut_);
  fanOut_.reset();
  // The cards as shown, each taken once; one that is missing is made.
  const std::vector<Node*> dealt = cardHolder_->children();
  std::vector<bool> taken(dealt.size());
  CastOnceAClass<Card> asCard;
  const auto takeDealt = [&](size_t at, int id) -> Card* {
    Card* card = at < dealt.size() && !taken[at] ? asCard(dealt[at]) : nullptr;
    if (!card || card->getCardID() != id) return nullptr;
    taken[at] = true;
    return card;
  };
  dealOrder_ = std::move(fanOut.hand);
  cardScale_ = fanOut.cardScale;
  const std::vector<Vec2>& points = fanOut.points;
  cardHolder_->stopAllActions();
  inHand_.clear();
  std::vector<Node*> fannedOut;
  fannedOut.reserve(points.size());
  std::vector<act::Move> moves;
  moves.reserve(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    Card* card = takeDealt(i, dealOrder_[i]);
    if (!card) card = addCard(dealOrder_[i]);
    place(card).z(static_cast<int>(i)).scale(cardScale_).at(gatherPoint_);
    fannedOut.push_back(card);
    moves.push_back({card, points[i]});
  }
  for (size_t at = 0; at < dealt.size(); ++at) {
    if (!taken[at]) cardHolder_->removeChild(dealt[at]);
  }
  cardHolder_->runAction(act::moveEachTo(FanOutSeconds, moves));
  DeckLayer::showCentresOfRowEnds(fannedOut, points);
  scheduleOnce(&AnimDealCards::finishDeal, FanOutSeconds + claimSeconds());
}

// The dealt cards are offered to the hand, which takes them in rather than making its cards anew; those left, hidden,
// go in the next frame.
void AnimDealCards::finishDeal() {
  cardHolder_->setVisible(false);
  scheduleOnce(&AnimDealCards::clearDealtCards, 0);
  firstPlayBar_->setVisible(false);
  barDismissed_ = false;
  DeckLayer::OfferedCards dealt;
  CastOnceAClass<TouchCard> asTouchCard;
  for (Node* node : cardHolder_->children()) {
    if (TouchCard* card = asTouchCard(node)) dealt.emplace_back(card);
  }
  dispatchEvent("SHOW_DEAL_ANIM_FINISH", &dealt);
}

void AnimDealCards::clearDealtCards() {
  inHand_.clear();
  cardHolder_->stopAllActions();
  cardHolder_->removeAllChildren();
  cardHolder_->setVisible(true);
}

// Cards of the hand, which hear no touch until the hand takes them in.
TouchCard* AnimDealCards::makeCard(int id) {
  TouchCard* card = TouchCard::create(id);
  card->setTouchable(false);
  return card;
}

Card* AnimDealCards::addCard(int id) { return add(cardHolder_, makeCard(id)).scale(cardScale_); }

void AnimDealCards::onUpdateFirstPlay() {
  barDismissed_ = app->gameModel->getFstPlayUser() == app->userModel->getMyUserId();
  updateFirstPlay();
}

void AnimDealCards::onHideFirstPlay() {
  firstPlayBar_->setVisible(false);
  barDismissed_ = true;
}

void AnimDealCards::updateFirstPlay() {
  engine::log::info("AnimDealCards::updateFirstPlay");
  const GameModel& game = *app->gameModel;
  firstPlayBar_->update(RuleFirstPlay::getFirstPlayCardTypes(dealtCards(), game.getCardFirstPlay(), CardValue::Three,
                                                             LeastCardsOfAClaim, game.getFstPlayUser(),
                                                             app->userModel->getMyUserId()));
}
