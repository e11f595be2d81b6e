/*
 * Sends table events to the seat views and reads the outcome back from the scene: which nodes are
 * shown, where they stand and what they cover. The shared fixture holds the senders and a typed
 * search for shown nodes; the fixtures derived from it put the seat layer or the player's own bar
 * on the scene, or repeat a test at several window sizes. A view has to be on the scene before the
 * events meant for it are sent, and the models an event relies on are filled before that event.
 * Seat 0 is the local player, whose cards and marks belong to the bar, while the other five seats
 * are drawn by the layer.
 */
#include <algorithm>
#include <cstring>
#include <set>

#include "Engine/scene/Inspection.h"
#include "Tests/support/CardText.h"
#include "Tests/support/TableFixture.h"
#include "app/Application.h"
#include "config/Faces.h"
#include "config/Nameplates.h"
#include "game/GameConfig.h"
#include "game/rules/values/DeckVO.h"
#include "game/rules/values/PlayVO.h"
#include "game/rules/values/RankVO.h"
#include "game/rules/values/RoleVO.h"
#include "game/rules/values/UserVO.h"
#include "models/table/GameModel.h"
#include "models/user/UserModel.h"
#include "models/user/UserShowInfoModel.h"
#include "models/user/ViewerModel.h"
#include "records/OnlineHand.h"
#include "records/TableStatus.h"
#include "records/Turn.h"
#include "table/Game.h"
#include "table/cards/Card.h"
#include "table/seats/Role.h"
#include "table/seats/RoleBar.h"
#include "table/seats/RoleLayer.h"
#include "table/seats/RoleOnlooking.h"
#include "table/seats/RoleStatus.h"
#include "ui/user/Avatar.h"
#include "ui/user/MemberNameplateNode.h"

using cardtext::cards;

namespace {

// The full size of a card; the fans beside the seats use half of it, 65 by 86.5.
constexpr float CardW = 130;
constexpr float CardH = 173;

// The seats of a table with six players sat down, as the offline referee seats them.
class Seats : public TableFixture {
 protected:
  // The size goes to the base constructor, so the window has its shape before a derived
  // constructor builds a view in it.
  explicit Seats(Size window = {1024, 768}) : TableFixture(window) {}

  // Gives each seat the user id 100 + seat, so seat 3 holds user 103; tests that send a user id
  // instead of a seat rely on this sum. It fills no user model, so a test that needs table users
  // there adds them itself.
  void seatEveryone() {
    for (const int seat : AllSeats) {
      const uint64_t id = 100 + static_cast<uint64_t>(seat);
      // The role ties the id to the seat and has to go first: the user info after it names only
      // the id.
      send("SHOW_ROLE", RoleVO::create(seat, id));
      QVDISPLAYEDINFO info;
      info.id = id;
      info.nick = str_format("玩家%d", seat);
      info.face = seat;
      info.score = 1200;
      send("SHOW_USER", UserVO::create(info));
    }
  }
  // The type travels as a plain number, whether a test passes a literal or an enum value: 0 is the
  // point and 8 the stifle, as the bar's mark test confirms.
  static void status(int seat, int type, int count) {
    send("SHOW_STATUS_COUNT", ValueMap{{"seat", seat}, {"type", type}, {"count", count}});
  }
  // The flag is set before the send because the views react within it: tests read the result of a
  // play straight afterwards, without a wait.
  static void play(int seat, const char* text, bool doubleKill = false) {
    PlayVO* vo = PlayVO::create(seat, cards(text));
    vo->setDoubleKill(doubleKill);
    send("SHOW_CARD_PLAYED", vo);
  }

