// Running a family: the owner renames it, grows it, hands it over or dissolves it, and any member reads its log. The
// family's state is LocalServer/state/Families.h; the member list and the roles are routes/Family.cpp.

#include <algorithm>

#include "LocalServer/web/routes/FamilyReplies.h"

namespace server {
namespace {

using namespace family;

// Refusals.
constexpr int NotTheOwner = 1960;
constexpr int SameNameAndBadge = 1961;
constexpr int BadName = 1962;
constexpr int BadBadge = 1963;
constexpr int NameTaken = 1964;
constexpr int TooFewCoins = 1965;
constexpr int LargestAlready = 1966;
constexpr int AlreadyPending = 1967;
constexpr int NothingPending = 1968;
constexpr int NotAMember = 1969;
constexpr int TooLittleContribution = 1970;
constexpr int LogRefusedStale = 1951;

// Who may take the family over.
constexpr int64_t LeastContributionToLead = 2000;

// The owner of the player's family, or the refusal.
struct Ownership {
  Membership membership;
  ValueMap refusal;
  // Dereferences the pointer without a test, so it may be called only once refusal has been found
  // empty.
  Family& family() const { return *membership.family; }
};

Ownership ownershipOf(Families& families, const Account& player) {
  Ownership owner{.membership = membershipOf(families, player)};
  if (!owner.membership.family) {
    owner.refusal = owner.membership.refusal;
  } else if (owner.membership.member->authority != Owner) {
    owner.refusal = refusal(NotTheOwner, "只有族长才能这样做");
  }
  return owner;
}

// What a route of the owner's works on, once the player is known to own the family.
struct OwnerCall {
  // forOwner keeps these objects in its own frame while the change runs. The changes unpack the
  // struct by position, so a field added, removed or moved here means altering their structured
  // bindings too.
  Call& call;
  Families& families;
  Account& player;
  Family& family;
  bool refused = false;

