#pragma once

#include <array>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Desktop/Session.h"
#include "Engine/scene/FrameTiming.h"
#include "Engine/scene/Listeners.h"
#include "Tools/drive/Options.h"
#include "Tools/drive/SceneChanges.h"
#include "Tools/drive/ServerLink.h"

namespace drive {

// The hands and eyes inside the application's process: launches it on a simulated clock, steps its frames and touches
// it. Whatever goes wrong, also an error in the log, throws a Failure.
class Pilot {
 public:
  static constexpr float PatienceSeconds = 60;

  explicit Pilot(const Options& options);
  ~Pilot();

  // Launches, then performs the director's steps until there are no more. False when one failed.
  bool serve();

  void step(int frames = 1);
  // One frame, with `input` given before its step: while the window is followed, as the stage's loop gives the window's
  // events, after the network's answers to the frames before.
  void stepWith(const std::function<void()>& input);
  void wait(float seconds);
  // `complaint` is what to say when the condition has not come true in time.
  void waitUntil(const std::function<bool()>& condition, const std::string& complaint, float seconds = PatienceSeconds);
  // Blocks until what the application has sent has been answered, so that simulated time never runs ahead of the
  // network.
  void waitForNetwork();

  // Waits for the target, and a little for it to come to rest and for a shade over it to lift.
  void tap(const std::string& target);
  void tap(engine::Vec2 point);
  void drag(engine::Vec2 from, engine::Vec2 to);
  void press(engine::Key key);
  // Gives the application an input of another kind, such as typed text or an event, in a frame.
  void deliver(const std::function<void()>& input);

  // From now on each frame stepped draws what changed, as the stage's loop would draw it in a player's window, and is
  // kept with its timing, until stopFollowing(): for a `stats … on` to count the frames of the steps before it.
  void followWindow();
  void stopFollowing();
  // While the window that it began to follow is still there.
  bool followsWindow() const;
  // The frames followed since the last call.
  std::vector<engine::FrameTiming> takeFollowedFrames();

  desktop::Session& session() { return session_; }
  ServerLink& server() { return server_; }
  // The end of the channel to the director that this process holds.
  int directorChannel() const { return options_.channel; }
  SceneChanges& sceneChanges() { return sceneChanges_; }
  // Seeded, and apart from the application's own chance.
  std::mt19937& chance() { return chance_; }

 private:
  static constexpr size_t RecentLogLines = 12;

  void noteLogLine(bool isError, const std::string& line);
  void checkLog();
  void report(const std::string& failure);

  Options options_;
  desktop::Session session_;
  ServerLink server_;
  SceneChanges sceneChanges_;
  std::mt19937 chance_;
  struct Followed {
    int context = 0;  // The renderer's, that the frames were drawn in.
    std::vector<engine::FrameTiming> frames;
  };
  std::optional<Followed> followed_;
  std::mutex logMutex_;
  // The last lines logged, the oldest at `nextLogLine_`: a line is written over the oldest, in its buffer, for a busy
  // frame logs tens of them.
  std::array<std::string, RecentLogLines> recentLog_;
  size_t nextLogLine_ = 0;
  std::string firstError_;
};

}  // namespace drive
