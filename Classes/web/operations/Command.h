#pragma once

#include <algorithm>
#include <any>
#include <memory>
#include <type_traits>
#include <utility>

#include "web/CommonParser.h"
#include "web/JsonView.h"
#include "web/WebCommand.h"
#include "web/WebManager.h"
#include "web/WebResult.h"

// A string literal as a template argument.
template <size_t Size>
struct ActionPath {
  constexpr ActionPath(const char (&path)[Size]) { std::ranges::copy(path, text); }
  char text[Size];
};

// Reads a result's own members with the overload of read() for its type, or for the record that it derives from. The
// overloads in this folder are static, as argument-dependent lookup does not see into an unnamed namespace.
template <class Result>
void readMembers(JsonView json, Result& result) {
  if constexpr (!std::is_same_v<Result, WebResult>) read(json, result);
}

// The command of one operation. The reply's envelope is read first, so a reader may look at the code.
template <ActionPath Path, class Result = WebResult, void (*ReadMembers)(JsonView, Result&) = readMembers<Result>>
class Command final : public WebCommand {
 public:
  using Callback = WebCallback<Result>;

  Command(WebVariables variables, Callback done)
      : WebCommand(Path.text, std::move(variables)), done_(std::move(done)) {}

 private:
  static Result parseResult(JsonView reply) {
    Result result;
    result.parseFromJson(reply);
    ReadMembers(reply, result);
    return result;
  }

  // Held by a pointer, as a result may not be copied.
  Reader reader() const override {
    return [](JsonView reply) { return std::any(std::make_shared<const Result>(parseResult(reply))); };
  }

  void callBack(const std::any& result) const override {
    if (done_) done_(*std::any_cast<const std::shared_ptr<const Result>&>(result));
  }

  Callback done_;
};

template <class Operation>
bool WebManager::get(WebVariables variables, const typename Operation::Callback& done, bool immediate) {
  return proxy_.get(std::make_unique<Operation>(std::move(variables), done), immediate);
}

template <class Operation>
bool WebManager::post(WebVariables variables, const typename Operation::Callback& done) {
  return proxy_.post(std::make_unique<Operation>(std::move(variables), done), false);
}
