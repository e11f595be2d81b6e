#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <random>

#include "Tests/Classes/offline/OfflineFixture.h"
#include "game/rules/values/ResultVO.h"
#include "goujiOfflineProtocol.pb.h"
#include "models/offline/SavedForm.h"
#include "records/Process.h"
#include "util/ReaderWriter.h"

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

// A number from the environment for a long run, or the short run's.
int fromEnvironment(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : otherwise;
}

// Kills at random moments of series in every variant: the deal, play, tributes, the settlement and between hands.
// OFFLINE_KILLS makes a long run of it, and OFFLINE_SEED picks other moments.
TEST_F(OfflineResume, AtRandomMomentsNothingIsLostOrDoubled) {
  const int kills = fromEnvironment("OFFLINE_KILLS", 4);
  std::mt19937 chance(static_cast<unsigned>(fromEnvironment("OFFLINE_SEED", 11)));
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

// Changes one number somewhere in a stored message to a value near an edge, or drops or doubles an entry of a list.
class Damage {
 public:
  explicit Damage(std::mt19937& chance) : chance_(chance) {}

  // What was changed, or nothing when the message has no number to change.
  std::string apply(google::protobuf::Message& message) {
    using google::protobuf::FieldDescriptor;
    const auto* reflection = message.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    reflection->ListFields(message, &fields);
    if (fields.empty()) return "";
    const FieldDescriptor* field = fields[chance_() % fields.size()];
    const int count = field->is_repeated() ? reflection->FieldSize(message, field) : 1;
    const int index = static_cast<int>(chance_() % count);
    const std::string place = field->name() + (field->is_repeated() ? "[" + std::to_string(index) + "]" : "");
    if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
      auto* inner = field->is_repeated() ? reflection->MutableRepeatedMessage(&message, field, index)
                                         : reflection->MutableMessage(&message, field);
      const std::string changed = apply(*inner);
      return changed.empty() ? "" : place + "." + changed;
    }
    if (field->cpp_type() != FieldDescriptor::CPPTYPE_INT32) return "";
    if (field->is_repeated() && chance_() % 4 == 0) {
      if (chance_() % 2) {
        reflection->RemoveLast(&message, field);
        return field->name() + " one shorter";
      }
      reflection->AddInt32(&message, field, reflection->GetRepeatedInt32(message, field, index));
      return field->name() + " one longer";
    }
    const int32_t value = edge();
    field->is_repeated() ? reflection->SetRepeatedInt32(&message, field, index, value)
                         : reflection->SetInt32(&message, field, value);
    return place + " = " + std::to_string(value);
  }

 private:
  int32_t edge() {
    const int32_t edges[] = {0, 1, -1, 2, 5, 6, 7, 13, 53, 999, 1000, INT32_MAX, INT32_MIN};
    return chance_() % 3 ? edges[chance_() % std::size(edges)] : static_cast<int32_t>(chance_() % 200) - 20;
  }

  std::mt19937& chance_;
};

// A saved hand with one number damaged anywhere in it, in either half, at a random moment of a series: the hand either
// goes on to its settlement or is not offered at all. Nothing crashes, hangs or logs an error. OFFLINE_DAMAGES makes a
// long run of it, and OFFLINE_SEED picks other moments and damages.
TEST_F(OfflineResume, ADamagedSaveGoesOnToTheSettlementOrIsNotOffered) {
  const int damages = fromEnvironment("OFFLINE_DAMAGES", 6);
  std::mt19937 chance(static_cast<unsigned>(fromEnvironment("OFFLINE_SEED", 5)));
  Damage damage(chance);
  const int variants[] = {OfflinePlayType::FourDecks, OfflinePlayType::DoubleKill, OfflinePlayType::SixDecks};
  int continued = 0;
  int refused = 0;
  for (int round = 0; round < damages; ++round) {
    if (model().isFinished()) open(variants[chance() % std::size(variants)]);
    const float seconds = static_cast<float>(chance() % 400) / 10.0f;
    for (float waited = 0; waited < seconds && !model().isFinished(); waited += 0.1f) {
      answer();
      wait(0.1f);
    }
    if (model().isFinished()) continue;

    const bool ofTheModel = chance() % 2;
    std::unique_ptr<google::protobuf::Message> stored;
    if (ofTheModel) {
      stored = std::make_unique<OfflineModelData>();
    } else if (model().getPlayType() == OfflinePlayType::DoubleKill) {
      stored = std::make_unique<OfflineGameDWESY>();
    } else if (model().getPlayType() == OfflinePlayType::SixDecks) {
      stored = std::make_unique<OfflineGameLFPGJ>();
    } else {
      stored = std::make_unique<OfflineGameKDF4>();
    }
    const char* key = ofTheModel ? saved::ModelKey : saved::GameKey;
    ASSERT_TRUE(stored->ParsePartialFromString(util::ReaderWriter::LoadStringFromXML(key)));
    const std::string changed = damage.apply(*stored);
    if (changed.empty()) continue;
    SCOPED_TRACE("damage " + std::to_string(round) + " in phase " + std::to_string(phase_) + ": " + key + " " +
                 changed);
    killToTheHall();
    util::ReaderWriter::SaveStringToXML(key, stored->SerializePartialAsString());
    killToTheHall();
    if (!sees("button/btn_continue.png")) {
      ++refused;
      model().setFinished(true);
      continue;
    }
    ++continued;
    const int settled = recorder.count("SHOW_GAME_RESULT");
    tap("button/btn_continue.png");
    for (float waited = 0; recorder.count("SHOW_GAME_RESULT") == settled && waited < 1800; waited += 0.5f) {
      answer();
      wait(0.5f);
    }
    ASSERT_GT(recorder.count("SHOW_GAME_RESULT"), settled);
    wait(4);
    tap("确 定");
    const std::vector<std::string> errors = takeErrors();
    ASSERT_TRUE(errors.empty()) << errors.front();
  }
  RecordProperty("continued", continued);
  RecordProperty("refused", refused);
}

}  // namespace
