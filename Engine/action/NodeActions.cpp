// Actions that change one property of a node, or do one thing.
#include <algorithm>
#include <cmath>

#include "Engine/action/Actions.h"
#include "Engine/core/Log.h"
#include "Engine/render/ColorMix.h"
#include "Engine/scene/Sprite.h"

namespace engine::act {
namespace {

using Progress = std::function<void(float)>;

// An action whose `begin` reads the node and gives what applies the progress. The helpers below pass their functions
// on as they are, rather than each in a std::function of its own: an action is made, started and ended with few
// allocations, and a hand of fifty cards flies at once.
template <class Begin>
Action* overTime(float seconds, Begin begin) {
  const double duration = std::max(seconds, 0.f);
  return make<Action>(duration, [duration, begin = std::move(begin)](const Action::Subject& subject) {
    return [duration, apply = begin(subject.node)](double time) mutable {
      apply(time >= duration ? 1.f : static_cast<float>(time / duration));
    };
  });
}

template <class Effect>
Action* instant(Effect effect) {
  return overTime(0, [effect = std::move(effect)](Node& node) { return [&node, effect](float) { effect(node); }; });
}

Vec2 lerp(Vec2 from, Vec2 to, float t) { return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)}; }

// Moves the node along a path from its starting point, shifted by whatever else moves it meanwhile. `path` gives the
// point at a progress from the start.
template <class Path>
Action* travel(float seconds, Path path) {
  return overTime(seconds, [path = std::move(path)](Node& node) {
    return [&node, path, start = node.position(), last = node.position(), shift = Vec2()](float t) mutable {
      shift += node.position() - last;
      last = path(start, t) + shift;
      node.setPosition(last);
    };
  });
}

Vec2 hop(float height, int jumps, float t) {
  const float phase = std::fmod(t * jumps, 1.f);
  return {0, 4 * height * phase * (1 - phase)};
}

Vec2 onCurve(Vec2 start, const Bezier& curve, float t) {
  const float u = 1 - t;
  return start * (u * u * u) + curve.control1 * (3 * u * u * t) + curve.control2 * (3 * u * t * t) +
         curve.end * (t * t * t);
}

// In these two, `goal` gives the last value from the first.
template <class Goal>
Action* scale(float seconds, Goal goal) {
  return overTime(seconds, [goal](Node& node) {
    const Vec2 from(node.scaleX(), node.scaleY());
    return [&node, from, to = goal(from)](float t) {
      const Vec2 now = lerp(from, to, t);
      node.setScale(now.x, now.y);
    };
  });
}

template <class Goal>
Action* fade(float seconds, Goal goal) {
  return overTime(seconds, [goal](Node& node) {
    return [&node, from = node.opacity(), to = std::clamp(goal(node.opacity()), 0, 255)](float t) {
      node.setOpacity(mixLevel(from, to, t));
    };
  });
}

auto turn(Node& node, float from, float to) {
  return [&node, from, to](float t) { node.setRotation(std::lerp(from, to, t)); };
}

}  // namespace

Action* moveTo(float seconds, Vec2 position) {
  return travel(seconds, [=](Vec2 start, float t) { return lerp(start, position, t); });
}

Action* moveEachTo(float seconds, const std::vector<Move>& moves) {
  struct Flight {
    RefPtr<Node> child;
    Vec2 from;
    Vec2 to;
  };
  std::vector<Flight> flights;
  flights.reserve(moves.size());
  for (const auto& [child, position] : moves) flights.push_back({child, {}, position});
  return overTime(seconds, [flights = std::move(flights)](Node& holder) {
    std::vector<Flight> started = flights;
    for (Flight& flight : started) flight.from = flight.child->position();
    return [&holder, flights = std::move(started)](float t) {
      for (const auto& [child, from, to] : flights) {
        if (child->parent() == &holder) child->setPosition(lerp(from, to, t));
      }
    };
  });
}

Action* moveBy(float seconds, Vec2 offset) {
  return travel(seconds, [=](Vec2 start, float t) { return start + offset * t; });
}

Action* jumpTo(float seconds, Vec2 position, float height, int jumps) {
  return travel(seconds, [=](Vec2 start, float t) { return lerp(start, position, t) + hop(height, jumps, t); });
}

Action* jumpBy(float seconds, Vec2 offset, float height, int jumps) {
  return travel(seconds, [=](Vec2 start, float t) { return start + offset * t + hop(height, jumps, t); });
}

Action* bezierTo(float seconds, const Bezier& points) {
  return travel(seconds, [=](Vec2 start, float t) { return onCurve(start, points, t); });
}

Action* bezierBy(float seconds, const Bezier& offsets) {
  return travel(seconds, [=](Vec2 start, float t) { return start + onCurve({}, offsets, t); });
}

Action* scaleTo(float seconds, float factor) { return scaleTo(seconds, factor, factor); }

Action* scaleTo(float seconds, float scaleX, float scaleY) {
  return scale(seconds, [=](Vec2) { return Vec2(scaleX, scaleY); });
}

Action* scaleBy(float seconds, float factor) {
  return scale(seconds, [=](Vec2 from) { return from * factor; });
}

Action* rotateTo(float seconds, float degrees) {
  return overTime(seconds, [=](Node& node) {
    return turn(node, degrees - std::remainder(degrees - node.rotation(), 360.f), degrees);
  });
}

Action* rotateBy(float seconds, float degrees) {
  return overTime(seconds, [=](Node& node) { return turn(node, node.rotation(), node.rotation() + degrees); });
}

Action* fadeTo(float seconds, int opacity) {
  return fade(seconds, [=](int) { return opacity; });
}

Action* fadeBy(float seconds, int change) {
  return fade(seconds, [=](int from) { return from + change; });
}

Action* fadeIn(float seconds) { return fadeTo(seconds, 255); }
Action* fadeOut(float seconds) { return fadeTo(seconds, 0); }

Action* tintTo(float seconds, Color to) {
  return overTime(seconds, [=](Node& node) {
    return [&node, from = node.color(), to](float t) { node.setColor(mix(from, to, t)); };
  });
}

Action* tween(float seconds, std::function<void(float)> apply) {
  return overTime(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

Action* animate(const std::vector<SpriteFrame*>& frames, float secondsPerFrame, AfterFrames after) {
  const std::vector<RefPtr<SpriteFrame>> film(frames.begin(), frames.end());
  return overTime(secondsPerFrame * film.size(), [film, after](Node& node) -> Progress {
    auto* sprite = dynamic_cast<Sprite*>(&node);
    if (!sprite) log::error("Only a sprite can show a frame animation");
    if (!sprite || film.empty()) return [](float) {};
    return [sprite, film, after, before = RefPtr(sprite->frame())](float t) {
      if (t == 1 && after == AfterFrames::Restore) return sprite->setFrame(before);
      sprite->setFrame(film[std::min(static_cast<size_t>(t * film.size()), film.size() - 1)]);
    };
  });
}

// It changes nothing: what follows it takes its first step at its end.
Action* delay(float seconds) {
  return tween(seconds, [](float) {})->setNextPose([end = static_cast<double>(seconds)](double) { return end; });
}

Action* show() {
  return instant([](Node& node) { node.setVisible(true); });
}

Action* hide() {
  return instant([](Node& node) { node.setVisible(false); });
}

Action* call(std::function<void()> callback) {
  return instant([callback = std::move(callback)](Node&) {
    if (callback) callback();
  });
}

Action* removeSelf() {
  return instant([](Node& node) { node.removeFromParent(); });
}

}  // namespace engine::act
