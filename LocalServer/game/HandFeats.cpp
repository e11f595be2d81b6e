/*
 * Reads the end state of a finished hand from the model and raises a seat's running counters.
 * Places count from 0 to 5, and a counter that the map lacks starts from zero. It adds on each
 * call, so it must run once per seat and hand.
 */
#include "LocalServer/game/HandFeats.h"

#include "game/rules/hand/RuleRank.h"
#include "models/offline/OfflineModel.h"
#include "records/Seat.h"
#include "records/SeatStatus.h"

namespace server {
namespace {

constexpr int FirstPlace = 0;
constexpr int LastPlace = 5;

bool isASeat(int seat) { return seat >= 0 && seat < SeatCount; }
bool opened(int point) { return point == PointState::Opened || point == PointState::Natural; }

}  // namespace

void countFeats(std::map<std::string, int64_t>& figures, const OfflineModel& model, int seat) {
  const PerSeat<int>& rank = model.getRank();
  const PerSeat<int>& point = model.getPoint();
  const PerSeat<int>& burned = model.getBurn();
  const PerSeat<int>& burnFlag = model.getBurnFlag();
  const PerSeat<int>& stifledBy = model.getBeStifled();
  const int opposite = oppositeOf(seat);

  if (rank[seat] == FirstPlace) ++figures["touke"];
  if (rank[seat] == LastPlace) ++figures["dala"];
  // Exactly one of the two rises each hand, so together they give the number of hands counted.
  ++figures[opened(point[seat]) ? "point" : "nopoint"];
  // He kept the opponent across the table from opening.
  if (point[opposite] == PointState::Failed) ++figures["beatpoint"];
  if (model.getDeclare()[seat] == DeclareState::Declared) {
    ++figures["declares"];
    // A declaration succeeds only with a point that was opened, not a natural one, and while the
    // seat opposite has none of either kind.
    if (point[seat] == PointState::Opened && !opened(point[opposite])) ++figures["declaresucc"];
  }
  if (burnFlag[seat] >= 0 && isASeat(burned[seat])) ++figures["burn"];
  if (isASeat(stifledBy[seat])) ++figures["bestifled"];
  // A seat can suffer from several others: if seats 1 and 3 both burned seat 2, its "beburned"
  // rises by 2, whereas its own "burn" rises by 1 at most.
  for (int other = 0; other < SeatCount; ++other) {
    if (burnFlag[other] >= 0 && burned[other] == seat) ++figures["beburned"];
    if (stifledBy[other] == seat) ++figures["stifle"];
  }
  if (RuleRank::isTop3(seat, rank)) ++figures["quansanhu"];
  if (RuleRank::isTop3(opposite, rank)) ++figures["bequansanhued"];
}

}  // namespace server
