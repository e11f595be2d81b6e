/*
 * Loads the player families whole from one shared value, brings them up to the present, lets
 * callers change them in memory and writes them back whole. The constructor fixes the time and the
 * week once, reads or seeds the families, then settles what fell due, so callers see figures of
 * the current week. Changes to families reach the store through save() alone, so it comes after
 * the last change. Each toValue and its reading counterpart share the stored key names and must be
 * changed together.
 */
#include "LocalServer/state/Families.h"

#include <algorithm>

#include "Engine/core/Clock.h"
#include "LocalServer/state/GameClock.h"

namespace server {
namespace {

using engine::Value, engine::ValueList, engine::ValueMap;

constexpr const char* Kept = "family/families";
// 1970-01-05, a Monday.
constexpr int64_t FirstMonday = 4 * 86400;

uint64_t idIn(const Value& value) { return static_cast<uint64_t>(value.asInt64()); }

ValueMap toValue(const FamilyMember& member) {
  return {{"id", member.id},           {"role", member.authority},      {"points", member.points},
          {"week", member.weekPoints}, {"last", member.lastWeekPoints}, {"copper", member.copper},
          {"joined", member.joined}};
}

FamilyMember memberFrom(const Value& value) {
  return {.id = idIn(value["id"]),
          .authority = value["role"].asInt(),
          .points = value["points"].asInt64(),
          .weekPoints = value["week"].asInt64(),
          .lastWeekPoints = value["last"].asInt64(),
          .copper = value["copper"].asInt64(),
          .joined = value["joined"].asInt64()};
}

ValueMap toValue(const FamilyLogEntry& entry) {
  return {{"kind", entry.kind},     {"time", entry.time},       {"c1", entry.content1},
          {"c2", entry.content2},   {"value", entry.value},     {"user", entry.user},
          {"nick", entry.userNick}, {"manager", entry.manager}, {"managernick", entry.managerNick}};
}

FamilyLogEntry logFrom(const Value& value) {
  return {.kind = value["kind"].asInt(),
          .time = value["time"].asInt64(),
          .content1 = value["c1"].asString(),
          .content2 = value["c2"].asString(),
          .value = value["value"].asString(),
          .user = idIn(value["user"]),
          .userNick = value["nick"].asString(),
          .manager = idIn(value["manager"]),
          .managerNick = value["managernick"].asString()};
}

ValueMap toValue(const Family& family) {
  ValueList members;
  for (const FamilyMember& member : family.members) members.push_back(toValue(member));
  ValueList invited(family.invited.begin(), family.invited.end());
  ValueList log;
  for (const FamilyLogEntry& entry : family.log) log.push_back(toValue(entry));
  // The level is left out because level() works it out from the popularity. "letters" counts
  // invitations still to send, while "invited" lists players already asked.
  return {{"id", family.id},
          {"name", family.name},
          {"short", family.shortName},
          {"badge", family.badgeType},
          {"owner", family.owner},
          {"max", family.maxMembers},
          {"letters", family.invitations},
          {"notice", family.notice},
          {"created", family.created},
          {"renames", family.renames},
          {"popularity", family.popularity},
          {"glory", family.weekGlory},
          {"lastglory", family.lastWeekGlory},
          {"week", family.week},
          {"status", family.status},
          {"until", family.pendingUntil},
          {"next", family.nextOwner},
          {"members", members},
          {"invited", invited},
          {"log", log},
          {"former", family.formerPoints},
          {"extra", family.extra}};
}

Family familyFrom(const Value& value) {
  Family family{.id = value["id"].asInt(),
                .name = value["name"].asString(),
                .shortName = value["short"].asString(),
                .badgeType = value["badge"].asInt(),
                .owner = idIn(value["owner"]),
                .maxMembers = value["max"].asInt(),
                .invitations = value["letters"].asInt(),
                .notice = value["notice"].asString(),
                .created = value["created"].asInt64(),
                .renames = value["renames"].asInt(),
                .popularity = value["popularity"].asInt64(),
                .weekGlory = value["glory"].asInt64(),
                .lastWeekGlory = value["lastglory"].asInt64(),
                .week = value["week"].asInt64(),
                .status = value["status"].asInt(),
                .pendingUntil = value["until"].asInt64(),
                .nextOwner = idIn(value["next"])};
  for (const Value& member : value["members"].asList()) family.members.push_back(memberFrom(member));
  for (const Value& user : value["invited"].asList()) family.invited.push_back(idIn(user));
  for (const Value& entry : value["log"].asList()) family.log.push_back(logFrom(entry));
  family.formerPoints = value["former"].asMap();
  family.extra = value["extra"].asMap();
  return family;
}

// Splits a text into its UTF-8 characters by their lead bytes.
std::vector<std::string> charactersOf(const std::string& text) {
  std::vector<std::string> characters;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // 0xF0, 0xE0 and 0xC0 are the smallest lead bytes of four, three and two byte characters. "青A"
    // starts with 0xE9, so three bytes are taken, then one for the A. A stray continuation byte
    // counts as one character, and a character cut off at the end is shortened by substr.
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    characters.push_back(text.substr(at, length));
    at += length;
  }
  return characters;
}

bool isLetter(const std::string& character) {
  // isalpha is undefined for a negative char, hence the cast.
  return character.size() == 1 && std::isalpha(static_cast<unsigned char>(character[0]));
}

}  // namespace

