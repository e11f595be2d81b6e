/*
 * A panel that hides beneath a card's edge and slides out by its handle to offer punishments
 * against one player. initView builds the pieces, and updatePanelPos must follow it to turn them
 * the right way and fix the resting place, which the slide starts from and returns to. One click
 * handler serves handle and buttons: the handle starts a slide that onSlideEnd completes, while a
 * button writes its punishment into the stored record and sends it out for confirmation.
 */
#include "table/online/player/ManagerPanel.h"

#include "app/Application.h"
#include "models/table/ManagerModel.h"

namespace {

// The buttons, top down.
struct Punishment {
  const char* label;
  ManagerPanel::Type type;
  const char* event;
};
// The array's order is the order on screen, and onMenuCall searches it by type. A type without an
// entry, such as Freeze, gets no button and its click does nothing more than sound.
constexpr Punishment Punishments[] = {
    {"发言违规", ManagerPanel::Mute, "EVT_MANAGER_MUTE"},
    {"头像违规", ManagerPanel::Avatar, "EVT_MANAGER_HEAD"},
    {"昵称违规", ManagerPanel::Nick, "EVT_MANAGER_NICK"},
};

constexpr Size HandleSize{55, 185};
constexpr Size ButtonSize{145, 50};
constexpr const char* HandleCharacters[] = {"管", "理", "操", "作"};
constexpr float CharacterStep = 33;
constexpr int ButtonsZ = 4;
constexpr float SlideSeconds = 0.3f;
constexpr float Overlap = 15;  // How much of the panel stays under the card when it is out.

Node* buttonLook(const char* text, Color tint) {
  NineSlice* look = place(nineSlice("bg/bg_c3441b.png", ButtonSize)).color(tint).cascading();
  if (look) add(look, label(text, 26)).centered();
  return look;
}

}  // namespace

bool ManagerPanel::init() {
  target_ = record_.show.userid;
  touches_ = listenToTouches({.began =
                                  [this](const Touch& touch) {
                                    // While the column is out, its background takes the touches
                                    // that land on it, so that a tap between the buttons doesn't
                                    // go on to what lies beneath. Folded, the background is hidden
                                    // and touches pass.
                                    return background_ && background_->isVisible() &&
                                           background_->worldBounds().contains(touch.location);
                                  },
                              .swallows = true});
  initView();
  return true;
}

void ManagerPanel::onEnter() {
  Node::onEnter();
  addEventListener("NTF_PROHIBIT_CHAT", [this](Event* event) {
    // The notice may concern another player. For this one the mute button goes gray at once, found
    // by its tag, without a rebuild.
    if (static_cast<uint64_t>(event->asInt64()) != target_ || !punishments_) return;
    if (auto* mute = punishments_->childByTag<MenuItem>(Mute)) mute->setEnabled(false);
  });
}

void ManagerPanel::onExit() {
  unscheduleAll();
  removeAllEventListeners();
  Node::onExit();
}

void ManagerPanel::setHideDisabled(bool shown) {
  setVisible(shown);
  // The touch handler looks at the background's own visibility, not at the panel's, so the
  // listener is switched along with the panel.
  touches_->setEnabled(shown);
}

void ManagerPanel::setMuteEnable(bool enabled) {
  muteAllowed_ = enabled;
  // A button's state is settled when it is built, so the change needs a rebuild.
  updateView(size_);
}

void ManagerPanel::updateView(Size size) {
  size_ = size;
  removeAllChildren();
  initView();
  // The rebuilt pieces have lost their anchors, their rotation and the arrow's direction; the
  // remembered values put them back.
  updatePanelPos(direction_, resting_);
}

