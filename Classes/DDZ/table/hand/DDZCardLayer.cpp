/*
 * Keeps the player's hand in step with the game's events and decides from takenOver_ and
 * cannotBeat_ whether the cards can be touched and are grey. Listeners live from onEnter to
 * onExit; what they receive goes into hand_, maxCards_ and the two flags, and the deck layer is
 * then rebuilt from these. Moves leave as DDZ_EVT events, at once when a button asks for them, or
 * from a delayed action of this layer when the turn plays itself. Hints are worked out at the
 * first press and stepped through until an event clears them.
 */
#include "DDZ/table/hand/DDZCardLayer.h"

#include "DDZ/DDZFacade.h"
#include "DDZ/models/DDZDeckModel.h"
#include "DDZ/models/DDZGameModel.h"
#include "DDZ/models/DDZSeatModel.h"
#include "DDZ/rules/RuleEngine.h"
#include "DDZ/table/hand/DDZDeckLayer.h"
#include "Engine/action/Actions.h"
#include "Engine/scene/Placing.h"
#include "util/MusicUtil.h"
#include "util/WindowUtil.h"

using namespace engine;

namespace {

constexpr float FlySeconds = 0.2f;
constexpr float LastCardSeconds = 1;

engine::ValueList listOf(const Cards& cards) { return engine::ValueList(cards.begin(), cards.end()); }

Cards myDeck() { return gddz ? gddz->deckModel->getDeck(gddz->seatModel->getMyUserId()) : Cards{}; }

}  // namespace

void DDZCardLayer::init() {
  rules_ = RuleEngine::create();
  deck_ = add(this, DDZDeckLayer::create());
  autoPlay_ =
      add(this, sprite("ddz/txt/txt_auto_play.png"))
          .scale(win::scaleFit)
          .anchor(anchors::Right)
          .at(win::width() - 100 * win::scaleX - win::adaptX, 90 * win::scaleFit * win::scaleExtra + 42 * win::scaleY)
          .hidden();
}

void DDZCardLayer::onEnter() {
  Layer::onEnter();
  listen();
}

void DDZCardLayer::onExit() {
  stopAllActions();
  removeAllEventListeners();
  Layer::onExit();
}

bool DDZCardLayer::mine(uint64_t userId) const { return gddz && userId == gddz->seatModel->getMyUserId(); }

// The grey goes on after the reset, which may create cards or make old ones anew; in the other
// order those would miss it.
void DDZCardLayer::rebuild(bool touchable, bool gray) {
  deck_->reset(hand_, touchable);
  deck_->setGrayAll(gray);
}

void DDZCardLayer::setMaxCards(const DDZCARDS& cards) {
  maxCards_ = cards;
  deck_->setMaxCards(cards);
}

// An empty prompts_ is what makes onPrompt work the hints out afresh, so this must follow each
// change of the hand or of the play to beat.
void DDZCardLayer::clearPrompts() {
  prompts_.clear();
  promptIndex_ = 0;
}

// Ends every action run on this layer: the automatic moves and the delayed DDZ_EVT_PRE_PLAY. The
// undefined-pattern notice runs its fade on itself and is not touched.
void DDZCardLayer::stopAutoMoves() { stopAllActions(); }

