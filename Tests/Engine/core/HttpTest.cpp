#include "Engine/core/Http.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <any>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Engine/core/Scheduler.h"
#include "Engine/core/Threads.h"
#include "Tests/support/LoopbackHttpServer.h"

using namespace engine;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using namespace std::chrono_literals;

namespace {

HttpResponse fetch(HttpRequest request) {
  HttpResponse answer;
  http().send(std::move(request), [&answer](const HttpResponse& response) { answer = response; });
  finishHttpRequests();
  return answer;
}

std::set<std::string> threadIds() {
  std::set<std::string> ids;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ids.insert(entry.path().filename());
  return ids;
}

// As the system lists it: 'R' when running, 'S' when asleep.
char threadState(const std::string& id) {
  std::ifstream stat("/proc/self/task/" + id + "/stat");
  const std::string line(std::istreambuf_iterator<char>(stat), {});
  const size_t nameEnd = line.rfind(')');
  return nameEnd != std::string::npos && nameEnd + 2 < line.size() ? line[nameEnd + 2] : '?';
}

// Holds the given threads of this process in a signal handler, where they do nothing else, until each is let go.
class ThreadStall {
 public:
  explicit ThreadStall(const std::vector<pid_t>& threads) {
    struct sigaction action {};
    action.sa_handler = &ThreadStall::hold;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGUSR2, &action, &previous_);
    count_ = std::min(threads.size(), Most);
    for (size_t i = 0; i < count_; ++i) {
      held_[i] = true;
      ids_[i] = threads[i];
    }
    for (size_t i = 0; i < count_; ++i) syscall(SYS_tgkill, getpid(), threads[i], SIGUSR2);
    while (inside_ < static_cast<int>(count_)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~ThreadStall() {
    letGoAll();
    while (inside_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    sigaction(SIGUSR2, &previous_, nullptr);
    for (auto& id : ids_) id = 0;
  }

  void letGo(pid_t thread) {
    for (size_t i = 0; i < count_; ++i) {
      if (ids_[i] == thread) held_[i] = false;
    }
  }
  void letGoAll() {
    for (auto& held : held_) held = false;
  }

 private:
  static constexpr size_t Most = 8;

  static void hold(int) {
    const int savedErrno = errno;
    const auto self = static_cast<pid_t>(syscall(SYS_gettid));
    for (size_t i = 0; i < Most; ++i) {
      if (ids_[i] != self) continue;
      ++inside_;
      const timespec pause{0, 1'000'000};
      while (held_[i]) nanosleep(&pause, nullptr);
      --inside_;
    }
    errno = savedErrno;
  }

  static inline std::array<std::atomic<pid_t>, Most> ids_{};
  static inline std::array<std::atomic<bool>, Most> held_{};
  static inline std::atomic<int> inside_{0};
  size_t count_ = 0;
  struct sigaction previous_ {};
};

// Sends a request whose worker begins late, and makes the program's exit fail when that request is still on its way.
void sendARequestThatBeginsLate() {
  static std::atomic<bool> answered = false;
  std::atexit([] {
    if (answered) return;
    std::fputs("a request was on its way as the program exited\n", stderr);
    std::_Exit(5);
  });
  static LoopbackHttpServer* const server = new LoopbackHttpServer;  // Kept through the exit.
  server->replyToOthers("answer");
  threads::startedLagMilliseconds() = 200;
  http().sendImmediately({.url = server->url("/late"),
                          .prepare =
                              [](const HttpResponse&) {
                                answered = true;
                                return std::any();
                              }},
                         [](const HttpResponse&) {});
}

}  // namespace

// Runs the test named again as a program of its own, told so by the setting below; its exit status, or -1 when it
// did not exit.
constexpr std::string_view AloneSetting = "GOUJI_TEST_RUN_ALONE";

bool runsAlone() { return std::getenv(std::string(AloneSetting).c_str()) != nullptr; }

int exitStatusRunAlone(const std::string& test) {
  const std::string program = std::filesystem::read_symlink("/proc/self/exe");
  const std::string filter = "--gtest_filter=" + test;
  const std::string alone = std::string(AloneSetting) + "=1";
  std::vector<char*> arguments = {const_cast<char*>(program.c_str()), const_cast<char*>(filter.c_str()), nullptr};
  std::vector<char*> environment = {const_cast<char*>(alone.c_str())};
  for (char** each = environ; *each; ++each) environment.push_back(*each);
  environment.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program.c_str(), &quiet, nullptr, arguments.data(), environment.data());
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// A test program ends as the game does: the requests on their way end, and their workers with them, before the program
// exits, since the libraries that the workers use clean up as it exits (the cryptography library frees its locks, and a
// worker setting up the web's library then crashes in them). Run alone, the test sends a request and ends.
TEST(HttpExit, AProgramEndsWithNoRequestOnItsWay) {
  if (runsAlone()) {
    sendARequestThatBeginsLate();
    return;
  }
  EXPECT_EQ(exitStatusRunAlone("HttpExit.AProgramEndsWithNoRequestOnItsWay"), 0);
}

// A worker counted off may still be ending as the program exits and the cryptography library cleans up: what that
// library keeps for the worker's thread is let go of before it is counted off, or it is lost, which the leak check of
// the program run alone reports in its exit status.
TEST(HttpExit, AWorkerStillEndingAsTheProgramExitsLeavesNothingOfItsOwn) {
  if (!runsAlone()) {
    EXPECT_EQ(exitStatusRunAlone("HttpExit.AWorkerStillEndingAsTheProgramExitsLeavesNothingOfItsOwn"), 0);
    return;
  }
  threads::endingLagMilliseconds() = 100;
  {
    // Refused for its certificate, after the cryptography library has kept a record of the refusal for the thread.
    // The server's own threads end with it.
    LoopbackHttpServer server(LoopbackHttpServer::Security::SelfSignedCertificate);
    server.replyToOthers("answer");
    ASSERT_FALSE(fetch({.url = server.url("/ends")}).succeeded());
  }
  http().shutDown();
  // As at the exit, while the worker's thread has yet to end.
  const auto cleanUp = reinterpret_cast<void (*)()>(dlsym(RTLD_DEFAULT, "OPENSSL_cleanup"));
  ASSERT_NE(cleanUp, nullptr);
  cleanUp();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

TEST(Http, ASilentServerTimesOutAndTheQueueMovesOn) {
  LoopbackHttpServer server;
  server.replyToOthers("answer");
  server.hold("/silent");
  const HttpResponse late = fetch({.url = server.url("/silent"), .transferTimeout = 0.2f});
  EXPECT_FALSE(late.succeeded());
  EXPECT_THAT(late.error, HasSubstr("Timeout"));
  EXPECT_EQ(fetch({.url = server.url("/next")}).body, "answer");
}

TEST(Http, AnUntrustedCertificateIsRefusedBeforeAnythingIsSent) {
  LoopbackHttpServer server(LoopbackHttpServer::Security::SelfSignedCertificate);
  server.replyToOthers("answer");
  const HttpResponse response = fetch({.url = server.url("/login")});
  EXPECT_FALSE(response.succeeded());
  EXPECT_THAT(response.error, HasSubstr("certificate"));
  EXPECT_THAT(server.paths(), testing::IsEmpty());
}

TEST(Http, RefusesOtherSchemesAndOversizedAnswers) {
  EXPECT_FALSE(fetch({.url = "file:///etc/hostname"}).succeeded());

  LoopbackHttpServer server;
  server.replyToOthers(std::string(1001, 'x'));
  EXPECT_TRUE(fetch({.url = server.url("/"), .maxBodyBytes = 1001}).succeeded());
  EXPECT_FALSE(fetch({.url = server.url("/"), .maxBodyBytes = 1000}).succeeded());
}

TEST(Http, AnAnswerIsPreparedOnTheWorkerAndReachesTheCallbackWithIt) {
  LoopbackHttpServer server;
  server.replyToOthers("answer");
  const std::thread::id main = std::this_thread::get_id();
  const auto preparing = [main](const HttpResponse& response) {
    return std::any(std::pair(std::this_thread::get_id() != main, response.succeeded() ? response.body : "failed"));
  };
  for (const auto& [url, made] :
       {std::pair(server.url("/"), "answer"), std::pair(std::string("file:///x"), "failed")}) {
    const HttpResponse response = fetch({.url = url, .prepare = preparing});
    const auto [offMain, seen] = std::any_cast<std::pair<bool, std::string>>(response.prepared);
    EXPECT_TRUE(offMain);
    EXPECT_EQ(seen, made);
  }
}

TEST(Http, ImmediateRequestsRunSideBySideAndAWorkerThatIsDoneTakesTheNext) {
  LoopbackHttpServer server;
  server.replyToOthers("answer");
  server.hold("/held");
  // Prepared on the worker, with how many requests that thread has prepared so far, in this test or an earlier one
  // whose worker still waits for more.
  const auto countedOnWorker = [](const HttpResponse& response) {
    thread_local int prepared = 0;
    return std::any(std::pair(response.body, ++prepared));
  };
  std::vector<std::pair<std::string, int>> answers;
  const auto keep = [&answers](const HttpResponse& response) {
    answers.push_back(std::any_cast<std::pair<std::string, int>>(response.prepared));
  };

  http().sendImmediately({.url = server.url("/held"), .prepare = countedOnWorker}, keep);
  ASSERT_TRUE(server.waitForRequests(1));
  http().sendImmediately({.url = server.url("/next"), .prepare = countedOnWorker}, keep);
  // Answered while the first is held.
  ASSERT_TRUE(finishHttpRequestsUntil([&answers] { return !answers.empty(); }));
  EXPECT_EQ(answers[0].first, "answer");

  server.release("/held");
  finishHttpRequests();
  ASSERT_EQ(answers.size(), 2u);
  // Each of the two workers now waits, and takes one of the next two rather than a new thread each.
  for (const char* path : {"/again", "/more"}) {
    http().sendImmediately({.url = server.url(path), .prepare = countedOnWorker}, keep);
  }
  finishHttpRequests();
  ASSERT_EQ(answers.size(), 4u);
  for (size_t i = 2; i < 4; ++i) EXPECT_GE(answers[i].second, 2) << i;
}

// A worker that starts to wait in the last waiting place, while the workers handed requests before it have yet to
// wake, takes none of theirs: each request is served by the worker it was handed to.
TEST(Http, EachRequestHandedToAWaitingWorkerIsServedByIt) {
  constexpr size_t Workers = 3;
  LoopbackHttpServer server;
  server.replyToOthers("answer");
  std::vector<pid_t> servedBy;
  const auto preparedOn = [](const HttpResponse&) { return std::any(gettid()); };
  const auto keep = [&servedBy](const HttpResponse& response) {
    servedBy.push_back(std::any_cast<pid_t>(response.prepared));
  };
  // Rounds, for a loaded machine that is slow to run the started worker before the others are let go.
  for (size_t round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    HttpClient client;
    const auto finish = [&] {
      client.waitForTransfers();
      scheduler().runPosted();
    };
    // As many workers as requests held side by side, each then waiting for another.
    servedBy.clear();
    server.hold("/held");
    for (size_t i = 0; i < Workers; ++i)
      client.sendImmediately({.url = server.url("/held"), .prepare = preparedOn}, keep);
    ASSERT_TRUE(server.waitForRequests((2 * round + 1) * Workers));
    server.release("/held");
    finish();
    const std::set<pid_t> waiting(servedBy.begin(), servedBy.end());
    ASSERT_EQ(waiting.size(), Workers);
    servedBy.clear();

    // Each is handed a request while it cannot wake. One is let go, takes the last waiting place and starts a worker
    // to wait in it, and the others wake only once that one has chosen, which it has once it sleeps: in its wait, or
    // in the transfer of a request that it should not have taken.
    const std::set<std::string> before = threadIds();
    ThreadStall stall(std::vector(waiting.begin(), waiting.end()));
    for (size_t i = 0; i < Workers; ++i)
      client.sendImmediately({.url = server.url("/next"), .prepare = preparedOn}, keep);
    stall.letGo(*waiting.begin());
    ASSERT_TRUE(server.waitForRequests((2 * round + 1) * Workers + 1));
    const auto startedWorkerSleeps = [&] {
      return std::ranges::any_of(threadIds(),
                                 [&](const std::string& id) { return !before.contains(id) && threadState(id) == 'S'; });
    };
    for (int i = 0; i < 5000 && !startedWorkerSleeps(); ++i) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(startedWorkerSleeps());
    std::this_thread::sleep_for(50ms);
    stall.letGoAll();
    finish();
    ASSERT_EQ(servedBy.size(), Workers);
    for (const pid_t worker : servedBy) EXPECT_TRUE(waiting.contains(worker)) << "served by the worker started after";
  }
}

// Starting a thread costs the frame that sends a request more than the rest of that frame, so the main thread should
// find a worker waiting whenever one has run before.
TEST(Http, AWorkerThatTakesTheLastWaitingPlaceLeavesAnotherWaiting) {
  const auto preparedOn = [](const HttpResponse&) { return std::any(std::to_string(gettid())); };
  LoopbackHttpServer server;
  server.replyToOthers("answer");
  server.hold("/held");
  std::vector<std::string> workers;
  const auto keep = [&workers](const HttpResponse& response) {
    workers.push_back(std::any_cast<std::string>(response.prepared));
  };
  {
    // A client of its own, so that no worker of an earlier test waits for it.
    HttpClient client;
    const auto finish = [&] {
      client.waitForTransfers();
      scheduler().runPosted();
    };
    client.sendImmediately({.url = server.url("/first"), .prepare = preparedOn}, keep);
    finish();
    // The one waiting worker takes this, and another then waits in its place.
    client.sendImmediately({.url = server.url("/held"), .prepare = preparedOn}, keep);
    ASSERT_TRUE(server.waitForRequests(2));
    const std::set<std::string> before = threadIds();
    client.sendImmediately({.url = server.url("/next"), .prepare = preparedOn}, keep);
    ASSERT_TRUE(finishHttpRequestsUntil([&workers] { return workers.size() == 2; }));
    EXPECT_TRUE(before.contains(workers[1])) << "answered on a thread started for it";
    server.release("/held");
    finish();
  }
  EXPECT_EQ(workers.size(), 3u);
}

// Waking a worker costs the frame that sends a request, so the thread that runs the frames holds its requests until the
// frame is drawn.
TEST(Http, HeldRequestsLeaveWhenHandedOverOrWaitedFor) {
  LoopbackHttpServer server;
  server.replyToOthers("answer");
  HttpClient client;
  client.holdRequestsOfThisThread();
  int answered = 0;
  const auto count = [&answered](const HttpResponse& response) { answered += response.body == "answer"; };
  const auto finish = [&] {
    client.waitForTransfers();
    scheduler().runPosted();
  };

  client.send({.url = server.url("/queued")}, count);
  client.sendImmediately({.url = server.url("/immediate")}, count);
  std::this_thread::sleep_for(100ms);
  EXPECT_THAT(server.paths(), IsEmpty());
  EXPECT_EQ(client.pendingCount(), 2);
  client.handOver();
  ASSERT_TRUE(server.waitForRequests(2));
  finish();
  EXPECT_EQ(answered, 2);

  // A wait for the transfers would otherwise wait for ever.
  client.send({.url = server.url("/waited")}, count);
  finish();
  EXPECT_EQ(answered, 3);

  // One still held when the client shuts down goes nowhere, and nothing waits for it.
  client.send({.url = server.url("/dropped")}, count);
  client.shutDown();
  client.waitForTransfers();
  EXPECT_THAT(server.paths(), UnorderedElementsAre("/queued", "/immediate", "/waited"));
}

// With no room for another thread, each request that needed one fails as a transfer that got no answer; the program
// goes on, and so do the requests once threads can be had again.
TEST(Http, ARequestThatNoThreadCanTakeFailsAlone) {
  LoopbackHttpServer server;
  server.replyToOthers("answer");
  HttpClient client;
  std::vector<HttpResponse> answers;
  const auto keep = [&answers](const HttpResponse& response) { answers.push_back(response); };
  const auto finish = [&] {
    client.waitForTransfers();
    scheduler().runPosted();
  };
  threads::refusesStarts() = true;
  for (int i = 0; i < 3; ++i) {
    client.sendImmediately({.url = server.url("/immediate")}, keep);
    client.send({.url = server.url("/queued")}, keep);
  }
  finish();
  threads::refusesStarts() = false;
  ASSERT_EQ(answers.size(), 6u);
  for (const HttpResponse& answer : answers) {
    EXPECT_FALSE(answer.succeeded());
    EXPECT_THAT(answer.error, HasSubstr("thread"));
  }
  EXPECT_THAT(server.paths(), IsEmpty());

  answers.clear();
  client.sendImmediately({.url = server.url("/immediate")}, keep);
  client.send({.url = server.url("/queued")}, keep);
  finish();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].body + answers[1].body, "answeranswer");

