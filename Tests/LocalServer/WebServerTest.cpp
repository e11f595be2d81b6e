#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <memory>
#include <set>
#include <thread>

#include "Engine/core/Files.h"
#include "Engine/core/ValueFormats.h"
#include "LocalServer/state/Secrets.h"
#include "LocalServer/web/Listener.h"
#include "Tests/LocalServer/WebServerFixture.h"
#include "Tests/support/OwnIds.h"

namespace server {
namespace {

using engine::Value;
using WebServerTest = WebServerFixture;

// A socket of the client's, connecting to a loopback port without waiting.
int knock(int port) {
  const int handle = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  inet_pton(AF_INET, Loopback, &address.sin_addr);
  connect(handle, reinterpret_cast<sockaddr*>(&address), sizeof address);
  return handle;
}

// A client's socket that has sent the start of a request and no more.
int startSlowly(int port) {
  const int client = knock(port);
  pollfd connected{client, POLLOUT, 0};
  poll(&connected, 1, 1000);
  const std::string start = "GET /version/config HTTP/1.1\r\nHost: here\r\n";
  EXPECT_EQ(send(client, start.data(), start.size(), MSG_NOSIGNAL), std::ssize(start));
  return client;
}

// Whether the listener comes to run so many threads within a few seconds.
bool comesTo(const Listener& listener, size_t threads) {
  for (int turn = 0; turn < 500 && listener.threads() != threads; ++turn) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return listener.threads() == threads;
}

// Clients that knock all at once wait in the queue to be accepted: none is turned away, to try again only a second
// later.
TEST(ListenerTest, QueuesManyClientsThatKnockAtOnce) {
  Listener listener;
  const int port = listener.bindTo(Loopback, 0);
  ASSERT_GT(port, 0);
  std::vector<pollfd> clients;
  for (int n = 0; n < 200; ++n) clients.push_back({knock(port), POLLOUT, 0});
  size_t connected = 0;
  for (int turn = 0; turn < 50 && connected < clients.size(); ++turn) {
    poll(clients.data(), clients.size(), 10);
    connected = std::ranges::count_if(clients, [](const pollfd& client) { return client.revents & POLLOUT; });
  }
  EXPECT_EQ(connected, clients.size());
  for (const pollfd& client : clients) close(client.fd);
}

// The threads of a listener that has halted have ended: a later thread given the id of one of them is seen whole by
// the leak check.
TEST(ListenerTest, AHaltedListenersThreadsHideNoLaterThreadFromTheLeakCheck) {
  if (!leakCheckIsBuiltIn()) GTEST_SKIP() << "the leak check is not built in";
  if (runsInOwnIds()) {
    const std::set<pid_t> before = threadsOfThisProcess();
    std::set<pid_t> listeners;
    std::atomic<pid_t> served = 0;
    {
      Listener listener;
      listener.Get("/id", [&served](const httplib::Request&, httplib::Response& response) {
        served = gettid();
        response.status = 204;
      });
      const int port = listener.bindTo(Loopback, 0);
      ASSERT_GT(port, 0);
      listener.start();
      httplib::Client client(Loopback, port);
      const httplib::Result answer = client.Get("/id");
      ASSERT_TRUE(answer);
      EXPECT_EQ(answer->status, 204);
      std::ranges::set_difference(threadsOfThisProcess(), before, std::inserter(listeners, listeners.end()));
    }
    ASSERT_NE(served, 0);
    // Once every thread of the listener has ended, none holds the id given next.
    ASSERT_TRUE(listeners.contains(served));
    while (!std::ranges::all_of(listeners, threadIsGone)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    expectTheLeakCheckToSeeALaterThreadWithTheIdOf(served);
    return;
  }
  const CopyOfTest copy = runThisTestInOwnIds();
  if (copy == CopyOfTest::NoNamespace) GTEST_SKIP() << "no namespace of process ids can be made here";
  EXPECT_EQ(copy, CopyOfTest::Passed);
}

// An answer much longer than the socket takes at once comes whole and in order to a client that reads it late, and
// one with nothing but its head comes too.
TEST(ListenerTest, SendsLongAnswersWholeAndHeadsAlone) {
  Listener listener;
  std::string body(24 << 20, '\0');
  for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>('a' + i * 7 % 26);
  listener.Get("/long", [&body](const httplib::Request&, httplib::Response& response) {
    response.set_content(body, "application/octet-stream");
  });
  listener.Get("/empty", [](const httplib::Request&, httplib::Response& response) { response.status = 204; });
  const int port = listener.bindTo(Loopback, 0);
  ASSERT_GT(port, 0);
  listener.start();

  const auto fetch = [port](const std::string& path) {
    const int client = knock(port);
    pollfd connected{client, POLLOUT, 0};
    poll(&connected, 1, 1000);
    const std::string request = "GET " + path + " HTTP/1.1\r\nHost: here\r\n\r\n";
    EXPECT_EQ(send(client, request.data(), request.size(), MSG_NOSIGNAL), std::ssize(request));
    // The server finds the socket full before the client reads anything.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::string answer;
    std::array<char, 1 << 16> chunk{};
    for (pollfd readable{client, POLLIN, 0}; poll(&readable, 1, 3000) > 0;) {
      const ssize_t count = recv(client, chunk.data(), chunk.size(), 0);
      if (count <= 0) break;
      answer.append(chunk.data(), static_cast<size_t>(count));
    }
    close(client);
    return answer;
  };
  const std::string answer = fetch("/long");
  const size_t start = answer.find("\r\n\r\n");
  ASSERT_NE(start, std::string::npos);
  EXPECT_THAT(answer.substr(0, start), ::testing::StartsWith("HTTP/1.1 200"));
  EXPECT_TRUE(answer.compare(start + 4, std::string::npos, body) == 0) << answer.size() - start - 4 << " bytes";
  EXPECT_THAT(fetch("/empty"), ::testing::StartsWith("HTTP/1.1 204"));
  listener.halt();
}

// Sends a whole request, and gives the status line of the answer.
std::string statusOf(int client, const std::string& path) {
  pollfd connected{client, POLLOUT, 0};
  poll(&connected, 1, 1000);
  const std::string request = "GET " + path + " HTTP/1.1\r\nHost: here\r\n\r\n";
  send(client, request.data(), request.size(), MSG_NOSIGNAL);
  std::string answer;
  std::array<char, 4096> chunk{};
  for (pollfd readable{client, POLLIN, 0}; poll(&readable, 1, 10000) > 0;) {
    const ssize_t count = recv(client, chunk.data(), chunk.size(), 0);
    if (count <= 0) break;
    answer.append(chunk.data(), static_cast<size_t>(count));
  }
  close(client);
  return answer.substr(0, answer.find("\r\n"));
}

// Serves /quick, an empty answer at once, on a loopback port that it gives.
int servesQuickAnswers(Listener& listener) {
  listener.Get("/quick", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("{}", "application/json");
  });
  return listener.bindTo(Loopback, 0);
}

// How long a client waits for a quick answer, which it gets.
std::chrono::steady_clock::duration quickAnswerWait(int port) {
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(statusOf(knock(port), "/quick"), "HTTP/1.1 200 OK");
  return std::chrono::steady_clock::now() - started;
}

// Many quick clients at once are served by the threads waiting at the door from the start, however long each takes
// with its answer, as more threads would only take turns on the processors. One that holds up its thread with work
// that takes long, as a password's hash does, hands its place at the door to another.
TEST(ListenerTest, QuickClientsAreServedByTheThreadsAtTheDoorAndSlowWorkHandsItsPlaceOn) {
  Listener listener;
  listener.Get("/quick", [](const httplib::Request&, httplib::Response& response) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    response.set_content("{}", "application/json");
  });
  listener.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
    Listener::holdsUpThisThread();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    response.set_content("{}", "application/json");
  });
  const int port = listener.bindTo(Loopback, 0);
  ASSERT_GT(port, 0);
  listener.start();
  const size_t atFirst = listener.threads();
  EXPECT_GE(atFirst, Listener::FewestAtTheDoor);
  EXPECT_LE(atFirst, Listener::MostAtTheDoor);

  std::vector<std::thread> clients;
  std::atomic<int> answered = 0;
  for (int n = 0; n < 100; ++n) {
    clients.emplace_back([&] { answered += statusOf(knock(port), "/quick") == "HTTP/1.1 200 OK"; });
  }
  for (std::thread& client : clients) client.join();
  EXPECT_EQ(answered, 100);
  EXPECT_EQ(listener.threads(), atFirst);

  clients.clear();
  for (size_t n = 0; n < Listener::MostAtTheDoor + 2; ++n) {
    clients.emplace_back([port] { statusOf(knock(port), "/slow"); });
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_LT(quickAnswerWait(port), std::chrono::milliseconds(500)) << "waited for the slow ones";
  for (std::thread& client : clients) client.join();
  listener.halt();
}

