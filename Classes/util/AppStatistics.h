#pragma once

#include <cstdint>
#include <string>

#include "Engine/core/Geometry.h"

// Reports what players tap to the event server, one request each. A report that fails is lost.
class AppStatistics {
 public:
  static AppStatistics* getInstance();

  void doInit();
  // Only once the player has accepted the privacy policy.
  void doSetDeviceId(const std::string& id) { deviceId_ = id; }
  void doSetUserId(uint64_t id) { userId_ = id; }
  void doSetTouchPoint(float x, float y) { lastTouch_ = {x, y}; }

  void doReportEvent(const std::string& name);

 private:
  static void doSendStatisticsRequest(const std::string& url, const std::string& body);

  std::string deviceModel_;
  std::string deviceId_;
  uint64_t userId_ = 0;
  engine::Vec2 lastTouch_;
};
