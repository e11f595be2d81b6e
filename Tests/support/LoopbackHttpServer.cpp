/*
 * Runs a cpp-httplib server on a thread of its own and lets the test script its answers. Each GET
 * or POST ends up in State::answer(), which records the request, waits while its path is held, and
 * then picks the reply. The test's calls and the server's handlers meet in State, under one mutex,
 * and each change wakes those who wait on it. The two functions at the end drive the engine's
 * side: they run posted callbacks on the calling thread until the requests are done or a condition
 * holds.
 */
#include "Tests/support/LoopbackHttpServer.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "Engine/core/Http.h"
#include "Engine/core/Scheduler.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 30s;
constexpr const char* kAddress = "127.0.0.1";

// Its certificate is in date and names the right address, but nobody vouches for it.
std::unique_ptr<httplib::Server> makeSelfSignedServer() {
  const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kAddress), -1, -1, 0);
  // Issuer and subject are the same name, and the key signs its own certificate, which makes it
  // self-signed.
  X509_set_issuer_name(certificate.get(), name);
  // Valid from an hour ago until an hour from now.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

// The constructor sets server, listener and origin; the mutex guards the fields declared after it,
// which handlers and the test both use.
struct LoopbackHttpServer::State {
  std::unique_ptr<httplib::Server> server;
  std::thread listener;
  std::string origin;

  std::mutex mutex;
  std::condition_variable changed;
  std::map<std::string, Reply> standing;
  std::map<std::string, std::deque<Reply>> once;
  Reply others{"", 404};
  std::set<std::string> held;
  std::vector<Request> requests;

  // Every edit of the script goes through here, so that a handler waiting in answer() looks at the
  // held paths again.
  void change(const std::function<void()>& edit) {
    const std::lock_guard lock(mutex);
    edit();
    changed.notify_all();
  }

  // Call it with the mutex held, since it takes the reply off its queue. After replyOnce() with A
  // and B and reply() with C for one path, the requests get A, B, C, C and so on.
  Reply takeReply(const std::string& path) {
    if (std::deque<Reply>& waiting = once[path]; !waiting.empty()) {
      Reply first = std::move(waiting.front());
      waiting.pop_front();
      return first;
    }
    return standing.contains(path) ? standing.at(path) : others;
  }

  void answer(const httplib::Request& request, std::string body, httplib::Response& response) {
    const size_t mark = request.target.find('?');
    // Cut from the raw target, so it is still encoded: "/a?x=1%262" gives "x=1%262", which
    // parameter() splits at "&" before it decodes.
    const std::string query = mark == std::string::npos ? "" : request.target.substr(mark + 1);
    std::unique_lock lock(mutex);
    // Recorded before the wait, so that waitForRequests() and requests() see a request that is
    // still held.
    requests.push_back({request.method, request.path, query, std::move(body), request.get_header_value("Cookie")});
    changed.notify_all();
    // The wait gives up the mutex, so the test can still script. The reply is chosen only
    // afterwards, and one set during the hold counts.
    changed.wait(lock, [&] { return !held.contains(request.path); });

    const Reply reply = takeReply(request.path);
    response.status = reply.status;
    response.set_content(reply.body, "application/octet-stream");
    if (!reply.setCookie.empty()) response.set_header("Set-Cookie", reply.setCookie);
  }
};

// The "=" belongs to the comparison, so asking for "id" passes over "idx=5". A name that is absent
// and one with an empty value both give "".
std::string LoopbackHttpServer::Request::parameter(const std::string& name) const {
  std::istringstream pairs(form());
  for (std::string pair; std::getline(pairs, pair, '&');) {
    if (pair.starts_with(name + '=')) return engine::urlDecode(pair.substr(name.size() + 1));
  }
  return "";
}

LoopbackHttpServer::LoopbackHttpServer(Security security) : state_(std::make_unique<State>()) {
  State& state = *state_;
  state.server = security == Security::None ? std::make_unique<httplib::Server>() : makeSelfSignedServer();
  // A connection kept alive would hold up stopping.
  state.server->set_keep_alive_max_count(1);
  state.server->Get(".*", [&state](const auto& request, auto& response) { state.answer(request, "", response); });
  // The body is read by hand, or the server would refuse a long one that claims to be a form.
  state.server->Post(".*", [&state](const auto& request, auto& response, const httplib::ContentReader& readBody) {
    std::string body;
    readBody([&body](const char* bytes, size_t count) {
      body.append(bytes, count);
      return true;
    });
    state.answer(request, std::move(body), response);
  });

  // Binding comes before the thread starts, so the port is known and origin is complete before
  // anyone asks for a URL.
  const std::string port = std::to_string(state.server->bind_to_any_port(kAddress));
  state.origin = (security == Security::None ? "http://" : "https://") + std::string(kAddress) + ':' + port;
  state.listener = std::thread([&state] { state.server->listen_after_bind(); });
  while (!state.server->is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackHttpServer::~LoopbackHttpServer() {
  // Holds go first: a handler still waiting in answer() would keep the listener from ending, and
  // join() would block.
  state_->change([this] { state_->held.clear(); });
  state_->server->stop();
  state_->listener.join();
}

std::string LoopbackHttpServer::url(const std::string& path) const { return state_->origin + path; }

void LoopbackHttpServer::reply(const std::string& path, Reply reply) {
  state_->change([&] { state_->standing.insert_or_assign(path, std::move(reply)); });
}

void LoopbackHttpServer::replyToOthers(Reply reply) {
  state_->change([&] { state_->others = std::move(reply); });
}

void LoopbackHttpServer::replyOnce(const std::string& path, Reply reply) {
  state_->change([&] { state_->once[path].push_back(std::move(reply)); });
}

void LoopbackHttpServer::hold(const std::string& path) {
  state_->change([&] { state_->held.insert(path); });
}

void LoopbackHttpServer::release(const std::string& path) {
  state_->change([&] { state_->held.erase(path); });
}

// Returns copies, which stay valid while further requests arrive. An empty path filters nothing.
std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::requests(const std::string& path) const {
  const std::lock_guard lock(state_->mutex);
  std::vector<Request> found = state_->requests;
  std::erase_if(found, [&](const Request& request) { return !path.empty() && request.path != path; });
  return found;
}

std::vector<std::string> LoopbackHttpServer::paths() const {
  std::vector<std::string> paths;
  for (const Request& request : requests()) paths.push_back(request.path);
  return paths;
}

bool LoopbackHttpServer::waitForRequests(size_t count) const {
  std::unique_lock lock(state_->mutex);
  // Counts the requests for all paths since the start, not those that came after the call.
  return state_->changed.wait_for(lock, kPatience, [&] { return state_->requests.size() >= count; });
}

void finishHttpRequests() {
  // Asked again after each round, because a callback may have sent another request. There is no
  // deadline here, so a held path calls for finishHttpRequestsUntil() instead.
  while (engine::http().pendingCount() > 0) {
    engine::http().waitForTransfers();
    engine::scheduler().runPosted();
  }
}

bool finishHttpRequestsUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  // The condition is tested before the deadline, so one that already holds returns true without
  // running any callback.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
    engine::scheduler().runPosted();
  }
  return true;
}
