/*
 * Feeds reply bodies to WebManager's operations and checks the results their callbacks receive.
 * All tests go through resultOf, which sets the body as the server's answer, starts the operation,
 * lets the request finish and hands back a copy of the result. The bodies mix good entries with
 * wrong types, repeated keys and missing parts, so the expected values show which rule a field
 * follows. Many fields look alike but are read differently by different operations, so a change to
 * shared reading code should be held against several of these tests.
 */
#include "Tests/support/WebFixture.h"
#include "web/results/Activity.h"
#include "web/results/Compete.h"
#include "web/results/Dozez.h"
#include "web/results/Exchange.h"
#include "web/results/Family.h"
#include "web/results/GuessCards.h"
#include "web/results/Login.h"
#include "web/results/Mail.h"
#include "web/results/Mammon.h"
#include "web/results/Member.h"
#include "web/results/Payment.h"
#include "web/results/Privy.h"
#include "web/results/Rank.h"
#include "web/results/Replay.h"
#include "web/results/Room.h"
#include "web/results/Rozaze.h"
#include "web/results/Shop.h"
#include "web/results/SignIn.h"
#include "web/results/Task.h"

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

// The replies whose reading is more than a key for a field.
class Replies : public WebFixture {
 protected:
  // What an operation makes of the body.
  template <class Result, class... Parameters, class... Arguments>
  Result resultOf(const std::string& body, bool (WebManager::*operation)(Parameters...), Arguments... arguments) {
    // Answers whatever path the operation asks for, so the tests do not depend on addresses.
    server.replyToOthers(body);
    // Stays at its defaults if the callback never comes. Copied because the callback gets a
    // reference.
    Result copy;
    (app->webManager->*operation)(arguments..., [&copy](const Result& result) { copy = result; });
    finishHttpRequests();
    return copy;
  }
};

TEST_F(Replies, LoginGathersItsPartsEvenFromARefusal) {
  const auto login = resultOf<LoginResult>(R"({"code": 5, "id": 18446744073709551615, "nick": "我", "isplay": 2,
      "session_key": "s", "verifytoken": "mine", "wxuserinfo": {"verifytoken": "wx"},
      "connsvrd": {"ip": "10.0.0.1", "port": 9000}, "vipinfo": {"islimit": 1, "privilege": {"pausetime": 3}},
      "myfamily": {"id": 8, "short": "族", "owner": 5000000000, "maxcnt": 50},
      "memberinfo": {"familycopper": 12, "authority": 2}, "realnameinfo": {"id": "37", "adult": true},
      "experienceinfo": {"status": 1, "lefttime": 60}})",
                                           &WebManager::doGuestLogin);
  EXPECT_EQ(login.userinfo.id, UINT64_MAX);
  EXPECT_EQ(login.userinfo.nick, "我");
  // Flags follow different rules: isplay is true for 2, while islimit below stays false for the
  // number 1.
  EXPECT_TRUE(login.isplay);
  // Both objects have a "verifytoken"; the inner one goes to a field of its own and does not
  // replace the outer.
  EXPECT_THAT(std::tie(login.session_key, login.verifytoken, login.wxverifytoken), FieldsAre("s", "mine", "wx"));
  EXPECT_THAT(login.connsvrd, FieldsAre("10.0.0.1", 9000));
  EXPECT_THAT(std::tie(login.vipinfo.islimit, login.vipinfo.pausetime), FieldsAre(false, 3));
  // The owner's id needs more than 32 bits. The reply's "maxcnt" of 50 is not taken over here.
  EXPECT_THAT(std::tie(login.myfamily.short_, login.myfamily.owner, login.myfamily.maxcnt),
              FieldsAre("族", 5'000'000'000u, 0));
  EXPECT_THAT(std::tie(login.familycopper, login.authority), FieldsAre(12, 2));
  EXPECT_THAT(login.realnameinfo, FieldsAre("37", "", 0, "", "", true));
  EXPECT_THAT(std::tie(login.experiencestatus, login.experiencelefttime), FieldsAre(1, 60));
}

TEST_F(Replies, ARoomGetsItsDefaultsOnlyWhenItIsThere) {
  const auto rooms = resultOf<GetRoomInfoResult>(R"({"rooms": [
      {"playtype": 2, "tribute": 5, "hidedetail": {"game": 1, "score": 0, "x": 9}},
      {"playtype": 1, "cheatlevel": 2, "hacklevel": 1}, 7]})",
                                                 &WebManager::doGetRoomInfo)
                         .rooms;
  ASSERT_THAT(rooms, SizeIs(3));
  const auto switches = [](const PKROOM& room) {
    return std::tuple(room.cheatlevel, room.hacklevel, room.doublekill, room.tribute);
  };
  // Missing levels become 1 and 3. Neither room sends "doublekill": the one of play type 2 gets
  // it, the one of type 1 does not. Any tribute above zero, here 5, counts as on.
  EXPECT_THAT(switches(rooms[0]), FieldsAre(1, 3, true, true));
  EXPECT_THAT(switches(rooms[1]), FieldsAre(2, 1, false, false));
  // The 7 is no object, but it still takes a place in the list, as a room without the defaults.
  EXPECT_THAT(switches(rooms[2]), FieldsAre(0, 0, false, false));
  // "x" is not a known detail and is dropped, whereas a known one with the value 0 stays.
  EXPECT_THAT(rooms[0].hidedetail, ElementsAre(Pair("game", 1), Pair("score", 0)));
}

