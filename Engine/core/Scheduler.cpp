/*
 * Keeps timers in one list, in scheduling order, beside an index from each target to its live
 * timers. A cancelled timer leaves the index at once but the list only at the end of runTimers(),
 * so the raw pointers in the index stay valid. A frame advances the clock, then runTimers() counts
 * and fires, then runPosted() runs the queued calls. The mutex guards that queue and the waker;
 * the timers have no lock.
 */
#include "Engine/core/Scheduler.h"

#include <algorithm>

#include "Engine/core/Clock.h"

namespace engine {
namespace {

// Sixty frames of 1/60 s must reach one second in spite of rounding.
constexpr double Tolerance = 1e-4;

}  // namespace

struct Scheduler::Timer {
  const Ref* target;
  TimerKey key;
  Callback callback;
  float interval;
  int timesLeft;
  bool paused;
  uint64_t scheduledInFrame = clock::frameCount();
  double counted = 0;  // Towards the interval; what overshoots it is carried over.
  double sinceLastCall = 0;
  bool cancelled = false;
};

void Scheduler::schedule(const Ref* target, const TimerKey& key, float interval, Callback callback, int times) {
  // An existing timer keeps its callback, its remaining times and what it has counted so far.
  if (Timer* timer = find(target, key)) {
    timer->interval = interval;
    return;
  }
  if (times == 0) return;
  target->knownToScheduler_ = true;
  Target& entry = targets_[target];
  timers_.push_back(
      std::make_shared<Timer>(target, key, std::move(callback), interval, times, target->pausedInScheduler_));
  entry.timers.push_back(timers_.back().get());
}

void Scheduler::unschedule(const Ref* target, const TimerKey& key) {
  if (Timer* timer = find(target, key)) cancel(*timer);
}

void Scheduler::unscheduleAll(const Ref* target) {
  // Also keeps the lookup below from adding an empty entry for a target that never had a timer.
  if (!mayHaveTimers(target)) return;
  for (Timer* timer : std::exchange(targets_[target].timers, {})) timer->cancelled = true;
}

bool Scheduler::isScheduled(const Ref* target, const TimerKey& key) const { return find(target, key) != nullptr; }

// Every node that leaves the scene is paused, and most have no timers: they are looked up only if they have had some.
void Scheduler::pause(const Ref* target) { setPaused(target, true); }

void Scheduler::resume(const Ref* target) { setPaused(target, false); }

void Scheduler::setPaused(const Ref* target, bool paused) {
  // Kept on the target itself, so that timers scheduled later start out paused too.
  target->pausedInScheduler_ = paused;
  if (!target->knownToScheduler_) return;
  const auto entry = targets_.find(target);
  if (entry == targets_.end()) return;
  for (Timer* timer : entry->second.timers) timer->paused = paused;
}

bool Scheduler::isPaused(const Ref* target) const { return target->pausedInScheduler_; }

void Scheduler::post(std::function<void()> call) {
  {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(call));
  }
  // Outside the block above, because wake() locks the same mutex, which is not recursive.
  wake();
}

void Scheduler::wake() {
  std::function<void()> waker;
  {
    const std::lock_guard lock(postedMutex_);
    waker = waker_;
  }
  // Called on a copy with the lock released, so the waker may itself call post() or setWaker().
  if (waker) waker();
}

void Scheduler::setWaker(std::function<void()> waker) {
  const std::lock_guard lock(postedMutex_);
  waker_ = std::move(waker);
}

bool Scheduler::hasPosted() const {
  const std::lock_guard lock(postedMutex_);
  return !posted_.empty();
}

Scheduler::Due Scheduler::due() const {
  Due due;
  for (const auto& timer : timers_) {
    if (timer->cancelled || timer->paused) continue;
    if (timer->interval < clock::FrameSeconds) {
      due.everyFrame = true;
      continue;
    }
    // Rescheduling with a shorter interval can leave more counted than the interval; such a timer
    // is due now, not in negative time.
    const double left = std::max(timer->interval - timer->counted, 0.0);
    if (!due.soonestSeconds || left < *due.soonestSeconds) due.soonestSeconds = left;
  }
  return due;
}

