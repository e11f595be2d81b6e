/*
 * Turns a broadcast's type and serialized body into a QVHORNINFO: OnNTFUseHorn looks the type up
 * in decoders(), whose entry parses the body and fills in users, text, link or template. isShown
 * and then validateHorn may drop the result; what passes goes out as NTF_NEW_HORN. A kThanks horn
 * also announces its red bag, ahead of both filters. The remaining handlers relay answers as
 * events and write changed balances and props into the user models. Nothing is kept between
 * messages except the decoder table, which is built once.
 */
#include "Net/Socket/Channels/HornChannel.h"

#include <functional>
#include <map>

#include "Engine/core/Log.h"
#include "Engine/core/Utf8.h"
#include "app/Application.h"
#include "config/DisplayText.h"
#include "config/Profile.h"
#include "config/Props.h"
#include "models/rewards/ActivityModel.h"
#include "models/table/CompeteModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "records/Horn.h"
#include "records/Prop.h"
#include "util/CharsetUtil.h"
#include "util/Format.h"
#include "util/RandomUtil.h"
#include "zudedIvizodez.pb.h"

namespace {

constexpr int Beans = 800;
constexpr int Coins = 900;
// The activity link that names an activity by its alias.
constexpr int AliasLink = 1;
// The player-horn types of private-table invitations, and the template types that carry free words.
constexpr int FreeWords = 0;
constexpr int PrivyInvitations[]{1, 4};
constexpr int ChargeBag = 1;
constexpr int DrawResult = 3;

// Fields absent from the content read as their protobuf defaults, so empty content gives a message
// made of defaults.
template <class Message>
Message decoded(const std::string& content) {
  Message message;
  message.ParseFromString(content);
  return message;
}

bool isAny(int value, std::initializer_list<int> values) { return std::ranges::find(values, value) != values.end(); }

// The family id stays 0 unless it is asked for; of the decoders below, only the one for type 17
// does so.
QVHORNFAMILYINFO familyOf(const FamilyInfo& family, bool withId = false) {
  return {family.short_(),    family.name(),      family.familylevel(),
          family.badgetype(), family.authority(), withId ? family.familyid() : 0};
}

// amount ends up in num, the figure that belongs to this user: the duel and red bag summary
// decoders pass it, the others leave it at 0.
QVHORNCOMMONINFO userOf(const UserHornInfo& user, int64_t amount = 0, bool familyId = false) {
  QVHORNCOMMONINFO entry;
  // Assigns only the base part of the entry from the braced list; family and num are filled in
  // after it.
  static_cast<QVCOMMONVIPINFO&>(entry) = {static_cast<uint64_t>(user.userid()), user.nick(), user.vip().viptype(),
                                          user.vip().viplevel(), user.vip().yearflag()};
  entry.family = familyOf(user.family(), familyId);
  entry.num = amount;
  return entry;
}

// For messages that carry id, nick and VIP data next to the user info: only the family is taken
// from info.
QVHORNCOMMONINFO userOf(int64_t id, const std::string& nick, const CommonVipInfo& vip, const UserHornInfo& info) {
  QVHORNCOMMONINFO entry;
  static_cast<QVCOMMONVIPINFO&>(entry) = {static_cast<uint64_t>(id), nick, vip.viptype(), vip.viplevel(),
                                          vip.yearflag()};
  entry.family = familyOf(info.family());
  return entry;
}

// The id stays 0 and the family is left unset; callers that know more add it afterwards. The
// family battle decoder also uses nick for a whole phrase instead of a name.
QVHORNCOMMONINFO namedOnly(const std::string& nick, int vipType, int vipLevel, int yearFlag) {
  QVHORNCOMMONINFO entry;
  static_cast<QVCOMMONVIPINFO&>(entry) = {0, nick, vipType, vipLevel, yearFlag};
  return entry;
}

// Id 800 with a count of 500 gives 500豆. Every other id, Coins included, is written as its
// configured name, the sign × and the count.
std::string prizeText(int id, int count) {
  return id == Beans ? util::str_format("%d豆", count)
                     : util::str_format("%s×%d", config::getPropName(id).c_str(), count);
}

// Broken text is shown as stars; a character that is merely too long is left for the validation.
std::string drawable(const std::string& text) {
  // The test is a round trip: text that does not come back byte for byte from decoding and
  // encoding is replaced whole, not just in its bad part.
  return engine::utf8::encode(engine::utf8::decode(text)) == text ? text : "***";
}

// The separator goes in only once text is non-empty: no names give an empty string, A and B give
// A、B, and empty names at the front leave no stray separator.
std::string joined(const google::protobuf::RepeatedPtrField<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : "、") + name;
  return text;
}