  // Collects the nodes under the root that are of type T or derived from it, leaving out hidden
  // ones. An empty result therefore means that nothing is shown, not that nothing exists. The
  // order is that of the walk, so tests that care about places sort the result.
  template <class T>
  static std::vector<T*> all(Node* root) {
    std::vector<T*> found;
    root->walk([&](Node& node) {
      if (auto* typed = dynamic_cast<T*>(&node); typed && typed->isShown()) found.push_back(typed);
    });
    return found;
  }
};

// How many cards each row of a fan holds, by the rows' heights.
std::map<float, int> rows(const Node* fan) {
  // The key is the exact height, so cards share a row only when their y is the same number. The
  // map sorts its keys, which puts the lowest row first.
  std::map<float, int> perRow;
  for (const Node* card : fan->children()) ++perRow[card->position().y];
  return perRow;
}

// Has the seat layer alone on the scene, without the bar, so what belongs to seat 0's bar can be
// seen to be missing from the layer.
class SeatLayer : public Seats {
 protected:
  SeatLayer() { layer = show(RoleLayer::create()); }
  RoleLayer* layer;
};

TEST_F(SeatLayer, APlayLiesAsAFanOfHalfSizeCards) {
  const Node* one = RoleLayer::createThumbs(cards("K"), false, 0);
  EXPECT_EQ(one->size(), Size(CardW / 2, CardH / 2));
  const Node* five = RoleLayer::createThumbs(cards("KKKKK"), false, 0);
  // Five cards make four steps of 19, which is 76, and the last card adds its whole width of 65,
  // so the fan is 141 wide.
  EXPECT_FLOAT_EQ(five->width(), 76 + CardW / 2);
  // No cards give null rather than an empty fan, so a caller has to check before using the result.
  EXPECT_EQ(RoleLayer::createThumbs({}, false, 0), nullptr);
}

// A play laid out ahead for a seat is the very fan that the seat shows when that play comes, and not one of other
// cards; the local seat lays nothing out.
TEST_F(SeatLayer, APlayLaidOutAheadIsShownAsItStandsWhenThatPlayComes) {
  seatEveryone();
  // Finds the fan through the first card's id and returns that card's parent, or null when no such
  // card is shown. A fan that is laid out but still hidden is skipped, which is how the check
  // before the play can expect null although the fan exists.
  const auto fanOf = [this](const Cards& ids) -> const Node* {
    for (const Card* card : all<Card>(layer)) {
      if (card->getCardID() == ids.front()) return card->parent();
    }
    return nullptr;
  };
  send("PREPARE_CARD_PLAYED", PlayVO::create(2, cards("KKK")));
  const Node* ahead = layer->playLaidOut(2);
  ASSERT_NE(ahead, nullptr);
  EXPECT_EQ(fanOf(cards("K")), nullptr);
  play(2, "KKK");
  // The addresses are compared, not the cards: an equal fan built a second time would fail here.
  EXPECT_EQ(fanOf(cards("K")), ahead);
  EXPECT_EQ(layer->playLaidOut(2), nullptr);

  // The guess is wrong this time: QQ was prepared and JJ comes. The seat must show a new fan of
  // just the two played cards, and the prepared one must no longer be on offer for a later play.
  send("PREPARE_CARD_PLAYED", PlayVO::create(3, cards("QQ")));
  const Node* unplayed = layer->playLaidOut(3);
  play(3, "JJ");
  ASSERT_NE(fanOf(cards("J")), nullptr);
  EXPECT_NE(fanOf(cards("J")), unplayed);
  EXPECT_EQ(fanOf(cards("J"))->childCount(), 2);
  EXPECT_EQ(layer->playLaidOut(3), nullptr);

  send("PREPARE_CARD_PLAYED", PlayVO::create(0, cards("A")));
  EXPECT_EQ(layer->playLaidOut(0), nullptr);
}

TEST_F(SeatLayer, AReplayedHandOfElevenOrMoreLiesInTwoRows) {
  // Ten cards stay in one row at height 0. Thirteen split into 6 below and 7 in the row 60 higher,
  // so the upper row takes the odd card.
  EXPECT_EQ(rows(RoleLayer::createVideoThumbs(cards("3456789TJQ"))), (std::map<float, int>{{0, 10}}));
  EXPECT_EQ(rows(RoleLayer::createVideoThumbs(cards("3456789TJQKA2"))), (std::map<float, int>{{0, 6}, {60, 7}}));
}

// Beside the seat as a play's fan would be, with the rows past the first hanging below it.
TEST_F(SeatLayer, ALongRemainderLiesInRowsOfTenUnderTheFirst) {
  const Node* short_ = RoleLayer::createRemainThumbs(cards("KKKKK"));
  EXPECT_EQ(short_->size(), RoleLayer::createThumbs(cards("KKKKK"), false, 0)->size());
  const Node* long_ = RoleLayer::createRemainThumbs(cards("3333444455556666777788"));
  // The 22 cards fill two rows of ten and leave 2 for the third, each row 48 below the one before:
  // 0, -48, -96.
  EXPECT_EQ(rows(long_), (std::map<float, int>{{-96, 2}, {-48, 10}, {0, 10}}));
  // The size covers the first row only, so 22 cards report the same size as 10 and whatever places
  // the fan by its size puts the first row where a play would lie.
  EXPECT_EQ(long_->size(), RoleLayer::createThumbs(cards("3333444455"), false, 0)->size());
  EXPECT_EQ(RoleLayer::createRemainThumbs({}), nullptr);
}

TEST_F(SeatLayer, ABigJokerWithTheDoubleKillFlagAsksForOneEffectAtMySeat) {
  // Two B cards in one play still raise a single request, and its target is seat 0's place
  // although seat 2 played.
  play(2, "BB", true);
  ASSERT_EQ(recorder.count("SHOW_ANIMATION"), 1);
  const Value request = recorder.last("SHOW_ANIMATION");
  EXPECT_EQ(request["type"].asInt(), 5);
  EXPECT_FLOAT_EQ(request["toX"].asFloat(), game::GameConfig::posRoles[0].x);
  EXPECT_FLOAT_EQ(request["toY"].asFloat(), game::GameConfig::posRoles[0].y);
}

TEST_F(SeatLayer, MyGokiIsAnnouncedToTheBarAndDrawsNothingAtSeatZero) {
  send("SHOW_START");
  // The event carries only a pointer to this option, so the option has to stay alive until the
  // send returns.
  const QVMYPLAYOPTION option{PlayOption::Play, cards("22222"), false};
  send("SHOW_MY_PLAY_OPTION", &option);
  EXPECT_EQ(recorder.count("SHOW_LOCAL_GOKI"), 1);
  // The layer's own role for seat 0 must stay without cards, or the play would be drawn twice once
  // the bar is there too.
  EXPECT_TRUE(all<Card>(layer->getRole(0)).empty());
}

TEST_F(SeatLayer, WithGokiEffectsOffAGokiHasNoCallOut) {
  // The setting lasts from one event to the other, so both plays have the same cards and only the
  // state between them differs.
  send("SHOW_GOKI_INVALID");
  play(1, "22222");
  EXPECT_FALSE(shows("够级"));
  send("SHOW_GOKI_VALIDITY");
  play(2, "22222");
  wait(0.5f);
  EXPECT_TRUE(shows("够级"));
}

TEST_F(SeatLayer, APointAtMySeatStillFliesToTheBar) {
  status(0, 0, 3);
  const Value request = recorder.last("SHOW_ANIMATION");
  EXPECT_EQ(request["type"].asInt(), 1);
  // The flight ends at the middle of the window's width and 100 design units above its foot,
  // scaled by the window's height.
  EXPECT_FLOAT_EQ(request["toX"].asFloat(), win::width() / 2);
  EXPECT_FLOAT_EQ(request["toY"].asFloat(), 100 * win::scaleY);
}

TEST_F(SeatLayer, StatusMarksStandOnAnArcBesideTheHead) {
  status(4, 6, 1);  // burn
  status(4, 8, 1);  // stifle
  // Sorts the marks from top to bottom, because the walk need not meet them in that order.
  auto places = [this] {
    std::vector<Vec2> found;
    for (const RoleStatus* mark : all<RoleStatus>(layer->getRole(4))) found.push_back(mark->position());
    std::ranges::sort(found, [](Vec2 a, Vec2 b) { return a.y > b.y; });
    return found;
  };
  // The marks spread evenly about the head's own height, and all of them move when one is added:
  // two stand at 20 and -20, three at 39, 0 and -39. The x shrinks from 77 to 68 towards the ends,
  // which keeps each about 78 from the centre.
  EXPECT_EQ(places(), (std::vector<Vec2>{{76, 20}, {76, -20}}));
  status(4, 3, 2);  // declare
  EXPECT_EQ(places(), (std::vector<Vec2>{{68, 39}, {77, 0}, {68, -39}}));
  // Seat 1 is on the other side of the table, so its mark stands at the mirrored x; a single mark
  // is level with the head.
  status(1, 6, 1);
  EXPECT_EQ(all<RoleStatus>(layer->getRole(1)).front()->position(), Vec2(-77, 0));
}

TEST_F(SeatLayer, ASeatOutsideTheTableIsIgnored) {
  // One value below the range, one just past the last seat 5, and the marker for no seat: each
  // event that carries a seat must drop them before using them as an index.
  for (const int seat : {-1, 6, Unset}) {
    status(seat, 6, 1);
    play(seat, "KK");
    send("SHOW_STATUS_RANK", RankVO::create(seat, 1));
    send("SHOW_REMAIN_CARDS", PlayVO::create(seat, cards("33")));
    send("SHOW_CARD_PASSED", seat);
  }
  // Seat 0 is a valid seat, but its remaining cards are the bar's to draw, so the layer still
  // shows none.
  send("SHOW_REMAIN_CARDS", PlayVO::create(0, cards("33")));
  EXPECT_TRUE(all<Card>(layer).empty());
}

TEST_F(SeatLayer, MoneyFloatsFromTheGainerToTheLoser) {
  seatEveryone();
  // The two ids are seat numbers here, not user ids: the users at these seats are 102 and 104.
  send("SHOW_GAME_MONEY", ValueMap{{"fromid", 2}, {"toid", 4}, {"money", 30}, {"type", 3}});
  wait(0.5f);
  auto shownIn = [this](int seat, const char* picture) { return find(picture) && layer->getRole(seat)->isShown(); };
  EXPECT_TRUE(shownIn(2, "icon/icon_add.png"));
  EXPECT_TRUE(shownIn(4, "icon/icon_minus.png"));
}

TEST_F(SeatLayer, AnEscapedPlayerIsNotShownAsTakenOver) {
  seatEveryone();
  // The escape tag and the takeover share a seat, and the tag wins while it is up. After it is
  // hidden the takeover is sent anew, so the test does not ask whether the refused notice is
  // remembered.
  send("SHOW_ESCAPE_TAG", int64_t{103});
  send("SHOW_TAKEOVER", int64_t{103});
  EXPECT_TRUE(shows("逃跑"));
  EXPECT_FALSE(shows("托管中"));
  send("HIDE_ESCAPE_TAG", int64_t{103});
  send("SHOW_TAKEOVER", int64_t{103});
  EXPECT_TRUE(shows("托管中"));
}

TEST_F(SeatLayer, AnIdOfMoreThan32BitsIsKnownByItsLowBits) {
  // This is 8589934599, whose lower 32 bits are 7. Events that carry an id in 32 bits name this
  // player as 7, and both the takeover and the leaving have to find him by it.
  constexpr uint64_t Large = (uint64_t{1} << 33) + 7;
  send("SHOW_ROLE", RoleVO::create(2, Large));
  send("SHOW_TAKEOVER", 7);
  EXPECT_TRUE(shows("托管中"));
  send("SHOW_USER_LEAVE", 7);
  // An id of 0 marks the seat as empty again.
  EXPECT_EQ(layer->getRole(2)->getRole()->getUserID(), 0u);
}

TEST_F(SeatLayer, ANaturalPointWaitsForTheDealToEnd) {
  send("SHOW_DEAL_ANIM");
  // The mark arrives during the deal and must be kept back, not dropped: no second status is sent
  // before it is expected to show.
  status(2, 11, 1);
  EXPECT_FALSE(shows("status/sta_natural_point.png"));
  send("SHOW_DEAL_ANIM_FINISH");
  EXPECT_TRUE(shows("status/sta_natural_point.png"));
}

TEST_F(SeatLayer, TouchingAnEmptySeatWhileWatchingOnlyExplains) {
  // Nobody has been seated, so this touches an empty seat. The first touch, by someone who is not
  // watching, must not bring the explanation.
  tap(game::GameConfig::posRoles[3]);
  EXPECT_FALSE(shows("观战状态不能坐下哦"));
  app->viewerModel->setMyViewStatus(ViewerModel::Watching);
  tap(game::GameConfig::posRoles[3]);
  EXPECT_TRUE(shows("观战状态不能坐下哦"));
  app->viewerModel->setMyViewStatus(ViewerModel::NotWatching);
}

TEST_F(SeatLayer, TouchingASeatedPlayerAsksForHisCardWithHisSeat) {
  // The recorder goes on filling this list, so the reference is taken once before the touches and
  // read again after each.
  const auto& asked = recorder.collect<QVDETAILINFO>("SHOW_GAME_USERINFO");
  app->userModel->setMyUserId(100);
  app->userModel->addTableUser(100, 0, 1);
  app->userModel->addTableUser(104, 4, 1);
  seatEveryone();
  tap(game::GameConfig::posRoles[4]);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].displayed.id, 104u);
  EXPECT_EQ(asked[0].seat, 4);

  // A player who is not at the table (a computer of the offline game) has no card.
  tap(game::GameConfig::posRoles[2]);
  EXPECT_EQ(asked.size(), 1u);
}

