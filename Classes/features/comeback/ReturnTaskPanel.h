#pragma once

#include <vector>

#include "Engine/widget/TableView.h"
#include "records/ReturnActivity.h"
#include "ui/View.h"

// The kinds of a comeback group, and what a task's rewardstatus says.
namespace comeback {
enum GroupType { Gift = 1, LoginDays = 2, Tasks = 3, TrialMember = 4 };
enum Status { Unfinished = 0, Claimable = 1, Claimed = 2 };
}  // namespace comeback

// The help bubble of the trial-membership pane: a triangle carrying a text box, hidden until its button toggles it;
// while it shows, any tap closes it.
class ActivityHelpTips : public Sprite {
 public:
  explicit ActivityHelpTips(std::string text) : text_(std::move(text)) {}
  static ActivityHelpTips* create(const std::string& text) { return build<ActivityHelpTips>(text); }
  virtual bool onTouchBegan(const Touch& touch);
  virtual void onTouchEnded(const Touch& touch);
  virtual bool init();

  void setBgVisible();
  void shrinkPanel();
  void magnifierPanel();
  bool isShown() const { return bubble_ && bubble_->isVisible(); }

 private:
  std::string text_;
  RefPtr<Sprite> bubble_;
};

// One task row of the login days or the comeback tasks: its rewards, its title with the progress of a task, the mark
// of the current day, and its button or the claimed stamp.
class ReturnTaskSprite : public Sprite, public EventWrapper {
 public:
  explicit ReturnTaskSprite(Size size) : size_(size) {}
  static ReturnTaskSprite* create(Size size) { return build<ReturnTaskSprite>(size); }
  virtual bool init();

  void updataView(int kind, const QVRETURNTASKITEM& task);

  void onExit() override;

 private:
  Node* createProp(int propId, int64_t count);
  void onMenuCall(MenuItem* sender);
  void onMenuReceive(MenuItem* sender);

  int kind_ = -65535;
  QVRETURNTASKITEM task_;
  Size size_;
  RefPtr<Node> holder_;
};

class ReturnTaskCell : public engine::TableViewCell {
 public:
  static ReturnTaskCell* create(Size size);
  virtual bool init(Size size);

  void updateCellView(int kind, const QVRETURNTASKITEM& task);

 private:
  RefPtr<ReturnTaskSprite> sprite_;
  QVRETURNTASKITEM task_;
  int kind_ = -65535;
};

// The right-hand pane of the comeback window for one group: the welcome gift and the trial membership show one
// offer with one button; the login days and the tasks a list of rows. A claim sends "EVT_RETURN_ACTIVITY_REWARD".
class ReturnTaskPanel : public Sprite,
                        public engine::TableViewDelegate,
                        public EventWrapper,
                        public engine::TableViewDataSource {
 public:
  static constexpr Size RowSize{660, 110};

  explicit ReturnTaskPanel(QVRETURNITEM group) : group_(std::move(group)) {}
  static ReturnTaskPanel* create(const QVRETURNITEM& group) { return build<ReturnTaskPanel>(group); }
  virtual bool init();

  // Claimable first, then unfinished, then claimed, each in the group's order; other statuses are left out.
  static std::vector<QVRETURNTASKITEM> getCurTaskList(const std::vector<QVRETURNTASKITEM>& tasks);

  int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(tasks_.size()); }
  Size cellSizeForTable(engine::TableView*) override { return RowSize; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

 private:
  void initView();
  void initLoginView();
  void initTaskView();
  void initGiftView();
  void initTryVipView();
  void initTable();
  void initMenuView();
  Node* createProp(int propId, int64_t count);
  MenuItem* createMenuItem(const std::string& picture, const std::string& textPicture, MenuCallback callback);
  void onMenuCall(MenuItem* sender);
  void onMenuReceive(MenuItem* sender);
  void onMenuHelp(MenuItem* sender);

  QVRETURNITEM group_;
  std::vector<QVRETURNTASKITEM> tasks_;
  QVRETURNTASKITEM current_;
  RefPtr<Node> content_;
  RefPtr<engine::TableView> table_;
  RefPtr<ActivityHelpTips> help_;
};
