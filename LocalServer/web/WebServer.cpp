/*
 * Answers HTTP requests on loopback from tables of routes that are filled once, at construction. A
 * GET or POST goes through serve(), which looks the path up as a picture, then as a file, page or
 * web answer, and has answer() run the route for the last. Several threads of the listener may be
 * in serve() at once: the world's mutex guards the world, the scripted replies, the cuts and the
 * paths seen, and is held except while a picture is read or a route lets it go. Scripts can
 * replace, garble or cut an answer on its way out.
 */
#include "LocalServer/web/WebServer.h"

#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "Engine/core/Files.h"
#include "Engine/core/ValueFormats.h"
#include "LocalServer/web/Listener.h"

namespace server {
namespace {

constexpr std::string_view CookiePrefix = "session=";
// 4 << 20 is 4,194,304 bytes. The HTTP library refuses a longer body itself, before serve() is
// called.
constexpr size_t MaxRequestBytes = 4 << 20;
constexpr int NotLoggedIn = -11;
constexpr int CouldNotSave = 500;
constexpr const char* Json = "application/json";
constexpr const char* Binary = "application/octet-stream";
// Long enough for the driver to kill the client, shorter than the client waits for a stalled transfer.
constexpr auto CutHold = std::chrono::seconds(3);

// The value ends at the next semicolon, or with the header if there is none: "session=abc; x=1"
// gives "abc". Without the prefix it is empty.
std::string cookieOf(const httplib::Request& request) {
  const std::string header = request.get_header_value("Cookie");
  const size_t start = header.find(CookiePrefix);
  if (start == std::string::npos) return {};
  const std::string rest = header.substr(start + CookiePrefix.size());
  return rest.substr(0, rest.find(';'));
}

// Sends the body up to `bytes`, then tells of the cut and holds the connection, so that what the client does when a
// transfer fails does not come before the kill.
void cutShort(httplib::Response& response, std::string body, size_t bytes, int notice, const char* type) {
  // Shared, because the provider is copied and called after this function has returned, and may be
  // called several times for one body.
  const auto shared = std::make_shared<const std::string>(std::move(body));
  // The body must not be empty, or size() - 1 would wrap round; both callers see to that. Of 10
  // bytes, a cut at 4 sends 4 and a cut at 50 sends 9, while the header still promises 10, so the
  // client finds the transfer incomplete.
  const size_t stop = std::min(bytes, shared->size() - 1);
  response.set_content_provider(
      shared->size(), type,
      [shared, stop, notice](size_t offset, size_t length, httplib::DataSink& sink) {
        // The library calls again with the offset moved on by what was written, until the offset
        // reaches the stop.
        if (offset < stop) return sink.write(shared->data() + offset, std::min(length, stop - offset));
        // Without MSG_NOSIGNAL, a reader that has closed its end would raise SIGPIPE and could end
        // the whole process.
        send(notice, "cut", 3, MSG_NOSIGNAL);
        // The world's mutex is free by now, as serve() has returned, but the sleep would still
        // take a thread from the door.
        Listener::holdsUpThisThread();
        std::this_thread::sleep_for(CutHold);
        // False gives up the transfer, and the connection with it.
        return false;
      },
      [notice](bool) { close(notice); });
}

}  // namespace

WebServer::WebServer(World& world) : world_(world), http_(std::make_unique<Listener>()) {
  // clang-format off
  for (auto add : {
           addAccountRoutes,
           addAccountSafetyRoutes,
           addActivityRoutes,
           addAddressRoutes,
           addBankruptRoutes,
           addComebackRoutes,
           addCompeteRoutes,
           addConfigRoutes,
           addDozezRoutes,
           addExchangeRoutes,
           addExchangeCodeRoutes,
           addFamilyRoutes,
           addFamilyOwnerRoutes,
           addFamilyRecruitRoutes,
           addFamilyShopRoutes,
           addFamilyWelfareRoutes,
           addGiftRoutes,
           addGuessCardRoutes,
           addIdentityRoutes,
           addInviteRoutes,
           addLoginRoutes,
           addMailRoutes,
           addMammonRoutes,
           addMemberRoutes,
           addMobileFeeRoutes,
           addMoreGameRoutes,
           addNameplateRoutes,
           addPages,
           addOfferRoutes,
           addPaymentRoutes,
           addPlayerRoutes,
           addProfileRoutes,
           addPrivyRoutes,
           addPropRoutes,
           addPropUseRoutes,
           addRankRoutes,
           addReplayRoutes,
           addRoomRoutes,
           addRozazeRoutes,
           addSecretTaskRoutes,
           addShareRoutes,
           addShopRoutes,
           addSignInRoutes,
           addSmallGameRoutes,
           addTaskRoutes,
           addUserCentreRoutes,
           addIdleRoutes,  // Last.
       }) {
    add(routes_);
  }
  // clang-format on
  for (HandListener& listener : routes_.afterHand) world_.afterHand.push_back(std::move(listener));
  const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
    serve(request, response);
  };
  // The pattern must match the whole path, so one of more than 200 characters never reaches
  // serve().
  http_->Get(".{1,200}", handler).Post(".{1,200}", handler);
  http_->set_payload_max_length(MaxRequestBytes).set_tcp_nodelay(true);
}

