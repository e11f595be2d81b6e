/*
 * Three dialogs about the credit score: a table of past changes, a scrolling picture of the rules
 * and a notice for a refused action. Each builds its box, title and keys in initView before its
 * content. The two that scroll start at the minimum offset, which shows the top. The table's
 * height is summed up before its view is made, whereas the picture arrives later and is measured
 * when the player touches the dialog.
 */
#include "features/account/usercenter/credit/CreditDialogs.h"

#include <cmath>

#include "Engine/widget/ScrollView.h"
#include "web/ImageLoader.h"

using enum LabelButtonStyle;

namespace {

constexpr float RowWidth = 810;
constexpr float RowHeight = 50;
constexpr float ViewHeight = 380;
constexpr float ReasonWidth = 320;
constexpr const char* GridLine = "bg/bg_credit_record_line.png";

// The title between its two ornaments.
}  // namespace

void CreditRecordDialog::initView() {
  initBox({860, 600});
  const float w = dialogSize.width;
  const float h = dialogSize.height;
  initTitle("信用分记录", 50);
  initMenu();
  initKey();
  add(container, nineSlice("bg/bg_085e52.png", {830, 485})).anchor(anchors::BottomLeft).at(15, 25);
  if (record_.items.empty()) {
    add(container, label("暂时没有信用分变化记录哦！", 26)).at(w / 2, h / 2).textColor(palette::Mint);
  } else {
    initItems();
  }
  add(container, label(record_.creditdesc, 24)).at(w / 2, 50).textColor(palette::Mint);
}

void CreditRecordDialog::initItems() {
  const float w = dialogSize.width;
  add(container, nineSlice("bg/bg_credit_record_bg.png", {RowWidth, 430})).anchor(anchors::BottomLeft).at(25, 70);
  add(container, nineSlice("bg/bg_credit_record_fg.png", {RowWidth, 50})).anchor(anchors::BottomLeft).at(25, 450);
  // The two lines bound the heading from 450 to 500; the scroll view, 380 high from y = 70, fits
  // right below it.
  for (float y : {500.0F, 450.0F}) {
    add(container, nineSlice(GridLine, {RowWidth, 2})).anchor(anchors::BottomLeft).at(25, y);
  }
  // These lines bound the four columns, whose texts createItemNode centres at fixed places. A row
  // starts at x = 25, so its date at 80 stands at 105, midway between 25 and 185; moving a line
  // means moving its text too.
  for (float x : {25.0F, 185.0F, 305.0F, 445.0F, 835.0F}) {
    add(container, nineSlice(GridLine, {2, 430})).anchor(anchors::Bottom).at(x, 70);
  }
  add(container, createItemNode("日期", "分值变化", "变化后分数", "变化原因", false))
      .anchor(anchors::Center)
      .at(w / 2, 475);

  std::vector<Node*> rows;
  float total = 0;
  for (const QVCREDITRECORDITEM& item : record_.items) {
    // The format adds only the plus, since a negative number prints its own sign: 5 gives +5, 0
    // gives +0 and -3 gives -3.
    const std::string change = str_format(item.changescore >= 0 ? "+%d" : "%d", item.changescore);
    Node* row = createItemNode(item.createtime, change, str_format("%d", item.creditscore), item.remark, true);
    rows.push_back(row);
    total += row->height() + 2;
  }
  // Empty rows fill a short list down to the view's foot.
  while (total < ViewHeight) {
    rows.push_back(group({RowWidth, RowHeight}));
    total += RowHeight + 2;
  }
  Node* content = group({RowWidth, total});
  // y runs upwards, so the rows are placed from the total downwards, each followed by 2 for its
  // rule; the last rule ends at 0.
  float top = total;
  for (Node* row : rows) {
    top -= row->height();
    add(content, row).anchor(anchors::BottomLeft).at(0, top);
    top -= 2;
    add(content, nineSlice(GridLine, {RowWidth, 2})).anchor(anchors::BottomLeft).at(0, top);
  }
  scroll_ = add(container, make<engine::ScrollView>(Size{RowWidth, ViewHeight})).at(25, 70);
  scroll_->setContainer(content);
  scroll_->setOffset(scroll_->minOffset());
}

Node* CreditRecordDialog::createItemNode(const std::string& date, const std::string& change, const std::string& score,
                                         const std::string& reason, bool wrap) {
  Label* because = label(reason, 24);
  float height = RowHeight;
  // The width is taken before wrapping, as the number of lines is worked out from it: a reason 700
  // wide gives 3 lines and a row 110 high. The wrap argument sets only the alignment; the width
  // alone decides whether the text wraps.
  if (because->width() > ReasonWidth) {
    const float lines = std::ceil(because->width() / ReasonWidth);
    place(because).wrap(ReasonWidth);
    height = lines * 30 + 20;
  }
  if (wrap) because->setAlign(Align::Left);
  Node* row = group({RowWidth, height});
  add(row, label(date, 24)).at(80, height / 2);
  add(row, label(change, 24)).at(220, height / 2);
  add(row, label(score, 24)).at(350, height / 2);
  add(row, because).at(616, height / 2);
  return row;
}

void CreditRuleDialog::initView() {
  initBox({780, 500}, wideScale());
  initTitle("信用分规则");
  initMenu();
  initKey();
  // Until the picture has come, the content is just as high as the view, so there is nothing to
  // scroll.
  content_ = group({700, 360});
  picture_ = add(content_, make<Sprite>()).at(350, 360);
  ImageLoader::getInstance()->loadImage(picture_, url_, anchors::Top);
  scroll_ = add(container, make<engine::ScrollView>(Size{700, 360})).at(40, 20);
  scroll_->setContainer(content_);
  scroll_->setOffset(scroll_->minOffset());
}

// The picture's height is known only once it has come.
void CreditRuleDialog::measurePicture() {
  float tallest = 0;
  // The loaded picture is looked for among the children of picture_, which itself stays an empty
  // sprite.
  for (const Node* child : picture_->children()) tallest = std::max(tallest, child->bounds().size.height);
  // Nothing happens before the picture has come or once its height is known; otherwise each touch
  // would throw the player back to the top.
  if (tallest <= 0 || tallest == pictureHeight_) return;
  pictureHeight_ = tallest;
  // The picture hangs from its top edge, so it moves up with the content: at 900 high both reach
  // 900, and the view of 360 scrolls over the other 540.
  picture_->setPosition(350, tallest);
  content_->setSize({700, tallest});
  scroll_->setOffset(scroll_->minOffset());
}

bool CreditRuleDialog::onTouchBegan(const Touch& touch) {
  // Measured before the touch is handled, so that the drag it may begin already has the full
  // height to scroll.
  measurePicture();
  return BaseDialog::onTouchBegan(touch);
}

void CreditLowDialog::initView() {
  initBox({660, 420}, wideScale());
  const float w = dialogSize.width;
  const float h = dialogSize.height;
  initTitle("提示", 68);
  initMenu();
  initKey();
  add(container, fittedLabel(text_, 26, 520)).at(w / 2, h / 2 + 20);
  add(container, LabelButton::create(Green, onlyClose_ ? "确 定" : "查看提升攻略", onlyClose_ ? 225 : 300,
                                     [this] { onConfirm(); }))
      .at(w / 2, 75);
}

void CreditLowDialog::onConfirm() {
  playClick();
  // The 1 equals UserCenterLayer::CreditTab, so the two must change together.
  if (!onlyClose_) dispatchEvent("NTF_SHOW_USERCENTER", 1);
  removeFromParent();
}
