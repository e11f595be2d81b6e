#include "Engine/core/Http.h"

#include <curl/curl.h>
#include <openssl/crypto.h>
#include <strings.h>

#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "Engine/core/Cores.h"
#include "Engine/core/Log.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Scheduler.h"
#include "Engine/core/Threads.h"

namespace engine {
namespace {

constexpr long MaxRedirects = 8;
// How long a worker of immediate requests stays for another before its thread ends, while another waits too.
constexpr std::chrono::seconds IdleWorkerLinger{30};
constexpr const char* AllowedProtocols = "http,https";
constexpr std::string_view SetCookieHeader = "set-cookie:";

using Handle = std::unique_ptr<CURL, void (*)(CURL*)>;
using TextList = std::unique_ptr<curl_slist, void (*)(curl_slist*)>;

TextList makeList(const std::vector<std::string>& lines) {
  curl_slist* list = nullptr;
  for (const std::string& line : lines) {
    if (!line.empty()) list = curl_slist_append(list, line.c_str());
  }
  return {list, curl_slist_free_all};
}

// What all transfers have in common: cookies and TLS sessions. Made as the first transfer starts, on a worker, which
// loads the web's library then rather than as the program starts; cookies restored before that wait for it.
class Share {
 public:
  ~Share() {
    if (share_) curl_share_cleanup(share_);
  }

  Handle newHandle() {
    std::call_once(made_, [this] {
      curl_global_init(CURL_GLOBAL_DEFAULT);
      share_ = curl_share_init();
      curl_share_setopt(share_, CURLSHOPT_USERDATA, this);
      curl_share_setopt(share_, CURLSHOPT_LOCKFUNC, &Share::lock);
      curl_share_setopt(share_, CURLSHOPT_UNLOCKFUNC, &Share::unlock);
      curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
      curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
      std::optional<std::string> restored;
      {
        const std::lock_guard guard(restoring_);
        isMade_ = true;
        restored = std::exchange(restored_, std::nullopt);
      }
      if (restored) fillJar(*restored);
    });
    return handleOnShare();
  }

  // Empties the jar and fills it with saved cookies, one a line.
  void restoreCookies(std::string saved) {
    {
      const std::lock_guard guard(restoring_);
      if (!isMade_) {
        restored_ = std::move(saved);
        return;
      }
    }
    fillJar(saved);
  }

  // The cookies restored, while they wait for the share to be made.
  std::optional<std::string> waitingCookies() {
    const std::lock_guard guard(restoring_);
    return isMade_ ? std::nullopt : restored_;
  }

 private:
  Handle handleOnShare() const {
    Handle handle(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(handle.get(), CURLOPT_SHARE, share_);
    curl_easy_setopt(handle.get(), CURLOPT_COOKIEFILE, "");  // Reads no file, but without it the jar stays unused.
    return handle;
  }

  void fillJar(const std::string& saved) const {
    const Handle handle = handleOnShare();
    curl_easy_setopt(handle.get(), CURLOPT_COOKIELIST, "ALL");
    std::istringstream lines(saved);
    for (std::string line; std::getline(lines, line);) curl_easy_setopt(handle.get(), CURLOPT_COOKIELIST, line.c_str());
  }

  static void lock(CURL*, curl_lock_data data, curl_lock_access, void* self) {
    static_cast<Share*>(self)->mutexes_[data].lock();
  }
  static void unlock(CURL*, curl_lock_data data, void* self) { static_cast<Share*>(self)->mutexes_[data].unlock(); }

  std::once_flag made_;
  CURLSH* share_ = nullptr;
  std::array<std::mutex, CURL_LOCK_DATA_LAST> mutexes_;
  std::mutex restoring_;
  bool isMade_ = false;
  std::optional<std::string> restored_;
};

// One request on its way, on a worker thread.
class Transfer {
 public:
  Transfer(const HttpRequest& request, const std::atomic<bool>& abandoned) : request_(request), abandoned_(abandoned) {}

  // Whether an answer, or one that redirected here, set a cookie.
  bool setCookies() const { return setCookies_; }

  HttpResponse perform(CURL* curl) {
    if (!isHttpUrl(request_.url)) return {.error = "not an http or https address"};
    const TextList headers = makeList(request_.headers);
    const TextList resolve = makeList({request_.resolve});
    configure(curl);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_RESOLVE, resolve.get());