  // Marks the call as refused besides building the reply. A change that returned refusal()
  // directly would look successful to forOwner, and the families would be saved.
  ValueMap refuse(int code, const std::string& reason) {
    refused = true;
    return refusal(code, reason);
  }
};

// A route for the owner alone: anyone else is refused, and the families are saved unless the change refuses too.
Route forOwner(std::function<ValueMap(OwnerCall&)> change) {
  return [change = std::move(change)](Call& call) {
    Families families(call.world);
    const Ownership owner = ownershipOf(families, *call.player);
    if (!owner.refusal.empty()) return owner.refusal;
    OwnerCall owned{.call = call, .families = families, .player = *call.player, .family = owner.family()};
    ValueMap reply = change(owned);
    // A refusal skips the save but undoes nothing: coins already taken from the account would stay
    // taken. So a change must finish its checks before its first write, as those below do.
    if (!owned.refused) families.save();
    return reply;
  };
}

// A new badge alone goes the same way as a new name: full price, one more rename and a log entry
// that carries the name. A request that changes neither is refused before anything is charged.
ValueMap rename(OwnerCall& owner) {
  auto& [call, families, player, family, refused] = owner;
  const std::string name = call.text("name");
  const std::string badge = call.text("short");
  if (name == family.name && badge == family.shortName)
    return owner.refuse(SameNameAndBadge, "家族名称及勋章和之前相同，无法修改");
  if (!isValidName(name)) return owner.refuse(BadName, "家族名称不能超过6个汉字或12个字符");
  if (!isValidBadge(badge)) return owner.refuse(BadBadge, "家族勋章为1个汉字或2个字母！");
  // The family's own id is left out, or a change of badge under the same name would be refused as
  // taken. Badges are not compared, so another family's badge is no obstacle.
  const bool taken = std::ranges::any_of(
      families.all(), [&](const Family& other) { return other.id != family.id && other.name == name; });
  if (taken) return owner.refuse(NameTaken, "这个家族名称已经有人用了");
  // Worked out before renames goes up, so the player pays the same figure that describe sends as
  // namecostcoin.
  const int price = renamePrice(family);
  if (player.coins < price) return owner.refuse(TooFewCoins, "您的沐禾币不够了哦~");
  player.coins -= price;
  ++family.renames;
  families.log(
      family,
      {.kind = WithValue, .content1 = "把家族名称改为", .value = name, .user = player.id, .userNick = player.nick});
  family.name = name;
  family.shortName = badge;
  return {{"myfamily", describe(families, family)}, {"balance", player.coins}};
}

ValueMap scaleUp(OwnerCall& owner) {
  auto& [call, families, player, family, refused] = owner;
  // The first step above the present limit is the next size only while ScaleSteps runs from small
  // to large. The owner buys one step per call and cannot skip ahead.
  const auto next =
      std::ranges::find_if(ScaleSteps, [&family](const ScaleStep& step) { return step.members > family.maxMembers; });
  if (next == std::end(ScaleSteps)) return owner.refuse(LargestAlready, "家族人数已经是最多了");
  if (player.coins < next->coins) return owner.refuse(TooFewCoins, "您的沐禾币不够了哦~");
  player.coins -= next->coins;
  family.maxMembers = next->members;
  families.log(family, {.kind = WithValue,
                        .content1 = "把家族扩容至",
                        .value = std::to_string(next->members) + "人",
                        .user = player.id,
                        .userNick = player.nick});
  return {{"maxcnt", family.maxMembers}, {"coins", next->coins}, {"invite", family.invitations}};
}

// A deadline that has passed reads as 0: with pendingUntil at 5000 the client gets 600 at time
// 4400 and 0 at 5600. While nextOwner is 0 the nick is empty and no name is looked up.
ValueMap pendingReply(Families& families, const Family& family) {
  return {{"status", family.status},
          {"timeleft", family.status == Normal ? 0 : std::max<int64_t>(0, family.pendingUntil - families.now())},
          {"nextownerid", family.nextOwner},
          {"nextownernick", family.nextOwner ? families.nickOf(family.nextOwner) : std::string()}};
}

// A member with enough contribution becomes the owner when the days run out, unless the owner takes it back.
ValueMap transfer(OwnerCall& owner) {
  auto& [call, families, player, family, refused] = owner;
  if (family.status != Normal) return owner.refuse(AlreadyPending, "家族正在解散或转让中");
  const uint64_t next = static_cast<uint64_t>(call.number("userid"));
  const FamilyMember* member = family.member(next);
  if (!member || next == player.id) return owner.refuse(NotAMember, "对方不是本家族成员");
  if (member->points < LeastContributionToLead) return owner.refuse(TooLittleContribution, "对方的贡献还不到2000");
  // family.owner stays as it is here; these three fields only record what is to happen and when.
  // withdraw clears the same three, so a field added to a pending change has to be reset there as
  // well.
  family.status = ChangingOwner;
  family.nextOwner = next;
  family.pendingUntil = families.now() + TransferDays * daySeconds(call.world);
  families.log(family, {.kind = WithManager,
                        .content1 = "把族长之位转让给",
                        .content2 = "，72小时后生效",
                        .user = player.id,
                        .userNick = player.nick,
                        .manager = next,
                        .managerNick = families.nickOf(next)});
  return pendingReply(families, family);
}

// Takes back a change of owner, or a dissolution.
Route withdraw(int pending, const char* withdrawn) {
  // The lambda keeps the bare pointer withdrawn, so the text must live as long as the route. The
  // callers pass string literals, which last for the whole run.
  return forOwner([pending, withdrawn](OwnerCall& owner) {
    auto& [call, families, player, family, refused] = owner;
    // Compared with the one status this route was made for, so /family/undissolve cannot cancel a
    // transfer, nor /family/owner/untransfer a dissolution.
    if (family.status != pending) return owner.refuse(NothingPending, "没有可以撤销的操作");
    family.status = Normal;
    family.nextOwner = 0;
    family.pendingUntil = 0;
    families.log(family, {.content1 = withdrawn, .user = player.id, .userNick = player.nick});
    return pendingReply(families, family);
  });
}

ValueMap dissolve(OwnerCall& owner) {
  auto& [call, families, player, family, refused] = owner;
  if (family.status != Normal) return owner.refuse(AlreadyPending, "家族正在解散或转让中");
  family.status = Dissolving;
  family.pendingUntil = families.now() + DissolveDays * daySeconds(call.world);
  families.log(family, {.content1 = "发起了解散家族，24小时后生效", .user = player.id, .userNick = player.nick});
  return pendingReply(families, family);
}

ValueMap logEntry(const FamilyLogEntry& entry) {
  return {{"type", entry.kind},         {"createtime", timeText(entry.time)}, {"content1", entry.content1},
          {"content2", entry.content2}, {"valuecontent", entry.value},        {"userid", entry.user},
          {"name", entry.userNick},     {"managerid", entry.manager},         {"manageridname", entry.managerNick}};
}

// Open to a member of whatever role, so it stands outside forOwner and does its own membership
// check and save. A player without a family gets LogRefusedStale instead of the default code.
ValueMap record(Call& call) {
  Families families(call.world);
  const Membership mine = membershipOf(families, *call.player, LogRefusedStale);
  if (!mine.family) return mine.refusal;
  ValueList entries;
  for (const FamilyLogEntry& entry : mine.family->log) entries.push_back(logEntry(entry));
  families.save();
  return {{"familyrecord", entries}};
}

}  // namespace

// withdraw returns a finished route and record is one already, so neither is wrapped here. The
// other functions take an OwnerCall and cannot be registered without forOwner.
void addFamilyOwnerRoutes(Routes& routes) {
  routes.forPlayer["/family/modify/name"] = forOwner(rename);
  routes.forPlayer["/family/scaleup"] = forOwner(scaleUp);
  routes.forPlayer["/family/owner/transfer"] = forOwner(transfer);
  routes.forPlayer["/family/owner/untransfer"] = withdraw(ChangingOwner, "撤销了族长转让");
  routes.forPlayer["/family/dissolve"] = forOwner(dissolve);
  routes.forPlayer["/family/undissolve"] = withdraw(Dissolving, "撤销了解散家族");
  routes.forPlayer["/family/record"] = record;
}

}  // namespace server