TEST_F(SeatLayer, TheFirstPlayShowsItsClaimedCardsAtMostAHandful) {
  app->userModel->setMyUserId(100);
  app->userModel->addTableUser(100, 0, 1);
  app->userModel->addTableUser(103, 3, 1);
  app->gameModel->setFstPlayUser(103);
  // Each pair is the claimed count and the number of cards drawn: 100000 is cut to 51 and -4
  // becomes 0. The rounds run on the same seat without clearing it, so they also show that a
  // notice replaces the cards before it: 51 after the 3, not 54.
  for (const auto& [claimed, shown] : {std::pair{3, 3}, {100000, 51}, {-4, 0}}) {
    app->gameModel->setCardFirstPlay({cards("3")[0], claimed});
    send("NTF_FIRST_PLAY");
    EXPECT_EQ(all<Card>(layer->getRole(3)).size(), static_cast<size_t>(shown)) << claimed;
  }
}

// Each hand shows the seats anew, but a face, a name and a badge that stay are not made again; a changed face, badge
// or another player shows at once.
TEST_F(SeatLayer, AFaceAndABadgeThatStayFromHandToHandAreKept) {
  app->gameModel->setOnlineGame(true);
  app->gameModel->setAntiCheat(GameModel::AllDetails, 0);
  app->userModel->setMyUserId(100);
  // Fills only the user model; the seat learns of the player from the role event that follows.
  const auto sit = [](int seat, uint64_t id, int face, const char* nick) {
    app->userModel->addTableUser(id, seat, 1);
    app->userModel->updateUserInfo({.id = id, .avatar = config::getCommonAvatarName(face), .nick = nick});
  };
  for (const int seat : AllSeats) {
    sit(seat, 100 + seat, seat, str_format("玩家%d", seat).c_str());
    send("SHOW_ROLE", RoleVO::create(seat, 100 + seat));
  }
  // The bounds-checked at(0) throws when a seat shows no face, so the test fails there instead of
  // reading past an empty list.
  const auto faceOf = [this](int seat) { return all<Avatar>(layer->getRole(seat)).at(0); };
  const auto pictureOf = [this](int seat) {
    std::set<std::string> pictures;
    for (Sprite* sprite : all<Sprite>(layer->getRole(seat))) pictures.insert(sprite->describe().picture);
    return pictures;
  };
  app->userShowInfoModel->addUserShowInfo(102, {.userid = 102, .viplevel = 3, .viptype = 2});
  const auto badgeOf = [this](int seat) { return all<MemberNameplateNode>(layer->getRole(seat)).at(0); };
  send("SHOW_START");
  // The first start builds the face and the badge, and the second one must leave the same nodes in
  // place, so their addresses are compared.
  Avatar* kept = faceOf(2);
  MemberNameplateNode* keptBadge = badgeOf(2);
  send("SHOW_START");
  EXPECT_EQ(faceOf(2), kept);
  EXPECT_EQ(badgeOf(2), keptBadge);
  EXPECT_TRUE(shows("玩家2"));

  const std::string plate = config::getMemberNameplate(2, 3, 0);
  app->userShowInfoModel->addUserShowInfo(102, {.userid = 102, .viplevel = 4, .viptype = 2});
  send("SHOW_START");
  // If both levels had the same picture, the two checks below could not tell the old badge from
  // the new one.
  ASSERT_NE(config::getMemberNameplate(2, 4, 0), plate);
  EXPECT_FALSE(pictureOf(2).contains(plate));
  EXPECT_TRUE(pictureOf(2).contains(config::getMemberNameplate(2, 4, 0)));

  app->userModel->updateUserInfo({.id = 102, .avatar = config::getCommonAvatarName(7), .nick = "玩家2"});
  // The model alone changes nothing on the seat; this event carries the new face there without
  // another start of the hand.
  send("SHOW_USER", UserVO::create(app->userModel->getDisplayedInfo(102)));
  EXPECT_NE(faceOf(2), kept);
  EXPECT_TRUE(pictureOf(2).contains(config::getCommonFaceName(7)));

  // The newcomer has the same face number as the player before him, so only the id and the name
  // can bring the change.
  sit(3, 200, 3, "新来的");
  send("SHOW_ROLE", RoleVO::create(3, 200));
  send("SHOW_START");
  EXPECT_TRUE(shows("新来的"));
  EXPECT_FALSE(shows("玩家3"));
  app->gameModel->setOnlineGame(false);
}

