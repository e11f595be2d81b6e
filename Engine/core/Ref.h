#pragma once

#include <atomic>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {

// Base of every reference-counted object. A new object holds one reference, which create() hands to the
// autorelease pool: the object lives to the end of the frame, and after that while a parent or a RefPtr holds it.
class Ref {
 public:
  virtual ~Ref();

  void retain() const { count_.fetch_add(1, std::memory_order_relaxed); }
  void release() const;
  // Gives up one reference at the end of the frame. Main thread only.
  void autorelease() const;
  // Keeps the object alive to the end of the frame, whoever lets go of it meanwhile.
  void keepForFrame() const;
  int referenceCount() const { return count_.load(std::memory_order_relaxed); }
  // Whether the event listeners that this object owns hear nothing for now (EventBus::listen).
  bool holdsEvents() const { return holdsEvents_; }

 protected:
  Ref() = default;
  Ref(const Ref&) {}
  Ref& operator=(const Ref&) { return *this; }
  void setHoldsEvents(bool holds) { holdsEvents_ = holds; }

 private:
  friend class Scheduler;
  static constexpr int Dying = 1 << 30;

  mutable std::atomic<int> count_{1};
  mutable bool knownToScheduler_ = false;  // It has, or had, timers.
  mutable bool pausedInScheduler_ = false;
  bool holdsEvents_ = false;
};

// Releases everything that was autoreleased. The frame loop calls this last.
void drainAutoreleasePool();

// Holds one reference. Converts to and from the plain pointer, which is how counted objects are passed around.
// T may be incomplete wherever the pointer is not being set.
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* object) : object_(object), counted_(object) { hold(); }
  RefPtr(const RefPtr& other) : object_(other.object_), counted_(other.counted_) { hold(); }
  RefPtr(RefPtr&& other) noexcept { swap(other); }
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) RefPtr(const RefPtr<U>& other)
      : RefPtr(other.get()) {}
  ~RefPtr() {
    if (counted_) counted_->release();
  }

  RefPtr& operator=(RefPtr other) noexcept {
    swap(other);
    return *this;
  }
  void reset() { RefPtr().swap(*this); }
  void swap(RefPtr& other) noexcept {
    std::swap(object_, other.object_);
    std::swap(counted_, other.counted_);
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  operator T*() const { return object_; }

 private:
  void hold() const {
    if (counted_) counted_->retain();
  }

  T* object_ = nullptr;
  const Ref* counted_ = nullptr;
};

// Makes an autoreleased T from its constructor's arguments.
template <class T, class... Args>
T* make(Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  object->autorelease();
  return object;
}

// Makes an autoreleased T in two steps, so that its init(args...) may call virtual functions. An init that returns
// false gives null; one that cannot fail returns void.
template <class T, class... Args>
T* create(Args&&... args) {
  T* object = make<T>();
  if constexpr (std::is_void_v<decltype(object->init(std::forward<Args>(args)...))>) {
    object->init(std::forward<Args>(args)...);
    return object;
  } else {
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
  }
}

// Makes a T that the pool never sees: for other threads, and for objects that one owner keeps.
template <class T, class... Args>
RefPtr<T> makeOwned(Args&&... args) {
  RefPtr<T> object = new T(std::forward<Args>(args)...);
  object->release();
  return object;
}

// The one T of the process, made on first use and never destroyed, so that no order of destruction matters at exit.
template <class T>
T& immortal() {
  static T* object = new T;
  return *object;
}

}  // namespace engine
