/*
 * Lets one driver at a time steer the server through a Unix socket. After listen has succeeded,
 * run waits for a driver, and obeyNext takes one packet, finds the order by its first word, runs
 * the matching method on the rest and sends back one answer. Orders that use server_.world hold
 * its mutex, because the web side has threads of its own; step leaves the locking to
 * Server::advance. passedHandle_ carries a handle that came with a packet to the order being
 * obeyed, and obeyNext closes it if it is still there afterwards.
 */
#include "LocalServer/Remote.h"

#include <google/protobuf/text_format.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <sstream>

#include "Engine/core/Clock.h"
#include "Engine/core/Scheduler.h"
#include "LocalServer/state/Families.h"
#include "LocalServer/state/Outbox.h"
#include "LocalServer/state/ReplayStore.h"
#include "LocalServer/state/Rooms.h"
#include "config/Props.h"
#include "zudedIvizodez.pb.h"

namespace server {
namespace {

constexpr size_t MaxOrderBytes = 1 << 16;
constexpr int Forever = -1;
constexpr const char* Done = "done";
constexpr const char* ReplayMark = "{replay}";

struct MessageKind {
  uint32_t id;
  const google::protobuf::Message* prototype;
};

// The class name becomes the key, so a driver writes a message by its C++ name. The default
// instance is a static object of protobuf and lasts as long as the program, which makes the bare
// pointer good for the whole run.
#define MESSAGE_KIND(Message, id) {#Message, {id, &Message::default_instance()}},
const std::map<std::string, MessageKind> MessageKinds{FOR_EACH_MESSAGE_ID(MESSAGE_KIND)};
#undef MESSAGE_KIND

// A missing or unreadable word gives zero or an empty string instead of an error. "step 5"
// therefore has port 0 and awaits no connection.
template <class T>
T next(std::istream& order) {
  T word{};
  order >> word;
  return word;
}

// Skips the blanks after the previous word, then reads up to a zero byte instead of a line end, so
// bodies and scripts keep their line breaks and inner spaces.
std::string rest(std::istream& order) {
  std::string text;
  std::getline(order >> std::ws, text, '\0');
  return text;
}

}  // namespace

// Either handle may still be -1 here; close then just fails and does no harm.
Remote::~Remote() {
  close(listener_);
  close(driver_);
}

bool Remote::listen(const std::string& path) {
  sockaddr_un address{.sun_family = AF_UNIX};
  // The path must leave room for the zero that ends it, which comes from the zeroed address: with
  // a sun_path of 108 bytes, 107 is the longest path taken.
  if (path.size() >= sizeof address.sun_path) return false;
  path.copy(address.sun_path, path.size());
  // A socket file left by an earlier run would make bind fail. When there is none, unlink fails
  // and that does not matter.
  unlink(address.sun_path);
  // Sequenced packets keep their boundaries, so one receive yields one whole order and no framing
  // is needed.
  listener_ = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  return bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(listener_, 1) == 0;
}

// The game's sockets are not watched here: what arrives on them is handled with the next step, so a seed gives one
// game.
void Remote::run(int lifeline) {
  for (;;) {
    // While a driver is connected the listener is not watched; the next driver waits in the
    // backlog until this one hangs up.
    pollfd watched[] = {{lifeline, POLLIN}, {driver_ < 0 ? listener_ : driver_, POLLIN}};
    // A signal can interrupt poll, which leaves nothing to read in watched; the wait starts over.
    if (poll(watched, std::size(watched), Forever) < 0) continue;
    // poll also reports a hang-up that was not asked for, so closing the other end of the lifeline
    // ends the run just as writing to it does.
    if (watched[0].revents) return;
    if (driver_ < 0) {
      // If accepting fails, driver_ stays -1 and the loop goes back to watching the listener.
      driver_ = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    } else {
      obeyNext();
    }
  }
}

void Remote::obeyNext() {
  static const std::map<std::string, std::string (Remote::*)(std::istream&)> orders{
      {"step", &Remote::step},
      {"drop", &Remote::drop},
      {"reply", &Remote::reply},
      {"push", &Remote::push},
      {"saw", &Remote::saw},
      {"code", &Remote::code},
      {"replay", &Remote::replay},
      {"realname", &Remote::realName},
      {"beans", &Remote::beans},
      {"coins", &Remote::coins},
      {"tickets", &Remote::tickets},
      {"silver", &Remote::silver},
      {"later", &Remote::later},
      {"hands", &Remote::hands},
      {"family-day", &Remote::familyDay},
      {"family-points", &Remote::familyPoints},
      {"compete-area", &Remote::competeArea},
      {"smallgame-version", &Remote::smallGameVersion},
      {"smallgame-main", &Remote::smallGameMain},
      {"ddz", &Remote::ddz},
      {"garble", &Remote::garble},
      {"cut", &Remote::cut}};
  // The buffer is kept between calls and never shrinks. It holds 65536 bytes; the kernel drops
  // what a longer packet has beyond that.
  static std::string packet(MaxOrderBytes, 0);
  iovec text{packet.data(), packet.size()};
  // Room for one passed handle, aligned because the kernel writes a cmsghdr at its start.
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
  msghdr message{.msg_iov = &text, .msg_iovlen = 1, .msg_control = control, .msg_controllen = sizeof control};
  // The flag marks a received handle close-on-exec at once, so a program started by this process
  // does not inherit it.
  const ssize_t length = recvmsg(driver_, &message, MSG_CMSG_CLOEXEC);
  if (const cmsghdr* passed = CMSG_FIRSTHDR(&message);
      passed && passed->cmsg_level == SOL_SOCKET && passed->cmsg_type == SCM_RIGHTS) {
    // Copied bytewise, as the data behind the header need not be aligned for an int. This comes
    // before the length is checked, so that a handle sent with an empty packet is closed too.
    std::memcpy(&passedHandle_, CMSG_DATA(passed), sizeof passedHandle_);
  }
  // 0 means that the driver hung up and -1 that reading failed. Both end this driver, and the -1
  // left in driver_ sends run back to the listener.
  if (length <= 0) {
    if (passedHandle_ >= 0) close(std::exchange(passedHandle_, -1));
    return void(close(std::exchange(driver_, -1)));
  }

  // Only the bytes of this packet are taken; behind them the buffer may still hold the end of an
  // earlier, longer order.
  std::istringstream order(packet.substr(0, length));
  const auto known = orders.find(next<std::string>(order));
  const std::string answer = known == orders.end() ? "!the server knows no such order" : (this->*known->second)(order);
  if (passedHandle_ >= 0) close(std::exchange(passedHandle_, -1));
  // Without the flag, a driver that has gone would raise SIGPIPE and end the server. As it is, the
  // send fails and the next receive finds the hang-up.
  send(driver_, answer.data(), answer.size(), MSG_NOSIGNAL);
}

std::string Remote::step(std::istream& order) {
  const auto frames = next<int>(order);
  const auto port = next<uint16_t>(order);
  const auto expected = next<uint32_t>(order);

  // The client has finished connecting and sending, but loopback may hand the listener the last step of the handshake
  // a little later, so a connection that has not come yet is awaited unless it has come and gone.
  server_.advance(0);
  // "step 10 40000 3" first waits here for the client at port 40000, then below until 3 of its
  // frames have come, and only then steps 10 frames. Having ended counts as having come, or a
  // client that is already gone would be awaited for ever.
  while (port != 0 && !server_.game.connectionFrom(port) && !server_.game.hasEnded(port)) {
    // No lock is held while sleeping. advance(0) then takes the mutex and handles the input
    // without moving the clock.
    server_.waitForInput({}, Forever);
    server_.advance(0);
  }
  // The connection is looked up afresh in each round, because advance may have ended it and the
  // earlier pointer would be stale. If it ends, the wait ends too.
  for (const Connection* client; (client = server_.game.connectionFrom(port)) && client->framesReceived() < expected;) {
    server_.waitForInput({}, Forever);
    server_.advance(0);
  }
  server_.advance(frames);
  // Looked up once more, as the client may have gone during the steps.
  const Connection* client = server_.game.connectionFrom(port);
  return client ? std::to_string(client->framesSent()) : "closed";
}

std::string Remote::drop(std::istream&) {
  Connection* player = server_.game.connection();
  if (!player) return "!no player is connected";
  player->close();
  return Done;
}

namespace {

// The number of the player's newest recorded hand, or empty.
std::string newestReplay(Server& server) {
  const Account* player = server.game.player();
  if (!player) return {};
  const std::vector<engine::ValueMap> records = replays::recordsOf(server.world.accounts, *player);
  return records.empty() ? std::string() : records.front().at("playbackid").asString();
}

}  // namespace

// "{replay}" in the path stands for the number of the player's newest recorded hand, which is partly random.
std::string Remote::reply(std::istream& order) {
  const std::lock_guard lock(server_.world.mutex);
  auto path = next<std::string>(order);
  // Only the first mark in the path is replaced.
  if (const size_t at = path.find(ReplayMark); at != std::string::npos) {
    const std::string number = newestReplay(server_);
    if (number.empty()) return "!no hand of the player's is recorded";
    path.replace(at, std::string_view(ReplayMark).size(), number);
  }
  server_.web.replyOnce(path, rest(order));
  return Done;
}

std::string Remote::garble(std::istream& order) {
  const auto seed = next<uint32_t>(order);
  const auto percent = next<int>(order);
  const std::lock_guard lock(server_.world.mutex);
  server_.web.garble(seed, percent);
  return Done;
}

std::string Remote::cut(std::istream& order) {
  const auto path = next<std::string>(order);
  const auto bytes = next<int64_t>(order);
  // Refusals come before the handle is taken, so that obeyNext still finds it in passedHandle_ and
  // closes it.
  if (!path.starts_with('/') || bytes < 0) return "!expected a path and a number of bytes";
  if (passedHandle_ < 0) return "!the order came without a handle to tell of the cut";
  const std::lock_guard lock(server_.world.mutex);
  // The exchange hands the handle over to the web server and leaves -1, which stops obeyNext from
  // closing it under the cut to come.
  server_.web.cutOnce(path, static_cast<size_t>(bytes), std::exchange(passedHandle_, -1));
  return Done;
}

std::string Remote::push(std::istream& order) {
  const auto kind = MessageKinds.find(next<std::string>(order));
  if (kind == MessageKinds.end()) return "!there is no such message";
  if (!server_.game.connection()) return "!no player is connected";

  // New makes an empty message of the prototype's own class, and the caller owns it.
  const std::unique_ptr<google::protobuf::Message> message(kind->second.prototype->New());
  google::protobuf::TextFormat::Parser parser;
  // Lets a driver leave out required fields and write just those that matter to its test.
  parser.AllowPartialMessage(true);
  if (!parser.ParseFromString(rest(order), message.get())) return "!the text does not fit the message";
  server_.game.send(*message, kind->second.id);
  return Done;
}

std::string Remote::saw(std::istream& order) {
  const std::lock_guard lock(server_.world.mutex);
  const auto name = next<std::string>(order);
  // A leading slash tells a web path from a message, since a C++ class name cannot start with one.
  if (name.starts_with('/')) return server_.web.takeSeen(name) ? "yes" : "no";
  const auto kind = MessageKinds.find(name);
  if (kind == MessageKinds.end()) return "!there is no such message";
  return server_.game.takeSeen(kind->second.id) ? "yes" : "no";
}

std::string Remote::code(std::istream&) {
  const std::lock_guard lock(server_.world.mutex);
  const std::string code = Outbox(server_.world.dataFolder).lastCode();
  return code.empty() ? "!no code has been sent" : code;
}

std::string Remote::replay(std::istream&) {
  const std::lock_guard lock(server_.world.mutex);
  const std::string number = newestReplay(server_);
  return number.empty() ? "!no hand of the player's is recorded" : number;
}

std::string Remote::realName(std::istream& order) {
  const std::lock_guard lock(server_.world.mutex);
  server_.world.realNameLevel = next<int>(order);
  return Done;
}

namespace {

// Sets one of the logged-in player's balances and saves the account.
std::string setBalance(Server& server, std::istream& order, const std::function<int64_t&(Account&)>& balanceOf) {
  const std::lock_guard lock(server.world.mutex);
  Account* player = server.game.player();
  if (!player) return "!no player has logged in";
  const auto amount = next<int64_t>(order);
  if (amount < 0) return "!a balance is never below 0";
  balanceOf(*player) = amount;
  return server.world.accounts.save(*player) ? Done : "!the account was not saved";
}

}  // namespace

// std::function can call a pointer to a data member, which gives a reference to that field of the
// account.
std::string Remote::beans(std::istream& order) { return setBalance(server_, order, &Account::beans); }

std::string Remote::coins(std::istream& order) { return setBalance(server_, order, &Account::coins); }

std::string Remote::tickets(std::istream& order) {
  // The return type is written out because a lambda would otherwise return a copy, which cannot
  // bind to the int64_t& that setBalance writes through.
  return setBalance(server_, order, [](Account& player) -> int64_t& { return player.prop(prop::ExchangeTicket); });
}

std::string Remote::silver(std::istream& order) {
  return setBalance(server_, order, [](Account& player) -> int64_t& { return player.prop(prop::SilverTicket); });
}

// The steady clock, which time-outs use, stays where it is.
std::string Remote::later(std::istream& order) {
  const auto seconds = next<int64_t>(order);
  if (seconds <= 0) return "!the clock only moves forward";
  if (!engine::clock::isSimulated()) return "!the server keeps real time";
  // The clock counts milliseconds, so "later 86400" adds 86400000, one day.
  engine::clock::simulate(engine::clock::nowMillis() + seconds * 1000);
  return Done;
}

// Hands that the logged-in player has played out at the first hall room, drawn, for the features that count them, as
// though the table had told them of each.
std::string Remote::hands(std::istream& order) {
  const auto count = next<int>(order);
  if (count < 1) return "!expected a number of hands";
  const std::lock_guard lock(server_.world.mutex);
  Account* player = server_.game.player();
  if (!player) return "!no player has logged in";
  if (server_.table->playing()) return "!the player is in a hand";
  const FinishedHand drawn{.room = rooms().front(), .place = 4};
  // The hands are told one by one, and the account is saved once, after the last.
  for (int i = 0; i < count; ++i) server_.world.handFinished(*player, drawn);
  return server_.world.accounts.save(*player) ? Done : "!the account was not saved";
}

// A Dou Di Zhu table of the player and two computers, which deals hand after hand until the player leaves it, as a
// competition's table does once its hall has seated him.
std::string Remote::ddz(std::istream&) {
  const std::lock_guard lock(server_.world.mutex);
  Account* player = server_.game.player();
  if (!player || !server_.game.connection()) return "!no player is connected";
  if (server_.ddz.tableOf(player->id)) return "!the player sits at a Dou Di Zhu table already";
  // The two computers get 2000000001 and 2000000002 as their user numbers.
  constexpr uint64_t FirstComputer = 2'000'000'001;
  constexpr float NextHandSeconds = 8;
  DDZTable::Setup setup;
  setup.seats = {DDZSitter{player->id, true, player->nick, player->face, player->beans},
                 DDZSitter{FirstComputer, false, "电脑1", 2, 500'000},
                 DDZSitter{FirstComputer + 1, false, "电脑2", 3, 500'000}};
  setup.onHandOver = [](DDZTable& table, const DDZHandOver&) {
    // The timer belongs to the table, not to this Remote, and asks for one hand; the end of that
    // hand sets the next timer, and so hands go on.
    engine::scheduler().scheduleOnce(&table, "next hand", NextHandSeconds, [&table](float) { table.startHand(); });
  };
  server_.ddz.open(setup)->startHand();
  return Done;
}

// The contribution is set outright, not added to, and only for the member with this number; the
// rest of the family stays as it is.
std::string Remote::familyPoints(std::istream& order) {
  const std::lock_guard lock(server_.world.mutex);
  const auto user = next<uint64_t>(order);
  const auto points = next<int64_t>(order);
  if (points < 0) return "!a contribution is never below 0";
  Families families(server_.world, Families::AsTheyAre);
  Family* family = families.of(user);
  if (!family) return "!that user is in no family";
  for (FamilyMember& member : family->members) {
    if (member.id == user) member.points = points;
  }
  return families.save() ? Done : "!the families were not saved";
}

// Sets how many seconds a family's day lasts: with 60, a day is over in a minute.
std::string Remote::familyDay(std::istream& order) {
  const std::lock_guard lock(server_.world.mutex);
  const auto seconds = next<int64_t>(order);
  if (seconds < 1) return "!a day lasts at least a second";
  server_.world.familyDay = seconds;
  return Done;
}

std::string Remote::competeArea(std::istream& order) {
  const auto state = next<std::string>(order);
  // The word is checked before anything is changed, so a misspelt state leaves the setting alone.
  if (state != "on" && state != "off") return "!expected on or off";
  const std::lock_guard lock(server_.world.mutex);
  server_.world.smallGameCompetitions = state == "on";
  return Done;
}

// The small games come out anew at this version: their packages and the version service say so from now on.
std::string Remote::smallGameVersion(std::istream& order) {
  const auto version = next<std::string>(order);
  if (version.empty()) return "!expected a version";
  const std::lock_guard lock(server_.world.mutex);
  // A main script set earlier by smallGameMain stays in place; only the version changes.
  server_.world.smallGameVersion = version;
  return Done;
}

// The same, with this text as their main script.
std::string Remote::smallGameMain(std::istream& order) {
  const auto version = next<std::string>(order);
  const std::string script = rest(order);
  if (version.empty() || script.empty()) return "!expected a version and a script";
  const std::lock_guard lock(server_.world.mutex);
  // Version and script change under one lock, so a thread that takes the mutex does not find the
  // new version with the old script.
  server_.world.smallGameVersion = version;
  server_.world.smallGameMain = script;
  return Done;
}

}  // namespace server
