// The result of a hand: its scores, the player's statistics, and the tributes of the next.

#include "Engine/core/Log.h"
#include "game/rules/hand/RuleRank.h"
#include "game/rules/hand/RuleScore.h"
#include "game/rules/hand/RuleTribute.h"
#include "game/rules/values/ResultVO.h"
#include "game/rules/values/UserVO.h"
#include "offline/referee/OfflineLogic.h"
#include "util/ReaderWriter.h"
#include "util/platform/PlatformFunction.h"

namespace {

// The prop that changed the latest result. The selection is gone by the time that result is shown again.
constexpr const char* ResultPropKey = "KEY_OFFLINE_RESULT_PROP";

// The player's team first.
constexpr PerSeat<int> LineOrder{0, 2, 4, 3, 5, 1};

// Holding the first three places outweighs the score, so the sign of the team score matters only
// when neither team has them.
int teamResult(int seat, const PerSeat<int>& rank, int teamScore) {
  if (RuleRank::isTop3(seat, rank)) return TeamResult::WonTop3;
  if (RuleRank::isTop3(oppositeOf(seat), rank)) return TeamResult::LostToTop3;
  return teamScore > 0 ? TeamResult::Won : teamScore < 0 ? TeamResult::Lost : TeamResult::Draw;
}

// Seats 0 and 1 sit in different teams, so asking for these two covers both.
bool hasTop3(const PerSeat<int>& rank) { return RuleRank::isTop3(0, rank) || RuleRank::isTop3(1, rank); }

}  // namespace

void OfflineLogic::result() {
  ++game_.series.cnt_game;
  game_.process = OfflinePhase::Result;
  announceResult();

  // The prop is picked while the selection still stands; resetSelectedProps below clears it. The
  // same value goes to createResult and bookResult, so what is shown and what is booked agree.
  const int prop = pickResultProp(getScores().total(Player));
  ResultVO* settlement = createResult(prop);
  // Comes before bookResult, which stores the tributes through saveTribute.
  oweTributes();
  if (setup_.saved) bookResult(*settlement, prop);

  // With five hands in a series, the count is 4 after the fourth hand and the next one opens with
  // tributes. After the fifth, 5 < 5 is false, so the count returns to 0 and the series is marked
  // finished.
  isTribute_ = game_.series.cnt_game < setup_.handsInSeries;
  if (!isTribute_) {
    game_.series.cnt_game = 0;
    settlement->setReason({ResultVO::Reason::Completed});
    model_.setFinished(true);
  }
  showResult(settlement);

  model_.resetSelectedProps();
  model_.setIsTribute(isTribute_);
  model_.setMemoryCard(false);
  end();
}

OfflineLogic::Scores OfflineLogic::getScores(int base) const {
  return {.team = RuleScore::getScoreTeam(model_.getRank(), base),
          .point = RuleScore::getScorePoint(model_.getDeclare(), model_.getPoint(), base),
          .burn = RuleScore::getScoreBurn(model_.getBurn(), model_.getBurnFlag(), base),
          .stifle = RuleScore::getScoreStifle(model_.getBeStifled(), base)};
}

// A winning total can use only the doubling prop and a losing one only the guard. A total of 0
// uses neither, even if one is selected.
int OfflineLogic::pickResultProp(int total) const {
  const int prop = total > 0 ? offlineprop::DoubleExperience : offlineprop::ExperienceGuard;
  return total != 0 && model_.isPropSelected(prop) ? prop : Unset;
}

