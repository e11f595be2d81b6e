/*
 * Lays out the props of a shop item in a grid inside a scroll view. Up to six props the grid is
 * exactly as large as the holder and stays still; from the seventh on, the rows use a smaller gap,
 * the view grows and scrolling is turned on.
 */
#include "ui/dialogs/offers/PropDetailDialog.h"

#include "Engine/widget/ScrollView.h"
#include "config/DisplayText.h"
#include "config/Props.h"

namespace {

constexpr Size DialogSize{730, 500};
constexpr Size HolderSize{580, 335};
constexpr int Columns = 3;
constexpr int FittingRows = 2;
constexpr int FittingProps = Columns * FittingRows;
// (580 - 3 × 170) / 2 = 35 between columns.
constexpr float ColumnGap = (HolderSize.width - Columns * PropDetailDialog::CellWidth) / (Columns - 1);
// Two rows have one gap, so it takes all the height that is left: 335 - 2 × 150 = 35.
constexpr float RowGap = HolderSize.height - FittingRows * PropDetailDialog::CellHeight;
constexpr float ScrollingRowGap = 30;
constexpr float ScrollingGrowth = 40;  // A list that scrolls reaches this much lower.

}  // namespace

void PropDetailDialog::initView() {
  initBox(DialogSize);
  initTitle(item_.name);
  updateProps();
  initMenu();
  initKey();
}

Node* PropDetailDialog::createProp(int64_t count, int id) {
  Node* cell = group({CellWidth, CellHeight});
  add(cell, nineSlice("bg/bg_gray.png", {CellWidth, CellHeight})).anchor(anchors::BottomLeft);
  add(cell, sprite(config::getPropIconFile(id))).at(CellWidth / 2, 86).scale(0.9f);
  // A negative count shows as 0; cast to unsigned as it is, it would become a huge number.
  add(cell, label("×" + config::getCalculateMoney(static_cast<uint64_t>(std::max<int64_t>(count, 0))), 36))
      .at(CellWidth / 2, 18)
      .textColor(palette::Figure);
  return cell;
}

void PropDetailDialog::updateProps() {
  const std::vector<QVPROPNUM>& props = item_.proplist;
  const int count = static_cast<int>(props.size());
  const bool scrolls = count > FittingProps;
  // Rounds up, but never below two rows, so that a short list still starts at the top. Seven props
  // give (7 + 2) / 3 = 3 rows, and a grid 3 × 150 + 2 × 30 = 510 high in a view of 375.
  const int rows = std::max(FittingRows, (count + Columns - 1) / Columns);
  const float rowGap = scrolls ? ScrollingRowGap : RowGap;
  const Size grid{HolderSize.width, CellHeight * rows + rowGap * (rows - 1)};

  Node* holder = add(container, group(HolderSize)).anchor(anchors::Center).at(DialogSize.width / 2, 215);
  const Size view{HolderSize.width, HolderSize.height + (scrolls ? ScrollingGrowth : 0)};
  auto* list = add(holder, make<engine::ScrollView>(view)).at(0, scrolls ? -ScrollingGrowth / 2 : 0).get();
  list->setContentSize(grid);
  for (int i = 0; i < count; ++i) {
    const int column = i % Columns;
    const int row = i / Columns;
    // Rows count from the top while y grows upwards, so the row is flipped: of three scrolling
    // rows, row 0 sits at 2 × 180 = 360 and row 2 at 0.
    add(list, createProp(props[i].num, props[i].propid))
        .anchor(anchors::BottomLeft)
        .at(column * (ColumnGap + CellWidth), (rows - 1 - row) * (rowGap + CellHeight));
  }
  list->scrollToStart();
  list->setTouchEnabled(scrolls);
}