using Decoder = std::function<void(const std::string&, QVHORNINFO&)>;

// The table is built on the first call and shared by all later ones, so an entry keeps no state
// and writes only to the horn it is handed. A type without an entry, such as 7, leaves the horn
// with nothing but its type set, and it still goes on to the filters.
const std::map<int, Decoder>& decoders() {
  static const std::map<int, Decoder> table{
      {1,
       [](const std::string& content, QVHORNINFO& horn) {
         const auto player = decoded<PlayerHorn>(content);
         QVHORNCOMMONINFO user =
             namedOnly(player.from_user_nick(), player.viptype(), player.viplevel(), player.yearflag());
         user.userid = player.user_id();
         user.family = familyOf(player.user_info().family());
         horn.users = {user};
         horn.content = drawable(player.content());
         // isShown reads this value again: 0 means free words, 1 and 4 an invitation, and the
         // feature switches can hide either.
         horn.linktype = player.player_horn_type();
         horn.linkdata = player.player_horn_content();
       }},
      {2, [](const std::string& content, QVHORNINFO& horn) { horn.content = decoded<SystemHorn>(content).content(); }},
      {3, [](const std::string& content, QVHORNINFO& horn) { horn.content = decoded<SystemHorn>(content).content(); }},
      {4,
       [](const std::string& content, QVHORNINFO& horn) {
         const auto bet = decoded<BetAnnounce>(content);
         QVHORNCOMMONINFO user = namedOnly(bet.nick(), bet.viptype(), bet.viplevel(), bet.yearflag());
         user.family = familyOf(bet.user_info().family());
         horn.users = {user};
         horn.content = "转得" + prizeText(bet.award_id(), bet.award_num());
       }},
      {5,
       [](const std::string& content, QVHORNINFO& horn) {
         const auto bag = decoded<SendRedBagHorn>(content);
         horn.users = {userOf(bag.user_id(), bag.nick(), bag.vip(), bag.user_info())};
         // The bag's own content is a second serialized message. It is unpacked only for
         // ChargeBag; with other bags the sender is set but the text is not.
         if (bag.type() == ChargeBag) {
           const auto charge = decoded<ChargeRedBag>(bag.content());
           horn.content =
               util::str_format("充值%d元，特发%d豆红包大家嗨起来！", charge.charge_money(), charge.bag_money());
         }
       }},
      {6,
       [](const std::string& content, QVHORNINFO& horn) {
         const auto grab = decoded<GrabRedBagHorn>(content);
         // Sender first, then the one who grabbed: position alone tells the two apart.
         horn.users = {userOf(grab.send_user_id(), grab.send_nick(), grab.send_vip(), grab.send_user_info()),
                       userOf(grab.grab_user_id(), grab.grab_nick(), grab.grab_vip(), grab.grab_user_info())};
         horn.content = util::str_format(" 的红包%d豆，谢谢老板！", grab.money());
       }},
      {8,
       [](const std::string& content, QVHORNINFO& horn) {
         const auto exchange = decoded<ExchangeHorn>(content);
         horn.users = {userOf(exchange.user_id(), exchange.nick(), exchange.vip(), exchange.user_info())};
         horn.content = exchange.good_name();
       }},
      {9,
       [](const std::string& content, QVHORNINFO& horn) {
         const auto battle = decoded<FamilyBattleHorn>(content);
         const bool draw = battle.result() == DrawResult;
         // Each side is a single entry, so the linking words sit at the end of the first nick.
         // Names A and B with any result other than 3 give 家族的A、B 战胜, followed by a space; result
         // 3 gives 与 instead.
         QVHORNCOMMONINFO first =
             namedOnly("家族的" + joined(battle.fst_names()) + (draw ? " 与 " : " 战胜 "), 0, 0, 0);
         first.family = familyOf(battle.first());
         QVHORNCOMMONINFO second = namedOnly("家族的" + joined(battle.snd_names()), 0, 0, 0);
         second.family = familyOf(battle.second());
         horn.users = {first, second};
         horn.content = draw ? "，旗鼓相当，打成平局。" : "，人气大涨。";
       }},
      {10,
       [](const std::string& content, QVHORNINFO& horn) {
         const auto summary = decoded<GradRedBagSummaryHorn>(content);
         // Fixed order: the sender with the count, then the highest and the lowest grab with their
         // money. No text is set here.
         horn.users = {userOf(summary.send_user_info(), summary.count()),
                       userOf(summary.max_user_info(), summary.max_money()),
                       userOf(summary.min_user_info(), summary.min_money())};
       }},
      {11,
       [](const std::string& content, QVHORNINFO& horn) {
         const auto mammon = decoded<MammonAnnounce>(content);
         horn.users = {userOf(mammon.user_info())};
         std::string prizes;
         for (const AwardInfo& award : mammon.awardinfo()) {
           prizes += (prizes.empty() ? "" : "、") + prizeText(award.award_id(), award.award_num());
         }
         horn.content = "抽中" + prizes + "，一起拜财神吧！";
       }},
      {12,
       [](const std::string& content, QVHORNINFO& horn) {
         const auto duel = decoded<DuelMatchHorn>(content);
         // Users come in pairs, winner before loser, both with the same amount: two items give
         // four users, and entries 2 and 3 belong to the second item.
         for (const DuelMatchHornItem& item : duel.items()) {
           horn.users.push_back(userOf(item.winer(), item.moneys()));
           horn.users.push_back(userOf(item.loser(), item.moneys()));
         }
         constexpr const char* Boasts[]{"实力赢得 豆，谁人不服请来一战？", "清空 豆，牌技了得势不可挡！",
                                        "将 豆席卷一空，威名远扬。"};
         // The bounds must match the array: a fourth phrase needs an upper bound of 3. The amount
         // is not part of the text, since it travels in num.
         horn.content = Boasts[util::RandomUtil::RandomNumber(0, 2)];
       }},
      {13,
       [](const std::string& content, QVHORNINFO& horn) {
         const auto compete = decoded<CompeteAnnounce>(content);
         horn.users = {userOf(compete.user())};
         horn.content = util::str_format(" 在【%s】中赢得第%d名", compete.title().c_str(), compete.rank());
         std::vector<QVCMPEPROP> awards;
         for (const Prop& prop : compete.awards()) {
           awards.push_back({prop.propid(), prop.propnum(), prop.type(), prop.name()});
         }
         // When the awards yield no text, the leading 获 is left out too and the line ends with the
         // rank.
         if (const std::string prizes = CompeteModel::getPropText(awards); !prizes.empty())
           horn.content += "获" + prizes;
         // linktype carries the cid here. isShown acts on invitation types only for player horns,
         // so a cid of 1 or 4 does not hide the line.
         horn.linktype = compete.cid();
       }},
      {14,
       [](const std::string& content, QVHORNINFO& horn) {
         const auto back = decoded<BackUserAnnounce>(content);
         horn.users = {userOf(back.user_info())};
         horn.content = back.content();
       }},
      {15,
       [](const std::string& content, QVHORNINFO& horn) {
         const auto activity = decoded<ActivityAnnounce>(content);
         horn.content = activity.content();
         // Without link data the type and button style are dropped too, and isShown then lets the
         // line pass without asking the activity model.
         if (activity.linkinfo().empty()) return;
         horn.linktype = activity.type();
         horn.linkdata = activity.linkinfo();
         horn.picture = activity.btnstyle();
       }},
      {16,
       [](const std::string& content, QVHORNINFO& horn) {
         const auto guess = decoded<GuessCardsHorn>(content);
         horn.users = {userOf(guess.user_id(), guess.nick(), guess.vip(), guess.user_info())};
         const GuessCardsItem& item = guess.item();
         // Both factors are widened before they are multiplied, so the product is formed in 64
         // bits: 50000 times 100000 is 5000000000, more than 32 bits can hold. A guesscardtype of
         // 1 reads 4副牌, any other value 6副牌.
         horn.content = util::str_format(
             "%d银票，猜中“%s-%s”获得%s豆奖励", guess.num(), item.guesscardtype() == 1 ? "4副牌" : "6副牌",
             item.name().c_str(),
             config::getCalculateMoney(static_cast<uint64_t>(item.mul()) * static_cast<uint64_t>(guess.num())).c_str());
         horn.linktype = item.guesscardtype();
       }},
      {17,
       [](const std::string& content, QVHORNINFO& horn) {
         const auto family = decoded<FamilyHorn>(content);
         // Without a positive family id neither a user nor a text is filled in.
         if (family.user_info().family().familyid() <= 0) return;
         horn.users = {userOf(family.user_info(), 0, true)};
         horn.content = drawable(family.content());
       }},
      {18,
       [](const std::string& content, QVHORNINFO& horn) {
         const auto words = decoded<TemplateHorn>(content);
         // Nothing is substituted here: the template and its values travel side by side, and
         // content stays unset.
         horn.templatetype = words.templatetype();
         horn.templatetext = words.template_();
         horn.templatevalues = words.hornargvs();
       }},
      {19,
       [](const std::string& content, QVHORNINFO& horn) {
         const auto dozez = decoded<DozezAnnounce>(content);
         horn.users = {namedOnly(dozez.nick(), dozez.viptype(), dozez.viplevel(), dozez.yearflag())};
         constexpr const char* Fruits[]{"点亮彩果乐获得", "点亮幸运果获得", "点亮银彩果获得", "点亮金彩果获得"};
         // Types 1 to 3 select their own phrase and any other value falls back to 0, which keeps
         // the index within the array. Type 2 with 500 beans reads 点亮银彩果获得500豆.
         const int fruit = dozez.type() >= 1 && dozez.type() <= 3 ? dozez.type() : 0;
         horn.content = Fruits[fruit] + prizeText(dozez.award_id(), dozez.award_num());
       }},
  };
  return table;
}