TEST_F(Replies, MoneyTablesListEachPlayTypeOnce) {
  const auto config = resultOf<PrivyMoneyCommonConfigResult>(
      R"({"plays": [{"playtype": 3, "jg": 1, "btmoneys": [10, 20]}, {"playtype": 1, "jg": 2}, {"playtype": 3}]})",
      &WebManager::doGetPrivyMoneyCommonConfig);
  EXPECT_EQ(config.privytype, kMoneyPrivyType);
  // Play types are sorted and listed once, but the plays themselves keep all three entries in the
  // order of the reply. Of the "jg" values, 1 is true and 2 is not.
  EXPECT_THAT(config.playtypes, ElementsAre(1, 3));
  EXPECT_THAT(config.plays, ElementsAre(FieldsAre(3, true, ElementsAre(10, 20)), FieldsAre(1, false, IsEmpty()), _));
}

TEST_F(Replies, EachWayToAPrivateTableFindsItsRoomAndRules) {
  // The room's id comes in three places with different values, 11, 21 and 99, so the results tell
  // which place an operation reads.
  const std::string body = R"({"matchinfo": {"roomid": 11, "tableid": 12}, "roomid": 21, "tableid": 22, "nick": "主",
      "roominfo": {"roomid": 99, "playtype": 1, "totalgames": 8, "card": 3}, "privytype": 2,
      "rulelist": [{"ruleid": 4, "modify": 1, "options": [{"id": 6, "name": "六"}]}],
      "options": "CgQIARACCgQIBRAA", "proplist": [{"propid": 1019, "changenum": -3, "propnum": 7}]})";

  const auto created = resultOf<PrivyCardCreateResult>(body, &WebManager::doPrivyCardCreate, QVPRIVYGAME{});
  // A created table takes its ids from "matchinfo" and its play type from "roominfo".
  EXPECT_THAT(std::tie(created.room.roomid, created.matchinfo.tableid, created.playconf.playtype),
              FieldsAre(11, 12, 1));
  // The cost is filled from "roominfo" too: 8 games and 3 cards.
  EXPECT_THAT(created.privygame.cost, FieldsAre(8, 3, 0, 0, 0, 0));
  EXPECT_THAT(created.playconf.rules, ElementsAre(FieldsAre(4, "", ElementsAre(FieldsAre(6, "六")), 0, true)));
  // These pairs come out of the encoded "options" text at the top level, not out of the rule's own
  // "options" list.
  EXPECT_THAT(created.ruledata, ElementsAre(FieldsAre(1, 2), FieldsAre(5, 0)));
  EXPECT_THAT(created.props, ElementsAre(FieldsAre(1019, -3, 7)));

  const auto watched = resultOf<PrivyWatchGameResult>(body, &WebManager::doWatchGamePrivy, 1);
  // A watched table takes the ids at the top level, and its play type is the 2 of "privytype", not
  // the 1 in "roominfo".
  EXPECT_THAT(std::tie(watched.room.roomid, watched.matchinfo.tableid, watched.playconf.playtype),
              FieldsAre(21, 22, 2));

  const auto summary = resultOf<PrivyRoomInfoResult>(body, &WebManager::doGetPrivyRoomInfo, 1).roominfo;
  // The top-level id wins over the 99 inside "roominfo", and the name is the "nick".
  EXPECT_THAT(std::tie(summary.roomid, summary.name, summary.totalgames), FieldsAre(21, "主", 8));

  // The second text is the one above cut after 12 of its 16 characters; its beginning is not used,
  // and the rules stay empty.
  for (const std::string options : {"not Base64", "CgQIARACCgQI"}) {
    const auto bare = resultOf<PrivyRoomInfoResult>(R"({"roomid": 21, "watchnum": 2, "options": ")" + options + "\"}",
                                                    &WebManager::doGetPrivyRoomInfo, 1);
    // Without "roominfo" the room is not filled at all, so its id is 0 although the reply has 21
    // at the top level. "watchnum" does not depend on it.
    EXPECT_THAT(std::tie(bare.roominfo.roomid, bare.watchnum, bare.ruledata), FieldsAre(0, 2, IsEmpty()));
  }
}

