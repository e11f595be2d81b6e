/*
 * Drives the family screens with taps, typed text and events, then checks what they show, what
 * they send out, and how their static rule functions answer. Most tests fill the family model
 * first, open a view, act on it, and read the events recorded from EVT_FAMILY and NTF_FAMILY. A
 * test takes the controller's place by sending NTF_FAMILY_FINISH itself, after any model change
 * the views are to pick up. A parameterised fixture at the end opens pages and dialogs on filled
 * models at several window sizes.
 */
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "features/family/FamilyCommonView.h"
#include "features/family/FamilyCreateDialog.h"
#include "features/family/FamilyHelpDialog.h"
#include "features/family/FamilyInviteDialog.h"
#include "features/family/FamilyJoinDialog.h"
#include "features/family/FamilyLayer.h"
#include "features/family/FamilyListInfoLayer.h"
#include "features/family/FamilyMemberView.h"
#include "features/family/FamilyMineView.h"
#include "features/family/FamilyNoticeDialog.h"
#include "features/family/FamilyQuitDialog.h"
#include "features/family/TopNotice.h"
#include "models/social/FamilyModel.h"
#include "models/social/FamilyRecruitModel.h"
#include "models/user/UserModel.h"
#include "records/FamilyEvent.h"
#include "ui/user/FamilyIcon.h"

namespace {

QVFAMILYINFO family(int id, const std::string& name, int members = 5) {
  QVFAMILYINFO info;
  info.id = id;
  info.name = name;
  // The cut is in bytes: one Chinese character takes three in UTF-8, so "泉城会" gives "泉". A name
  // mixing in letters near its start could be cut inside a character.
  info.short_ = name.substr(0, 3);
  info.familylevel = 2;
  info.membercnt = members;
  info.maxcnt = 20;
  return info;
}

// Reports an operation as done, with its code sent as a plain int. Change the model before calling
// this, since listeners react to the event at once.
void finish(FamilyOperation code) { EventWrapper::dispatchEvent("NTF_FAMILY_FINISH", static_cast<int>(code)); }

class FamilyWindow : public ViewFixture {
 protected:
  // Returns the pointer it was given, with its own type, so a test can call the view's methods
  // after half a second has passed.
  template <class T>
  T* open(T* view) {
    show(view);
    wait(0.5f);
    return view;
  }
  // A page of the window, placed as the window places it.
  template <class T>
  T* openPage(T* page) {
    // The page sits in a scaled group at the window's centre. The group is what gets shown, while
    // the caller gets the page back.
    Node* content = place(group()).scale(win::scaleFit).at(win::width() / 2, win::height() / 2);
    content->addChild(page);
    open(content);
    return page;
  }
  // Plain ints let one comparison serve both FamilyLayer tab codes and FamilyOperation codes,
  // which travel in the same event field.
  std::vector<int> codes(const std::vector<FamilyEvent>& events) const {
    std::vector<int> found;
    for (const FamilyEvent& event : events) found.push_back(static_cast<int>(event.code));
    return found;
  }
  void inFamily(int authority) {
    // Twenty members against the maxcnt of 20 set by family() makes this family full, and the
    // full-family test depends on that.
    QVFAMILYINFO mine = family(9, "青龙会", 20);
    mine.notice = "今晚八点家族赛";
    app->familyModel->setMyFamily(mine);
    app->familyModel->setHasFamily(true);
    app->familyModel->setMyAuthority(authority);
  }