  // The worker that waits takes the first, but cannot start another to wait in its stead: the second fails.
  answers.clear();
  threads::refusesStarts() = true;
  server.hold("/taken");
  client.sendImmediately({.url = server.url("/taken")}, keep);
  EXPECT_TRUE(server.waitForRequests(3));
  client.sendImmediately({.url = server.url("/after")}, keep);
  server.release("/taken");
  finish();
  threads::refusesStarts() = false;
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_THAT(answers[0].error, HasSubstr("thread"));
  EXPECT_EQ(answers[1].body, "answer");
  EXPECT_THAT(server.paths(), testing::Not(testing::Contains("/after")));
}

// A client makes what its transfers share, and loads the web's library, as its first transfer starts: cookies restored
// before then are kept for it, told back as they were, and go with the first request.
TEST(Http, CookiesRestoredBeforeTheFirstTransferGoWithIt) {
  LoopbackHttpServer server;
  server.replyToOthers("answer");
  HttpClient client;
  const std::string saved = "127.0.0.1\tFALSE\t/\tFALSE\t0\tseat\tnorth\n";
  client.setCookies(saved);
  EXPECT_EQ(client.cookies(), saved);
  client.sendImmediately({.url = server.url("/first")}, [](const HttpResponse&) {});
  client.waitForTransfers();
  scheduler().runPosted();
  ASSERT_EQ(server.requests("/first").size(), 1u);
  EXPECT_EQ(server.requests("/first")[0].cookie, "seat=north");
  EXPECT_THAT(client.cookies(), HasSubstr("seat\tnorth"));
}
