#include "table/prompts/ClockLayer.h"

#include <algorithm>

#include "Engine/core/Log.h"
#include "Engine/scene/SpriteFrame.h"
#include "game/GameConfig.h"
#include "game/rules/values/TokenVO.h"
#include "table/Game.h"
#include "table/hand/CardLayer.h"
#include "table/prompts/ShownPhase.h"
#include "table/seats/Role.h"

namespace {

constexpr float FlightSeconds = 0.3f;
// A clock flies in over the last part of the way from the seat that acted before, so that it never sweeps across the
// middle of the table, over the room's stakes and the player's own play.
constexpr float ApproachShare = 1 / 3.f;

// The table writes its stakes in 26 points on a line under the logo, and names the play on a plate above them. The
// ready clock, which stands over them before any card is dealt, rises until it clears both.
constexpr float StakesLineY = game::GameConfig::StakesLineY;
constexpr float StakesHalfHeight = 18;
constexpr float OverStakes = 4;
constexpr float ReadyClockY = 416;
constexpr float LowerSeatClockScale = 0.55f;
constexpr float LocalClockScale = 0.8f;
constexpr PerSeat<float> SeatClockScale{{LocalClockScale, LowerSeatClockScale, 1, 1, 1, LowerSeatClockScale}};

// From tribute back to burn, some seat has a decision to make.
bool isSomebodysTurn(const QVPROCESS& process) {
  return process.process >= Phase::TributeBack && process.process <= ShownPhase::Burn;
}

bool isBurnAfterGiving(const QVPROCESS& process) {
  return process.process == ShownPhase::Burn && Value(process.data)["give"].asBool();
}

// The clocks of the other tokens come with their phase.
bool bringsItsOwnClock(int tokenType) {
  return tokenType == TokenType::Revolt || tokenType == TokenType::Declare || tokenType == TokenType::BuyValue4 ||
         tokenType == TokenType::WantDoor;
}

Size localClockFace() {
  const engine::SpriteFrame* picture = engine::SpriteFrame::fromFile(Clock::FacePicture);
  return (picture ? picture->size() : Size()) * LocalClockScale;
}

}  // namespace

// Each clock stands beside its seat's head, clear of the seat's plays, which lie beside the head towards the middle,
// and of the count of cards left beside the head: the top seat's left of its head, the upper seats' under their
// plays, and the lower seats', smaller, between their plays and the hand. The local seat's stands over the left end of
// the turn's buttons, in the room of its own play, which its arrival clears: by the hand, where it reads as no
// neighbour's, and clear of the lower seats' plays however long.
Vec2 ClockLayer::getPosition(int seat) {
  constexpr PerSeat<Vec2> FromSeat{{{}, {-235, -14}, {-210, -45}, {-175, -20}, {210, -45}, {235, -14}}};
  if (seat == LocalSeat || !isSeat(seat)) {
    constexpr float Gap = 8;
    const Size face = localClockFace();
    const float left = win::width() / 2 - Role::myPlayReach();
    return {left + face.width / 2 * win::scaleFit,
            CardLayer::turnButtonsTop() + (Gap + face.height / 2) * win::scaleFit};
  }
  return game::GameConfig::posRoles[seat] + win::point(FromSeat[seat].x, FromSeat[seat].y);
}

float ClockLayer::localClockTop() { return getPosition(LocalSeat).y + localClockFace().height / 2 * win::scaleFit; }

void ClockLayer::onEnter() {
  Layer::onEnter();
  // The ready clock's scale, and the seats'.
  Clock::preloadGlyphs(win::scaleFit);
  for (const float scale : {LocalClockScale, LowerSeatClockScale}) Clock::preloadGlyphs(scale * win::scaleFit);
  addEventListener("SHOW_PROCESS", &ClockLayer::onProcess);
  addEventListener("SHOW_VIDEO_PROCESS", &ClockLayer::onVideoProcess);
  addEventListener("SHOW_TOKEN", &ClockLayer::onToken);
  addEventListener("SHOW_CLOCK_STOP", &ClockLayer::onClockStop);
  addEventListener("SHOW_CLOCK_RESET", [this] { removeAllChildren(); });
  addEventListener("SHOW_READY_CLOCK", &ClockLayer::onReadyClock);
  addEventListener("SHOW_BURNING_SELECTED", [this](Event* event) { burning_ |= event->asInt() == LocalSeat; });
  for (const char* event : {"SHOW_START", "SHOW_BURN_CLEAR"}) addEventListener(event, [this] { burning_ = false; });
}

