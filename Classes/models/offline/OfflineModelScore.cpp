// The player's statistics and experience.

#include "Engine/core/Store.h"
#include "game/rules/values/ResultVO.h"
#include "goujiOfflineProtocol.pb.h"
#include "models/offline/OfflineModel.h"
#include "util/ReaderWriter.h"

using util::ReaderWriter;

namespace {

constexpr const char* ScoreKey = "KEY_OFFLINE_SCORE";
constexpr int DropPenalty = 30;

// Early versions kept the experience under the offline player's user id. It is taken over once.
int takeLegacyExperience() {
  constexpr const char* LegacyKey = "99999999";
  const int experience = ReaderWriter::LoadIntegerFromXML(LegacyKey);
  // Set to zero so that a later call returns 0. Callers run this inside writeTogether(), along
  // with saving the record that receives the experience.
  ReaderWriter::SaveIntegerToXML(LegacyKey, 0);
  return experience;
}

// The total is always derived, never counted by itself: 10 won, 6 lost and 1 drawn make 17. It has
// to be called after any change to the three numbers; loadScore() does not use the stored total.
void countGames(QVOFFLINESCORE& score) { score.game_total = score.win + score.lose + score.draw; }

}  // namespace

void OfflineModel::loadScore() {
  const std::string bytes = ReaderWriter::LoadStringFromXML(ScoreKey);
  if (bytes.empty()) return clearScore();

  // Whatever a damaged record still holds is worth more than a fresh start.
  OfflineScore stored;
  stored.ParsePartialFromString(bytes);
  score_ = {.win = stored.win(),
            .lose = stored.lose(),
            .draw = stored.draw(),
            .rank_first = stored.rank_first(),
            .rank_last = stored.rank_last(),
            .point_open = stored.point_open(),
            .point_beat = stored.point_beat(),
            .declare_succ = stored.declare_succ(),
            .declare_total = stored.declare_total(),
            .score = stored.score(),
            .drop_count = stored.drop_count()};
  countGames(score_);
  // A record that lacks either field is written back with both, since saveScore() sets every
  // field. The next load then returns here.
  if (stored.has_score() && stored.has_drop_count()) return;
  engine::store().writeTogether([&] {
    // Presence is tested, not the value: a stored experience of 0 is genuine and must not be
    // replaced by the legacy one.
    if (!stored.has_score()) score_.score = takeLegacyExperience();
    saveScore();
  });
}

void OfflineModel::saveScore() const {
  OfflineScore stored;
  stored.set_win(score_.win);
  stored.set_lose(score_.lose);
  stored.set_draw(score_.draw);
  stored.set_rank_first(score_.rank_first);
  stored.set_rank_last(score_.rank_last);
  stored.set_point_open(score_.point_open);
  stored.set_point_beat(score_.point_beat);
  stored.set_declare_succ(score_.declare_succ);
  stored.set_game_total(score_.game_total);
  stored.set_declare_total(score_.declare_total);
  stored.set_score(score_.score);
  stored.set_drop_count(score_.drop_count);
  ReaderWriter::SaveStringToXML(ScoreKey, stored.SerializeAsString());
}

void OfflineModel::clearScore() {
  engine::store().writeTogether([this] {
    // Everything else starts again from its default. Once the legacy experience has been taken
    // over, the experience becomes 0 as well.
    score_ = {.score = takeLegacyExperience()};
    saveScore();
  });
}

// Seat 0 is the player. Places, points and declarations are read from the hand, so this has to run
// before reset() clears them. The conditions are added as 0 or 1.
void OfflineModel::addScores(int kind, int change) {
  score_.win += kind == TeamResult::Won || kind == TeamResult::WonTop3;
  score_.lose += kind == TeamResult::Lost || kind == TeamResult::LostToTop3;
  score_.draw += kind == TeamResult::Draw;
  countGames(score_);
  score_.rank_first += getRank(0) == 0;
  // Places count from 0, so the last one is SeatCount - 1. A player without a place counts as
  // neither first nor last.
  score_.rank_last += getRank(0) == SeatCount - 1;

  const bool opened = getPoint(0) == PointState::Opened;
  const bool oppositeFailed = getPoint(oppositeOf(0)) == PointState::Failed;
  const bool declared = getDeclare(0) == DeclareState::Declared;
  score_.point_open += opened;
  score_.point_beat += oppositeFailed;
  score_.declare_total += declared;
  // A declaration succeeds only when the player also opened and the opposite seat failed. Declared
  // and opened without that failure adds to declare_total alone.
  score_.declare_succ += declared && opened && oppositeFailed;
  score_.score += change;
  saveScore();
}

// A dropped game counts as a loss in last place. The selection is cleared without
// restoreSelectedProps(), so props already spent are not given back.
void OfflineModel::drop(bool shared) {
  resetSelectedProps();
  setMemoryCard(false);
  reset();

  if (!shared) score_.score -= DropPenalty;
  ++score_.drop_count;
  ++score_.rank_last;
  ++score_.lose;
  countGames(score_);
  // The three records belong together: were the game killed between separate writes, the loss
  // could be booked while the old hand or its tributes were still stored.
  engine::store().writeTogether([this] {
    clearTribute();
    saveScore();
    saveData();
  });
}
