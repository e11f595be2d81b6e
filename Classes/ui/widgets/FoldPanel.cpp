/*
 * Builds an arrow and a list beneath it, and switches between folded and unfolded by visibility
 * alone: `foldOut_` holds the list, and its visibility is the state that isUnfolded() reads. The
 * two arrows are separate buttons of which one shows at a time. select() rebuilds the list without
 * the chosen option and folds it.
 */
#include "ui/widgets/FoldPanel.h"

#include "Engine/scene/Listeners.h"

namespace {

constexpr Size ItemSize{160, 56};
constexpr float ListLeft = -58;
constexpr float ListTop = -25;
constexpr float LeastListHeight = 53;

// The arrow with room around it to tap.
Node* arrowArea(const std::string& arrow) {
  // Leaves 15 to the left, above and below, and 120 to the right: an arrow of 30 by 20 gets an
  // area of 165 by 50.
  Node* area = place(group()).cascading();
  Sprite* picture = add(area, sprite(arrow)).anchor(anchors::BottomLeft).at(15, 15);
  const Size size = picture ? picture->size() : Size();
  return place(area).size(size.width + 135, size.height + 30);
}

Node* optionLook(const std::string& caption, bool pressed) {
  Node* look = place(group(ItemSize)).cascading();
  if (pressed) add(look, nineSlice("bg/bg_c3441b.png", {ItemSize.width, 50})).anchor(anchors::BottomLeft).at(0, 3);
  add(look, label(caption, 30)).centered().color(pressed ? palette::Figure : colors::White);
  return look;
}

}  // namespace

FoldPanel* FoldPanel::create(const std::vector<std::string>& captions, const std::vector<MenuCallback>& callbacks,
                             int index) {
  // The two lists are matched by index, so they must be equally long.
  if (captions.empty() || captions.size() != callbacks.size()) return nullptr;
  FoldPanel* panel = make<FoldPanel>(captions, callbacks);
  return panel->init(index) ? panel : nullptr;
}

bool FoldPanel::init(int index) {
  foldOut_ = add(this, group());
  Sprite* pointer = add(foldOut_.get(), sprite("bg/bg_handstand_triangle.png")).anchor(anchors::Bottom).at(0, ListTop);
  if (pointer) pointer->setFlippedY(true);
  listBg_ = add(foldOut_.get(), nineSlice("bg/bg_9_opacity_75.png", {ItemSize.width, LeastListHeight}))
                .anchor(anchors::TopLeft)
                .at(ListLeft, ListTop);
  list_ = add(foldOut_.get(), group());

  unfoldButton_ = headButton("icon/icon_triangle_down.png", [this](MenuItem*) {
    playClick();
    unfold();
  });
  foldButton_ = headButton("icon/icon_triangle_up.png", [this](MenuItem*) {
    playClick();
    fold();
  });
  add(this, menuAtOrigin({unfoldButton_.get(), foldButton_.get()}));

  // Claims a touch only while unfolded and outside the list. As it swallows that touch, the tap
  // that folds the list does not also work something beneath; touches on the list are left to the
  // options.
  listenToTouches({
      .began = [this](const Touch& touch) { return isUnfolded() && !listBg_->contains(touch.location); },
      .ended =
          [this](const Touch& touch) {
            // A finger that slides onto the list before lifting leaves it open.
            if (!listBg_->contains(touch.location)) fold();
          },
      .swallows = true,
  });
  // Comes last, because select() fills `list_`, resizes `listBg_` and, through fold(), sets both
  // buttons.
  select(index);
  return true;
}

MenuItem* FoldPanel::headButton(const std::string& arrow, MenuCallback callback) {
  Node* pressed = place(arrowArea(arrow)).color(palette::Pressed);
  return place(menuItem(arrowArea(arrow), pressed, std::move(callback))).anchor(anchors::Left).at(-30, 0);
}

void FoldPanel::select(int index) {
  if (index < 0 || index >= std::ssize(captions_)) index = 0;
  list_->removeAllChildren();
  Menu* menu = add(list_.get(), menuAtOrigin());
  constexpr float FirstTop = -40;
  float itemsHeight = 0;
  for (int i = 0; i < std::ssize(captions_); ++i) {
    // The chosen option takes up no room, so those after it move up.
    if (i == index) continue;
    add(menu, menuItem(optionLook(captions_[i], false), optionLook(captions_[i], true), callbacks_[i]))
        .anchor(anchors::TopLeft)
        .at(ListLeft, FirstTop - itemsHeight);
    itemsHeight += ItemSize.height;
  }
  // Three options shown, at -40, -96 and -152, take 168 and make the back 200 high, with 15 free
  // above them and 17 below. With none, the least height of 53 holds.
  listBg_->setSize({listBg_->width(), std::max(LeastListHeight, itemsHeight + 32)});
  fold();
}

void FoldPanel::fold() {
  unfoldButton_->setVisible(true);
  foldButton_->setVisible(false);
  foldOut_->setVisible(false);
}

void FoldPanel::unfold() {
  unfoldButton_->setVisible(false);
  foldButton_->setVisible(true);
  foldOut_->setVisible(true);
}
