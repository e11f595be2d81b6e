#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "LocalServer/web/Call.h"
#include "LocalServer/web/Garbler.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace server {

class Listener;

// The web API, served on loopback by threads of its own.
class WebServer {
 public:
  explicit WebServer(World& world);
  ~WebServer();

  // Port 0 takes any free one; a socket bound and listening already, given, is served instead. Sets the world's web
  // address.
  bool start(int port, int socket = -1);

  // For scripts, with the world's mutex held. The next request to the path gets this body in place of its answer.
  void replyOnce(const std::string& path, const std::string& body) { scripted_.emplace(path, body); }
  // Whether the path has been asked for since the last time that this was true.
  bool takeSeen(const std::string& path) { return seen_.erase(path) > 0; }
  // For scripts, with the world's mutex held. Spoils so many answers in a hundred from now on.
  void garble(uint32_t seed, int percent) { garbler_.start(seed, percent); }
  // For scripts, with the world's mutex held. The next answer to the path, a file or a web answer, stops after so
  // many bytes of its body (at most all but the last), holds the connection, and sends "cut" on the handle, which it
  // then closes.
  void cutOnce(const std::string& path, size_t bytes, int notice);

 private:
  struct Cut {
    size_t bytes;
    int notice;
  };

  void serve(const httplib::Request& request, httplib::Response& response);
  ValueMap answer(const std::string& path, Call& call);

  World& world_;
  Routes routes_;
  std::multimap<std::string, std::string> scripted_;
  std::set<std::string> seen_;
  std::map<std::string, Cut> cuts_;
  Garbler garbler_;
  std::unique_ptr<Listener> http_;
};

}  // namespace server
