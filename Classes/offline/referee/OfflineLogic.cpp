// The chain of steps, and how a hand begins and ends.

#include "offline/referee/OfflineLogic.h"

#include "Engine/core/Log.h"
#include "models/offline/MemoryCardData.h"
#include "offline/referee/OfflineDefault.h"
#include "offline/referee/OfflineDoubleKill.h"
#include "offline/referee/OfflineSixCard.h"

namespace {

// Two names keep the timers apart, so that a preparation can run within the delay of a step
// without replacing it.
constexpr const char* StepTimer = "process";
constexpr const char* PreparationTimer = "prepare";

}  // namespace

OfflineLogic* OfflineLogic::create(int playType, OfflineSetup setup) {
  switch (playType) {
    case OfflinePlayType::DoubleKill: return engine::make<OfflineDoubleKill>(std::move(setup));
    case OfflinePlayType::SixDecks: return engine::make<OfflineSixCard>(std::move(setup));
    // A play type without a case of its own gets the four-deck game.
    default: return engine::make<OfflineDefault>(std::move(setup));
  }
}

OfflineLogic::OfflineLogic(const Variant& variant, OfflineSetup setup)
    : variant_(variant), setup_(std::move(setup)), model_(*setup_.model) {
  initGamer();
}

void OfflineLogic::start() {
  // Drops what the last hand still listened for, including the START_OVER listener that may have
  // led here.
  removeAllEventListeners();
  MemoryCardData::getInstance()->resetCards();
  configureRules();
  // Everything about the hand goes back to its defaults; only the series is carried over.
  game_ = {.series = std::move(game_.series)};

  // The prop makes this a tribute hand whatever the last result said. It has to come before the
  // model is told of isTribute_ below.
  if (model_.isPropSelected(offlineprop::ContinueTribute)) {
    isTribute_ = true;
    model_.loadTribute();
  }
  model_.reset();
  model_.setPlayType(variant_.playType);
  model_.setIsTribute(isTribute_);
  model_.updatePointDegree(isTribute_);

  announceHand();
  // Undoes a speed that onAISpeed() set during the last hand.
  for (Gamer* gamer : gamers_) gamer->setSpeed(1);
  deal();
}

void OfflineLogic::configureRules() const {
  RuleCardPattern::configure(variant_.cardRules, variant_.playType == OfflinePlayType::DoubleKill);
}

void OfflineLogic::announceHand() {
  dispatchEvent("SHOW_START", engine::ValueMap{{"match", Unset}});
  dispatchEvent("SHOW_TRIBUTE_SCHEDULE", engine::ValueList{game_.series.cnt_game + 1, setup_.handsInSeries});
  // start() has removed every listener, so those of the prop are registered again for each hand.
  addEventListener("OPT_DECK_SWITCH", &OfflineLogic::onOptionDeckSwitch);
  addEventListener("SWITCH_DECK", &OfflineLogic::onSwitchDeck);
}

// The current phase picks its successor: Deal leads to the buy, Buy to the tributes, TributeBack
// by way of afterTributes() to the revolt. A phase without a case, such as Play, makes this do
// nothing.
void OfflineLogic::process() {
  switch (game_.process) {
    case Phase::Deal: return buy();
    case Phase::Buy: return tribute();
    case Phase::PointTribute: return tributeBurn();
    case Phase::BurnTribute: return tributeStifle();
    case Phase::StifleTribute: return tributeRank();
    case Phase::LastTribute:
    case Phase::Top3Tribute: return tributeBack(true);
    case Phase::TributeBack: return afterTributes();
    case Phase::Revolt: return revoltEnd();
    case Phase::Declare: return declareEnd();
    case OfflinePhase::BurnChoice: return burnSelectEnd();
    // An abandoned hand is dealt anew without a result.
    case OfflinePhase::Abandoned: return start();
  }
}

// A delay that is already running only gets the new length, so at most one step is ever pending.
void OfflineLogic::addDelay(float seconds) {
  engine::scheduler().scheduleOnce(this, StepTimer, seconds, [this](float) { process(); });
}

void OfflineLogic::addPreparation(float seconds, std::function<void()> prepare) {
  engine::scheduler().scheduleOnce(this, PreparationTimer, seconds,
                                   [prepare = std::move(prepare)](float) { prepare(); });
}

void OfflineLogic::removeDelay() {
  engine::scheduler().unschedule(this, StepTimer);
  engine::scheduler().unschedule(this, PreparationTimer);
}

void OfflineLogic::listenForPlayer(const char* event, int step, std::function<void(const OptionVO&)> handle) {
  addEventListener(event, [this, step, handle](engine::Event* heard) {
    const OptionVO* answer = heard->payload<OptionVO>();
    // An answer that arrives after its step is over is dropped. The seat is checked here because
    // the handlers use it as an index.
    if (game_.process == step && answer && isSeat(answer->getSeatID())) handle(*answer);
  });
}

void OfflineLogic::listenForComputer(const char* event, int step, std::function<void(int)> handle) {
  addEventListener(event, [this, step, handle](engine::Event* heard) {
    if (game_.process == step && isSeat(heard->asInt())) handle(heard->asInt());
  });
}

void OfflineLogic::end() {
  game_.is_end = true;
  awaitNextHand();
  MemoryCardData::getInstance()->resetCards();
}

void OfflineLogic::awaitNextHand() {
  removeDelay();
  dispatchEvent("SHOW_CLOCK_RESET");
  dispatchEvent("SHOW_GAME_OVER");
  // This has to come before START_OVER is registered, or it would remove that one too. Afterwards
  // no answer from the finished hand is heard.
  removeAllEventListeners();
  addEventListener("START_OVER", &OfflineLogic::start);
}

void OfflineLogic::abandon() {
  engine::log::info("流局");
  // Another revolt or a late answer must not touch the hand while it waits to be dealt again.
  removeAllEventListeners();
  game_.process = OfflinePhase::Abandoned;
  onProcess(game_.process, PauseSeconds, Player);
  // The pause is a whole one, whatever the revolt step had already counted.
  removeDelay();
  addDelay(PauseSeconds);
  // Saved after the phase has changed, so that a resumed game also deals a new hand instead of
  // going back into the revolt.
  save();
}

void OfflineLogic::onAISpeed(engine::Event* event) {
  for (int seat : seatsAfter(Player)) gamers_[seat]->setSpeed(event->asFloat());
}
