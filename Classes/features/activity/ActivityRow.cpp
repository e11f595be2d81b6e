/*
 * Draws one list row as two tabs stacked at the same spot, with one of them visible at a time. The
 * cell hands its index and entry down to the sprite, which rebuilds the texts and then picks the
 * tab. Later changes of choice reach a sprite on stage through an event that carries the chosen
 * row's index.
 */
#include "features/activity/ActivityRow.h"

namespace {

constexpr Color Unread{0, 0, 0, 127};
constexpr Color ChosenText{188, 0, 0};
constexpr Rect StretchColumn{10, 0, 3, 0};

NineSlice* tabOf(const std::string& picture, float width) {
  NineSlice* tab = nineSlice(picture, {}, StretchColumn);
  // Only the width is forced; the height stays the picture's own.
  if (tab) tab->setSize({width, tab->height()});
  return tab;
}

}  // namespace

ActivitySprite* ActivitySprite::create(Size size) { return build<ActivitySprite>(size); }

bool ActivitySprite::init() {
  setSize(size_);
  initView();
  return true;
}

void ActivitySprite::initView() {
  unselected_ = add(this, tabOf("button/btn_activity_unselect.png", 177)).anchor(anchors::Left).at(7, size_.height / 2);
  selected_ = add(this, tabOf("button/btn_activity_select.png", 194)).anchor(anchors::Left).at(7, size_.height / 2);
}

void ActivitySprite::updataView(int index, const QVACTIVITYVIEW& entry) {
  index_ = index;
  entry_ = entry;
  if (!unselected_ || !selected_) return;
  // The same sprite is filled again for other entries, so the former title and dot must go first.
  unselected_->removeAllChildren();
  selected_->removeAllChildren();
  const std::string& title = entry.info.title;
  add(unselected_, label(title, 26))
      .at(88.5F, unselected_->height() / 2)
      .wrap(160, engine::Align::Center)
      .color(Unread);
  dot_ = add(unselected_, sprite("bg/bg_tip_update.png"))
             .scale(0.5F)
             .at(unselected_->width() - 7.5F, unselected_->height() - 7.5F);
  add(selected_, label(title, 26))
      .at(88.5F, selected_->height() / 2)
      .wrap(160, engine::Align::Center)
      .color(ChosenText);
  // The dot needs no care here, since it is a child of the tab that showSelect hides.
  if (entry.selected) return showSelect();
  hideSelect();
}

void ActivitySprite::showSelect() {
  if (selected_) selected_->setVisible(true);
  if (unselected_) unselected_->setVisible(false);
}

void ActivitySprite::hideSelect() {
  if (selected_) selected_->setVisible(false);
  if (unselected_) unselected_->setVisible(true);
  if (dot_) dot_->setVisible(!entry_.read);
}

void ActivitySprite::onEnter() {
  Sprite::onEnter();
  // With 2 sent, row 2 turns gold and the other listening rows turn light. Row 2 also marks its
  // own copy as read, so its dot stays hidden once another row is chosen.
  addEventListener("NTF_UPDATE_ACTIVETY_SELECT", [this](Event* event) {
    if (event->asInt() == index_) {
      entry_.selected = entry_.read = true;
      return showSelect();
    }
    entry_.selected = false;
    hideSelect();
  });
}

void ActivitySprite::onExit() {
  removeAllEventListeners();
  Sprite::onExit();
}

ActivityViewCell* ActivityViewCell::create(Size size) {
  auto* cell = make<ActivityViewCell>();
  return cell->init(size) ? cell : nullptr;
}

bool ActivityViewCell::init(Size size) {
  setSize(size);
  sprite_ = add(this, ActivitySprite::create(size)).anchor(anchors::Center).centered();
  return sprite_ != nullptr;
}

void ActivityViewCell::updateCellView(int index, const QVACTIVITYVIEW& entry) {
  entry_ = entry;
  index_ = index;
  sprite_->updataView(index, entry);
}
