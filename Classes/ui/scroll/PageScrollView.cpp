/*
 * Lays cells out on pages in a horizontal scroll view and makes the view rest on whole pages.
 * Loading asks the data source for the number of cells, sizes the content and draws the first
 * pages; later page changes draw and remove pages around the current one. Touches are followed
 * here beside the scroll view's own dragging: a still touch goes to the delegate as a tap, while a
 * drag or flick may change the current page. Either way the view then scrolls to the current page.
 * The current page number ties together the marks, the drawn pages and the hit test.
 */
#include "ui/scroll/PageScrollView.h"

#include <algorithm>

#include "Engine/widget/Reach.h"
#include "ui/overlays/ScrollViewShieldLayer.h"
#include "util/TimeUtil.h"

using engine::ScrollView;

namespace {

constexpr const char* NormalMark = "icon/icon_page_normal.png";
constexpr const char* SelectedMark = "icon/icon_page_selected.png";
constexpr float MarkGap = 25;

constexpr int LongestFlickMilliseconds = 700;
constexpr float ShortestFlick = 5;
constexpr float SecondsPerPage = 0.5f;

}  // namespace

PageScrollView::PageScrollView(PageScrollViewDataSource* dataSource, Size viewSize, Size pageSize)
    : dataSource_(dataSource), pageSize_(pageSize == Size() ? viewSize : pageSize) {
  // Asked for during construction, so a data source set later does not change this background.
  add(this, dataSource_->backgroundPageScrollView()).anchor(anchors::BottomLeft);
  scrollView_ = add(this, make<ScrollView>(viewSize, ScrollView::Direction::Horizontal));
  scrollView_->setWheelEnabled(false);
  listenToTouches({
      .began = [this](const Touch& touch) { return onTouchBegan(touch); },
      .moved =
          [this](const Touch&) {
            // Once the view is being dragged the touch is no longer a tap, so the cell loses its
            // highlight and its claim to be touched.
            if (scrollView_->isTouchMoved()) releaseCell();
          },
      .ended = [this](const Touch& touch) { onTouchEnded(touch); },
      .cancelled =
          [this](const Touch&) {
            releaseCell();
            scrollToCurrentPage();
          },
  });
}

void PageScrollView::setDelegate(PageScrollViewDelegate* delegate) {
  delegate_ = delegate;
  // The same object also receives the scroll view's own callbacks.
  scrollView_->setDelegate(delegate);
}

void PageScrollView::setRowsAndColumns(int rows, int columns) {
  rows_ = rows;
  columns_ = columns;
}

void PageScrollView::setScrollViewShieldLayer(Size size, const std::string& outsideEvent) {
  addChild(ScrollViewShieldLayer::create(size, outsideEvent));
}

// Rows, columns, page gap and mark height must be set before this, since the content size, the
// cells and the marks are worked out from them here.
void PageScrollView::loadPageNode() {
  cellCount_ = dataSource_->numberOfCellsInPageScrollView(this);
  // Rounds up, so a partly filled page counts: 10 cells at 8 per page give (10 + 7) / 8 = 2 pages.
  pageCount_ = (cellCount_ + cellsPerPage() - 1) / cellsPerPage();
  scrollView_->setContentSize({pageCount_ * pageSize_.width, pageSize_.height});
  if (pageCount_ > 1) initPageMark();
  drawLogicPage();
}

PageScrollViewCell* PageScrollView::cellAtIndex(int index) const {
  const auto found = cellsByIndex_.find(index);
  return found == cellsByIndex_.end() ? nullptr : found->second.get();
}

void PageScrollView::drawLogicPage() {
  // The current page moves by one at a time, so the page that drops out of range is exactly two
  // away. Numbers without a drawn page are ignored.
  removePageNode(currentPage_ - 2);
  removePageNode(currentPage_ + 2);
  for (int page = currentPage_ - 1; page <= currentPage_ + 1; ++page) {
    if (isLegalPage(page) && !pageNodes_.contains(page)) drawPage(page);
  }
}

void PageScrollView::drawPage(int page) {
  Node* node = pageNodes_[page] = add(scrollView_, group(pageSize_)).at(page * pageSize_.width, 0);
  add(node, dataSource_->backgroundPageNode()).anchor(anchors::BottomLeft);

  // The width comes from the view and not from the page, so a page gap stays free at the right
  // instead of spreading the columns.
  const Size slot(scrollView_->width() / columns_, pageSize_.height / rows_);
  const int first = page * cellsPerPage();
  for (int index = first; index < std::min(first + cellsPerPage(), cellCount_); ++index) {
    const auto [row, column] = std::div(index - first, columns_);
    PageScrollViewCell* cell = dataSource_->pageCellAtIndex(this, index);
    cell->setIdx(index);
    // Rows count from the top but y grows upwards. With 2 rows on a page 400 high, row 0 is
    // centred at 1.5 * 200 = 300 and row 1 at 100.
    cellsByIndex_[index] =
        add(node, cell).anchor(anchors::Center).at((column + 0.5f) * slot.width, (rows_ - row - 0.5f) * slot.height);
  }
}

