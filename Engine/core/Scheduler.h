#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/core/Ref.h"

namespace engine {

// Tells one timer of a target from its others: a name, or the member function that the timer calls.
class TimerKey {
 public:
  TimerKey(const char* name) : bytes_(name) {}
  TimerKey(std::string name) : bytes_(std::move(name)) {}
  template <class Method>
  requires std::is_member_function_pointer_v<Method> TimerKey(Method method)
      : bytes_(reinterpret_cast<const char*>(&method), sizeof method) {}

  bool operator==(const TimerKey&) const = default;

 private:
  std::string bytes_;
};

// Timers and per-frame calls on the frame clock, and calls posted from other threads.
//
// Scheduling a timer that exists changes only its interval. A timer fires at most once a frame and starts counting
// with the frame after it was scheduled; one that fires once is gone before its call, so it may be scheduled anew
// from there. The scheduler holds no reference to a target: its timers end when it is destroyed.
class Scheduler {
 public:
  // Receives the seconds since the timer last fired, or since it was scheduled.
  using Callback = std::function<void(float)>;
  static constexpr int Forever = -1;

  // Calls back every `interval` seconds (0: every frame), `times` times.
  void schedule(const Ref* target, const TimerKey& key, float interval, Callback callback, int times = Forever);
  void scheduleOnce(const Ref* target, const TimerKey& key, float delay, Callback callback) {
    schedule(target, key, delay, std::move(callback), 1);
  }

  // The same for a member function, which takes the elapsed seconds or nothing and is its own key.
  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method>
  void schedule(T* target, Method method, float interval, int times = Forever) {
    schedule(target, method, interval, bind(target, method), times);
  }
  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method>
  void scheduleOnce(T* target, Method method, float delay) { schedule(target, method, delay, 1); }

  void unschedule(const Ref* target, const TimerKey& key);
  void unscheduleAll(const Ref* target);
  // False for a target that never had a timer, which most nodes are: they need not be looked up.
  static bool mayHaveTimers(const Ref* target) { return target && target->knownToScheduler_; }
  bool isScheduled(const Ref* target, const TimerKey& key) const;

  // A paused target's timers, present and future, neither count nor fire.
  void pause(const Ref* target);
  void resume(const Ref* target);
  bool isPaused(const Ref* target) const;

  // The functions for other threads. A posted call runs on the main thread, after the timers of the next frame.
  void post(std::function<void()> call);
  // Rouses the thread that steps the frames while it waits for something to do, as post() does.
  void wake();
  // Whether this thread steps the frames. Before the first frame, none does.
  bool isItsThread() const { return thread_ == std::this_thread::get_id(); }

  // The two steps of a frame.
  void runTimers(float seconds);
  void runPosted();

  // Timers that are waiting to fire, of one target or of all.
  size_t timerCount(const Ref* target = nullptr) const;

  // What the timers that count need of the coming frames, so that the thread that steps them may rest meanwhile.
  struct Due {
    bool everyFrame = false;               // Some are called in every frame.
    std::optional<double> soonestSeconds;  // Until the next of the others fires.
  };
  Due due() const;
  bool hasPosted() const;
  // A call with more to do in the next frame, as a queue that takes one item a frame, asks for it on the frames'
  // thread, and again in each frame that leaves more: the thread that steps them does not rest through that frame.
  // Asked for until the timers of the next frame run.
  void askForNextFrame() { nextFrameAsked_ = true; }
  bool isNextFrameAskedFor() const { return nextFrameAsked_; }
  // Called from any thread by post() and wake(); the stage sets it while it runs.
  void setWaker(std::function<void()> waker);
  // Whether a call made in every frame has changed what the scene draws since the last take, as counted by the function
  // given, which the stage sets: such a change is likely to go on in the next frames, while what a timer of a longer
  // interval changes is not before its next time.
  void countChangesWith(std::function<uint64_t()> count) { countChanges_ = std::move(count); }
  bool takeChangeInEveryFrame() { return std::exchange(changedInEveryFrame_, false); }

 private:
  friend class Ref;
  struct Timer;

  template <class T, class Method>
  static Callback bind(T* target, Method method) {
    return [target, method]([[maybe_unused]] float elapsed) {
      if constexpr (std::is_invocable_v<Method, T*, float>) {
        (target->*method)(elapsed);
      } else {
        (target->*method)();
      }
    };
  }

  struct Target {
    std::vector<Timer*> timers;
  };

  void setPaused(const Ref* target, bool paused);
  Timer* find(const Ref* target, const TimerKey& key) const;
  void cancel(Timer& timer);
  void forget(const Ref* target);

  std::vector<std::shared_ptr<Timer>> timers_;  // In order of scheduling; cancelled ones stay until the frame ends.
  std::unordered_map<const Ref*, Target> targets_;
  std::atomic<std::thread::id> thread_;
  mutable std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
  std::function<void()> waker_;
  std::function<uint64_t()> countChanges_;
  bool changedInEveryFrame_ = false;
  bool nextFrameAsked_ = false;
};

// The one scheduler of the program.
Scheduler& scheduler();

// One frame without a stage, for code that has no window: advances the frame clock, runs timers and posted calls,
// and drains the autorelease pool.
void stepWithoutStage(float seconds = 1.f / 60);

}  // namespace engine
