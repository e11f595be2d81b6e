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

ValueMap rename(Call& call) {
  Families families(call.world);
  Account& player = *call.player;
  const Ownership owner = ownershipOf(families, player);
  if (!owner.refusal.empty()) return owner.refusal;
  Family& family = owner.family();
  const std::string name = call.text("name");
  const std::string badge = call.text("short");
  if (name == family.name && badge == family.shortName)
    return refusal(SameNameAndBadge, "家族名称及勋章和之前相同，无法修改");
  if (!isValidName(name)) return refusal(BadName, "家族名称不能超过6个汉字或12个字符");
  if (!isValidBadge(badge)) return refusal(BadBadge, "家族勋章为1个汉字或2个字母！");
  const bool taken = std::ranges::any_of(
      families.all(), [&](const Family& other) { return other.id != family.id && other.name == name; });
  if (taken) return refusal(NameTaken, "这个家族名称已经有人用了");
  const int price = renamePrice(family);
  if (player.coins < price) return refusal(TooFewCoins, "您的沐禾币不够了哦~");
  player.coins -= price;
  ++family.renames;
  families.log(
      family,
      {.kind = WithValue, .content1 = "把家族名称改为", .value = name, .user = player.id, .userNick = player.nick});
  family.name = name;
  family.shortName = badge;
  ValueMap reply{{"myfamily", describe(families, family)}, {"balance", player.coins}};
  families.save();
  return reply;
}

ValueMap scaleUp(Call& call) {
  Families families(call.world);
  Account& player = *call.player;
  const Ownership owner = ownershipOf(families, player);
  if (!owner.refusal.empty()) return owner.refusal;
  Family& family = owner.family();
  const auto next =
      std::ranges::find_if(ScaleSteps, [&family](const ScaleStep& step) { return step.members > family.maxMembers; });
  if (next == std::end(ScaleSteps)) return refusal(LargestAlready, "家族人数已经是最多了");
  if (player.coins < next->coins) return refusal(TooFewCoins, "您的沐禾币不够了哦~");
  player.coins -= next->coins;
  family.maxMembers = next->members;
  families.log(family, {.kind = WithValue,
                        .content1 = "把家族扩容至",
                        .value = std::to_string(next->members) + "人",
                        .user = player.id,
                        .userNick = player.nick});
  const ValueMap reply{{"maxcnt", family.maxMembers}, {"coins", next->coins}, {"invite", family.invitations}};
  families.save();
  return reply;
}

ValueMap pendingReply(Families& families, const Family& family) {
  return {{"status", family.status},
          {"timeleft", family.status == Normal ? 0 : std::max<int64_t>(0, family.pendingUntil - families.now())},
          {"nextownerid", family.nextOwner},
          {"nextownernick", family.nextOwner ? families.nickOf(family.nextOwner) : std::string()}};
}

// A member with enough contribution becomes the owner when the days run out, unless the owner takes it back.
ValueMap transfer(Call& call) {
  Families families(call.world);
  Account& player = *call.player;
  const Ownership owner = ownershipOf(families, player);
  if (!owner.refusal.empty()) return owner.refusal;
  Family& family = owner.family();
  if (family.status != Normal) return refusal(AlreadyPending, "家族正在解散或转让中");
  const uint64_t next = static_cast<uint64_t>(call.number("userid"));
  const FamilyMember* member = family.member(next);
  if (!member || next == player.id) return refusal(NotAMember, "对方不是本家族成员");
  if (member->points < LeastContributionToLead) return refusal(TooLittleContribution, "对方的贡献还不到2000");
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
  const ValueMap reply = pendingReply(families, family);
  families.save();
  return reply;
}

// Takes back a change of owner, or a dissolution.
Route withdraw(int pending, const char* withdrawn) {
  return [pending, withdrawn](Call& call) {
    Families families(call.world);
    Account& player = *call.player;
    const Ownership owner = ownershipOf(families, player);
    if (!owner.refusal.empty()) return owner.refusal;
    Family& family = owner.family();
    if (family.status != pending) return refusal(NothingPending, "没有可以撤销的操作");
    family.status = Normal;
    family.nextOwner = 0;
    family.pendingUntil = 0;
    families.log(family, {.content1 = withdrawn, .user = player.id, .userNick = player.nick});
    const ValueMap reply = pendingReply(families, family);
    families.save();
    return reply;
  };
}

ValueMap dissolve(Call& call) {
  Families families(call.world);
  Account& player = *call.player;
  const Ownership owner = ownershipOf(families, player);
  if (!owner.refusal.empty()) return owner.refusal;
  Family& family = owner.family();
  if (family.status != Normal) return refusal(AlreadyPending, "家族正在解散或转让中");
  family.status = Dissolving;
  family.pendingUntil = families.now() + DissolveDays * daySeconds(call.world);
  families.log(family, {.content1 = "发起了解散家族，24小时后生效", .user = player.id, .userNick = player.nick});
  const ValueMap reply = pendingReply(families, family);
  families.save();
  return reply;
}

ValueMap logEntry(const FamilyLogEntry& entry) {
  return {{"type", entry.kind},         {"createtime", timeText(entry.time)}, {"content1", entry.content1},
          {"content2", entry.content2}, {"valuecontent", entry.value},        {"userid", entry.user},
          {"name", entry.userNick},     {"managerid", entry.manager},         {"manageridname", entry.managerNick}};
}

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

void addFamilyOwnerRoutes(Routes& routes) {
  routes.forPlayer["/family/modify/name"] = rename;
  routes.forPlayer["/family/scaleup"] = scaleUp;
  routes.forPlayer["/family/owner/transfer"] = transfer;
  routes.forPlayer["/family/owner/untransfer"] = withdraw(ChangingOwner, "撤销了族长转让");
  routes.forPlayer["/family/dissolve"] = dissolve;
  routes.forPlayer["/family/undissolve"] = withdraw(Dissolving, "撤销了解散家族");
  routes.forPlayer["/family/record"] = record;
}

}  // namespace server
