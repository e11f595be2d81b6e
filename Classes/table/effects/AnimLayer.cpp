/*
 * Turns table events into running effects while the layer is on the scene. Requests of
 * "SHOW_ANIMATION" go through effectFor() and start() and become children of the layer itself,
 * while burns and failed burns go into their own sub-layers. A clearing event can therefore empty
 * a sub-layer without touching the other effects.
 */
#include "table/effects/AnimLayer.h"

#include "Engine/animation/Armature.h"
#include "game/GameConfig.h"
#include "table/effects/AnimBadges.h"
#include "table/effects/AnimBurn.h"
#include "table/effects/AnimDoubleKill.h"
#include "table/effects/AnimSolvedBurn.h"

namespace {

Vec2 pointIn(const Value& map, const char* x, const char* y) { return {map[x].asFloat(), map[y].asFloat()}; }

// Anything that is not a seat gives the window's centre, so posRoles is indexed by seats only.
Vec2 seatPoint(const Value& seat) {
  return isSeat(seat.asInt()) ? game::GameConfig::posRoles[seat.asInt()] : win::center();
}

// Returns null for a type it doesn't know, and onShowAnimation() then starts nothing.
AnimBase* effectFor(const Value& request) {
  const Vec2 from = pointIn(request, "fromX", "fromY");
  const Vec2 to = pointIn(request, "toX", "toY");
  switch (request["type"].asInt()) {
    case AnimLayer::Point: return AnimPoint::create(from, to);
    case AnimLayer::Declared: return AnimDeclared::create(from, to);
    case AnimLayer::Stifle: return AnimStifle::create(from, to);
    case AnimLayer::SolvedBurn: return AnimSolvedBurn::create(from, to, request["scale"].asFloat());
    case AnimLayer::DoubleKill: return AnimDoubleKill::create(from, to);
    default: return nullptr;
  }
}

// The ids are set before runAnimation(), so the effect can use them from its first step.
void start(AnimBase* effect, Node* parent, const Value& request) {
  parent->addChild(effect);
  effect->setUserId(request["fromid"].asInt(), request["toid"].asInt());
  effect->runAnimation();
}

}  // namespace

AnimLayer::AnimLayer() {
  burnLayer_ = add(this, make<Layer>());
  burnFailLayer_ = add(this, make<Layer>());
}

void AnimLayer::onEnter() {
  Layer::onEnter();
  addEventListener("SHOW_ANIMATION", &AnimLayer::onShowAnimation);
  addEventListener("SHOW_GUESS_WIN_ANIM", &AnimLayer::onShowGuessWin);
  addEventListener("SHOW_BURN_ANIMATION", &AnimLayer::onShowBurnAnim);
  addEventListener("SHOW_BURNFAIL_ANIMATION", &AnimLayer::onShowBurnFailAnim);
  // AnimSolvedBurn sends this when its water falls. It is a child of this layer and not of
  // burnLayer_, so it puts out the burn and plays on itself.
  addEventListener("NTF_CLEAR_ALL_BURNANIM", &AnimLayer::onClearBurnAnim);
  addEventListener("HIDE_BEBURN_ANIMATION", &AnimLayer::onClearBurnAnim);
  addEventListener("HIDE_BURNFAIL_ANIMATION", &AnimLayer::onClearBurnFailAnim);
}

void AnimLayer::onExit() {
  removeAllEventListeners();
  Layer::onExit();
}

void AnimLayer::onShowAnimation(Event* event) {
  if (AnimBase* effect = effectFor(event->value())) start(effect, this, event->value());
}

void AnimLayer::onShowGuessWin(Event* event) {
  if (!event->hasPayload()) return;
  const Value& prize = event->value();
  Action* rise = act::spawn(act::fadeIn(0.2f), act::moveBy(0.2f, win::fit(0, 60)));
  // Timeline: hidden for 2 s, 0.2 s to rise 60 design units and appear, 2 s to be read, 0.2 s to
  // fade; it removes itself after 4.4 s.
  Node* prompt = add(this, group())
                     .at(pointIn(prize, "toX", "toY"))
                     .scale(win::scaleFit)
                     .cascading()
                     .opacity(0)
                     .run(act::sequence(act::delay(2), rise, act::delay(2), act::fadeOut(0.2f), act::removeSelf()));
  NineSlice* plate = add(prompt, nineSlice("bg/bg_prompt.png"));
  const Label* text = add(prompt, label(prize["content"].asString() + "  ", 26)).textColor(palette::Figure);
  // The plate is sized last because its width follows that of the finished text.
  plate->setSize({text->width() + 20, plate->height()});
}

void AnimLayer::onShowBurnAnim(Event* event) {
  const Value& burn = event->value();
  // Emptied first, so a new burn replaces the one still playing.
  onClearBurnAnim();
  start(AnimBurn::create(seatPoint(burn["fromid"]), seatPoint(burn["toid"]), burn["count"].asInt()), burnLayer_, burn);
}

void AnimLayer::onShowBurnFailAnim(Event* event) {
  // The payload is the seat whose burn failed; only the local one gets this caption.
  if (!event->hasPayload() || event->asInt() != LocalSeat) return;
  onClearBurnFailAnim();
  add(burnFailLayer_, engine::playingArmature("anim_fireLose", "Ani_txt", 1, engine::Armature::Loop::Once))
      .at(win::width() / 2, 100 * win::scaleFit)
      .scale(win::scaleFit);
}