FamilyMember* Family::member(uint64_t user) {
  const auto found = std::ranges::find(members, user, &FamilyMember::id);
  return found == members.end() ? nullptr : &*found;
}

// The cast saves a second search; the other overload only looks and changes nothing.
const FamilyMember* Family::member(uint64_t user) const { return const_cast<Family*>(this)->member(user); }

int Family::administrators() const {
  return static_cast<int>(
      std::ranges::count(members, static_cast<int>(family::Administrator), &FamilyMember::authority));
}

namespace family {

int levelOf(int64_t popularity) {
  // Counts the thresholds reached: 23000 passes 0, 5000 and 20000, which makes level 3.
  // LevelPoints must begin at 0 for a new family to stand at level 1.
  return static_cast<int>(
      std::ranges::count_if(LevelPoints, [popularity](int64_t from) { return popularity >= from; }));
}

int64_t weekOf(const World& world, int64_t seconds) {
  // The offset is the one in force at that moment, so daylight saving is followed and full-length
  // weeks turn at local midnight. Shortened weeks are counted from the same Monday.
  const int64_t local = seconds + gameclock::offsetOf(seconds) - FirstMonday;
  const int64_t week = WeekDays * daySeconds(world);
  // Rounds down before the first Monday too: one second earlier, -1, gives week -1, where plain
  // division would give 0 and make week 0 twice as long.
  return local >= 0 ? local / week : (local - week + 1) / week;
}

int textWidth(const std::string& text) {
  int width = 0;
  for (const std::string& character : charactersOf(text)) width += character.size() > 1 ? 2 : 1;
  return width;
}

bool isValidName(const std::string& name) {
  // The space, 0x20, is refused along with the control characters. Bytes of multi-byte characters
  // are 0x80 or higher and pass.
  const bool control = std::ranges::any_of(name, [](char byte) {
    const auto code = static_cast<unsigned char>(byte);
    return code <= 0x20 || code == 0x7F;
  });
  return !name.empty() && !control && textWidth(name) <= 12;
}

bool isValidBadge(const std::string& badge) {
  const std::vector<std::string> characters = charactersOf(badge);
  // A single "青" or "Y" passes and "7" does not; with two characters both must be letters, so "YT"
  // passes and "青A" does not.
  if (characters.size() == 1) return characters[0].size() > 1 || isLetter(characters[0]);
  return characters.size() == 2 && isLetter(characters[0]) && isLetter(characters[1]);
}

}  // namespace family

