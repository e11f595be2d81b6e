#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <type_traits>

#include "Engine/core/Ref.h"

// Moves work to the main thread and spreads it over frames: one item a frame, in posting order, and never in the frame
// in which it was posted; the frames right after a post take it, one after another, until none is left. Made and
// destroyed on the main thread; any thread may post.
class CWorkQueue : public engine::Ref {
 public:
  CWorkQueue();

  // The target stays alive until its call has run. False, and nothing queued, without a target or a call.
  bool PushItem(engine::Ref* target, std::function<void()> call);

  // The same for a member function of the target, with copies of the arguments.
  template <class Target, class Method, class... Arguments>
  requires std::is_member_function_pointer_v<Method>
  bool PushItem(Target* target, Method method, Arguments... arguments) {
    return method && PushItem(target, [=] { (target->*method)(arguments...); });
  }

  // Drops the waiting items without running them.
  void Clear();
  bool IsEmpty() const;

 private:
  struct Item {
    engine::RefPtr<engine::Ref> target;
    std::function<void()> call;
    uint64_t postedInFrame = 0;
  };

  void Execute();

  mutable std::mutex mutex_;
  std::deque<Item> items_;
};
