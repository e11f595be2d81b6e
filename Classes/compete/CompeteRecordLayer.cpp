/*
 * Shows the player's past competitions as a table in a dialog, and the notice for a player who has
 * been put out. The record page copies the model's list once, and the table asks it for rows,
 * which are recycled through CompeteRecordCell::update. Both dialogs act by sending events that
 * the hall listens for, and some of these close the hall together with the dialog.
 */
#include "compete/CompeteRecordLayer.h"

#include "app/Application.h"
#include "config/Profile.h"
#include "config/Props.h"
#include "models/session/RemoteModel.h"
#include "models/table/CompeteModel.h"
#include "models/user/PropsDataModel.h"

namespace {

constexpr Color Brown{136, 67, 1};
constexpr Color Red{188, 0, 0};
constexpr Size RowSize{800, 42};
constexpr int MobileFeeTicket = 2001;
enum Button { Exchange = 0, PrizeInfo = 1 };

}  // namespace

CompeteRecordCell* CompeteRecordCell::create(const QVCMPERECORD& record, bool striped) {
  auto* cell = make<CompeteRecordCell>();
  cell->init(record, striped);
  return cell;
}

Label* CompeteRecordCell::addLabel() { return add(this, label("", 24)).color(Red); }

void CompeteRecordCell::init(const QVCMPERECORD& record, bool striped) {
  setSize(RowSize);
  background_ = add(this, nineSlice("bg/bg_ffffff.png", RowSize)).anchor(anchors::BottomLeft).opacity(76);
  // The labels stand on the row's middle line at fixed centres, which the column heads in
  // initCustom must match.
  const float y = RowSize.height / 2;
  date_ = place(addLabel()).at(85, y);
  title_ = place(addLabel()).at(240, y);
  place_ = place(addLabel()).at(408, y);
  prizes_ = place(addLabel()).at(630, y);
  update(record, striped);
}

// Serves new and recycled rows alike. It sets all four texts and the stripe, so nothing of the
// row's former record stays visible.
void CompeteRecordCell::update(const QVCMPERECORD& record, bool striped) {
  record_ = record;
  background_->setVisible(striped);
  date_->setText(record.time);
  title_->setText(record.title);
  place_->setText(str_format("%d", record.rank));
  const std::string prizes = CompeteModel::getPropText(record.rewardlist);
  prizes_->setText(prizes.empty() ? "未获奖" : prizes);
}

void CompeteRecordLayer::initParams() { CompeteBaseDialog::initParams(); }

Label* CompeteRecordLayer::addLabel(const std::string& text) { return add(container, label(text, 24)).color(Brown); }

void CompeteRecordLayer::initCustom() {
  // Must be filled before reloadData, since the table takes its row count and rows from this copy.
  // Later changes in the model do not reach it.
  records_ = app->competeModel->getRecords();
  add(container, nineSlice("bg/bg_9_edc897.png", {800, 370})).anchor(anchors::BottomLeft).at(40, 120);
  add(container, nineSlice("bg/bg_9_d39c0f.png", {800, 43})).anchor(anchors::BottomLeft).at(40, 447);
  // Each centre is the cell's own plus the 40 at which the table stands: 85 + 40 = 125 for the
  // date, 630 + 40 = 670 for the prizes.
  constexpr std::pair<const char*, float> Heads[] = {{"日期", 125}, {"标题", 280}, {"排名", 448}, {"奖励", 670}};
  for (const auto& [head, x] : Heads) place(addLabel(head)).at(x, 468);
  if (records_.empty()) {
    place(addLabel("当前还没有任何记录")).at(dialogSize.width / 2, 310);
    return;
  }
  // The table is 327 high and starts at 120, so it ends at 447, exactly where the strip of heads
  // begins. At 42 a row, seven whole rows and part of an eighth fit.
  auto* table = add(container, make<engine::TableView>(this, Size{800, 327})).at(40, 120).get();
  table->setDelegate(this);
  table->reloadData();
}

