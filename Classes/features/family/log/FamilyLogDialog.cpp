/*
 * Turns the family model's log records into wrapped, coloured text cells and stacks them in a
 * scroll view. Each record is first split into coloured pieces by its type, then laid out to learn
 * its height; the heights add up to the content size, and only then can the cells be placed. The
 * records are read once, while the dialog is built.
 */
#include "features/family/log/FamilyLogDialog.h"

#include <algorithm>

#include "Engine/widget/RichText.h"
#include "Engine/widget/ScrollView.h"
#include "app/Application.h"
#include "models/social/FamilyModel.h"

namespace {

constexpr Size DialogSize{800, 520};
constexpr Size ViewSize{743, 370};
constexpr float CellWidth = 745;
constexpr float Spacing = 15;
constexpr Color NameColor{0, 255, 216};

// The kinds of record that this version words.
enum Kind { Plain = 1, WithValue = 2, WithManager = 3 };

std::string numbered(const std::string& name, uint64_t id) {
  // The cast matches %llu on platforms where uint64_t is another type than unsigned long long.
  return name + str_format("（%llu）", static_cast<unsigned long long>(id));
}

}  // namespace

std::vector<QVFAMILYLOGRICHTEXT> FamilyLogCell::getLogRichText(const QVFAMILYLOG& log) {
  std::vector<QVFAMILYLOGRICHTEXT> pieces{{colors::White, "[" + log.createtime + "]"}};
  // A record of an unknown type still shows its time, followed by a line saying that this version
  // cannot display it.
  if (log.type != Plain && log.type != WithValue && log.type != WithManager) {
    pieces.push_back({colors::White, "  版本过低，不支持此类信息显示。"});
    return pieces;
  }
  pieces.push_back({NameColor, "  " + numbered(log.name, log.userid)});
  pieces.push_back({colors::White, log.content1});
  // An empty value adds no piece, so no empty brackets appear.
  if (log.type == WithValue && !log.valuecontent.empty()) {
    pieces.push_back({NameColor, "【" + log.valuecontent + "】"});
  } else if (log.type == WithManager) {
    pieces.push_back({NameColor, numbered(log.manageridname, log.managerid)});
    pieces.push_back({colors::White, log.content2});
  }
  return pieces;
}

FamilyLogCell* FamilyLogCell::create(const QVFAMILYLOG& log) {
  auto* cell = make<FamilyLogCell>();
  cell->init(log);
  return cell;
}

void FamilyLogCell::init(const QVFAMILYLOG& log) {
  auto* text = place(make<engine::RichText>()).cascading().get();
  for (const auto& [color, piece] : getLogRichText(log)) text->addText(piece, color, 26);
  // The height depends on the line breaks, so the text must be wrapped before the cell takes its
  // size from it.
  text->wrap({CellWidth, 0});
  setSize({CellWidth, text->height()});
  add(this, text).centered();
}

void FamilyLogDialog::initView() {
  initBox(DialogSize);
  initTitle("家族日志");
  initContent();
  initMenu();
  initKey();
}

void FamilyLogDialog::initContent() {
  scroll_ = add(container, make<engine::ScrollView>(ViewSize))
                .anchor(anchors::BottomLeft)
                .at((DialogSize.width - ViewSize.width) / 2, 30);
  for (const QVFAMILYLOG& log : app->familyModel->getFamilyLogs()) {
    FamilyLogCell* cell = FamilyLogCell::create(log);
    cell->setAnchor(anchors::TopLeft);
    scroll_->addChild(cell);
    cells_.emplace_back(cell);
    total_ += cell->height() + Spacing;
  }
  // The loop adds a gap after each cell, and the last one is taken off again; an empty list has
  // none, and its total must stay 0.
  if (!cells_.empty()) total_ -= Spacing;
  scroll_->setContentSize({ViewSize.width, std::max(total_, ViewSize.height)});
  resetCellPos();
}

// From the top down; a short list starts at the top of the view.
void FamilyLogDialog::resetCellPos() {
  // Cells hang from their top edge, and y grows upwards. Two cells of 60 and 90 total 165, less
  // than the view's 370, so they start at 370 and 295.
  float y = std::max(total_, ViewSize.height);
  for (const RefPtr<FamilyLogCell>& cell : cells_) {
    cell->setPosition({0, y});
    y -= cell->height() + Spacing;
  }
}

// The newest records are at the end of the list.
void FamilyLogDialog::onEnter() {
  BaseDialog::onEnter();
  // The scroll view is made in initView, which must have run before the dialog enters.
  scroll_->setOffset(scroll_->maxOffset());
}