// A thread started for the door may take a connection before the thread that started it goes on, as it may on a loaded
// machine: the door is not left empty meanwhile, and a quick client still finds a thread there.
TEST(ListenerTest, AThreadThatTakesAConnectionAsItStartsLeavesNoOneAtTheDoorWaiting) {
  Listener listener;
  const int port = servesQuickAnswers(listener);
  ASSERT_GT(port, 0);
  engine::threads::startersLagMilliseconds() = 50;
  const std::shared_ptr<void> lagEnds(nullptr, [](void*) { engine::threads::startersLagMilliseconds() = 0; });
  listener.start();
  std::vector<int> slow;
  for (size_t n = 0; n < Listener::MostAtTheDoor + 4; ++n) {
    slow.push_back(startSlowly(port));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_LT(quickAnswerWait(port), Listener::ReadPatience / 2) << "waited for a slow one to give up";
  for (const int client : slow) close(client);
  listener.halt();
}

// A listener that serves quick answers, started, and the threads that it ran at first.
class StartedListenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    port = servesQuickAnswers(listener);
    ASSERT_GT(port, 0);
    listener.start();
    atFirst = listener.threads();
  }

  Listener listener;
  int port = 0;
  size_t atFirst = 0;
};

// The threads started in place of those that clients keep waiting leave once those clients have gone, though quick
// clients keep the door busy all the while: the listener comes back to the threads it keeps at the door, each time.
TEST_F(StartedListenerTest, ThreadsStartedForSlowClientsLeaveOnceTheyHaveGone) {
  std::atomic<bool> asking = true;
  std::atomic<int> asked = 0;
  std::atomic<int> answered = 0;
  std::vector<std::thread> quick;
  for (int n = 0; n < 4; ++n) {
    quick.emplace_back([&] {
      for (; asking; ++asked) answered += statusOf(knock(port), "/quick") == "HTTP/1.1 200 OK";
    });
  }
  constexpr size_t Slow = 12;
  for (int round = 0; round < 3; ++round) {
    std::vector<int> slow;
    for (size_t n = 0; n < Slow; ++n) slow.push_back(startSlowly(port));
    for (int turn = 0; turn < 500 && listener.threads() < Slow + 1; ++turn) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_GT(listener.threads(), Slow) << "round " << round;
    for (const int client : slow) close(client);
    EXPECT_TRUE(comesTo(listener, atFirst)) << "round " << round << ": " << listener.threads() << " threads";
  }
  asking = false;
  for (std::thread& client : quick) client.join();
  EXPECT_GT(asked, 0);
  EXPECT_EQ(answered, asked);
}

