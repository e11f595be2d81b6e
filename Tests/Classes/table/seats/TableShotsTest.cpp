#include <algorithm>
#include <cstring>
#include <set>

#include "Engine/scene/Inspection.h"
#include "Tests/support/CardText.h"
#include "Tests/support/TableFixture.h"
#include "app/Application.h"
#include "game/GameConfig.h"
#include "game/rules/cards/RuleCardsPower.h"
#include "game/rules/values/CardMoveVO.h"
#include "game/rules/values/DeckVO.h"
#include "game/rules/values/PlayVO.h"
#include "game/rules/values/RankVO.h"
#include "game/rules/values/RoleVO.h"
#include "game/rules/values/RuleStatusVO.h"
#include "game/rules/values/TokenVO.h"
#include "game/rules/values/UserVO.h"
#include "models/table/GameModel.h"
#include "models/table/RoomModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "models/user/UserShowInfoModel.h"
#include "records/OnlineHand.h"
#include "records/Process.h"
#include "records/TableEvents.h"
#include "records/TableStatus.h"
#include "records/Tribute.h"
#include "records/Turn.h"
#include "table/Game.h"
#include "table/cards/CardTribute.h"
#include "table/cards/TouchCard.h"
#include "table/effects/ExpressionAnimation.h"
#include "table/online/menu/AmuletDoublePropButton.h"
#include "table/online/menu/GameMenu.h"
#include "table/prompts/Clock.h"
#include "table/prompts/ShownPhase.h"
#include "table/prompts/TipLayer.h"
#include "table/seats/Role.h"
#include "table/seats/RoleBar.h"
#include "table/seats/RoleLayer.h"
#include "table/seats/RolePop.h"
#include "table/seats/RoleStatus.h"
#include "table/thrown/CIExpression.h"

using cardtext::cards;

namespace {

constexpr const char* Hand33 = "Bs222AAAKKQQQJJJTTT998887766655 43";
constexpr const char* Hand51 = "BBs2222AAAAKKKKQQQQJJJJTTTT99998888777766665555444 3";

// A whole table, as the offline scene builds it, in the three windows that players use most. With GOUJI_SHOTS set, it
// saves what it shows at each moment of a hand.
class TableShots : public TableFixture, public testing::WithParamInterface<Size> {
 protected:
  TableShots() : TableFixture(GetParam()) {
    app->userModel->setMyUserId(100);
    table = show(build<Game>());
    show(CardTribute::create());
    show(ExpressionAnimation::create());
    for (const int seat : AllSeats) {
      const uint64_t id = 100 + static_cast<uint64_t>(seat);
      send("SHOW_ROLE", RoleVO::create(seat, id));
      QVDISPLAYEDINFO info;
      info.id = id;
      info.face = seat + 1;
      info.score = 2600;
      send("SHOW_USER", UserVO::create(info));
    }
  }

  std::string name(const char* moment) const {
    return str_format("%s_%dx%d", moment, static_cast<int>(GetParam().width), static_cast<int>(GetParam().height));
  }
  static void hold(const char* text) {
    const Cards ids = cards(text);
    send("SHOW_TOUCH_DECK", DeckVO::create(0, ids, RuleCardsPower::getCardCount(ids)));
  }
  static void turn() {
    send("SHOW_TOKEN",
         TokenVO::create(0, TokenType::Play, {PlayOption::Give, PlayOption::Pass, PlayOption::Prompt, PlayOption::Play},
                         0, 0));
  }
  static void count(int seat, int cards) { send("SHOW_REMAINCARD_COUNT", ValueMap{{"seat", seat}, {"count", cards}}); }
  // An online table whose players all wear the 大赛冠军 plate.
  static void wearPlates() {
    app->gameModel->setOnlineGame(true);
    app->gameModel->setAntiCheat(GameModel::AllDetails, 0);
    for (const int seat : AllSeats) {
      QVUSERSHOWINFO badges;
      badges.userid = 100 + static_cast<uint64_t>(seat);
      badges.nameplates = {{.id = 1101, .nameplateurl = ""}};
      app->userShowInfoModel->addUserShowInfo(badges.userid, badges);
      send("SHOW_USER_SHOW", &badges);
    }
  }