TEST_F(SeatLayer, WithDetailsHiddenOnlineOthersAreFacelessAndNameless) {
  app->gameModel->setOnlineGame(true);
  app->gameModel->setAntiCheat(GameModel::NoDetails, 0);
  app->userModel->setMyUserId(100);
  app->userModel->addTableUser(100, 0, 1);
  seatEveryone();
  send("SHOW_START");
  // Five is the six seats without the player's own: each of the others shows this picture in place
  // of a face.
  EXPECT_EQ(std::ranges::count_if(all<Sprite>(layer),
                                  [](Sprite* s) { return s->describe().picture == "card/card_type_1.png"; }),
            5);
  // A name that tells the place at the table stands in for the nickname.
  EXPECT_TRUE(shows("下家"));
  EXPECT_FALSE(shows("玩家1"));
  shot("details_hidden");
  app->gameModel->setOnlineGame(false);
}

// Has the player's bar alone on the scene. The bar starts hidden and the search leaves out hidden
// nodes, so tests send the start of the hand before they look for marks or pictures.
class SeatBar : public Seats {
 protected:
  SeatBar() { bar = show(RoleBar::create()); }
  RoleBar* bar;
};

TEST_F(SeatBar, StaysHiddenUntilTheHandStartsAndIgnoresOtherSeats) {
  send("SHOW_ROLE", RoleVO::create(2, 102));
  EXPECT_TRUE(all<Role>(bar).empty());
  send("SHOW_ROLE", RoleVO::create(0, 100));
  EXPECT_FALSE(bar->isShown());
  send("SHOW_START");
  EXPECT_TRUE(bar->isShown());
  EXPECT_EQ(all<Role>(bar).size(), 1u);
}

