/*
 * Provides the pickers for a room's rules: a grid, a row and a tick box, built from one
 * picture-and-text node. Each keeps its current value and reports a change through a dispatched
 * event. The grid and the row show their choice by disabling its menu item, which gives it the
 * chosen look and stops a second press. The tick box instead swaps two items lying in the same
 * place. The grid, and a row that can be changed, also report their starting choice while being
 * built, so a listener that needs it must be there before.
 */
#include "privy/PrivyOptions.h"

#include <algorithm>

namespace {

constexpr float FontSize = 26;
constexpr float TextGap = 10;
constexpr float EntryHeight = 38;
constexpr float RowGap = 20;
constexpr float PanelWidth = 510;
// Three columns of 170 fill the panel's width of 510 exactly.
constexpr float ColumnStep = 170;
constexpr int Columns = 3;
constexpr float OptionStep = 200;
constexpr const char* EntryPicture = "icon/icon_rule_normal.png";
constexpr const char* EntryMark = "icon/icon_rule_selected.png";
constexpr const char* OptionPicture = "icon/icon_privy_select_bg.png";
constexpr const char* OptionMark = "icon/icon_select.png";

Node* optionNode(const std::string& text, bool chosen) {
  return SelectItem::createNode(OptionPicture, chosen ? OptionMark : "", text,
                                chosen ? palette::Figure : colors::White);
}

// The disabled look is the opposite of the normal one, which RadioButton uses to mark its choice.
// Each look gets its own node, as a node can have only one parent.
MenuItem* optionItem(const std::string& text, bool tickedLook, MenuCallback callback) {
  return menuItem(optionNode(text, tickedLook), optionNode(text, tickedLook), optionNode(text, !tickedLook),
                  std::move(callback));
}

// The type is the panel's type for one event and the rule's id for the other.
void tell(const char* event, int type, int value) {
  EventWrapper::dispatchEvent(event, ValueMap{{"type", type}, {"value", value}});
}

}  // namespace

// A picture 30 wide with a text of 80 gives a node 30 + 10 + 80 = 120 wide. Without a picture the
// height falls back to EntryHeight and the text starts at TextGap.
Node* SelectItem::createNode(const std::string& picture, const std::string& mark, const std::string& text,
                             Color color) {
  Node* node = group();
  Sprite* back = picture.empty() ? nullptr : add(node, sprite(picture)).anchor(anchors::Left).get();
  const float pictureWidth = back ? back->width() : 0;
  const float height = back ? back->height() : EntryHeight;
  if (back) place(back).at(0, height / 2);
  // The mark is centred on the picture, so without a picture it is left out.
  if (back && !mark.empty()) add(node, sprite(mark)).at(pictureWidth / 2, height / 2 + 1);
  Label* words =
      add(node, label(text, FontSize)).anchor(anchors::Left).at(pictureWidth + TextGap, height / 2).textColor(color);
  node->setSize({pictureWidth + TextGap + words->width(), height});
  return node;
}

Node* SelectItem::createBgNode(const std::string& text) {
  return createNode(EntryPicture, EntryMark, text, palette::Figure);
}

MenuItem* SelectItem::create(const std::string& text, MenuCallback callback) {
  return menuItem(createNode(EntryPicture, "", text, colors::White), createNode(EntryPicture, "", text, colors::White),
                  createBgNode(text), std::move(callback));
}

// SelectPanel

SelectPanel* SelectPanel::create(int type, const std::string& title, const std::vector<QVSELECTINFO>& entries) {
  // Filling the panel already chooses and reports the first entry, before the caller has the
  // pointer.
  auto* panel = make<SelectPanel>(type, title);
  panel->updateInfos(entries);
  return panel;
}

SelectPanel::SelectPanel(int type, const std::string& title) : type_(type) {
  title_ = add(this, label(title, FontSize)).anchor(anchors::Left);
  items_ = add(this, group());
}

Size SelectPanel::sizeFor(size_t count) {
  // Rounds up to whole rows and keeps at least one for the title: 0 entries give a height of 38,
  // and 7 give three rows, 3 * 38 + 2 * 20 = 154.
  const auto rows = static_cast<float>(std::max<size_t>(1, (count + Columns - 1) / Columns));
  return {PanelWidth, rows * EntryHeight + (rows - 1) * RowGap};
}