// What the player's features let through.
bool isShown(const QVHORNINFO& horn) {
  // Types with a rule of their own are settled in the switch and return; the rest must pass both
  // the custom chat and the private table checks below.
  switch (horn.type) {
    case QVHORNINFO::kCongratulation:
    case QVHORNINFO::kPlainCongratulation: return profile::isBetEnabled();
    case QVHORNINFO::kExchange: return profile::isMobileFeeEnabled();
    case QVHORNINFO::kActivity:
      if (horn.linkdata.empty() || horn.linktype != AliasLink) return true;
      // For an AliasLink the link data is itself a serialized ActivityAlias, so it is unpacked
      // before the model is asked.
      return app->activityModel->isCheckActivityAlias(decoded<ActivityAlias>(horn.linkdata).alias());
    default: break;
  }
  const bool invitation = isAny(horn.linktype, {PrivyInvitations[0], PrivyInvitations[1]});
  if (!profile::isCustomChatEnabled()) {
    if (horn.type == QVHORNINFO::kPlayer && (horn.linktype == FreeWords || invitation)) return false;
    if (horn.type == QVHORNINFO::kFamilyRecruit) return false;
    if (horn.type == QVHORNINFO::kTemplate && isAny(horn.templatetype, {0, 1, 4, 5})) return false;
  }
  // Checked apart from custom chat, since either switch alone is enough to hide a line: template
  // types 1, 4 and 5 go when one of them is off, type 0 only when custom chat is off.
  if (!profile::isPrivyEnabled()) {
    if (horn.type == QVHORNINFO::kPlayer && invitation) return false;
    if (horn.type == QVHORNINFO::kDuelResult) return false;
    if (horn.type == QVHORNINFO::kTemplate && isAny(horn.templatetype, {1, 4, 5})) return false;
  }
  return true;
}

}  // namespace