TEST_F(SeatBar, StatusMarksLineUpInTheOrderTheyCame) {
  send("SHOW_START");
  // The order sent is neither rising nor falling by type, so a bar that sorted its marks by type
  // would fail.
  for (const int type : {8, 0, 6}) status(0, type, 1);
  std::vector<RoleStatus*> marks = all<RoleStatus>(bar);
  ASSERT_EQ(marks.size(), 3u);
  std::ranges::sort(marks, {}, [](const RoleStatus* mark) { return mark->position().x; });
  EXPECT_EQ(marks[0]->getKind(), RoleStatus::Stifle);
  EXPECT_EQ(marks[1]->getKind(), RoleStatus::Point);
  // The first mark stands at 520 and each further one 60 to the right, both scaled by the window's
  // width; sorting by x beforehand makes the indexes mean places.
  EXPECT_FLOAT_EQ(marks[0]->position().x, 520 * win::scaleX);
  EXPECT_FLOAT_EQ(marks[2]->position().x - marks[1]->position().x, 60 * win::scaleX);
}

TEST_F(SeatBar, ADeclareWithoutCountIsSilentAndUnmarked) {
  send("SHOW_START");
  status(0, 3, 0);
  EXPECT_TRUE(all<RoleStatus>(bar).empty());
  EXPECT_FALSE(shows("宣点"));
}

