// A replay's declarations, statuses, burns, stifles and places.
#include <cinttypes>

#include "Engine/core/Log.h"
#include "controllers/replay/GameVideoLogic.h"
#include "controllers/replay/ReplaySeats.h"
#include "game/rules/actors/NetGamer.h"
#include "game/rules/values/RankVO.h"
#include "game/rules/values/RuleStatusVO.h"
#include "records/Process.h"
#include "records/SeatStatus.h"
#include "records/TableEvents.h"
#include "records/TableStatus.h"
#include "records/Turn.h"
#include "zudedIvizodez.pb.h"

using namespace replay;

namespace {

// NTFStatusPoint.status_id: the PointStates, and two that come one after the other.
constexpr int NaturalThenOpened = 4;
constexpr int NaturalThenFailed = 5;

namespace BurnStatus {
// Statuses 0 and 1 have no name here; OnNTFStatusBurn treats both as a burn that counts.
constexpr int Failed = 2;
constexpr int PutOut = 3;
}  // namespace BurnStatus

namespace BurnSchedule {
constexpr int UnderWay = 1;
constexpr int Over = 2;
}  // namespace BurnSchedule

// The limit is inclusive: 10 cards left are announced, 11 are not.
constexpr int MaxShownRemaining = 10;

}  // namespace

// The token is answered whatever the result, because the player has responded either way. Only
// result 0 is a revolt and touches the marks and flags.
void GameVideoLogic::OnNTFRevolt(const NTFRevolt& message) {
  engine::log::info("GameVideoLogic::OnNTFRevolt >>> u=%" PRId64 ", r=%d", message.user_id(), message.result_id());
  const int seat = seatOf(message.user_id());
  onTokenResponse(seat);
  if (message.result_id() == 0) {
    dispatchEvent(rollingBack() ? "CLEAR_STATUS_REVOLTED" : "SHOW_STATUS_REVOLTED", seat);
    // The flag is written only while it is still false. If the opposite player revolts and then a
    // neighbour does, an unguarded write would compare the neighbour's seat, get false and erase
    // the first revolt.
    if (!gameModel().isOppoRevolted()) gameModel().setOppoRevolted(seat == oppositeOf(LocalSeat));
    if (seat == LocalSeat) gameModel().setRevolted(true);
  }
  if (isViewed(message.user_id())) gameModel().clearMyOption();
}

// Result 0 declares and 1 declines; another value leaves the declaration as it was but still
// answers the token and clears the viewed player's pending option.
void GameVideoLogic::OnNTFDeclare(const NTFDeclare& message) {
  engine::log::info("GameVideoLogic::OnNTFDeclare >>> u=%" PRId64 ", r=%d", message.user_id(), message.result_id());
  const int seat = seatOf(message.user_id());
  onTokenResponse(seat);
  if (message.result_id() == 0) {
    gameModel().setStatusDeclare(seat, DeclareState::Declared);
    onStatusCount(seat, 1, StatusKind::Declared);
  } else if (message.result_id() == 1) {
    gameModel().setStatusDeclare(seat, DeclareState::Declined);
    onStatusCount(seat, 1, StatusKind::NotDeclared);
  }
  if (isViewed(message.user_id())) gameModel().clearMyOption();
}

void GameVideoLogic::OnNTFDoor(const NTFDoor& message) {
  engine::log::info("GameVideoLogic::OnNTFDoor >>> u=%" PRId64 ", r=%d", message.user_id(), message.result_id());
  const int seat = seatOf(message.user_id());
  onTokenResponse(seat);
  if (isSeat(seat) && message.result_id() == 0) {
    gameModel().setWantDoor(seat);
    // In the Qingdao game the wish is kept in the model but gets no mark on the table.
    if (playType() != PlayType::Qingdao) onStatusCount(seat, 1, StatusKind::WantsDoor);
  }
  if (isViewed(message.user_id())) gameModel().clearMyOption();
}

