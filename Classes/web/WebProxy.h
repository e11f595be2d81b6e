#pragma once

#include <memory>
#include <string>

class WebCommand;

namespace engine {
class HttpClient;
struct HttpRequest;
struct HttpResponse;
}  // namespace engine

// Turns a command into one HTTP exchange with the web server, and hands the reply back to it on the main thread.
class WebProxy {
 public:
  // The host has a scheme and no closing slash. Requests that are on their way keep the earlier one.
  void init(engine::HttpClient* client, std::string host);

  // Queued requests reach the server in order; an immediate one starts at once, beside them.
  // False before init(): nothing is sent, and the command is not answered.
  bool get(std::unique_ptr<WebCommand> command, bool immediate);
  bool post(std::unique_ptr<WebCommand> command, bool immediate);

  // A GET with the time limits of all web traffic.
  static engine::HttpRequest makeRequest(std::string url);

 private:
  enum class Method { Get, Post };

  bool send(std::shared_ptr<const WebCommand> command, Method method, bool immediate);
  engine::HttpRequest configureRequest(const std::string& path, const std::string& form, Method method) const;
  static void onHttpResponse(const WebCommand& command, const engine::HttpResponse& response);

  engine::HttpClient* client_ = nullptr;
  std::string host_ = "localhost";
};
