/*
 * Shows the props tab and keeps it in step with the package. Entering registers the listeners and
 * then asks for fresh data; each change notice rebuilds the id list, the cells and the pane from
 * the data model. The index in selected_ ties these together, since it addresses both ids_ and
 * cells_, and a click moves it. A one-second timer rewrites the time left of the selected timed
 * prop and stops when that runs out.
 */
#include "features/account/usercenter/props/UserPropLayer.h"

#include <algorithm>
#include <utility>

#include "Engine/widget/ScrollView.h"
#include "app/Application.h"
#include "config/Props.h"
#include "features/account/usercenter/props/PropsGrid.h"
#include "models/user/PropsDataModel.h"
#include "ui/overlays/WaitingLayer.h"

namespace {

constexpr float CellPitch = 154;

// Every notice after which the package may have changed.
constexpr const char* PackageChanges[] = {
    "NTF_GET_INT_EXP_INFO_FINISH", "NTF_RESIGN_FINISH",       "NTF_USE_ESCAPE_PROP_FINISH",
    "NTF_USE_SCORE_CLEAR_FINISH",  "NTF_UPDATE_HORN_COUNT",   "EVT_EXCHANG_TICKET_FINISH",
    "UPDATE_INT_EXP_PACKAGE",      "NTF_PAUSE_PROP_TIME_END", "NTF_BUY_SHOPVIP_FINISH",
};

}  // namespace

bool UserPropLayer::init() {
  initView();
  return true;
}

void UserPropLayer::initView() {
  const float f = win::scaleFit;
  const float W = win::width();
  const float H = win::height();
  container_ = add(this, group({W, H - 130 * f}));
  // Placed by its lower left corner, as every scroll view is.
  const float viewHeight = H - 190 * f;
  // The width is zero until updatePropView knows the number of columns.
  scroll_ = add(container_, make<engine::ScrollView>(Size{0, viewHeight}))
                .at(35, container_->height() / 2 + 5 * f - viewHeight / 2);
  // The kick card only fills the pane so that it has a size to lay out by; it stays hidden until
  // updatePropsInfo puts the selected prop in.
  detail_ = add(container_, PropItemDetail::create(app->propsDataModel->getPropDataFromPropId(prop::KickCard)))
                .scale(f)
                .anchor(1, 0.5F)
                .at(W - 35, container_->height() / 2)
                .hidden();
}

void UserPropLayer::updatePropsInfo() {
  waiting_ = false;
  WaitingLayer::sharedInstance()->hide();
  ids_ = shownPropIds(app->propsDataModel->getPropItemNumByPropId(prop::RoomCard));
  // The list may have lost the room card that was selected.
  selected_ = std::clamp(selected_, 0, static_cast<int>(ids_.size()) - 1);
  // ids_ and selected_ must be settled before this, as it builds the cells from the one and frames
  // the other.
  updatePropView();
  detail_->updateView(app->propsDataModel->getPropDataFromPropId(ids_[selected_]));
  detail_->setVisible(true);
}

