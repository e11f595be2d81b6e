/*
 * Turns the state of families and accounts into the records that the family routes send back.
 * describe starts from summary and adds what needs the accounts, the clock and the ranking, while
 * memberRecord and standing deal with one member at a time. membershipOf is the gate for routes
 * that need a family: it yields either the family with the player's place in it, or a refusal to
 * return as it is. Saving is left to the callers.
 */
#include "LocalServer/web/routes/FamilyReplies.h"

#include <algorithm>

#include "LocalServer/state/GameClock.h"
#include "LocalServer/web/routes/Membership.h"
#include "config/Faces.h"

namespace server::family {
namespace {

constexpr int64_t Day = 86400;

bool isVip(const Account& account) { return membership::infoOf(account)["viplevel"].asInt() > 0; }

// A computer player has never logged in; his last login is some days back, the same each time.
int64_t lastLoginOf(const Families& families, const Account& account, int64_t now) {
  if (!families.isComputer(account.id)) return now;
  // The id alone fixes how far back, at most 44 days and 23 hours. For id 100, 791900 % 45 is 35
  // and 100 % 24 is 4, so the login lies 35 days and 4 hours before now.
  return now - static_cast<int64_t>(account.id * 7919 % 45) * Day - static_cast<int64_t>(account.id % 24) * 3600;
}

}  // namespace

std::string timeText(int64_t seconds) { return gameclock::textOf(seconds); }

ValueMap summary(const Family& family) {
  return {{"id", family.id},
          {"name", family.name},
          {"short", family.shortName},
          {"familylevel", family.level()},
          {"badgetype", family.badgeType},
          {"membercnt", static_cast<int>(family.members.size())},
          {"maxcnt", family.maxMembers},
          {"invite", family.invitations},
          {"owner", family.owner},
          {"createtime", timeText(family.created)}};
}

ValueMap describe(Families& families, const Family& family) {
  ValueMap record = summary(family);
  Accounts& accounts = families.world().accounts;
  // A member whose account is not found still counts in membercnt but cannot add to vipcnt.
  const int vips = static_cast<int>(std::ranges::count_if(family.members, [&accounts](const FamilyMember& member) {
    const Account* account = accounts.find(member.id);
    return account && isVip(*account);
  }));
  const Account* owner = accounts.find(family.owner);
  const bool pending = family.status != Normal;
  // insert leaves existing keys alone, so a name that summary already uses would keep summary's
  // value without any error.
  record.insert({
      {"status", family.status},
      {"vipcnt", vips},
      {"familypoint", family.popularity},
      {"currpointchg", family.weekGlory},
      {"lastpointchg", family.lastWeekGlory},
      {"notice", family.notice},
      {"timeleft", pending ? std::max<int64_t>(0, family.pendingUntil - families.now()) : 0},
      {"rank", families.rankOf(family)},
      {"namecostcoin", renamePrice(family)},
      {"namenextprice", RenameCoins},
      {"nextownerid", family.nextOwner},
      {"nextownernick", family.nextOwner ? families.nickOf(family.nextOwner) : std::string()},
      {"userinfo", ValueMap{{"Nick", owner ? owner->nick : std::string()},
                            {"Face", owner ? owner->face : 0},
                            {"Gender", owner ? owner->gender : 0},
                            {"Coin", owner ? owner->coins : 0}}},
      {"vipinfo", owner ? membership::infoOf(*owner) : ValueMap()},
  });
  return record;
}

ValueMap standing(const Family* family, uint64_t user) {
  const FamilyMember* member = family ? family->member(user) : nullptr;
  return {{"familycopper", member ? member->copper : 0}, {"authority", member ? member->authority : 0}};
}

ValueMap memberRecord(Families& families, const FamilyMember& member) {
  const Account* account = families.world().accounts.find(member.id);
  // Stands in for an account that is not found, so the record still has all its fields. The userid
  // is taken from member and stays right even then.
  const Account none;
  const Account& known = account ? *account : none;
  return {{"userid", member.id},
          {"nick", known.nick},
          {"face", known.face},
          {"avatar", config::getFaceAvatarName(known.face)},
          {"score", known.figure("score")},
          {"charm", known.figure("charm")},
          {"win", known.figure("win")},
          {"game", known.figure("game")},
          {"money", known.beans},
          {"charge", 0},
          {"logintime", timeText(lastLoginOf(families, known, families.now()))},
          {"userpoint", member.points},
          {"authority", member.authority},
          {"userlimit", false},
          {"currpointchg", member.weekPoints},
          {"lastpointchg", member.lastWeekPoints},
          {"vipinfo", membership::infoOf(known)}};
}

Membership membershipOf(Families& families, const Account& player, int refusalCode) {
  Family* family = families.of(player.id);
  if (!family) return {.refusal = refusal(refusalCode, "您已经不在这个家族了")};
  // Callers test family and then use member without a test, so families.of has to return a family
  // that lists the player.
  return {.family = family, .member = family->member(player.id)};
}

}  // namespace server::family
