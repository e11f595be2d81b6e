#pragma once

#include "controllers/BaseController.h"

struct QVINNERLINK;
struct QVLINKINFO;

// Turns an inner link of an activity, a page, a notice or a link that opened the application into the event or the
// scene that opens its place.
class InnerLinkController : public BaseController {
 public:
  InnerLinkController();

 private:
  void onInnerLink(const QVINNERLINK& link, bool fromAppLink);
  void onLinkInfo(const QVLINKINFO& target);
  void onCheckSchemes();
};