TEST_F(SeatBar, OnlyAGokiShowsTheWantDoorMark) {
  send("SHOW_START");
  PlayVO* plain = PlayVO::create(0, cards("55"));
  // Both plays carry the same request, so the mark's absence here and its presence below can only
  // come from the cards.
  plain->setWantDoor(true, 2);
  send("SHOW_CARD_PLAYED", plain);
  EXPECT_FALSE(shows("card/card_set_2.png"));
  PlayVO* goki = PlayVO::create(0, cards("22222"));
  goki->setWantDoor(true, 2);
  send("SHOW_CARD_PLAYED", goki);
  EXPECT_TRUE(shows("card/card_set_2.png"));
}

TEST_F(SeatBar, MoneyBetweenOtherSeatsFloatsNothing) {
  send("SHOW_START");
  send("SHOW_GAME_MONEY", ValueMap{{"fromid", 2}, {"toid", 4}, {"money", 30}, {"type", 3}});
  wait(0.5f);
  EXPECT_FALSE(shows("icon/icon_add.png"));
  send("SHOW_GAME_MONEY", ValueMap{{"fromid", 0}, {"toid", 4}, {"money", 30}, {"type", 3}});
  wait(0.5f);
  EXPECT_TRUE(shows("icon/icon_add.png"));
}

TEST_F(Seats, ASpectatorCellMarksWatchersAndTheOwnerAtOnlineTablesOnly) {
  QVDISPLAYEDINFO info;
  info.id = 300;
  RoleOnlooking* cell = show(RoleOnlooking::create());
  place(cell).at(win::center());
  cell->setUserVo(UserVO::create(info));
  EXPECT_EQ(cell->getUser()->getDisplayedInfo().id, 300u);
  EXPECT_FALSE(shows("icon/icon_viewer.png"));

  app->gameModel->setOnlineGame(true);
  // The user is at the table but in no seat, which is what makes him a watcher.
  app->userModel->addTableUser(300, Unset, 2);
  QVUSERSHOWINFO badges;
  badges.owner = 1;
  app->userShowInfoModel->addUserShowInfo(300, badges);
  // The same user is set again because the cell has to read the models anew: they were filled
  // after the first call.
  cell->setUserVo(UserVO::create(info));
  EXPECT_TRUE(shows("icon/icon_viewer.png"));
  EXPECT_TRUE(shows("icon/icon_roomowner.png"));
  // Removing the highlight before there was one must do no harm to the one set next.
  cell->unselectHighlight();
  cell->selectHighlight();
  EXPECT_TRUE(shows("bg/bg_select_head.png"));
  app->gameModel->setOnlineGame(false);
}

}  // namespace

