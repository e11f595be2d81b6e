#pragma once

#include <string>
#include <string_view>

#include "util/WebVariables.h"

class JsonDocument;
class JsonView;

// One request to the web server: its path, its parameters, and what to do with the reply.
class WebCommand {
 public:
  // Stands in for the reply when none came that could be read.
  static constexpr std::string_view kNetworkFailureBody = R"({"code":-10})";

  WebCommand(std::string_view actionPath, WebVariables variables);
  virtual ~WebCommand();

  const std::string& getActionURI() const { return actionPath_; }
  const WebVariables& getVariables() const { return variables_; }

  // Delivers exactly one result, whatever the body is. `reply` is the body parsed.
  void onRespond(const JsonDocument& reply, std::string_view body) const;

 private:
  virtual void deliver(JsonView reply) const = 0;

  std::string actionPath_;
  WebVariables variables_;
};
