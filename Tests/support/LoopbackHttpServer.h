#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A real HTTP server on a free port of the loopback interface, which answers as the test scripts it and records what it
// was asked. A path without a script gets the status 404.
class LoopbackHttpServer {
 public:
  enum class Security { None, SelfSignedCertificate };

  struct Request {
    std::string method;
    std::string path;
    std::string query;  // Without its "?".
    std::string body;
    std::string cookie;

    // The query of a GET, or the body of a POST.
    const std::string& form() const { return method == "GET" ? query : body; }
    // The first parameter of that name, decoded.
    std::string parameter(const std::string& name) const;
  };

  struct Reply {
    Reply(const char* body) : body(body) {}
    Reply(std::string body, int status = 200, std::string setCookie = "")
        : body(std::move(body)), status(status), setCookie(std::move(setCookie)) {}

    std::string body;
    int status = 200;
    std::string setCookie;
  };

  explicit LoopbackHttpServer(Security security = Security::None);
  ~LoopbackHttpServer();

  // "http://127.0.0.1:port", and the path.
  std::string url(const std::string& path = "") const;

  // The answer from now on, for one path or for all that have no script.
  void reply(const std::string& path, Reply reply);
  void replyToOthers(Reply reply);
  // One answer, given ahead of the standing one. Several are given in order.
  void replyOnce(const std::string& path, Reply reply);

  // Requests for a held path are recorded, but answered only when it is released.
  void hold(const std::string& path);
  void release(const std::string& path);

  // In order of arrival: all of them, or those for one path.
  std::vector<Request> requests(const std::string& path = "") const;
  std::vector<std::string> paths() const;
  // Blocks until so many have arrived in all. False when that takes too long.
  bool waitForRequests(size_t count) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Runs the callbacks of all HTTP requests on their way, and of those that the callbacks send. No frame time passes.
void finishHttpRequests();
// The same, but only until the condition holds: for when a request is held. False when that takes too long.
bool finishHttpRequestsUntil(const std::function<bool()>& condition);
