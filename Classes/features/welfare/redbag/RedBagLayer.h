#pragma once

#include <string>

#include "features/welfare/redbag/PosAllocator.h"
#include "ui/View.h"

// The red bags that fall on every screen: one layer for the whole run, which each scene that comes to the front takes
// from the one before. Each announced bag takes a place of its own while there is one; a grab's result pops up there.
class RedBagLayer : public Layer, public EventWrapper {
 public:
  static RedBagLayer* getInstance();
  bool init();

  // Frees every place, and takes away every bag and every result.
  void clearAll();

 private:
  void onShowRedBag(const std::string& id);

  RefPtr<PosAllocator> allocator_;
  RefPtr<Node> bags_;
  RefPtr<Node> animations_;
};