// Clients that keep their threads waiting do not take them all: once no more can be started, a thread gives up on a
// client that would keep it waiting, and a quick client is served at once.
TEST_F(StartedListenerTest, SlowClientsBeyondTheMostThreadsStarveNoQuickOne) {
  std::vector<int> slow;
  for (size_t n = 0; n < Listener::MostThreads + 4; ++n) slow.push_back(startSlowly(port));
  EXPECT_TRUE(comesTo(listener, Listener::MostThreads)) << listener.threads() << " threads";
  EXPECT_LT(quickAnswerWait(port), std::chrono::seconds(1)) << "waited for a slow one to give up";
  for (const int client : slow) close(client);
  EXPECT_TRUE(comesTo(listener, atFirst)) << listener.threads() << " threads";
}

// Clients that send their requests slowly, or never finish them, hold up no one else.
TEST_F(WebServerTest, SlowClientsHoldUpNoQuickOne) {
  const int port = std::stoi(world->webAddress.substr(world->webAddress.rfind(':') + 1));
  std::vector<int> slow;
  for (int n = 0; n < 24; ++n) slow.push_back(startSlowly(port));
  httplib::Client quick(world->webAddress);
  quick.set_read_timeout(3, 0);
  const auto answer = quick.Get("/roominfo");
  ASSERT_TRUE(answer);
  EXPECT_EQ(engine::parseJson(answer->body)["code"].asInt(), -11);
  for (const int client : slow) close(client);
}

