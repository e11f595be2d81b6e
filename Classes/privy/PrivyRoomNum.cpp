/*
 * Lays out a twelve-key pad from one table of keys and turns presses into a list of digits. Every
 * press goes through onClick, which edits digits_ and has updateNum redraw the number box from it,
 * or on Confirm sends the number in EVT_GET_PRIVY_ROOMINFO. Sending does not close the dialog: it
 * removes itself on EVT_SHOW_PRIVY_ROOMINFO, which it hears between onEnter and onExit.
 */
#include "privy/PrivyRoomNum.h"

#include "records/Privy.h"

namespace {

constexpr Size DialogSize{694, 475};
constexpr Size KeySize{130, 60};
constexpr float BoxWidth = 404;
constexpr float InnerLeft = 30;
constexpr float InnerWidth = BoxWidth - 2 * InnerLeft;

struct MUNU_ITEM_INFO {
  const char* text;
  int key;
  const char* picture;
  Color tint;
  int opacity;
};

constexpr Color Plain{255, 255, 255};
// The order is the layout, three keys to a row, so the last three entries form the bottom row:
// Delete, 0, Confirm.
const MUNU_ITEM_INFO Keys[] = {
    {"1", 1, "bg/bg_privy_ffffff.png", Plain, 125},
    {"2", 2, "bg/bg_privy_ffffff.png", Plain, 125},
    {"3", 3, "bg/bg_privy_ffffff.png", Plain, 125},
    {"4", 4, "bg/bg_privy_ffffff.png", Plain, 125},
    {"5", 5, "bg/bg_privy_ffffff.png", Plain, 125},
    {"6", 6, "bg/bg_privy_ffffff.png", Plain, 125},
    {"7", 7, "bg/bg_privy_ffffff.png", Plain, 125},
    {"8", 8, "bg/bg_privy_ffffff.png", Plain, 125},
    {"9", 9, "bg/bg_privy_ffffff.png", Plain, 125},
    {"删除", PrivyRoomNum::Delete, "bg/bg_privy_ffffff.png", {238, 50, 54}, 200},
    {"0", 0, "bg/bg_privy_ffffff.png", Plain, 125},
    {"确定", PrivyRoomNum::Confirm, "bg/bg_privy_ffffff.png", {21, 174, 103}, 255},
};

// Called twice for each key, as a menu item takes one node per state. The group cascades its
// colour, so the pressed tint reaches both the background and the label.
Node* keyLook(const MUNU_ITEM_INFO& key, bool pressed) {
  Node* look = group();
  look->setSize(KeySize);
  look->setCascadesColor(true);
  add(look, nineSlice(key.picture, KeySize))
      .at(KeySize.width / 2, KeySize.height / 2)
      .color(key.tint)
      .opacity(key.opacity);
  add(look, label(key.text, 34)).at(KeySize.width / 2, KeySize.height / 2);
  if (pressed) look->setColor(palette::Pressed);
  return look;
}

}  // namespace

void PrivyRoomNum::initView() {
  initBox(DialogSize, wideScale());
  NineSlice* head = add(container, nineSlice("bg/bg_dialog_head.png"))
                        .anchor(anchors::Top)
                        .at(DialogSize.width / 2, DialogSize.height);
  if (head) head->setSize({DialogSize.width, 66});
  add(container, label("加入房间", 36)).at(DialogSize.width / 2, DialogSize.height - 38).textColor(palette::Mint);
  initContent();
  initMenu();
  initKey();
}

void PrivyRoomNum::initContent() {
  numberBox_ = add(container, nineSlice("bg/bg_gray.png", {BoxWidth, 64})).at(347, 355).get();
  std::vector<MenuItem*> items;
  for (size_t i = 0; i < std::size(Keys); ++i) {
    const MUNU_ITEM_INFO& key = Keys[i];
    MenuItem* item = menuItem(keyLook(key, false), keyLook(key, true), [this, code = key.key] { onClick(code); });
    // The row is an integer division, made before the cast. Index 10, the key 0, is in column 1
    // and row 3: x = 206 + 141 = 347, y = 300 - 213 = 87.
    place(item).anchor(anchors::Top).at(206 + static_cast<float>(i % 3) * 141, 300 - static_cast<float>(i / 3) * 71);
    items.push_back(item);
  }
  add(container, menuAtOrigin(items));
  updateNum();
}

void PrivyRoomNum::updateNum() {
  if (!numberBox_) return;
  numberBox_->removeAllChildren();
  const float middle = numberBox_->height() / 2;
  if (digits_.empty()) {
    add(numberBox_.get(), label("请输入房号", 30)).at(InnerLeft + InnerWidth / 2, middle);
    return;
  }
  const auto count = static_cast<float>(digits_.size());
  // The digits share the inner width of 404 - 60 = 344 equally. With four, a cell is 86 wide: the
  // first digit is centred at 30 + 43 = 73 and the dividers stand at 116, 202 and 288.
  const float cell = InnerWidth / count;
  for (size_t k = 0; k < digits_.size(); ++k) {
    if (k > 0)
      add(numberBox_.get(), nineSlice("bg/bg_div_line.png", {4, 40}))
          .at(InnerLeft + static_cast<float>(k) * cell, middle);
    add(numberBox_.get(), label(std::to_string(digits_[k]), 36))
        .at(InnerLeft + cell / 2 + static_cast<float>(k) * cell, middle);
  }
}

void PrivyRoomNum::onClick(int key) {
  playClick();
  if (key >= 0 && key <= 9) {
    // A seventh digit is refused, which also keeps getId at 999999 or less, well within an int.
    if (digits_.size() >= MostDigits) return tip("房间号最长输入6位数字");
    digits_.push_back(static_cast<unsigned>(key));
    return updateNum();
  }
  if (key == Delete) {
    if (digits_.empty()) return;
    digits_.pop_back();
    return updateNum();
  }
  if (key != Confirm) return;
  if (digits_.empty()) return tip("请输入房间号");
  // The query lives on the stack, so its pointer must not be kept after this call.
  const QVPRIVYROOMQUERY query{.privyid = getId(), .jointype = QVPRIVYROOMQUERY::kKeypad};
  dispatchEvent("EVT_GET_PRIVY_ROOMINFO", &query);
}

// Typing 0, 4, 2 gives 0, 4, 42 in turn: leading zeros leave no trace in the result.
int PrivyRoomNum::getId() const {
  int id = 0;
  for (unsigned digit : digits_) id = id * 10 + static_cast<int>(digit);
  return id;
}

void PrivyRoomNum::onEnter() {
  BaseDialog::onEnter();
  addEventListener("EVT_SHOW_PRIVY_ROOMINFO", [this] { removeFromParent(); });
}

void PrivyRoomNum::onExit() {
  removeAllEventListeners();
  BaseDialog::onExit();
}
