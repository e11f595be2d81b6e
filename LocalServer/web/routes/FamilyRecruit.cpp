// Recruiting: the owner saves a message for the family, made from the server's template, and sends it to everyone by
// horn. Saving and sending each start a cool-down. Anyone may read the card of a family that recruits.

#include <algorithm>

#include "LocalServer/state/Push.h"
#include "LocalServer/web/routes/FamilyReplies.h"
#include "config/Props.h"
#include "util/CharsetUtil.h"
#include "util/InputChecks.h"
#include "zudedIvizodez.pb.h"

namespace server {
namespace {

using namespace family;

constexpr const char* RecruitKey = "recruit";
constexpr const char* Template = "{content}，联系方式：{contact}，快来加入我们吧！";
constexpr int FamilyHornType = 17;
constexpr int HornsPerSend = 1;
constexpr int64_t SendCoolDown = 120;  // Seconds.
constexpr int64_t SaveCoolDown = 60;
constexpr int MostContentCharacters = 30;
// The contact is measured in bytes and the content in characters. For the letters and digits a
// contact may hold, the two come to the same.
constexpr size_t LeastContact = 6;
constexpr size_t MostContact = 20;

// Refusals.
constexpr int NotTheOwner = 2670;
constexpr int BadContent = 2671;
constexpr int BadContact = 2672;
constexpr int TooSoon = 2673;
constexpr int NothingSaved = 2674;
constexpr int TooFewHorns = 2675;
constexpr int NoSuchFamily = 2676;

// A time of 0 means never. An empty contact means that nothing was saved yet, since save accepts
// none shorter than LeastContact; send relies on this.
struct Recruiting {
  std::string content;
  std::string contact;
  int64_t savedAt = 0;
  int64_t sentAt = 0;
};

Recruiting recruitingOf(const Family& family) {
  if (!family.extra.contains(RecruitKey)) return {};
  const engine::Value kept = family.extra.at(RecruitKey);
  return {kept["content"].asString(), kept["contact"].asString(), kept["savedat"].asInt64(), kept["sentat"].asInt64()};
}

// Replaces the entry under RecruitKey as a whole, so the caller must pass on what it does not mean
// to change. save therefore starts from recruitingOf: a fresh Recruiting would lose sentAt and let
// the owner send again at once.
void keep(Family& family, const Recruiting& recruiting) {
  family.extra.insert_or_assign(RecruitKey, ValueMap{{"content", recruiting.content},
                                                     {"contact", recruiting.contact},
                                                     {"savedat", recruiting.savedAt},
                                                     {"sentat", recruiting.sentAt}});
}

// Seconds until the cool-down ends, never below 0. With since at 1000 and a cool-down of 120, time
// 1050 gives 70 and time 1200 gives 0; a since of 0 gives 0 whatever the time.
int64_t left(int64_t since, int64_t coolDown, int64_t now) {
  return since == 0 ? 0 : std::max<int64_t>(0, since + coolDown - now);
}

// The template with each marker replaced once, as the client builds it.
std::string message(const Recruiting& recruiting) {
  std::string text = Template;
  for (const auto& [key, value] : {std::pair{"{content}", recruiting.content}, {"{contact}", recruiting.contact}}) {
    if (const size_t at = text.find(key); at != std::string::npos) text.replace(at, std::string(key).size(), value);
  }
  return text;
}

// The owner of the player's family, or the refusal.
Family* ownedBy(Families& families, const Account& player, ValueMap& refused) {
  const Membership mine = membershipOf(families, player);
  if (!mine.family) {
    refused = mine.refusal;
  } else if (mine.member->authority != Owner) {
    refused = refusal(NotTheOwner, "只有族长才能发布招募");
  }
  // refused must arrive empty, since it decides the result here: anything left in it from before
  // would turn the owner away.
  return refused.empty() ? mine.family : nullptr;
}

ValueMap config(Call& call) {
  Families families(call.world);
  ValueMap refused;
  Family* family = ownedBy(families, *call.player, refused);
  if (!family) return refused;
  const Recruiting recruiting = recruitingOf(*family);
  families.save();
  return {{"content", recruiting.content},
          {"contact", recruiting.contact},
          {"template", Template},
          {"sendtimeleft", left(recruiting.sentAt, SendCoolDown, families.now())},
          {"savetimeleft", left(recruiting.savedAt, SaveCoolDown, families.now())},
          {"needhornnum", HornsPerSend}};
}

// By the dialog's rules: a requirement of up to 30 characters with no blank or control character, a contact of 6 to 20
// letters and digits.
ValueMap save(Call& call) {
  Families families(call.world);
  ValueMap refused;
  Family* family = ownedBy(families, *call.player, refused);
  if (!family) return refused;
  const std::string content = call.text("content");
  const std::string contact = call.text("contact");
  // The input is judged before the cool-down, so a bad text gets its own message even while the
  // wait still runs. No refusal in this function writes to the family, so a failed attempt does
  // not start a new wait.
  if (content.empty() || HasSpecialChars(content) || CharsetUtil::getUTF8CharCount(content) > MostContentCharacters) {
    return refusal(BadContent, "招募要求不能为空，不能包含空格或特殊字符");
  }
  if (contact.size() < LeastContact || contact.size() > MostContact || !IsNumberAndChars(contact)) {
    return refusal(BadContact, "联系方式只能包含6~20位数字和字母");
  }
  Recruiting recruiting = recruitingOf(*family);
  const int64_t wait = left(recruiting.savedAt, SaveCoolDown, families.now());
  if (wait > 0) return refusal(TooSoon, "请稍后再修改招募信息");
  recruiting.content = content;
  recruiting.contact = contact;
  recruiting.savedAt = families.now();
  keep(*family, recruiting);
  families.save();
  return {{"savetimeleft", SaveCoolDown}};
}

UserHornInfo senderOf(const Family& family, const Account& player) {
  UserHornInfo sender;
  sender.set_userid(static_cast<int64_t>(player.id));
  sender.set_nick(player.nick);
  FamilyInfo* badge = sender.mutable_family();
  // protobuf adds the trailing underscore because short is a C++ keyword.
  badge->set_short_(family.shortName);
  badge->set_name(family.name);
  badge->set_familylevel(family.level());
  badge->set_badgetype(family.badgeType);
  // A constant, because send has already made sure through ownedBy that the player is the owner. A
  // horn sent by another role would need that member's own authority.
  badge->set_authority(Owner);
  badge->set_familyid(family.id);
  return sender;
}

ValueMap send(Call& call) {
  Families families(call.world);
  Account& player = *call.player;
  ValueMap refused;
  Family* family = ownedBy(families, player, refused);
  if (!family) return refused;
  Recruiting recruiting = recruitingOf(*family);
  if (recruiting.contact.empty()) return refusal(NothingSaved, "请先保存招募信息");
  if (left(recruiting.sentAt, SendCoolDown, families.now()) > 0) return refusal(TooSoon, "发送太频繁了，请稍后再试");
  // A reference into the account, so the subtraction below takes the horn from the player, and
  // horns then holds what is left.
  int64_t& horns = player.prop(prop::Horn);
  if (horns < HornsPerSend) return refusal(TooFewHorns, "您的喇叭不足");
  horns -= HornsPerSend;
  // A message just sent is not changed at once either.
  recruiting.sentAt = families.now();
  // This pushes back the next save as well: after a send at 1000, saving opens again at 1060 and
  // sending at 1120.
  recruiting.savedAt = families.now();
  keep(*family, recruiting);
  // The horn is spent and both times are stored before either notice goes out, so a refused send
  // pushes nothing.
  families.save();

  NTFPropChange spent;
  spent.set_userid(static_cast<int64_t>(player.id));
  PropChangeItem* change = spent.add_props();
  change->set_propid(prop::Horn);
  change->set_proptype(prop::Counted);
  // The total after the spending goes along with the difference: 5 horns become a num of 4 and a
  // change of -1.
  change->set_num(horns);
  change->set_change(-HornsPerSend);
  call.world.push(player.id, spent);

  FamilyHorn words;
  words.set_content(message(recruiting));
  *words.mutable_user_info() = senderOf(*family, player);
  NTFUseHorn heard;
  heard.set_horn_type(FamilyHornType);
  // The words travel as bytes inside the notice, so the receiver has to parse a FamilyHorn out of
  // horn_content. The Partial form does not check that required fields are set, so one forgotten
  // above would go out unnoticed.
  heard.set_horn_content(words.SerializePartialAsString());
  call.world.push(player.id, heard);
  return {{"sendtimeleft", SendCoolDown}, {"needhornnum", HornsPerSend}};
}

// The card of a family named in a recruiting horn.
ValueMap card(Call& call) {
  Families families(call.world);
  // No membership is asked for, so a player outside the family can look at it. The family may be
  // gone by the time its horn is opened, hence the test for null.
  const Family* family = families.find(static_cast<int>(call.number("familyid")));
  if (!family) return refusal(NoSuchFamily, "这个家族已经不存在了");
  const int rank = families.rankOf(*family);
  ValueMap reply{{"name", family->name},
                 {"short", family->shortName},
                 {"rankdesc", "家族排名：第" + std::to_string(rank) + "名"},
                 {"familylevel", family->level()},
                 {"membercnt", static_cast<int>(family->members.size())},
                 {"maxcnt", family->maxMembers},
                 {"badgetype", family->badgeType}};
  families.save();
  return reply;
}

}  // namespace

// config, save and send turn away everyone but the owner through ownedBy; card has no such test.
void addFamilyRecruitRoutes(Routes& routes) {
  routes.forPlayer["/family/horn/cfg"] = config;
  routes.forPlayer["/family/horn/save"] = save;
  routes.forPlayer["/family/horn/send"] = send;
  routes.forPlayer["/family/horn/info"] = card;
}

}  // namespace server