// Only the viewed player's answer and that of the opposite seat are kept; for other seats the
// token is answered and nothing is stored. A result other than 0 writes false, replacing an
// earlier true.
void GameVideoLogic::OnNTFBuy4(const NTFBuy4& message) {
  engine::log::info("GameVideoLogic::OnNTFBuy4 >>> u=%" PRId64 ", r=%d", message.user_id(), message.result_id());
  const int seat = seatOf(message.user_id());
  onTokenResponse(seat);
  if (seat == LocalSeat) gameModel().setBuy4(message.result_id() == 0);
  if (seat == oppositeOf(LocalSeat)) gameModel().setOppoBuy4(message.result_id() == 0);
  if (isViewed(message.user_id())) gameModel().clearMyOption();
}

// The status picks a point state, and the marks follow from it and from the declarations already
// in the model, so OnNTFDeclare's state must be there first. While rolling back, each handled
// status returns the seat to Undecided.
void GameVideoLogic::OnNTFStatusPoint(const NTFStatusPoint& message) {
  engine::log::info("GameVideoLogic::OnNTFStatusPoint >>> u=%" PRId64 ", s=%d", message.user_id(), message.status_id());
  const int seat = seatOf(message.user_id());
  const int partner = isSeat(seat) ? oppositeOf(seat) : Unset;
  const bool back = rollingBack();
  // Shared by the plain natural status and the two combined ones. The state and the mark are set
  // for the seat concerned, but the gamer keeps a flag only for the viewed player and the one
  // opposite, and is skipped when there is none.
  const auto natural = [&] {
    gameModel().setStatusPoint(seat, back ? PointState::Undecided : PointState::Natural);
    onStatusCount(seat, 1, StatusKind::NaturalPoint);
    if (!gamer_) return;
    if (seat == LocalSeat) gamer_->setNaturalPoint(!back);
    if (seat == oppositeOf(LocalSeat)) gamer_->setOppoNaturalPoint(!back);
  };
  switch (message.status_id()) {
    case PointState::Undecided: gameModel().setStatusPoint(seat, PointState::Undecided); break;
    case PointState::Opened:
    case NaturalThenOpened:
      // Played forward, status 4 runs natural() first for its mark and the gamer's flag, then the
      // next line replaces the state with Opened. Swapping the two would leave the seat Natural.
      if (message.status_id() == NaturalThenOpened && !back) natural();
      gameModel().setStatusPoint(seat, back ? PointState::Undecided : PointState::Opened);
      onStatusCount(seat, 1, StatusKind::PointOpened);
      // Once this seat has opened, a declaration by its partner can no longer hold, so the partner
      // is marked as failed.
      if (gameModel().getStatusDeclare(partner) == DeclareState::Declared)
        onStatusCount(partner, 1, StatusKind::DeclareFailed);
      break;
    case PointState::Failed:
    case NaturalThenFailed:
      if (message.status_id() == NaturalThenFailed && !back) natural();
      gameModel().setStatusPoint(seat, back ? PointState::Undecided : PointState::Failed);
      onStatusCount(seat, 1, StatusKind::PointFailed);
      if (gameModel().getStatusDeclare(seat) == DeclareState::Declared)
        onStatusCount(seat, 1, StatusKind::DeclareFailed);
      // The partner's declaration is marked only if the partner's own points have failed too;
      // while the partner is still undecided, nothing is sent for that seat.
      if (gameModel().getStatusDeclare(partner) == DeclareState::Declared &&
          gameModel().getStatusPoint(partner) == PointState::Failed) {
        onStatusCount(partner, 1, StatusKind::DeclareFailed);
      }
      break;
    case PointState::Natural: natural(); break;
    default: break;
  }
  // Runs after the switch for every status id, even one the switch ignores. If the replay model
  // holds degree 2 for the seat, the count sent is 3.
  if (back) onStatusCount(seat, video().getDegreePoint(seat) + 1, StatusKind::PointDegree);
}