void HornChannel::OnACKUseHorn(const ACKUseHorn& message) {
  // Listeners get a non-const pointer, hence the copy, which lasts only until this handler
  // returns.
  ACKUseHorn answer = message;
  dispatchEvent("NTF_USE_HORN_RESULT", &answer);
}

void HornChannel::OnACKGrabRedBag(const ACKGrabRedBag& message) {
  engine::log::info("HornChannel::OnACKGrabRedBag>>>code=%d", message.code());
  engine::ValueMap grab{{"id", message.id()}, {"code", message.code()}};
  // The key is present only on success, so a listener has to look at code before it reads money.
  if (message.code() == 0) grab["money"] = message.money();
  dispatchEvent("NTF_GRAB_RED_BAG", grab);
}

// The push names its user: bean and coin balances are written under that id, whereas the prop list
// is applied only when the id is my own. Beans and Coins arrive as props 800 and 900 and therefore
// appear in items as well.
void HornChannel::OnNTFPropChange(const NTFPropChange& message) {
  std::vector<QVPROPITEM> items;
  const uint64_t userId = message.userid();
  for (const PropChangeItem& prop : message.props()) {
    items.push_back({prop.propid(), prop.num(), prop.proptype(), static_cast<int>(prop.lefttime()), prop.change()});
    if (prop.propid() == Beans) app->userModel->updateInfoQdou(userId, prop.num(), 0);
    if (prop.propid() == Coins) app->userModel->updateInfoCoin(userId, prop.num(), 0);
  }
  if (userId == app->userModel->getMyUserId()) app->propsDataModel->updatePropInfo(items, 0);
}

