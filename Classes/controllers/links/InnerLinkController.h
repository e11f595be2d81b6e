#pragma once

#include "controllers/BaseController.h"

struct QVINNERLINK;

// Turns an inner link of an activity, a page or a notice into the event or the scene that opens its place.
class InnerLinkController : public BaseController {
 public:
  InnerLinkController();

 private:
  void onInnerLink(const QVINNERLINK& link);
};