TEST_F(Replies, ReplaysAreGroupedIntoRuns) {
  const auto list = resultOf<GetGameVideoListResult>(R"({"code": 0, "playinfolist": [
      {"currcnt": 3}, {"currcnt": 2}, {"currcnt": 9}, {"currcnt": 8, "roominfo": {"totalgames": 8}}, {"currcnt": 7},
      {"currcnt": 6, "escape": 1}, {"currcnt": 6}]})",
                                                     &WebManager::doGetGameVideoList);
  std::string groups;
  for (const QVPLAYBACKCONFIG& hand : list.items) groups += hand.group ? 'a' : 'b';
  // The mark flips where a new run begins. 3 and 2 count down together; 9 is higher and starts a
  // run. 8 would follow 9, but it equals its "totalgames" and starts one, which 7 continues. 6
  // would follow 7, but its "escape" sets it apart, and the second 6 is not lower than the first.
  EXPECT_EQ(groups, "aabaaba");
}

TEST_F(Replies, TheThreeReplayReadersDiffer) {
  const std::string hand =
      R"({"rank": 2, "props": [{"propid": 5}], "roominfo": {"tribute": -1, "totalgames": 8}, "guesscard": {"totalgames": 4}})";
  // The same hand is sent in both places, so differences in the results come from the readers and
  // not from the data.
  const std::string body = R"(, "playinfo": )" + hand + R"(, "playinfolist": [)" + hand + "]}";
  const auto seen = [](const QVPLAYBACKCONFIG& hand) {
    const QVVIDEOROOMINFO& room = hand.roominfo;
    return std::tuple(hand.rank, hand.props.size(), room.tribute, room.totalgames, room.cheatlevel, hand.guesstype,
                      hand.guesstotalgames);
  };
  const std::string success = R"({"code": 0)" + body;
  const std::string refusal = R"({"code": 1)" + body;
  EXPECT_THAT(seen(resultOf<GetGameVideoListResult>(success, &WebManager::doGetGameVideoList).items.at(0)),
              FieldsAre(2, 1, false, 8, 1, -1, 4));
  EXPECT_THAT(seen(resultOf<GetVideoAbstractResult>(success, &WebManager::doGetVideoAbstract, "")),
              FieldsAre(2, 0, true, 8, 1, -1, 4));
  EXPECT_THAT(seen(resultOf<GetGameVideoResult>(success, &WebManager::doGetGameVideo, "")),
              FieldsAre(0, 0, true, 0, 1, -1, 0));
  EXPECT_THAT(seen(resultOf<GetVideoAbstractResult>(refusal, &WebManager::doGetVideoAbstract, "")),
              FieldsAre(0, 0, false, 0, 0, -1, 0));
}