    if (const CURLcode result = curl_easy_perform(curl)) {
      response_.error = result == CURLE_WRITE_ERROR ? "the answer is too large" : curl_easy_strerror(result);
      response_.body.clear();
    }
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response_.status);
    response_.contentType = infoText(curl, CURLINFO_CONTENT_TYPE);
    response_.finalUrl = infoText(curl, CURLINFO_EFFECTIVE_URL);
    return std::move(response_);
  }

 private:
  // Sets every option that an earlier request may have set: the handle is used again, to keep its connections.
  void configure(CURL* curl) {
    curl_easy_setopt(curl, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, AllowedProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, AllowedProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request_.connectTimeout * 1000));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request_.transferTimeout * 1000));
    curl_easy_setopt(curl, CURLOPT_DNS_CACHE_TIMEOUT, static_cast<long>(request_.dnsCacheSeconds));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::onBytes);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Transfer::onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    if (request_.method == HttpRequest::Method::Post) {
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request_.body.data());
    } else {
      curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }
  }

  static size_t onBytes(char* bytes, size_t, size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    if (transfer.response_.body.size() + count > transfer.request_.maxBodyBytes) return 0;
    transfer.response_.body.append(bytes, count);
    return count;
  }

  static size_t onHeader(char* line, size_t, size_t count, void* self) {
    if (count >= SetCookieHeader.size() && strncasecmp(line, SetCookieHeader.data(), SetCookieHeader.size()) == 0) {
      static_cast<Transfer*>(self)->setCookies_ = true;
    }
    return count;
  }

  static int onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(self)->abandoned_;
  }

  static std::string infoText(CURL* curl, CURLINFO info) {
    const char* text = nullptr;
    curl_easy_getinfo(curl, info, &text);
    return text ? text : "";
  }

  const HttpRequest& request_;
  const std::atomic<bool>& abandoned_;
  HttpResponse response_;
  bool setCookies_ = false;
};

}  // namespace

// Callbacks never leave the main thread, as they may hold counted objects: workers know them by number.
struct HttpClient::State : std::enable_shared_from_this<State> {
  struct Job {
    int number;
    HttpRequest request;
  };

  Share share;
  std::atomic<bool> abandoned{false};
  std::atomic<unsigned> cookieChanges{0};
  std::unordered_map<int, Callback> callbacks;
  int lastNumber = 0;
  std::string resolveEntry;

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Job> queue;
  // Where a worker of immediate requests waits for its next one: a request is handed to one of them by name, and only
  // that worker is woken for it.
  struct Place {
    std::optional<Job> job;
    std::condition_variable woken;
  };
  // The places of the workers that wait, the last to wait at the back. The worker and its place leave together.
  std::vector<std::shared_ptr<Place>> waiting;
  int transferring = 0;
  std::atomic<int> outside{0};
  int workers = 0;
  bool queueHasWorker = false;
  // The thread whose requests wait to be handed over, and those requests, with whether each is immediate. Only that
  // thread touches them.
  std::thread::id holder;
  std::vector<std::pair<Job, bool>> held;

  Job accept(HttpRequest request, Callback done) {
    if (request.resolve.empty()) request.resolve = resolveEntry;
    callbacks[++lastNumber] = std::move(done);
    const std::lock_guard lock(mutex);
    ++transferring;
    return {lastNumber, std::move(request)};
  }

  // A request of the holding thread waits for handOver(); any other goes to a worker at once.
  void pass(Job job, bool immediate) {
    if (std::this_thread::get_id() == holder) {
      held.emplace_back(std::move(job), immediate);
    } else {
      give(std::move(job), immediate);
    }
  }

  void give(Job job, bool immediate) {
    if (!immediate) {
      update([&] { queue.push_back(std::move(job)); });
      if (!std::exchange(queueHasWorker, true) && !startWorker([this](CURL* curl) { serveQueue(curl); })) {
        queueHasWorker = false;
        std::deque<Job> failed;
        update([&] { failed = std::exchange(queue, {}); });
        for (const Job& each : failed) failWithoutThread(each.number);
      }
      return;
    }
    {
      // To the last to wait, whose thread is the likeliest to be warm.
      const std::lock_guard lock(mutex);
      if (!waiting.empty()) {
        const std::shared_ptr<Place> place = std::move(waiting.back());
        waiting.pop_back();
        place->job = std::move(job);
        place->woken.notify_one();
        return;
      }
    }
    const int number = job.number;
    if (!startWorker(
            [this, job = std::move(job)](CURL* curl) { serveImmediately(&job, std::make_shared<Place>(), curl); }))
      failWithoutThread(number);
  }

