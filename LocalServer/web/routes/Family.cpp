// The family: the player's own and the list of all, founding, invitations, joining and leaving, the members and their
// roles, the notice, and what the hands at the tables add to it. The owner's dialogs, the shop, the welfare and
// recruiting have route files of their own on the same state (LocalServer/state/Families.h).

#include <algorithm>
#include <limits>

#include "LocalServer/web/routes/FamilyReplies.h"

namespace server {
namespace {

using namespace family;

// The key in a player's features under which the welcomed flag is kept. Renaming it would orphan
// the flags already kept, and invitations would be given out a second time.
constexpr const char* Feature = "family";
constexpr int InvitationsOnFirstVisit = 3;

// Refusals.
constexpr int NoSuchPlayer = 1001;
constexpr int AlreadyInFamily = 1880;
constexpr int BadName = 1883;
constexpr int BadBadge = 1884;
constexpr int NameTaken = 1885;
constexpr int TooFewCoins = 1886;
constexpr int NoRight = 1887;
constexpr int NoLetters = 1888;
constexpr int CannotInvite = 1889;
constexpr int OwnerCannotLeave = 1891;
constexpr int NotAMember = 1892;
constexpr int TooManyAdministrators = 1893;
constexpr int BadNotice = 1894;
constexpr int BadCount = 1895;

// The inclusive limit for textWidth in notice(), whose refusal words it as 30 Chinese characters
// or 60 others.
constexpr int MostNoticeWidth = 60;

// The explanation pictures, painted into the package and served from here.
constexpr const char* ExplainPath = "/family/pictures/explain.png";
constexpr const char* JoinPath = "/family/pictures/join.png";

// Built from the same constants that found() and buyInvitations() charge by, so the prices in the
// reply and the coins taken cannot drift apart. The scale is keyed by the level written as text.
ValueMap configOf() {
  ValueMap scale;
  for (const ScaleStep& step : ScaleSteps) {
    scale.emplace(std::to_string(step.level), ValueMap{{"cnt", step.members}, {"coins", step.coins}});
  }
  return {
      {"config", ValueMap{{"createcnt", CreateMembers}, {"createcoins", CreateCoins}, {"invitecoins", InviteCoins}}},
      {"scale", scale}};
}

// A newcomer finds three invitations from families that have room, once.
void inviteNewcomer(Families& families, Account& player) {
  // This is a copy: the flag set below lasts only because the whole map is put back at the end,
  // along with whatever else was kept under the feature.
  ValueMap kept = player.features[Feature].asMap();
  if (kept["welcomed"].asBool()) return;
  int given = 0;
  for (Family& family : families.all()) {
    if (given == InvitationsOnFirstVisit) break;
    // Passed over without counting towards the three: a full family, one whose status is not
    // Normal, and one that has already invited the player, who would otherwise be listed twice.
    if (family.full() || family.status != Normal || holds(family.invited, player.id)) continue;
    family.invited.push_back(player.id);
    ++given;
  }
  // Set even when fewer than three were given. If just one family has room, the player gets that
  // one invitation and is not topped up on a later visit.
  kept.insert_or_assign("welcomed", true);
  player.features[Feature] = kept;
}

ValueMap info(Call& call) {
  Families families(call.world);
  Account& player = *call.player;
  Family* mine = families.of(player.id);
  // This must come before the invitations are gathered, so that a newcomer sees his in this very
  // reply. A player who has a family is skipped with his flag unset, so he can still be welcomed
  // on a visit after leaving it.
  if (!mine) inviteNewcomer(families, player);
  ValueList invitations;
  for (const Family* inviting : families.invitationsOf(player.id)) invitations.push_back(describe(families, *inviting));
  ValueMap reply = configOf();
  reply.insert({{"total", static_cast<int>(families.all().size())},
                {"hasfamily", mine != nullptr},
                {"familyexplainurl", call.world.webAddress + ExplainPath},
                {"joinfamilyurl", call.world.webAddress + JoinPath},
                {"inviteinfo", invitations},
                {"memberinfo", standing(mine, player.id)}});
  // Without a family the key is left out altogether; hasfamily tells the two cases apart.
  if (mine) reply.emplace("myfamily", describe(families, *mine));
  // Saved although this route answers a question, because inviteNewcomer may have added the player
  // to the invited lists.
  families.save();
  return reply;
}

ValueMap list(Call& call) {
  Families families(call.world);
  const std::vector<const Family*> ranked = families.ranked();
  // Rounds up, and gives one page even when there are no families, which also keeps the bounds of
  // the clamp below in order. With a PageSize of 10, 21 families would make (21 + 9) / 10 = 3
  // pages.
  const int pages = std::max<int>(1, (static_cast<int>(ranked.size()) + PageSize - 1) / PageSize);
  const int page = static_cast<int>(std::clamp<int64_t>(call.number("page"), 1, pages));
  ValueList shown;
  for (size_t at = static_cast<size_t>(page - 1) * PageSize; at < ranked.size() && shown.size() < PageSize; ++at) {
    ValueMap entry = describe(families, *ranked[at]);
    // The place in the whole ranking, not on the page: with a PageSize of 10, the first entry of
    // page 2 has at = 10 and so rank 11.
    entry.insert_or_assign("rank", static_cast<int>(at) + 1);
    shown.push_back(entry);
  }
  families.save();
  return {{"page", page}, {"maxpage", pages}, {"familylist", shown}};
}

ValueMap members(Call& call) {
  Families families(call.world);
  // membershipOf gives either a family or the refusal to send back, so family is tested before
  // anything else of the result is used. The handlers below that need a family follow the same
  // pattern.
  const Membership mine = membershipOf(families, *call.player);
  if (!mine.family) return mine.refusal;
  ValueList list;
  for (const FamilyMember& member : mine.family->members) list.push_back(memberRecord(families, member));
  families.save();
  return {{"time", timeText(families.now())}, {"memberlist", list}};
}

// Each check comes before the coins are taken, so a refusal costs nothing. The name must differ
// from that of each existing family, compared exactly; badges may repeat.
ValueMap found(Call& call) {
  Families families(call.world);
  Account& player = *call.player;
  const std::string name = call.text("name");
  const std::string badge = call.text("short");
  if (families.of(player.id)) return refusal(AlreadyInFamily, "您已经有家族了");
  if (name.empty()) return refusal(BadName, "家族名称不能为空");
  if (!isValidName(name)) return refusal(BadName, "家族名称不能超过6个汉字或12个字符");
  if (!isValidBadge(badge)) return refusal(BadBadge, "家族勋章为1个汉字或2个字母！");
  if (std::ranges::find(families.all(), name, &Family::name) != families.all().end())
    return refusal(NameTaken, "这个家族名称已经有人用了");
  if (player.coins < CreateCoins) return refusal(TooFewCoins, "您的沐禾币不够了哦~");
  player.coins -= CreateCoins;
  Family& family = families.found(player, name, badge, 0);
  // Here coins is the price just paid, not the balance left; buyInvitations() replies in the same
  // way.
  const ValueMap reply{{"myfamily", describe(families, family)},
                       {"coins", CreateCoins},
                       {"total", static_cast<int>(families.all().size())},
                       {"memberinfo", standing(&family, player.id)}};
  families.save();
  return reply;
}

ValueMap join(Call& call) {
  Families families(call.world);
  Account& player = *call.player;
  if (families.of(player.id)) return refusal(AlreadyInFamily, "您已经有家族了");
  Family* family = families.find(static_cast<int>(call.number("familyid")));
  if (!family || !holds(family->invited, player.id) || family->status != Normal) {
    // An invitation to a family that is no longer Normal is dropped here, so that it is not
    // offered again. For a player who was not on the list the erase does nothing.
    if (family) std::erase(family->invited, player.id);
    families.save();
    return refusal(InvitationUnusable, "邀请函已失效");
  }
  // Unlike the case above, the invitation is kept, so the player can use it once a place is free.
  if (family->full()) return refusal(InvitationUnusable, "该家族成员已满");
  families.join(*family, player);
  const ValueMap reply{{"myfamily", describe(families, *family)}};
  families.save();
  return reply;
}

// Anyone of the family may invite while it has letters. A computer player says yes at once; a person keeps the
// invitation until he uses it.
ValueMap invite(Call& call) {
  Families families(call.world);
  const Membership mine = membershipOf(families, *call.player);
  if (!mine.family) return mine.refusal;
  Family& family = *mine.family;
  const uint64_t userId = static_cast<uint64_t>(call.number("userid"));
  // May be null until the check two lines down; the uses of invited further on rely on that check.
  Account* invited = call.world.accounts.find(userId);
  if (userId == call.player->id) return refusal(CannotInvite, "不能邀请自己");
  if (!invited) return refusal(NoSuchPlayer, "没有这位玩家");
  if (family.invitations < 1) return refusal(NoLetters, "邀请函不够了，请先购买邀请函");
  if (families.of(userId)) return refusal(CannotInvite, "对方已经有家族了");
  if (family.full()) return refusal(CannotInvite, "家族成员已满");
  if (holds(family.invited, userId)) return refusal(CannotInvite, "已经邀请过对方了");
  // The letter is spent only when no refusal can follow, and it is spent for computer players too.
  --family.invitations;
  if (families.isComputer(userId)) {
    families.join(family, *invited);
  } else {
    family.invited.push_back(userId);
  }
  // In a WithManager entry, user is the one who acts and manager is the other party, here the
  // invited player, whatever role either has.
  families.log(family, {.kind = WithManager,
                        .content1 = "邀请了",
                        .user = call.player->id,
                        .userNick = call.player->nick,
                        .manager = userId,
                        .managerNick = invited->nick});
  const ValueMap reply{{"myfamily", describe(families, family)}};
  families.save();
  return reply;
}

ValueMap buyInvitations(Call& call) {
  Families families(call.world);
  const Membership mine = membershipOf(families, *call.player);
  if (!mine.family) return mine.refusal;
  const int64_t count = call.number("num");
  // The range is checked before the multiplication, so a huge number cannot overflow the price,
  // and the count fits the cast to int below.
  if (count < 1 || count > MostInvitationsBought) return refusal(BadCount, "一次最多购买99张邀请函");
  const int64_t price = count * InviteCoins;
  if (call.player->coins < price) return refusal(TooFewCoins, "您的沐禾币不够了哦~");
  call.player->coins -= price;
  // The buyer pays from his own coins, but the letters go into the family's stock, which invite()
  // lets any member draw on.
  mine.family->invitations += static_cast<int>(count);
  const ValueMap reply{{"myfamily", describe(families, *mine.family)}, {"coins", price}};
  families.save();
  return reply;
}

ValueMap quit(Call& call) {
  Families families(call.world);
  const Membership mine = membershipOf(families, *call.player);
  if (!mine.family) return mine.refusal;
  if (mine.member->authority == Owner) return refusal(OwnerCannotLeave, "族长不能退出家族，请先转让或解散家族");
  // The last argument is false for a member who leaves by himself and true in kick(). The role is
  // read before this call, and the log entry after it takes its names from the account rather than
  // from the member record.
  families.remove(*mine.family, call.player->id, false);
  families.log(*mine.family, {.content1 = "退出了家族", .user = call.player->id, .userNick = call.player->nick});
  families.save();
  return {};
}

// The owner may act on anyone, an administrator on ordinary members only.
bool outranks(const FamilyMember& actor, const FamilyMember& target) {
  // The owner is never a valid target, so he cannot remove himself through kick(). An
  // administrator cannot act on another administrator, and an ordinary member can act on nobody.
  return actor.authority == Owner ? target.authority != Owner
                                  : actor.authority == Administrator && target.authority == Member;
}

ValueMap kick(Call& call) {
  Families families(call.world);
  const Membership mine = membershipOf(families, *call.player);
  if (!mine.family) return mine.refusal;
  const uint64_t target = static_cast<uint64_t>(call.number("memberid"));
  const FamilyMember* member = mine.family->member(target);
  if (!member) return refusal(NotAMember, "对方已经不在家族里了");
  if (!outranks(*mine.member, *member)) return refusal(NoRight, "您没有权限移除这位成员");
  families.remove(*mine.family, target, true);
  families.log(*mine.family, {.kind = WithManager,
                              .content1 = "将",
                              .content2 = "移出了家族",
                              .user = call.player->id,
                              .userNick = call.player->nick,
                              .manager = target,
                              .managerNick = families.nickOf(target)});
  families.save();
  return {};
}

// Makes the handler for both the grant and the revoke route. The flag is captured by value because
// the handler outlives this call.
Route changeRole(bool granting) {
  return [granting](Call& call) -> ValueMap {
    Families families(call.world);
    const Membership mine = membershipOf(families, *call.player);
    if (!mine.family) return mine.refusal;
    if (mine.member->authority != Owner) return refusal(NoRight, "只有族长可以任免管理员");
    FamilyMember* member = mine.family->member(static_cast<uint64_t>(call.number("memberid")));
    if (!member) return refusal(NotAMember, "对方已经不在家族里了");
    if (granting) {
      // This also stops the owner from naming himself, which would turn his own role into
      // Administrator and leave the family without an owner.
      if (member->authority != Member) return refusal(NoRight, "对方已经是管理员了");
      // Counted before the promotion: with a limit of 3, a family with two administrators may name
      // a third, and one with three is refused.
      if (mine.family->administrators() >= MostAdministrators) {
        return refusal(TooManyAdministrators, "管理员最多3名");
      }
      member->authority = Administrator;
    } else {
      if (member->authority != Administrator) return refusal(NoRight, "对方不是管理员");
      member->authority = Member;
    }
    families.log(*mine.family, {.kind = WithManager,
                                .content1 = "将",
                                .content2 = granting ? "设为了管理员" : "取消了管理员",
                                .user = call.player->id,
                                .userNick = call.player->nick,
                                .manager = member->id,
                                .managerNick = families.nickOf(member->id)});
    families.save();
    return {};
  };
}

bool hasControlCharacters(const std::string& text) {
  return std::ranges::any_of(text, [](char byte) {
    // Where char is signed, the bytes of Chinese text are negative and would pass as control
    // characters: the first byte of 公 in UTF-8 is 0xE5, or -27 as a signed char, which is below
    // 0x20. The bound includes 0x20 itself, so spaces are refused too.
    const auto code = static_cast<unsigned char>(byte);
    return code <= 0x20 || code == 0x7F;
  });
}

ValueMap notice(Call& call) {
  Families families(call.world);
  const Membership mine = membershipOf(families, *call.player);
  if (!mine.family) return mine.refusal;
  if (mine.member->authority == Member) return refusal(NoRight, "只有族长和管理员可以修改公告");
  const std::string text = call.text("notice");
  if (text.empty()) return refusal(BadNotice, "家族公告怎么能空着呢，快补充些内容吧");
  if (hasControlCharacters(text)) return refusal(BadNotice, "公告不能包含空格或特殊字符");
  if (textWidth(text) > MostNoticeWidth) return refusal(BadNotice, "公告不能超过30个汉字或60个字符");
  mine.family->notice = text;
  families.log(*mine.family, {.content1 = "修改了家族公告", .user = call.player->id, .userNick = call.player->nick});
  families.save();
  return {{"notice", text}};
}

void countHand(World& world, Account& player, const FinishedHand& hand) {
  if (hand.escaped) return;
  Families families(world);
  Family* family = families.of(player.id);
  if (!family) return;
  // Places 1 to 3 earn HandPoints + WinPoints; any other place, 0 included, earns HandPoints
  // alone. An escaped hand has already returned above with nothing.
  families.countHand(*family, player.id, HandPoints + (hand.place >= 1 && hand.place <= 3 ? WinPoints : 0));
  families.save();
}

}  // namespace

void addFamilyRoutes(Routes& routes) {
  routes.forPlayer["/family/info"] = info;
  routes.forPlayer["/family/list/info"] = list;
  routes.forPlayer["/family/memberlist"] = members;
  routes.forPlayer["/family/create"] = found;
  routes.forPlayer["/family/join"] = join;
  routes.forPlayer["/family/invite"] = invite;
  routes.forPlayer["/family/buy/invite"] = buyInvitations;
  routes.forPlayer["/family/quit"] = quit;
  routes.forPlayer["/family/kick"] = kick;
  routes.forPlayer["/family/manager/grant"] = changeRole(true);
  routes.forPlayer["/family/manager/revoke"] = changeRole(false);
  routes.forPlayer["/family/modify/notice"] = notice;
  routes.pictures[ExplainPath] = "family/explain.png";
  routes.pictures[JoinPath] = "family/join.png";
  // Not a route: countHand is hooked to the end of a hand, and does nothing for a player without a
  // family.
  routes.afterHand.push_back(countHand);
}

}  // namespace server
