#pragma once

#include <map>
#include <memory>
#include <string>
#include <thread>

#include "LocalServer/web/Call.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace server {

// The web API, served on loopback by threads of its own.
class WebServer {
 public:
  explicit WebServer(World& world);
  ~WebServer();

  // Port 0 takes any free one. Sets the world's web address.
  bool start(int port);

  // For scripts, with the world's mutex held. The next request to the path gets this body in place of its answer.
  void replyOnce(const std::string& path, const std::string& body) { scripted_.emplace(path, body); }
  int timesAsked(const std::string& path) const;

 private:
  void serve(const httplib::Request& request, httplib::Response& response);
  ValueMap answer(const std::string& path, Call& call);

  World& world_;
  Routes routes_;
  std::multimap<std::string, std::string> scripted_;
  std::map<std::string, int> timesAsked_;
  std::unique_ptr<httplib::Server> http_;
  std::thread listener_;
};

}  // namespace server
