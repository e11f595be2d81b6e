#include "features/exchange/ExchangeRecordLayer.h"

#include <algorithm>

#include "app/Application.h"
#include "models/shop/ExchangeModel.h"
#include "ui/overlays/WaitingLayer.h"
#include "ui/widgets/LabelButton.h"

namespace {

constexpr float ListWidth = 960;
constexpr float ListHeight = 550;
constexpr float TableHeight = 530;
constexpr float HeaderHeight = 80;
// The deep panel reaches a little above the header; the well stands just around the rows and grows with them.
constexpr float FrameRise = 4;
constexpr float WellPad = 8;
constexpr float WellInset = 16;
constexpr float FramePad = 14;
constexpr float RowHeight = 100;
constexpr float TableBottom = 10;
constexpr int RuleOpacity = 70;
constexpr float Columns[] = {100, 410, 685};
constexpr float ArrowSeconds = 0.1f;
constexpr int StatusTag = 1;
enum Arrow { Previous = 0, Next = 1 };

struct Status {
  const char* text;
  Color color;
};

Status statusOf(int status) {
  constexpr Color Green{0, 255, 0};
  constexpr Color Red{255, 110, 100};
  switch (status) {
    case 1: return {"待处理", Green};
    case 2: return {"待完善信息", palette::Mint};
    case 3: return {"处理中", palette::Mint};
    case 4: return {"已完成", Green};
    case 5: return {"订单处理失败", Red};
    case 6: return {"已取消", palette::Mint};
    default: return {"", colors::White};
  }
}

}  // namespace

// A row

ExchangeRecordSprite* ExchangeRecordSprite::create(int index, Size cellSize, const EXCHANGEREWARDVO& record) {
  auto* row = make<ExchangeRecordSprite>();
  return row->init(index, cellSize, record) ? row : nullptr;
}

std::string ExchangeRecordSprite::statusText(int status) { return statusOf(status).text; }

Color ExchangeRecordSprite::statusColor(int status) { return statusOf(status).color; }

bool ExchangeRecordSprite::init(int index, Size cellSize, const EXCHANGEREWARDVO& record) {
  index_ = index;
  record_ = record;
  cellSize_ = cellSize;
  setSize(cellSize);
  const float f = win::scaleFit;
  const float middle = cellSize.height / 2;
  textNode_ = add(this, group()).at(0, 0);
  time_ = add(textNode_, label(record.updatetime, 26)).scale(f).at(Columns[0] * win::scaleX, middle);
  goods_ = add(textNode_, label(record.goodsname, 26)).scale(f).at(Columns[1] * win::scaleX, middle);
  statusNode_ = add(this, group()).at(0, 0);
  initStatus();
  return true;
}

void ExchangeRecordSprite::initStatus() {
  const float f = win::scaleFit;
  const float middle = cellSize_.height / 2;
  const Status status = statusOf(record_.status);
  add(statusNode_, label(status.text, 26))
      .scale(f)
      .textColor(status.color)
      .tag(StatusTag)
      .at(Columns[2] * win::scaleX, middle);
  MenuItem* details = LabelButton::createLabelButton(
      "详情>", [this] { onMenuDetails(); }, palette::Figure, 26, false, false, 0, false);
  add(statusNode_, menuAtOrigin({details})).at(0, 0);
  place(details).scale(f).anchor(1, 0.5f).at(cellSize_.width - 100 * f, middle);
}

void ExchangeRecordSprite::updateView(int index, const EXCHANGEREWARDVO& record) {
  index_ = index;
  record_ = record;
  time_->setText(record.updatetime);
  goods_->setText(record.goodsname);
  statusNode_->removeAllChildren();
  initStatus();
}

void ExchangeRecordSprite::onMenuDetails() {
  playClick();
  dispatchEvent("EVT_EXCHANGE_DETAIL", record_.orderid);
}

ExchangeRecordViewCell* ExchangeRecordViewCell::create(int index, Size cellSize, const EXCHANGEREWARDVO& record) {
  auto* cell = make<ExchangeRecordViewCell>();
  return cell->init(index, cellSize, record) ? cell : nullptr;
}