// Lays out the pane and grid for the current window and replaces the cells. The pane's width
// decides the columns, so the pane must already exist.
void UserPropLayer::updatePropView() {
  const float f = win::scaleFit;
  const float W = win::width();
  const float d = CellPitch * f;
  const float p = detail_->width() * f;
  const int n = propColumns(W, f, p);
  // The width left over is shared out as n + 5 gaps. With f 1, a window of 1280 and a pane of 400
  // there are five columns, and the gap is (1280 - 770 - 400) / 10 = 11, the row gap 12.1.
  const float gap = (W - d * static_cast<float>(n) - p) / static_cast<float>(n + 5);
  const float rowGap = gap / 10 * 11;
  detail_->setPosition(W - 2 * gap + 5 * f, detail_->y());
  scroll_->setPosition(2 * gap + 5 * f, scroll_->y());
  const float gridWidth = d * static_cast<float>(n) + static_cast<float>(n - 1) * gap;
  const int count = static_cast<int>(ids_.size());
  // Rounded up, so that a part-filled last row counts: 18 props in five columns take 3 + 1 = 4
  // rows.
  const int rows = count / n + (count % n != 0 ? 1 : 0);
  const float gridHeight = rows <= 1 ? d : static_cast<float>(rows) * d + static_cast<float>(rows - 1) * rowGap;

  // Cells leave the scroll view before the list drops its references; clearing the list alone
  // would leave the old ones on screen under the new.
  for (const RefPtr<PropItem>& cell : cells_) cell->removeFromParent();
  cells_.clear();
  timedIds_.clear();
  scroll_->setContentSize({gridWidth, gridHeight});
  for (int i = 0; i < count; ++i) {
    const tagQVPROPINFO prop = app->propsDataModel->getPropDataFromPropId(ids_[i]);
    // The callback keeps the position, not the prop id, which holds because a new id list always
    // comes with new cells.
    PropItem* cell = PropItem::create(prop, [this, i] { propItemClick(i); });
    if (!cell) continue;
    const float cellWidth = cell->width() * f;
    const float cellHeight = cell->height() * f;
    add(scroll_->container(), cell)
        .scale(f)
        .anchor(anchors::TopLeft)
        .at(static_cast<float>(i % n) * (gap + cellWidth),
            gridHeight - static_cast<float>(i / n) * (rowGap + cellHeight));
    cells_.push_back(cell);
    if (prop.type == prop::Timed) timedIds_.push_back(ids_[i]);
  }
  scroll_->setSize({gridWidth, win::height() - 190 * f});
  scroll_->setOffset(scroll_->minOffset());
  // New cells start without a frame, so the selection has to be marked again after each rebuild.
  if (selected_ < static_cast<int>(cells_.size())) cells_[selected_]->updateSelect();
}

// A click on the selected cell is dropped before the sound, and an index past the cells is
// refused.
void UserPropLayer::propItemClick(int index) {
  if (index == selected_ || index >= static_cast<int>(cells_.size())) return;
  playClick();
  selected_ = index;
  for (const RefPtr<PropItem>& cell : cells_) cell->resetSelect();
  cells_[index]->updateSelect();
  const tagQVPROPINFO prop = app->propsDataModel->getPropDataFromPropId(ids_[index]);
  detail_->updateView(prop);
  if (prop.type == prop::Timed && app->propsDataModel->getPropTimeLeft(prop.id) > 0) {
    schedule(&UserPropLayer::updateTimePropDetail, 1.0F);
  } else {
    unschedule(&UserPropLayer::updateTimePropDetail);
  }
}

void UserPropLayer::updateTimePropDetail(float) {
  if (timedIds_.empty()) return unschedule(&UserPropLayer::updateTimePropDetail);
  if (ids_.empty()) return;
  const int id = ids_[selected_];
  // The selected prop may be an untimed one; the timer then just skips the tick.
  if (std::ranges::find(timedIds_, id) == timedIds_.end()) return;
  detail_->updateTimeProp(id);
  // Time has run out while the pane is open, so its pause button gives way to the one for getting
  // the prop.
  if (app->propsDataModel->getPropTimeLeft(id) <= 0) {
    detail_->updateMenu(PropItemDetail::Get);
    unschedule(&UserPropLayer::updateTimePropDetail);
  }
}

void UserPropLayer::delayGetPropsInfo(float) {
  // Flag and overlay are set before the request: an answer arriving within the call would
  // otherwise be followed by an overlay that nothing takes down.
  waiting_ = true;
  WaitingLayer::sharedInstance()->show();
  app->propsDataModel->updatePropInfoActive();
}

void UserPropLayer::onEnter() {
  Layer::onEnter();
  for (const char* change : PackageChanges) addEventListener(change, [this] { updatePropsInfo(); });
  // A failed request only lifts the overlay; the grid keeps what it showed.
  addEventListener("NTF_GET_INT_EXP_INFO_FAILED", [this] {
    waiting_ = false;
    WaitingLayer::sharedInstance()->hide();
  });
  // Put off to the scheduler, so the listeners above are in place before the request goes out.
  scheduleOnce(&UserPropLayer::delayGetPropsInfo, 0);
  schedule(&UserPropLayer::updateTimePropDetail, 1.0F);
}

void UserPropLayer::onExit() {
  removeAllEventListeners();
  // Also drops a request still waiting to be sent, which would otherwise raise the overlay after
  // the tab is gone.
  unscheduleAll();
  // Left before its answer came, which no longer reaches it.
  if (std::exchange(waiting_, false)) WaitingLayer::sharedInstance()->hide();
  Layer::onExit();
}