TEST_F(Replies, NumbersSentAsNamesOrStrings) {
  const auto claim = resultOf<TaskRewardResult>(R"({"tasks": [5], "reward": {"900": 2, " -7x": 1, "abc": 3}})",
                                                &WebManager::doGetTaskReward, 1);
  // An entry that is no object still counts as a task.
  EXPECT_THAT(claim.items, SizeIs(1));
  // The names are read as numbers as far as they go: " -7x" gives -7 and "abc" gives 0. The order
  // is that of the reply, not of the ids.
  EXPECT_THAT(claim.rewards, ElementsAre(FieldsAre(900, 2), FieldsAre(-7, 1), FieldsAre(0, 3)));

  const auto mammon = resultOf<MammonConfigResult>(R"({"depositmoney": 70, "grades": [{"type": 1, "depositmoney": 5}],
      "awards": [{"seq": 1, "award": [{"id": "800", "num": 9}]}, {"seq": 1}]})",
                                                   &WebManager::doGetMammonConfig, 0);
  // The 70 at the top level is used, not the grade's own "depositmoney" of 5.
  EXPECT_THAT(mammon.items, ElementsAre(FieldsAre(1, 70, 0, IsEmpty())));
  // Of the two sets with "seq" 1 the second, without awards, does not replace the first. The id
  // sent as the string "800" becomes a number.
  EXPECT_THAT(mammon.awardsets, ElementsAre(Pair(1, FieldsAre(1, ElementsAre(FieldsAre(800, 9))))));

  EXPECT_EQ(resultOf<GetRankResult>(R"({"ranktype": "3"})", &WebManager::doGetRankInfo, 0).ranktype, 3);
}

TEST_F(Replies, OfTwoEntriesWithOneKeyTheFirstHolds) {
  const auto wheel = resultOf<RozazeConfigResult>(R"({"awards": [{"seq": 2, "id": 800}, {"seq": 2, "id": 900}],
      "grades": [{"type": 1, "cost": {"id": 800, "num": 5}, "multiple": [1, 10]}, {"type": 1, "multiple": [3]}]})",
                                                  &WebManager::doGetRozazeConfig, 0);
  EXPECT_EQ(wheel.grades.at(1).costnum, 5);
  // The second grade of type 1 neither replaces [1, 10] with its [3] nor adds to it.
  EXPECT_THAT(wheel.multiples, ElementsAre(Pair(1, ElementsAre(1, 10))));
  EXPECT_THAT(wheel.items, ElementsAre(Pair(2, FieldsAre(2, 800, 0))));

  const auto discounts =
      resultOf<GetDiscountResult>(
          R"({"list": [{"method": 13, "discount": 0.75}, {"method": 13, "discount": 0.5}, {"method": 11, "discount": 1}]})",
          &WebManager::doGetDiscounts)
          .discounts;
  // Method 13 keeps its first discount, 0.75. The map lists the methods by key, so 11 comes first
  // although it was sent last.
  EXPECT_THAT(discounts, ElementsAre(Pair(PayType::Alipay, 1), Pair(PayType::WeChat, 0.75f)));
}

TEST_F(Replies, ARefusedPurchaseStillBringsTheShop) {
  const std::string rest = R"(, "coin": 9, "props": [{"propid": 800, "propnum": 4}],
      "cfg": {"ver": 6, "content": [{"id": "p", "zhekou": 8, "firstreward": {"1010": 2, "800": 5000}}]}})";
  const auto buy = [this](const std::string& body) {
    return resultOf<ShopBuyItemResult>(body, &WebManager::doShopbuyItem, "p", 0, 1, 1);
  };

  const auto refused = buy(R"({"code": 1)" + rest);
  // A refusal drops the coins and props but keeps the catalogue, so that the shop can still be
  // shown.
  EXPECT_THAT(std::tie(refused.coin, refused.props, refused.hascfg, refused.ver), FieldsAre(0, IsEmpty(), true, 6));
  // The rewards stay in the order of the reply, with 1010 before 800; sorting by id would turn
  // them round.
  EXPECT_THAT(refused.items.at(0).firstreward, ElementsAre(FieldsAre(1010, 2), FieldsAre(800, 5000)));
  const auto bought = buy(R"({"code": 0)" + rest);
  EXPECT_THAT(std::tie(bought.coin, bought.props), FieldsAre(9, ElementsAre(FieldsAre(800, 4))));
  // A catalogue that is null counts as none.
  EXPECT_FALSE(buy(R"({"code": 0, "cfg": null})").hascfg);
}

