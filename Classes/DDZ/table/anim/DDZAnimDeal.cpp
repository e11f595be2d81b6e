#include "DDZ/table/anim/DDZAnimDeal.h"

#include <algorithm>

#include "DDZ/rules/DDZCards.h"
#include "DDZ/table/cards/DDZCards.h"
#include "DDZ/table/hand/DDZDeckLayer.h"
#include "Engine/action/Actions.h"
#include "Engine/scene/LettingGo.h"
#include "Engine/scene/Placing.h"
#include "util/MusicUtil.h"
#include "util/WindowUtil.h"

using namespace engine;

namespace {

constexpr float Spread = 855;
constexpr float MaxStep = 53.4375f;
constexpr float CardWidth = 130;

}  // namespace

long DealOrder::next() {
  constexpr uint64_t Multiplier = 0x5DEECE66DULL;
  constexpr uint64_t Increment = 0xB;
  constexpr uint64_t Mask = (1ULL << 48) - 1;
  state_ = (Multiplier * state_ + Increment) & Mask;
  return static_cast<long>(state_ >> 17);
}

void DDZBackgroundLayer::init() { add(this, sprite("ddz/bg/bg_gradient.jpg")).at(win::center()).scale(win::scaleY); }

void DDZAnimDeal::init() { container_ = addHolder(); }

// The dealt cards lie in a holder at the middle of the hand.
Sprite* DDZAnimDeal::addHolder() {
  const DDZDeckLayer::Placing hand = DDZDeckLayer::handPlacing();
  return add(this, make<Sprite>()).at(hand.middle).scale(hand.scale);
}

void DDZAnimDeal::onEnter() {
  Layer::onEnter();
  addEventListener<DDZCARDS>("DDZ_NTF_DEAL_BEGIN",
                             [this](const DDZCARDS& deal) { animBegin(deal.cards, DefaultStep); });
}

void DDZAnimDeal::onExit() {
  removeAllEventListeners();
  unscheduleAll();
  Layer::onExit();
}

Cards DDZAnimDeal::shuffle(const Cards& cards) {
  Cards shuffled = cards;
  DealOrder order(0);
  const auto n = static_cast<long>(shuffled.size());
  for (long i = 0; i < n; ++i)
    std::swap(shuffled[static_cast<size_t>(i)], shuffled[static_cast<size_t>(order.next() % n)]);
  return shuffled;
}

std::vector<Vec2> DDZAnimDeal::getDealPositions(const Cards& cards, float) {
  const auto n = static_cast<float>(cards.size());
  const float step = cards.size() > 1 ? std::min(Spread / (n - 1), MaxStep) : MaxStep;
  const float first = 65 - (CardWidth + (n - 1) * step) / 2;
  std::vector<Vec2> positions;
  for (size_t i = 0; i < cards.size(); ++i) positions.emplace_back(first + static_cast<float>(i) * step, 0);
  return positions;
}

// The dealt cards of a deal that begins go at once, and are destroyed in a frame that draws nothing.
void DDZAnimDeal::removeAll() {
  for (Node* card : container_->children()) letGoWhenIdle(card);
  container_->removeAllChildren();
}

void DDZAnimDeal::animBegin(const Cards& cards, int step) {
  removeAll();
  unscheduleAll();
  frames_ = shown_ = 0;
  step_ = step;
  cards_ = shuffle(cards);
  // An empty deal has nothing to show.
  if (cards_.empty()) return finishDeal();
  schedule("deal", 0, [this](float) { animUpdate(); });
}

// Each card is made once, as it comes, and takes its place in the sorted hand: those already dealt move over to make
// room for it.
void DDZAnimDeal::animUpdate() {
  if (++frames_ % step_ != 0) return;
  ++shown_;
  const Cards shown(cards_.begin(), cards_.begin() + shown_);
  add(container_, DDZCard::create(shown.back(), false)).anchor(anchors::Bottom);
  const std::vector<Vec2> positions = getDealPositions(shown, 1);
  std::vector<DDZCard*> dealt;
  for (Node* child : container_->children()) dealt.push_back(static_cast<DDZCard*>(child));
  std::ranges::stable_sort(dealt, ddz::compareDesc, &DDZCard::getCardID);
  for (size_t i = 0; i < dealt.size() && i < positions.size(); ++i) {
    place(dealt[i]).z(static_cast<int>(i)).at(positions[i]);
  }
  util::MusicUtil::PlayEffectMusic("ddz/music/sfx_deal_card.mp3");
  if (shown_ < static_cast<int>(cards_.size())) return;
  unschedule("deal");
  scheduleOnce("gather", 0.3f, [this] { animToCenter(); });
}

void DDZAnimDeal::animToCenter() {
  for (Node* card : container_->children()) card->runAction(act::moveTo(0.2f, {0, 0}));
  scheduleOnce("fan", 0.2f, [this] { animToFinal(); });
}

// The gathered cards fan out sorted, each drawn over those before it.
void DDZAnimDeal::animToFinal() {
  std::vector<DDZCard*> dealt;
  for (Node* child : container_->children()) dealt.push_back(static_cast<DDZCard*>(child));
  std::ranges::stable_sort(dealt, ddz::compareDesc, &DDZCard::getCardID);
  std::ranges::sort(cards_, ddz::compareDesc);
  const std::vector<Vec2> positions = getDealPositions(cards_, 1);
  for (size_t i = 0; i < dealt.size() && i < positions.size(); ++i) {
    dealt[i]->stopAllActions();
    place(dealt[i]).z(static_cast<int>(i)).at(0, 0).run(act::sineOut(act::moveTo(0.5f, positions[i])));
  }
  util::MusicUtil::PlayEffectMusic("ddz/music/sfx_deal_card_turn.mp3");
  scheduleOnce("finish", 0.5f, [this] { finishDeal(); });
}

// The dealt cards, whose moves end now, are hidden with their holder as the hand takes their place, and leave with it
// in a frame that draws nothing; a new holder takes the next deal.
void DDZAnimDeal::finishDeal() {
  takeOutWhenIdle(container_);
  container_ = addHolder();
  dispatchEvent("DDZ_EVT_DEAL_FINISH");
  dispatchEvent("DDZ_NTF_DEAL_FINISH");
}
