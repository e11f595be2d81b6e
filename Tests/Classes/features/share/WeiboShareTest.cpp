/*
 * Posts from the Weibo dialog twice, once untouched and once after edits, and reads the share
 * requests that it sends. The typed text travels as the replacement for the {text} placeholder of
 * share 9.
 */
#include "Tests/support/ViewFixture.h"
#include "features/share/WeiboShareDialog.h"
#include "records/Share.h"

namespace {

using WeiboShareTest = ViewFixture;

TEST_F(WeiboShareTest, ThePostFillsTheTextOfShareNineAndAnEmptyEditKeepsIt) {
  // A reference to a list that grows with each event, so it is taken once and read after both
  // posts.
  const std::vector<QVSHARECONF>& sent = recorder.collect<QVSHARECONF>("EVT_SHARE_INFO");
  const RefPtr<WeiboShareDialog> empty = show(WeiboShareDialog::create());
  wait(0.5F);
  tap("发微博");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].shareid, 9);
  EXPECT_EQ(sent[0].platforms, std::vector<SOCIALPLATFORM>{SOCIALPLATFORM::Weibo});
  EXPECT_EQ(sent[0].placeholders, std::vector<std::string>{"{text}"});
  EXPECT_EQ(sent[0].replacements, std::vector<std::string>{""}) << "sent without ever editing";
  EXPECT_EQ(empty->parent(), nullptr);

  WeiboShareDialog* dialog = show(WeiboShareDialog::create());
  dialog->editAreaEditFinish("好玩");
  // An empty edit only brings up the toast; the text entered before it stays.
  dialog->editAreaEditFinish("");
  EXPECT_EQ(dialog->postText(), "好玩");
  EXPECT_TRUE(shows("编辑内容为空！"));
  wait(0.5F);
  tap("发微博");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].replacements, std::vector<std::string>{"好玩"});
}

}  // namespace
