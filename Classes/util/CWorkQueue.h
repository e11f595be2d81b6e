#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

#include "Engine/core/Ref.h"

// Moves work to the main thread and spreads it over frames: one item a frame, in posting order, and never in the frame
// in which it was posted; the frames right after a post take it, one after another, until none is left. Made and
// destroyed on the main thread; any thread may post.
class CWorkQueue : public engine::Ref {
 public:
  // While a hold lives, the queue runs nothing: the items wait, in their order, and go on one a frame from the frame
  // after its end. Its holder keeps it, so that the hold ends with the holder at the latest; Clear ends every hold.
  using Hold = std::shared_ptr<const void>;

  CWorkQueue();

  // The target stays alive until its call has run. False, and nothing queued, without a target or a call.
  bool PushItem(engine::Ref* target, std::function<void()> call);

  // The same for a member function of the target, with copies of the arguments.
  template <class Target, class Method, class... Arguments>
  requires std::is_member_function_pointer_v<Method>
  bool PushItem(Target* target, Method method, Arguments... arguments) {
    return method && PushItem(target, [=] { (target->*method)(arguments...); });
  }

  // Drops the waiting items without running them, and ends the holds.
  void Clear();
  bool IsEmpty() const;

  // Main thread only.
  [[nodiscard]] Hold HoldItems();
  bool IsHeld();

 private:
  struct Item {
    engine::RefPtr<engine::Ref> target;
    std::function<void()> call;
    uint64_t postedInFrame = 0;
  };

  void Execute();

  mutable std::mutex mutex_;
  std::deque<Item> items_;
  std::vector<std::weak_ptr<const void>> holds_;  // Main thread only.
};
