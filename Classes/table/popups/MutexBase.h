#pragma once

#include "records/Unset.h"
#include "ui/View.h"

// The base of a pop-up that gives way when "SHOW_MUTEX" announces one with another id.
class MutexBase : public Layer, public EventWrapper {
 public:
  static MutexBase* create(int mutexId);
  virtual bool init(int mutexId);

  void onEnter() override;
  void onExit() override;

 protected:
  int mutexId() const { return mutexId_; }

 private:
  void onShowMutex(Event* event);

  int mutexId_ = Unset;
};