TEST_F(Replies, MemberLevelsCountByPositionAndHideTheirGiftBags) {
  const auto config = resultOf<MemberConfigResult>(R"({"detail": [5, [], [
      {"privilegeid": 4, "money": 5000, "props": [{"id": 1010, "num": 2}]}, {"privilegeid": 2, "discount": 90},
      {"privilegeid": 4, "money": 1}]]})",
                                                   &WebManager::doGetMemberConfig);
  // Levels are counted from 1 by position. The 5 at level 1 is no list and gets no entry, while
  // the empty list at level 2 gets an empty one. Privilege 4 is left out at level 3.
  EXPECT_THAT(config.privileges, ElementsAre(Pair(2, IsEmpty()), Pair(3, ElementsAre(FieldsAre(2, 0, 0, 0, 90)))));
  // Privilege 4 is the gift bag. Of the two at level 3 the first holds, with 5000 and not 1.
  EXPECT_THAT(config.giftbags, ElementsAre(Pair(3, FieldsAre(5000, ElementsAre(FieldsAre(1010, 2, _, _, _, _, _))))));
}

TEST_F(Replies, Mail) {
  const std::string mail = R"({"id": "m", "hasattach": 2, "content": "信", "attach": [{"propid": 800, "num": 5}]})";
  const auto all =
      resultOf<GetMailOptionAllResult>(R"({"total": 1, "list": [)" + mail + "]}", &WebManager::doReadMailAttachAll);
  // The reply has no version, which gives -1 and not 0.
  EXPECT_THAT(std::tie(all.ver, all.total), FieldsAre(-1, 1));
  const auto seen = [](const QVMAIL& mail) {
    return std::tuple(mail.hasattach, mail.hasdetail, mail.content, mail.attach.size());
  };
  // The same mail is read in two ways: in a list its content and attachments are passed over and
  // it is marked as lacking its detail, while the detail reader takes both. A "hasattach" of 2 is
  // true in either.
  EXPECT_THAT(seen(all.mails.at(0)), FieldsAre(true, false, "", 0));
  EXPECT_THAT(seen(resultOf<GetMailDetailResult>(mail, &WebManager::doGetMailDetail, "m")),
              FieldsAre(true, true, "信", 1));
  // The reply names no mail, so the id is the one that was asked for, even after a refusal.
  EXPECT_EQ(resultOf<GetMailAttachResult>(R"({"code": 3})", &WebManager::doGetMailAttach, "m7").mailid, "m7");
}

TEST_F(Replies, AFamilyNamesItsOwnerInCapitals) {
  const std::string rest = R"(, "scale": {"2": {"cnt": 80, "coins": 2000}, "1": 5},
      "myfamily": {"id": 4, "owner": 77, "userinfo": {"Nick": "x", "nick": "y"}, "vipinfo": {"viplevel": 3}}})";
  const auto infoOf = [this](const std::string& body) {
    return resultOf<FamilyInfoResult>(body, &WebManager::doGetFamilyInfo);
  };

  const auto info = infoOf(R"({"code": 0, "hasfamily": true)" + rest);
  // The owner's name is read from "Nick", so "x" wins over the "y" of "nick".
  EXPECT_THAT(info.myfamily.ownervip, FieldsAre(77, "x", 0, 3, 0));
  // The names "2" and "1" become the levels, in the order of the reply. The 5 is no object and
  // leaves its level with zeros.
  EXPECT_THAT(info.scale, ElementsAre(FieldsAre(2, 80, 2000), FieldsAre(1, 0, 0)));
  // The number 1 is not the literal true, so the family is not read.
  EXPECT_EQ(infoOf(R"({"code": 0, "hasfamily": 1)" + rest).myfamily.id, 0);
  const auto refused = infoOf(R"({"code": 1, "hasfamily": true)" + rest);
  // A refusal still tells whether there is a family, but leaves out the family and the scale.
  EXPECT_THAT(std::tie(refused.hasfamily, refused.myfamily.id, refused.scale), FieldsAre(true, 0, IsEmpty()));
}

TEST_F(Replies, CompetitionCostsAndRewardsHaveTheirOwnKeys) {
  const auto info = resultOf<CompeteConfigResult>(R"({"info": [{"applytypelist": [{"type": 1}, 5, {"type": 3}],
      "cost": [{"mintimes": 1, "maxtimes": 3, "cost": [{"id": 800, "num": 1000}]}],
      "reward": [{"min": 4, "max": 6, "prop": [{"id": 900, "name": "金"}]}]}]})",
                                                  &WebManager::doGetCompeteConfig)
                        .infos.at(0);
  // Costs have their props under a second "cost" and their range under "mintimes" and "maxtimes";
  // rewards use "prop", "min" and "max".
  EXPECT_THAT(info.cost, ElementsAre(FieldsAre(1, 3, ElementsAre(FieldsAre(800, 1000, 0, "")))));
  EXPECT_THAT(info.reward, ElementsAre(FieldsAre(4, 6, ElementsAre(FieldsAre(900, 0, 0, "金")))));
  // Here the entry that is no object is skipped, unlike in the lists that keep a place for it.
  EXPECT_THAT(info.applytypelist, ElementsAre(1, 3));
}

