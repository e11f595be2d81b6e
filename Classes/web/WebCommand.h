#pragma once

#include <any>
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

  // Reads a parsed reply into the operation's result. It touches nothing but the reply, so any thread may call it.
  using Reader = std::any (*)(JsonView reply);
  // What a reply is read into before it is delivered.
  struct Reading {
    std::any result;
    bool unreadable = false;  // The body was no JSON object, and the result is that of kNetworkFailureBody.
  };

  WebCommand(std::string_view actionPath, WebVariables variables);
  virtual ~WebCommand();

  const std::string& getActionURI() const { return actionPath_; }
  const WebVariables& getVariables() const { return variables_; }

  virtual Reader reader() const = 0;
  // Reads any reply, whatever its body is. Any thread.
  static Reading read(Reader reader, const JsonDocument& reply);
  // Delivers exactly one result, that of the reading of `body`. Main thread.
  void deliver(const Reading& reading, std::string_view body) const;

 private:
  virtual void callBack(const std::any& result) const = 0;

  std::string actionPath_;
  WebVariables variables_;
};
