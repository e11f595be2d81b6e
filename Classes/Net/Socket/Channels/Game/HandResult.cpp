/*
 * Turns the server's result items into one ResultVO. createResultVO makes a ResultRankVO of each
 * item in the order received, reorders them so that the shown seat 0 and its team come first, and
 * asks getResultType for the outcome of each half. That order matters, since getResultType tells
 * the teams apart by line position alone. Who sits where comes from the ResultSeating passed in,
 * which onlineSeating fills from the app's models. With live set, building the result also sends
 * events.
 */
#include "Net/Socket/Channels/Game/HandResult.h"

#include <algorithm>
#include <array>

#include "Engine/core/Log.h"
#include "app/Application.h"
#include "game/rules/hand/RuleRank.h"
#include "game/rules/values/PlayVO.h"
#include "models/session/RemoteModel.h"
#include "models/table/GameTableModel.h"
#include "models/table/PrivyModel.h"
#include "models/table/RoomModel.h"
#include "models/user/UserModel.h"
#include "records/Seat.h"
#include "records/Unset.h"
#include "util/EventWrapper.h"
#include "zudedIvizodez.pb.h"

namespace {

constexpr int PrivyRoomType = 99;
// Private tables of these kinds count scores instead of money.
constexpr int ScorePrivyTypes[]{2, 3};

constexpr int Bust = 1;

// Server ranks start at 1: 1 becomes 0 and 6 becomes 5, while anything outside, such as 0 or 7,
// becomes Unset.
int localRank(int serverRank) { return serverRank >= 1 && serverRank <= SeatCount ? serverRank - 1 : Unset; }

bool isScoreMode() {
  // Outside private rooms the private table's settings are not consulted, so values left there
  // cannot switch the mode.
  if (app->roomModel->getCurrentRoomInfo().roomtype != PrivyRoomType) return false;
  const int type = app->privyModel->getPlayConfig().privytype;
  return type == ScorePrivyTypes[0] || type == ScorePrivyTypes[1];
}

}  // namespace

// Side A is the first three lines, side B the last three; the rule is the one that the server books by.
int getResultType(const ResultVO::Ranks& ranks, int side) {
  // Too few lines count as a draw, which also keeps the loop below from reading past the end.
  if (ranks.size() < SeatCount) return TeamResult::Draw;
  constexpr PerSeat<int> SeatOfLine{0, 2, 4, 1, 3, 5};
  PerSeat<int> places = everySeat(Unset);
  for (int n = 0; n < SeatCount; ++n) places[SeatOfLine[n]] = ranks[n]->getRank();
  const int sideA = RuleRank::teamResult(0, places);
  // Side B's result is derived from side A's, so the two halves cannot contradict each other.
  return (side & 1) ? TeamResult::mirrored(sideA) : sideA;
}

ResultSeating onlineSeating() {
  const UserModel& users = *app->userModel;
  // The lambdas look users up when they are called, whereas me and scoreMode are fixed when the
  // struct is built.
  return {.lineSeat = [](uint64_t user) { return app->gameTableModel->getUserSeat(user); },
          .shownSeat = [](uint64_t user) { return app->userModel->getSeatIdByUserId(user); },
          .nickOf = [](uint64_t user) { return app->userModel->getNick(user); },
          .me = users.getMyUserId(),
          .scoreMode = isScoreMode(),
          .live = true};
}

ResultVO* createResultVO(const google::protobuf::RepeatedPtrField<ResultItem>& items, ResultVO::Type type,
                         const ResultSeating& seating) {
  // Checked before anything else, so a damaged result sends no events either.
  if (items.size() != SeatCount) {
    engine::log::warning("createResultVO >>> %d items in a result, not six", items.size());
    return nullptr;
  }
  const bool scoreMode = seating.scoreMode;
  ResultVO::Ranks lines;
  int mine = Unset;
  bool bust = false;
  int discount = 0;
  int roomCost = 0;
  for (int n = 0; n < items.size(); ++n) {
    const ResultItem& item = items[n];
    const auto user = static_cast<uint64_t>(item.user_id());
    const int seat = seating.shownSeat(user);
    // The position of shown seat 0 steers the reordering below. It is kept apart from seating.me,
    // which picks whose fee, discount and bust flag are used.
    if (seat == LocalSeat) mine = n;
    if (user == seating.me) {
      bust = item.is_bust() == Bust;
      discount = item.roomcost_discount();
      roomCost = item.money_roomcost_chg();
    }
    // changeScore is summed from the score fields in both modes, even when the columns below show
    // money.
    ResultRankVO::Line line{
        .seat = seating.lineSeat(user),
        .rank = localRank(item.rank()),
        .nickname = seating.nickOf(user),
        .enough = item.money_state(),
        .changeScore = item.score_group() + item.score_point() + item.score_burn() + item.score_stifle(),
        .props = {item.props().begin(), item.props().end()}};
    if (scoreMode) {
      line.scoreGroup = item.score_group();
      line.scorePoint = item.score_point();
      line.scoreBurn = item.score_burn();
      line.scoreStifled = item.score_stifle();
    } else {
      line.scoreGroup = item.money_group_chg();
      line.scorePoint = item.money_point_chg();
      line.scoreBurn = item.money_burn_chg();
      line.scoreStifled = item.money_stifle_chg();
    }
    // The sum of whichever four columns were filled: 10, -4, 0 and 2 give 8.
    line.scoreTotal = line.scoreGroup + line.scorePoint + line.scoreBurn + line.scoreStifled;
    ResultRankVO* rank = ResultRankVO::create(std::move(line));
    rank->setBust(item.is_bust() == Bust);
    rank->setDeserveMoney(item.deserve_money());
    lines.emplace_back(rank);
    // The event uses the shown seat, not the seat stored in the line.
    if (seating.live && item.left_cards_size() > 0) {
      EventWrapper::dispatchEvent("SHOW_REMAIN_CARDS",
                                  PlayVO::create(seat, {item.left_cards().begin(), item.left_cards().end()}));
    }
  }

  if (seating.live && bust && app->remoteModel->hasFirstChargeChance()) {
    const int minimum = app->roomModel->getRoomListMinMoney();
    // A negative minimum is raised to 0 before the cast; -1 would otherwise become a huge unsigned
    // number that any balance falls below.
    if (app->userModel->getMyGameInfo().money < static_cast<uint64_t>(std::max(minimum, 0))) {
      EventWrapper::dispatchEvent("NTF_GET_BROKEN_CHARGE_INFO");
    }
  }

  // This copy stays in server order when no item belongs to the shown seat 0.
  ResultVO::Ranks ordered = lines;
  if (mine != Unset) {
    constexpr std::array Order{0, 2, 4, 1, 3, 5};
    // Steps of two from mine collect his team, then the odd steps collect the other. With mine 0
    // the lines come as 0, 2, 4, 1, 3, 5. This relies on neighbouring items belonging to opposite
    // teams.
    for (int n = 0; n < SeatCount; ++n) ordered[n] = lines[seatAfter(mine, Order[n])];
  }
  ResultVO* result = ResultVO::create(ordered, true, getResultType(ordered, 0), getResultType(ordered, 1), type);
  result->setCostDiscount(discount);
  result->setRoomCost(roomCost);
  return result;
}