void DDZCardLayer::listen() {
  addEventListener("DDZ_NTF_GAME_START", [this] {
    hand_.clear();
    clearPrompts();
    takenOver_ = cannotBeat_ = false;
    setMaxCards({});
    place(autoPlay_).hidden();
    deck_->setShowLord(false);
    util::MusicUtil::PlayBackgroundMusic("ddz/music/bgm_game.mp3", true);
  });
  addEventListener("DDZ_NTF_DEAL_BEGIN", [this] { setVisible(false); });
  addEventListener("DDZ_NTF_DEAL_FINISH", [this] {
    setVisible(true);
    rebuild(!takenOver_, takenOver_);
  });
  addEventListener<DDZCARDS>("DDZ_NTF_SHOW_DECK", [this](const DDZCARDS& cards) {
    hand_ = cards.cards;
    rebuild(false, takenOver_ || cannotBeat_);
  });
  // Both flags must be down for the hand to answer touches; either one leaves it shown but grey.
  addEventListener<DDZCARDS>("DDZ_NTF_SHOW_TOUCH_DECK", [this](const DDZCARDS& cards) {
    hand_ = cards.cards;
    rebuild(!takenOver_ && !cannotBeat_, takenOver_ || cannotBeat_);
  });
  addEventListener<DDZCARDS>("DDZ_NTF_LORD_CARD", [this](const DDZCARDS& lord) {
    if (mine(lord.userid)) deck_->setShowLord(true);
  });
  // The new hand comes from the deck model, not from hand_. The last three cards are raised at
  // once and then lowered over half a second, so that they are seen sinking into the row.
  addEventListener<DDZSEAT>("DDZ_NTF_LORD_CARD_INSERT", [this](const DDZSEAT& lord) {
    if (!mine(lord.userid)) return;
    deck_->reset(myDeck(), false);
    deck_->setUpCards(gddz->deckModel->getLast3(), false);
    deck_->resetAllCard(true, 0.5f);
  });
  addEventListener<DDZTOKENPLAY>("DDZ_NTF_TOKEN_PLAY", [this](const DDZTOKENPLAY& token) { onTokenPlay(token); });
  addEventListener("DDZ_NTF_OPT_PLAY", [this] {
    stopAutoMoves();
    dispatchEvent("DDZ_EVT_OPTION_PLAY", listOf(deck_->getUpCards()));
  });
  addEventListener("DDZ_NTF_OPT_PASS", [this] {
    stopAutoMoves();
    deck_->resetAllCard(true, 0.1f);
    dispatchEvent("DDZ_EVT_OPTION_PASS");
  });
  addEventListener("DDZ_NTF_OPT_PROMPT", [this] { onPrompt(); });
  addEventListener("DDZ_NTF_CARD_REMOVE", [this](Event* event) {
    const DDZCARDS* removed = event->payload<DDZCARDS>();
    if (!removed) return;
    // Copied, because the action below runs after this event is over and cannot lean on its
    // payload.
    const Cards cards = removed->cards;
    deck_->removeCards(cards, FlySeconds);
    runAction(act::after(FlySeconds, [cards] { dispatchEvent("DDZ_EVT_PRE_PLAY", listOf(cards)); }));
  });
  // An event without a payload leaves the play to beat and the hints as they were, but still ends
  // the turn's automatic move.
  addEventListener("DDZ_NTF_CARD_PLAYED", [this](Event* event) {
    if (const DDZCARDS* played = event->payload<DDZCARDS>()) {
      setMaxCards(*played);
      clearPrompts();
    }
    cannotBeat_ = false;
    stopAutoMoves();
  });
  addEventListener<DDZCARDS>("DDZ_NTF_PRE_PLAYED", [this](const DDZCARDS& played) {
    // The play is taken only while the model still has a previous one; otherwise maxCards_ stays
    // as it is.
    if (!played.cards.empty() && gddz && !gddz->gameModel->getPrePlay().empty()) setMaxCards(played);
    clearPrompts();
    cannotBeat_ = false;
  });
  addEventListener("DDZ_NTF_CARD_PASSED", [this] {
    clearPrompts();
    cannotBeat_ = false;
    stopAutoMoves();
  });
  addEventListener("DDZ_NTF_CLEAR_OPTIONS", [this] {
    setMaxCards({});
    clearPrompts();
  });
  addEventListener("DDZ_NTF_TRUSTEESHIP", [this](Event* event) {
    if (mine(static_cast<uint64_t>(event->asInt64()))) onTakenOver(true);
  });
  addEventListener("DDZ_NTF_UNTRUSTEESHIP", [this](Event* event) {
    if (mine(static_cast<uint64_t>(event->asInt64()))) onTakenOver(false);
  });
  addEventListener("DDZ_NTF_SHOW_AUTOPLAY", [this] { showAutoPlay(); });
  addEventListener("DDZ_NTF_PATTERN_UNDEFINED", [this] {
    Sprite* notice = add(this, sprite("ddz/txt/txt_pattern_undefined.png"))
                         .scale(win::scaleFit)
                         .at(win::width() / 2, 90 * win::scaleY)
                         .opacity(0);
    // Gone after 0.2 + 1 + 0.5 = 1.7 seconds, when the notice removes itself.
    if (notice)
      notice->runAction(act::sequence(act::fadeIn(0.2f), act::delay(1), act::fadeOut(0.5f), act::removeSelf()));
  });
  addEventListener("DDZ_NTF_RESULT", [this] {
    util::MusicUtil::StopBackgroundMusic();
    if (!hand_.empty()) rebuild(false, false);
    takenOver_ = cannotBeat_ = false;
    place(autoPlay_).hidden();
  });
}