// A picture of the package is served as it is and counts as seen; one missing, or no file, is not found.
TEST_F(WebServerTest, ServesThePicturesOfThePackage) {
  const std::string package = engine::files::packageFolder();
  engine::files::setPackageFolder(folder.path() + "package/");
  std::filesystem::create_directories(folder.path() + "package/web");
  std::filesystem::create_directories(folder.path() + "package/family/explain.png");
  ASSERT_TRUE(engine::files::write(folder.path() + "package/web/credit_rules.png", "picture bytes"));
  const struct {
    const char* path;
    int status;
    std::string body;
  } cases[] = {
      {"/pictures/credit_rules.png", 200, "picture bytes"},
      {"/dozez/help.png", 404, ""},
      {"/family/pictures/explain.png", 404, ""},
  };
  for (const auto& [path, status, body] : cases) {
    const httplib::Result answer = httplib::Client(world->webAddress).Get(path);
    ASSERT_TRUE(answer) << path;
    EXPECT_EQ(answer->status, status) << path;
    EXPECT_EQ(answer->body, body) << path;
    EXPECT_EQ(web->takeSeen(path), status == 200) << path;
  }
  engine::files::setPackageFolder(package);
}

TEST_F(WebServerTest, OnlyTheLatestCookieIsAnIdentity) {
  EXPECT_EQ(codeOf("/roominfo"), -11);
  const uint64_t id = logInAsGuest().id;
  EXPECT_EQ(codeOf("/roominfo"), 0);

  const std::string earlier = cookie;
  EXPECT_EQ(logInAsGuest().id, id);
  for (const std::string& stale : {earlier, "session=" + std::to_string(id) + ".guess"}) {
    cookie = stale;
    EXPECT_EQ(codeOf("/checklogin"), -101);
  }
}

TEST_F(WebServerTest, PasswordsAndTokensAreCheckedAndNeverKeptInTheClear) {
  Account& alice = world->accounts.create("name:alice1", "玩家");
  alice.name = "alice1";
  alice.passwordHash = hashPassword("s3cret-pw");
  world->accounts.save(alice);
  const Value first = post("/login/v2", {{"user", "alice1"}, {"password", "s3cret-pw"}});
  restart();
  EXPECT_EQ(codeOf("/login/v2", {{"user", "alice1"}, {"password", "wrong"}}), 1041);
  EXPECT_NE(codeOf("/login/verifytoken", {{"verifytoken", first["session_key"].asString()}}), 0);
  EXPECT_NE(codeOf("/wechat/login/app/refreshtoken", {{"openid", "x"}, {"refreshtoken", "real"}}), 0);
  EXPECT_EQ(post("/login/verifytoken", {{"verifytoken", first["verifytoken"].asString()}})["id"], first["id"]);
  const Value last = post("/login/v2", {{"user", "alice1"}, {"password", "s3cret-pw"}});
  EXPECT_EQ(last["id"], first["id"]);

  for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
    const std::string bytes = engine::files::read(file.path()).value();
    for (const Value& secret : {Value("s3cret-pw"), last["session_key"], last["verifytoken"]}) {
      EXPECT_EQ(bytes.find(secret.asString()), std::string::npos) << file.path();
    }
  }
}

TEST_F(WebServerTest, CoinsThatWereSpentStaySpent) {
  logInAsGuest().coins = 399;
  EXPECT_EQ(codeOf("/offline/buy", {{"productid", "offline_goodluck10"}}), 0);
  restart();
  EXPECT_EQ(codeOf("/offline/buy", {{"productid", "offline_goodluck10"}}), 1970);
  EXPECT_EQ(logInAsGuest().coins, 199);
}

TEST_F(WebServerTest, AnOfflineOrderSentAgainIsChargedOnce) {
  logInAsGuest().coins = 500;
  const auto buy = [&](const char* order) {
    return codeOf("/offline/buy", {{"productid", "offline_goodluck10"}, {"orderid", order}});
  };
  EXPECT_EQ(buy("a"), 0);
  EXPECT_EQ(buy("a"), 0);
  restart();
  EXPECT_EQ(buy("a"), 0);
  EXPECT_EQ(buy("b"), 0);
  EXPECT_EQ(logInAsGuest().coins, 100);
}

