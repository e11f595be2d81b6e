#include "util/CWorkQueue.h"

#include "Engine/core/Clock.h"
#include "Engine/core/Scheduler.h"

// The queue looks for work every frame, so that a post from another thread never has to touch the scheduler.
CWorkQueue::CWorkQueue() { engine::scheduler().schedule(this, &CWorkQueue::Execute, 0); }

bool CWorkQueue::PushItem(engine::Ref* target, std::function<void()> call) {
  if (!target || !call) return false;
  const std::lock_guard lock(mutex_);
  items_.push_back({target, std::move(call), engine::clock::frameCount()});
  // The stage may be resting between frames.
  engine::scheduler().wake();
  return true;
}

void CWorkQueue::Clear() {
  holds_.clear();
  std::deque<Item> dropped;  // Outlives the lock: a dying target may post.
  const std::lock_guard lock(mutex_);
  dropped.swap(items_);
}

bool CWorkQueue::IsEmpty() const {
  const std::lock_guard lock(mutex_);
  return items_.empty();
}

// The end of a hold wakes the stage, which may be resting with items waiting.
CWorkQueue::Hold CWorkQueue::HoldItems() {
  Hold hold(this, [](const void*) { engine::scheduler().wake(); });
  holds_.push_back(hold);
  return hold;
}

bool CWorkQueue::IsHeld() {
  std::erase_if(holds_, [](const std::weak_ptr<const void>& hold) { return hold.expired(); });
  return !holds_.empty();
}

// While items are left the stage steps the next frame too, however long it would rest otherwise.
void CWorkQueue::Execute() {
  if (IsHeld()) return;
  std::unique_lock lock(mutex_);
  if (items_.empty()) return;
  if (items_.front().postedInFrame == engine::clock::frameCount()) return engine::scheduler().askForNextFrame();
  const Item item = std::move(items_.front());
  items_.pop_front();
  const bool left = !items_.empty();
  lock.unlock();
  if (left) engine::scheduler().askForNextFrame();
  item.call();
}
