/*
 * Builds the dialog that lists the player's Mammon history, one row per record. init copies the
 * records from the model, and the build steps then hand that copy on to a table view, which asks
 * for rows by index and gets recycled cells. The two static text functions turn a record into the
 * words on the right of its row. Nothing here listens for changes, so newer records show only in a
 * dialog created later.
 */
#include "features/mammon/MammonRecordDialog.h"

#include "app/Application.h"
#include "config/Props.h"
#include "models/games/MammonModel.h"
#include "ui/scroll/SlideModule.h"

namespace {

constexpr Size DialogSize{720, 680};
constexpr Size WellSize{660, 560};
constexpr Vec2 WellBottom{360, 30};
constexpr float ListInset = 20;
constexpr Size ListSize{WellSize.width - 2 * ListInset, WellSize.height - 2 * ListInset};
// Four whole rows and part of a fifth fit at once: the list is 560 - 2 * 20 = 520 high.
constexpr Size CellSize{ListSize.width, 120};
constexpr float TextInset = 20;
constexpr int RuleOpacity = 70;
constexpr int DepositRecord = 1;
constexpr const char* Grades[] = {"初级", "中级", "高级"};

}  // namespace

// The records are taken before the build steps run.
bool MammonRecordDialog::init() {
  records_ = app->mammonModel->getMammonRecordInfo();
  return BaseDialog::init();
}

std::string MammonRecordDialog::actionText(const QVMAMMONRECORDINFO& record) {
  if (record.type == DepositRecord) return str_format("存入%lld银票", static_cast<long long>(record.num));
  // The range check keeps the index inside Grades: type 2 gives entry 0 and type 4 gives entry 2.
  // A type outside 1 to 4 falls through to an empty text.
  if (record.type >= 2 && record.type <= 4) return str_format("使用%s拜一拜", Grades[record.type - 2]);
  return "";
}

std::string MammonRecordDialog::awardText(const QVMAMMONRECORDINFO& record) {
  if (record.awards.empty()) return "";
  std::string text = "获得";
  for (size_t k = 0; k < record.awards.size(); ++k) {
    if (k > 0) text += "、";
    text += str_format("%s×%lld", config::getPropName(record.awards[k].propid).c_str(),
                       static_cast<long long>(record.awards[k].num));
  }
  return text;
}

// The standard deep panel under its title, and the records in a well of their own. A wide window's scale would make
// the box taller than the window leaves room for, with its cross over the top edge.
void MammonRecordDialog::initView() {
  initBox(DialogSize, framing::fitScale(DialogSize, win::scaleFitV2));
  initTitle("拜财神记录");
  initMenu();
  initKey();
  initContent();
}

void MammonRecordDialog::initContent() {
  add(container, nineSlice("bg/bg_gray_round.png", WellSize)).anchor(anchors::Bottom).at(WellBottom);
  if (records_.empty()) {
    add(container, label("暂时没有拜财神记录哦", 28)).at(WellBottom + Vec2{0, WellSize.height / 2});
    return;
  }
  // Centred in the well by its lower left corner: x is 360 - 620 / 2 = 50 and y is 30 + 20 = 50.
  add(container, MammonRecordList::create(records_, ListSize))
      .anchor(0, 0)
      .at(WellBottom.x - ListSize.width / 2, WellBottom.y + ListInset);
}

bool MammonRecordList::init() {
  setSize(size_);
  table_ = add(this, make<engine::TableView>(this, size_)).at(0, 0);
  table_->setDelegate(this);
  table_->reloadData();
  SlideModule* slide = add(this, SlideModule::create("", "icon/icon_slide.png", size_.height - 20, table_.get()))
                           .at(size_.width + ListInset / 2, size_.height / 2);
  slide->setSlideView(-table_->minOffset().y, 60, size_.height / 2, 150);
  return true;
}

Size MammonRecordList::cellSizeForTable(engine::TableView*) { return CellSize; }

engine::TableViewCell* MammonRecordList::tableCellAtIndex(engine::TableView* table, int index) {
  auto* cell = table->dequeueCell<MammonRecordCell>();
  // A new cell is made only when the table has none to reuse.
  if (!cell) cell = make<MammonRecordCell>();
  cell->setData(records_[static_cast<size_t>(index)]);
  return cell;
}

void MammonRecordCell::setData(const QVMAMMONRECORDINFO& record) {
  record_ = record;
  // A reused cell still carries the labels of its former row, which would show through the new
  // ones.
  removeAllChildren();
  drawRecordItem();
}

void MammonRecordCell::drawRecordItem() {
  const float right = CellSize.width - TextInset;
  add(this, nineSlice("bg/bg_ffffff.png", {CellSize.width - 2 * TextInset, 2}))
      .at(CellSize.width / 2, 2)
      .color(palette::Mint)
      .opacity(RuleOpacity);
  add(this, label(record_.time, 26)).anchor(anchors::Left).at(TextInset, 80);
  add(this, label(str_format("当前存量：%lld", static_cast<long long>(record_.depositmoney)), 26))
      .anchor(anchors::Left)
      .at(TextInset, 40)
      .textColor(palette::Mint);
  const std::string award = MammonRecordDialog::awardText(record_);
  add(this, label(MammonRecordDialog::actionText(record_), 26))
      .anchor(anchors::Right)
      .at(right, award.empty() ? 60 : 80)
      .textColor(palette::Figure);
  if (!award.empty()) add(this, label(award, 26)).anchor(anchors::Right).at(right, 40).textColor(palette::Figure);
}
