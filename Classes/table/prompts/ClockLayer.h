#pragma once

#include <functional>
#include <utility>

#include "records/Process.h"
#include "records/Seat.h"
#include "table/prompts/Clock.h"

class TokenVO;

// Puts a clock beside each seat that has to act. A clock's tag is its screen seat.
class ClockLayer : public Layer, public EventWrapper {
 public:
  static ClockLayer* create() { return make<ClockLayer>(); }

  // Where a seat's clock stands.
  static Vec2 getPosition(int seat);
  // The top of the local seat's clock, over the left end of the turn's buttons.
  static float localClockTop();
  // Where the ready clock stands: the local seat's place, raised clear of the room's stakes.
  static Vec2 getReadyPosition(float clockHeight);
  // A table that lays out buttons to get ready places the ready clock beside them, given the clock's size.
  using ReadyPlace = std::function<Vec2(Size clock)>;
  void setReadyPlace(ReadyPlace place) { readyPlace_ = std::move(place); }

  void onEnter() override;
  void onExit() override;

 private:
  void onProcess(const QVPROCESS& process);
  void onVideoProcess(const QVPROCESS& process);
  void onToken(const TokenVO& token);
  void onClockStop(Event* event);
  void onReadyClock(Event* event);

  // After a seat has given way, all that may burn decide at once.
  void countForBurners(const QVPROCESS& process, bool showDigits);
  // The seat's new clock flies in from the seat that acted last.
  void onCount(bool showDigits, int seat, int seconds, bool blinkAtEnd);

  // Each seat's clock, kept while it is off the layer and started again at the seat's next turn.
  PerSeat<RefPtr<Clock>> clocks_;
  int lastSeat_ = LocalSeat;
  bool burning_ = false;
  ReadyPlace readyPlace_;
};
