#pragma once

#include <functional>
#include <list>
#include <map>
#include <set>
#include <vector>

#include "LocalServer/game/Connection.h"
#include "LocalServer/state/World.h"

namespace server {

// The game connection's front door: accepts clients, logs one player in, keeps him alive, and hands his requests to
// whoever asked for them. A new login ends the earlier one. All of it runs with the world's mutex held.
class GameServer {
 public:
  // From the connection to the login; the earliest of those that have not logged in makes way for a newcomer when
  // all the slots are taken.
  static constexpr double LoginPatienceSeconds = 10;

  explicit GameServer(World& world) : world_(world) {}

  // Listens on a free loopback port, and tells the world which.
  bool start();
  // Accepts and handles all that has arrived, without waiting.
  void serve();
  // The descriptors on which something may arrive.
  std::vector<int> handles() const;

  // A request that does not parse closes the connection; one that nobody asked for is ignored.
  template <class Request>
  void on(std::function<void(Account&, const Request&)> handler) {
    onFrame(messageId<Request>, [handler](Account& player, const std::string& body) {
      Request request;
      if (!request.ParsePartialFromString(body)) return false;
      handler(player, request);
      return true;
    });
  }
  void onFrame(uint32_t id, std::function<bool(Account&, const std::string& body)> handler);
  // Goes ahead of the handler that the request has already: the request is this one's when it answers true, and the
  // earlier one's otherwise. For a request that two kinds of table share.
  template <class Request>
  void onFirst(std::function<bool(Account&, const Request&)> handler) {
    auto earlier = handlers_[messageId<Request>];
    onFrame(messageId<Request>, [handler, earlier](Account& player, const std::string& body) {
      Request request;
      if (!request.ParsePartialFromString(body)) return false;
      return handler(player, request) || !earlier || earlier(player, body);
    });
  }
  // Called after a successful login has been answered.
  std::function<void(Account&, const REQUserLogin&)> onLogin;
  // Called when the player's connection goes: it closed, or a new login took its place.
  std::function<void(Account&)> onDropped;

  // To the player; dropped while he is not connected.
  template <class Message>
  void send(const Message& message, uint32_t id = messageId<Message>) {
    const std::string body = message.SerializePartialAsString();
    if (onSent) onSent(id, body);
    if (current_) current_->sendFrame(id, body);
  }
  // Told of a frame as though it were sent: what the player would have seen of a hand that he has left, and what a
  // recording needs that he never sees, such as the other seats' cards.
  template <class Message>
  void witness(const Message& message, uint32_t id = messageId<Message>) {
    if (onSent) onSent(id, message.SerializePartialAsString());
  }
  // Told of every frame for the player, whether or not he is connected, and of those witnessed.
  std::function<void(uint32_t id, const std::string& body)> onSent;
  // The player's connection, or null.
  Connection* connection() const { return current_ && current_->isOpen() ? current_ : nullptr; }
  // The player who logged in last, or null.
  Account* player() const { return player_; }
  // An open connection, logged in or not, by the port at its other end.
  Connection* connectionFrom(uint16_t peerPort);
  // Whether a connection from this port has been accepted and has closed since, or was turned away.
  bool hasEnded(uint16_t peerPort) const { return endedPorts_.contains(peerPort); }

  // For scripts: whether a frame with this id has come since the last time that this was true.
  bool takeSeen(uint32_t id) { return seen_.erase(id) > 0; }

 private:
  void handle(Connection& connection, const Frame& frame);
  void logIn(Connection& connection, const std::string& body);

  World& world_;
  CCSocketX listener_;
  std::list<Connection> connections_;
  Connection* current_ = nullptr;
  Account* player_ = nullptr;
  std::map<uint32_t, std::function<bool(Account&, const std::string&)>> handlers_;
  std::set<uint32_t> seen_;
  std::set<uint16_t> endedPorts_;
};

}  // namespace server
