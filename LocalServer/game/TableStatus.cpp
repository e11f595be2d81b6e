// What the referee shows at the seats about points and burns, in the notices of the game channel.

#include "records/TableStatus.h"
#include "LocalServer/game/Table.h"
#include "LocalServer/game/Wire.h"
#include "models/offline/OfflineModel.h"
#include "offline/referee/OfflineLogic.h"
#include "records/SeatStatus.h"

namespace server {

using namespace wire;

// Turns a seat's status from the referee into a notice for the client. Answers go out through
// sendDecision and points through sendPointStatus; a burn alone builds its message here, and a
// type without a case sends nothing.
void Table::onStatusCount(engine::Event* event) {
  const engine::ValueMap& status = event->value().asMap();
  const int seat = status.at("seat").asInt();
  const int count = status.at("count").asInt();
  switch (status.at("type").asInt()) {
    case StatusKind::Declared: return sendDecision(seat, TokenType::Declare, Yes);
    case StatusKind::NotDeclared: return sendDecision(seat, TokenType::Declare, No);
    case StatusKind::WantsDoor: return sendDecision(seat, TokenType::WantDoor, Yes);
    case StatusKind::NaturalPoint:
      // A natural point with a count of 0 is not told at all.
      if (count > 0) sendPointStatus(seat, PointStatus::Natural);
      return;
    case StatusKind::PointOpened: return sendPointStatus(seat, PointStatus::Opened);
    case StatusKind::PointFailed: return sendPointStatus(seat, PointStatus::Failed);
    // None holds back the point notice in sendPointStatus, so that only the level goes out, if
    // there is one.
    case StatusKind::PointDegree: return sendPointStatus(seat, PointStatus::None);
    case StatusKind::Burns: {
      // The burned seat is the referee's until the burn is over, which this ends.
      const int burned = logic_ ? logic_->getState().be_burned_id : Unset;
      if (!isSeat(burned)) return;
      NTFStatusBurn succeeded;
      succeeded.set_user_from_id(static_cast<int64_t>(userOf(seat)));
      succeeded.set_user_to_id(static_cast<int64_t>(userOf(burned)));
      succeeded.set_status_id(BurnStatus::Succeeded);
      succeeded.set_user_from_curr_tribute(model_->getBurnCount(seat));
      succeeded.set_user_to_curr_tribute(model_->getBurnCount(seat));
      succeeded.set_user_from_total_tribute(count);
      succeeded.set_user_to_total_tribute(model_->getBeBurnCount(burned));
      return tell(succeeded);
    }
    default: return;
  }
}

// A point that has a level, which the six-deck game gives a seat for each hand that it failed, comes with it.
void Table::sendPointStatus(int seat, int status) {
  if (status != PointStatus::None) {
    NTFStatusPoint point;
    point.set_user_id(static_cast<int64_t>(userOf(seat)));
    point.set_status_id(status);
    tell(point);
  }
  // The level comes after the point. At level 2, Failed sends both messages, None the level alone
  // and Opened the point alone.
  if (const int level = model_->getPointDegree(seat); level > 0 && status != PointStatus::Opened) {
    NTFPointDegree degree;
    degree.set_user_id(static_cast<int64_t>(userOf(seat)));
    degree.set_point_degree(level);
    tell(degree);
  }
}

// Folds how the point stands and whether it was natural into one number: an opened point gives 1,
// or 4 if it was natural too, and a natural one neither opened nor failed gives 3. onStatusCount
// tells single changes and never sends the combined 4 and 5.
int Table::pointStatus(int seat) const {
  const int point = model_->getPoint(seat);
  const bool natural = model_->getNatural(seat);
  if (point == PointState::Opened) return natural ? PointStatus::NaturalThenOpened : PointStatus::Opened;
  if (point == PointState::Failed) return natural ? PointStatus::NaturalThenFailed : PointStatus::Failed;
  return natural ? PointStatus::Natural : PointStatus::None;
}

// The burn goes on until the burner has gone out, has failed, or has been beaten.
void Table::onBurnBegins(int burner) {
  // Without a referee or a burned seat, the burn is neither told nor kept in burn_.
  if (!logic_ || !isSeat(logic_->getState().be_burned_id)) return;
  const int burned = logic_->getState().be_burned_id;
  NTFBurnCards burn;
  burn.set_user_from_id(static_cast<int64_t>(userOf(burner)));
  burn.set_user_to_id(static_cast<int64_t>(userOf(burned)));
  burn.set_cnt(logic_->getState().burn_flag + 1);
  tell(burn);
  // Both seats are kept because onBurnEnds reads them from here, not from the referee, whose
  // burned seat lasts only as long as the burn.
  burn_ = Burn{burner, burned};
  NTFScheduleBurn schedule;
  schedule.set_from_id(burn.user_from_id());
  schedule.set_to_id(burn.user_to_id());
  schedule.set_schedule(BurnSchedule::UnderWay);
  tell(schedule);
}

void Table::onBurnEnds() {
  if (!burn_ || !logic_) return;
  // Taking the burn out empties burn_, so a second call stops at the check above and Over is not
  // told twice.
  const Burn ended = *std::exchange(burn_, std::nullopt);
  const int64_t burner = static_cast<int64_t>(userOf(ended.burner));
  const int64_t burned = static_cast<int64_t>(userOf(ended.burned));
  // A success is told by the Burns case of onStatusCount, so only a failure is told here, ahead of
  // the Over that follows either way.
  if (logic_->getState().is_burn_failed[ended.burner]) {
    NTFStatusBurn failed;
    failed.set_user_from_id(burner);
    failed.set_user_to_id(burned);
    failed.set_status_id(BurnStatus::Failed);
    tell(failed);
  }
  NTFScheduleBurn schedule;
  schedule.set_from_id(burner);
  schedule.set_to_id(burned);
  schedule.set_schedule(BurnSchedule::Over);
  tell(schedule);
}

}  // namespace server
