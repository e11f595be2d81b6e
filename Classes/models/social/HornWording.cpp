#include <algorithm>
#include <string>

#include "Engine/core/Random.h"
#include "config/DisplayText.h"
#include "config/Lookup.h"
#include "models/social/HornLine.h"
#include "models/social/HornModel.h"
#include "records/Horn.h"

// How each kind of broadcast is worded.
namespace {

// What is said before and after one user of a red bag's result; his number stands between `verb` and `unit`.
struct RedBagPhrase {
  const char* title;
  const char* verb;
  const char* unit;
};

// For the sender and two receivers.
constexpr RedBagPhrase RedBagWordings[][3] = {
    {{"老板", " 给", "人发了红包，"}, {"其中小秘", " 领了", "豆，"}, {"跟班", " 领了", "豆。"}},
    {{"土豪", " 给", "人发了红包，"}, {"其中高富帅", " 抢了", "豆，"}, {"屌丝", " 抢了", "豆。"}},
    {{"老板", " 的红包被", "人一抢而光，"}, {"其中运气王", " 抢了", "豆，"}, {"倒霉蛋", " 抢了", "豆。"}},
    {{"土豪", " 的红包被", "人洗劫一空，"}, {"其中江洋大盗", " 劫走了", "豆，"}, {"无名小贼", " 劫走了", "豆。"}},
};

constexpr const char* ActivityButtons[] = {"button/btn_activity_horn_1.png", "button/btn_activity_horn_2.png",
                                           "button/btn_activity_horn_3.png"};

bool leadsToPrivateTable(int linkType) { return linkType == 1 || linkType == 4; }

// Activities and guesses each come in two kinds.
bool isKnownSubkind(int linkType) { return linkType == 1 || linkType == 2; }

bool hasItsUsers(const QVHORNINFO& horn) {
  switch (horn.type) {
    case QVHORNINFO::kExchange:
    case QVHORNINFO::kCompete:
    case QVHORNINFO::kGuessCards: return !horn.users.empty();
    case QVHORNINFO::kRedBagGrabbed:
    case QVHORNINFO::kFamilyBattle:
    case QVHORNINFO::kDuelResult: return horn.users.size() == 2;
    case QVHORNINFO::kRedBagResult: return horn.users.size() == 3;
    default: return true;
  }
}

HornLine& playerHorn(HornLine& line, const QVHORNINFO& horn, const QVHORNCOMMONINFO& sender) {
  line.speaker(sender);
  if (horn.linktype < 0 || horn.linktype > HornLine::LastKnownLink) return line.updateNotice();
  if (leadsToPrivateTable(horn.linktype)) {
    line.button(HornLine::JoinPicture, RICH_CUSTOM_JOIN,
                {.id = horn.linktype, .text = horn.linkdata, .userId = sender.userid});
  }
  return line.white(horn.content);
}

HornLine& familyBattle(HornLine& line, const QVHORNINFO& horn) {
  line.picture("icon/icon_familyvs_result.png");
  for (const QVHORNCOMMONINFO& side : horn.users)
    line.familyBadge(side.family).orange(side.family.name).yellow(side.nick);
  return line.yellow(horn.content);
}

HornLine& redBagResult(HornLine& line, const QVHORNINFO& horn) {
  const RedBagPhrase* phrase = RedBagWordings[engine::random::between(0, std::ssize(RedBagWordings) - 1)];
  for (const QVHORNCOMMONINFO& user : horn.users) {
    line.yellow(phrase->title).named(user).yellow(phrase->verb + std::to_string(user.num) + phrase->unit);
    ++phrase;
  }
  return line;
}

// The content is two words, which go round the loser and the amount.
HornLine& duelResult(HornLine& line, const QVHORNINFO& horn) {
  const bool twoWords = std::ranges::count(horn.content, ' ') == 1;
  const size_t blank = horn.content.find(' ');
  line.button("txt/txt_join_duelmatch.png", RICH_CUSTOM_DUEL).named(horn.users[0]);
  if (twoWords) line.yellow(" " + horn.content.substr(0, blank) + " ");
  line.named(horn.users[1]).yellow(" " + config::getCalculateMoney(horn.users[0].num));
  return twoWords ? line.yellow(horn.content.substr(blank + 1)) : line;
}

HornLine& activity(HornLine& line, const QVHORNINFO& horn) {
  if (!horn.linkdata.empty() && isKnownSubkind(horn.linktype)) {
    line.button(config::rowOr(ActivityButtons, horn.picture - 1L, ActivityButtons[0]), RICH_CUSTOM_ACTIVITY,
                {horn.linktype, horn.linkdata});
  }
  return line.yellow(horn.content);
}

HornLine& word(HornLine& line, const QVHORNINFO& horn) {
  const QVHORNCOMMONINFO sender = horn.users.empty() ? QVHORNCOMMONINFO{} : horn.users.front();
  const std::string& content = horn.content;
  switch (horn.type) {
    case QVHORNINFO::kPlayer: return playerHorn(line, horn, sender);
    case QVHORNINFO::kSystem:
    case QVHORNINFO::kSystemNotice: return line.yellow("【系统】" + content);
    case QVHORNINFO::kCongratulation: return line.yellow("恭喜 ").named(sender).yellow(" " + content);
    case QVHORNINFO::kPlainCongratulation:
      return line.yellow("恭喜 ").nick(sender).memberBadge(sender).yellow(" " + content);
    case QVHORNINFO::kThanks: return line.yellow("感谢土豪 ").named(sender).yellow(" " + content);
    case QVHORNINFO::kWelcome: return line.yellow("欢迎 ").named(sender).yellow(" " + content);
    case QVHORNINFO::kMammon: return line.yellow("恭喜 ").named(sender).yellow(" 拜财神中" + content);
    case QVHORNINFO::kExchange: return line.yellow("恭喜 ").named(sender).yellow(" 成功兑换 ").yellow(content);
    case QVHORNINFO::kRedBagGrabbed: return line.named(horn.users[1]).yellow(" 抢了 ").named(sender).yellow(content);
    case QVHORNINFO::kRedBagResult: return redBagResult(line, horn);
    case QVHORNINFO::kFamilyBattle: return familyBattle(line, horn);
    case QVHORNINFO::kDuelResult: return duelResult(line, horn);
    case QVHORNINFO::kActivity: return activity(line, horn);
    case QVHORNINFO::kCompete:
      line.button("button/btn_txt_apply.png", RICH_CUSTOM_COMPETE, {horn.linktype, horn.linkdata});
      return line.yellow("恭喜 ").named(sender).yellow(content);
    case QVHORNINFO::kGuessCards:
      if (!isKnownSubkind(horn.linktype)) return line.updateNotice();
      return line.yellow("恭喜 ").named(sender).yellow(" 猜手牌投入").yellow(content);
    case QVHORNINFO::kFamilyRecruit:
      line.speaker(sender).button("button/btn_txt_checkfamily.png", RICH_CUSTOM_FAMILYHORN,
                                  {horn.linktype, std::to_string(sender.family.familyid)});
      return line.white(content);
    default: return line;
  }
}

}  // namespace

HornModel::RichText HornModel::getHornRichText(const QVHORNINFO& horn) {
  if (horn.type == QVHORNINFO::kTemplate) return getTemplateHornRichText(horn);
  HornLine line;
  return hasItsUsers(horn) ? word(line, horn).take() : RichText{};
}
