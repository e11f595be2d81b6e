#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace engine {
struct HttpResponse;
}

class AppOnlineVarsDelegate {
 public:
  using Vars = std::map<std::string, std::string>;

  virtual ~AppOnlineVarsDelegate() = default;

  // No usable answer came.
  virtual void onCheckVarsError(const std::string& message) {}
  // The server refused.
  virtual void onCheckVarsFailed(int code) {}
  virtual void onCheckVarsFinish(bool changed, const Vars& vars) {}
};

// Fetches the named parameters through which the operators steer the game, and keeps them between runs.
class AppOnlineVars {
 public:
  static AppOnlineVars* getInstance();

  // Also loads what an earlier run has kept.
  void doInit(int gameId, const std::string& channel, const std::string& channelGroup, const std::string& type,
              AppOnlineVarsDelegate* delegate);
  // Fetches, unless a fetch is running or, when not forced, the last answer is still fresh.
  void doCheckVars(bool force);
  // "" when absent.
  std::string doReadVar(const std::string& name) const;

  // Scrambles and unscrambles. An empty key changes nothing.
  static std::string xorString(std::string data, const std::string& key);

 private:
  void doSendCheckRequest();
  void onHttpResponse(const engine::HttpResponse& response);
  void keep(int version, const std::string& json);
  void doReloadVars(int version, const std::string& json);

  int gameId_ = 0;
  std::string channel_;
  std::string channelGroup_;
  std::string type_;
  AppOnlineVarsDelegate* delegate_ = nullptr;
  int version_ = 0;
  AppOnlineVarsDelegate::Vars vars_;
  bool requestRunning_ = false;
  int64_t answeredAt_ = 0;
};