  // A worker to wait for the next request, whose place is among those waiting as soon as its thread has started. None
  // when no thread can be started.
  void startWaitingWorker() {
    const auto place = std::make_shared<Place>();
    if (!startWorker([this, place](CURL* curl) { serveImmediately(nullptr, place, curl); })) return;
    update([&] {
      waiting.push_back(place);
      // Told nothing by a shutdown that came first.
      if (abandoned) place->woken.notify_one();
    });
  }

  // False when the system has no room for another thread.
  bool startWorker(std::function<void(CURL*)> work) {
    update([this] { ++workers; });
    try {
      const cores::Anywhere anywhere;
      threads::startDetached([self = shared_from_this(), work = std::move(work)] {
        work(self->share.newHandle().get());
        // What the cryptography library keeps for this thread is let go of as the thread ends, unless the library
        // has cleaned up first, as it does at the program's exit: once the last worker is counted off, the program
        // may exit before this thread has ended. It is let go of before.
        OPENSSL_thread_stop();
        self->update([&] { --self->workers; });
      });
      return true;
    } catch (const std::system_error& failure) {
      log::warning("Http >>> cannot start a worker: %s", failure.what());
      update([this] { --workers; });
      return false;
    }
  }

  // A request that no thread could take fails as a transfer that never got an answer, in the next frame.
  void failWithoutThread(int number) {
    HttpResponse response;
    response.error = "no thread could be started for the transfer";
    scheduler().post([weak = weak_from_this(), number, response = std::move(response)] {
      if (const auto self = weak.lock()) self->deliver(number, response);
    });
    update([this] { --transferring; });
  }

  void serveQueue(CURL* curl) {
    while (true) {
      std::unique_lock lock(mutex);
      changed.wait(lock, [this] { return abandoned || !queue.empty(); });
      if (abandoned) return;
      const Job job = std::move(queue.front());
      queue.pop_front();
      lock.unlock();
      run(job, curl);
    }
  }

  // After its request, a worker of immediate requests waits a while in its place for the next, so that a burst of them
  // starts no thread each. A request is handed only to a worker that waits, never to one that is busy, and only that
  // worker takes it. One worker always waits once one has run: the last to wait stays, and one that is handed the
  // request of the last waiting place starts another to wait in its stead, so that the main thread, which hands the
  // requests over, seldom has to start a thread (which costs it more than the rest of a frame).
  void serveImmediately(const Job* first, const std::shared_ptr<Place>& place, CURL* curl) {
    if (first) run(*first, curl, place);
    std::unique_lock lock(mutex);
    while (true) {
      const bool handed = place->woken.wait_for(lock, IdleWorkerLinger, [&] { return abandoned || place->job; });
      if (abandoned || (!handed && waiting.size() > 1)) break;
      if (!handed) continue;
      const Job job = std::move(*std::exchange(place->job, std::nullopt));
      const bool noneWaits = waiting.empty();
      lock.unlock();
      if (noneWaits) startWaitingWorker();
      run(job, curl, place);
      lock.lock();
    }
    std::erase(waiting, place);
  }

  // A worker that waits for more after this request takes its place among those waiting as soon as it is done with it.
  void run(const Job& job, CURL* curl, const std::shared_ptr<Place>& waitsIn = nullptr) {
    Transfer transfer(job.request, abandoned);
    HttpResponse response = transfer.perform(curl);
    if (job.request.prepare) response.prepared = job.request.prepare(response);
    // Counted once the jar holds them, and before the answer reaches the main thread.
    if (transfer.setCookies()) ++cookieChanges;
    scheduler().post([weak = weak_from_this(), number = job.number, response = std::move(response)] {
      if (const auto self = weak.lock()) self->deliver(number, response);
    });
    update([&] {
      --transferring;
      if (waitsIn) waiting.push_back(waitsIn);
    });
  }

