#include <cstdlib>
#include <functional>
#include <map>
#include <random>

#include "Tests/Classes/offline/OfflineFixture.h"
#include "game/rules/values/ResultVO.h"
#include "records/Process.h"

namespace {

// The application is killed in the middle of a step, started again, and the game continued from the offline hall.
class OfflineResume : public OfflineFixture {
 protected:
  OfflineResume() {
    phases_ = engine::events().listen("SHOW_PROCESS", [this](Event* event) { notePhase(event); });
    myPhases_ = engine::events().listen("SHOW_MY_PROCESS", [this](Event* event) { notePhase(event); });
    results_ = engine::events().listen("SHOW_GAME_RESULT", [this](Event* event) {
      if (const auto* result = event->payload<ResultVO>())
        myTotals_.push_back(result->getResultRanks().front()->getScoreTotal());
    });
  }
  ~OfflineResume() override {
    for (auto handle : {phases_, myPhases_, results_}) engine::events().remove(handle);
  }

  void notePhase(Event* event) {
    if (const auto* process = event->payload<QVPROCESS>()) phase_ = process->process;
  }

  // Plays on, a little at a time, until the hand reaches the phase. False when it ends first.
  bool playUntil(const std::function<bool(int)>& reached, float seconds = 1200) {
    const int settled = recorder.count("SHOW_GAME_RESULT");
    for (float waited = 0; waited < seconds; waited += 0.1f) {
      if (reached(phase_)) return true;
      if (recorder.count("SHOW_GAME_RESULT") > settled) return false;
      answer();
      wait(0.1f);
    }
    return false;
  }

  void startNextHand() {
    wait(4);
    tap("确 定");
    tap(Start);
    tap("开始游戏");
  }

  // As a kill would: nothing is saved on the way out. The next run opens the offline hall.
  void killToTheHall() {
    engine::stage().replaceScene(make<Scene>());
    step(2);
    restartApp();
    // A new process has a new model: only the store carries anything over.
    model().resetSelectedProps();
    model().setMemoryCard(false);
    model().initData();
    phase_ = Unset;
    openHall();
  }

  void killAndContinue() {
    killToTheHall();
    ASSERT_TRUE(shows("button/btn_continue.png"));
    tap("button/btn_continue.png");
    step(2);
  }

  int phase_ = Unset;
  std::vector<int> myTotals_;

 private:
  engine::EventBus::Handle phases_, myPhases_, results_;
};

TEST_F(OfflineResume, DuringTheDeal) {
  open(OfflinePlayType::FourDecks);
  step(10);
  killAndContinue();
  EXPECT_TRUE(playHand());
}

TEST_F(OfflineResume, DuringPlay) {
  open(OfflinePlayType::DoubleKill);
  ASSERT_TRUE(playUntil([](int phase) { return phase >= Phase::Play && phase <= Phase::PlayPassOrGive; }));
  wait(3);
  const Cards held = model().getDeck(0);
  killAndContinue();
  wait(10);
  EXPECT_EQ(model().getDeck(0).size(), held.size());
  EXPECT_TRUE(playHand());
}

TEST_F(OfflineResume, DuringATributeAndItsReturn) {
  open(OfflinePlayType::SixDecks);
  ASSERT_TRUE(playHand());
  startNextHand();
  ASSERT_TRUE(playUntil([](int phase) { return phase >= Phase::PointTribute && phase <= Phase::Top3Tribute; }));
  killAndContinue();
  ASSERT_TRUE(playUntil([](int phase) { return phase == Phase::TributeBack; }));
  killAndContinue();
  EXPECT_TRUE(playHand());
  EXPECT_EQ(model().getScore().game_total, 2);
}

TEST_F(OfflineResume, AtTheSettlementWithTheScoresThatWereBooked) {
  open(OfflinePlayType::FourDecks);
  ASSERT_TRUE(playHand());
  wait(4);
  const QVOFFLINESCORE booked = model().getScore();
  killAndContinue();
  wait(15);
  ASSERT_EQ(myTotals_.size(), 2u);
  EXPECT_EQ(myTotals_[1], myTotals_[0]);
  EXPECT_EQ(model().getScore(), booked);
  EXPECT_TRUE(shows("确 定"));
  startNextHand();
  EXPECT_TRUE(playHand());
}

TEST_F(OfflineResume, ACardCounterBoughtAtTheSettlementIsKeptAndPaidOnce) {
  open(OfflinePlayType::FourDecks);
  buyCounterAtTheSettlement();
  ASSERT_EQ(model().getProp(offlineprop::CardCounter).count, 4);

  killAndContinue();
  wait(15);
  tap("确 定");
  tap(Start);
  EXPECT_FALSE(sees("单机记牌器"));
  tap("开始游戏");
  ASSERT_TRUE(waitForTurn());
  EXPECT_EQ(model().getProp(offlineprop::CardCounter).count, 4);
  EXPECT_FALSE(sees(CounterHint));
}

// What a kill must neither lose nor double: every seat's cards, the props and the booked scores.
struct Kept {
  PerSeat<Cards> decks;
  std::map<int, int> props;
  QVOFFLINESCORE score;

  static Kept of(const OfflineModel& model) {
    Kept kept{model.getDeck(), {}, model.getScore()};
    for (const QVOFFLINEPROP& prop : model.getProps()) kept.props[prop.prop_id] = prop.count;
    return kept;
  }
};

// Kills at random moments of series in every variant: the deal, play, tributes, the settlement and between hands.
// OFFLINE_KILLS makes a long run of it, and OFFLINE_KILLS_SEED picks other moments.
TEST_F(OfflineResume, AtRandomMomentsNothingIsLostOrDoubled) {
  int kills = 4;
  if (const char* more = std::getenv("OFFLINE_KILLS")) kills = std::atoi(more);
  const char* seed = std::getenv("OFFLINE_KILLS_SEED");
  std::mt19937 chance(seed ? static_cast<unsigned>(std::atoi(seed)) : 11);
  const int variants[] = {OfflinePlayType::FourDecks, OfflinePlayType::DoubleKill, OfflinePlayType::SixDecks};
  open(variants[0]);
  for (int kill = 0; kill < kills; ++kill) {
    const float seconds = static_cast<float>(chance() % 300) / 10.0f;
    for (float waited = 0; waited < seconds; waited += 0.1f) {
      if (sees("确 定") && chance() % 20 == 0) {
        tap("确 定");
        wait(1);
        if (sees(Start)) tap(Start);
        if (sees("开始游戏")) tap("开始游戏");
      }
      answer();
      wait(0.1f);
    }
    const Kept before = Kept::of(model());
    const bool unfinished = !model().isFinished();
    SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(seconds) + " s in phase " +
                 std::to_string(phase_));
    killToTheHall();
    ASSERT_EQ(sees("button/btn_continue.png"), unfinished);
    if (unfinished) {
      tap("button/btn_continue.png");
      step(2);
    }
    const Kept after = Kept::of(model());
    if (unfinished) ASSERT_EQ(after.decks, before.decks);
    ASSERT_EQ(after.props, before.props);
    ASSERT_TRUE(after.score == before.score);
    if (!unfinished) open(variants[chance() % std::size(variants)]);
  }
}

}  // namespace