namespace {

class SeatCounts : public Seats, public testing::WithParamInterface<Size> {
 protected:
  // GetParam is static, so it can be read here for the first base, before the base that offers it
  // is constructed.
  SeatCounts() : Seats(GetParam()) {}
};

// The count that pops up beside a play of five or more cards covers neither that play nor another seat's, nor a
// head, a name or a mark of any seat, at each window shape, for a round of short plays and one of long plays.
TEST_P(SeatCounts, APlaysCountCoversNothingThatAPlayerReads) {
  show(RoleLayer::create());
  RoleBar* bar = show(RoleBar::create());
  // No start of the hand is sent in this test, so the bar is made visible by hand.
  bar->setVisible(true);
  seatEveryone();
  for (const bool isLong : {false, true}) {
    for (const int seat : AllSeats) {
      send("SHOW_REMAINCARD_LESSTEN", ValueMap{{"seat", seat}, {"count", 6}});
      status(seat, RoleStatus::Point, 1);
      // Six cards or thirteen: both are past the five from which a count pops up, and the long
      // play spreads wider beside the seat.
      play(seat, isLong ? "3333344445555" : "333333");
    }
    wait(0.6f);
    shot(str_format("seat_counts_%d_%s", int(GetParam().width), isLong ? "long" : "short"));
    const std::vector<engine::inspection::Sight> sights = engine::inspection::sights();
    const auto isCount = [](const engine::inspection::Sight& sight) {
      return sight.description.picture.starts_with("anim/cardnum/");
    };
    // The pictures of one count share a parent, so the set holds one entry per seat however many
    // digits a count has.
    std::set<const Node*> counts;
    for (const auto& count : sights) {
      if (!isCount(count)) continue;
      counts.insert(count.node->parent());
      for (const auto& other : sights) {
        const std::string& picture = other.description.picture;
        const bool card = picture == "card/card_blank.png";
        const bool read = !isCount(other) && (!other.description.text.empty() || picture.starts_with("face/") ||
                                              picture.starts_with("status/") || card);
        const engine::Rect common = count.box.intersection(other.box);
        // An overlap counts only when it is more than 3 wide and more than 3 high: a strip 3 by 40
        // passes, a patch of 4 by 4 fails.
        if (read && common.size.width > 3 && common.size.height > 3) {
          ADD_FAILURE() << (isLong ? "long" : "short") << ": the count at " << count.box.center().x << ","
                        << count.box.center().y << " covers " << other.description.text << picture << " at "
                        << other.box.center().x << "," << other.box.center().y;
        }
      }
    }
    // Without this check a scene that shows no counts would pass, since nothing would be compared.
    EXPECT_EQ(counts.size(), 6u);
    // The counts of the short plays have to be gone before the next round, which again expects
    // exactly six.
    wait(3);
  }
}

// A mark's number reads on the table's side of its badge, off every head, name and card: the right-hand seats' and the
// top seat's marks stand left of their heads, so their numbers go further left; and of two marks beside a side seat's
// short play, the upper one's number stays under the play's foot.
TEST_P(SeatCounts, AMarksNumberCoversNoHeadNameOrCard) {
  show(RoleLayer::create());
  seatEveryone();
  const auto expectNumbersClear = [](int expected) {
    const std::vector<engine::inspection::Sight> sights = engine::inspection::sights();
    int numbers = 0;
    for (const auto& number : sights) {
      if (number.description.picture != "num/num_red_stroke.png") continue;
      ++numbers;
      for (const auto& other : sights) {
        const std::string& picture = other.description.picture;
        const bool read = !other.description.text.empty() || picture.starts_with("face/") ||
                          picture == "bg/head_default.png" || picture == "card/card_blank.png";
        const engine::Rect common = number.box.intersection(other.box);
        // A number is itself a sight with text, so it would cover itself unless its own node were
        // left out. Numbers of other marks are still compared.
        if (read && other.node != number.node && common.size.width > 3 && common.size.height > 3) {
          ADD_FAILURE() << "the number " << number.description.text << " at " << number.box.center().x << ","
                        << number.box.center().y << " covers " << other.description.text << picture << " at "
                        << other.box.center().x << "," << other.box.center().y;
        }
      }
    }
    EXPECT_EQ(numbers, expected);
  };
  for (const int seat : AllSeats) {
    status(seat, StatusKind::PointOpened, 1);
    status(seat, StatusKind::Stifles, 3);
    status(seat, StatusKind::Burns, 12);
  }
  // Only the counts 3 and 12 are written out, as a count of 1 has no number: two numbers at each
  // of five seats. The bar is not on the scene, so seat 0 adds none.
  expectNumbersClear(2 * 5);
  send("SHOW_START");
  for (const int seat : seatsAfter(LocalSeat)) {
    play(seat, "KK");
    status(seat, StatusKind::Burns, 2);
    status(seat, StatusKind::Stifled, 1);
  }
  // The start has cleared the earlier marks, so only the burns of 2 carry a number, one for each
  // seat but the local one.
  expectNumbersClear(5);
}

// Every seat's medal of its rank stands whole inside the window, the player's in the bar's corner too.
TEST_P(SeatCounts, EveryRankMedalStandsWhole) {
  show(RoleLayer::create());
  RoleBar* bar = show(RoleBar::create());
  bar->setVisible(true);
  seatEveryone();
  for (const int seat : AllSeats) send("SHOW_STATUS_RANK", RankVO::create(seat, seat));
  int medals = 0;
  // Walks the whole scene, because five medals are in the layer and the player's is in the bar.
  // The total of 6 also rules out that seat 0's is drawn in both.
  scene()->walk([&](Node& node) {
    if (!node.isShown() || !node.describe().picture.starts_with("result/rlt_rank_")) return;
    ++medals;
    const engine::Rect box = node.worldBounds();
    EXPECT_GE(box.left(), 0) << node.describe().picture;
    EXPECT_LE(box.right(), win::width()) << node.describe().picture;
    EXPECT_GE(box.bottom(), 0) << node.describe().picture;
  });
  EXPECT_EQ(medals, 6);
}

// What the player still holds at the hand's end stands where his hand stood, at the size of the others' remainders,
// and all its rows above the strip of the seat bar.
TEST_P(SeatCounts, MyRemainderStandsAsSmallAsTheOthersAboveTheBar) {
  RoleLayer* layer = show(RoleLayer::create());
  RoleBar* bar = show(RoleBar::create());
  bar->setVisible(true);
  seatEveryone();
  // Seat 2's remainder only serves as the measure for the card width below.
  send("SHOW_REMAIN_CARDS", PlayVO::create(2, cards("KKQ9743")));
  const std::vector<Card*> others = all<Card>(layer->getRole(2));
  ASSERT_FALSE(others.empty());
  for (const char* left : {"3", "AAKKQQJJT99887766554433AAKKQQJJT"}) {
    send("SHOW_REMAIN_CARDS", PlayVO::create(0, cards(left)));
    const std::vector<Card*> mine = all<Card>(bar);
    // Each card is one letter, so the text's length is the number of cards. On the second pass it
    // also shows that the lone 3 was replaced, not added to.
    ASSERT_EQ(mine.size(), std::strlen(left));
    // The limits start at the opposite edges, so the first card sets both. Their mean is the
    // middle of the whole hand, whatever the number of rows.
    float leftmost = win::width(), rightmost = 0;
    for (const Card* card : mine) {
      const engine::Rect box = card->worldBounds();
      EXPECT_NEAR(box.size.width, others.front()->worldBounds().size.width, 0.5f);
      EXPECT_GT(box.bottom(), 40 * win::scaleY) << left;
      EXPECT_LT(box.top(), win::height() / 2) << left;
      leftmost = std::min(leftmost, box.left());
      rightmost = std::max(rightmost, box.right());
    }
    EXPECT_NEAR((leftmost + rightmost) / 2, win::width() / 2, 1) << left;
  }
  send("EVT_GAME_READY");
  EXPECT_TRUE(all<Card>(bar).empty());
}

// The shapes are 4:3, 16:9 and 19.5:9, and each test of the suite runs once for each.
INSTANTIATE_TEST_SUITE_P(Sizes, SeatCounts,
                         testing::Values(Size{1024, 768}, Size{1920, 1080}, Size{2340, 1080}));

}  // namespace

