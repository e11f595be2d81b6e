#pragma once

#include <string>

#include "ui/View.h"

// The small panel of a private table with the horn and, where sharing is on, the button that shares the table as a
// link that leads friends to it.
class PrivySharePanel : public Sprite, public EventWrapper {
 public:
  static PrivySharePanel* create() { return build<PrivySharePanel>(); }
  bool init();

  static std::string getPlayString();
  static std::string getRuleString();
  // The link: the table's record in an inner link of its kind, in URL-safe Base64.
  static std::string getInnerLinkString();

 private:
  void onMenuCall();
};
