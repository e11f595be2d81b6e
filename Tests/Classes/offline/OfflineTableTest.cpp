#include <algorithm>

#include "Tests/support/TableFixture.h"
#include "game/rules/values/ResultVO.h"
#include "models/offline/OfflineModel.h"
#include "offline/table/GameOffline.h"
#include "records/PlayType.h"
#include "table/cards/TouchCard.h"

namespace {

constexpr const char* Play = "button/btn_play.png";
constexpr const char* Hint = "button/btn_prompt.png";
constexpr const char* GiveBack = "button/btn_tribute_back.png";
constexpr const char* Start = "button/btn_start.png";
// The cautious side of each question, and what keeps the hand going.
constexpr std::array Answers{"button/btn_revolt_no.png", "button/btn_declare_no.png", "button/btn_burn_no.png",
                             "button/btn_buy_yes.png", "button/btn_want_door_no.png"};
constexpr std::array Declines{"button/btn_pass.png", "button/btn_give.png"};

class OfflineTable : public TableFixture {
 protected:
  explicit OfflineTable(engine::Size size = {1024, 768}) : TableFixture(size) {}

  void open(int playType) {
    OfflineModel* model = OfflineModel::getInstance();
    model->loadData();
    model->setPlayType(playType);
    engine::stage().replaceScene(GameOffline::createScene(playType));
    step(2);
  }

  // Plays the player's seat by what the screen shows until the hand is settled. False when it is not within the time.
  bool playHand(float seconds = 1200) {
    const int settled = recorder.count("SHOW_GAME_RESULT");
    for (float waited = 0; waited < seconds; waited += 0.5f) {
      if (recorder.count("SHOW_GAME_RESULT") > settled) return true;
      answer();
      wait(0.5f);
    }
    return false;
  }

  void answer() {
    for (const char* button : Answers) {
      if (sees(button)) return tap(button);
    }
    if (sees(GiveBack)) return raiseEachUntilGone(GiveBack);
    if (sees(Play) && sees(Hint)) {
      tap(Hint);
      tap(Play);
    }
    for (const char* button : Declines) {
      if (sees(button)) return tap(button);
    }
    if (sees(Play)) raiseEachUntilGone(Play);
  }

  void raiseEachUntilGone(const char* button) {
    for (TouchCard* card : hand()) {
      if (!sees(button)) return;
      tap(card->toWorld({15, 140}));
      tap(button);
    }
  }

  // The cards on the screen, of the kind asked for.
  template <class Kind = TouchCard>
  std::vector<Kind*> hand() const {
    std::vector<Kind*> cards;
    scene()->walk([&](Node& node) {
      if (auto* card = dynamic_cast<Kind*>(&node); card && card->isShown()) cards.push_back(card);
    });
    return cards;
  }
};

TEST_F(OfflineTable, ShowsTheVariantAndDealsAHand) {
  open(OfflinePlayType::FourDecks);
  wait(15);
  EXPECT_TRUE(shows("theme/txt_theme_1.png"));
  EXPECT_EQ(hand<Card>().size(), 33u);
  shot("offline_table");
}

TEST_F(OfflineTable, PlaysAHandToItsResultAndStartsTheNext) {
  open(OfflinePlayType::FourDecks);
  ASSERT_TRUE(playHand()) << dump();
  wait(3);
  shot("offline_result");
  ASSERT_TRUE(shows(Start));
  tap(Start);
  tap("开始游戏");
  wait(8);
  EXPECT_EQ(recorder.count("SHOW_START"), 2);
  EXPECT_FALSE(sees(Start));
}

}  // namespace