void GameVideoLogic::OnNTFPointDegree(const NTFPointDegree& message) {
  engine::log::info("GameChannel::OnNTFPointDegree >>> u=%" PRId64 ", s=%d", message.user_id(), message.point_degree());
  const int seat = seatOf(message.user_id());
  int degree = message.point_degree();
  // Going back drops the stored degree and shows 0 in its place, whatever the message says; going
  // forward stores the message's degree and shows it.
  if (rollingBack()) {
    video().removeDegreePoint(seat);
    degree = 0;
  } else {
    video().setDegreePoint(seat, degree);
  }
  // The point state decides which mark carries the degree: undecided and natural seats show it as
  // a degree, failed ones with the failure mark. A seat that has opened gets no event here.
  const int status = gameModel().getStatusPoint(seat);
  if (status == PointState::Undecided || status == PointState::Natural) {
    onStatusCount(seat, degree, StatusKind::PointDegree);
  } else if (status == PointState::Failed) {
    onStatusCount(seat, degree, StatusKind::PointFailed);
  }
}

void GameVideoLogic::OnNTFBurnCards(const NTFBurnCards& message) {
  engine::log::info("GameVideoLogic::OnNTFBurnCards >>> [%" PRId64 "] to [%" PRId64 "]", message.user_from_id(),
                    message.user_to_id());
  dispatchEvent("SHOW_CLOCK_STOP");
  onMyTokenClear();
  dispatchEvent("NET_AUTO_BURN_CANCEL");
  // When somebody else burns, cards the viewed player had already picked go back to the deck. This
  // has to come before clearMyOption, which would empty the very cards the test looks at.
  if (!isViewed(message.user_from_id()) && !gameModel().getMyOption().cards.empty()) {
    dispatchEvent("SHOW_CLEAR_MY_PLAY");
    onShowDeck();
  }
  gameModel().clearMyOption();
  dispatchEvent("CLEAR_MY_TOKEN");
  const int from = seatOf(message.user_from_id());
  const int to = seatOf(message.user_to_id());
  onTokenResponse(from);
  // Old burn animations are cleared in both directions, and before the new burn is drawn, so that
  // two burns never overlap on the table.
  dispatchEvent("NTF_CLEAR_ALL_BURNANIM");
  // Undoing a burn ends with no burner in the model and the selection cleared; the events below
  // are for forward play.
  if (rollingBack()) {
    gameModel().setBurn(Unset);
    return dispatchEvent("SHOW_BURN_CLEAR");
  }
  dispatchEvent("SHOW_BURN_SELECTED", RuleStatusVO::create(from, to, RuleStatusVO::Type::Burn, message.cnt()));
  gameModel().setBurn(from);
  dispatchEvent("SHOW_BURNING_SELECTED", from);
}

// The body is not needed: the acknowledgement only stops the clock and takes the token from the
// viewed player, while OnNTFBurnCards shows the burn itself.
void GameVideoLogic::OnACKBurnCards(const ACKBurnCards&) {
  dispatchEvent("SHOW_CLOCK_STOP");
  onMyTokenClear();
}

void GameVideoLogic::OnNTFScheduleBurn(const NTFScheduleBurn& message) {
  engine::log::info("GameChannel::OnNTFScheduleBurn >>> u=%" PRId64 ", s=%d", message.from_id(), message.schedule());
  if (message.schedule() == BurnSchedule::UnderWay) {
    dispatchEvent("SHOW_BURNING_SELECTED", seatOf(message.from_id()));
    gameModel().setBurn(seatOf(message.from_id()));
  } else if (message.schedule() == BurnSchedule::Over) {
    // The selection is cleared only if the viewed player was the burner, but the burned seat's
    // animation is hidden for everybody.
    if (isViewed(message.from_id())) dispatchEvent("SHOW_BURN_CLEAR");
    dispatchEvent("HIDE_BEBURN_ANIMATION", seatOf(message.to_id()));
    gameModel().setBurn(Unset);
  }
}