  void deliver(int number, const HttpResponse& response) {
    if (auto entry = callbacks.extract(number); entry && entry.mapped()) entry.mapped()(response);
  }

  void update(const std::function<void()>& change) {
    const std::lock_guard lock(mutex);
    change();
    changed.notify_all();
  }

  void waitUntilZero(const int& counter) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return counter == 0; });
  }
};

HttpClient::HttpClient() : state_(std::make_shared<State>()) {}

HttpClient::~HttpClient() { shutDown(); }

void HttpClient::shutDown() {
  // Requests still held are abandoned with the rest; they never reached a worker.
  state_->update([this] {
    state_->transferring -= static_cast<int>(state_->held.size());
    state_->held.clear();
    state_->abandoned = true;
    for (const auto& place : state_->waiting) place->woken.notify_one();
  });
  state_->waitUntilZero(state_->workers);
  state_->callbacks.clear();
}

void HttpClient::send(HttpRequest request, Callback done) {
  State& state = *state_;
  if (state.abandoned) return;
  state.pass(state.accept(std::move(request), std::move(done)), false);
}

void HttpClient::sendImmediately(HttpRequest request, Callback done) {
  State& state = *state_;
  if (state.abandoned) return;
  state.pass(state.accept(std::move(request), std::move(done)), true);
}

void HttpClient::holdRequestsOfThisThread() { state_->holder = std::this_thread::get_id(); }

void HttpClient::handOver() {
  State& state = *state_;
  if (state.held.empty() || std::this_thread::get_id() != state.holder) return;
  for (auto& [job, immediate] : std::exchange(state.held, {})) state.give(std::move(job), immediate);
}

void HttpClient::stopHolding() {
  handOver();
  if (std::this_thread::get_id() == state_->holder) state_->holder = {};
}

void HttpClient::setResolveEntry(std::string entry) { state_->resolveEntry = std::move(entry); }

int HttpClient::pendingCount() const { return static_cast<int>(state_->callbacks.size()); }

void HttpClient::waitForTransfers() {
  handOver();
  if (pendingCount() > 0 || state_->outside > 0) state_->waitUntilZero(state_->transferring);
}

void HttpClient::beginOutsideTransfer() {
  state_->update([this] {
    ++state_->transferring;
    ++state_->outside;
  });
}

void HttpClient::endOutsideTransfer() {
  state_->update([this] {
    --state_->transferring;
    --state_->outside;
  });
}

std::string HttpClient::cookies() const {
  if (std::optional<std::string> waiting = state_->share.waitingCookies()) return *std::move(waiting);
  curl_slist* lines = nullptr;
  curl_easy_getinfo(state_->share.newHandle().get(), CURLINFO_COOKIELIST, &lines);
  const TextList owner(lines, curl_slist_free_all);
  std::string saved;
  for (; lines; lines = lines->next) saved.append(lines->data) += '\n';
  return saved;
}

unsigned HttpClient::cookieChanges() const { return state_->cookieChanges; }

void HttpClient::setCookies(std::string_view saved) {
  ++state_->cookieChanges;
  state_->share.restoreCookies(std::string(saved));
}

HttpClient& http() { return immortal<HttpClient>(); }

std::string urlEncode(std::string_view text) {
  constexpr char Digits[] = "0123456789ABCDEF";
  std::string encoded;
  for (const unsigned char byte : text) {
    if (byte < 0x80 && (std::isalnum(byte) || std::string_view("-._~").find(byte) != std::string_view::npos)) {
      encoded += static_cast<char>(byte);
    } else {
      encoded += {'%', Digits[byte >> 4], Digits[byte & 15]};
    }
  }
  return encoded;
}

std::string urlDecode(std::string_view text, bool plusIsBlank) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    if (text[i] == '%' && i + 2 < text.size() &&
        std::from_chars(&text[i] + 1, &text[i] + 3, byte, 16).ptr == &text[i] + 3) {
      decoded += static_cast<char>(byte);
      i += 2;
    } else {
      decoded += plusIsBlank && text[i] == '+' ? ' ' : text[i];
    }
  }
  return decoded;
}

bool isHttpUrl(std::string_view url) {
  const auto startsWith = [url](std::string_view scheme) {
    return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
  };
  return (startsWith("http://") || startsWith("https://")) && url.find('\0') == std::string_view::npos;
}

}  // namespace engine
