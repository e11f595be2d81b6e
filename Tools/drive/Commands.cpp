#include "Tools/drive/Commands.h"

#include <iostream>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/core/Events.h"
#include "Engine/core/Files.h"
#include "Engine/core/ValueFormats.h"
#include "Engine/scene/Input.h"
#include "Engine/scene/Inspection.h"
#include "Engine/scene/Stage.h"
#include "Tools/drive/Failure.h"
#include "Tools/drive/Pilot.h"

using namespace engine;

namespace drive {
namespace {

using Argument = const std::string&;

constexpr int DefaultStatsFrames = 300;

// Empty unless the whole text is numbers.
std::vector<float> numbersIn(Argument text) {
  std::istringstream stream(text);
  std::vector<float> numbers;
  for (std::string word; stream >> word;) {
    char* end = nullptr;
    numbers.push_back(std::strtof(word.c_str(), &end));
    if (*end) return {};
  }
  return numbers;
}

float number(Argument text) {
  constexpr float Largest = 1e7;
  const std::vector<float> numbers = numbersIn(text);
  if (numbers.size() != 1 || !(numbers[0] >= 0 && numbers[0] <= Largest)) throw Failure("expected a number");
  return numbers[0];
}

Argument required(Argument text) {
  if (text.empty()) throw Failure("the command needs an argument");
  return text;
}

void see(Pilot& pilot, Argument target) {
  pilot.waitUntil([&] { return !inspection::find(required(target)).empty(); }, "nothing shows " + target);
}

void gone(Pilot& pilot, Argument target) {
  pilot.waitUntil([&] { return inspection::find(required(target)).empty(); }, "something still shows " + target);
}

void tap(Pilot& pilot, Argument target) {
  const std::vector<float> point = numbersIn(required(target));
  if (point.size() == 2) return pilot.tap(Vec2(point[0], point[1]));
  pilot.tap(target);
}

// Where the target stands now, moving or not, and whatever covers it: a page that slides away is touched on the way.
void touch(Pilot& pilot, Argument target) {
  const std::optional<inspection::Aim> aim = inspection::aimAt(required(target));
  if (!aim) throw Failure("nothing shows " + target);
  pilot.tap(aim->point);
}

void drag(Pilot& pilot, Argument ends) {
  const std::vector<float> numbers = numbersIn(ends);
  if (numbers.size() != 4) throw Failure("expected X Y X Y");
  pilot.drag({numbers[0], numbers[1]}, {numbers[2], numbers[3]});
}

void type(Pilot& pilot, Argument text) {
  pilot.waitUntil([] { return input().focus(); }, "no edit box has the focus");
  pilot.deliver([&] { input().typeText(required(text)); });
}

// Deletes characters before the caret of the edit box that has the focus: so many, or all.
void erase(Pilot& pilot, Argument count) {
  constexpr int All = 64;  // More than any box of the game holds.
  pilot.waitUntil([] { return input().focus(); }, "no edit box has the focus");
  for (int n = count.empty() ? All : static_cast<int>(number(count)); n > 0; --n) pilot.press(Key::Backspace);
}

void shot(Pilot&, Argument file) {
  const std::filesystem::path path = std::filesystem::absolute(required(file));
  files::makeFolder(path.parent_path());
  if (!stage().screenshot().save(path)) throw Failure("cannot write " + file);
}

void playTurns(Pilot& pilot, Argument turns) {
  play(pilot, turns.empty() ? std::numeric_limits<int>::max() : static_cast<int>(number(turns)));
}

// `stats [FRAMES] [worst] [on]`
void stats(Pilot& pilot, Argument arguments) {
  std::vector<std::string> words;
  for (Step word = Step::parse({}, arguments); !word.command.empty(); word = Step::parse({}, word.argument)) {
    words.push_back(word.command);
  }
  const bool counted = !words.empty() && words.front() != "worst" && words.front() != "on";
  const int frames = counted ? std::max(1, static_cast<int>(number(words.front()))) : DefaultStatsFrames;
  bool listsWorst = false;
  bool goesOn = false;
  for (size_t i = counted ? 1 : 0; i < words.size(); ++i) {
    bool& option = words[i] == "worst" ? listsWorst : goesOn;
    if ((words[i] != "worst" && words[i] != "on") || std::exchange(option, true)) {
      throw Failure("stats takes a count of frames and then `worst`, `on` or both");
    }
  }
  printStats(pilot, frames, listsWorst, goesOn);
}

// `pictures [FRAMES] [whole]`
void pictures(Pilot& pilot, Argument arguments) {
  const auto [origin, frames, rest] = Step::parse({}, arguments);
  if (!rest.empty() && rest != "whole") throw Failure("pictures takes a count of frames and then `whole`");
  const bool againstWhole = frames == "whole" || rest == "whole";
  const bool counted = !frames.empty() && frames != "whole";
  printPictures(pilot, counted ? std::max(1, static_cast<int>(number(frames))) : DefaultStatsFrames, againstWhole);
}

// A change is printed once the frame after it has been timed.
void scenes(Pilot& pilot, Argument) {
  while (pilot.sceneChanges().isTimingNext()) pilot.step();
  pilot.sceneChanges().print();
}

// The value is read as JSON, and as a text when it is none.
void send(Pilot& pilot, Argument eventAndValue) {
  const auto [origin, event, text] = Step::parse({}, required(eventAndValue));
  if (!events().hasListener(event)) throw Failure("nobody listens to " + event);
  const Value json = parseJson(text);
  pilot.deliver([&] { events().dispatch(event, json.isNull() && !text.empty() ? Value(text) : json); });
}

// `server code` types the code that the server sent last into the edit box that has the focus, `server replay` the
// number of the player's newest recorded hand. `server cut` hands the server the channel to the director, on which it
// tells of the cut.
void server(Pilot& pilot, Argument order) {
  if (required(order) == "code" || order == "replay") {
    const std::string code = pilot.server().order(order);
    return type(pilot, code);
  }
  if (order.starts_with("saw ")) {
    pilot.waitUntil([&] { return pilot.server().order(order) == "yes"; }, "the server never " + order);
  } else if (order.starts_with("cut ")) {
    pilot.server().order(order, pilot.directorChannel());
    pilot.step();
  } else {
    pilot.server().order(order);
    pilot.step();
  }
}

const std::map<std::string, void (*)(Pilot&, Argument)> Commands{
    {"see", see},
    {"gone", gone},
    {"tap", tap},
    {"touch", touch},
    {"drag", drag},
    {"type", type},
    {"erase", erase},
    {"back", [](Pilot& pilot, Argument) { pilot.press(Key::Back); }},
    {"wait", [](Pilot& pilot, Argument seconds) { pilot.wait(number(seconds)); }},
    {"play", playTurns},
    {"monkey", [](Pilot& pilot, Argument moves) { monkey(pilot, static_cast<int>(number(moves))); }},
    {"dump", [](Pilot&, Argument) { std::cout << inspection::dump() << describeChecked(); }},
    {"shot", shot},
    {"stats", stats},
    {"pictures", pictures},
    {"idle", [](Pilot& pilot, Argument seconds) { printIdle(pilot, std::max(1.f, number(seconds))); }},
    {"scenes", scenes},
    {"overlaps", [](Pilot&, Argument) { checkOverlaps(); }},
    {"send", send},
    {"server", server},
    {"fail", [](Pilot& pilot, Argument method) { pilot.session().android().setFailing(required(method)); }},
};

// A player's steps at the window after a `stats`, whose frames are drawn as the window draws them, for `stats … on`.
// Any other command ends that: its frames and drawings are none of a player's window.
const std::set<std::string> PlayersSteps{"tap", "touch", "drag", "type", "erase", "back", "wait", "stats"};

}  // namespace

void perform(Pilot& pilot, const Step& step) {
  const auto command = Commands.find(step.command);
  if (command == Commands.end()) throw Failure("there is no command " + step.command);
  if (stage().isQuitting()) throw Failure("the application has quit");
  if (!PlayersSteps.contains(step.command)) pilot.stopFollowing();
  command->second(pilot, step.argument);
}

}  // namespace drive
