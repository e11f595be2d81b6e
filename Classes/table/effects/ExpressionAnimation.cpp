/*
 * Two layers that listen while on the scene and answer events with short animations. The first
 * passes thrown expressions to AnimExpNode, shows charm changes through two nodes sharing
 * charmRise(), and takes a family battle through two chained timers, one for the sound and the
 * next for clearing up. Only the battle is kept in a field, so that a later one can replace it.
 * The second layer sends chips to the mammon button, with one sound for the whole burst.
 */
#include "table/effects/ExpressionAnimation.h"

#include <array>

#include "app/Application.h"
#include "models/games/MammonModel.h"
#include "records/TableEvents.h"
#include "table/effects/AnimExpNode.h"
#include "util/MusicUtil.h"
#include "util/NodeUtil.h"

namespace {

constexpr float CharmWait = 2.5f;
constexpr int FirstFamilyFrame = 10001;
constexpr int FamilyFrames = 20;

struct Chip {
  Vec2 offset;  // From the chips' starting point, in points.
  float wait;   // Before it flies.
  float flight;
};
// Uneven waits and flights keep the chips from moving as one block. With the 0.1 s fade-in, the
// first lands after 0.1 + 0.6 + 0.5 = 1.2 s and the last after 0.1 + 1.2 + 0.5 = 1.8 s.
constexpr std::array<Chip, 11> Chips{{{{0, 0}, 0.7f, 0.5f},
                                      {{-25, -15}, 0.83f, 0.38f},
                                      {{25, -25}, 1.1f, 0.5f},
                                      {{-55, -35}, 0.6f, 0.5f},
                                      {{-30, -45}, 0.9f, 0.5f},
                                      {{10, -45}, 0.8f, 0.5f},
                                      {{60, -50}, 1.03f, 0.5f},
                                      {{-80, -65}, 1.1f, 0.5f},
                                      {{-40, -70}, 1.0f, 0.33f},
                                      {{0, -70}, 1.2f, 0.5f},
                                      {{45, -70}, 0.95f, 0.5f}}};

// Waits, shows, rises and goes.
Action* charmRise() {
  Action* rise = act::easeIn(act::moveBy(0.5f, {0, 30 * win::scaleFit}), 5);
  // The number and the icon both start hidden and each run a sequence of their own from here;
  // equal timings keep them together. Each is gone after 2.5 + 0.5 + 1 = 4 s.
  return act::sequence(act::delay(CharmWait), act::show(), rise, act::delay(1), act::removeSelf());
}

}  // namespace

void ExpressionAnimation::onEnter() {
  Layer::onEnter();
  addEventListener<CharmChange>("NTF_EXEC_CHARM", [this](const CharmChange& change) { showCharmExpression(change); });
  addEventListener("NTF_FAMILY_BATTLE_BEGIN", [this] { showFamilyVsFamily(); });
  addEventListener<EXPRESSION>("NTF_EXEC_EXPRESSION", [this](const EXPRESSION& thrown) { ExpressionResult(thrown); });
}

void ExpressionAnimation::onExit() {
  removeAllEventListeners();
  Layer::onExit();
}

// Nothing is kept of the node, which removes itself after its last throw, so several expressions
// can play at once.
void ExpressionAnimation::ExpressionResult(const EXPRESSION& thrown) { addChild(AnimExpNode::create(thrown)); }

void ExpressionAnimation::showCharmExpression(const CharmChange& change) {
  if (change.change == 0) return;
  const float fit = win::scaleFit;
  const Vec2 at = change.position;
  Node* pop = add(this, group());
  // A gain needs its plus sign written out, as in "+5"; a loss brings its own minus, as in "-5".
  const std::string text = change.change > 0 ? str_format("+%d", change.change) : str_format("%d", change.change);
  add(pop, bitmapLabel(text, "txt/txt_wihte_purple.fnt"))
      .kerning(-3)
      .scale(fit * 0.9f)
      .anchor(anchors::Left)
      .at(at.x, at.y + 19 * fit)
      .hidden()
      .run(charmRise());
  add(pop, sprite("icon/icon_charm.png"))
      .scale(fit * 0.8f)
      .at(at.x - 20 * fit, at.y + 20 * fit)
      .hidden()
      .run(charmRise());
}

void ExpressionAnimation::showFamilyVsFamily() {
  // The group of an earlier battle stays in the field even after onClearFamilyVs() has emptied it,
  // and is taken off here.
  if (familyBattle_) familyBattle_->removeFromParent();
  familyBattle_ = add(this, group());
  const Vec2 at(win::width() / 2, 450 * win::scaleY);
  add(familyBattle_, nineSlice("bg/bg_tip_black.png", {win::width(), 200})).at(at).scale(win::scaleFit);
  Sprite* banner =
      add(familyBattle_, sprite(str_format("anim/family/%d.png", FirstFamilyFrame))).at(at).scale(win::scaleFit);
  if (banner) {
    banner->runAction(util::GetAnimationFromFile("anim/family/", FamilyFrames, 0.1f, FirstFamilyFrame));
  }
  scheduleOnce(&ExpressionAnimation::onDelayPlayMusic, 0.3f);
}

void ExpressionAnimation::onDelayPlayMusic() {
  util::MusicUtil::PlayEffectMusic("music/family/begin.mp3");
  // Chained to the sound, so the battle is cleared about 2.3 s after it appeared.
  scheduleOnce(&ExpressionAnimation::onClearFamilyVs, 2);
}

void ExpressionAnimation::onClearFamilyVs() {
  if (familyBattle_) familyBattle_->removeAllChildren();
}

void AnimMammon::onEnter() {
  Layer::onEnter();
  addEventListener("NTF_MAMMON_DEPOSIT_UPDATE", [this] { onUpdateMammonDeposit(); });
}

void AnimMammon::onExit() {
  removeAllEventListeners();
  // Stops the pending sound as well, since its delay runs as an action of this layer.
  stopAllActions();
  Layer::onExit();
}

void AnimMammon::onUpdateMammonDeposit() {
  const float fit = win::scaleFit;
  const Vec2 start(win::width() / 2, 260 * win::scaleY);
  // Asked for at each update, so the chips head for where the button is reported to be at that
  // moment.
  const Vec2 target = app->mammonModel->getMammonButtonPos() + Vec2(-15 * fit, -120 * fit);
  for (const Chip& chip : Chips) {
    add(this, sprite("icon/icon_chip_small.png"))
        .scale(fit)
        .opacity(0)
        .at(start + chip.offset)
        .run(act::sequence(act::fadeIn(0.1f), act::delay(chip.wait),
                           act::spawn(act::moveTo(chip.flight, target), act::scaleTo(chip.flight, 0.6f)),
                           act::removeSelf()));
  }
  // Run on the layer and not on a chip, so the sound plays once for all of them.
  runAction(act::sequence(act::delay(0.3f),
                          act::call([] { util::MusicUtil::PlayEffectMusic("music/sfx_fruit_lottery.mp3"); })));
}
