/*
 * Checks how share texts and links are filled in, offline and online.
 */
#include "util/ShareLinks.h"

#include "Tests/support/AppFixture.h"
#include "models/session/RemoteModel.h"
#include "models/table/PrivyModel.h"
#include "models/user/UserModel.h"

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using ShareLinks = AppFixture;

TEST_F(ShareLinks, CarryThePlayerOnlyWhileOnline) {
  // An id above the 32-bit range, so any narrowing on the way into the text or link would show.
  app->userModel->setMyUserId(5'000'000'001);
  app->privyModel->setPrivyId(8848);
  QVSHAREINFO info{.content = "{userid} {privytype}{privyid} {a}{a}{b}", .redirecturl = "https://host/p"};
  EXPECT_THAT(share::getFormatShareInfo(info, "", "").redirecturl, Not(HasSubstr("userid")));

  app->remoteModel->setOnline(true);
  // Each placeholder is replaced once, so the second {a} stays, and {b} stays because no value is
  // given for it. The & in the data is escaped as %26 to keep it from starting a new parameter.
  info = share::getFormatShareInfo(info, "privyshare", "a&b", {"{a}", "{b}"}, {"1"});
  EXPECT_EQ(info.content, "5000000001 私人场8848 1{a}{b}");
  EXPECT_THAT(info.redirecturl, MatchesRegex("https://host/p\\?channel=official&channelgroup=official&timestamp=[0-9]+"
                                             "&userid=5000000001&action=privyshare&data=a%26b"));
  EXPECT_EQ(share::getShareMiniPath("", "", ""), "/pages/share/share?game=gouji");
}
