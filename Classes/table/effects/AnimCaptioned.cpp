/*
 * Builds each caption piece from five overlaid nodes (net, sparks, text, echo and ring) timed in
 * frames around the moment the text lands. The text nodes gather in texts_, which fadeText() goes
 * through when its action runs, so the pieces must have been added by then.
 */
#include "table/effects/AnimCaptioned.h"

namespace {

constexpr float CaptionY = 92;
constexpr float PairOffset = 82;
constexpr int RingFrames = 12;

}  // namespace

AnimCaptioned::AnimCaptioned(Vec2 from, Vec2 to, Shower shower) : AnimBase(from, to), shower_(shower) {
  addChild(make<ColorLayer>(colors::Black.withAlpha(128)));
}

void AnimCaptioned::runPieceAction(const std::function<Node*()>& makePiece, float x) {
  constexpr auto f = delayFrames;
  // The stamp below takes 1 frame to grow and 7 to shrink back, so it lands at frame 8; whatever
  // it sets off waits that long.
  const auto onImpact = [](auto... steps) { return act::sequence(act::delay(f(8)), steps...); };

  Node* piece = add(this, group()).at(win::center() + win::fit(x, CaptionY)).scale(win::scaleFit);
  add(piece, sprite(shower_.net)).opacity(0).run(onImpact(act::fadeIn(f(4)), act::delay(f(5)), act::fadeOut(f(5))));
  add(piece, make<Sprite>()).run(onImpact(frames(shower_.sparks, shower_.sparkFrames)));
  Action* stamp = act::sequence(act::scaleTo(f(1), 3), act::spawn(act::scaleTo(f(7), 1), act::fadeIn(f(7))),
                                act::scaleTo(f(4), 1.5f), act::scaleTo(f(3), 1));
  texts_.emplace_back(add(piece, makePiece()).opacity(0).run(stamp).get());
  add(piece, makePiece()).hidden().run(onImpact(act::show(), act::spawn(act::scaleTo(f(4), 2), act::fadeOut(f(4)))));
  add(piece, make<Sprite>()).run(onImpact(frames("anim/burn_circle", RingFrames)));
}

void AnimCaptioned::runTextAction(const char* picture, float x) {
  runPieceAction([picture] { return sprite(picture); }, x);
}

void AnimCaptioned::runTextPair(const char* left, const char* right) {
  runTextAction(left, -PairOffset);
  runTextAction(right, PairOffset);
}

Action* AnimCaptioned::fadeText() {
  constexpr float Seconds = delayFrames(5);
  const auto fade = [this] {
    for (Node* text : texts_) place(text).run(act::fadeOut(Seconds));
  };
  // The fades run on the text nodes, not in this sequence, so it waits out the same time before
  // ending the effect.
  return act::sequence(act::call(fade), act::delay(Seconds), thenDestory());
}
