/*
 * Slides a box of choices in and out of a clipping window and reports the outcome by events. Each
 * update call rebuilds the window and box through rebuildWindow, stores the event names and then
 * fills in either text or picture items. An item's tap goes through choose, a tap outside through
 * the touch listener; both fold the box and send the select event, and the closed event follows
 * when the slide is over. closing_ marks the time in which the box is still visible but already
 * leaving.
 */
#include "ui/widgets/SelectMenuPanel.h"

#include "records/Unset.h"
#include "ui/widgets/PopOutBox.h"
#include "util/platform/AppUpdate.h"

namespace {

constexpr float SlideSeconds = 0.2f;
constexpr float ItemY = 3;
constexpr int SettingsId = 10;

void pressedTint(Node* node) {
  place(node).cascading();
  node->setColor(palette::Pressed);
}

}  // namespace

bool SelectMenuPanel::init() {
  root_ = add(this, group());
  // An empty menu, so that the window and box exist before the first real one; empty event names
  // send nothing.
  updateSelectInfo({}, "", "");
  return true;
}

void SelectMenuPanel::onEnter() {
  Sprite::onEnter();
  touchListener_ = listenToTouches({
      .began = [this](const Touch&) { return isPanelVisible() && !closing_; },
      .ended =
          [this](const Touch& touch) {
            // Holds the panel until the handler is done, as whoever receives the event may let go
            // of it.
            const RefPtr<SelectMenuPanel> keep(this);
            playClick();
            // The box's bounds are in its parent's coordinates, so the touch is converted to the
            // clip view's.
            const Vec2 local = panelBg_->parent()->toLocal(touch.location);
            if (panelBg_->bounds().contains(local)) return;
            shrinkPanel();
            dispatchSelectEvent(Unset);
          },
  });
}

void SelectMenuPanel::onExit() {
  if (touchListener_) touchListener_->remove();
  touchListener_ = nullptr;
  Sprite::onExit();
}

// Replaces the window with all it holds, so the pointer is gone as well: call initTriangleView
// again after each update. The marks are forgotten along with their items.
void SelectMenuPanel::rebuildWindow(Size clipSize, Size panelSize) {
  if (clipView_) clipView_->removeFromParent();
  clipSize_ = clipSize;
  panelSize_ = panelSize;
  setSize(clipSize);
  clipView_ = add(root_, group(clipSize)).anchor(0, 0).at(0, 0);
  clipView_->setClipsChildren(true);
  panelBg_ = add(clipView_, popOutBox("guesscards/bg_select_menu.png", panelSize))
                 .anchor(anchors::Bottom)
                 .at(clipSize.width / 2, -panelSize.height)
                 .cascading()
                 .hidden();
  triangle_ = nullptr;
  hasTriangle_ = false;
  newMarkById_.clear();
}

void SelectMenuPanel::updateSelectInfo(const QVSELECTMENUOBJ& menu, const std::string& selectEvent,
                                       const std::string& closedEvent) {
  rebuildWindow(menu.clipSize, menu.panelSize);
  selectEvent_ = selectEvent;
  closedEvent_ = closedEvent;
  initMenuLayer(menu);
}

void SelectMenuPanel::updateSelectImgInfo(const QVSELECTIMGMENUOBJ& menu, const std::string& selectEvent,
                                          const std::string& closedEvent) {
  rebuildWindow(menu.clipSize, menu.panelSize);
  selectEvent_ = selectEvent;
  closedEvent_ = closedEvent;
  initIMGMenuLayer(menu);
  updateSetNewStatus();
}

void SelectMenuPanel::initMenuLayer(const QVSELECTMENUOBJ& menu) {
  if (!panelBg_) return;
  Menu* items = menuAtOrigin();
  // Stops at the shorter list, so each button has both a text and an id. Badges and counts may be
  // shorter still: a missing badge is none, a missing count 0.
  for (size_t n = 0; n < menu.texts.size() && n < menu.ids.size(); ++n) {
    const std::string& text = menu.texts[n];
    // Run twice for each item, as the normal and pressed looks are separate nodes and one of them
    // is tinted.
    const auto face = [&] {
      NineSlice* button = place(nineSlice(menu.picture, menu.itemSize)).cascading();
      if (button && !text.empty()) add(button, label(text, menu.fontSize)).color(menu.colour).centered();
      return button;
    };
    Node* pressed = face();
    pressedTint(pressed);
    const int id = menu.ids[n];
    MenuItem* item =
        place(menuItem(face(), pressed, [this, id] { choose(id); }))
            .tag(id)
            .anchor(anchors::Bottom)
            .at(panelSize_.width / 2, menu.baseY + static_cast<float>(n) * (menu.gap + menu.itemSize.height));
    items->addChild(item);
    if (n < menu.badges.size() && menu.badges[n]) {
      const std::string picture = "bg/bg_people_num.png";
      Label* count = label(str_format("%d", n < menu.counts.size() ? menu.counts[n] : 0), 26);
      NineSlice* badge = nineSlice(picture);
      if (!badge) continue;
      const Size whole = badge->size();
      // The badge grows with its number but does not shrink below its picture: a picture 40 wide
      // stays 40 for a count of 25, and becomes 58 for one of 48.
      place(badge).size(std::max(whole.width, count->width() + 10), whole.height);
      // Stretches a single column in the middle, so that the two ends keep their shape.
      badge->setInsets({whole.width / 2, 0, 1, whole.height});
      add(item, badge).anchor(anchors::Right).at(item->width() + 12, 3);
      add(badge, count).centered();
    }
  }
  panelBg_->addChild(items);
}

