#pragma once

#include <map>
#include <vector>

#include "Engine/widget/ScrollView.h"
#include "ui/View.h"

class PageScrollView;

class PageScrollViewCell : public Node {
 public:
  static constexpr int NoIndex = -1;

  // Counted over all pages.
  int getIdx() const { return idx_; }
  void setIdx(int index) { idx_ = index; }
  void reset() { idx_ = NoIndex; }

 private:
  int idx_ = NoIndex;
};

class PageScrollViewDataSource {
 public:
  virtual ~PageScrollViewDataSource() = default;

  // A new background for one page, and one behind the whole view; null for none.
  virtual Node* backgroundPageNode() { return nullptr; }
  virtual Node* backgroundPageScrollView() { return nullptr; }
  virtual PageScrollViewCell* pageCellAtIndex(PageScrollView* view, int index) = 0;
  virtual int numberOfCellsInPageScrollView(PageScrollView* view) = 0;
};

class PageScrollViewDelegate : public engine::ScrollViewDelegate {
 public:
  virtual void pageCellTouched(PageScrollView* view, PageScrollViewCell* cell) = 0;
  virtual void pageCellHighlight(PageScrollView* view, PageScrollViewCell* cell) {}
  virtual void pageCellUnhighlight(PageScrollView* view, PageScrollViewCell* cell) {}
};

// A grid of cells on pages that snap sideways, with a dot for each page. Only the current page and its neighbours
// exist. Set it up, then call loadPageNode() once; for other content, make a new view.
class PageScrollView : public Node {
 public:
  PageScrollView(PageScrollViewDataSource* dataSource, Size viewSize, Size pageSize);
  // Without a `pageSize`, a page fills the view.
  static PageScrollView* create(PageScrollViewDataSource* dataSource, Size viewSize, Size pageSize = {}) {
    return make<PageScrollView>(dataSource, viewSize, pageSize);
  }

  PageScrollViewDataSource* getDataSource() const { return dataSource_; }
  void setDataSource(PageScrollViewDataSource* dataSource) { dataSource_ = dataSource; }
  PageScrollViewDelegate* getDelegate() const { return delegate_; }
  void setDelegate(PageScrollViewDelegate* delegate);
  void setRowsAndColumns(int rows, int columns);
  // A gap between the pages.
  void setPageIntervalWidth(float width) { pageSize_.width += width; }
  void setPageMarkPosHeight(float y) { pageMarkY_ = y; }
  // Swallows the touches outside `size`, and reports each with the event.
  void setScrollViewShieldLayer(Size size, const std::string& outsideEvent);

  void loadPageNode();

  // Null unless its page exists.
  PageScrollViewCell* cellAtIndex(int index) const;
  bool isLegalPage(int page) const { return page >= 0 && page < pageCount_; }

 private:
  int cellsPerPage() const { return rows_ * columns_; }
  void drawLogicPage();
  void drawPage(int page);
  void removePageNode(int page);
  void initPageMark();
  void markCurrentPage();

  int indexFromOffset(Vec2 point) const;
  bool onTouchBegan(const Touch& touch);
  void onTouchEnded(const Touch& touch);
  void releaseCell();
  void adjustScrollView(float dx);
  void scrollToCurrentPage();

  PageScrollViewDataSource* dataSource_;
  PageScrollViewDelegate* delegate_ = nullptr;
  Size pageSize_;
  int rows_ = 1;
  int columns_ = 1;
  float pageMarkY_ = 0;

  RefPtr<engine::ScrollView> scrollView_;
  std::map<int, RefPtr<Node>> pageNodes_;
  std::map<int, RefPtr<PageScrollViewCell>> cellsByIndex_;
  std::vector<RefPtr<Sprite>> pageMarks_;
  int cellCount_ = 0;
  int pageCount_ = 0;
  int currentPage_ = 0;

  RefPtr<PageScrollViewCell> touchedCell_;
  int64_t touchBeganMilliseconds_ = 0;
};