void HornChannel::OnNTFUseHorn(const NTFUseHorn& message) {
  engine::log::info("HornChannel::OnNTFUseHorn>>>tpye=%d", message.horn_type());
  QVHORNINFO horn;
  horn.type = message.horn_type();
  if (const auto decoder = decoders().find(horn.type); decoder != decoders().end()) {
    decoder->second(message.horn_content(), horn);
  }
  // Works on the raw content and comes before the filters, so the bag is announced even when its
  // line is hidden or rejected below.
  if (horn.type == QVHORNINFO::kThanks) OnRedBagSendHorn(message.horn_content());
  if (!isShown(horn)) return;
  if (!validateHorn(horn)) {
    engine::log::info("HornChannel::OnNTFUseHorn >>> 不合法的喇叭");
    return;
  }
  dispatchEvent("NTF_NEW_HORN", &horn);
}

bool HornChannel::validateHorn(const QVHORNINFO& horn) {
  if (!CharsetUtil::isAvalableUTF8String(horn.content) || !CharsetUtil::isAvalableUTF8String(horn.linkdata)) {
    return false;
  }
  // True when there are no users, so such a horn depends on its content and link data alone. The
  // family's short name goes through a different check than the nick.
  return std::ranges::all_of(horn.users, [](const QVHORNCOMMONINFO& user) {
    return CharsetUtil::isAvalableUTF8String(user.nick) && CharsetUtil::isValidUTF8String(user.family.short_);
  });
}

void HornChannel::OnRedBagSendHorn(const std::string& content) {
  engine::log::info("HornChannel::OnRedBagSendHorn");
  // Parsed a second time, because the decoder for a bag's line does not pass on the bag's id or
  // type.
  const auto bag = decoded<SendRedBagHorn>(content);
  QVREDBAGINFO info{bag.id(),
                    {static_cast<uint64_t>(bag.user_id()), bag.nick(), bag.vip().viptype(), bag.vip().viplevel(),
                     bag.vip().yearflag()},
                    bag.type()};
  dispatchEvent("NTF_NEW_RED_BAG", &info);
}