void ClockLayer::onExit() {
  removeAllEventListeners();
  Layer::onExit();
}

void ClockLayer::onProcess(const QVPROCESS& process) {
  if (isBurnAfterGiving(process)) return countForBurners(process, process.countdown);
  if (!isSomebodysTurn(process) || process.seat == Unset) return;
  const bool isMine = process.seat == LocalSeat;
  if (process.process == Phase::Play || (process.process == ShownPhase::Burn && isMine)) {
    onCount(process.countdown, process.seat, process.time, process.countdown);
  } else if (isMine && process.countdown) {
    onCount(true, LocalSeat, process.time, false);
  }
  lastSeat_ = process.seat;
}

void ClockLayer::onVideoProcess(const QVPROCESS& process) {
  if (isBurnAfterGiving(process)) return countForBurners(process, false);
  if (!isSomebodysTurn(process)) return;
  onCount(false, process.seat, process.time, false);
  lastSeat_ = process.seat;
}

void ClockLayer::onToken(const TokenVO& token) {
  const int seconds = static_cast<int>(token.getDelay());
  if (token.getSeatID() != LocalSeat || seconds < 1 || !bringsItsOwnClock(token.getTokenType())) return;
  onCount(true, LocalSeat, seconds, false);
  lastSeat_ = LocalSeat;
}

void ClockLayer::onClockStop(Event* event) {
  if (!event->hasPayload()) return removeAllChildren();
  removeChildByTag(event->asInt());
}

Vec2 ClockLayer::getReadyPosition(float clockHeight) {
  const Vec2 seat{win::width() / 2, ReadyClockY * win::scaleY};
  const float fit = win::scaleFit;
  const float clearOfStakes = StakesLineY * win::scaleY + (StakesHalfHeight + OverStakes + clockHeight / 2) * fit;
  const float clearOfPlate = Game::themePlateTop() + (OverStakes + clockHeight / 2) * fit;
  return {seat.x, std::max({seat.y, clearOfStakes, clearOfPlate})};
}

void ClockLayer::onReadyClock(Event* event) {
  Clock* clock = add(this, Clock::create()).tag(LocalSeat).scale(win::scaleFit);
  const engine::SpriteFrame* face = engine::SpriteFrame::fromFile(Clock::FacePicture);
  const Vec2 at =
      readyPlace_ && face ? readyPlace_(face->size() * win::scaleFit) : getReadyPosition(clock->faceHeight());
  place(clock).at(at)->start(event->value()["delay"].asInt(), {.playSound = true});
}

void ClockLayer::countForBurners(const QVPROCESS& process, bool showDigits) {
  const Value data = process.data;
  int first = Unset;
  for (const Value& seat : data["seats"].asList()) {
    onCount(showDigits, seat.asInt(), process.time, false);
    if (first == Unset) first = seat.asInt();
  }
  if (first != Unset) lastSeat_ = first;
}

void ClockLayer::onCount(bool showDigits, int seat, int seconds, bool blinkAtEnd) {
  if (!isSeat(seat)) return;
  engine::log::info("ClockLayer::onCount >>> [seat=%d]", seat);
  removeChildByTag(seat);
  RefPtr<Clock>& kept = clocks_[seat];
  if (!kept) kept = Clock::create();
  // Added again, so that it is drawn over the clocks already standing, as a new one would be.
  removeChild(kept);

  const float scale = SeatClockScale[seat];
  const Vec2 at = getPosition(seat);
  const Vec2 from = at + (getPosition(lastSeat_) - at) * ApproachShare;
  Clock* clock = add(this, kept).tag(seat).at(from).scale(scale * win::scaleFit);
  clock->start(seconds, {showDigits, seat == LocalSeat, blinkAtEnd});
  if (seat == LocalSeat && burning_) clock->startBurnAnim();
  Action* fly = act::spawn(act::moveTo(FlightSeconds, at), act::fadeIn(FlightSeconds));
  Action* arrive = act::call([seat] { dispatchEvent("SHOW_CLEAR_OPTION", ValueMap{{"seat", seat}}); });
  place(clock).opacity(0).run(act::sequence(fly, arrive));
}
