#pragma once

#include <functional>
#include <map>
#include <string>

class JsonView;

// The envelope of every reply. An operation's result adds its own fields, or derives from the record that holds them.
struct WebResult {
  // The code when no usable reply came; the server sends it too.
  static constexpr int kNetworkFailure = -10;

  int code = -1;  // 0 success, positive a refusal that `reason` explains, negative a common error.
  std::string reason;
  std::string contacturl;  // A link to customer service, offered with some errors.
  std::map<std::string, std::string> erroptions;

  bool succeeded() const { return code == 0; }
  void parseFromJson(JsonView json);
};

// Called once, on the main thread. The result lives only as long as the call. May be empty.
template <class Result = WebResult>
using WebCallback = std::function<void(const Result&)>;