// What a feature keeps, of one player or of the whole server, outlives the server; a shared record can go again.
TEST_F(WebServerTest, FeatureStateIsKeptWithTheAccountAndApart) {
  Account& player = logInAsGuest();
  player.features["sign"] = engine::ValueMap{{"days", 3}};
  EXPECT_TRUE(world->accounts.together([&] {
    world->accounts.save(player);
    world->accounts.setShared("family/7", engine::ValueMap{{"name", "够级之家"}});
    world->accounts.setShared("family/8", 1);
    world->accounts.removeShared("family/8");
    world->accounts.flush();
  }));
  const uint64_t id = player.id;
  restart();
  EXPECT_EQ(world->accounts.find(id)->features["sign"]["days"].asInt(), 3);
  EXPECT_EQ(world->accounts.shared("family/7")["name"].asString(), "够级之家");
  EXPECT_TRUE(world->accounts.shared("family/8").isNull());
}

TEST_F(WebServerTest, ABrokePlayerIsTurnedAwayUntilRelieved) {
  Account& player = logInAsGuest();
  EXPECT_NE(codeOf("/freecharge"), 0);
  player.beans = 5;
  const Value refused = post("/quickenterroom/v2", {{"playtype", "6"}});
  EXPECT_EQ(refused["code"].asInt(), 1132);
  EXPECT_EQ(refused["erroptions"]["money"], Value("5"));

  EXPECT_EQ(codeOf("/freecharge"), 0);
  const Value entered = post("/quickenterroom/v2", {{"playtype", "6"}, {"roomid", "604"}});
  EXPECT_EQ(entered["roominfo"]["roomid"].asInt(), 601);
  EXPECT_EQ(entered["money"].asInt(), 3005);
}

// Each route that the client calls after a login, with a key of its answer that the client needs.
TEST_F(WebServerTest, EveryRouteOfALoginAnswers) {
  const Value login = post("/guestlogin/v2", {{"deviceid", "routes"}});
  EXPECT_EQ(login["issigned"].asInt(), 0) << "a newcomer has not signed in today";
  EXPECT_EQ(login["realnamelevel"].asInt(), 0);
  EXPECT_EQ(login["connsvrd"]["port"].asInt(), world->gamePort);

  const struct {
    const char* path;
    httplib::Params parameters;
    const char* key;
  } routes[] = {
      {"/gameinfo", {}, ""},
      {"/roominfo", {{"playtype", "1"}}, ""},
      {"/roominfo", {{"playtype", "2"}}, ""},
      {"/roominfo", {{"playtype", "6"}}, ""},
      {"/enterroom", {{"roomid", "101"}}, "money"},
      {"/event/click", {}, ""},
      {"/package", {}, "props"},
      {"/prop/cost/config", {}, "propinfolist"},
      {"/charm/config", {}, "charmlist"},
      {"/share/info", {}, "redirecturl"},
      {"/userinfo", {}, ""},
      {"/mail/abstract/v2", {}, ""},
  };
  for (const auto& route : routes) {
    SCOPED_TRACE(route.path);
    const Value answer = post(route.path, route.parameters);
    EXPECT_EQ(answer["code"].asInt(), 0);
    if (*route.key) EXPECT_FALSE(answer[route.key].isNull());
  }
  for (const char* page : {"/contract", "/privacy", "/faq"}) {
    const auto response = httplib::Client(world->webAddress).Get(page);
    ASSERT_TRUE(response) << page;
    EXPECT_EQ(response->status, 200) << page;
    EXPECT_FALSE(response->body.empty()) << page;
  }
}

TEST_F(WebServerTest, MalformedRequestsGetAnError) {
  logInAsGuest();
  EXPECT_NE(codeOf("/enterroom", {{"roomid", "99999999999999999999999"}}), 0);
  EXPECT_NE(codeOf("/login/v2", {{"user", "\xFF%"}}), 0);
  EXPECT_NE(codeOf("/player/info", {{"userid", "-1"}}), 0);
  for (const std::string& path : {std::string("/no/such/path"), '/' + std::string(8000, 'a')}) {
    EXPECT_EQ(httplib::Client(world->webAddress).Get(path)->status, 404);
  }
}

}  // namespace
}  // namespace server