ResultVO* OfflineLogic::createResult(int prop) const {
  const Scores scores = getScores();
  const PerSeat<int>& rank = model_.getRank();
  ResultVO::Ranks lines;
  // The lines follow LineOrder and not the places, so seat 0 comes first. bookResult relies on
  // that when it takes the front line.
  for (int seat : LineOrder) {
    ResultRankVO::Line line{.seat = seat,
                            .rank = rank[seat],
                            .nickname = relativeSeatName(seat),
                            .scoreGroup = scores.team[seat],
                            .scoreTotal = scores.total(seat),
                            .scorePoint = scores.point[seat],
                            .scoreBurn = scores.burn[seat],
                            .scoreStifled = scores.stifle[seat]};
    if (seat == Player && prop != Unset) {
      // A total of 6 is doubled to 12, while the guard turns -6 into 0. The team, point, burn and
      // stifle scores on the line stay as they were, so with a prop they no longer add up to the
      // total.
      line.scoreTotal = prop == offlineprop::DoubleExperience ? 2 * line.scoreTotal : 0;
      line.props = {prop};
    }
    line.changeScore = line.scoreTotal;
    lines.push_back(ResultRankVO::create(std::move(line)));
  }

  const auto resultOf = [&](int seat) { return teamResult(seat, rank, scores.team[seat]); };
  ResultVO* settlement =
      ResultVO::create(std::move(lines), false, resultOf(Player), resultOf(oppositeOf(Player)), ResultVO::Type::Final);
  settlement->setTop3Tribute(hasTop3(rank));
  settlement->setRoundTotal(setup_.handsInSeries);
  settlement->setDoubleKill(game_.has_double_kill);
  return settlement;
}

void OfflineLogic::bookResult(const ResultVO& settlement, int prop) {
  PlatformFunction::reportClickEvent(std::string("单机场-游戏结算-") + variant_.name);
  // The front line already includes the effect of the prop, so the prop must not be applied again
  // here.
  model_.addScores(settlement.getRltTypeA(), settlement.getResultRanks().front()->getScoreTotal());
  model_.saveTribute();
  // Unset is stored as well, so that a prop from an earlier hand does not change this result when
  // it is restored.
  util::ReaderWriter::SaveIntegerToXML(ResultPropKey, prop);
  // Read back after addScores, so that the user display gets the new score.
  myInfo_.score = model_.getScore().score;
  dispatchEvent("SHOW_USER", UserVO::create(myInfo_));
}

void OfflineLogic::oweTributes() {
  // Drops the debts of the hand just played, including those to be paid back, before the new ones
  // are entered.
  model_.resetTribute();
  engine::log::info("结算计点贡>>>");
  model_.setTribute(TributeKind::Point, getPointTributes());
  engine::log::info("结算计烧贡>>>");
  model_.setTribute(TributeKind::Burn, RuleTribute::getTributeBurn(model_.getBurn(), model_.getBurnFlag()));
  engine::log::info("结算计闷贡>>>");
  model_.setTribute(TributeKind::Stifle, RuleTribute::getTributeStifle(model_.getBeStifled()));

  const PerSeat<int>& rank = model_.getRank();
  if (hasTop3(rank)) model_.setTribute(TributeKind::Top3, RuleTribute::getTributeTop3(rank));
  // In this variant a finish with the first three places leaves no last-place tribute, though
  // point, burn and stifle debts have already been entered above.
  if (hasTop3(rank) && variant_.top3Alone) return;
  engine::log::info("结算计落贡>>>");
  model_.setTribute(TributeKind::Last, RuleTribute::getTributeLast(rank));
}

OfflineModel::Tributes OfflineLogic::getPointTributes() const {
  return RuleTribute::getTributePoint(model_.getDeclare(), model_.getPoint());
}

void OfflineLogic::showResult(ResultVO* settlement) const {
  dispatchEvent("SHOW_GAME_RESULT", settlement);
  for (int seat : AllSeats) dispatchEvent("SHOW_REMAIN_CARDS", PlayVO::create(seat, model_.getDeck(seat)));
}

// Rebuilds the table step by step and then shows the result again. It goes through createResult
// and showResult but not bookResult, so scores are not added a second time.
void OfflineLogic::restoreResult() {
  dispatchEvent("SHOW_START", engine::ValueMap{{"match", Unset}});
  restoreDeal();
  restoreBuy();
  restoreTribute(Phase::TributeBack);
  restoreRevolt();
  restoreDeclare();
  restorePlay();
  showResult(createResult(util::ReaderWriter::LoadIntegerFromXML(ResultPropKey, Unset)));
  awaitNextHand();
}
