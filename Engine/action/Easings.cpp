#include <cmath>
#include <numbers>

#include "Engine/action/Actions.h"

namespace engine::act {
namespace {

// Maps progress from 0 to 1 onto eased progress.
using Curve = std::function<double(double)>;

double sine(double t) { return 1 - std::cos(t * std::numbers::pi / 2); }
double quadratic(double t) { return t * t; }
double exponential(double t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }
double atOnce(double) { return 1; }

Curve power(double rate) {
  return [rate](double t) { return std::pow(t, rate); };
}

// The slow end of a curve moved to the end, or to both ends.
Curve out(const Curve& in) {
  return [in](double t) { return 1 - in(1 - t); };
}
Curve inOut(const Curve& in) {
  return [in](double t) { return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

Action* eased(RefPtr<Action> inner, const Curve& curve) {
  const double duration = inner->duration();
  return make<Action>(duration, [=](const Action::Subject& subject) {
    return [=, playback = inner->start(subject), ended = false](double seconds) mutable {
      if (ended) return;
      const double bent = seconds >= duration ? duration : curve(seconds / duration) * duration;
      ended = bent >= duration;
      playback(ended ? duration : bent);
    };
  });
}

}  // namespace

Action* easeIn(Action* action, float rate) { return eased(action, rate > 0 ? power(rate) : atOnce); }
Action* easeOut(Action* action, float rate) { return eased(action, rate > 0 ? power(1 / rate) : atOnce); }
Action* easeInOut(Action* action, float rate) { return eased(action, rate > 0 ? inOut(power(rate)) : atOnce); }
Action* sineIn(Action* action) { return eased(action, sine); }
Action* sineOut(Action* action) { return eased(action, out(sine)); }
Action* sineInOut(Action* action) { return eased(action, inOut(sine)); }
Action* quadIn(Action* action) { return eased(action, quadratic); }
Action* quadOut(Action* action) { return eased(action, out(quadratic)); }
Action* quadInOut(Action* action) { return eased(action, inOut(quadratic)); }
Action* expoIn(Action* action) { return eased(action, exponential); }
Action* expoOut(Action* action) { return eased(action, out(exponential)); }
Action* expoInOut(Action* action) { return eased(action, inOut(exponential)); }

}  // namespace engine::act
