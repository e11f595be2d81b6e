/*
 * Keeps the time of the timed props in a map under the account's features; each change edits a
 * copy and writes it back whole. A running clock holds "end", a paused one "paused" and "left",
 * and leftOn picks between them. Beside the clocks the map holds "used" and "week", the pauses
 * taken and the week they belong to. Cards count as time only once absorbCards has run.
 */
#include "LocalServer/state/TimedProps.h"

#include <algorithm>

#include "LocalServer/state/GameClock.h"
#include "LocalServer/web/routes/Membership.h"
#include "config/Props.h"

namespace server::timed {
namespace {

constexpr const char* Feature = "timed";
constexpr int Timed[] = {prop::DoubleScoreCard, prop::Amulet};

engine::ValueMap stateOf(const Account& account) {
  const auto stored = account.features.find(Feature);
  return stored == account.features.end() ? engine::ValueMap{} : stored->second.asMap();
}

// Each clock is its end while it runs, and the seconds that it had left while it is paused.
engine::ValueMap clockOf(const engine::ValueMap& state, int propId) {
  const auto clock = state.find(std::to_string(propId));
  return clock == state.end() ? engine::ValueMap{} : clock->second.asMap();
}

bool pausedOn(const engine::ValueMap& clock) {
  const auto paused = clock.find("paused");
  return paused != clock.end() && paused->second.asBool();
}

// The pause is checked first because pause() leaves the old "end" in the clock. A paused clock
// must hold "left", or at() throws; pause() writes the two together.
int64_t leftOn(const engine::ValueMap& clock, int64_t now) {
  if (pausedOn(clock)) return clock.at("left").asInt64();
  const auto end = clock.find("end");
  return end == clock.end() ? 0 : std::max<int64_t>(0, end->second.asInt64() - now);
}

int64_t weekOf(int64_t seconds) { return membership::weekOf(gameclock::dayOf(seconds)); }

}  // namespace

bool isTimed(int propId) { return std::ranges::find(Timed, propId) != std::end(Timed); }

void absorbCards(Account& account, int64_t now) {
  engine::ValueMap state = stateOf(account);
  bool changed = false;
  for (int id : Timed) {
    int64_t& cards = account.prop(id);
    if (cards <= 0) continue;
    engine::ValueMap clock = clockOf(state, id);
    // An expired clock has 0 left, so new cards count from now: 600 seconds left and two cards
    // make 600 + 2 * 7200 = 15000.
    const int64_t left = leftOn(clock, now) + cards * SecondsPerCard;
    if (pausedOn(clock)) {
      clock["left"] = left;
    } else {
      clock["end"] = now + left;
    }
    state[std::to_string(id)] = clock;
    // This refers to the account's own count, so clearing it keeps the next call from adding the
    // same cards again.
    cards = 0;
    changed = true;
  }
  if (changed) account.features[Feature] = state;
}

int64_t secondsLeft(const Account& account, int propId, int64_t now) {
  return leftOn(clockOf(stateOf(account), propId), now);
}

bool isPaused(const Account& account, int propId) { return pausedOn(clockOf(stateOf(account), propId)); }

int weeklyPauses(const Account& account, int64_t now) {
  const membership::State member = membership::stateOf(account);
  const int64_t day = gameclock::dayOf(now);
  if (!membership::isCurrent(member, day)) return 0;
  return std::min(membership::levelOf(member, day), MostPausesPerWeek);
}

int pausesLeft(const Account& account, int64_t now) {
  const int weekly = weeklyPauses(account, now);
  if (weekly == 0) return 0;
  const engine::ValueMap state = stateOf(account);
  const auto week = state.find("week");
  // A count from another week reads as none used, so nothing has to reset it.
  const bool thisWeek = week != state.end() && week->second.asInt64() == weekOf(now);
  const int used = thisWeek ? state.at("used").asInt() : 0;
  return std::max(0, weekly - used);
}

bool pause(Account& account, int64_t now) {
  if (pausesLeft(account, now) < 1) return false;
  engine::ValueMap state = stateOf(account);
  bool paused = false;
  for (int id : Timed) {
    engine::ValueMap clock = clockOf(state, id);
    const int64_t left = leftOn(clock, now);
    // When both clocks are passed over here, no pause is used up.
    if (left <= 0 || pausedOn(clock)) continue;
    clock["paused"] = true;
    clock["left"] = left;
    state[std::to_string(id)] = clock;
    paused = true;
  }
  if (!paused) return false;
  // One more than were used, however many clocks stopped: with 3 a week and 2 left it stores 2.
  // The account must still hold the old state here.
  state["used"] = weeklyPauses(account, now) - pausesLeft(account, now) + 1;
  state["week"] = weekOf(now);
  account.features[Feature] = state;
  return true;
}

void resume(Account& account, int64_t now) {
  engine::ValueMap state = stateOf(account);
  bool changed = false;
  for (int id : Timed) {
    engine::ValueMap clock = clockOf(state, id);
    if (!pausedOn(clock)) continue;
    clock["end"] = now + clock["left"].asInt64();
    clock.erase("paused");
    clock.erase("left");
    state[std::to_string(id)] = clock;
    changed = true;
  }
  if (changed) account.features[Feature] = state;
}

}  // namespace server::timed
