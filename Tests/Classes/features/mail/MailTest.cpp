/*
 * Checks the mail list, the detail page and the rules that choose their tabs, texts and buttons.
 * `mailOf` builds the records and `keep` puts them in the model with a fixed present time, so that
 * remaining days do not depend on the clock. The rules are called as static functions, while the
 * views are shown and tapped, and their claims are answered through the model.
 */
#include "Engine/core/Base64.h"
#include "Engine/widget/ScrollView.h"
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "features/mail/MailCell.h"
#include "features/mail/MailDetailLayer.h"
#include "features/mail/MailListLayer.h"
#include "models/social/MailModel.h"
#include "zudedIvizodez.pb.h"

namespace {

// Status 0 is unread and 1 is read. `attached` says that there is something to claim, `taken` that
// it has been claimed.
QVMAIL mailOf(const std::string& id, int status, bool attached = false, bool taken = false) {
  QVMAIL mail;
  mail.id = id;
  mail.status = status;
  mail.title = "邮件" + id;
  mail.hasattach = attached;
  mail.gotattach = taken;
  mail.senddate = "2026-12-01 10:00:00";
  mail.outdate = "2026-12-31 10:00:00";
  if (attached) mail.attach = {{800, 5000}};
  return mail;
}

// Counts the node itself and everything below it; the cast also catches classes derived from
// `ScrollView`.
int scrollViewsIn(const engine::Node* node) {
  int count = dynamic_cast<const engine::ScrollView*>(node) ? 1 : 0;
  for (const engine::Node* child : node->children()) count += scrollViewsIn(child);
  return count;
}

class MailTest : public ViewFixture {
 protected:
  static void keep(const std::vector<QVMAIL>& mails) {
    // The present is fixed at 2026-12-29 10:00, two days before the end date that `mailOf` sets.
    app->mailModel->updateMailList(static_cast<int>(mails.size()), 0, 7, "2026-12-29 10:00:00", mails, true);
  }
};

TEST_F(MailTest, TheListOpensOnTheReadTabOnlyWhenThereIsNothingUnread) {
  using enum MailListLayer::Tab;
  EXPECT_EQ(MailListLayer::firstTab({}), UnreadTab);
  EXPECT_EQ(MailListLayer::firstTab({mailOf("1", 1)}), ReadTab);
  EXPECT_EQ(MailListLayer::firstTab({mailOf("1", 1), mailOf("2", 0)}), UnreadTab);
}

TEST_F(MailTest, AMailThatGoesWithinADayGoesSoon) {
  EXPECT_EQ(MailCell::expiryText(-3), "即将删除");
  // Zero days left reads the same as a date already past.
  EXPECT_EQ(MailCell::expiryText(0), "即将删除");
  EXPECT_EQ(MailCell::expiryText(2), "2天后删除");
  keep({});
  EXPECT_EQ(app->mailModel->getRemainDays("2026-12-31 10:00:00"), 2);
}

TEST_F(MailTest, TheInnerLinkIsReadFromBase64AndAnythingElseLeadsToTypeZero) {
  InnerLink message;
  message.set_type(3);
  message.set_fst_level(2);
  message.set_other("x");
  const QVINNERLINK link = MailDetailLayer::innerLinkOf(engine::encodeBase64(message.SerializeAsString()));
  EXPECT_EQ(link.type, 3);
  EXPECT_EQ(link.fstlevel, 2);
  EXPECT_EQ(link.other, "x");
  EXPECT_TRUE(link.extra.empty());
  // Empty text, text that is not base64, bytes that are no valid message and a very long run must
  // all give type 0 without failing.
  for (const std::string& garbage :
       {std::string(), std::string("不是链接"), engine::encodeBase64("\xff\xff\xff"), std::string(100000, 'A')}) {
    EXPECT_EQ(MailDetailLayer::innerLinkOf(garbage).type, 0) << garbage.substr(0, 20);
  }
}

TEST_F(MailTest, TheButtonFollowsTheAttachmentsThenTheLink) {
  using enum MailDetailLayer::Button;
  const auto linked = [](int type, bool attached, bool taken, const std::string& caption) {
    QVMAIL mail = mailOf("1", 0, attached, taken);
    mail.type = type;
    mail.btntxt = caption;
    return mail;
  };
  // An unclaimed attachment comes before any link, as the type 2 rows show. Once it is claimed the
  // link takes over, and only without a link is the button disabled.
  const struct {
    QVMAIL mail;
    const char* caption;
    MailDetailLayer::Button action;
    bool enabled;
  } cases[] = {
      {linked(0, false, false, ""), "我知道了", Close, true},
      {linked(0, true, false, ""), "领取", Claim, true},
      {linked(0, true, true, ""), "已领取", Close, false},
      {linked(1, false, false, ""), "立即查看", OpenAddress, true},
      {linked(2, true, false, "去看看"), "领取", Claim, true},
      {linked(2, true, true, "去看看"), "去看看", FollowLink, true},
  };
  for (const auto& [mail, caption, action, enabled] : cases) {
    const MailDetailLayer::ButtonConfig config = MailDetailLayer::getButtonConfig(mail);
    EXPECT_EQ(config.caption, caption);
    EXPECT_EQ(config.action, action) << caption;
    EXPECT_EQ(config.enabled, enabled) << caption;
  }
}

TEST_F(MailTest, OnlyItsOwnClaimChangesTheDetail) {
  QVMAIL mail = mailOf("5", 1, true);
  mail.hasdetail = true;
  keep({mail});
  show(MailDetailLayer::create(mail));
  wait(0.5F);
  tap("领取");
  EXPECT_EQ(recorder.last("EVT_MAIL_ATTACH").asString(), "5");
  // An answer for mail 6 must leave the open mail 5 claimable.
  app->mailModel->updateMailAttach("6", "", true);
  EXPECT_TRUE(shows("领取"));
  app->mailModel->updateMailAttach("5", "", true);
  EXPECT_TRUE(shows("已领取"));
}

TEST_F(MailTest, OnlyABodyTallerThanItsAreaScrolls) {
  QVMAIL mail = mailOf("1", 1);
  mail.content = "短";
  // `show` returns the new page, so only its own subtree is counted and the page shown before does
  // not matter.
  EXPECT_EQ(scrollViewsIn(show(MailDetailLayer::create(mail))), 0);
  mail.content = std::string(60, '\n') + "长";
  EXPECT_EQ(scrollViewsIn(show(MailDetailLayer::create(mail))), 1);
}

TEST_F(MailTest, AReadMailWithAnAttachmentLightsTheReadTab) {
  // Neither mail is unread, so the list opens on the read tab. Mail 1 still has an unclaimed
  // attachment, which is what lights the mark checked at the end.
  keep({mailOf("1", 1, true), mailOf("2", 1)});
  show(MailListLayer::create());
  wait(0.5F);
  EXPECT_TRUE(shows("已查看"));
  EXPECT_FALSE(sees("哎哟，当前没有新邮件了耶！"));
  tap("清空已读>>");
  EXPECT_TRUE(recorder.saw("NTF_MAIL_CLEAR_ALL"));
  EXPECT_TRUE(find("mail/icon_unread.png")->isVisible());
}

}  // namespace