TEST_F(Replies, EachExchangeCatalogueReadsOnlyItsOwnList) {
  const std::string body = R"({"ticketcfg": [{"goodsid": "t"}], "moneycfg": [{"goodsid": "m"}, {}]})";
  EXPECT_THAT(resultOf<ExchangeConfigResult>(body, &WebManager::doGetExchangeConfig).items, SizeIs(1));
  // The empty object counts as an item too, which makes two. The ticket list in the same body is
  // not added.
  EXPECT_THAT(resultOf<ExchangeConfigResult>(body, &WebManager::doGetMoneyExchangeInfo).items, SizeIs(2));
}

TEST_F(Replies, AnActivitysExtraIsJsonInsideAString) {
  const auto result = resultOf<GetActivityResult>(R"({"code": 0, "activityinfo": [
      {"extra": "{\"url\": \"u\", \"n\": 1, \"url\": \"v\"}"}, {"extra": "{broken"}, {"extra": "[\"u\"]"}]})",
                                                  &WebManager::doGetActivityCenter, 0);
  ASSERT_THAT(result.activities, SizeIs(3));
  // Of two equal names the first holds, and the number under "n" is left out because only strings
  // are taken.
  EXPECT_EQ(result.activities[0].link.extra, (engine::ValueMap{{"url", "u"}}));
  // Broken JSON and JSON that is not an object both give an empty map; the activity itself stays
  // in the list.
  EXPECT_TRUE(result.activities[1].link.extra.empty() && result.activities[2].link.extra.empty());
}

TEST_F(Replies, TheSideGames) {
  // After a refusal the multiple is 1, whatever the reply says; after a success without one it is
  // 0.
  EXPECT_EQ(resultOf<RozazeResult>(R"({"code": 1, "multiple": 5})", &WebManager::doGetRozazePa, 1, 1, 1).multiple, 1);
  EXPECT_EQ(resultOf<RozazeResult>(R"({"code": 0})", &WebManager::doGetRozazePa, 1, 1, 1).multiple, 0);
  const std::string records = R"({"record": [{"awards": "豆", "award": "票"}]})";
  // Each record reader has its own key, "awards" or "award", and puts its own words before the
  // text.
  EXPECT_EQ(resultOf<RozazeRecordResult>(records, &WebManager::doGetRozazeRecord).items.at(0).awards, "转得豆");
  EXPECT_EQ(resultOf<DozezRecordResult>(records, &WebManager::doGetDozezRecord).records.at(0).award, "获得票");

  const auto light =
      resultOf<DozezRewardResult>(R"({"type": 2, "awardinfolist": [5, {"propid": 800, "propchg": 1, "propnum": 9}]})",
                                  &WebManager::doGetDozezLight, 2, 1, 1);
  EXPECT_THAT(std::tie(light.awardtype, light.awardinfolist), FieldsAre(2, ElementsAre(FieldsAre(800, 1, 9))));

  const auto bet = [this](const std::string& body) {
    return resultOf<GuessCardsInputResult>(body, &WebManager::doGuessCardsInput, QVGUESSINPUT{});
  };
  // The type is taken over only from a reply that has a "schedule", even an empty one.
  EXPECT_EQ(bet(R"({"guesscardtype": 2})").guesscardtype, 0);
  EXPECT_EQ(bet(R"({"guesscardtype": 2, "schedule": {}})").guesscardtype, 2);

  const auto signedIn =
      resultOf<ResignResult>(R"({"money": 50, "signinfo": {"signdetail": [1, 3]}})", &WebManager::doResign);
  // The days come from inside "signinfo", the money from the top level.
  EXPECT_THAT(std::tie(signedIn.money, signedIn.signdetail), FieldsAre(50, ElementsAre(1, 3)));
}
