#include "Engine/core/Clock.h"
#include "Engine/core/Log.h"
#include "Engine/scene/Input.h"
#include "Engine/scene/Inspection.h"
#include "Engine/scene/Stage.h"
#include "Tools/drive/Commands.h"
#include "Tools/drive/Failure.h"
#include "Tools/drive/Pilot.h"

using namespace engine;

namespace drive {
namespace {

enum Move { TapSomething, TapAnywhere, Drag, Back };
constexpr std::array MoveWeights{70, 10, 13, 7};

// Now and then the next move comes at once, in the middle of whatever the last one started.
constexpr std::array PauseFrames{0, 3, 10, 25, 45};
constexpr std::array Typings{"7",    "13800138000", "abc123",
                             "够级", " %s'\"<&>\n", "一二三四五六七八九十一二三四五六七八九十"};

template <class Items>
const auto& pick(const Items& items, std::mt19937& chance) {
  return items[chance() % items.size()];
}

Vec2 anywhere(std::mt19937& chance) {
  std::uniform_real_distribution<float> fraction;
  return {fraction(chance) * stage().size().width, fraction(chance) * stage().size().height};
}

// The middle of each thing that reacts above the topmost shade, and whether there is a shade.
struct Reacting {
  std::vector<Vec2> points;
  bool shaded = false;
};

Reacting reacting() {
  Reacting found;
  for (const auto& [node, description, box] : inspection::touchables()) {
    if (box.size != stage().size()) {
      found.points.push_back(box.center());
    } else if (node->isBarrier()) {
      found.shaded = true;
      break;
    }
  }
  return found;
}

Vec2 somethingThatReacts(std::mt19937& chance) {
  const std::vector<Vec2> points = reacting().points;
  return points.empty() ? anywhere(chance) : pick(points, chance);
}

void makeMove(Pilot& pilot, Move move) {
  if (move == Back) {
    log::info("monkey: back");
    return pilot.press(Key::Back);
  }
  const Vec2 point = move == TapAnywhere ? anywhere(pilot.chance()) : somethingThatReacts(pilot.chance());
  if (move == Drag) {
    const Vec2 to = anywhere(pilot.chance());
    log::info("monkey: drag %.0f %.0f %.0f %.0f", point.x, point.y, to.x, to.y);
    return pilot.drag(point, to);
  }
  log::info("monkey: tap %.0f %.0f", point.x, point.y);
  pilot.tap(point);
  if (input().focus()) input().typeText(pick(Typings, pilot.chance()));
}

}  // namespace

void monkey(Pilot& pilot, int moves) {
  std::discrete_distribution<int> nextMove(MoveWeights.begin(), MoveWeights.end());
  // A shade with nothing to touch above it, up for longer than anything should take, has been left up for good.
  const int patienceFrames = static_cast<int>(Pilot::PatienceSeconds / clock::FrameSeconds);
  int stuckFrames = 0;
  for (int i = 0; i < moves; ++i) {
    makeMove(pilot, static_cast<Move>(nextMove(pilot.chance())));
    const int pause = pick(PauseFrames, pilot.chance());
    pilot.step(pause);
    stage().cancelQuit();
    const Reacting now = reacting();
    stuckFrames = now.shaded && now.points.empty() ? stuckFrames + pause + 1 : 0;
    if (stuckFrames > patienceFrames) throw Failure("a shade has stayed up with nothing to touch above it");
  }
}

}  // namespace drive