WebServer::~WebServer() {
  // The threads must end first: they run serve(), which uses the members and the world. After that
  // the cuts can be read without the mutex.
  http_->halt();
  // What is left here was never used, so its handles still belong to this object.
  for (const auto& [path, cut] : cuts_) close(cut.notice);
}

void WebServer::cutOnce(const std::string& path, size_t bytes, int notice) {
  // A second cut for the same path replaces the first, whose handle nobody else would close.
  if (const auto earlier = cuts_.find(path); earlier != cuts_.end()) close(earlier->second.notice);
  cuts_[path] = {bytes, notice};
}

bool WebServer::start(int port, int socket) {
  // Given a socket, the port asked for is ignored and the socket's own is used.
  port = socket >= 0 ? http_->adopt(socket) : http_->bindTo(Loopback, port);
  if (port < 0) return false;
  // Set before the threads start, so that the first request already finds it.
  world_.webAddress = std::string("http://") + Loopback + ':' + std::to_string(port);
  http_->start();
  return true;
}

void WebServer::serve(const httplib::Request& request, httplib::Response& response) {
  std::unique_lock lock(world_.mutex);
  const std::string& path = request.path;
  if (const auto picture = routes_.pictures.find(path); picture != routes_.pictures.end()) {
    // The file is read with the world free for the other requests.
    const std::string file = engine::files::packageFolder() + picture->second;
    // The iterator is not used past this point; the file's name was copied while the mutex was
    // held.
    lock.unlock();
    const std::optional<std::string> bytes = engine::files::read(file);
    // A picture that cannot be read is not counted as seen.
    if (!bytes) {
      response.status = 404;
      return;
    }
    lock.lock();
    seen_.insert(path);
    response.set_content(*bytes, "image/png");
    return;
  }
  const auto page = routes_.pages.find(path);
  const auto files =
      std::ranges::find_if(routes_.files, [&path](const FileRoute& route) { return path.starts_with(route.folder); });
  const bool isFile = files != routes_.files.end();
  // Only known paths get further, so a reply scripted for an unknown path stays in the queue.
  if (page == routes_.pages.end() && !routes_.open.contains(path) && !routes_.forPlayer.contains(path) && !isFile) {
    response.status = 404;
    return;
  }
  seen_.insert(path);

  // Replies queued for one path go out in the order that they were added, since lower_bound finds
  // the oldest. Each is taken out as it is sent. No route runs and no login is checked, and a cut
  // set for the path keeps waiting.
  if (const auto scripted = scripted_.lower_bound(path); scripted != scripted_.end() && scripted->first == path) {
    response.set_content(scripted_.extract(scripted).mapped(), page == routes_.pages.end() ? Json : "text/html");
  } else if (isFile) {
    const auto cut = cuts_.find(path);
    if (std::optional<std::string> bytes = files->bytes(world_, path); bytes && cut != cuts_.end() && !bytes->empty()) {
      cutShort(response, std::move(*bytes), cut->second.bytes, cut->second.notice, Binary);
      // Erased without closing: the handle now belongs to the response, and leaving it here would
      // close it twice.
      cuts_.erase(cut);
    } else if (bytes) {
      response.set_content(*bytes, path.ends_with(".html") ? "text/html; charset=utf-8" : Binary);
    } else {
      response.status = 404;
    }
  } else if (page != routes_.pages.end()) {
    response.set_content(page->second, "text/html; charset=utf-8");
  } else {
    // The player stays null where the cookie belongs to no account; answer() decides whether that
    // matters.
    Call call{world_, request.params, world_.accounts.findByToken(cookieOf(request), tokens::Cookie)};
    call.body = request.body;
    call.client = request.remote_addr;
    // Through this a route can let the world go during slow work, such as hashing a password.
    call.lock = &lock;
    call.beforeSlowWork = &Listener::holdsUpThisThread;
    std::string body = garbler_.body(answer(path, call));
    // Looked up only after the route has run, as the cuts may change while it lets the world go.
    // An empty body cannot be cut, so the cut then waits for a later answer.
    if (const auto cut = cuts_.find(path); cut != cuts_.end() && !body.empty()) {
      cutShort(response, std::move(body), cut->second.bytes, cut->second.notice, Json);
      cuts_.erase(cut);
    } else {
      response.set_content(body, Json);
    }
    // Set by a route that begins a session or renews it, as a change of password does.
    if (!call.newCookie.empty()) {
      response.set_header("Set-Cookie", std::string(CookiePrefix) + call.newCookie + "; Path=/; HttpOnly");
    }
  }
}

ValueMap WebServer::answer(const std::string& path, Call& call) {
  const bool isOpen = routes_.open.contains(path);
  if (!isOpen && !call.player) return refusal(NotLoggedIn, "请先登录");

  // serve() has checked that the path is in one of the two tables, so at() finds it. A path in
  // both is treated as open.
  ValueMap reply = (isOpen ? routes_.open : routes_.forPlayer).at(path)(call);
  // Adds the code only where the route has set none, so that a refusal keeps its own.
  reply.emplace("code", 0);
  // Routes may change the player without saving him: it is done here, after refusals too. If it
  // fails, the route's reply is dropped, though its changes remain in memory.
  if (call.player && !world_.accounts.save(*call.player)) return refusal(CouldNotSave, "服务器无法保存数据");
  return reply;
}

}  // namespace server
