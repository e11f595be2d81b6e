/*
 * Keeps two holders, one for the fire and one for the smoke of a failed burn. Each display method
 * empties its own holder first, so the ring of flames and the burned seat's fire replace each
 * other, while the smoke comes and goes independently.
 */
#include "table/effects/AnimRole.h"

#include "Engine/animation/Armature.h"
#include "Engine/animation/ParticleSystem.h"
#include "util/NodeUtil.h"

AnimRole::AnimRole(int seat) : seat_(seat) {
  burnHolder_ = add(this, make<Sprite>());
  burnFailHolder_ = add(this, make<Sprite>());
}

void AnimRole::displayBurnAnim() {
  removeBurnAnim();
  add(burnHolder_, engine::playingArmature("anim_shaopai_game", "shaopai_loop")).scale(0.9f);
}

void AnimRole::displayBeburnAnim() {
  removeBurnAnim();
  add(burnHolder_, sprite("bg/bg_privy_circle.png"));
  Sprite* fire = add(burnHolder_, sheetSprite("anim/fire_1.png"));
  if (fire) fire->runAction(act::forever(util::GetAnimationFromPlist("anim/fire_", 8, 0.05f, 1)));
}

void AnimRole::displayBurnFailAnim() {
  removeBurnFailAnim();
  engine::Armature* smoke = engine::playingArmature("anim_fireLose", "Ani_fire2lose");
  // Frame events named in the armature drive the rest: "smoke" adds a puff of particles, and "end"
  // empties the holder, puffs included.
  smoke->setFrameEventHandler([this](const std::string& name) { onFrameEvent(name); });
  add(burnFailHolder_, smoke).scale(0.9f);
}

void AnimRole::onFrameEvent(const std::string& name) {
  if (name == "smoke") {
    engine::ParticleSystem* puff = engine::particles("anim/particles/particle_smoke.plist");
    if (puff) puff->setRemovesItself(true);
    add(burnFailHolder_, puff).anchor(0, 0).at(0, -20);
  } else if (name == "end") {
    removeBurnFailAnim();
  }
}