// Settles a burn. The burner is cleared first in every case, then the outcome picks the animation
// or the counts. While rolling back, a last part puts the burn that led here back on the table.
void GameVideoLogic::OnNTFStatusBurn(const NTFStatusBurn& message) {
  engine::log::info("GameVideoLogic::OnNTFStatusBurn >>> [%" PRId64 "] to [%" PRId64 "], s=%d", message.user_from_id(),
                    message.user_to_id(), message.status_id());
  const int from = seatOf(message.user_from_id());
  const int to = seatOf(message.user_to_id());
  gameModel().setBurn(Unset);
  dispatchEvent("SHOW_BURN_CLEAR");
  const int status = message.status_id();
  if (status == BurnStatus::Failed) {
    dispatchEvent("NTF_CLEAR_ALL_BURNANIM");
    dispatchEvent("SHOW_BURNFAIL_ANIMATION", from);
  } else if (status == BurnStatus::PutOut) {
    dispatchEvent("SHOW_ANIMMUTUAL",
                  engine::ValueMap{{"fromid", from}, {"toid", to}, {"type", MutualAnim::BrokenBurn}});
    dispatchEvent("NTF_CLEAR_ALL_BURNANIM");
  } else if (status == 0 || status == 1) {
    // The two calls take different figures from the message: setting a burn gets the total
    // tributes, clearing one gets the current ones.
    if (rollingBack()) {
      gameModel().clearStatusBurn(from, to, message.user_from_curr_tribute(), message.user_to_curr_tribute());
    } else {
      gameModel().setStatusBurn(from, to, message.user_from_total_tribute(), message.user_to_total_tribute());
    }
    // The counts are read back from the model, so they must follow the change above; read earlier,
    // they would show the number before this burn.
    onStatusCount(from, gameModel().getStatusBurnSucc(from), StatusKind::Burns);
    onStatusCount(to, gameModel().getStatusBeBurned(to), StatusKind::Burned);
    dispatchEvent("NTF_CLEAR_ALL_BURNANIM");
  }
  // Going back over an outcome returns to the moment when the burn was still undecided, so the
  // burn selection that was cleared above has to be shown again.
  if (!rollingBack()) return;
  const QVPLAYFRAME burn = video().getBackBurnFrame(video().getCurNum());
  // Unset as the message type means that no earlier burn was found; the table then stays clear.
  if (burn.msgtype == Unset) return;
  NTFBurnCards earlier;
  (void)earlier.ParsePartialFromString(burn.msgcontent);
  const int burner = seatOf(earlier.user_from_id());
  // These are the closing steps of OnNTFBurnCards, repeated here because that handler, run while
  // the rollback flag is set, would clear the burn and not show it.
  dispatchEvent("SHOW_BURN_SELECTED",
                RuleStatusVO::create(burner, seatOf(earlier.user_to_id()), RuleStatusVO::Type::Burn, earlier.cnt()));
  gameModel().setBurn(burner);
  dispatchEvent("SHOW_BURNING_SELECTED", burner);
}

void GameVideoLogic::OnNTFStifle(const NTFStifle& message) {
  engine::log::info("GameVideoLogic::OnNTFStifle >>> [%" PRId64 "] to [%" PRId64 "]", message.user_from_id(),
                    message.user_to_id());
  const int stifler = seatOf(message.user_from_id());
  const int stifled = seatOf(message.user_to_id());
  // The model changes first, since the stifler's count is read from it on the next line. The
  // stifled seat is sent a fixed 1, not a running count.
  rollingBack() ? gameModel().clearStatusStifle(stifler, stifled) : gameModel().setStatusStifle(stifler, stifled);
  onStatusCount(stifler, gameModel().getStatusStifle(stifler), StatusKind::Stifles);
  onStatusCount(stifled, 1, StatusKind::Stifled);
  dispatchEvent("SHOW_ANIMMUTUAL",
                engine::ValueMap{{"fromid", stifler}, {"toid", stifled}, {"type", MutualAnim::Stifle}});
}

