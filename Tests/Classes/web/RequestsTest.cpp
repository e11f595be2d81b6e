/*
 * Checks the exact method, path and parameters that WebManager sends for calls whose request can't
 * be read off their argument list. A single test fixes the settings and the device id, makes the
 * calls while it builds a table of results and expected texts, lets the queue drain and then
 * compares what the server recorded with the table, index by index. The order of the table is
 * therefore the order of sending, and the settings have to be in place before it is built.
 */
#include "Tests/support/WebFixture.h"
#include "config/BuildConstants.h"
#include "records/AttachedGame.h"
#include "records/Family.h"
#include "records/Mammon.h"
#include "records/Privy.h"

using Requests = WebFixture;

// The requests that are more than their arguments in order.
TEST_F(Requests, TheIrregularOnes) {
  settings::set("channel_type", "ch");
  settings::set("channel_group_type", "group");
  settings::set("wx_app_id", "wx1");
  settings::set("account_level", "0");
  WebManager& web = *app->webManager;
  web.setDeviceId("d 1");
  const std::string ver = std::string("&ver=") + LOGIC_VERSION;
  // Starts with an '&' because it is appended to a first parameter. The device id "d 1" arrives as
  // d%201, and ver is taken from the build constant, so a new version leaves the expected texts
  // valid.
  const std::string environment = "&deviceid=d%201" + ver + "&channelid=ch&channelgroupid=group&emulator=0";
  // The money table sends btmoney=500 and leaves out card and game; the card table, given the same
  // cost, does the reverse.
  const QVPRIVYGAME table{.playtype = 2,
                          .options = {{1, 2}, {5, 0}},
                          .cost = {.game = 8, .card = 3, .btmoney = 500},
                          .watchnum = 4,
                          .jg = true,
                          .escape = 6,
                          .scoringmodel = 7};

  // Braced initializers are evaluated from left to right, so the calls go out in table order.
  const std::pair<bool, std::string> cases[] = {
      {web.doCheckLogin({}), "GET /checklogin "},
      {web.doQuickEnterRoom({}), "POST /quickenterroom/v2 "},
      {web.doQuickEnterRoom(2, 31, {}), "POST /quickenterroom/v2 playtype=2&roomid=31"},
      {web.doGuestLogin({}), "POST /guestlogin/v2 ignorecreation=1&ignorerealname=1" + environment},
      {web.doWeChatLogin("o", "r", {}),
       "POST /wechat/login/app/refreshtoken openid=o&refreshtoken=r&appid=wx1" + environment},
      {web.doRegisterCommit("m", "a", "n", "i", {}),
       "POST /mobile/register/commit mobile=m&authcode=a&name=n&id=i" + environment},
      {web.doGetShareInfo(7, {}), "GET /share/info shareid=7" + environment},
      {web.doRegisterVerifyCode("m", {}), "GET /mobile/register/verifycode mobile=m" + ver},
      {web.doGetBeInviteReward(9, {}), "POST /verifyinvitecode invitecode=9&deviceid=d%201"},
      {web.doGetUserInfo({5, 7, 5}, {}), "GET /userinfo u=5&u=7&u=5"},
      {web.doGetGameInfo(UINT64_MAX, {}), "GET /gameinfo u=18446744073709551615"},
      {web.doMobileResetPWD("n", 1234, "p", {}), "POST /mobile/findpwd/resetpwd newpwd=p&telnum=n&authcode=1234"},
      {web.doGetMobileFeeReward("n", "o", {}), "POST /mobilefee/deliver orderid=o&mobile=n"},
      {web.doModifyGender(1, {}), "POST /modify/gender gender=1&cost=0"},
      {web.doUseProp(1009, {}), "GET /resign propid=1009"},
      {web.doGetFreeMoneyBrokeCfg({}), "GET /share/bankrupt/cfg sharetype=2"},
      {web.doGetMailList(-1, false, {}), "GET /mail/list/v2 ver=-1&needlist=0"},
      {web.doMammonDeposit({.roomid = 3, .winmoney = 900}, {}), "POST /mammon/deposit winmoney=900"},
      {web.doModifyFamilyInfo({.id = 3, .name = "A", .short_ = "B"}, {}), "POST /family/modify/name name=A&short=B"},
      {web.doAttachedGameOpen(ATTACHEDGAMETYPE::Compete, {}), "GET /smallgame/open type=2"},
      {web.doPrivyMoneyCreate(table, {}),
       "POST /privy/createtable "
       "playtype=2&jg=1&btmoney=500&watchnum=4&escape=6&options=CgQIARACCgQIBRAA&scoringmodel=7"},
      {web.doPrivyCardCreate({.cost = table.cost}, {}),
       "POST /privy/card/createtable playtype=0&jg=0&card=3&game=8&watchnum=0&escape=0&options=&scoringmodel=0"},
      {web.doFamilyExchangeCopper({{1019, 2}, {3, 5}}, {}),
       "POST /family/shop/familycopper/exchange options=CgQIAxAFCgUI%2BwcQAg%3D%3D"},
  };
  finishHttpRequests();

  const auto requests = server.requests();
  // Ends the test on a mismatch, because the loop uses the index of a request to read cases.
  ASSERT_EQ(requests.size(), std::size(cases));
  for (size_t i = 0; i < requests.size(); ++i) {
    const auto& [accepted, expected] = cases[i];
    EXPECT_TRUE(accepted) << expected;
    // Without parameters the text ends in a space, as in "GET /checklogin ".
    EXPECT_EQ(requests[i].method + ' ' + requests[i].path + ' ' + requests[i].form(), expected);
    // Holds the raw query and body to the same text, so a parameter that form() left out would
    // show up here.
    EXPECT_EQ(requests[i].query + requests[i].body, requests[i].form()) << expected;
  }
}
