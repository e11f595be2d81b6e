/*
 * Runs the listener and its connections without waiting: each serve() drops silent clients,
 * accepts new ones, handles their frames and then removes what has closed. A login makes one
 * connection the current one and its account the player, and other requests are passed to handlers
 * only from there. The world's sendFrame and hangUp lead to that same connection. The player stays
 * known after his connection goes, so onSent still hears of his frames.
 */
#include "LocalServer/game/GameServer.h"

#include "Engine/core/Clock.h"
#include "zudedIvizodez.pb.h"

namespace server {
namespace {

constexpr size_t MaxConnections = 8;
constexpr int Backlog = 128;
constexpr int BadSession = 1;

}  // namespace

bool GameServer::start() {
  if (!listener_.Bind(0, CCSocketX::Reach::Loopback) || !listener_.Listen(Backlog)) return false;
  world_.gamePort = listener_.GetLocalPort();
  // onSent comes before the test for a connection, so frames for an absent player are still
  // witnessed. Frames for any other user are dropped.
  world_.sendFrame = [this](uint64_t user, uint32_t id, const std::string& body) {
    if (!player_ || player_->id != user) return;
    if (onSent) onSent(id, body);
    if (connection()) current_->sendFrame(id, body);
  };
  world_.hangUp = [this](uint64_t user) {
    if (player_ && player_->id == user && connection()) current_->close();
  };
  return true;
}

// Connections that have not logged in make way for those that come later: a client that opens one and says nothing
// neither keeps a slot for long nor keeps the player out.
void GameServer::serve() {
  const double now = engine::clock::steadySeconds();
  const auto waiting = [this](const Connection& connection) { return &connection != current_ && connection.isOpen(); };
  for (Connection& connection : connections_) {
    if (waiting(connection) && now - connection.openedAt() > LoginPatienceSeconds) connection.close();
  }
  while (listener_.WaitReadable({})) {
    CCSocketX socket = listener_.Accept();
    if (!socket.IsOpen()) break;
    // At most one connection is current, so with all eight slots open there is one waiting to
    // close. The list is in order of arrival, which makes the first one found the oldest.
    if (std::cmp_greater_equal(std::ranges::count_if(connections_, &Connection::isOpen), MaxConnections)) {
      if (const auto oldest = std::ranges::find_if(connections_, waiting); oldest != connections_.end())
        oldest->close();
    }
    Connection& accepted = connections_.emplace_back(std::move(socket), now);
    // The system may give a new client a port that an earlier one used, and hasEnded() must not
    // answer for that earlier one.
    endedPorts_.erase(accepted.peerPort());
  }
  for (Connection& connection : connections_) {
    while (const std::optional<Frame> frame = connection.receive()) handle(connection, *frame);
  }
  // Only a close is reported here; logIn() reports a connection that a new login displaced, and
  // has replaced current_ by then.
  if (current_ && !current_->isOpen() && player_ && onDropped) onDropped(*player_);
  // Cleared before the closed connections are removed, or current_ would point at a destroyed one.
  // Adding to or removing from the list leaves the other connections where they are.
  current_ = connection();
  connections_.remove_if([this](const Connection& connection) {
    if (!connection.isOpen()) endedPorts_.insert(connection.peerPort());
    return !connection.isOpen();
  });
}

std::vector<int> GameServer::handles() const {
  std::vector<int> handles{listener_.GetHandle()};
  for (const Connection& connection : connections_) handles.push_back(connection.handle());
  return handles;
}

void GameServer::onFrame(uint32_t id, std::function<bool(Account&, const std::string&)> handler) {
  handlers_[id] = std::move(handler);
}

Connection* GameServer::connectionFrom(uint16_t peerPort) {
  const auto found = std::ranges::find(connections_, peerPort, &Connection::peerPort);
  return found != connections_.end() && found->isOpen() ? &*found : nullptr;
}

// A client sends the requests that it held back before it logs in. Nobody has vouched for those, so they are dropped.
void GameServer::handle(Connection& connection, const Frame& frame) {
  const uint32_t id = frame.header.msgId;
  if (id == messageId<REQUserLogin>) {
    logIn(connection, frame.body);
  } else if (id == messageId<REQHold>) {
    connection.send(ACKIsTimeout());
  } else if (&connection != current_) {
    // Leaves before seen_ is touched, so takeSeen() does not report a request that was dropped.
    return;
  } else if (const auto handler = handlers_.find(id); handler != handlers_.end()) {
    if (!handler->second(*player_, frame.body)) connection.close();
  }
  seen_.insert(id);
}

void GameServer::logIn(Connection& connection, const std::string& body) {
  REQUserLogin request;
  // A login that does not parse is closed on without an answer, while a wrong session is answered
  // and its connection stays open to try again.
  if (!request.ParsePartialFromString(body)) return connection.close();
  Account* account = world_.accounts.findByToken(request.session_key(), tokens::GameSession);
  // The token alone is not enough: it must belong to the very user that the request names.
  const bool accepted = account && std::cmp_equal(account->id, request.user_id());

  ACKUserLogin answer;
  answer.set_result_id(accepted ? 0 : BadSession);
  connection.send(answer);
  if (!accepted) return;

  // A second login on the same connection displaces nothing, so it must neither close it nor
  // report a drop.
  if (current_ && current_ != &connection) {
    current_->send(NTFMultipleLogin());
    current_->close();
    if (player_ && onDropped) onDropped(*player_);
  }
  current_ = &connection;
  player_ = account;
  // Comes last, so that what the callback sends reaches the new connection, after the login's
  // answer.
  if (onLogin) onLogin(*account, request);
}

}  // namespace server
