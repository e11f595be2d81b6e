#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/core/Value.h"
#include "LocalServer/state/World.h"

namespace server {

// The families (家族): their members and roles, invitations, copper and contribution per member, notices, the log, the
// pending dissolution or change of owner, and the week's figures. All of them are kept together under one shared key
// of the server's store; a route opens them with `Families`, changes what it needs and saves.
namespace family {

// What founding, inviting and growing cost, and how a family rises. docs/family.md lists them for the player's side.
inline constexpr int CreateMembers = 20;
inline constexpr int CreateCoins = 1000;
inline constexpr int FreeInvitations = 5;
inline constexpr int InviteCoins = 100;  // For one bought invitation letter.
inline constexpr int MostInvitationsBought = 99;
inline constexpr int MostAdministrators = 3;
inline constexpr int RenameCoins = 200;  // Every rename after the first, which is free.
inline constexpr int PageSize = 6;       // Of the list of families.

struct ScaleStep {
  int level = 0;
  int members = 0;
  int coins = 0;
};
inline constexpr ScaleStep ScaleSteps[] = {{1, 20, 0}, {2, 30, 300}, {3, 40, 600}, {4, 50, 1200}};

// The popularity ("familypoint") from which a family stands at levels 1 to 5.
inline constexpr int64_t LevelPoints[] = {0, 5000, 20000, 60000, 150000};
int levelOf(int64_t popularity);

// The contribution of one hand at a table, to the member, the family's popularity and the week's glory.
inline constexpr int HandPoints = 10;
inline constexpr int WinPoints = 5;  // More for a place among the first three.

// How long a dissolution and a change of owner wait, in days of `World::familyDay`, and the week's length.
inline constexpr int DissolveDays = 1;
inline constexpr int TransferDays = 3;
inline constexpr int WeekDays = 7;

enum Authority { Owner = 1, Administrator = 2, Member = 3 };
enum Status { Normal = 0, Dissolving = 1, ChangingOwner = 3 };

// The kinds of log entry, as the client shows them: the member and a text; the same with a value in brackets; the
// member, a second member and a text after him.
enum LogKind { Plain = 1, WithValue = 2, WithManager = 3 };

// Refusals.
inline constexpr int NotInFamily = 1890;  // Also 1951, 2060, 2050, 2640 and 2650 on the routes that name them.
inline constexpr int InvitationUnusable = 1882;
inline constexpr int TooLittleCopper = 2064;

}  // namespace family

struct FamilyMember {
  uint64_t id = 0;
  int authority = family::Member;
  int64_t points = 0;          // Contribution in all ("userpoint").
  int64_t weekPoints = 0;      // This week's ("currpointchg").
  int64_t lastWeekPoints = 0;  // Last week's ("lastpointchg").
  int64_t copper = 0;
  int64_t joined = 0;  // Seconds.
};

struct FamilyLogEntry {
  int kind = family::Plain;
  int64_t time = 0;
  std::string content1;
  std::string content2;
  std::string value;
  uint64_t user = 0;
  std::string userNick;
  uint64_t manager = 0;
  std::string managerNick;
};

struct Family {
  int id = 0;
  std::string name;
  std::string shortName;  // The text on its badge.
  int badgeType = 0;      // 0 or 1.
  uint64_t owner = 0;
  int maxMembers = family::CreateMembers;
  int invitations = 0;  // Letters left.
  std::string notice;
  int64_t created = 0;
  int renames = 0;

  int64_t popularity = 0;     // In all ("familypoint"); sets the level.
  int64_t weekGlory = 0;      // This week's ("currpointchg").
  int64_t lastWeekGlory = 0;  // Last week's.
  // The week that the weekly figures belong to (family::weekOf). Opening the families closes a week that has ended.
  int64_t week = 0;

  int status = family::Normal;
  int64_t pendingUntil = 0;  // When the dissolution or the change of owner takes effect.
  uint64_t nextOwner = 0;

  std::vector<FamilyMember> members;  // The owner among them.
  std::vector<uint64_t> invited;      // Players who hold an invitation and have not used it.
  std::vector<FamilyLogEntry> log;    // Oldest first, the last family::LogLength kept.
  // The contribution of members who were removed, kept in case they come back.
  engine::ValueMap formerPoints;
  // What other family features keep of it (the shop's stock, the welfare, recruiting), by the feature's name.
  engine::ValueMap extra;

  int level() const { return family::levelOf(popularity); }
  FamilyMember* member(uint64_t user);
  const FamilyMember* member(uint64_t user) const;
  bool full() const { return static_cast<int>(members.size()) >= maxMembers; }
  int administrators() const;
};

namespace family {

inline constexpr size_t LogLength = 100;

template <class Range, class T>
bool holds(const Range& range, const T& value) {
  return std::ranges::find(range, value) != std::ranges::end(range);
}

// The week that a time falls in: weeks start on Monday at 00:00 local time, or every seven shortened days.
int64_t weekOf(const World& world, int64_t seconds);
// Seconds in a family day: 86400, or less for journeys (the server's --family-day).
inline int64_t daySeconds(const World& world) { return world.familyDay > 0 ? world.familyDay : 86400; }

// The rules of the dialogs: a name is 1 to 12 wide (a character of more than one byte counts 2) and has no control
// characters; a badge is one character of more than one byte, or one or two ASCII letters.
bool isValidName(const std::string& name);
bool isValidBadge(const std::string& badge);
int textWidth(const std::string& text);

// What the next rename costs.
inline int renamePrice(const Family& family) { return family.renames == 0 ? 0 : RenameCoins; }

}  // namespace family

// The families as they are now: read from the store, seeded with the computer families the first time, and with what
// the clock has brought (a dissolution or a change of owner that ran out, a week that ended) applied. Nothing is kept
// until save(). Whatever only reads a player's family (a login, a profile) need not seed them: no family exists before
// the first family route is asked.
class Families {
 public:
  enum Opening { Seeding, AsTheyAre };
  explicit Families(World& world, Opening opening = Seeding);

  std::vector<Family>& all() { return families_; }
  Family* find(int id);
  // The family that the player belongs to, or null.
  Family* of(uint64_t user);
  // The families that have invited the player, in the order of their ids.
  std::vector<Family*> invitationsOf(uint64_t user);
  // Ordered by popularity, the highest first: a family's rank is its place here, from 1.
  std::vector<const Family*> ranked() const;
  int rankOf(const Family& family) const;

  // Makes the player its owner. The name and badge must have been checked.
  Family& found(const Account& owner, const std::string& name, const std::string& badge, int badgeType);
  // A member joins or leaves. Leaving forgets his copper; `keepPoints` remembers his contribution for a return.
  void join(Family& family, const Account& player);
  void remove(Family& family, uint64_t user, bool keepPoints);
  void dissolve(int id);

  // A hand at a table: the member's contribution, the family's popularity and the week's glory grow.
  void countHand(Family& family, uint64_t user, int points);

  void log(Family& family, FamilyLogEntry entry);
  // Whether an account is one of the computer players, who answer an invitation at once and never log in.
  bool isComputer(uint64_t user) const { return family::holds(computers_, user); }
  // The nick of an account, for the log and the lists.
  std::string nickOf(uint64_t user);

  World& world() { return world_; }
  int64_t now() const { return now_; }
  int64_t week() const { return week_; }
  bool save();

 private:
  void settle();
  void seed();

  World& world_;
  int64_t now_ = 0;
  int64_t week_ = 0;
  int nextId_ = 0;
  bool opened_ = false;  // Nothing is saved of families that were never seeded.
  std::vector<Family> families_;
  std::vector<uint64_t> computers_;
};

}  // namespace server
