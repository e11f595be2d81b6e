#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "Engine/core/Ref.h"
#include "web/WebResult.h"

class BaseController;

// What surrounds one web operation. Unless told otherwise it shows the waiting overlay, hides it when the reply comes,
// reports a common error (a negative code) and toasts the reason of a refusal (a positive one):
//
//     app->webManager->doSign(request().refusalEvent("NTF_SIGN_FAILED").then([](const SignResult& result) { … }));
class WebRequest {
 public:
  using Hook = std::function<void(const WebResult&)>;

  explicit WebRequest(BaseController* controller);

  WebRequest& overlay(bool shown);
  // No overlay, and a failure is neither reported nor toasted.
  WebRequest& silent(bool silent = true);
  // The reply is handled once the frame in which it came has been drawn, for a refresh that nothing on the screen
  // waits for: that frame shows sooner, and what the reply changes shows in the next.
  WebRequest& afterFrame(bool later = true);
  // The flag is set until the reply arrives. The caller tests it.
  WebRequest& holding(bool& inProgress);
  // Counts as a refresh of the key. The caller asks isRefreshable().
  WebRequest& refreshing(std::string key);
  // Logs the text and "[code=…]" when the reply arrives.
  WebRequest& logs(const char* text);

  // Dispatched after a refusal's toast.
  WebRequest& refusalEvent(std::string name);
  // Takes the place of a refusal's toast.
  WebRequest& onRefusal(Hook hook);
  // Runs last for every code but 0, also in a silent request.
  WebRequest& onFailure(Hook hook);

  // Starts the request and gives the operation's callback. `onSuccess` takes the result or nothing.
  template <class Success>
  auto then(Success onSuccess) {
    begin();
    return [request = *this, onSuccess](const auto& result) {
      if (!request.afterFrame_) return succeed(request, onSuccess, result);
      callAfterFrame([request, onSuccess, result] { succeed(request, onSuccess, result); });
    };
  }

  // The same for a member function of the controller.
  template <class Owner, class... Result>
  auto then(void (Owner::*onSuccess)(Result...)) {
    return then([owner = owner<Owner>(), onSuccess](Result... result) { (owner->*onSuccess)(result...); });
  }

  // In place of then(), for a handler that takes every reply and deals with failures itself.
  template <class Handler>
  auto always(Handler onReply) {
    begin();
    return [request = *this, onReply](const auto& result) {
      if (!request.afterFrame_) return reply(request, onReply, result);
      callAfterFrame([request, onReply, result] { reply(request, onReply, result); });
    };
  }

  template <class Owner, class Result>
  auto always(void (Owner::*onReply)(Result)) {
    return always(std::bind_front(onReply, owner<Owner>()));
  }

 private:
  template <class Owner>
  Owner* owner() const {
    return static_cast<Owner*>(controller_.get());
  }

  template <class Success, class Result>
  static void succeed(const WebRequest& request, const Success& onSuccess, const Result& result) {
    request.end(result);
    if (!result.succeeded()) {
      request.fail(result);
    } else if constexpr (std::is_invocable_v<Success>) {
      onSuccess();
    } else {
      onSuccess(result);
    }
  }
  template <class Handler, class Result>
  static void reply(const WebRequest& request, const Handler& onReply, const Result& result) {
    request.end(result);
    onReply(result);
  }
  // The call runs once the frame being stepped has been drawn, or at once outside a frame.
  static void callAfterFrame(std::function<void()> call);

  void begin() const;
  void end(const WebResult& result) const;
  void fail(const WebResult& result) const;

  engine::RefPtr<BaseController> controller_;
  bool overlay_ = true;
  bool silent_ = false;
  bool afterFrame_ = false;
  bool* inProgress_ = nullptr;
  std::string refreshKey_;
  const char* logText_ = nullptr;
  std::string refusalEvent_;
  Hook onRefusal_;
  Hook onFailure_;
};
