/*
 * Checks where scroll views and tables come to rest, and which cells a table makes and reports.
 * Offsets are those of the content from the bottom left of the view: a vertical list 500 high in a
 * view of 300 starts at -200, its top, and ends at 0. The table fixture is both data source and
 * delegate, counting cells and scrolls and noting + for highlighted, - for unhighlighted and ! for
 * touched, each with the cell's index.
 */
#include "Engine/scene/Input.h"
#include "Engine/scene/Placing.h"
#include "Engine/widget/TableView.h"
#include "Tests/support/StageFixture.h"

using namespace engine;
using Direction = ScrollView::Direction;

namespace {

class Scrolling : public StageFixture {
 protected:
  ScrollView* list(Size content, Direction direction = Direction::Vertical) {
    // Clears the view of the case before, so that the drag can only reach the new one.
    scene()->removeAllChildren();
    ScrollView* view = add(scene(), make<ScrollView>(Size(300, 300), direction, group(content))).at(100, 100);
    view->scrollToStart();
    return view;
  }

  const Vec2 middle{250, 250};
};

TEST_F(Scrolling, ComesToRestExactlyOnTheEnds) {
  // The fraction in 500.25 shows that the rest is not rounded: 300 - 500.25 = -200.25. Content of
  // 100 is shorter than the view and rests at its top, 300 - 100 = 200.
  const struct {
    Size content;
    Direction direction;
    Vec2 pull;
    Vec2 rest;
  } cases[] = {{{300, 500.25}, Direction::Vertical, {0, -140}, {0, -200.25}},
               {{300, 500.25}, Direction::Vertical, {50, 400}, {0, 0}},
               {{300, 100}, Direction::Vertical, {0, -140}, {0, 200}},
               {{500, 300}, Direction::Horizontal, {-240, 0}, {-200, 0}},
               {{100, 300}, Direction::Horizontal, {140, 0}, {0, 0}}};
  for (const auto& [content, direction, pull, rest] : cases) {
    ScrollView* view = list(content, direction);
    drag(middle, middle + pull);
    // The pull must first overshoot, or the return to the end would go untested.
    EXPECT_NE(view->offset(), rest);
    wait(2);
    EXPECT_EQ(view->offset(), rest);
    EXPECT_EQ(scheduler().timerCount(view), 0u);
  }
}

TEST_F(Scrolling, CoastsUnlessItsTimersAreCancelledWhichSparesAGlide) {
  ScrollView* view = list({300, 5000});
  drag(middle, middle + Vec2(0, 100));
  const float released = view->offset().y;
  step(5);
  EXPECT_GT(view->offset().y, released + 20);

  view->unscheduleAll();
  const Vec2 stopped = view->offset();
  step(5);
  EXPECT_EQ(view->offset(), stopped);

  // Unlike the coasting above, a glide does not hang on the view's timers and still arrives.
  view->scrollTo({0, -33.3}, 0.2f);
  view->unscheduleAll();
  wait(0.3f);
  EXPECT_EQ(view->offset(), Vec2(0, -33.3));
}

TEST_F(Scrolling, WheelAndStiffViewsStayWithinTheEndsButSettingDoesNot) {
  ScrollView* view = list({300, 400});
  view->setBounces(false);
  drag(middle, middle - Vec2(0, 100));
  EXPECT_EQ(view->offset(), view->minOffset());
  // The range is -100 to 0, and the wheel stops at 0.
  input().turnWheel({middle, {0, -5}});
  EXPECT_EQ(view->offset(), view->maxOffset());
  view->setOffset({0, 999});
  EXPECT_EQ(view->offset().y, 999);
}

class Table : public StageFixture, public TableViewDataSource, public TableViewDelegate {
 protected:
  Table() { table->setDelegate(this); }

  int numberOfCellsInTableView(TableView*) override { return rows; }
  Size cellSizeForTable(TableView*) override { return {100, 100}; }
  TableViewCell* tableCellAtIndex(TableView* view, int) override {
    // A new cell is made only when none is free, so cellsMade is the largest number needed at
    // once.
    if (TableViewCell* cell = view->dequeueCell()) return cell;
    ++cellsMade;
    return make<TableViewCell>();
  }
  void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
  void tableCellHighlight(TableView*, TableViewCell* cell) override { notes += "+" + std::to_string(cell->index()); }
  void tableCellUnhighlight(TableView*, TableViewCell* cell) override { notes += "-" + std::to_string(cell->index()); }
  void tableCellTouched(TableView*, TableViewCell* cell) override { notes += "!" + std::to_string(cell->index()); }

  int rows = 1000;
  int cellsMade = 0;
  int scrolls = 0;
  std::string notes;
  // Declared last, so that rows and the counters are set before the table is given this object.
  RefPtr<TableView> table = make<TableView>(this, Size(300, 300));
};

TEST_F(Table, FillsTopDownAndReusesCells) {
  show(table.get());
  EXPECT_EQ(scrolls, 1);
  EXPECT_EQ(table->cellAt(0)->toWorld({}), Vec2(0, 200));
  EXPECT_EQ(table->cellAt(3), nullptr);
  // Steps of 130 leave rows cut at both edges; a window of 300 then touches at most four rows of
  // 100, hence four cells for a thousand rows.
  for (float y = table->offset().y; y < 0; y += 130) table->setOffset({0, y});
  table->setOffset(table->maxOffset());
  EXPECT_EQ(table->cellAt(999)->toWorld({}), Vec2(0, 0));
  EXPECT_EQ(cellsMade, 4);
}

TEST_F(Table, ATapTouchesACellAndADragDoesNot) {
  rows = 2;
  show(table.get());
  // Two rows fill only y 100 to 300: this tap hits row 1, the next falls below both, and the drag
  // of 40 highlights row 0 without touching it.
  tap(Vec2(50, 150));
  tap(Vec2(50, 50));
  drag({50, 250}, {50, 290});
  EXPECT_EQ(notes, "+1-1!1+0-0");
}

TEST_F(Table, ReloadingUnderTheFingerDropsThePress) {
  show(table.get());
  input().touchDown({50, 50});
  rows = 0;
  // The reload takes back the highlight of row 2, and the release then finds nothing to touch.
  table->reloadData();
  input().touchUp({50, 50});
  EXPECT_EQ(notes, "+2-2");
}

TEST_F(Table, ReloadsAtTheStartOrInPlace) {
  table->setDirection(Direction::Horizontal);
  show(table.get());
  table->setOffset({-550, 0});
  rows = 20;
  // Twenty columns still reach past 550, so the offset stays and column 5 sits at 500 - 550 = -50.
  table->reloadInPlace();
  EXPECT_EQ(table->cellAt(5)->toWorld({}), Vec2(-50, 0));
  table->reloadData();
  EXPECT_EQ(table->cellAt(0)->toWorld({}), Vec2(0, 0));
}

}  // namespace
