/*
 * Encodes a command's variables into one HTTP request and handles the reply in two stages. The
 * prepare step parses the body and builds the log text off the main thread; the done callback then
 * saves the session cookies and has the command deliver the reading. Both choose the body through
 * bodyOf, so a failed exchange is read like any other reply. The request is built twice, once
 * masked for the log and once with the real values.
 */
#include "web/WebProxy.h"

#include <any>

#include "Engine/core/Http.h"
#include "Engine/core/Log.h"
#include "web/JsonView.h"
#include "web/LogMask.h"
#include "web/SessionCookies.h"
#include "web/WebCommand.h"

namespace {

constexpr float kConnectSeconds = 10;
constexpr float kTransferSeconds = 30;
constexpr int kDnsCacheSeconds = 3600;

// All that is made of an answer off the main thread: the command's reading of it, and the reply as the log shows it.
struct ReadReply {
  WebCommand::Reading reading;
  std::string shown;
};

// The view points into the response or at a constant, so it must not outlive the response.
std::string_view bodyOf(const engine::HttpResponse& response) {
  return response.succeeded() ? response.body : WebCommand::kNetworkFailureBody;
}

// The type returned here must match the any_cast in onHttpResponse exactly. Otherwise that cast
// gives null and the reply is parsed a second time, on the main thread.
std::shared_ptr<const ReadReply> readReply(const std::string& path, WebCommand::Reader reader,
                                           const engine::HttpResponse& response) {
  const std::string_view body = bodyOf(response);
  const JsonDocument reply(body);
  return std::make_shared<const ReadReply>(
      ReadReply{.reading = WebCommand::read(reader, reply), .shown = maskedReply(path, reply.root(), body)});
}

}  // namespace

void WebProxy::init(engine::HttpClient* client, std::string host) {
  client_ = client;
  host_ = std::move(host);
}

bool WebProxy::get(std::unique_ptr<WebCommand> command, bool immediate) {
  return send(std::move(command), Method::Get, immediate);
}

bool WebProxy::post(std::unique_ptr<WebCommand> command, bool immediate) {
  return send(std::move(command), Method::Post, immediate);
}

engine::HttpRequest WebProxy::makeRequest(std::string url) {
  return {.url = std::move(url),
          .connectTimeout = kConnectSeconds,
          .transferTimeout = kTransferSeconds,
          .dnsCacheSeconds = kDnsCacheSeconds};
}

bool WebProxy::send(std::shared_ptr<const WebCommand> command, Method method, bool immediate) {
  if (!client_) return false;
  const std::string& path = command->getActionURI();

  const engine::HttpRequest masked = configureRequest(path, maskedForm(path, command->getVariables()), method);
  // One line a request and one a reply: each line costs the frame that writes it.
  engine::log::info("WebProxy::send >>> URL=%s Method=%s Data=%s", masked.url.c_str(),
                    method == Method::Post ? "POST" : "GET", masked.body.c_str());

  engine::HttpRequest request = configureRequest(path, command->getVariables().toURLEncodedString(), method);
  // The worker holds no part of the command, which goes with the main thread's callback.
  request.prepare = [path, reader = command->reader()](const engine::HttpResponse& response) {
    return std::any(readReply(path, reader, response));
  };
  // The lambda owns the command until the reply comes. It does not capture the proxy, but the
  // client must still exist when it runs.
  const auto done = [command, client = client_](const engine::HttpResponse& response) {
    saveSessionCookies(*client);
    onHttpResponse(*command, response);
  };
  if (immediate) {
    client_->sendImmediately(std::move(request), done);
  } else {
    client_->send(std::move(request), done);
  }
  return true;
}

engine::HttpRequest WebProxy::configureRequest(const std::string& path, const std::string& form, Method method) const {
  engine::HttpRequest request = makeRequest(host_ + path);
  if (method == Method::Post) {
    request.method = engine::HttpRequest::Method::Post;
    request.body = form;
  } else if (!form.empty()) {
    // Path /a with form x=1 gives a URL ending in /a?x=1; an empty form adds no question mark.
    request.url += '?' + form;
  }
  return request;
}

void WebProxy::onHttpResponse(const WebCommand& command, const engine::HttpResponse& response) {
  const std::string& path = command.getActionURI();

  // Given a pointer, any_cast returns null instead of throwing when nothing was prepared, and the
  // reply is then read here.
  const auto* prepared = std::any_cast<std::shared_ptr<const ReadReply>>(&response.prepared);
  const std::shared_ptr<const ReadReply> reply = prepared ? *prepared : readReply(path, command.reader(), response);
  const bool succeeded = response.succeeded();
  engine::log::info("WebProxy::onHttpResponse >>> ActionURI=%s StatusCode=%ld Succeed=%s%s%s Data=%s", path.c_str(),
                    response.status, succeeded ? "TRUE" : "FALSE", succeeded ? "" : " Reason=",
                    succeeded ? "" : response.error.c_str(), reply->shown.c_str());
  command.deliver(reply->reading, bodyOf(response));
}
