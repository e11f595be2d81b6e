// The families of computer players that a new data folder starts with: ten of them, at every level and with both kinds
// of badge, from five members to thirty, two of them full.

#include <string>

#include "LocalServer/state/ComputerPlayers.h"
#include "LocalServer/state/Families.h"

namespace server {
namespace {

constexpr int FirstFamilyId = 10001;

// A family to be made. It needs at least one member, since the first becomes the owner, and no
// more members than maxMembers.
struct Seed {
  const char* name;
  const char* badge;
  int badgeType;
  int members;
  int maxMembers;
  int64_t popularity;
  const char* notice;
};

constexpr Seed Seeds[] = {
    {"泉城够级会", "泉", 0, 30, 30, 182000, "每周六晚八点家族赛，全员到齐！"},
    {"青岛老友记", "青", 1, 26, 40, 95000, "老朋友一起打够级，输赢都开心。"},
    {"烟台牌友团", "YT", 0, 20, 20, 64000, "满员了，有空位第一时间通知大家。"},
    {"潍坊风筝队", "鸢", 1, 18, 30, 41000, "本周贡献前三名有额外奖励。"},
    {"威海海风", "WH", 1, 15, 20, 23000, "欢迎新朋友，文明打牌。"},
    {"淄博够级帮", "淄", 0, 12, 20, 15000, "每天打满十局，福利人人有份。"},
    {"日照阳光", "日", 0, 9, 20, 8800, "招人中，来了就是一家人。"},
    {"临沂同乡会", "LY", 1, 7, 20, 6200, "同乡同乐，周末一起开黑。"},
    {"济宁运河", "运", 0, 6, 20, 2400, "新家族，一起冲等级！"},
    {"东营黄河口", "河", 1, 5, 20, 900, ""},
};

// The computer players of computerPlayers() who stay outside every family, so that they can be invited.
constexpr size_t FamilylessComputers = 6;

// Each surname must take exactly three bytes in UTF-8, because nameOf() cuts the string by bytes.
constexpr const char* Surnames = "赵钱孙李周吴郑王冯陈褚卫蒋沈韩杨朱秦尤许何吕施张孔曹严华金魏陶姜";
constexpr const char* GivenNames[] = {"海波", "春燕", "立新", "秀兰", "志强", "晓东", "丽华", "建军",
                                      "玉梅", "国庆", "文静", "子涵", "浩然", "雨萱", "俊杰", "欣怡"};

// A different name for each of the first few hundred.
std::string nameOf(size_t n) {
  const std::string surnames = Surnames;
  const size_t count = surnames.size() / 3;
  // There are 32 surnames and 16 given names, so n alone would tie each surname to one given name.
  // Adding n / count shifts the pairing each round: 1 gives 钱春燕 and 33 gives 钱立新. Names repeat
  // only after 512.
  return surnames.substr(n % count * 3, 3) + GivenNames[(n / count + n) % std::size(GivenNames)];
}

}  // namespace

void Families::seed() {
  Accounts& accounts = world_.accounts;
  std::vector<uint64_t> people = computerPlayers(accounts);
  computers_ = people;
  // Only the shortened list is placed in families, while computers_ keeps everybody. The list must
  // hold at least FamilylessComputers people, as the size is unsigned.
  people.resize(people.size() - FamilylessComputers);
  size_t needed = 0;
  for (const Seed& seed : Seeds) needed += seed.members;
  accounts.together([&] {
    // Fills up to the 148 places that the seeds ask for. n is both the place in people and the
    // account's suffix, so it starts where the existing players end.
    for (size_t n = people.size(); n < needed; ++n) {
      Account& member = accounts.create("computer:family:" + std::to_string(n), "");
      member.nick = nameOf(n);
      // Spreads the figures without chance, the same on every run: for n = 50 the score is 30 +
      // 1850 = 1880 and the games are 10 + 150 = 160.
      member.figures["score"] = 30 + static_cast<int64_t>(n * 37 % 2500);
      member.figures["game"] = 10 + static_cast<int64_t>(n * 11 % 400);
      accounts.save(member);
      people.push_back(member.id);
      computers_.push_back(member.id);
    }
  });

  nextId_ = FirstFamilyId;
  // Runs on through people across all the families, so nobody is put into two.
  size_t next = 0;
  for (const Seed& seed : Seeds) {
    // people[next] is read without moving on, because the loop below takes the same person as
    // member 0. The age also depends on next: the first family is 40 days old, and the second, at
    // next = 30, is 70.
    Family family{.id = nextId_++,
                  .name = seed.name,
                  .shortName = seed.badge,
                  .badgeType = seed.badgeType,
                  .owner = people[next],
                  .maxMembers = seed.maxMembers,
                  .invitations = family::FreeInvitations,
                  .notice = seed.notice,
                  .created = now_ - (40 + static_cast<int64_t>(next % 90)) * 86400,
                  .popularity = seed.popularity,
                  .week = week_};
    for (int m = 0; m < seed.members; ++m) {
      const uint64_t id = people[next++];
      // Shares shrink down the list. In the first family 182000 / 32 is 5687, which the owner gets
      // whole; the next member gets 5687 / 2 + 20 = 2863.
      const int64_t points = seed.popularity / (seed.members + 2) / (m + 1) + 20 * m;
      const int64_t thisWeek = (points / 9 + 13 * m) % 400;
      const int64_t lastWeek = (points / 7 + 29 * m) % 600;
      family.members.push_back({.id = id,
                                .authority = m == 0                       ? family::Owner
                                             : m <= 2 && seed.members > 8 ? family::Administrator
                                                                          : family::Member,
                                .points = points,
                                .weekPoints = thisWeek,
                                .lastWeekPoints = lastWeek,
                                .copper = (points * 3) % 900,
                                .joined = family.created + m * 3600});
      // Summed from the members, so the family's weekly figures agree with theirs.
      family.weekGlory += thisWeek;
      family.lastWeekGlory += lastWeek;
    }
    const FamilyMember& owner = family.members.front();
    log(family, {.time = family.created, .content1 = "创建了家族", .user = owner.id, .userNick = nickOf(owner.id)});
    for (size_t m = 1; m < family.members.size() && m < 4; ++m) {
      const FamilyMember& member = family.members[m];
      log(family, {.time = member.joined, .content1 = "加入了家族", .user = member.id, .userNick = nickOf(member.id)});
    }
    // The same bound as for the roles above, so member 1 really is an administrator when the log
    // says so.
    if (family.members.size() > 8) {
      const FamilyMember& chosen = family.members[1];
      log(family, {.kind = family::WithManager,
                   .time = chosen.joined + 600,
                   .content1 = "将",
                   .content2 = "设为了管理员",
                   .user = owner.id,
                   .userNick = nickOf(owner.id),
                   .manager = chosen.id,
                   .managerNick = nickOf(chosen.id)});
    }
    // Moved last, since owner and the other references point into this family's members.
    families_.push_back(std::move(family));
  }
  save();
}

}  // namespace server
