// Actions made of other actions.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "Engine/action/Actions.h"
#include "Engine/scene/Stage.h"

namespace engine::act {
namespace {

constexpr double Endless = std::numeric_limits<double>::infinity();
// Sums of durations are rounded; a step that is due within this many seconds happens now.
constexpr double Tolerance = 1e-4;

using Parts = std::vector<RefPtr<Action>>;

Parts withoutNulls(const std::vector<Action*>& actions) {
  Parts parts;
  parts.reserve(actions.size());
  std::ranges::copy_if(actions, std::back_inserter(parts), [](const Action* action) { return action != nullptr; });
  return parts;
}

// Plays `count` steps end to end, going round the parts as often as that takes. The parts are the action's, which
// outlives every run of it.
class Chain {
 public:
  Chain(const Parts& parts, double count, double duration, const Action::Subject& subject)
      : parts_(parts), count_(count), duration_(duration), subject_(subject) {
    if (count_ > 0) playback_ = current().start(subject_);
  }

  void operator()(double seconds) {
    const bool isLast = seconds >= duration_;
    while (index_ < count_) {
      const double length = current().duration();
      if (subject_.stopped && length > 0) return;
      if (!playback_) playback_ = current().start(subject_);
      if (!isLast && seconds + Tolerance < begin_ + length) {
        playback_(std::max(0.0, seconds - begin_));
        return;
      }
      std::exchange(playback_, nullptr)(length);
      begin_ += length;
      ++index_;
      // An endless round that takes no time comes once a frame.
      if (count_ == Endless && length == 0) return;
    }
  }

 private:
  const Action& current() const { return *parts_[index_ % parts_.size()]; }

  const Parts& parts_;
  double count_;
  double duration_;
  const Action::Subject& subject_;
  size_t index_ = 0;
  double begin_ = 0;
  Action::Playback playback_;
};

// The next pose of the part under way, or of the first to come once a part has ended within the tolerance, as the
// chain plays them. The whole rounds before it are skipped, but for the last, which the sums of a round may round apart.
double nextPoseOfChain(const Parts& parts, double count, double elapsed) {
  if (parts.empty() || count == Endless) return elapsed;
  double round = 0;
  for (const auto& part : parts) round += part->duration();
  const auto size = static_cast<double>(parts.size());
  const double rounds =
      round > 0 ? std::clamp(std::floor(elapsed / round) - 1, 0.0, std::floor(count / size)) : 0;
  double begin = rounds * round;
  for (double index = rounds * size; index < count; ++index) {
    const Action& part = *parts[static_cast<size_t>(index) % parts.size()];
    const double end = begin + part.duration();
    if (elapsed + Tolerance < end) return begin + part.nextPoseAt(std::max(elapsed - begin, 0.0));
    begin = end;
  }
  return begin;
}

Action* chain(Parts parts, double count, double duration) {
  Action* chained = make<Action>(duration, [parts, count, duration](const Action::Subject& subject) {
    return Chain(parts, count, duration, subject);
  });
  return chained->setNextPose(
      [parts = std::move(parts), count](double elapsed) { return nextPoseOfChain(parts, count, elapsed); });
}

// Plays parts side by side, each until its own end.
class Chorus {
 public:
  Chorus(const Parts& parts, const Action::Subject& subject) : subject_(subject) {
    for (const auto& part : parts) voices_.push_back({part->duration(), part->start(subject)});
  }

  void operator()(double seconds) {
    for (auto& [duration, playback] : voices_) {
      if (!playback || (subject_.stopped && duration > 0)) continue;
      if (seconds >= duration) {
        std::exchange(playback, nullptr)(duration);
      } else {
        playback(seconds);
      }
    }
  }

 private:
  struct Voice {
    double duration;
    Action::Playback playback;
  };

  std::vector<Voice> voices_;
  const Action::Subject& subject_;
};

}  // namespace

Action* sequence(const std::vector<Action*>& actions) {
  Parts parts = withoutNulls(actions);
  double duration = 0;
  for (const auto& part : parts) duration += part->duration();
  const auto count = static_cast<double>(parts.size());
  return chain(std::move(parts), count, duration);
}

Action* spawn(const std::vector<Action*>& actions) {
  Parts parts = withoutNulls(actions);
  double duration = 0;
  for (const auto& part : parts) duration = std::max(duration, part->duration());
  Action* chorus =
      make<Action>(duration, [parts](const Action::Subject& subject) { return Chorus(parts, subject); });
  // The soonest of those that have not ended.
  return chorus->setNextPose([parts = std::move(parts), duration](double elapsed) {
    double soonest = duration;
    for (const auto& part : parts) {
      if (elapsed + Tolerance < part->duration()) soonest = std::min(soonest, part->nextPoseAt(elapsed));
    }
    return soonest;
  });
}

Action* repeat(Action* action, int times) {
  return action && times > 0 ? chain({action}, times, action->duration() * times) : delay(0);
}

Action* forever(Action* action) { return action ? chain({action}, Endless, Endless) : delay(0); }

Action* ambient(Action* action) {
  if (!action) return delay(0);
  return make<Action>(Endless, [endless = RefPtr<Action>(forever(action))](const Action::Subject& subject) {
    return [playback = endless->start(subject), posedOnBeat = std::optional<uint64_t>()](double seconds) mutable {
      const uint64_t beat = Stage::loopBeat();
      if (posedOnBeat == beat) return;
      posedOnBeat = beat;
      playback(std::floor(seconds / Stage::LoopBeatSeconds + Tolerance) * Stage::LoopBeatSeconds);
    };
  });
}

Action* posedAt(int posesPerSecond, Action* action) {
  if (!action || posesPerSecond <= 0) return action;
  const double step = 1.0 / posesPerSecond;
  Action* posed =
      make<Action>(action->duration(), [inner = RefPtr<Action>(action), step](const Action::Subject& subject) {
        return [playback = inner->start(subject), step, end = inner->duration()](double seconds) {
          playback(seconds >= end ? end : std::floor(seconds / step + Tolerance) * step);
        };
      });
  return posed->setPoseSeconds(step);
}

Action* after(float seconds, std::function<void()> callback) {
  return sequence(delay(seconds), call(std::move(callback)));
}

}  // namespace engine::act
