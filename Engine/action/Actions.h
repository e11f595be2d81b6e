#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "Engine/action/Action.h"
#include "Engine/core/Geometry.h"

namespace engine {
class Node;
class SpriteFrame;
}

// Makes autoreleased actions:
//
//   node->runAction(act::sequence(act::delay(1), act::sineOut(act::moveTo(0.3f, {10, 20})), act::removeSelf()));
namespace engine::act {

// Moves that run at the same time add up, and follow a node that is placed elsewhere meanwhile.
Action* moveTo(float seconds, Vec2 position);
Action* moveBy(float seconds, Vec2 offset);
// Moves children of the node that runs it, each from where it stands to a point of its own, as one action: a hand of
// cards that fly together steps once a frame rather than once a card. A child that leaves that node stays where it is.
struct Move {
  Node* child;
  Vec2 position;
};
Action* moveEachTo(float seconds, const std::vector<Move>& moves);
Action* jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
Action* jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);

// A cubic curve that starts where the node stands.
struct Bezier {
  Vec2 control1;
  Vec2 control2;
  Vec2 end;
};
Action* bezierTo(float seconds, const Bezier& points);
Action* bezierBy(float seconds, const Bezier& offsets);

Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);
Action* scaleBy(float seconds, float factor);
// Clockwise. rotateTo takes the shorter way round.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);
// All from the present opacity.
Action* fadeTo(float seconds, int opacity);
Action* fadeBy(float seconds, int change);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* tintTo(float seconds, Color color);
// Calls `apply` every frame with the progress, which ends at exactly 1.
Action* tween(float seconds, std::function<void(float progress)> apply);

// Shows the frames in turn on a sprite. At the end it keeps the last one, or returns to the picture it had before.
enum class AfterFrames { KeepLast, Restore };
Action* animate(const std::vector<SpriteFrame*>& frames, float secondsPerFrame,
                AfterFrames after = AfterFrames::KeepLast);

Action* delay(float seconds);
Action* show();
Action* hide();
Action* call(std::function<void()> callback);
Action* removeSelf();

// One after the other. When a step stops the node's actions or removes it, the steps right behind it that take no time
// still happen. Null parts are skipped, here and in spawn.
Action* sequence(const std::vector<Action*>& parts);
Action* sequence(std::convertible_to<Action*> auto... parts) { return sequence(std::vector<Action*>{parts...}); }
// All at once, until the longest has ended.
Action* spawn(const std::vector<Action*>& parts);
Action* spawn(std::convertible_to<Action*> auto... parts) { return spawn(std::vector<Action*>{parts...}); }
Action* repeat(Action* action, int times);
Action* forever(Action* action);
// For ever too, for a decoration beside the game, such as a glow: it takes a new pose only on the beat on which the
// stage draws endless loops, however often something else redraws the screen, at whole beats of its own time.
Action* ambient(Action* action);
// Takes a new pose only so many times a second, at whole steps of its own time, and the last exactly at its end: for a
// quick movement whose every frame costs a software rasteriser more than the eye gains from it. The stage wakes only
// for its poses, stepping the frames between with the next. A rate that does not divide the 60 frames of a second
// evenly would pose at uneven steps.
Action* posedAt(int posesPerSecond, Action* action);

// The commonest sequence: a delay, then a call.
Action* after(float seconds, std::function<void()> callback);

// Easings bend the time of any finite action. A rate of 0 jumps to the end at once.
Action* easeIn(Action* action, float rate);
Action* easeOut(Action* action, float rate);
Action* easeInOut(Action* action, float rate);
Action* sineIn(Action* action);
Action* sineOut(Action* action);
Action* sineInOut(Action* action);
Action* quadIn(Action* action);
Action* quadOut(Action* action);
Action* quadInOut(Action* action);
Action* expoIn(Action* action);
Action* expoOut(Action* action);
Action* expoInOut(Action* action);

}  // namespace engine::act