void ManagerPanel::initView() {
  background_ = add(this, nineSlice("bg/bg_manager_panel.png", size_)).hidden();
  handleText_ = group();
  for (int i = 0; i < std::ssize(HandleCharacters); ++i) {
    // The characters hang down from the group's origin, at -16.5, -49.5, -82.5 and -115.5, and the
    // arrow follows at -142.5.
    add(handleText_, label(HandleCharacters[i], 30)).at(0, -16.5f - CharacterStep * i).textColor(palette::Figure);
  }
  const float lastY = -16.5f - CharacterStep * (std::ssize(HandleCharacters) - 1);
  arrow_ = add(handleText_, label(">", 30)).at(0, lastY - 27).textColor(palette::Figure);

  handle_ = menuItem(nineSlice("bg/bg_manager_btn.png", HandleSize),
                     place(nineSlice("bg/bg_manager_btn.png", HandleSize)).color(palette::Pressed),
                     [this] { onMenuCall(Handle); });
  add(handle_, handleText_).at(HandleSize.width / 2 - 5, HandleSize.height - 15);
  add(this, menuAtOrigin({handle_}));

  std::vector<MenuItem*> buttons;
  for (int i = 0; i < std::ssize(Punishments); ++i) {
    const Punishment& punishment = Punishments[i];
    MenuItem* button =
        menuItem(buttonLook(punishment.label, colors::White), buttonLook(punishment.label, palette::Pressed),
                 buttonLook(punishment.label, palette::Pressed), [this, i] { onMenuCall(Punishments[i].type); });
    // A panel 280 high puts the buttons at 180, 110 and 40.
    place(button).tag(punishment.type).anchor(anchors::Bottom).at(size_.width / 2, size_.height - 100 - 70.f * i);
    button->setEnabled(getMenuItemEnable(punishment.type));
    buttons.push_back(button);
  }
  // As children of the background the buttons appear, vanish and slide with it.
  if (background_) punishments_ = add(background_, menuAtOrigin(buttons)).z(ButtonsZ);
}

bool ManagerPanel::getMenuItemEnable(int type) const {
  switch (type) {
    // Two separate bars: the card may forbid muting altogether, or the model may already report
    // the target as muted.
    case Mute: return muteAllowed_ && !app->managerModel->getMuteStatus(target_);
    case Avatar: return !app->managerModel->getHeadStatus(target_);
    default: return true;
  }
}

void ManagerPanel::updatePanelPos(int direction, Vec2 position) {
  direction_ = direction;
  if (direction == OpensLeft) {
    if (background_) background_->setAnchor(anchors::Left);
    // The handle is turned about its left edge so that it sticks out to the left, and its text is
    // turned back to read upright. In the turned handle a low y is near the visible top, hence 15.
    place(handle_).anchor(anchors::Left).rotation(-180);
    place(handleText_).rotation(180).at(handleText_->x(), 15);
  } else {
    if (background_) background_->setAnchor(anchors::Right);
    place(handle_).anchor(anchors::Left);
  }
  showArrow();
  setPosition(position);
  resting_ = position;
}

void ManagerPanel::onMenuCall(int type) {
  // A second slide on top of a running one would add its distance and leave the panel in the wrong
  // place.
  if (type == Handle && moving_) return;
  playClick();
  if (type != Handle) {
    for (const Punishment& punishment : Punishments) {
      if (punishment.type != type) continue;
      record_.punishName = punishment.label;
      record_.punishEvent = punishment.event;
      // The event carries a pointer to the panel's own record, which holds good for as long as the
      // panel lives.
      return dispatchEvent("SHOW_MANAGER_PUNISH_CONFIRM_DIALOG", &record_);
    }
    return;
  }
  moving_ = true;
  const float s = expanded_ ? -1 : 1;
  if (background_) background_->setVisible(true);
  // With a width of 155, opening left moves by 15 - 155 = -140 and closing by 15 + 155 = 170. The
  // way back is thus 30 longer than the way out, and onSlideEnd sets the panel to its resting
  // place afterwards.
  const float dx = direction_ == OpensLeft ? Overlap - size_.width * s : size_.width * s - Overlap;
  runAction(act::sequence(act::moveBy(SlideSeconds, {dx, 0}), act::call([this] { onSlideEnd(); })));
}

void ManagerPanel::onSlideEnd() {
  moving_ = false;
  // Flipped when the slide is over, so during it isExpanded still tells the old state.
  expanded_ = !expanded_;
  if (!expanded_) {
    if (background_) background_->setVisible(false);
    setPosition(resting_);
  }
  showArrow();
}

// The arrow points the way the handle moves next.
void ManagerPanel::showArrow() {
  // A panel that opens left shows "<" while folded and ">" while out; one that opens right shows
  // the opposite.
  const bool pointsRight = (direction_ == OpensLeft) == expanded_;
  if (arrow_) arrow_->setText(pointsRight ? ">" : "<");
}
