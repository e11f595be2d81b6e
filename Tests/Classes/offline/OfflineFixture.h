#pragma once

#include <array>

#include "Tests/support/TableFixture.h"
#include "models/offline/OfflineModel.h"
#include "offline/OfflineScene.h"
#include "offline/table/GameOffline.h"
#include "records/PlayType.h"
#include "table/cards/TouchCard.h"

// The offline hall and table on a new device, with a player who answers by the buttons on the screen: the first hint,
// or a pass; no to every question but buying a 4.
class OfflineFixture : public TableFixture {
 protected:
  static constexpr const char* Play = "button/btn_play.png";
  static constexpr const char* Hint = "button/btn_prompt.png";
  static constexpr const char* GiveBack = "button/btn_tribute_back.png";
  static constexpr const char* Start = "button/btn_start.png";
  // The cautious side of each question, and what keeps the hand going.
  static constexpr std::array Answers{"button/btn_revolt_no.png", "button/btn_declare_no.png", "button/btn_burn_no.png",
                                      "button/btn_buy_yes.png", "button/btn_want_door_no.png"};
  static constexpr const char* CounterHint = "提示：本局无记牌器，点击使用。";
  static constexpr std::array Declines{"button/btn_pass.png", "button/btn_give.png"};

  explicit OfflineFixture(engine::Size size = {1024, 768}) : TableFixture(size) {
    // The model lives as long as the program: each test begins from the new store.
    OfflineModel* model = OfflineModel::getInstance();
    model->resetSelectedProps();
    model->setMemoryCard(false);
    model->loadData();
  }

  static OfflineModel& model() { return *OfflineModel::getInstance(); }

  void openHall() {
    engine::stage().replaceScene(OfflineScene::createScene());
    step(2);
  }

  void open(int playType) {
    model().setPlayType(playType);
    engine::stage().replaceScene(GameOffline::createScene(playType));
    step(2);
  }

  // Plays a hand out, closes its settlement and spends a card counter on the next hand.
  void buyCounterAtTheSettlement() {
    ASSERT_TRUE(playHand());
    wait(4);
    tap("确 定");
    tap(CounterHint);
    tap("立即使用");
  }

  // Until the player is asked to play, or the time is up.
  bool waitForTurn(float seconds = 120) {
    for (float waited = 0; waited < seconds; waited += 0.5f) {
      if (sees(Play) || sees(Hint)) return true;
      answerQuestion();
      wait(0.5f);
    }
    return false;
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

  // Taps a button that shows and is enabled, and only that.
  bool tapIfShown(const std::string& target) {
    const Node* node = find(target);
    while (node && !dynamic_cast<const MenuItem*>(node)) node = node->parent();
    if (!node || !static_cast<const MenuItem*>(node)->isEnabled()) return false;
    tap(target);
    return true;
  }

  // Anything but a turn. True when there was something to answer.
  bool answerQuestion() {
    for (const char* button : Answers) {
      if (tapIfShown(button)) return true;
    }
    if (!sees(GiveBack)) return false;
    raiseEachUntilGone(GiveBack);
    return true;
  }

  void answer() {
    if (answerQuestion()) return;
    if (tapIfShown(Hint)) tapIfShown(Play);
    for (const char* button : Declines) {
      if (tapIfShown(button)) return;
    }
    if (sees(Play)) raiseEachUntilGone(Play);
  }

  // The hand is looked at anew after each tap: a play takes its cards off the table.
  void raiseEachUntilGone(const char* button) {
    for (size_t next = 0; sees(button); ++next) {
      const std::vector<TouchCard*> cards = hand();
      if (next >= cards.size()) return;
      tap(cards[next]->toWorld({15, 140}));
      tapIfShown(button);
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