void SelectMenuPanel::initIMGMenuLayer(const QVSELECTIMGMENUOBJ& menu) {
  if (!panelBg_) return;
  Menu* items = menuAtOrigin();
  float x = menu.leftMargin;
  const size_t count = std::min(menu.ids.size(), menu.pictures.size());
  for (size_t n = 0; n < count; ++n) {
    const std::string caption = n < menu.texts.size() ? menu.texts[n] : "";
    const std::string& picture = menu.pictures[n];
    const auto face = [&] {
      Node* node = place(group()).cascading();
      Label* name = nullptr;
      if (menu.fontSize > 0 && !caption.empty())
        name = add(node, label(caption, menu.fontSize)).anchor(anchors::Bottom);
      const float nameWidth = name ? name->width() : 0;
      const float nameHeight = name ? name->height() : 0;
      Sprite* image = add(node, sprite(picture)).anchor(anchors::Bottom);
      const Size imageSize = image ? image->size() : Size();
      // Caption and picture share the middle of the wider one: 80 and 60 wide give a centre of 40.
      // The caption stands at the bottom, with the picture `gap` above it.
      const float centre = name ? std::max(nameWidth, imageSize.width) / 2 : imageSize.width / 2;
      if (name) name->setPosition(centre, 0);
      if (image) image->setPosition(centre, menu.gap + nameHeight);
      node->setSize({std::max(nameWidth, imageSize.width), menu.gap + imageSize.height + nameHeight});
      return node;
    };
    Node* pressed = face();
    pressedTint(pressed);
    const int id = menu.ids[n];
    MenuItem* item = place(menuItem(face(), pressed, [this, id] { choose(id); })).tag(id).anchor(0, 0);
    const bool last = n + 1 == count;
    // Items run from the left margin by width and spacing, but the last is set against the right
    // margin whatever x has reached: in a panel of 400 with margin 20, an item 60 wide goes to
    // 320.
    place(item).at(last ? panelSize_.width - menu.rightMargin - item->width() : x, ItemY);
    x += item->width() + menu.spacing;
    items->addChild(item);
    if (n < menu.newMarks.size() && menu.newMarks[n]) {
      Sprite* mark = add(item, sprite("bg/bg_tip_update.png")).scale(0.5f).at(12, item->height() - 12).hidden();
      // Marks start hidden, and the first one made for an id is the one kept.
      if (mark && !newMarkById_.contains(id)) newMarkById_[id] = mark;
    }
  }
  panelBg_->addChild(items);
}

void SelectMenuPanel::initTriangleView(float rotation, Vec2 anchor, Vec2 position) {
  if (!panelBg_) return;
  triangle_ = add(panelBg_, sprite("bg/bg_privy_triangle_gray.png")).anchor(anchor).rotation(rotation).at(position);
  if (triangle_) triangle_->setCascadesColor(true);
  // Makes restingY 15 instead of 0, so an open box stops higher and leaves room for the pointer.
  hasTriangle_ = true;
}

void SelectMenuPanel::setBgOpacity(float fraction) {
  // Takes a fraction from 0 to 1: 0.5 becomes 127. The pointer gets it only if it has been made
  // already.
  const int opacity = static_cast<int>(fraction * 255);
  if (panelBg_) panelBg_->setOpacity(opacity);
  if (triangle_) triangle_->setOpacity(opacity);
}

void SelectMenuPanel::magnifyPanel() {
  if (!panelBg_) return;
  panelBg_->stopAllActions();
  panelBg_->setPosition(clipSize_.width / 2, hiddenY());
  panelBg_->setVisible(true);
  // Touches are swallowed while the box is out, and let through again once it has folded.
  if (touchListener_) touchListener_->setSwallowing(true);
  panelBg_->runAction(act::moveTo(SlideSeconds, {clipSize_.width / 2, restingY()}));
}

void SelectMenuPanel::shrinkPanel() {
  // A second call during the slide would stop the running sequence and start it over, so it is
  // ignored.
  if (!panelBg_ || closing_) return;
  closing_ = true;
  panelBg_->stopAllActions();
  panelBg_->runAction(act::sequence(act::moveTo(SlideSeconds, {clipSize_.width / 2, hiddenY()}), act::call([this] {
                                      panelBg_->setVisible(false);
                                      if (touchListener_) touchListener_->setSwallowing(false);
                                      closing_ = false;
                                      // Sent last, when the box is hidden and closing_ is clear,
                                      // so that a receiver finds the panel fully closed and may
                                      // open it again.
                                      if (!closedEvent_.empty()) dispatchEvent(closedEvent_);
                                    })));
}

void SelectMenuPanel::doAnimation() {
  if (isPanelVisible()) return shrinkPanel();
  magnifyPanel();
}

void SelectMenuPanel::dispatchSelectEvent(int id) {
  if (!selectEvent_.empty()) dispatchEvent(selectEvent_, id);
}

void SelectMenuPanel::choose(int id) {
  playClick();
  // The box is visible when an item is tapped, so this folds it. The select event goes out at
  // once, ahead of the closed event at the end of the slide.
  doAnimation();
  dispatchSelectEvent(id);
}

void SelectMenuPanel::updateSetNewStatus() {
  // Does nothing when the current menu has no mark for the settings id, as in a text menu.
  if (const auto mark = newMarkById_.find(SettingsId); mark != newMarkById_.end()) {
    mark->second->setVisible(AppUpdate::getInstance()->hasUpdate());
  }
}