void Scheduler::runTimers(float seconds) {
  const uint64_t frame = clock::frameCount();
  // Cleared before the callbacks, so that what they ask for holds for the next frame.
  nextFrameAsked_ = false;
  // By index, because callbacks append to the list.
  for (size_t i = 0, count = timers_.size(); i < count; ++i) {
    Timer& timer = *timers_[i];
    if (timer.cancelled || timer.paused || timer.scheduledInFrame == frame) continue;
    timer.counted += seconds;
    timer.sinceLastCall += seconds;
    if (timer.counted + Tolerance < timer.interval) continue;

    // With an interval of 0.1 and a frame of 0.25, 0.15 is carried over and the next frame fires
    // again. The upper bound limits the carry after an interval was shortened: 8 counted towards a
    // new interval of 1 leaves one frame's time, not 7.
    timer.counted = std::clamp<double>(timer.counted - timer.interval, 0, seconds);
    // Forever is negative and is not counted down. After cancel() the list still owns the timer,
    // so the reference holds through the callback.
    if (timer.timesLeft != Forever && --timer.timesLeft == 0) cancel(timer);
    timer.target->keepForFrame();
    const bool everyFrame = countChanges_ && timer.interval < clock::FrameSeconds;
    const uint64_t changes = everyFrame ? countChanges_() : 0;
    timer.callback(static_cast<float>(std::exchange(timer.sinceLastCall, 0)));
    // Tested again because the callback may have replaced the counting function with an empty one.
    if (everyFrame && countChanges_ && countChanges_() != changes) changedInEveryFrame_ = true;
  }

  // Destroying a callback may release objects that come back here, so the list is settled first.
  std::vector<std::shared_ptr<Timer>> ended;
  // These copies keep the callbacks alive through the erasure; they are destroyed on return.
  std::ranges::copy_if(timers_, std::back_inserter(ended), &Timer::cancelled);
  if (!ended.empty()) std::erase_if(timers_, [](const auto& timer) { return timer->cancelled; });
}

void Scheduler::runPosted() {
  thread_ = std::this_thread::get_id();
  std::vector<std::function<void()>> calls;
  {
    const std::lock_guard lock(postedMutex_);
    // Calls posted while these run go to the emptied queue and wait for the next runPosted().
    calls.swap(posted_);
  }
  for (const auto& call : calls) call();
}

size_t Scheduler::timerCount(const Ref* target) const {
  return std::ranges::count_if(
      timers_, [target](const auto& timer) { return !timer->cancelled && (!target || timer->target == target); });
}

Scheduler::Timer* Scheduler::find(const Ref* target, const TimerKey& key) const {
  const auto entry = targets_.find(target);
  if (entry == targets_.end()) return nullptr;
  const auto timer = std::ranges::find(entry->second.timers, key, &Timer::key);
  return timer == entry->second.timers.end() ? nullptr : *timer;
}

void Scheduler::cancel(Timer& timer) {
  timer.cancelled = true;
  std::erase(targets_[timer.target].timers, &timer);
}

void Scheduler::forget(const Ref* target) {
  // Must precede the erasure, which drops the only way from the target to its timers. Marked
  // cancelled, they are skipped before their target pointer is used.
  unscheduleAll(target);
  targets_.erase(target);
}

Scheduler& scheduler() { return immortal<Scheduler>(); }

void stepWithoutStage(float seconds) {
  // Comes first, so that timers scheduled since the last step no longer bear the current frame's
  // number and begin to count.
  clock::advanceFrame(seconds);
  scheduler().runTimers(seconds);
  scheduler().runPosted();
  drainAutoreleasePool();
}

}  // namespace engine