// The flag is set first because showAutoPlay reads it. Taking over drops the raised cards, since
// an untouchable reset does not keep them.
void DDZCardLayer::onTakenOver(bool takenOver) {
  takenOver_ = takenOver;
  if (takenOver) {
    rebuild(false, true);
    place(autoPlay_).hidden();
    return;
  }
  deck_->setGrayAll(false);
  deck_->reset(hand_, true);
  showAutoPlay();
}

void DDZCardLayer::showAutoPlay() { place(autoPlay_).visible(!takenOver_ && myDeck().size() == 1); }

void DDZCardLayer::onTokenPlay(const DDZTOKENPLAY& token) {
  if (token.topoSeat != 0 || takenOver_) return;
  switch (token.kind) {
    case DDZTOKENPLAY::PassOnly:
      cannotBeat_ = true;
      // Waits out the whole turn. A pass pressed sooner goes through DDZ_NTF_OPT_PASS, which stops
      // this action, so the request is not sent twice.
      runAction(act::after(static_cast<float>(token.time), [] { dispatchEvent("DDZ_EVT_OPTION_PASS"); }));
      break;
    case DDZTOKENPLAY::LeadLastCard:
    case DDZTOKENPLAY::FollowLastCard:
      stopAutoMoves();
      // The cards are read from the deck when the delay ends, not when the turn begins.
      runAction(
          act::after(LastCardSeconds, [this] { dispatchEvent("DDZ_EVT_OPTION_PLAY", listOf(deck_->getAllCards())); }));
      break;
    case DDZTOKENPLAY::LastCardPasses:
      stopAutoMoves();
      runAction(act::after(LastCardSeconds, [] { dispatchEvent("DDZ_EVT_OPTION_PASS"); }));
      break;
    default: break;
  }
}

// With three hints, presses show 0, 1, 2 and then (2 + 1) % 3 = 0 again. When none is found
// prompts_ stays empty, so the raised cards stay and the next press searches again.
void DDZCardLayer::onPrompt() {
  if (prompts_.empty()) {
    promptIndex_ = 0;
    // With nothing to beat, a hand that is a pattern as a whole is the only hint; otherwise the
    // rule engine offers leads.
    if (maxCards_.cards.empty()) {
      prompts_ = rules_->matchPattern(hand_) != DDZPattern::None
                     ? Plays{hand_}
                     : rules_->promptCollection(hand_, {}, {}, DDZPattern::None);
    } else {
      prompts_ = rules_->promptCollection(hand_, maxCards_.cards, {}, rules_->matchPattern(maxCards_.cards));
    }
  } else {
    promptIndex_ = (promptIndex_ + 1) % static_cast<int>(prompts_.size());
  }
  if (!prompts_.empty()) deck_->updateUpCards(prompts_[static_cast<size_t>(promptIndex_)]);
  deck_->dispatchPlayEnable();
}