bool ExchangeRecordViewCell::init(int index, Size cellSize, const EXCHANGEREWARDVO& record) {
  setSize(cellSize);
  sprite_ = add(this, ExchangeRecordSprite::create(index, cellSize, record)).centered();
  add(this, nineSlice("bg/bg_ffffff.png", {cellSize.width - 40 * win::scaleX, 2 * win::scaleY}))
      .at(cellSize.width / 2, 0)
      .color(palette::Mint)
      .opacity(RuleOpacity);
  return true;
}

// The list

bool ExchangeRecordLayer::init() {
  const float f = win::scaleFit;
  const float sx = win::scaleX;
  const float sy = win::scaleY;
  const float width = win::width();
  const float height = win::height();

  exchange_ = LabelButton::create(LabelButtonStyle::Green, "我要兑换", 290, [this] { onExchangeCall(); });
  const float buttonHeight = exchange_->height() * f;
  add(this, menuAtOrigin({exchange_.get()})).at(0, 0);
  place(exchange_.get()).scale(f).at(width / 2, height / 2 - buttonHeight).hidden();
  exchange_->setEnabled(false);
  empty_ = add(this, label("这里会显示你的兑换记录，目前没有兑换记录。", 30))
               .scale(f)
               .textColor(palette::Mint)
               .at(width / 2, height / 2 + buttonHeight)
               .hidden();

  const Size list{ListWidth * sx, ListHeight * sy};
  panel_ = add(this, group(list)).anchor(anchors::Bottom).at(width / 2, 10 * sy).hidden();
  // The standard deep panel, the headers on it over their columns, and the rows in a well of their own.
  frame_ = add(panel_, nineSlice("bg/dg_bg.png", list))
               .anchor(anchors::Top)
               .at(list.width / 2, (ListHeight + HeaderHeight + FrameRise) * sy);
  well_ = add(panel_, nineSlice("bg/bg_gray_round.png", list))
              .anchor(anchors::Top)
              .at(list.width / 2, (TableBottom + TableHeight + WellPad) * sy);
  const char* const heads[] = {"兑换时间", "商品", "状态"};
  for (size_t i = 0; i < std::size(heads); ++i) {
    add(panel_, label(heads[i], 30))
        .scale(f)
        .textColor(palette::Figure)
        .at(Columns[i] * sx, (ListHeight + HeaderHeight / 2) * sy);
  }
  fitPanel();
  // Before the table, whose first load tells the arrows.
  previous_ = LabelButton::createDisabledButton("button/btn_paging.png", [this] { onMenuCall(Previous); });
  next_ = LabelButton::createDisabledButton("button/btn_paging.png", [this] { onMenuCall(Next); });
  add(this, menuAtOrigin({previous_.get(), next_.get()})).at(0, 0).z(4);
  const Size arrow = previous_->size();
  const float arrowX = width - arrow.width / 2 - 20 * f;
  place(previous_.get()).scale(f).at(arrowX, TableHeight * sy - arrow.height * f / 2 - 5 * f).hidden();
  place(next_.get()).scale(f).rotation(180).at(arrowX, 20 * f + arrow.height * f / 2).hidden();
  Node* holder = add(panel_, group()).at(0, TableBottom * sy);
  table_ = add(holder, make<engine::TableView>(this, Size{ListWidth * sx, TableHeight * sy})).at(0, 0);
  table_->setDelegate(this);
  table_->reloadData();

  return true;
}

void ExchangeRecordLayer::onEnter() {
  Layer::onEnter();
  addEventListener("EVT_GET_EXCHANG_REWARD_BEGIN", [] { WaitingLayer::sharedInstance()->show(); });
  addEventListener("EVT_GET_EXCHANG_REWARD_FAILED", [] { WaitingLayer::sharedInstance()->hide(); });
  addEventListener("EVT_GET_EXCHANG_REWARD_FINISH", [this] { onRecordsLoaded(); });
  addEventListener("EVT_EXCHANG_TICKET_FINISH", [this] { onUpateRecoredIteam(); });
  addEventListener("NTF_EXCHANGE_RECORD_UPDATE", [this] { onUpateRecoredIteam(); });
  scheduleOnce(&ExchangeRecordLayer::delayGetRecords, 0);
}

