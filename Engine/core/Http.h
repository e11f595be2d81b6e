#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HttpResponse;

struct HttpRequest {
  enum class Method { Get, Post };

  std::string url;
  Method method = Method::Get;
  std::string body;                  // Sent as a form unless a header names another type.
  std::vector<std::string> headers;  // "Name: value"
  std::string resolve;               // "host:port:address", to use instead of asking DNS.
  float connectTimeout = 30;
  float transferTimeout = 60;
  int dnsCacheSeconds = 60;
  size_t maxBodyBytes = 16 << 20;
  // Run on the worker once the answer is in, before it goes to the main thread, so that what can be made of it alone,
  // such as its parse, holds up no frame. What it gives reaches the callback as the answer's `prepared`.
  std::function<std::any(const HttpResponse&)> prepare;
};

struct HttpResponse {
  long status = 0;  // 0 when no answer came.
  std::string body;
  std::string contentType;
  std::string finalUrl;  // After redirects.
  std::string error;     // Why the transfer failed; empty when it did not.
  std::any prepared;     // What the request's `prepare` made of the answer.

  bool succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

// Fetches http and https addresses on worker threads. Every request is answered exactly once, on the main thread.
class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  HttpClient();
  ~HttpClient();

  // Abandons the requests in flight and all later ones, whose callbacks are not called, and ends the workers.
  void shutDown();

  // Behind the earlier requests, on the one queue.
  void send(HttpRequest request, Callback done);
  // At once, on a worker of its own.
  void sendImmediately(HttpRequest request, Callback done);

  // The requests that the calling thread sends from now on wait until it hands them over, which the thread that runs
  // the frames does once a frame, after drawing: waking a worker costs a frame several microseconds, and more when the
  // worker takes the frame's processor. waitForTransfers() and shutDown() deal with held requests too.
  void holdRequestsOfThisThread();
  void handOver();
  // The holding thread hands over what it holds and holds no more.
  void stopHolding();

  // For all later requests that have no `resolve` of their own.
  void setResolveEntry(std::string entry);

  // Requests whose callback has not run yet.
  int pendingCount() const;
  // Blocks until every request has been transferred. The callbacks run with the next frame.
  void waitForTransfers();
  // Counts a transfer made elsewhere, such as a download streamed to a file, which waitForTransfers() then waits for
  // too. Any thread.
  void beginOutsideTransfer();
  void endOutsideTransfer();

  // The one cookie jar of all workers, as text to keep between runs. Setting replaces all cookies.
  std::string cookies() const;
  void setCookies(std::string_view saved);
  // Grows with every answer that sets a cookie and with every setting of the jar: while it stays, so do the cookies,
  // but for those that expire. Reading them takes a while.
  unsigned cookieChanges() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// The client of the program.
HttpClient& http();

// Percent-encodes all but letters, digits and "-._~".
std::string urlEncode(std::string_view text);
// Undoes percent-encoding; in a form, "+" also stands for a blank.
std::string urlDecode(std::string_view text, bool plusIsBlank = false);
bool isHttpUrl(std::string_view url);

}  // namespace engine
