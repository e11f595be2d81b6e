/*
 * Shows short texts in a bubble whose picture stretches with the text. The call-outs, card counts
 * and chat texts all end in setText, which lays the text out, sizes the background and restarts
 * the animation from the resting place kept by setLocation. The node stays in the tree between
 * texts and is only hidden. Every duration is multiplied by the speed last received from
 * "CHANGE_SPEED" while on stage.
 */
#include "table/seats/RolePop.h"

#include <algorithm>
#include <array>

#include "util/EffectUtil.h"

namespace {

constexpr float FontSize = 26;
constexpr float MaxTextWidth = 390;
constexpr float Margin = 20;
constexpr float Rise = 12;

struct Look {
  const char* picture;
  Color textColor;
  float textY;  // Above the tail.
};

constexpr std::array<Look, 3> Looks{{
    {"bg/bg_pop_yellow.png", colors::Black, 7},
    {"bg/bg_pop_green.png", colors::Black, 7},
    {"bg/bg_pop_black.png", colors::White, 0},
}};

// Indexed by RolePop::TEXT, so both lists must keep the same order: Goki is 5 and picks "够级".
constexpr std::array CallOuts{"宣点", "不宣点", "革命",   "开点", "无法开点",
                              "够级", "挂大画", "挂小画", "烧牌", "联邦出这套"};

float lineHeight() { return Label::lineHeightOf(FontSize); }

}  // namespace

RolePop* RolePop::create(int type, bool mirrored) {
  RolePop* bubble = make<RolePop>();
  return bubble->init(type, mirrored) ? bubble : nullptr;
}

bool RolePop::init(int type, bool mirrored) {
  if (type < 0 || type >= std::ssize(Looks)) return false;
  const Look& look = Looks[type];
  const float side = mirrored ? -1 : 1;

  // Mirroring flips only the picture by a negative x scale. The text lives in a sibling window, so
  // it stays readable.
  background_ = add(this, nineSlice(look.picture)).anchor(anchors::Left).at(-Margin * side, 0).scale(side, 1);
  if (!background_) return false;
  baseSize_ = background_->size();
  background_->setInsets({baseSize_.width / 2, 0, 3, baseSize_.height});

  const float edge = mirrored ? 1 : 0;
  Node* window = add(this, group({MaxTextWidth, lineHeight()})).anchor(edge, 0.5f).at(0, look.textY);
  // The window is one line high, and its clipping hides the second line of a wrapped text until it
  // scrolls up.
  window->setClipsChildren(true);
  text_ = add(window, label("", FontSize))
              .anchor(edge, 1)
              .atFraction({edge, 1})
              .align(mirrored ? Align::Right : Align::Left)
              .textColor(look.textColor);

  EffectUtil::setEnableRecursiveCascading(this, true);
  setVisible(false);
  return true;
}

void RolePop::onEnter() {
  Node::onEnter();
  addEventListener("CHANGE_SPEED", [this](Event* event) { speed_ = event->asFloat(); });
}

void RolePop::onExit() {
  removeAllEventListeners();
  Node::onExit();
}

void RolePop::setLocation(Vec2 location) {
  location_ = location;
  setPosition(location);
}

void RolePop::pop(TEXT text) {
  if (text >= 0 && text < std::ssize(CallOuts)) setText(CallOuts[text]);
}

void RolePop::preloadGlyphs() const {
  std::string characters = "0123456789张";
  for (const char* callOut : CallOuts) characters += callOut;
  const engine::Transform toWorld = text_->worldTransform();
  Label::preloadGlyphs(characters, FontSize, 0, std::max(toWorld.xAxis.length(), toWorld.yAxis.length()));
}

float RolePop::getValidWidth(const std::string& text) const {
  return std::clamp(Label::measure(text, FontSize), baseSize_.width - 2 * Margin, MaxTextWidth) - Margin;
}

void RolePop::setText(const std::string& text) {
  if (text.empty()) return;

  text_->stopAllActions();
  // An earlier long text may have left a wrap width, so the box is cleared before the new text is
  // measured, and y is put back to undo the earlier scroll.
  text_->setBox({});
  text_->setText(text);
  text_->setY(lineHeight());
  if (text_->width() > MaxTextWidth) {
    text_->setWrapWidth(MaxTextWidth);
    // At speed 1 the scroll ends after 2.2 seconds, before the bubble starts to fade at 3.2.
    text_->runAction(act::sequence(act::delay(1.7f * speed_), act::moveBy(0.5f * speed_, {0, lineHeight()})));
  }
  background_->setSize({std::max(baseSize_.width, text_->width() + 2 * Margin), baseSize_.height});

  stopAllActions();
  // A new text cuts off the one still showing: the bubble restarts transparent, 12 below its
  // resting place, and the move brings it up exactly there.
  place(this).at(location_ - Vec2(0, Rise)).opacity(0).visible(true);
  runAction(act::sequence(act::spawn(act::fadeIn(0.2f * speed_), act::moveBy(0.2f * speed_, {0, Rise})),
                          act::delay(3 * speed_), act::fadeOut(0.1f * speed_), act::hide()));
}