void SelectPanel::updateInfos(const std::vector<QVSELECTINFO>& entries) {
  // Cleared before the items go, or the next choice would enable an item that has been removed.
  selected_ = nullptr;
  items_->removeAllChildren();
  const Size size = sizeFor(entries.size());
  setSize(size);
  place(title_).at(0, size.height - EntryHeight / 2);
  place(items_).at(title_->width() + TextGap, 0);
  // An empty list reports nothing and leaves value_ as it was.
  if (entries.empty()) return;
  std::vector<MenuItem*> items;
  for (size_t i = 0; i < entries.size(); ++i) {
    MenuItem* item = SelectItem::create(entries[i].text, {});
    const int value = entries[i].value;
    // Set after creation because the callback needs the item's own pointer.
    item->setCallback([this, item, value] { onClickValue(item, value, true); });
    const auto column = static_cast<float>(i % Columns);
    const auto row = static_cast<float>(i / Columns);
    // Rows run down from the top: of four entries the fifth place is never reached, and the fourth
    // (i = 3) opens row 1 at x 0 and y 96 - 58 = 38.
    place(item).anchor(anchors::TopLeft).at(column * ColumnStep, size.height - row * (EntryHeight + RowGap));
    items.push_back(item);
  }
  add(items_, menuAtOrigin(items));
  // Silent, since nobody pressed, but still reported.
  onClickValue(items.front(), entries.front().value, false);
}

// The old choice becomes pressable again before the new one is disabled. value_ is set before the
// event, so a listener that calls getValue gets the new value.
void SelectPanel::onClickValue(MenuItem* item, int value, bool sound) {
  if (sound) playClick();
  if (selected_) selected_->setEnabled(true);
  value_ = value;
  selected_ = item;
  item->setEnabled(false);
  tell("UPDATE_SELECT_PANEL", type_, value);
}

// RadioButton

RadioButton* RadioButton::create(int ruleId, const std::vector<QVSELECTINFO>& options, int current, bool modifiable) {
  return make<RadioButton>(ruleId, options, current, modifiable);
}

RadioButton::RadioButton(int ruleId, const std::vector<QVSELECTINFO>& options, int current, bool modifiable)
    : ruleId_(ruleId), value_(current) {
  float height = 0;
  std::vector<MenuItem*> items;
  MenuItem* chosen = nullptr;
  for (size_t i = 0; i < options.size(); ++i) {
    const float x = static_cast<float>(i) * OptionStep;
    // A fixed rule gets plain dimmed nodes instead of menu items, so it cannot be pressed and
    // reports nothing.
    if (!modifiable) {
      Node* node = add(this, optionNode(options[i].text, options[i].value == current)).anchor({0, 0}).at(x, 0);
      place(node).color(palette::Pressed);
      height = std::max(height, node->height());
      continue;
    }
    MenuItem* item = optionItem(options[i].text, false, {});
    const int value = options[i].value;
    item->setCallback([this, item, value] { onClickValue(item, value, true); });
    place(item).anchor({0, 0}).at(x, 0);
    height = std::max(height, item->height());
    items.push_back(item);
    if (value == current) chosen = item;
  }
  if (!items.empty()) add(this, menuAtOrigin(items));
  setSize({OptionStep * static_cast<float>(options.size()), height});
  // If no option matches current, none is marked and nothing is reported, while getValue still
  // returns current.
  if (chosen) onClickValue(chosen, current, false);
}

void RadioButton::onClickValue(MenuItem* item, int value, bool sound) {
  if (sound) playClick();
  if (selected_) selected_->setEnabled(true);
  value_ = value;
  selected_ = item;
  item->setEnabled(false);
  tell("UPDATE_SELECT_RULE", ruleId_, value);
}

// CheckBox

CheckBox* CheckBox::create(int ruleId, const std::string& text, int unticked, int ticked, int current,
                           bool modifiable) {
  return make<CheckBox>(ruleId, text, unticked, ticked, current, modifiable);
}

CheckBox::CheckBox(int ruleId, const std::string& text, int unticked, int ticked, int current, bool modifiable)
    : ruleId_(ruleId), value_(current), unticked_(unticked), ticked_(ticked) {
  float height = EntryHeight;
  if (!modifiable) {
    // A fixed value that is neither of the two draws no box, but the size below is kept so the
    // layout holds.
    if (current == unticked || current == ticked) {
      Node* node = add(this, optionNode(text, current == ticked)).anchor({0, 0}).at(0, 0);
      height = node->height();
    }
  } else {
    // Each item sets the opposite value: with 0 for unticked and 1 for ticked, pressing the
    // unticked one calls onClickValue(1).
    untickedItem_ = optionItem(text, false, [this] { onClickValue(ticked_, true); });
    tickedItem_ = optionItem(text, true, [this] { onClickValue(unticked_, true); });
    place(untickedItem_).anchor({0, 0}).at(0, 0).visible(current == unticked);
    place(tickedItem_).anchor({0, 0}).at(0, 0).visible(current == ticked);
    add(this, menuAtOrigin({untickedItem_, tickedItem_}));
    height = untickedItem_->height();
  }
  setSize({Width, height});
}

// Reached only from the two items, which exist only in a box that can be changed.
void CheckBox::onClickValue(int value, bool sound) {
  if (sound) playClick();
  value_ = value;
  untickedItem_->setVisible(value == unticked_);
  tickedItem_->setVisible(value == ticked_);
  tell("UPDATE_SELECT_RULE", ruleId_, value);
}
