#pragma once

#include <vector>

#include "records/DisplayedInfo.h"
#include "ui/View.h"
#include "ui/scroll/PageScrollView.h"

// A drop-down card under a triangular pointer that lists players as small heads, four to a row and twelve to a page.
// The table's friend menu fills and toggles it; tapping a head opens that player's pop-up.
class FriendPanel : public Sprite, public PageScrollViewDataSource, public PageScrollViewDelegate {
 public:
  static FriendPanel* create() { return build<FriendPanel>(); }
  bool init();

  void updataFriendInfo(const std::vector<QVDISPLAYEDINFO>& list);
  void setTeamInfo(const std::vector<QVDISPLAYEDINFO>& list);
  void setBgVisible();
  bool getViewVisible() const { return pointer && pointer->isVisible(); }
  void shrinkPanel();
  void magnifierPanel();
  // Rows of the grid for so many players.
  static int getBgHeight(int players);

  PageScrollViewCell* pageCellAtIndex(PageScrollView* view, int index) override;
  int numberOfCellsInPageScrollView(PageScrollView*) override { return static_cast<int>(players.size()); }
  void pageCellTouched(PageScrollView* view, PageScrollViewCell* cell) override;
  void pageCellHighlight(PageScrollView* view, PageScrollViewCell* cell) override;
  void pageCellUnhighlight(PageScrollView* view, PageScrollViewCell* cell) override;

  void onEnter() override;
  void onExit() override;

  Node* body() const { return body_; }

 private:
  void setBgContentSize();
  void updataViewBg(Node* background, int rows);

  std::vector<QVDISPLAYEDINFO> players;
  RefPtr<Sprite> pointer;
  RefPtr<Sprite> body_;
  RefPtr<engine::InputListener> touchListener;
};