  Game* table;
};

template <class T>
std::vector<T*> shown(Node* root) {
  std::vector<T*> found;
  root->walk([&](Node& node) {
    if (auto* typed = dynamic_cast<T*>(&node); typed && typed->isShown()) found.push_back(typed);
  });
  return found;
}

// The seats nearest to each sight of the target, in the order found.
std::multiset<int> seatsShowing(const std::string& target, const std::string& picture = "") {
  std::multiset<int> seats;
  for (const auto& sight : engine::inspection::find(target)) {
    if (picture.empty() || sight.description.picture == picture) {
      seats.insert(TableFixture::nearestSeat(sight.box.center()));
    }
  }
  return seats;
}

TEST_P(TableShots, AHandFromDealToBurn) {
  const Cards dealt = cards(Hand33);
  send("SHOW_DEAL_ANIM", ValueList(dealt.begin(), dealt.end()));
  wait(0.6f);
  shot(name("deal"));
  wait(6);
  send("SHOW_DEAL_ANIM_FINISH");

  send("SHOW_START");
  wait(1.2f);
  hold(Hand33);
  for (const int seat : seatsAfter(LocalSeat)) count(seat, 33);
  send("SHOW_STATUS_COUNT", ValueMap{{"seat", 4}, {"type", 0}, {"count", 2}});
  send("SHOW_CARD_PLAYED", PlayVO::create(4, cards("QQQ")));
  turn();
  wait(0.5f);
  shot(name("hand33_options"));
  // The widest row of buttons stays clear of the counts of the seats beside it.
  for (const auto& count : engine::inspection::find("status/sta_lessten_bg.png")) {
    for (const char* button : {"button/btn_give.png", "button/btn_play.png"}) {
      EXPECT_FALSE(count.box.intersects(find(button)->worldBounds())) << button;
    }
  }

  send("SHOW_CARD_PLAYED", PlayVO::create(3, cards("22222")));
  send("SHOW_CARD_PASSED", 5);
  wait(0.4f);
  shot(name("goki"));

  const QVMYPLAYOPTION mine{PlayOption::Play, cards("AAA"), false};
  send("SHOW_MY_PLAY_OPTION", &mine);
  wait(0.3f);
  shot(name("my_play"));

  const auto [rose, style] = CIntExpStyleFactory::create(4);
  const EXPRESSION thrown{game::GameConfig::posRoles[2], game::GameConfig::posRoles[5], rose, 1};
  send("NTF_EXEC_EXPRESSION", &thrown);
  wait(0.5f);
  shot(name("throw"));
  wait(3);

  send("SHOW_BURN_SELECTED", RuleStatusVO::create(1, 5, RuleStatusVO::Type::Burn, 2));
  wait(0.9f);
  shot(name("burn"));
  EXPECT_TRUE(takeErrors().empty());
}

TEST_P(TableShots, SeatsBeforeAndAfterAHand) {
  send("SHOW_READY", 102);
  send("SHOW_READY", 100);
  send("CLEAR_ROLE", ValueMap{{"seat", 3}});
  send("SHOW_TAKEOVER", 104);
  send("SHOW_ESCAPE_TAG", int64_t{105});
  send("NTF_PREPAY_LEAVE", 101);
  wait(0.5f);
  shot(name("seating"));
  // Each mark at its own seat: two seats ready, one left empty, one held by the computer, one escaped, one leaving.
  EXPECT_EQ(seatsShowing("status/sta_ready.png"), (std::multiset<int>{0, 2}));
  EXPECT_EQ(seatsShowing("空座"), std::multiset<int>{3});
  EXPECT_EQ(seatsShowing("托管中"), std::multiset<int>{4});
  EXPECT_EQ(seatsShowing("逃跑"), std::multiset<int>{5});
  EXPECT_EQ(seatsShowing("离开"), std::multiset<int>{1});

  send("SHOW_START");
  wait(1.2f);
  send("SHOW_STATUS_REVOLTED", 1);
  for (const auto& [seat, rank] : {std::pair{4, 0}, {5, 2}, {0, 1}})
    send("SHOW_STATUS_RANK", RankVO::create(seat, rank));
  send("SHOW_REMAIN_CARDS", PlayVO::create(2, cards("KKQ9743")));
  send("SHOW_REMAINCARD_LESSTEN", ValueMap{{"seat", 1}, {"count", 6}});
  send("SHOW_GAME_MONEY", ValueMap{{"fromid", 4}, {"toid", 1}, {"money", 1200}, {"type", 3}});
  send("SHOW_GAME_MONEY", ValueMap{{"fromid", 0}, {"toid", 2}, {"money", 800}, {"type", 3}});
  wait(0.6f);
  shot(name("hand_end"));
  EXPECT_EQ(seatsShowing("革命"), std::multiset<int>{1});
  EXPECT_EQ(seatsShowing("result/rlt_rank_0.png"), std::multiset<int>{4});
  EXPECT_EQ(seatsShowing("result/rlt_rank_2.png"), std::multiset<int>{5});
  EXPECT_TRUE(sees("result/rlt_rank_1.png"));  // On the local seat's bar.
  EXPECT_EQ(seatsShowing("card/card_blank.png"), (std::multiset<int>{2, 2, 2, 2, 2, 2, 2}))
      << "the cards left at the end";
  EXPECT_EQ(seatsShowing("1200", "num/num_add_money.png"), std::multiset<int>{4});
  EXPECT_EQ(seatsShowing("1200", "num/num_minus_money.png"), std::multiset<int>{1});
  EXPECT_EQ(seatsShowing("800", "num/num_minus_money.png"), std::multiset<int>{2});
  EXPECT_TRUE(takeErrors().empty());
}

TEST_P(TableShots, AnOnlineTableWithNamesAndBadges) {
  app->gameModel->setOnlineGame(true);
  app->gameModel->setAntiCheat(GameModel::AllDetails, 0);
  const char* nicks[] = {"我自己", "林晓", "周明远", "赵春生", "孙雨桐", "郑海"};
  for (const int seat : AllSeats) {
    const uint64_t id = 100 + static_cast<uint64_t>(seat);
    app->userModel->addTableUser(id, seat, 1);
    QVUSERINFO info;
    info.id = id;
    info.nick = nicks[seat];
    info.face = seat + 2;
    app->userModel->updateUserInfo(info);
    QVUSERSHOWINFO badges;
    badges.userid = id;
    badges.viptype = seat % 3;
    badges.viplevel = seat + 1;
    badges.familyshort = seat % 2 ? "世家" : "";
    badges.familylevel = 3;
    app->userShowInfoModel->addUserShowInfo(id, badges);
    send("SHOW_ROLE", RoleVO::create(seat, id));
    send("SHOW_USER", UserVO::create(app->userModel->getDisplayedInfo(id)));
  }
  wait(0.5f);
  shot(name("online_seats"));
  EXPECT_TRUE(shows("周明远"));
  app->gameModel->setOnlineGame(false);
}

TEST_P(TableShots, ASixDeckHandAndATribute) {
  send("SHOW_START");
  wait(1.2f);
  hold(Hand51);
  send("SHOW_CARD_MOVES", CardMoveVO::create({{2, 0, cards("B")}, {0, 2, cards("3")}}, TributeKind::Point));
  wait(0.3f);
  shot(name("tribute"));
  // On their way, the cards of the tribute bear its mark: the joker that comes to me, and my 3 that goes back.
  const auto marks = engine::inspection::find("card/card_tribute.png");
  const auto isMarked = [&](const char* face) {
    return std::ranges::any_of(engine::inspection::find(face), [&](const auto& card) {
      return std::ranges::any_of(marks, [&](const auto& mark) { return mark.box.intersects(card.box); });
    });
  };
  EXPECT_TRUE(isMarked("card/card_value_14_2.png"));
  EXPECT_TRUE(isMarked("card/card_value_0_1.png"));
  wait(3);
  shot(name("hand51"));
  // Landed, they are marked no more, and my hand holds the 50 cards left.
  EXPECT_FALSE(sees("card/card_tribute.png"));
  EXPECT_EQ(shown<TouchCard>(scene()).size(), 50u);
  EXPECT_TRUE(takeErrors().empty());
}

// What a player reads at a seat: a head, a status mark, a played card or a text.
bool isReadable(const engine::inspection::Sight& sight) {
  const auto& [text, picture] = sight.description;
  return !text.empty() || picture.starts_with("face/") || picture == "bg/head_default.png" ||
         picture == "card/card_blank.png" || picture == "bg/bg_red_circle.png";
}

bool isWithin(const Node* node, const Node* ancestor) {
  while (node && node != ancestor) node = node->parent();
  return node;
}

// Lists the readable things outside a node that lie under what it shows by more than a sliver.
std::vector<std::string> coveredBy(const Node* over) {
  constexpr float Slack = 3;
  const std::vector<engine::inspection::Sight> sights = engine::inspection::sights();
  std::vector<Rect> parts;
  for (const auto& sight : sights) {
    if (isWithin(sight.node, over)) parts.push_back(sight.box);
  }
  std::vector<std::string> covered;
  for (const auto& sight : sights) {
    if (isWithin(sight.node, over) || !isReadable(sight)) continue;
    for (const Rect& part : parts) {
      const Rect common = part.intersection(sight.box);
      if (common.size.width <= Slack || common.size.height <= Slack) continue;
      covered.push_back(sight.description.text.empty() ? sight.description.picture : sight.description.text);
      break;
    }
  }
  return covered;
}

// With every seat's play on the table and a point marked at each, the bubbles that call the points out and each seat's
// clock in turn cover no head, mark, played card or text of any seat.
TEST_P(TableShots, BubblesAndClocksCoverNothingThatAPlayerReads) {
  send("SHOW_START");
  wait(1.2f);
  hold(Hand33);
  const char* plays[] = {"TT", "KK", "QQQ", "55", "99", "JJ"};
  for (const int seat : AllSeats) send("SHOW_CARD_PLAYED", PlayVO::create(seat, cards(plays[seat])));
  for (const int seat : AllSeats) {
    send("SHOW_STATUS_COUNT", ValueMap{{"seat", seat}, {"type", RoleStatus::Point}, {"count", 1}});
    count(seat, 12);
  }
  wait(0.4f);
  shot(name("bubbles"));
  pixel(0, 0);
  const std::vector<RolePop*> bubbles = shown<RolePop>(scene());
  EXPECT_EQ(bubbles.size(), AllSeats.size());
  for (const RolePop* bubble : bubbles) {
    EXPECT_FALSE(bubble->children().empty());
    EXPECT_THAT(coveredBy(bubble), testing::IsEmpty());
  }
  // Nor does a seat's count of cards left cover its marks.
  const auto counts = engine::inspection::find("status/sta_lessten_bg.png");
  EXPECT_EQ(counts.size(), seatsAfter(LocalSeat).size());
  for (const auto& count : counts) EXPECT_THAT(coveredBy(count.node), testing::Each(testing::Eq("12")));
  wait(4);
  for (const int seat : AllSeats) {
    const QVPROCESS turn{Phase::Play, 10, seat, true};
    send("SHOW_PROCESS", &turn);
    wait(0.5f);
    pixel(0, 0);  // Drawn, as a player sees it.
    const std::vector<Clock*> clocks = shown<Clock>(scene());
    ASSERT_EQ(clocks.size(), 1U) << "seat " << seat;
    EXPECT_THAT(coveredBy(clocks.front()), testing::IsEmpty()) << "seat " << seat;
    send("SHOW_CLOCK_STOP");
  }
}

// A seat's call-out stands off its own nameplate and off its neighbours' heads and plates: the top seat's, which stands
// beside its head where no play lies, as well as the others'; and so do the marks of the seats ready before it, and
// a seat's two marks of the hand.
TEST_P(TableShots, ACallOutAndAReadyMarkStandOffTheNameplates) {
  wearPlates();
  // Between hands, each seat's mark of being ready stands beside its plate.
  for (const int seat : AllSeats) send("SHOW_READY", 100 + seat);
  wait(0.5f);
  shot(name("ready_plates"));
  const auto readyPlates = engine::inspection::find("icon/personalnameplate/nameplate_1101.png");
  const auto readyMarks = engine::inspection::find("status/sta_ready.png");
  EXPECT_EQ(readyMarks.size(), AllSeats.size());
  for (const auto& mark : readyMarks) {
    for (const auto& plate : readyPlates) {
      const Rect common = mark.box.intersection(plate.box);
      EXPECT_FALSE(common.size.width > 0 && common.size.height > 0)
          << "the ready mark at " << mark.box.center().x << "," << mark.box.center().y << " lies on the plate at "
          << plate.box.center().x << "," << plate.box.center().y;
    }
  }
  send("SHOW_START");
  wait(1.2f);
  // Two marks of a seat stand beside its plate, as one does.
  for (const int seat : seatsAfter(LocalSeat)) {
    for (const int kind : {StatusKind::PointOpened, StatusKind::Stifles}) {
      send("SHOW_STATUS_COUNT", ValueMap{{"seat", seat}, {"type", kind}, {"count", 1}});
    }
  }
  shot(name("marks_plates"));
  const auto markPlates = engine::inspection::find("icon/personalnameplate/nameplate_1101.png");
  int marks = 0;
  for (const auto& mark : engine::inspection::sights()) {
    if (!mark.description.picture.starts_with("status/sta_")) continue;
    ++marks;
    for (const auto& plate : markPlates) {
      const Rect common = mark.box.intersection(plate.box);
      EXPECT_FALSE(common.size.width > 3 && common.size.height > 3)
          << "the mark at " << mark.box.center().x << "," << mark.box.center().y << " lies on the plate at "
          << plate.box.center().x << "," << plate.box.center().y;
    }
  }
  EXPECT_EQ(marks, 2 * 5);
  for (const int seat : seatsAfter(LocalSeat)) send("SHOW_CARD_PLAYED", PlayVO::create(seat, cards("22222")));
  wait(0.4f);
  shot(name("callouts"));
  const auto plates = engine::inspection::find("icon/personalnameplate/nameplate_1101.png");
  EXPECT_EQ(plates.size(), AllSeats.size());
  const std::vector<RolePop*> bubbles = shown<RolePop>(scene());
  EXPECT_EQ(bubbles.size(), seatsAfter(LocalSeat).size());
  const std::vector<engine::inspection::Sight> sights = engine::inspection::sights();
  for (const RolePop* bubble : bubbles) {
    EXPECT_THAT(coveredBy(bubble), testing::IsEmpty());
    for (const auto& part : sights) {
      if (!isWithin(part.node, bubble)) continue;
      for (const auto& plate : plates) {
        const Rect common = part.box.intersection(plate.box);
        EXPECT_FALSE(common.size.width > 0 && common.size.height > 0)
            << "the bubble at " << part.box.center().x << "," << part.box.center().y << " touches the plate at "
            << plate.box.center().x << "," << plate.box.center().y;
      }
    }
  }
  app->gameModel->setOnlineGame(false);
}

// A row of three marks or more needs the arc's upper places, which a nameplate covers: there the plate gives way to
// the marks until the hand is over, and comes back with the next one.
TEST_P(TableShots, ARowOfThreeMarksTakesTheNameplatesPlace) {
  wearPlates();
  send("SHOW_START");
  wait(1.2f);
  const std::vector<int> kinds{StatusKind::PointOpened, StatusKind::Stifles, StatusKind::Declared,
                               StatusKind::Burns,       StatusKind::Burned,  StatusKind::Stifled};
  for (size_t marks = 1; marks <= kinds.size(); ++marks) {
    for (const int seat : seatsAfter(LocalSeat)) {
      send("SHOW_STATUS_COUNT", ValueMap{{"seat", seat}, {"type", kinds[marks - 1]}, {"count", 2}});
    }
    wait(0.1f);
    if (marks == 3) shot(name("three_marks_plates"));
    const auto plates = engine::inspection::find("icon/personalnameplate/nameplate_1101.png");
    // The bar's own head keeps its plate: my marks stand in the bar.
    EXPECT_EQ(plates.size(), marks < 3 ? AllSeats.size() : 1U) << marks << " marks";
    int shown = 0;
    for (const auto& sight : engine::inspection::sights()) {
      const bool mark = sight.description.picture.starts_with("status/sta_");
      const bool number = sight.description.picture == "num/num_red_stroke.png";
      if (!mark && !number) continue;
      shown += mark ? 1 : 0;
      for (const auto& plate : plates) {
        const Rect common = sight.box.intersection(plate.box);
        EXPECT_FALSE(common.size.width > 3 && common.size.height > 3)
            << marks << " marks: " << sight.description.picture << " at " << sight.box.center().x << ","
            << sight.box.center().y << " lies on the plate at " << plate.box.center().x << "," << plate.box.center().y;
      }
    }
    EXPECT_EQ(shown, static_cast<int>(marks * seatsAfter(LocalSeat).size()));
  }
  send("SHOW_START");
  wait(0.1f);
  EXPECT_EQ(engine::inspection::find("icon/personalnameplate/nameplate_1101.png").size(), AllSeats.size());
  app->gameModel->setOnlineGame(false);
}

// My turn's clock stands just over my buttons, where it reads as mine rather than a neighbour's, and covers nothing.
TEST_P(TableShots, MyClockStandsOverMyButtons) {
  send("SHOW_START");
  wait(1.2f);
  hold(Hand33);
  send("SHOW_CARD_PLAYED", PlayVO::create(5, cards("QQQQQQQQQQQQQ")));
  turn();
  const QVPROCESS mine{Phase::Play, 10, LocalSeat, true};
  send("SHOW_PROCESS", &mine);
  wait(0.5f);
  shot(name("my_clock"));
  pixel(0, 0);
  const std::vector<Clock*> clocks = shown<Clock>(scene());
  ASSERT_EQ(clocks.size(), 1U);
  EXPECT_THAT(coveredBy(clocks.front()), testing::IsEmpty());
  const Node* first = find("button/btn_give.png");
  const Node* last = find("button/btn_play.png");
  ASSERT_TRUE(first && last);
  const Rect clock = find(Clock::FacePicture)->worldBounds();
  const float above = clock.bottom() - first->worldBounds().top();
  EXPECT_GE(above, 0);
  EXPECT_LE(above, 30 * win::scaleFit);
  EXPECT_GE(clock.left(), first->worldBounds().left());
  EXPECT_LE(clock.right(), last->worldBounds().right());
}

// A play that the rules refuse leaves the turn's buttons where they are: its warning stands clear of them, of my
// turn's clock, of my hand, of the upper seats' plays and of the lower seats' plays and their counts, however long,
// with a hand of one row or two. The counts under the upper seats' long plays, which reach it on a narrow window, give
// way to it; the others stay. The lower seats' long plays stand clear of the buttons.
TEST_P(TableShots, ARefusedPlaysWarningLeavesMyTurnInSight) {
  send("SHOW_START");
  wait(1.2f);
  for (const char* hand : {"KQ9743", Hand33}) {
    hold(hand);
    send("SHOW_CARD_PLAYED", PlayVO::create(1, cards("3333344445555")));
    send("SHOW_CARD_PLAYED", PlayVO::create(2, std::strlen(hand) > 10 ? cards("6666666666") : cards("66666666666")));
    send("SHOW_CARD_PLAYED", PlayVO::create(4, cards("7777777777777")));
    send("SHOW_CARD_PLAYED", PlayVO::create(5, cards("QQQQQQQQQQQQQ")));
    turn();
    const QVPROCESS mine{Phase::Play, 10, LocalSeat, true};
    send("SHOW_PROCESS", &mine);
    wait(0.5f);
    // Each count of a play's cards, whole: a picture, or a number and "张".
    const auto counts = [] {
      std::vector<std::pair<const Node*, Rect>> found;
      for (const auto& sight : engine::inspection::sights()) {
        const std::string& picture = sight.description.picture;
        const Node* count = picture.starts_with("anim/cardnum/cardnum_") ? sight.node
                            : picture == "anim/cardnum/txt_num.png"      ? sight.node->parent()
                                                                         : nullptr;
        if (count) found.emplace_back(count, count->worldBounds());
      }
      return found;
    };
    const auto before = counts();
    send("SHOW_PATTERN_UNDEFINED");
    wait(0.5f);
    shot(name(std::strlen(hand) > 10 ? "refused_play_two_rows" : "refused_play"));
    const auto warning = engine::inspection::find("txt/txt_pattern_undefined.png");
    ASSERT_EQ(warning.size(), 1U);
    EXPECT_EQ(before.size(), 4U);
    const auto after = counts();
    for (const auto& [count, box] : before) {
      EXPECT_EQ(std::ranges::any_of(after, [&](const auto& left) { return left.first == count; }),
                !box.intersects(warning.front().box))
          << "the count at " << box.center().x << "," << box.center().y << ", with " << hand;
    }
    std::vector<const Node*> clear;
    for (const char* control : {"button/btn_give.png", "button/btn_pass.png", "button/btn_prompt.png",
                                "button/btn_play.png", Clock::FacePicture}) {
      clear.push_back(find(control));
      ASSERT_NE(clear.back(), nullptr) << control;
    }
    for (const Card* card : shown<Card>(scene())) {
      clear.push_back(card);
      for (size_t button = 0; button < 4; ++button) {
        const Rect common = card->worldBounds().intersection(clear[button]->worldBounds());
        EXPECT_TRUE(common.size.width <= 3 || common.size.height <= 3)
            << clear[button]->describe().picture << " on a card at " << card->worldBounds().center().x << ","
            << card->worldBounds().center().y << ", with " << hand;
      }
    }
    for (const auto& sight : engine::inspection::sights()) {
      if (sight.description.picture.starts_with("anim/cardnum/")) clear.push_back(sight.node);
    }
    for (const Node* node : clear) {
      const Rect common = node->worldBounds().intersection(warning.front().box);
      EXPECT_TRUE(common.size.width <= 3 || common.size.height <= 3)
          << "on " << node->describe().picture << " at " << node->worldBounds().center().x << ","
          << node->worldBounds().center().y << " " << node->worldBounds().size.height << " high, the warning at "
          << warning.front().box.center().y << ", with " << hand;
    }
    wait(TipLayer::WarningSeconds);
  }
}

// While my seat is taken over, the warning about it stands apart from my seat's answer, given before or after the
// take-over, and from my turn's clock.
TEST_P(TableShots, TakenOverTheWarningStandsApartFromMyAnswerAndMyClock) {
  send("SHOW_START");
  wait(1.2f);
  hold(Hand33);
  const auto clearOfTheWarning = [&](const char* picture, const char* moment) {
    wait(0.5f);
    shot(name(moment));
    pixel(0, 0);
    const auto warning = engine::inspection::find("长时间托管将按逃跑处理，会被扣除大量游戏豆。");
    ASSERT_EQ(warning.size(), 1U) << moment;
    const Node* node = find(picture);
    ASSERT_NE(node, nullptr) << moment;
    const Rect common = node->worldBounds().intersection(warning.front().box);
    EXPECT_TRUE(common.size.width <= 3 || common.size.height <= 3) << moment;
  };
  send("SHOW_CARD_PASSED", LocalSeat);
  send("SHOW_TAKE_OVER");
  clearOfTheWarning("txt/txt_pass.png", "taken_over_after_passing");
  send("SHOW_CANCEL_TAKE_OVER");
  send("SHOW_TAKE_OVER");
  send("SHOW_CARD_PASSED", LocalSeat);
  clearOfTheWarning("txt/txt_pass.png", "taken_over_passing");
  const QVPROCESS mine{Phase::Play, 10, LocalSeat, true};
  send("SHOW_PROCESS", &mine);
  clearOfTheWarning(Clock::FacePicture, "taken_over_clock");
  // A warning that flashes where it stands takes its place for its time.
  send("SHOW_GOKI_INVALID");
  wait(0.5f);
  EXPECT_TRUE(shows("txt/txt_goki_invalid.png"));
  EXPECT_FALSE(shows("长时间托管将按逃跑处理，会被扣除大量游戏豆。"));
  wait(TipLayer::WarningSeconds);
  EXPECT_FALSE(shows("txt/txt_goki_invalid.png"));
  EXPECT_TRUE(shows("长时间托管将按逃跑处理，会被扣除大量游戏豆。"));
}

// The top seat's bubble stands on the left of its head, beside its marks: with three of them, the first showing its
// number, it covers none of them.
TEST_P(TableShots, TheTopSeatsBubbleLeavesItsRowOfThreeInSight) {
  send("SHOW_START");
  wait(1.2f);
  for (const auto& [type, count] :
       {std::pair{StatusKind::Burns, 2}, {StatusKind::Stifles, 3}, {StatusKind::PointOpened, 1}}) {
    send("SHOW_STATUS_COUNT", ValueMap{{"seat", 3}, {"type", type}, {"count", count}});
  }
  wait(0.5f);
  shot(name("top_row_of_three"));
  const std::vector<RolePop*> bubbles = shown<RolePop>(scene());
  ASSERT_EQ(bubbles.size(), 1U);
  EXPECT_THAT(coveredBy(bubbles.front()), testing::IsEmpty());
  EXPECT_EQ(engine::inspection::find("num/num_red_stroke.png").size(), 2U);
}

// The corner of a seat that burns with a long play holds the play, its count, the bubble over it, the mark of fewer
// than ten, a point and the flames round the head, each clear of the others.
TEST_P(TableShots, ABurningSeatsCornerKeepsEachThingApart) {
  send("SHOW_START");
  wait(1.2f);
  hold(Hand33);
  for (const int seat : {1, 5}) {
    send("SHOW_STATUS_COUNT", ValueMap{{"seat", seat}, {"type", RoleStatus::Point}, {"count", 1}});
    wait(3.5f);
    send("SHOW_BURN_SELECTED", RuleStatusVO::create(seat, 3, RuleStatusVO::Type::Burn, 2));
    send("SHOW_CARD_PLAYED", PlayVO::create(seat, cards("s2TTT")));
    send("SHOW_REMAINCARD_LESSTEN", ValueMap{{"seat", seat}, {"count", 5}});
    wait(0.4f);
    shot(name(str_format("burning_corner_%d", seat).c_str()));
    pixel(0, 0);
    const std::vector<RolePop*> bubbles = shown<RolePop>(scene());
    ASSERT_EQ(bubbles.size(), 1U) << seat;
    EXPECT_THAT(coveredBy(bubbles.front()), testing::IsEmpty()) << seat;
    for (const auto& mark : engine::inspection::find("status/sta_less_ten.png")) {
      EXPECT_THAT(coveredBy(mark.node), testing::IsEmpty()) << seat;
    }
    wait(4);
    send("NTF_CLEAR_ALL_BURNANIM");
  }
}

// While the seats choose whether to burn the top seat's play, the clock of each seat that may burn covers nothing
// that a player reads: those of the four wing seats at once after a seat gave way, and mine with my buttons to burn
// or not.
TEST_P(TableShots, BurnClocksCoverNothingThatAPlayerReads) {
  send("SHOW_START");
  wait(1.2f);
  hold(Hand33);
  for (const int seat : AllSeats) {
    send("SHOW_STATUS_COUNT", ValueMap{{"seat", seat}, {"type", RoleStatus::Point}, {"count", 1}});
    count(seat, 12);
  }
  send("SHOW_CARD_PLAYED", PlayVO::create(0, cards("TT")));
  send("SHOW_CARD_PLAYED", PlayVO::create(3, cards("QQQ")));
  wait(4);
  // The clocks of a phase of burning, drawn as a player sees them.
  const auto clocksOf = [&](const QVPROCESS& phase, const char* moment) {
    send("SHOW_PROCESS", &phase);
    wait(0.5f);
    shot(name(moment));
    pixel(0, 0);
    return shown<Clock>(scene());
  };
  const QVPROCESS afterGiving{
      ShownPhase::Burn, 10, 1, true, {{"give", true}, {"seats", engine::ValueList{1, 2, 4, 5}}}};
  const std::vector<Clock*> clocks = clocksOf(afterGiving, "burn_clocks");
  ASSERT_TRUE(sees("card/card_blank.png"));
  EXPECT_EQ(clocks.size(), 4U);
  for (const Clock* clock : clocks) EXPECT_THAT(coveredBy(clock), testing::IsEmpty()) << "seat " << clock->tag();
  send("SHOW_CLOCK_STOP");

  send("SHOW_TOKEN", TokenVO::create(0, TokenType::Burn, {}, 10, 0));
  const std::vector<Clock*> myClock =
      clocksOf({ShownPhase::Burn, 10, LocalSeat, true, {{"give", false}, {"showtip", true}}}, "burn_mine");
  ASSERT_TRUE(sees("button/btn_burn_yes.png"));
  ASSERT_EQ(myClock.size(), 1U);
  EXPECT_THAT(coveredBy(myClock.front()), testing::IsEmpty());
}

// At a table online, with a double-score card and an amulet running, their timers stand wholly inside the window, a
// little clear of its edge. My own name at my seat is shown whole where it fits, as a guest's does; one too long for
// the foot is cut, inside the window.
TEST_P(TableShots, MyTimedPropsAndMyNameStayWhole) {
  app->gameModel->setOnlineGame(true);
  app->gameModel->setAntiCheat(GameModel::AllDetails, 0);
  app->roomModel->setCurrentRoom({.roomid = 7, .roomtype = 1, .playtype = 1});
  app->propsDataModel->setIntExpInfo(
      {{.id = AmuletDoublePropButton::DoubleScoreCard, .num = 1, .type = 2, .time_left = 5430},
       {.id = AmuletDoublePropButton::Amulet, .num = 1, .type = 2, .time_left = 630}});
  show(GameMenu::create());
  const Rect window({}, engine::Size(GetParam()));
  // How far a box stands inside the window from its nearest edge; less than 0 where the edge cuts it.
  const auto inset = [&](const Rect& box) {
    return std::min({box.left() - window.left(), window.right() - box.right(), box.bottom() - window.bottom(),
                     window.top() - box.top()});
  };
  for (const auto& [nick, whole] : {std::pair{"游客100001", true}, {"游客一二三四五六七八九十甲乙丙丁", false}}) {
    QVUSERINFO me;
    me.id = 100;
    me.nick = nick;
    me.face = 1;
    app->userModel->addTableUser(me.id, LocalSeat, 1);
    app->userModel->updateUserInfo(me);
    send("SHOW_USER", UserVO::create(app->userModel->getDisplayedInfo(me.id)));
    wait(1.5f);
    shot(name(whole ? "my_props_and_name" : "my_long_name"));
    EXPECT_EQ(!engine::inspection::find(nick).empty(), whole) << nick;
    const auto cut = engine::inspection::find("...");
    EXPECT_EQ(cut.empty(), whole) << nick;
    for (const auto& text : cut) EXPECT_GE(inset(text.node->worldBounds()), -1) << nick;
  }
  EXPECT_TRUE(shows("1时30分"));
  EXPECT_TRUE(shows("10分"));
  const std::vector<AmuletDoublePropButton*> props = shown<AmuletDoublePropButton>(scene());
  ASSERT_EQ(props.size(), 1U);
  int parts = 0;
  for (const auto& part : engine::inspection::sights()) {
    const auto& [text, picture] = part.description;
    if (!isWithin(part.node, props.front()) || (text.empty() && picture.empty())) continue;
    ++parts;
    const Rect box = part.node->worldBounds();
    EXPECT_GE(inset(box), 4 * win::scaleFit) << text << picture << " at " << box.left() << "," << box.bottom();
  }
  EXPECT_GE(parts, 4) << "the icons and times of both props";
  app->gameModel->setOnlineGame(false);
}

// Which seat a node belongs to: a seat's view, the seat bar, or none.
const Node* seatOf(const Node* node) {
  while (node && !dynamic_cast<const Role*>(node) && !dynamic_cast<const RoleBar*>(node)) node = node->parent();
  return node;
}

// The longest plays of six decks, at every seat with its mark of fewer than ten cards: each seat's play lies clear of
// the other seats' plays, heads, marks and names and of the hand, inside the window.
TEST_P(TableShots, LongPlaysStayReadable) {
  send("SHOW_START");
  wait(1.2f);
  hold("KQJT98765");
  for (const int length : {13, 20, 30}) {
    for (const int seat : AllSeats) {
      const Cards longest = cards("QQQQQQQQQQQQQQQQQQQQQQQQssssss");
      send("SHOW_CARD_PLAYED", PlayVO::create(seat, Cards(longest.begin(), longest.begin() + length)));
      send("SHOW_REMAINCARD_LESSTEN", ValueMap{{"seat", seat}, {"count", 6}});
      send("SHOW_STATUS_COUNT", ValueMap{{"seat", seat}, {"type", RoleStatus::Point}, {"count", 1}});
    }
    wait(3);
    shot(name(str_format("long%d", length).c_str()));
    const std::vector<engine::inspection::Sight> sights = engine::inspection::sights();
    const Rect window({}, engine::Size(GetParam()));
    for (const auto& card : sights) {
      if (card.description.picture != "card/card_blank.png" || !seatOf(card.node)) continue;
      EXPECT_EQ(window.intersection(card.box).size, card.box.size) << length << ": a card at " << card.box.center().x;
      for (const auto& other : sights) {
        if (!isReadable(other) && !other.description.picture.starts_with("status/")) continue;
        if (seatOf(other.node) == seatOf(card.node) && other.description.picture != "bg/head_default.png" &&
            !other.description.picture.starts_with("face/"))
          continue;
        const Rect common = card.box.intersection(other.box);
        if (common.size.width > 3 && common.size.height > 3) {
          ADD_FAILURE() << length << ": a card at " << card.box.center().x << "," << card.box.center().y << " covers "
                        << other.description.text << other.description.picture << " at " << other.box.center().x << ","
                        << other.box.center().y;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, TableShots, testing::Values(Size(1024, 768), Size(1920, 1080), Size(2340, 1080)),
                         [](const auto& info) {
                           return str_format("w%d", static_cast<int>(info.param.width)) + "x" +
                                  str_format("%d", static_cast<int>(info.param.height));
                         });

}  // namespace
