/*
 * Shows one page of families in a table, sorted by the popularity picked in the fold menu. A new
 * measure and the arrival of a new page both end in onFamilyFinish, which copies the model's list,
 * sorts the copy, and reloads the table. The paging buttons merely send a request; page_ moves
 * when the model's list is read again. Their visibility is set from the table's scroll callback.
 */
#include "features/family/FamilyListInfoLayer.h"

#include <algorithm>

#include "app/Application.h"
#include "models/social/FamilyModel.h"
#include "models/user/MemberModel.h"
#include "ui/overlays/WaitingLayer.h"
#include "ui/user/UserShowPanel.h"
#include "ui/user/VIPNickname.h"
#include "ui/widgets/FoldPanel.h"
#include "ui/widgets/LabelButton.h"

namespace {

constexpr float RowHeight = 90;
constexpr Color Alert{255, 0, 0};

// The parent scales the page by scaleFit, so dividing by it gives a width that fills the window
// again: 1600 with a fit of 1.25 gives 1280.
float pageWidth() { return win::width() / win::scaleFit; }
float sx() { return win::scaleX / win::scaleFit; }

// A measure other than the two weekly ones falls back to the all-time points.
int popularityOf(const QVFAMILYINFO& family, int measure) {
  return measure == FamilyListInfoLayer::LastWeek   ? family.lastpointchg
         : measure == FamilyListInfoLayer::ThisWeek ? family.currpointchg
                                                    : family.familypoint;
}

}  // namespace

bool FamilyListInfoLayer::init() {
  initView();
  // This must follow initView, since it writes to the popularity label, the fold menu and the
  // table.
  onSelect(History, false);
  return true;
}

void FamilyListInfoLayer::onEnter() {
  Layer::onEnter();
  addEventListener("NTF_FAMILY_LIST_PAGE", [this] { onFamilyFinish(); });
}

void FamilyListInfoLayer::onExit() {
  removeAllEventListeners();
  unscheduleAll();
  Layer::onExit();
}

Size FamilyListInfoLayer::cellSizeForTable(engine::TableView*) { return {pageWidth(), RowHeight}; }

void FamilyListInfoLayer::initView() {
  const float W = pageWidth();
  const float k = sx();
  // The page's origin is its centre, so half the width is subtracted to reach the left edge. The
  // table takes its rows from this object, hence the delegate and data source in one class.
  table_ = add(this, make<engine::TableView>(this, Size{W, 532}))
               .anchor(anchors::BottomLeft)
               .at(-W / 2, 15 - win::sizeDesign.height / 2);
  table_->setDelegate(this);

  Node* header = add(this, group({W, 110})).anchor(anchors::Top).at(0, 275);
  NineSlice* bar = add(header, nineSlice("bg/bg_000000.png", {W, 35})).at(W / 2, 93).opacity(89);
  if (bar) {
    add(bar, label(str_format("沐禾够级已有%d个家族  家族荣誉一同来战！", app->familyModel->getFamilyCount()), 24))
        .centered()
        .color(palette::Figure);
  }
  struct Column {
    const char* text;
    float x;
  };
  // FamilyListCell::initView uses the same column positions, so a heading and its cells have to be
  // moved together.
  for (const Column& column :
       {Column{"排名", 85}, Column{"家族", 230}, Column{"族长", 600}, Column{"成员", 783}, Column{"会员比例", 910}}) {
    add(header, label(column.text, 30)).at(column.x * k, 30).color(palette::Figure);
  }
  // Kept as a member because its text follows the chosen measure, unlike the other headings.
  popularity_ = add(header, label("历史人气", 30)).at(407 * k, 30).color(palette::Figure);
  add(header, nineSlice("bg/bg_0a7466.png", {W - 110 * k, 2})).anchor(anchors::Bottom).at(W / 2, 0);
  // The entries stand in the order of Measure, because select(measure_) uses the value as an
  // index.
  fold_ = add(header, FoldPanel::create({"历史人气", "上周人气", "本周人气"},
                                        {[this](MenuItem*) { onSelect(History, true); },
                                         [this](MenuItem*) { onSelect(LastWeek, true); },
                                         [this](MenuItem*) { onSelect(ThisWeek, true); }},
                                        0))
              .at(407 * k - 85, 27);

  Menu* menu = add(this, menuAtOrigin());
  pageUp_ = add(menu, LabelButton::createClickedGrayButton("button/btn_paging.png",
                                                           [this] {
                                                             // On the first page this sends nothing, even if the
                                                             // button can still be pressed.
                                                             if (page_ >= 2) sendPagingRequest(page_ - 1);
                                                           }))
                .hidden();
  // The button's centre lies half its width plus 25 inside the right edge: with W = 1280 and a
  // width of 80, x is 575.
  const float x = W / 2 - 25 - pageUp_->width() / 2;
  place(pageUp_).at(x, 120);
  pageDown_ = add(menu, LabelButton::createClickedGrayButton("button/btn_paging.png",
                                                             [this] {
                                                               if (page_ < lastPage_) sendPagingRequest(page_ + 1);
                                                             }))
                  .rotation(180)
                  .at(x, 0)
                  .hidden();
  // It shares its place with the next-page button. scrollViewDidScroll shows one or the other, so
  // on the last page the way forward becomes the way back to page 1.
  pageHome_ = add(menu, LabelButton::createClickedGrayButton("button/btn_page_home.png",
                                                             [this] {
                                                               if (page_ == lastPage_) sendPagingRequest(1);
                                                             }))
                  .at(x, 0)
                  .hidden();
}