void GameVideoLogic::OnNTFRank(const NTFRank& message) {
  engine::log::info("GameVideoLogic::OnNTFRank >>> u=%" PRId64 ", r=%d", message.user_id(), message.rank());
  const int seat = seatOf(message.user_id());
  // Wire ranks 1 to 6 become 0 to 5, so the first place is 0; a 0 or a 7 from the wire becomes
  // Unset.
  int rank = getLocalRank(message.rank());
  if (rollingBack()) {
    // Asked before the rank is removed, while the forward branch asks after the rank is set. Both
    // tests thus see the model with this rank in it, and the two events match.
    if (gameModel().isGokiInvalid()) dispatchEvent("SHOW_GOKI_VALIDITY");
    rank = Unset;
    gameModel().setRank(seat, Unset);
  } else {
    gameModel().setRank(seat, rank);
    if (gameModel().isGokiInvalid()) dispatchEvent("SHOW_GOKI_INVALID");
  }
  // Without a gamer the rank is still kept in the model, but no rank mark is sent.
  if (!gamer_) return;
  // True only going forward, as rollback has set the rank to Unset. The viewed player's deck is
  // then drawn again with the ranked flag already set.
  if (seat == LocalSeat && rank != Unset) {
    gameModel().setRanked(true);
    gamer_->showDeck();
  }
  // On rollback the rank sent is Unset, which tells the table that the seat has no place any more.
  dispatchEvent("SHOW_STATUS_RANK", RankVO::create(seat, rank));
}

void GameVideoLogic::OnNTFRemainCount(const NTFRemainCount& message) {
  engine::log::info("GameVideoLogic::OnNTFRemainCount >>> u=%" PRId64 ", c=%d", message.user_id(), message.count());
  if (message.count() > MaxShownRemaining) return;
  const engine::ValueMap shown{{"seat", seatOf(message.user_id())}, {"count", message.count()}};
  // Tables that hide marks get an event of their own for the count. Of the others, FirstOut games
  // announce nothing.
  if (hidesMarks()) {
    dispatchEvent("SHOW_REMAINCARD_COUNT", shown);
  } else if (playType() != PlayType::FirstOut) {
    dispatchEvent("SHOW_REMAINCARD_LESSTEN", shown);
  }
}

// Gathers everyone who is offered the burn cards into one list and starts a single process for
// them, with no time limit in seconds and the give flag for the listener.
void GameVideoLogic::OnNTFGiveBurnCards(const NTFGiveBurnCards& message) {
  engine::log::info("GameVideoLogic::OnNTFGiveBurnCards");
  onMyTokenClear();
  std::vector<uint64_t> users;
  for (const GiveBurnItem& item : message.burn_list()) users.push_back(static_cast<uint64_t>(item.user_id()));
  onProcess(TokenKind::BurnOffered, Phase::PlayOrPass, users, 0, {{"give", true}});
}

void GameVideoLogic::OnNTFGuideAlly(const NTFGuideAlly& message) {
  engine::log::info("GameVideoLogic::GameVideoLogic >>> from=%" PRId64 ", to=%" PRId64, message.fromid(),
                    message.toid());
  // The card ids are copied out of the message, but the record itself is a local passed by
  // address, so it is valid only while the event is handled.
  QVGUIDEALLY guidance{static_cast<uint64_t>(message.fromid()), static_cast<uint64_t>(message.toid()),
                       Cards(message.cardid().begin(), message.cardid().end())};
  dispatchEvent("NTF_GUIDE_ALLY", &guidance);
  dispatchEvent("NTF_GUIDE_POP", static_cast<int64_t>(message.fromid()));
}

// Only logs: a player's place reaches the model and the table through OnNTFRank.
void GameVideoLogic::OnNTFGraduate(const NTFGraduate& message) {
  engine::log::info("GameChannel::OnNTFGraduate >>> u=%" PRId64, message.userid());
}
