#include "Engine/core/Ref.h"

#include <vector>

#include "Engine/core/Scheduler.h"

namespace engine {
namespace {

struct AutoreleasePool {
  std::vector<const Ref*> objects;
  std::vector<const Ref*> spare;  // Emptied by the last drain, for its room.
};

}  // namespace

Ref::~Ref() {
  if (knownToScheduler_) scheduler().forget(this);
}

void Ref::release() const {
  if (count_.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  // A destructor may briefly hold its own object, which must not destroy it a second time.
  count_.store(Dying, std::memory_order_relaxed);
  delete this;
}

void Ref::autorelease() const { immortal<AutoreleasePool>().objects.push_back(this); }

void Ref::keepForFrame() const {
  if (referenceCount() > Dying / 2) return;
  retain();
  autorelease();
}

void drainAutoreleasePool() {
  auto& pool = immortal<AutoreleasePool>();
  // Destructors may put further objects into the pool.
  while (!pool.objects.empty()) {
    std::vector<const Ref*> draining = std::exchange(pool.objects, std::move(pool.spare));
    for (const Ref* object : draining) object->release();
    draining.clear();
    pool.spare = std::move(draining);
  }
}

}  // namespace engine
