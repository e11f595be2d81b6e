#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "util/EventWrapper.h"

namespace ended_by {
struct AlreadyListening {};
// A dialog that is not yet an EventWrapper becomes one.
template <class Dialog>
using Listening = std::conditional_t<std::is_base_of_v<EventWrapper, Dialog>, AlreadyListening, EventWrapper>;
}  // namespace ended_by

// A dialog that one event ends while it is on the screen: it listens from onEnter until onExit, when all its listeners
// go.
template <class Dialog>
class EndedBy : public Dialog, public ended_by::Listening<Dialog> {
 public:
  void onEnter() override {
    Dialog::onEnter();
    this->addEventListener(event_, [this] { onEnded(); });
  }
  void onExit() override {
    this->removeAllEventListeners();
    Dialog::onExit();
  }

 protected:
  explicit EndedBy(std::string event) : event_(std::move(event)) {}
  virtual void onEnded() { this->removeFromParent(); }

 private:
  std::string event_;
};
