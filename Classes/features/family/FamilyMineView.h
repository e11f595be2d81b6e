#pragma once

#include "records/Family.h"
#include "ui/View.h"

class ListMenu;
class SelectMenuPanel;
namespace engine {
class EditorDialog;
}

// The page of 我的家族 for a member: the family's card and notice, the shop, welfare and log buttons, and what the
// player's role allows. An ordinary member views the members or leaves; the owner and the administrators have a
// recruiting menu and a management menu, and may edit the notice. A pending dissolution or change of owner shows its
// countdown above.
class FamilyMineView : public Node, public EventWrapper {
 public:
  // The tags of the drop-down menus.
  enum Tag {
    MemberList = 6,
    Rename = 7,
    ScaleUp = 9,
    Quit = 10,
    EditNotice = 15,
    Dissolve = 16,
    Transfer = 23,
    Recruit = 27,
    Invite = 28
  };

  static FamilyMineView* create() { return build<FamilyMineView>(); }
  bool init();

  void onEnter() override;
  void onExit() override;

  // Checks a notice as the page does before it sends it; toasts the first problem.
  static bool isValidNotice(const std::string& text, const std::string& current);

 private:
  void initView();
  void initCard();
  void initButtons();
  void initMemberActions();
  void initLeaderMenus();
  void initPending();
  void addItem(const std::string& caption, const std::string& value, float y, float x, Color color);
  void createNotice(const std::string& text);
  void onManage(int tag);
  void onFinish(int code);
  void onListMenuReset();
  void onUpdateWelfareStatus();
  void onRecruitMenu();
  void onManageMenu();
  void editNotice();
  void editAreaEditFinish(const std::string& text);

  QVFAMILYINFO family_;
  RefPtr<SelectMenuPanel> managePanel_;
  RefPtr<ListMenu> manageMenu_;
  RefPtr<SelectMenuPanel> recruitPanel_;
  RefPtr<ListMenu> recruitMenu_;
  RefPtr<Node> noticeHolder_;
  RefPtr<Node> pendingHolder_;
  RefPtr<Sprite> welfareMark_;
  RefPtr<MenuItem> noticeButton_;
  RefPtr<engine::EditorDialog> editArea_;
};
