#include "Tests/support/ViewFixture.h"
#include "ui/scroll/PageScrollView.h"

namespace {

// 2 x 4 cells of 100 x 100 on each page of a 400 x 200 view, each cell labelled with its index.
struct PageScrollViewTest : ViewFixture, PageScrollViewDataSource, PageScrollViewDelegate {
  PageScrollViewCell* pageCellAtIndex(PageScrollView*, int index) override {
    auto* cell = make<PageScrollViewCell>();
    cell->setSize({100, 100});
    add(cell, label(str_format("c%d", index), 24)).centered();
    return cell;
  }
  int numberOfCellsInPageScrollView(PageScrollView*) override { return cells; }
  void pageCellTouched(PageScrollView*, PageScrollViewCell* cell) override { touched.push_back(cell->getIdx()); }

  PageScrollView* open() {
    PageScrollView* view = show(PageScrollView::create(this, {400, 200}));
    place(view).at(100, 100);
    view->setRowsAndColumns(2, 4);
    view->setDelegate(this);
    view->loadPageNode();
    step();
    return view;
  }
  // A slow drag across the middle of the view.
  void turn(float dx) {
    drag({300 - dx / 2, 200}, {300 + dx / 2, 200}, 60);
    wait(1);
  }

  int cells = 25;
  std::vector<int> touched;
};

TEST_F(PageScrollViewTest, PagesTurnOneAtATimeAndKeepOnlyTheirNeighbours) {
  PageScrollView* view = open();
  EXPECT_TRUE(shows("c0"));
  EXPECT_NE(view->cellAtIndex(8), nullptr);
  EXPECT_EQ(view->cellAtIndex(16), nullptr);

  turn(200);  // Rightwards at the first page: nothing to turn to.
  EXPECT_TRUE(shows("c0"));

  turn(-60);  // Less than a third of the view springs back.
  EXPECT_TRUE(shows("c0"));

  for (int page = 1; page <= 3; ++page) turn(-200);
  EXPECT_TRUE(shows("c24"));
  EXPECT_FALSE(shows("c16"));
  EXPECT_EQ(view->cellAtIndex(0), nullptr);
  EXPECT_NE(view->cellAtIndex(16), nullptr);
  // The last page holds one cell, at the top left.
  EXPECT_EQ(view->cellAtIndex(24)->toWorld({50, 50}), Vec2(150, 250));
}

TEST_F(PageScrollViewTest, ATapReachesTheCellAndADragDoesNot) {
  open();
  tap(Vec2(250, 150));
  EXPECT_EQ(touched, std::vector<int>{5});
  drag({250, 150}, {240, 150}, 20);
  wait(1);
  EXPECT_EQ(touched, std::vector<int>{5});
}

TEST_F(PageScrollViewTest, NoCellsMakeNoPages) {
  cells = 0;
  PageScrollView* view = open();
  EXPECT_EQ(view->cellAtIndex(0), nullptr);
  EXPECT_FALSE(shows("icon/icon_page_normal.png"));
  turn(-200);
}

}  // namespace