Families::Families(World& world, Opening opening) : world_(world), now_(engine::clock::nowSeconds()) {
  week_ = family::weekOf(world, now_);
  const Value kept = world.accounts.shared(Kept);
  if (kept.isNull()) {
    // With AsTheyAre nothing is made and opened_ stays false, so save() writes nothing. Storing an
    // empty list instead would make the value non-null, and a later Seeding opening would not
    // seed.
    if (opening == Seeding) seed();
    opened_ = opening == Seeding;
  } else {
    opened_ = true;
    nextId_ = kept["next"].asInt();
    for (const Value& family : kept["families"].asList()) families_.push_back(familyFrom(family));
    for (const Value& id : kept["computers"].asList()) computers_.push_back(idIn(id));
  }
  settle();
}

Family* Families::find(int id) {
  // The pointer leads into families_, so founding or dissolving a family can leave it dangling;
  // look the family up again afterwards.
  const auto found = std::ranges::find(families_, id, &Family::id);
  return found == families_.end() ? nullptr : &*found;
}

Family* Families::of(uint64_t user) {
  const auto found = std::ranges::find_if(families_, [user](const Family& family) { return family.member(user); });
  return found == families_.end() ? nullptr : &*found;
}

std::vector<Family*> Families::invitationsOf(uint64_t user) {
  std::vector<Family*> inviting;
  for (Family& family : families_) {
    if (family::holds(family.invited, user)) inviting.push_back(&family);
  }
  return inviting;
}

std::vector<const Family*> Families::ranked() const {
  std::vector<const Family*> ranked;
  for (const Family& family : families_) ranked.push_back(&family);
  // Families of equal popularity keep their stored order, so ranks do not jump between calls.
  std::ranges::stable_sort(ranked, [](const Family* a, const Family* b) { return a->popularity > b->popularity; });
  return ranked;
}

int Families::rankOf(const Family& family) const {
  const std::vector<const Family*> order = ranked();
  // Compares addresses, not ids: the family must be the element held here. A copy would not be
  // found and would get a rank one past the last.
  return static_cast<int>(std::ranges::find(order, &family) - order.begin()) + 1;
}

Family& Families::found(const Account& owner, const std::string& name, const std::string& badge, int badgeType) {
  // Growing the vector may move every family, so references taken before this call must not be
  // used after it.
  Family& family = families_.emplace_back(Family{.id = nextId_++,
                                                 .name = name,
                                                 .shortName = badge,
                                                 .badgeType = badgeType,
                                                 .owner = owner.id,
                                                 .invitations = family::FreeInvitations,
                                                 .created = now_,
                                                 .week = week_});
  family.members.push_back({.id = owner.id, .authority = family::Owner, .joined = now_});
  // A founder already has a family, so the invitations he still holds elsewhere are withdrawn.
  for (Family& other : families_) std::erase(other.invited, owner.id);
  log(family, {.content1 = "创建了家族", .user = owner.id, .userNick = owner.nick});
  return family;
}

void Families::join(Family& family, const Account& player) {
  // Neither room nor an existing membership is checked here; the caller must do that first. Copper
  // and the weekly figures start at zero.
  FamilyMember member{.id = player.id, .joined = now_};
  const std::string key = std::to_string(player.id);
  if (family.formerPoints.contains(key)) {
    member.points = family.formerPoints.at(key).asInt64();
    // Erased once restored, so the same contribution cannot be given back twice. The family's
    // popularity is not raised again, since remove() never lowered it.
    family.formerPoints.erase(key);
  }
  family.members.push_back(member);
  std::erase(family.invited, player.id);
  log(family, {.content1 = "加入了家族", .user = player.id, .userNick = player.nick});
}