void ExchangeRecordLayer::onExit() {
  removeAllEventListeners();
  Layer::onExit();
}

void ExchangeRecordLayer::delayGetRecords() { dispatchEvent("EVT_GET_EXCHANG_REWARD_INFO"); }

void ExchangeRecordLayer::copyRecords() {
  records_ = app->exchangeModel->getExchangeRewardInfo();
  page_ = app->exchangeModel->getCurRewardsPage();
  totalPages_ = app->exchangeModel->getTotalRewardPage();
  cellSize_ = {ListWidth * win::scaleX, RowHeight * win::scaleY};
  fitPanel();
}

// The well holds the rows there are, a whole table's at most, and the panel holds the well: no empty slab below a
// short list.
void ExchangeRecordLayer::fitPanel() {
  const float sy = win::scaleY;
  const float rows = std::clamp(static_cast<float>(records_.size()), 1.f, TableHeight / RowHeight) * RowHeight;
  const float wellTop = well_->y();
  const float wellBottom = (TableBottom + TableHeight - rows - WellPad) * sy;
  well_->setSize({panel_->width() - 2 * WellInset * win::scaleFit, wellTop - wellBottom});
  const float frameBottom = wellBottom - FramePad * sy;
  frame_->setSize({panel_->width(), frame_->y() - frameBottom});
}

void ExchangeRecordLayer::onRecordsLoaded() {
  WaitingLayer::sharedInstance()->hide();
  copyRecords();
  const bool any = !records_.empty();
  panel_->setVisible(any);
  empty_->setVisible(!any);
  exchange_->setVisible(!any);
  exchange_->setEnabled(!any);
  if (!any) {
    previous_->setVisible(false);
    next_->setVisible(false);
    return;
  }
  table_->reloadData();
  setVisibleItem();
}

void ExchangeRecordLayer::onUpateRecoredIteam() {
  const Vec2 offset = table_->offset();
  copyRecords();
  table_->reloadData();
  table_->setOffset(offset);
}

engine::TableViewCell* ExchangeRecordLayer::tableCellAtIndex(engine::TableView* table, int index) {
  const EXCHANGEREWARDVO& record = records_[static_cast<size_t>(index)];
  if (auto* cell = table->dequeueCell<ExchangeRecordViewCell>()) {
    cell->updateCellView(index, record);
    return cell;
  }
  return ExchangeRecordViewCell::create(index, cellSize_, record);
}

void ExchangeRecordLayer::scrollViewDidScroll(engine::ScrollView*) {
  if (totalPages_ != 1) setVisibleItem();
}

// An arrow shows only at its end of the list, and only when there is a page that way.
void ExchangeRecordLayer::setVisibleItem() {
  previous_->setVisible(false);
  next_->setVisible(false);
  if (records_.empty()) return;
  const Vec2 offset = table_->offset();
  // A short list's top lies below its start: it fits.
  if (table_->minOffset().y >= table_->maxOffset().y) {
    previous_->setVisible(page_ > 1);
    next_->setVisible(page_ < totalPages_);
  } else if (offset == table_->minOffset() && page_ > 1) {
    showArrow(previous_.get());
  } else if (offset == table_->maxOffset() && page_ < totalPages_) {
    showArrow(next_.get());
  }
}

void ExchangeRecordLayer::showArrow(MenuItem* arrow) {
  arrow->stopAllActions();
  arrow->setOpacity(0);
  arrow->setVisible(true);
  arrow->runAction(act::fadeIn(ArrowSeconds));
}

void ExchangeRecordLayer::onMenuCall(int which) {
  playClick();
  if (which == Previous && page_ <= 1) return;
  if (which == Next && page_ >= totalPages_) return;
  records_.clear();
  dispatchEvent("EVT_GET_EXCHANG_REWARD_INFO", which == Previous ? page_ - 1 : page_ + 1);
  MenuItem* arrow = which == Previous ? previous_.get() : next_.get();
  arrow->runAction(act::sequence(act::fadeOut(ArrowSeconds), act::hide()));
  table_->reloadData();
}

void ExchangeRecordLayer::onExchangeCall() {
  playClick();
  dispatchEvent("NTF_CHANGE_EXCHANGE_LAYER", 0);
}
