#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Engine/core/Value.h"
#include "LocalServer/state/World.h"
#include "records/Room.h"

namespace server {

using engine::ValueList;
using engine::ValueMap;

// One request, as a route sees it.
struct Call {
  World& world;
  std::multimap<std::string, std::string> parameters;
  // Whom the cookie names. Never null in a route that needs a login; saved after the route has run.
  Account* player = nullptr;
  // Set by a login, to be sent with the reply.
  std::string newCookie;
  // The request's raw body, for the routes that are sent a file.
  std::string body;
  // The address that the request came from.
  std::string client;
  // The world's mutex as the route holds it; null where nothing else can run meanwhile.
  std::unique_lock<std::mutex>* lock = nullptr;
  // Told before what is slow begins, so that the web server can give other requests a thread meanwhile.
  void (*beforeSlowWork)() = nullptr;

  // Empty, or 0, when the parameter is absent.
  std::string text(const std::string& name) const;
  int64_t number(const std::string& name) const { return engine::Value(text(name)).asInt64(); }

  // Runs what is slow and needs nothing of the world, such as hashing a password, with the world's mutex let go, so
  // that other requests go on meanwhile. Whatever the route read of the world before may have changed after it.
  template <class Work>
  auto unlocked(Work&& work) {
    struct Relock {
      std::unique_lock<std::mutex>* lock;
      ~Relock() {
        if (lock) lock->lock();
      }
    };
    if (beforeSlowWork) beforeSlowWork();
    if (lock) lock->unlock();
    const Relock relock{lock};
    return work();
  }
};

// Gives the members of the reply; "code" is 0 unless it says otherwise.
using Route = std::function<ValueMap(Call&)>;

ValueMap refusal(int code, const std::string& reason, ValueMap errorOptions = {});

// Files under a folder of paths: the bytes for a path, or nothing. Whoever has the address may fetch them.
struct FileRoute {
  std::string folder;  // "/playback/"
  std::function<std::optional<std::string>(World&, const std::string& path)> bytes;
};

// The routes, by path. Each feature adds its own from a file in routes/.
struct Routes {
  std::map<std::string, Route> open;            // For anyone.
  std::map<std::string, Route> forPlayer;       // For a player who is logged in.
  std::map<std::string, std::string> pages;     // HTML.
  std::map<std::string, std::string> pictures;  // PNG files of the resource package, by their path in it.
  std::vector<FileRoute> files;                 // What none of them serves is not there.
  std::vector<HandListener> afterHand;          // Features that count the hands played at the tables.
};

void addAccountRoutes(Routes& routes);
void addAccountSafetyRoutes(Routes& routes);
void addActivityRoutes(Routes& routes);
void addAddressRoutes(Routes& routes);
void addBankruptRoutes(Routes& routes);
void addComebackRoutes(Routes& routes);
void addCompeteRoutes(Routes& routes);
void addConfigRoutes(Routes& routes);
void addDozezRoutes(Routes& routes);
void addExchangeRoutes(Routes& routes);
void addExchangeCodeRoutes(Routes& routes);
void addFamilyRoutes(Routes& routes);
void addFamilyOwnerRoutes(Routes& routes);
void addFamilyRecruitRoutes(Routes& routes);
void addFamilyShopRoutes(Routes& routes);
void addFamilyWelfareRoutes(Routes& routes);
void addGiftRoutes(Routes& routes);
void addGuessCardRoutes(Routes& routes);
void addIdentityRoutes(Routes& routes);
void addInviteRoutes(Routes& routes);
void addLoginRoutes(Routes& routes);
void addMailRoutes(Routes& routes);
void addMammonRoutes(Routes& routes);
void addMemberRoutes(Routes& routes);
void addMobileFeeRoutes(Routes& routes);
void addMoreGameRoutes(Routes& routes);
void addNameplateRoutes(Routes& routes);
void addPages(Routes& routes);
void addOfferRoutes(Routes& routes);
void addPaymentRoutes(Routes& routes);
void addPlayerRoutes(Routes& routes);
void addProfileRoutes(Routes& routes);
void addPrivyRoutes(Routes& routes);
void addPropRoutes(Routes& routes);
void addPropUseRoutes(Routes& routes);
void addRankRoutes(Routes& routes);
void addReplayRoutes(Routes& routes);
void addRoomRoutes(Routes& routes);
void addRozazeRoutes(Routes& routes);
void addSecretTaskRoutes(Routes& routes);
void addShareRoutes(Routes& routes);
void addShopRoutes(Routes& routes);
void addSignInRoutes(Routes& routes);
void addSmallGameRoutes(Routes& routes);
void addTaskRoutes(Routes& routes);
void addUserCentreRoutes(Routes& routes);
// Last: gives an empty answer to every known path that has no route.
void addIdleRoutes(Routes& routes);

// What several routes say of a player.
ValueMap profileOf(const World& world, const Account& account);
// A room's record, as the room list gives it.
ValueMap describeRoom(const PKROOM& room);

}  // namespace server