  // Both lists are references that grow as events arrive. They are bound before the test body
  // runs, so events sent while a view is being built are recorded too.
  const std::vector<FamilyEvent>& requests_ = recorder.collect<FamilyEvent>("EVT_FAMILY");
  const std::vector<FamilyEvent>& hallCodes_ = recorder.collect<FamilyEvent>("NTF_FAMILY");
};

TEST_F(FamilyWindow, TabsAreChosenWhenTheirDataHasComeAndTheMembersTabNeedsAFamily) {
  app->familyModel->setInfo(10, false, {}, {}, {family(1, "泉城会"), family(2, "青岛会"), family(3, "烟台会")});
  FamilyLayer* window = open(FamilyLayer::create());
  EXPECT_EQ(window->currentCode(), FamilyLayer::Mine);
  EXPECT_TRUE(shows("收到了3张家族邀请函"));
  EXPECT_TRUE(requests_.empty()) << "the page is built from the model alone";

  // Without a family the members tab answers with a message on the spot and asks for nothing.
  tap("成员列表");
  EXPECT_TRUE(shows("您目前还没有家族呢~"));
  EXPECT_TRUE(requests_.empty());
  tap("家族纵览");
  // Tapping the ranking tab only sends a request carrying the tab's own code; the switch waits for
  // the finish event below.
  EXPECT_EQ(codes(requests_), (std::vector<int>{FamilyLayer::Ranking}));
  EXPECT_EQ(window->currentCode(), FamilyLayer::Mine) << "not before the controller has finished";
  finish(FamilyOperation::FamilyList);
  EXPECT_EQ(window->currentCode(), FamilyLayer::Ranking);
  EXPECT_TRUE(shows("会员比例"));
  tap("家族纵览");
  EXPECT_EQ(requests_.size(), 1U) << "the chosen tab is disabled";

  // The model gains its family before the event goes out, so the members tab now has something to
  // show and a finished Kick can lead to it.
  inFamily(FamilyModel::Owner);
  finish(FamilyOperation::Kick);
  EXPECT_EQ(window->currentCode(), FamilyLayer::Members);
  finish(FamilyOperation::Refresh);
  EXPECT_TRUE(shows("今晚八点家族赛"));
}

TEST_F(FamilyWindow, TheNoFamilyPageOffersJoiningOnlyWithAnInvitation) {
  // The last argument is the list of invitations. Left empty, it turns the join button off, and
  // the tap below must send nothing.
  app->familyModel->setInfo(10, false, {}, {}, {});
  openPage(FamilyCommonView::create());
  EXPECT_TRUE(shows("您没有收到家族邀请函"));
  tap("加入家族");
  EXPECT_TRUE(hallCodes_.empty()) << "grey and disabled";
  tap("创建家族");
  EXPECT_EQ(codes(hallCodes_), (std::vector<int>{static_cast<int>(FamilyOperation::Create)}));

  tap("button/btn_family_fight.png");
  EXPECT_TRUE(shows("家族对抗，热血激情"));
}

TEST_F(FamilyWindow, AWideTipWrapsInItsLargerBox) {
  // Five characters keep the box 74 high; the 24 characters of the second tip need the larger box
  // of 270 by 100.
  const FamilyWelfareTip* narrow = FamilyWelfareTip::create("创家族荣耀");
  const FamilyWelfareTip* wide = FamilyWelfareTip::create("家族对抗，热血激情，家族对抗，热血激情，家族对抗");
  EXPECT_EQ(narrow->boxSize().height, 74);
  EXPECT_EQ(wide->boxSize(), (Size{270, 100}));
}

TEST_F(FamilyWindow, TheJoinDialogLightsTheChosenFamilyAndAsksOnceMore) {
  app->familyModel->setInfo(10, false, {}, {}, {family(1, "泉城会"), family(2, "青岛会"), family(3, "烟台会")});
  FamilyJoinDialog* dialog = open(FamilyJoinDialog::create());
  EXPECT_TRUE(shows("您收到3个家族邀请，请选择"));
  // The first invitation is chosen before anything is tapped, so there is a valid family to join
  // from the start.
  EXPECT_EQ(dialog->chosen().id, 1);
  tap("青岛会");
  EXPECT_TRUE(shows("家族名称：青岛会"));
  EXPECT_EQ(dialog->chosen().id, 2);
  // This tap only brings up the second question. The Join request leaves after the confirming tap.
  tap("加入家族");
  EXPECT_TRUE(shows("加入家族后不能加入其他家族，请再次确认。"));
  tap("确认加入");
  // An ASSERT, because the next line reads the first element. The request's value is the id of the
  // chosen family, 2, not its row.
  ASSERT_EQ(codes(requests_), (std::vector<int>{static_cast<int>(FamilyOperation::Join)}));
  EXPECT_EQ(requests_[0].value.asInt(), 2);
  // A finish event for another operation must leave the dialog open; only Join closes it here.
  finish(FamilyOperation::Rename);
  EXPECT_TRUE(dialog->isRunning());
  finish(FamilyOperation::Join);
  EXPECT_FALSE(dialog->isRunning());
  EXPECT_TRUE(shows("加入家族成功！"));
}

// Rows are reused as the list scrolls: a row is lit when it shows the chosen family, whichever row it was before.
TEST_F(FamilyWindow, TheLightFollowsTheChosenFamilyNotTheRow) {
  std::vector<QVFAMILYINFO> invitations;
  for (int id = 1; id <= 9; ++id) invitations.push_back(family(id, "家族" + std::to_string(id)));
  app->familyModel->setInfo(10, false, {}, {}, invitations);
  FamilyJoinDialog* dialog = open(FamilyJoinDialog::create());
  // A table of the test's own lets it ask the dialog for the cell at any index directly, without
  // scrolling the visible list.
  const RefPtr<engine::TableView> probe = make<engine::TableView>(dialog, Size{184, 280});
  const auto litAt = [&](int index) {
    // The RefPtr holds the cell while its light is read.
    const RefPtr<engine::TableViewCell> cell = dialog->tableCellAtIndex(probe.get(), index);
    return dynamic_cast<FamilyJoinCell*>(cell.get())->lit();
  };
  EXPECT_TRUE(litAt(0));
  EXPECT_FALSE(litAt(7));
  // Family ids start at 1 and rows at 0, so choosing family 2 moves the light from row 0 to row 1.
  tap("家族2");
  EXPECT_EQ(dialog->chosen().id, 2);
  EXPECT_FALSE(litAt(0));
  EXPECT_TRUE(litAt(1));
}

TEST_F(FamilyWindow, RolesDecideThePageAndTheActionsOnAMember) {
  inFamily(FamilyModel::Member);
  openPage(FamilyMineView::create());
  EXPECT_TRUE(shows("查看成员"));
  EXPECT_FALSE(sees("家族管理"));
  // Opening this page sends exactly one request by itself, so a test that counts requests after
  // opening it must allow for that.
  EXPECT_EQ(codes(requests_), (std::vector<int>{static_cast<int>(FamilyOperation::RefreshWelfareSilently)}));

  using Actions = std::vector<int>;
  // The first role is the one acting, the second the one acted on. The owner gets a different
  // second action for an administrator than for a plain member; an administrator can act on plain
  // members alone.
  EXPECT_EQ(FamilyMemberView::actionsFor(FamilyModel::Owner, FamilyModel::Administrator), (Actions{1, 3}));
  EXPECT_EQ(FamilyMemberView::actionsFor(FamilyModel::Owner, FamilyModel::Member), (Actions{1, 2}));
  EXPECT_EQ(FamilyMemberView::actionsFor(FamilyModel::Administrator, FamilyModel::Member), (Actions{1}));
  EXPECT_TRUE(FamilyMemberView::actionsFor(FamilyModel::Administrator, FamilyModel::Administrator).empty());
  EXPECT_TRUE(FamilyMemberView::actionsFor(FamilyModel::Administrator, FamilyModel::Owner).empty());
  EXPECT_TRUE(FamilyMemberView::actionsFor(FamilyModel::Member, FamilyModel::Member).empty());
}

TEST_F(FamilyWindow, TheOwnerSeesHisMenusAndAFullFamilyTakesNoInvitation) {
  inFamily(FamilyModel::Owner);
  openPage(FamilyMineView::create());
  EXPECT_TRUE(shows("家族管理"));
  // The menu's event is sent directly instead of tapping its entry. With 20 of 20 places taken,
  // the page shows the message and passes nothing on.
  EventWrapper::dispatchEvent("NTF_FAMILY_MANAGE", FamilyMineView::Invite);
  EXPECT_TRUE(shows("家族人数已满，无法再邀请成员"));
  EXPECT_TRUE(hallCodes_.empty());
  // Dissolve has no such bar and goes on as an NTF_FAMILY event.
  EventWrapper::dispatchEvent("NTF_FAMILY_MANAGE", FamilyMineView::Dissolve);
  EXPECT_EQ(codes(hallCodes_), (std::vector<int>{static_cast<int>(FamilyOperation::Dissolve)}));
}

// The shop, welfare and log buttons carry their captions at their foot: they stand clear of the notice's frame, and
// what the frame holds stands inside it.
TEST_F(FamilyWindow, TheNoticeFrameStandsClearOfTheButtonsAboveIt) {
  inFamily(FamilyModel::Owner);
  openPage(FamilyMineView::create());
  const Rect frame = find("bg/bg_set_game.png")->worldBounds();
  for (const char* button :
       {"button/btn_family_shop.png", "button/btn_family_welfare.png", "button/btn_family_log.png"}) {
    SCOPED_TRACE(button);
    // Stops the test if the button is absent, before the result of find is dereferenced.
    ASSERT_TRUE(sees(button));
    // World y grows upwards, so a bottom greater than the frame's top means the button lies wholly
    // above the frame.
    EXPECT_GT(find(button)->worldBounds().bottom(), frame.top());
  }
  for (const char* inside : {"家族公告", "今晚八点家族赛", "bg/bg_share_line.png"}) {
    SCOPED_TRACE(inside);
    const Rect box = find(inside)->worldBounds();
    EXPECT_LT(box.top(), frame.top());
    EXPECT_GT(box.bottom(), frame.bottom());
  }
}

TEST(FamilyNotice, TheRulesComeInTheirOrder) {
  // Six times five characters. A Chinese character counts as two and a letter as one against a
  // limit of 60, so 30 characters or 60 letters just fit and one more of either fails. The current
  // notice is also refused as its own replacement.
  const std::string thirty = "三十个汉字三十个汉字三十个汉字三十个汉字三十个汉字三十个汉字";
  const struct {
    std::string text;
    bool valid;
  } cases[] = {
      {"", false},
      {"有 空格", false},
      {"换行\n", false},
      {"旧公告", false},
      {thirty, true},
      {thirty + "多", false},
      {std::string(60, 'a'), true},
      {std::string(61, 'a'), false},
      {"，。！", true},
  };
  for (const auto& [text, valid] : cases) EXPECT_EQ(FamilyMineView::isValidNotice(text, "旧公告"), valid) << text;
}

TEST(FamilyCreation, NameAndBadgeFollowTheDialogsRules) {
  // Names count the same way against a limit of 12: six characters or twelve letters pass, seven
  // characters or thirteen letters fail.
  const struct {
    std::string name;
    bool valid;
  } names[] = {
      {"", false}, {"六个汉字家族", true}, {"七个汉字的家族", false}, {"abcdefghijkl", true}, {"abcdefghijklm", false}};
  for (const auto& [name, valid] : names) EXPECT_EQ(FamilyCreateDialog::validateName(name), valid) << name;
  // A badge is one Chinese character, or one or two letters. Digits, spaces and mixtures of the
  // two scripts fail.
  const struct {
    std::string badge;
    bool valid;
  } badges[] = {{"A", true},  {"Ab", true},    {"A1", false},  {"12", false}, {"a ", false},
                {"友", true}, {"友好", false}, {"友a", false}, {"", false}};
  for (const auto& [badge, valid] : badges) EXPECT_EQ(FamilyCreateDialog::validateShort(badge), valid) << badge;
}

TEST_F(FamilyWindow, TheBadgeIsTakenFromTheNameWhenNoneWasTyped) {
  const auto& created = recorder.collect<QVFAMILYINFO>("EVT_FAMILY_CREATE");
  app->familyModel->setInfo(10, false, {}, {.createcnt = 20, .createcoins = 1000}, {});
  app->userModel->setMyUserId(1234);
  // One coin short of the price of 1000, to test the boundary from below.
  app->userModel->updateMyCoin(999);
  FamilyCreateDialog* dialog = open(FamilyCreateDialog::create());
  tap("不能为空，最长6个汉字");
  type("家族");
  press(engine::Key::Enter);
  EXPECT_EQ(dialog->family().short_, "家");
  EXPECT_EQ(dialog->preview()->getText(), "家");
  tap("创建");
  EXPECT_TRUE(shows("您的沐禾币不够了哦~"));
  // The balance changes while the dialog is open, and the next tap succeeds, so the dialog reads
  // it at the time of the tap.
  app->userModel->updateMyCoin(1000);
  // Confirms that the update replaces the balance: adding to it would give 1999.
  ASSERT_EQ(app->userModel->getMyUserInfo().coin, 1000U);
  tap("创建");
  ASSERT_EQ(created.size(), 1U);
  EXPECT_EQ(created[0].name, "家族");
  // The new family's capacity comes from createcnt in the creation settings given to the model.
  EXPECT_EQ(created[0].maxcnt, 20);

  // The preview shows the short form of what is typed; the check runs on the typed text.
  tap("家");
  // Typing appends to the badge already there, giving "家bc", which breaks the rule although the
  // preview still looks valid. The count of created families must stay at 1.
  type("bc");
  press(engine::Key::Enter);
  EXPECT_EQ(dialog->family().short_, "家bc");
  EXPECT_EQ(dialog->preview()->getText(), "家");
  tap("创建");
  EXPECT_TRUE(shows("家族勋章为1个汉字或2个字母！"));
  EXPECT_EQ(created.size(), 1U);
}

TEST_F(FamilyWindow, AnInvitationNeedsAnotherPlayersNumberThatFits32Bits) {
  inFamily(FamilyModel::Owner);
  app->userModel->setMyUserId(1234);
  QVFAMILYINFO mine = app->familyModel->getMyFamily();
  mine.invite = 2;
  app->familyModel->setMyFamily(mine);
  FamilyInviteDialog* dialog = open(FamilyInviteDialog::create());
  EXPECT_TRUE(shows("1张邀请函可邀请1人，您剩余2张。"));
  tap(find("login/bg_edit.png"));
  // This is 2^32 + 1, which would become 1 if cut to 32 bits and so name some other player.
  type("4294967297");
  press(engine::Key::Enter);
  tap("提交");
  EXPECT_TRUE(shows("没有这个沐禾号")) << "no wrap into another number";
  EXPECT_TRUE(requests_.empty());

  // The product is above 4,294,967,295, the largest unsigned 32-bit value.
  EXPECT_EQ(FamilyBuyInviteDialog::priceOf(99999, 100000), 9'999'900'000) << "in 64 bits";
  (void)dialog;
}

TEST_F(FamilyWindow, APendingChangeCountsDownInHoursBeyondADay) {
  inFamily(FamilyModel::Owner);
  QVFAMILYINFO mine = app->familyModel->getMyFamily();
  mine.status = 1;
  app->familyModel->setMyFamily(mine);
  // 90061 seconds are 25 hours, 1 minute and 1 second. Hours run past 24 instead of turning into
  // days.
  const TopNotice* notice = TopNotice::create(25 * 3600 + 61, true, "本家族将于 %s 后解散", 17);
  EXPECT_EQ(notice->shownText(), "本家族将于 25:01:01 后解散");
}

TEST(FamilyList, APageIsSortedByTheChosenPopularityAndKeepsItsRanks) {
  std::vector<QVFAMILYRANKINFO> page(3);
  for (int i = 0; i < 3; ++i) {
    page[i].rank = i + 1;
    // Each measure has a different leader: rank 1 leads in total points, rank 3 last week with 20,
    // rank 2 this week with 50.
    page[i].family.familypoint = 300 - i * 100;
    page[i].family.lastpointchg = i * 10;
    page[i].family.currpointchg = i == 1 ? 50 : 0;
  }
  // Sorting works in place, highest first, and each entry keeps its rank number. Only the first
  // entry is checked, since ranks 1 and 3 tie this week.
  FamilyListInfoLayer::sortBy(page, FamilyListInfoLayer::LastWeek);
  EXPECT_EQ(page[0].rank, 3);
  FamilyListInfoLayer::sortBy(page, FamilyListInfoLayer::ThisWeek);
  EXPECT_EQ(page[0].rank, 2);
  FamilyListInfoLayer::sortBy(page, FamilyListInfoLayer::History);
  EXPECT_EQ(page[0].rank, 1);
}

// The window's pages and the dialogs, filled, at the window sizes that matter.
struct EveryFamilyView : ViewFixture, testing::WithParamInterface<Size> {
  // Everything is put in the models here, before the test body creates any view.
  EveryFamilyView() : ViewFixture(GetParam()) {
    QVFAMILYINFO mine = family(9, "青龙会", 12);
    mine.notice = "今晚八点家族赛，全员到齐！";
    mine.familypoint = 41000;
    mine.rank = 4;
    mine.invite = 3;
    mine.status = 1;
    mine.timeleft = 3600;
    mine.ownervip = {.userid = 100002, .nick = "赵春生"};
    app->familyModel->setInfo(10, true, mine, {.createcnt = 20, .createcoins = 1000, .invitecoins = 100},
                              {family(1, "泉城够级会"), family(2, "青岛老友记"), family(3, "烟台牌友团")});
    app->familyModel->setMyAuthority(FamilyModel::Owner);
    QVFAMILYMEMBER owner{.vip = {.userid = 100002, .nick = "赵春生"}, .userpoint = 2050, .authority = 1};
    owner.logintime = "2026-12-28 10:00:00";
    QVFAMILYMEMBER member{.vip = {.userid = 100003, .nick = "孙雨桐"}, .userpoint = 800, .authority = 3};
    member.logintime = "2026-01-01 10:00:00";
    // Measured against the time passed here, the owner logged in one day ago and the member 362
    // days ago, so the list holds both a recent and a long-absent player.
    app->familyModel->setMembers({owner, member}, "2026-12-29 10:00:00");
    QVFAMILYLIST list{.page = 1, .maxpage = 2};
    for (int i = 0; i < 6; ++i) list.families.push_back({i + 1, family(i + 1, "家族" + std::to_string(i), 20)});
    app->familyModel->setFamilyList(list);
    app->familyRecruitModel->setFamilyHornInfo(
        {.name = "泉城够级会", .short_ = "泉", .familylevel = 5, .membercnt = 30, .maxcnt = 30});
  }
};

TEST_P(EveryFamilyView, OpensWithNothingLeftUnfilled) {
  const auto page = [](Node* made) {
    Node* content = place(group()).scale(win::scaleFit).at(win::width() / 2, win::height() / 2);
    content->addChild(made);
    return content;
  };
  // Functions rather than finished views, so each one is created in its own turn, after the one
  // before has been removed.
  const std::pair<const char*, std::function<Node*()>> views[] = {
      {"family-window", [] { return FamilyLayer::create(); }},
      {"family-members", [&] { return page(FamilyMemberView::create()); }},
      {"family-ranking", [&] { return page(FamilyListInfoLayer::create()); }},
      {"family-create", [] { return FamilyCreateDialog::create(); }},
      {"family-created", [] { return FamilyCreateSuccDialog::create(); }},
      {"family-join", [] { return FamilyJoinDialog::create(); }},
      {"family-invite", [] { return FamilyInviteDialog::create(); }},
      {"family-buy-invite", [] { return FamilyBuyInviteDialog::create(); }},
      {"family-quit", [] { return FamilyQuitDialog::create(); }},
      {"family-info", [] { return FamilyInfoDialog::create(); }},
      {"family-notice", [] { return FamilyNoticeDialog::create(); }},
      {"family-help", [] { return FamilyHelpDialog::create("", "家族说明"); }},
      {"family-instruction", [] { return FamilyInstructionDialog::create(); }},
  };
  for (const auto& [name, make] : views) {
    SCOPED_TRACE(name);
    // The RefPtr keeps the view alive until the end of the pass, even after it leaves its parent.
    const RefPtr<Node> view = show(make());
    ASSERT_NE(view, nullptr);
    wait(0.5f);
    // The name holds the width but not the height, so sizes in the list below need different
    // widths to keep their pictures apart.
    shot(str_format("%s-%.0f", name, GetParam().width));
    EXPECT_FALSE(sees("%d") || sees("%s")) << "a placeholder that was never filled";
    view->removeFromParent();
    step();
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, EveryFamilyView, testing::Values(Size{1024, 768}, Size{1920, 1080}, Size{2340, 1080}));

}  // namespace
