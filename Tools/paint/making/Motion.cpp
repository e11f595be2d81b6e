/*
 * Turns a motion text into a list of timed moves, and the list into one pose for any time asked.
 * The constructor splits the text at '+' and keeps each move's name, amounts and stretch. The at()
 * method then works out how far each move has come, calls the function listed under its name, and
 * combines the results: positions and rotations add up, scales and opacities multiply. The
 * functions keep nothing between calls, so times may be asked for in any order.
 */
#include "making/Motion.h"

#include "Strings.h"
#include "drawing/Looks.h"

namespace paint {
namespace {

// What a move knows: how far along it is, from 0 to 1, and the numbers in its brackets.
struct Moment {
  double progress;
  bool started;
  bool over;
  const std::vector<double>& amounts;
  Ordinal ordinal;

  // An amount left out takes the fallback of the move that asks, while a written 0 counts as
  // given.
  double amount(std::size_t index, double fallback) const { return index < amounts.size() ? amounts[index] : fallback; }
  // Quick at first and slow to settle: halfway through it has reached 1 - 0.5^3 = 0.875.
  double easedOut() const { return 1 - std::pow(1 - progress, 3); }
  double smooth() const { return progress * progress * (3 - 2 * progress); }
  double wave(double rounds) const { return std::sin(kFullTurn * rounds * progress); }
  // Goes from 0 up to 1 and back in each round, so whole rounds end where they began. With one
  // round, progress 0.25 gives 0.5.
  double swell(double rounds) const { return 0.5 - 0.5 * std::cos(kFullTurn * rounds * progress); }
  // Half a wave is one arch, so halving the rounds makes each round a single hop that lands at 0.
  double hop(double rounds) const { return std::abs(wave(rounds / 2)); }
  // With a count of 4 the shares are 0, 0.25, 0.5 and 0.75. As 1 is not reached, the last thing
  // does not land on the first when shares become angles. The count must not be 0.
  double share() const { return static_cast<double>(ordinal.index) / ordinal.count; }
  // Each ordinal has 16 seeds of its own, so `draw` must stay below 16: draw 16 of index 0 would
  // share its seed with draw 0 of index 1.
  double luck(int draw) const { return Dice(ordinal.index * 16 + draw).between(0, 1); }
  // Runs once round from 0 to 1, but starts at another point for each ordinal.
  double staggered() const { return std::fmod(progress + luck(0), 1); }
};

Pose scaled(double scale, double opacity = 1) { return {.scaleX = scale, .scaleY = scale, .opacity = opacity}; }
// Canvas points have y down and poses have y up, hence the change of sign.
Pose placed(Point onCanvas) { return {onCanvas.x, -onCanvas.y}; }
// Rises over the first sixth and falls over the last: 0.1 gives 0.6, and the middle stays at 1.
double softEnds(double progress) { return std::min(1.0, 6 * std::min(progress, 1 - progress)); }

// `rest` runs from -1 to 0, so the scale starts at 0, swings past its goal and ends at exactly 1.
// Halfway it is 1 + 0.25 * (-1.6 + 2.2) = 1.15. The opacity is full after a quarter of the time.
Pose pop(const Moment& now) {
  constexpr double kOvershoot = 2.2;
  const double rest = now.progress - 1;
  return scaled(1 + rest * rest * ((kOvershoot + 1) * rest + kOvershoot), std::min(1.0, 4 * now.progress));
}

// Throws things out from the middle at spread angles, with chance varying reach, angle, size and
// turn. The amounts are the reach and the fall. Nothing shows before the start, when all would lie
// in a heap at the centre, and the last third fades out.
Pose burst(const Moment& now) {
  const double reach = now.amount(0, 150) * std::lerp(0.5, 1, now.luck(0)) * now.easedOut();
  Pose pose = placed(polar(reach, 360 * now.share() + 30 * now.luck(1)));
  // The fall grows with the square of progress, as under gravity, and is taken away because y
  // points up.
  pose.y -= now.amount(1, 0) * now.progress * now.progress;
  pose.scaleX = pose.scaleY = std::lerp(0.5, 1, now.luck(2));
  pose.rotation = std::lerp(-180, 180, now.luck(3)) * now.progress;
  pose.opacity = now.started ? std::min(1.0, 3 * (1 - now.progress)) : 0;
  return pose;
}

// Each thing keeps to a lane of its own, centred in its share of the width: four things stand at
// -0.375, -0.125, 0.125 and 0.375 of it. The way wraps round from 1 to 0, and the jump goes unseen
// because softEnds makes both ends clear. The amounts are width, height and largest rotation.
Pose drift(const Moment& now, double direction) {
  const double way = now.staggered(), size = std::lerp(0.6, 1, now.luck(1));
  const double lane = now.share() + 0.5 / now.ordinal.count - 0.5;
  return {lane * now.amount(0, 200),
          direction * (way - 0.5) * now.amount(1, 200),
          std::lerp(-1, 1, now.luck(2)) * now.amount(2, 0) * way,
          size,
          size,
          softEnds(way)};
}

Pose twinkle(const Moment& now) {
  Pose pose = placed(polar(now.amount(0, 0) * std::lerp(0.6, 1, now.luck(1)), 360 * now.share() + 40));
  // The squared sine is 0 at both ends of the round, so the wrap shows no jump. The share shifts
  // the round: the second of four things is 0.25 * 2.4 = 0.6 ahead of the first.
  const double light = std::sin(std::numbers::pi * std::fmod(now.progress + now.share() * 2.4, 1));
  pose.scaleX = pose.scaleY = pose.opacity = light * light;
  return pose;
}

Pose arc(const Moment& now) {
  // The factor 4p(1 - p) is 0 at both ends and 1 halfway, so the third amount is the height above
  // the straight line to the goal.
  const double height = now.amount(2, 80) * 4 * now.progress * (1 - now.progress);
  return {now.amount(0, 0) * now.progress, now.amount(1, 0) * now.progress + height};
}

using Now = const Moment&;

// The functions capture nothing, which lets them be stored as plain pointers. The fallbacks inside
// them are the defaults for a move written without brackets.
const std::map<std::string, Pose (*)(Now)> kMoves = {
    {"still", [](Now) { return Pose{}; }},
    {"at",
     [](Now now) {
       return Pose{now.amount(0, 0), now.amount(1, 0), now.amount(2, 0)};
     }},
    {"show", [](Now now) { return Pose{.opacity = now.started && !now.over ? now.amount(0, 1) : 0}; }},
    {"fadein", [](Now now) { return Pose{.opacity = now.progress}; }},
    {"fadeout", [](Now now) { return Pose{.opacity = 1 - now.progress}; }},
    {"flash", [](Now now) { return Pose{.opacity = now.swell(now.amount(0, 1))}; }},
    {"blink", [](Now now) { return Pose{.opacity = 1 - 0.7 * now.swell(now.amount(0, 1))}; }},
    {"pop", pop},
    {"stamp",
     [](Now now) { return scaled(std::lerp(now.amount(0, 3), 1, now.progress * now.progress), now.progress); }},
    {"grow", [](Now now) { return scaled(std::lerp(now.amount(0, 0), now.amount(1, 1), now.easedOut())); }},
    {"unroll", [](Now now) { return Pose{.scaleX = now.easedOut()}; }},
    {"pulse", [](Now now) { return scaled(1 + now.amount(0, 0.08) * now.swell(now.amount(1, 1))); }},
    {"squash",
     [](Now now) {
       const double bulge = now.amount(0, 0.1) * now.wave(now.amount(1, 1));
       return Pose{.scaleX = 1 + bulge, .scaleY = 1 - bulge};
     }},
    {"flip", [](Now now) { return Pose{.scaleX = 1 - 2 * now.swell(now.amount(0, 1))}; }},
    {"spin", [](Now now) { return Pose{.rotation = 360 * now.amount(0, 1) * now.progress}; }},
    {"turn", [](Now now) { return Pose{.rotation = now.amount(0, 90) * now.smooth()}; }},
    {"swing", [](Now now) { return Pose{.rotation = now.amount(0, 10) * now.wave(now.amount(1, 1))}; }},
    {"shake", [](Now now) { return Pose{.x = now.amount(0, 6) * now.wave(now.amount(1, 4))}; }},
    {"bob", [](Now now) { return Pose{.y = now.amount(0, 6) * now.wave(now.amount(1, 1))}; }},
    {"hop", [](Now now) { return Pose{.y = now.amount(0, 20) * now.hop(now.amount(1, 1))}; }},
    {"move",
     [](Now now) {
       return Pose{now.amount(0, 0) * now.smooth(), now.amount(1, 0) * now.smooth()};
     }},
    {"enter",
     [](Now now) {
       // The reverse of "move": it begins at the given offset and ends at home.
       return Pose{now.amount(0, 0) * (1 - now.easedOut()), now.amount(1, 0) * (1 - now.easedOut())};
     }},
    {"sweep",
     [](Now now) { return Pose{.x = now.amount(0, 200) * (now.progress - 0.5), .opacity = softEnds(now.progress)}; }},
    {"throw", arc},
    {"orbit",
     [](Now now) { return placed(polar(now.amount(0, 60), 360 * (now.share() + now.amount(1, 1) * now.progress))); }},
    {"burst", burst},
    {"rain", [](Now now) { return drift(now, -1); }},
    {"rise", [](Now now) { return drift(now, 1); }},
    {"twinkle", twinkle},
};

}  // namespace

// "move(0,80)@0.3-1" becomes the name "move", the amounts 0 and 80, and the stretch from 0.3 to 1.
Motion::Motion(const std::string& text, double duration) {
  for (const auto& word : split(text, '+')) {
    const auto at = word.find('@'), open = word.find('(');
    // A missing sign is found at npos, the largest value, so the smaller position ends the name,
    // and with neither sign the whole word is the name.
    Move move{word.substr(0, std::min(at, open)), {}, 0, duration};
    lookUp(kMoves, move.name, "move");
    if (open != word.npos) {
      for (const auto& amount : split(word.substr(open + 1, word.find(')') - open - 1), ',')) {
        move.amounts.push_back(toNumber(amount));
      }
    }
    if (at != word.npos) {
      const auto times = split(word.substr(at + 1), '-');
      if (times.size() != 2) throw std::runtime_error(word + " should end in @FROM-TO");
      move.from = toNumber(times[0]);
      if (!times[1].empty()) move.to = toNumber(times[1]);
      // An empty stretch must be refused here, since at() divides by its length.
      if (move.to <= move.from || move.to > duration) throw std::runtime_error(word + " does not fit the duration");
    }
    moves_.push_back(std::move(move));
  }
}

Pose Motion::at(double time, Ordinal ordinal) const {
  Pose sum;
  for (const auto& move : moves_) {
    // Outside its stretch a move holds its first or last pose: for 0.3 to 1, time 0.65 gives 0.5,
    // and anything after 1 gives 1. So a finished "move" stays at its goal while later moves add
    // to it.
    const double progress = std::clamp((time - move.from) / (move.to - move.from), 0.0, 1.0);
    // Both ends of the stretch count as inside it: a move has started at `from` itself and is over
    // just after `to`.
    const Pose pose = kMoves.at(move.name)({progress, time >= move.from, time > move.to, move.amounts, ordinal});
    sum = {sum.x + pose.x,           sum.y + pose.y,           sum.rotation + pose.rotation,
           sum.scaleX * pose.scaleX, sum.scaleY * pose.scaleY, sum.opacity * pose.opacity};
  }
  return sum;
}

}  // namespace paint