void Families::remove(Family& family, uint64_t user, bool keepPoints) {
  const FamilyMember* member = family.member(user);
  if (!member) return;
  // Must come before the erase below, which invalidates the member pointer.
  if (keepPoints && member->points > 0) family.formerPoints.insert_or_assign(std::to_string(user), member->points);
  // When the chosen successor leaves, the change of owner is called off. The old pendingUntil may
  // stay, as settle() reads it only while the status is not Normal.
  if (family.nextOwner == user) {
    family.nextOwner = 0;
    family.status = family::Normal;
  }
  std::erase_if(family.members, [user](const FamilyMember& one) { return one.id == user; });
}

void Families::dissolve(int id) {
  std::erase_if(families_, [id](const Family& family) { return family.id == id; });
}

void Families::countHand(Family& family, uint64_t user, int points) {
  FamilyMember* member = family.member(user);
  if (!member) return;
  // The same points go into all four totals, so a hand worth 10 with 5 more for a good place adds
  // 15 to each. Someone outside the family adds nothing.
  member->points += points;
  member->weekPoints += points;
  family.popularity += points;
  family.weekGlory += points;
}

void Families::log(Family& family, FamilyLogEntry entry) {
  if (entry.time == 0) entry.time = now_;
  family.log.push_back(std::move(entry));
  // One entry comes in and at most one goes out: the 101st pushes out the oldest.
  if (family.log.size() > family::LogLength) family.log.erase(family.log.begin());
}

std::string Families::nickOf(uint64_t user) {
  const Account* account = world_.accounts.find(user);
  return account ? account->nick : std::string();
}

bool Families::save() {
  // Having nothing to save counts as success, so callers need not treat it as a failed write.
  if (!opened_) return true;
  ValueList kept;
  for (const Family& family : families_) kept.push_back(toValue(family));
  // The whole value is replaced. Of two Families open at once, the one saved later would overwrite
  // the changes of the other.
  world_.accounts.setShared(
      Kept,
      ValueMap{{"next", nextId_}, {"families", kept}, {"computers", ValueList(computers_.begin(), computers_.end())}});
  return world_.accounts.flush();
}

// What ran out since the families were last looked at.
void Families::settle() {
  // Ids are gathered first because erasing from families_ inside the loop over it would invalidate
  // the iteration.
  std::vector<int> dissolved;
  for (Family& family : families_) {
    if (family.status != family::Normal && family.pendingUntil <= now_) {
      if (family.status == family::Dissolving) {
        dissolved.push_back(family.id);
        continue;
      }
      FamilyMember* next = family.member(family.nextOwner);
      FamilyMember* owner = family.member(family.owner);
      // Both must still be members, otherwise the change lapses and the owner stays. The old owner
      // becomes a plain member, not an administrator.
      if (next && owner) {
        owner->authority = family::Member;
        next->authority = family::Owner;
        family.owner = next->id;
        // Dated when the change fell due, which may be well before the families were next opened.
        log(family, {.time = family.pendingUntil,
                     .content1 = "成为了新的族长",
                     .user = next->id,
                     .userNick = nickOf(next->id)});
      }
      // Cleared whether or not the change went through, so that it is not tried again at the next
      // opening.
      family.status = family::Normal;
      family.nextOwner = 0;
      family.pendingUntil = 0;
    }
    if (family.week < week_) {
      // Figures from week 2800 become last week's when it is now 2801. When it is already 2803,
      // the week before was 2802, in which nothing was counted, so last week's figures are 0.
      const bool lastWeekFollows = family.week == week_ - 1;
      for (FamilyMember& member : family.members) {
        member.lastWeekPoints = lastWeekFollows ? member.weekPoints : 0;
        member.weekPoints = 0;
      }
      family.lastWeekGlory = lastWeekFollows ? family.weekGlory : 0;
      family.weekGlory = 0;
      // Marks the figures as this week's; without it each opening would clear them again.
      family.week = week_;
    }
  }
  for (const int id : dissolved) dissolve(id);
}

}  // namespace server
