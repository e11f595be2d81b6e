// The handlers of single recorded messages, where they mend what the recorded table would get wrong.
#include "Net/Socket/Protocol/MessageIds.h"
#include "Tests/support/AppFixture.h"
#include "Tests/support/CardText.h"
#include "app/Application.h"
#include "controllers/replay/GameVideoLogic.h"
#include "game/rules/values/CardMoveVO.h"
#include "models/table/GameModel.h"
#include "models/table/GameVideoModel.h"
#include "records/Seat.h"
#include "zudedIvizodez.pb.h"

namespace {

using cardtext::cards;

constexpr uint64_t Viewed = 100001;
constexpr uint64_t Partner = 2100000002;

class GameVideoLogicTest : public AppFixture {
 protected:
  GameVideoLogicTest() {
    GameVideoModel& video = *app->gameVideoModel;
    for (int seat = 0; seat < SeatCount; ++seat) video.addUser(seat == 0 ? Viewed : 2100000000 + seat, seat);
    video.setLocalUserId(Viewed);
    video.setVideoGame(true);
  }
  ~GameVideoLogicTest() override { app->gameVideoModel->resetVideoData(); }

  template <class Message>
  void apply(const Message& message, bool back = false) {
    app->gameVideoModel->setRollback(back);
    logic->OnProcessMsg(messageId<Message>, message.SerializePartialAsString());
    app->gameVideoModel->setRollback(false);
  }

  engine::RefPtr<GameVideoLogic> logic = GameVideoLogic::create();
};

// Undone, a returned tribute is back in the viewed player's hand.
TEST_F(GameVideoLogicTest, SteppingBackOverMyReturnedTributeGivesTheCardsBack) {
  NTFDealCards deal;
  deal.set_userid(Viewed);
  for (int card : cards("3456789TJQKA2")) deal.add_card_id(card);
  apply(deal);
  const Cards dealt = app->gameModel->getDeck();
  NTFTributeBack back;
  back.set_from_id(Viewed);
  back.set_to_id(Partner);
  for (int card : cards("34")) back.add_card_id(card);
  apply(back);
  EXPECT_EQ(app->gameModel->getDeck().size(), dealt.size() - 2);
  EXPECT_EQ(app->gameVideoModel->getCardsByUserId(Partner).size(), 2U);
  apply(back, true);
  EXPECT_EQ(app->gameModel->getDeck(), dealt);
  EXPECT_TRUE(app->gameVideoModel->getCardsByUserId(Partner).empty());
}

// A throw of the viewed player's is shown, and takes nothing from the watcher's own props.
TEST_F(GameVideoLogicTest, AThrowIsShownWithoutCountingItAgainstTheWatcher) {
  NTFUseProp thrown;
  thrown.set_send_user_id(Viewed);
  thrown.set_to_user_id(Partner);
  thrown.set_prop_id(1004);
  apply(thrown);
  EXPECT_TRUE(recorder.saw("NTF_EXEC_EXPRESSION"));
  EXPECT_FALSE(recorder.saw("NTF_DECREASE_EXP"));
}

// A result of other than six lines is damaged: no settlement, so no sound either.
TEST_F(GameVideoLogicTest, AResultOfOtherThanSixLinesShowsNoSettlement) {
  for (const int lines : {5, 6}) {
    recorder.clear();
    NTFResult result;
    for (int seat = 0; seat < lines; ++seat) {
      ResultItem& item = *result.add_result_list();
      item.set_user_id(seat == 0 ? static_cast<int64_t>(Viewed) : 2100000000 + seat);
      item.set_rank(seat + 1);
    }
    apply(result);
    EXPECT_EQ(recorder.saw("SHOW_GAME_RESULT"), lines == 6) << lines;
  }
}

// 闷贡 moves its cards as the online table does, as its own kind.
TEST_F(GameVideoLogicTest, AStifleTributeMovesAsItsOwnKind) {
  NTFTribute tribute;
  tribute.set_type(3);
  TributeItem& item = *tribute.add_tribute_list();
  item.set_from_id(Partner);
  item.set_to_id(Viewed);
  item.add_card_id(cards("5").front());
  int kind = -1;
  const auto listening = engine::events().listen("SHOW_CARD_MOVES", [&kind](engine::Event* event) {
    if (const auto* moves = event->payload<CardMoveVO>()) kind = moves->getType();
  });
  apply(tribute);
  engine::events().remove(listening);
  EXPECT_EQ(kind, 3);
}

}  // namespace