namespace {

class BarShapes : public Seats, public testing::WithParamInterface<Size> {
 protected:
  BarShapes() : Seats(GetParam()) {}
};

// At an online table each balance's "+" stands on its own bar, not past its end, and the player's marks stand clear
// of the bars and their "+", at each window shape.
TEST_P(BarShapes, TheBuyButtonsStandOnTheirBarsAndTheMarksBesideThem) {
  // The flag is set before the bar exists, so the bar is both built and started as at an online
  // table.
  app->gameModel->setOnlineGame(true);
  show(RoleBar::create());
  send("SHOW_ROLE", RoleVO::create(0, 100));
  send("SHOW_START");
  status(0, RoleStatus::Point, 1);
  wait(0.5f);
  std::vector<engine::Rect> bars;
  std::vector<engine::Rect> buttons;
  std::vector<engine::Rect> marks;
  for (const auto& sight : engine::inspection::sights()) {
    const std::string& picture = sight.description.picture;
    if (picture == "bg/bg_qdou.png") bars.push_back(sight.box);
    if (picture == "button/btn_charge.png") buttons.push_back(sight.box);
    if (picture.starts_with("status/")) marks.push_back(sight.box);
  }
  // These checks stop the test at a wrong number, because the loops below index the first two bars
  // and buttons directly.
  ASSERT_EQ(bars.size(), 2u);
  ASSERT_EQ(buttons.size(), 2u);
  ASSERT_EQ(marks.size(), 1u);
  for (const engine::Rect& button : buttons) {
    EXPECT_TRUE(std::ranges::any_of(bars, [&](const engine::Rect& bar) {
      // Compares only the horizontal extent, with 1 of slack at each end for rounding.
      return button.left() >= bar.left() - 1 && button.right() <= bar.right() + 1;
    })) << "the + at " << button.center().x << " runs past its bar";
  }
  for (const engine::Rect& mark : marks) {
    for (const engine::Rect& bar : {bars[0], bars[1], buttons[0], buttons[1]}) {
      const engine::Rect common = mark.intersection(bar);
      // There is no tolerance here, unlike in the tests of the counts: any shared area fails,
      // while edges that just touch have a width or height of 0 and pass.
      EXPECT_FALSE(common.size.width > 0 && common.size.height > 0)
          << "the mark at " << mark.center().x << " lies on the bar or + at " << bar.center().x;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BarShapes, testing::Values(Size{1024, 768}, Size{1920, 1080}, Size{2340, 1080}));

}  // namespace
