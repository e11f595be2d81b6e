#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "LocalServer/state/Accounts.h"
#include "LocalServer/state/Codes.h"
#include "LocalServer/state/WrongTries.h"
#include "records/Room.h"

namespace server {

struct World;

// A hand that the player has finished at a table of this server, as the features that count hands see it.
struct FinishedHand {
  PKROOM room;
  int place = 0;      // 1-6; 0 when he escaped.
  int score = 0;      // The change of his score.
  bool won = false;   // His team won the hand, as his record counts it.
  int64_t beans = 0;  // The change of his beans, the room's fee included.
  bool escaped = false;
  int privyType = 0;  // A private room's kind (1 beans, 2 practice, 3 duel); 0 at a hall room.
  int scoring = 0;    // 1 when the room scores by team.
};

// Told of every finished hand, with the mutex held, after the player's account has been saved.
using HandListener = std::function<void(World&, Account&, const FinishedHand&)>;

// What the web side and the game side share. Whoever touches it holds the mutex, so only one of them runs at a time.
struct World {
  std::mutex mutex;
  Accounts accounts;
  std::string webAddress;  // "http://127.0.0.1:port"
  int gamePort = 0;
  std::string configKey;  // Scrambles the remote configuration; shared with the client.
  // Seal the scripts of the small games as the client's script settings open them; plain when either is empty.
  std::string scriptKey;
  std::string scriptSignature;
  std::string dataFolder;  // Where the accounts are kept, and where the codes go out (outbox.txt).
  // How strictly identities are checked at the login ("realnamelevel"): 0 not at all, 2 asked, 4 required, with a
  // trial time before it.
  int realNameLevel = 0;
  Codes codes;            // Sent and not yet used, in memory only.
  WrongTries wrongTries;  // Of the passwords and the codes, in memory only.
  // The length of a day for the family's timers (a dissolution, a change of owner, the week), shortened for journeys.
  int64_t familyDay = 86400;
  // Whether the small games have a competition area beside the Dou Di Zhu competitions; closed unless turned on.
  bool smallGameCompetitions = false;
  // The version at which the small games are served, for a new one to come out; "" for their own.
  std::string smallGameVersion;
  // A main script that the small games come out with in place of their own, for journeys; "" for their own.
  std::string smallGameMain;

  // The beans that an open hand of each player's may yet take from him, until it is settled: set by the game side.
  std::map<uint64_t, int64_t> stakes;

  std::vector<HandListener> afterHand;
  // Sends a frame to this player's game connection; dropped while he is not connected. Set by the game side.
  std::function<void(uint64_t user, uint32_t id, const std::string& body)> sendFrame;
  // Closes this player's game connection, when he has one. Set by the game side.
  std::function<void(uint64_t user)> hangUp;

  // What he may spend: his beans but those that an open hand holds. Every route that takes beans counts these.
  int64_t spendableBeans(const Account& player) const {
    const auto stake = stakes.find(player.id);
    return std::max<int64_t>(0, player.beans - (stake == stakes.end() ? 0 : stake->second));
  }
  void handFinished(Account& player, const FinishedHand& hand) {
    for (const HandListener& listener : afterHand) listener(*this, player, hand);
  }
  // For the web side, which has no connection of its own: a message that the server pushes.
  template <class Message>
  void push(uint64_t user, const Message& message);
};

inline constexpr const char* Loopback = "127.0.0.1";

}  // namespace server
