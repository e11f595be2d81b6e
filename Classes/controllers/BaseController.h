#pragma once

#include <map>
#include <string>

#include "app/Application.h"
#include "controllers/Controller.h"
#include "controllers/RefreshThrottle.h"
#include "controllers/WebRequest.h"
#include "util/EventWrapper.h"

// A controller that asks the servers. Its requests share one handling of overlay and failures (see WebRequest), and
// those that it sends unasked can be throttled.
class BaseController : public Controller, public EventWrapper {
 public:
  // True for a negative code, which it hands to the common error handling when told to `report`.
  static bool isCommonError(const WebResult& result, bool report = true);
  // An entry of the reply's error options, or an empty text.
  static std::string getValue(const WebResult& result, const std::string& option);

  // The two usual heights of a toast: the lower one for why something failed, the upper one for outcomes and notices.
  static void toastRefusal(const std::string& text);
  static void toastNotice(const std::string& text);

 protected:
  using Controller::Controller;

  WebRequest request() { return WebRequest(this); }

  // Runs at the first isRefreshable() after each login. An override calls it, then configRefreshInfo() for each key.
  virtual void configRefreshInfos();
  void configRefreshInfo(const std::string& key, int intervalSeconds, int retryMax);
  // A key that was not configured always is.
  bool isRefreshable(const std::string& key);

 private:
  friend class WebRequest;

  void updateRefreshTime(const std::string& key);
  void updateRefreshResult(const std::string& key, bool success);

  std::map<std::string, RefreshThrottle> refreshInfos_;
};
