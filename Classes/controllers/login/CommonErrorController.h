#pragma once

#include <optional>

#include "controllers/Controller.h"
#include "records/CommonError.h"
#include "util/EventWrapper.h"

// Where every negative code of the servers ends. An error after which the player cannot go on takes him back to the
// hall, and is shown one step of the work queue later, on the new scene. Of several that wait, only the last is shown.
class CommonErrorController : public Controller, public EventWrapper {
 public:
  CommonErrorController();

 private:
  void onError(QVCOMMONERROR error);
  void onDelayError();
  void onFrozenError(const QVFREZENERROR& frozen);
  void onDelayFrozen();

  std::optional<QVCOMMONERROR> pendingError_;
  std::optional<QVFREZENERROR> pendingFrozen_;
};