void FamilyListInfoLayer::sortBy(std::vector<QVFAMILYRANKINFO>& families, int measure) {
  // Largest first: 50, 80, 65 becomes 80, 65, 50. The sort is not stable, so families with equal
  // points may come in any order.
  std::ranges::sort(families, [measure](const QVFAMILYRANKINFO& a, const QVFAMILYRANKINFO& b) {
    return popularityOf(a.family, measure) > popularityOf(b.family, measure);
  });
}

void FamilyListInfoLayer::onSelect(int measure, bool sound) {
  if (sound) playClick();
  measure_ = measure;
  // No request is sent: the page already in the model is copied and sorted anew.
  onFamilyFinish();
}

void FamilyListInfoLayer::onFamilyFinish() {
  WaitingLayer::sharedInstance()->hide();
  // This is a copy, so sorting it does not disturb the order in the model.
  const QVFAMILYLIST list = app->familyModel->getFamilyList();
  page_ = list.page;
  lastPage_ = list.maxpage;
  families_ = list.families;
  const char* titles[] = {"历史人气", "上周人气", "本周人气"};
  // The range check guards the index into titles. Outside it the heading stays and the families
  // keep the model's order.
  if (measure_ >= History && measure_ <= ThisWeek) {
    popularity_->setText(titles[measure_]);
    sortBy(families_, measure_);
  }
  if (fold_) fold_->select(measure_);
  // Comes last, because the table counts and fills its rows from families_ and measure_.
  table_->reloadData();
}

void FamilyListInfoLayer::sendPagingRequest(int page) { dispatchEvent("EVT_FAMILY_LIST_PAGE", page); }

void FamilyListInfoLayer::scrollViewDidScroll(engine::ScrollView*) {
  // The table is made before the buttons, so a scroll callback can come while they are still null.
  // With fewer than two pages they stay hidden as created.
  if (lastPage_ < 2 || !pageUp_) return;
  // With three pages, page 1 shows next, page 2 shows previous and next, and page 3 shows previous
  // and home.
  pageUp_->setVisible(page_ != 1);
  pageDown_->setVisible(page_ != lastPage_);
  pageHome_->setVisible(page_ == lastPage_);
}

engine::TableViewCell* FamilyListInfoLayer::tableCellAtIndex(engine::TableView* table, int index) {
  const QVFAMILYRANKINFO& family = families_.at(index);
  // A reused cell still shows another family, so update has to set each text and colour again.
  if (auto* cell = table->dequeueCell<FamilyListCell>()) {
    cell->update(family, measure_);
    return cell;
  }
  return FamilyListCell::create(family, measure_);
}

FamilyListCell* FamilyListCell::create(const QVFAMILYRANKINFO& info, int measure) {
  auto* cell = make<FamilyListCell>();
  // The labels must exist before update writes to them.
  cell->initView();
  cell->update(info, measure);
  return cell;
}

void FamilyListCell::initView() {
  const float W = pageWidth();
  const float k = sx();
  setSize({W, RowHeight});
  add(this, nineSlice("bg/bg_0a7466.png", {W - 110 * k, 2})).anchor(anchors::Bottom).at(W / 2, 0);
  rank_ = add(this, label("", 28)).at(85 * k, 45);
  family_ = add(this, UserShowPanel::create("", 1, 28, colors::White, true)).anchor(anchors::Left).at(230 * k - 90, 45);
  popularity_ = add(this, label("", 28)).at(407 * k, 45);
  owner_ = add(this, VIPNickname::create(28, false, 0)).anchor(anchors::Center).at(600 * k, 45);
  members_ = add(this, label("", 28)).at(783 * k, 45);
  ratio_ = add(this, label("", 28)).at(910 * k, 45);
}

void FamilyListCell::update(const QVFAMILYRANKINFO& info, int measure) {
  const QVFAMILYINFO& family = info.family;
  family_->updateNick(family.name);
  family_->updateFamily(family.short_, family.familylevel, family.badgetype, false, 0);
  rank_->setText(util::int2str(info.rank));
  popularity_->setText(util::int2str(popularityOf(family, measure)));
  owner_->updateData(family.ownervip, app->memberModel->getMaxShowLevel());
  members_->setText(str_format("%d/%d", family.membercnt, family.maxcnt));
  // A family of no members does not come from the server; it shows 0%.
  const double ratio = family.membercnt > 0 ? 100.0 * family.vipcnt / family.membercnt : 0;
  // Rounded to a whole number: 2 of 3 members gives 67%.
  ratio_->setText(str_format("%0.0f%%", ratio));
  // A full family, such as 50/50, is red. White is set explicitly because the cell may have been
  // red for its last family.
  members_->setColor(family.maxcnt == family.membercnt ? Alert : colors::White);
  // Red when all members are counted in vipcnt. The test for members keeps an empty family, where
  // 0 equals 0, white.
  ratio_->setColor(family.membercnt > 0 && family.vipcnt == family.membercnt ? Alert : colors::White);
}