void PageScrollView::removePageNode(int page) {
  const auto entry = pageNodes_.extract(page);
  if (!entry) return;
  entry.mapped()->removeFromParent();
  // The map holds references of its own, so the page's cells must leave it too, or cellAtIndex
  // would still find them. At 8 per page, cells 8 to 15 belong to page 1.
  std::erase_if(cellsByIndex_, [&](const auto& cell) { return cell.first / cellsPerPage() == page; });
}

void PageScrollView::initPageMark() {
  for (int page = 0; page < pageCount_; ++page) {
    Sprite* mark = sprite(NormalMark);
    // Spreads the marks evenly about the middle: three marks 15 wide stand at -40, 0 and 40 from
    // it.
    const float fromMiddle = (page - (pageCount_ - 1) / 2.0f) * (mark->width() + MarkGap);
    pageMarks_.push_back(add(this, mark).at(scrollView_->width() / 2 + fromMiddle, pageMarkY_));
  }
  markCurrentPage();
}

void PageScrollView::markCurrentPage() {
  for (int page = 0; page < std::ssize(pageMarks_); ++page) {
    pageMarks_[page]->setPicture(page == currentPage_ ? SelectedMark : NormalMark);
  }
}

// Takes a point within the view, while it rests on the current page. In a view of 600 by 400 with
// 2 rows and 3 columns, (250, 300) is row 0, column 1, which on page 1 is index 6 + 1 = 7. The
// limits keep a point on the right or bottom edge in the last column or row. On a partly filled
// last page the index may have no cell.
int PageScrollView::indexFromOffset(Vec2 point) const {
  const int column = std::min<int>(point.x / scrollView_->width() * columns_, columns_ - 1);
  const int row = std::min<int>((1 - point.y / scrollView_->height()) * rows_, rows_ - 1);
  return currentPage_ * cellsPerPage() + row * columns_ + column;
}

bool PageScrollView::onTouchBegan(const Touch& touch) {
  if (!scrollView_->isTouchEnabled() || !engine::canReach(*scrollView_, touch.location)) return false;
  touchBeganMilliseconds_ = util::TimeUtil::MillisecondToNow();
  touchedCell_ = cellAtIndex(indexFromOffset(scrollView_->toLocal(touch.location)));
  if (touchedCell_ && delegate_) delegate_->pageCellHighlight(this, touchedCell_);
  return true;
}

void PageScrollView::onTouchEnded(const Touch& touch) {
  // The snap below decides where the view comes to rest, so what the view itself has scheduled is
  // cancelled first.
  scrollView_->unscheduleAll();
  // The cell is still held only if the touch did not turn into a drag. The delegate hears of the
  // tap before the highlight is taken away.
  if (touchedCell_ && delegate_) delegate_->pageCellTouched(this, touchedCell_);
  releaseCell();

  const float dx = touch.location.x - touch.start.x;
  const bool isFlick = util::TimeUtil::MillisecondToNow() - touchBeganMilliseconds_ <= LongestFlickMilliseconds;
  // A touch of up to 700 milliseconds needs to travel just over 5 to turn the page; a slower one
  // needs more than a third of the view, 200 of 600.
  const float needed = isFlick ? ShortestFlick : scrollView_->width() / 3;
  if (std::abs(dx) > needed * win::scaleX) adjustScrollView(dx);
  scrollToCurrentPage();
}

void PageScrollView::releaseCell() {
  // The member is emptied before the delegate is called, so a second release does nothing, and the
  // local reference keeps the cell alive during the call.
  const RefPtr<PageScrollViewCell> cell = std::exchange(touchedCell_, nullptr);
  if (cell && delegate_) delegate_->pageCellUnhighlight(this, cell);
}

void PageScrollView::adjustScrollView(float dx) {
  const int page = currentPage_ + (dx < 0 ? 1 : -1);
  // Past the first or last page nothing changes, and the scroll that follows brings the view back.
  if (!isLegalPage(page)) return;
  currentPage_ = page;
  markCurrentPage();
  drawLogicPage();
}

// Touches are ignored on the way.
void PageScrollView::scrollToCurrentPage() {
  const Vec2 target(-currentPage_ * pageSize_.width, 0);
  if (target == scrollView_->offset()) return;
  // The time follows the distance left, so half a page takes 0.25 seconds.
  const float seconds = (target - scrollView_->offset()).length() / pageSize_.width * SecondsPerPage;
  // onTouchBegan checks this same flag, so no new touch can pick a cell or a page until the timer
  // below sets it again.
  scrollView_->setTouchEnabled(false);
  scrollView_->scrollTo(target, seconds);
  runAction(act::after(seconds, [this] { scrollView_->setTouchEnabled(true); }));
}
