/*
 * Keeps the sorted hand and the natural-point state for the derived actors, and ties their
 * one-shot timers and outgoing answers to this object.
 */
#include "game/rules/actors/Gamer.h"

void Gamer::setDeck(Cards cards, const ValueCounts& sameCounts) {
  cards_ = std::move(cards);
  sameCounts_ = sameCounts;
}

void Gamer::setNaturalPoint(bool natural) {
  naturalPoint_ = natural;
  // The tip may be shown afresh, whichever value was set.
  naturalTipShown_ = false;
}

void Gamer::schedule(const engine::TimerKey& timer, float seconds, std::function<void()> call) {
  engine::scheduler().scheduleOnce(this, timer, seconds, [call = std::move(call)](float) { call(); });
}

void Gamer::unschedule(const engine::TimerKey& timer) { engine::scheduler().unschedule(this, timer); }

void Gamer::answer(const std::string& event, engine::Payload payload) {
  keepForFrame();
  dispatchEvent(event, std::move(payload));
}
