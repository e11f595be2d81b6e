/*
 * Shows props as cells of a horizontal table. The pane is the table's data source and fills cells
 * by index, reusing one that the table gives back where it can. Gray is a state of the pane, which
 * a reload carries to the cells.
 */
#include "ui/amounts/PropPane.h"

#include <algorithm>

#include "config/DisplayText.h"
#include "config/Props.h"

using engine::TableView;

PropCell::PropCell(const QVPROPNUM& prop, bool gray) {
  place(this).size(CellSize).cascading();
  add(this, sprite("bg/bg_circle_gray.png")).anchor(anchors::Top).atFraction(anchors::Top);
  icon_ = add(this, make<Sprite>()).at(65, 73).scale(0.7f);
  countLabel_ = add(this, label("", 24)).anchor(anchors::Bottom).at(65, 0).color(palette::Figure);
  update(prop, gray);
}

void PropCell::update(const QVPROPNUM& prop, bool gray) {
  icon_->setPicture(config::getPropIconFile(prop.propid));
  const bool fitsInFull = prop.num < config::getMaxLimitNum();
  countLabel_->setText("×" + (fitsInFull ? std::to_string(prop.num) : config::getCalculateMoney(prop.num)));
  // White is set explicitly because a reused cell may still be gray.
  setColor(gray ? colors::Gray : colors::White);
}

PropPane::PropPane(std::vector<QVPROPNUM> props, int maxWidth) : props_(std::move(props)) {
  // Three props need 390. With a `maxWidth` of 300 the view is 300 wide and scrolls; with 500 it
  // is 390 wide and takes no touches.
  const float fullWidth = props_.size() * PropCell::CellSize.width;
  setSize({std::min<float>(fullWidth, maxWidth), PropCell::CellSize.height});
  TableViewDataSource* source = this;
  tableView_ = add(this, make<TableView>(source, size(), TableView::Direction::Horizontal));
  tableView_->setTouchEnabled(fullWidth > maxWidth);
  tableView_->reloadData();
}

void PropPane::showGray(bool gray) {
  gray_ = gray;
  tableView_->reloadData();
}

engine::TableViewCell* PropPane::tableCellAtIndex(TableView* table, int index) {
  PropCell* cell = table->dequeueCell<PropCell>();
  if (!cell) return PropCell::create(props_[index], gray_);
  cell->update(props_[index], gray_);
  return cell;
}