engine::TableViewCell* CompeteRecordLayer::tableCellAtIndex(engine::TableView* table, int index) {
  // Worked out from the index each time, because a recycled cell may move from an even row to an
  // odd one. Row 0 has the stripe.
  const bool striped = index % 2 == 0;
  if (auto* cell = table->dequeueCell<CompeteRecordCell>()) {
    cell->update(records_[index], striped);
    return cell;
  }
  return CompeteRecordCell::create(records_[index], striped);
}

void CompeteRecordLayer::initMenu() {
  CompeteBaseDialog::initMenu();
  Menu* menu = add(container, menuAtOrigin());
  const int64_t tickets = app->propsDataModel->getPropItemNumByPropId(MobileFeeTicket);
  // The exchange needs both the feature switched on and at least one ticket. Without it the prize
  // button takes the middle of the dialog.
  const bool exchange = profile::isMobileFeeEnabled() && tickets > 0;
  if (exchange) {
    NineSlice* panel =
        add(container, nineSlice("bg/bg_cmpe_floor.png", {230, 70})).anchor(anchors::BottomLeft).at(44, 40);
    // Positions here count from the panel's left edge at 44, so 135 - 44 = 91 puts the text's
    // centre at 135 in the dialog.
    add(panel, label("有" + config::getPropName(MobileFeeTicket), 24)).at(135 - 44, 50).color(Brown);
    add(panel, label(str_format("%lld张", static_cast<long long>(tickets)), 24)).at(135 - 44, 22).color(Brown);
    add(menu, LabelButton::createClickedGrayButton("button/btn_exchange.png", [this] { onMenuClick(Exchange); }))
        .anchor(anchors::Left)
        .at(230, 74);
  }
  MenuItem* info =
      add(menu, LabelButton::createImageBtn(
                    "button/btn_cmpe_blue.png", "txt/txt_award_info.png", [this] { onMenuClick(PrizeInfo); }, 250, 2))
          .scale(0.8F);
  if (exchange) {
    place(info).anchor(anchors::Left).at(506, 75);
  } else {
    place(info).at(dialogSize.width / 2, 75);
  }
}

void CompeteRecordLayer::onMenuClick(int type) {
  playClick();
  if (type == PrizeInfo) return dispatchEvent("EVT_ADDRESS_CFG", 1);
  if (app->remoteModel->isOnline()) {
    dispatchEvent("EVT_GET_EXCHANG_CONFIG");
  } else {
    dispatchEvent("NTF_SHOW_FEEDBACK_DIALOG", 0);
  }
  // Sent last, as the hall answers by closing and takes this page with it. The prize page returns
  // earlier and leaves the hall open.
  dispatchEvent("NTF_COMPETE_REMOVE");
}

void CompeteBeKickedTip::initView() {
  initBox({960, 124}, win::scaleFit, "bg/bg_tip_gold.png");
  initContent();
  initKey();
}

void CompeteBeKickedTip::initContent() {
  // Hides the type of the same name within this method, so the size given to group below is
  // written as bare braces.
  constexpr float Size = 32;
  Label* message = label(str_format("%s", message_.c_str()), Size);
  message->setTextColor(Red);
  MenuItem* button = LabelButton::createLabelButton(
      buttonText_, [this] { onMenuClick(); }, Red, Size, false, false, 0, false);
  // Message and button are centred as one line, which is why both are made and measured first: 300
  // and 120 wide give a line of 430, with the button starting at 310.
  Node* line = add(container, group({message->width() + 10 + button->width(), message->height()}))
                   .anchor(anchors::Center)
                   .centered();
  add(line, message).anchor(anchors::Left).at(0, line->height() / 2);
  add(line, menuAtOrigin({button}));
  place(button).anchor(anchors::Left).at(message->width() + 10, line->height() / 2);
}

void CompeteBeKickedTip::onMenuClick() {
  playClick();
  dispatchEvent("DDZ_NTF_BEKICKED");
  // Closes the hall that holds this notice, so it follows the other event.
  dispatchEvent("NTF_COMPETE_ENTER");
}
