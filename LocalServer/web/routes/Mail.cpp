// The mailbox: a player's mails, kept with his account. It starts with three mails from the hall; other features
// write to it with sendMail().

#include "LocalServer/web/routes/Mail.h"

#include <algorithm>

#include "Engine/core/Base64.h"
#include "Engine/core/Clock.h"
#include "LocalServer/state/GameClock.h"
#include "LocalServer/state/Push.h"
#include "LocalServer/web/Call.h"
#include "config/Props.h"
#include "zudedIvizodez.pb.h"

namespace server {
namespace {

// Stores a player's mailbox as one value among his account's features and serves the routes that
// list, read, empty and delete mails. A handler works on a decoded copy: open() reads it, seeds it
// and drops expired mails, and keep() writes it back, without which the changes are lost. The
// routes that move attachments or delete go through changing(), which raises the version and skips
// keep() on a refusal. sendMail() is the entry for other features and also saves the account and
// notifies the player.
constexpr const char* Feature = "mail";
// In seconds: 30 days, or 2592000.
constexpr int64_t Lifetime = 30 * 86400;
constexpr int NoSuchMail = 1301;
constexpr int NothingToTake = 1302;
constexpr int AlreadyTaken = 1303;

enum Status { Unread = 0, Read = 1 };

// The inner-link types that the welcome mails use.
constexpr int RankLink = 3;
constexpr int ScoreList = 2;

struct StoredMail {
  std::string id;
  int status = Unread;
  bool taken = false;
  int64_t sent = 0;
  // The first second at which the mail no longer exists: open() drops it once out <= now.
  int64_t out = 0;
  Mail mail;

  bool hasAttachments() const { return !mail.attachments.empty(); }
  // True while there is something left to credit; attachAll() and deleteRead() choose their mails
  // by it.
  bool waiting() const { return hasAttachments() && !taken; }
};

struct Mailbox {
  int version = 0;  // The client takes a list only when its version is above 0 and new to it.
  // Stored with the box and only raised, so the id of a deleted mail isn't given out again. After
  // the three first mails have taken "1", "2" and "3" it stands at 4.
  int64_t nextId = 1;
  // Kept apart from the list being empty, so the first mails don't come back once the player has
  // deleted them.
  bool seeded = false;
  std::vector<StoredMail> mails;  // In the order of sending.

  // The pointer leads into the vector: adding or erasing a mail makes it invalid. Null when the id
  // is unknown or its mail has expired.
  StoredMail* find(const std::string& id) {
    const auto found = std::ranges::find(mails, id, &StoredMail::id);
    return found == mails.end() ? nullptr : &*found;
  }
};

std::string dateOf(int64_t seconds) { return gameclock::textOf(seconds); }

// The stored form. Its keys must match those that storedFrom() reads, so a new field has to be
// added in both places or it is lost at the next keep().
ValueMap toValue(const StoredMail& stored) {
  ValueList attachments;
  for (const auto& [propId, count] : stored.mail.attachments) {
    attachments.push_back(ValueMap{{"propid", propId}, {"num", count}});
  }
  return {{"id", stored.id},
          {"status", stored.status},
          {"taken", stored.taken},
          {"sent", stored.sent},
          {"out", stored.out},
          {"title", stored.mail.title},
          {"content", stored.mail.content},
          {"from", stored.mail.from},
          {"kind", stored.mail.kind},
          {"extra", stored.mail.extra},
          {"btntxt", stored.mail.buttonText},
          {"attach", attachments}};
}

StoredMail storedFrom(const engine::Value& value) {
  StoredMail stored{.id = value["id"].asString(),
                    .status = value["status"].asInt(),
                    .taken = value["taken"].asBool(),
                    .sent = value["sent"].asInt64(),
                    .out = value["out"].asInt64()};
  Mail& mail = stored.mail;
  mail.title = value["title"].asString();
  mail.content = value["content"].asString();
  mail.from = value["from"].asInt64();
  mail.kind = value["kind"].asInt();
  mail.extra = value["extra"].asString();
  mail.buttonText = value["btntxt"].asString();
  for (const engine::Value& attachment : value["attach"].asList()) {
    mail.attachments.emplace_back(attachment["propid"].asInt(), attachment["num"].asInt64());
  }
  return stored;
}

// Appending keeps the order of sending. The version is left to the caller: seed() sets it,
// sendMail() raises it.
void put(Mailbox& box, const Mail& mail, int64_t now) {
  box.mails.push_back({.id = std::to_string(box.nextId++), .sent = now, .out = now + Lifetime, .mail = mail});
}

std::string innerLinkTo(int type, int firstLevel) {
  InnerLink link;
  link.set_type(type);
  link.set_fst_level(firstLevel);
  // The serialized message is binary and may hold zero bytes, while extra travels as text, hence
  // the Base64.
  return engine::encodeBase64(link.SerializeAsString());
}

// What every mailbox starts with.
void seed(Mailbox& box, const World& world, int64_t now) {
  put(box,
      {.title = "欢迎来到够级大厅",
       .content = "欢迎您来到够级大厅！送上5000游戏豆作为见面礼，祝您牌运亨通，把把头科。",
       .attachments = {{prop::Beans, 5000}}},
      now);
  put(box,
      {.title = "积分榜开张啦",
       .content = "每天零点，积分榜和财富榜都会刷新一次。附上一个喇叭，上榜了别忘了告诉大家！",
       .kind = Mail::InnerLink,
       .extra = innerLinkTo(RankLink, ScoreList),
       .attachments = {{1010, 1}}},
      now);
  put(box,
      {.title = "常见问题",
       .content = "新手上路？常见问题里有注册、救济豆和单机场的说明。",
       .from = Mail::Service,
       .kind = Mail::WebLink,
       .extra = world.webAddress + "/faq",
       .buttonText = "打开网页"},
      now);
  box.seeded = true;
  box.version = 1;
}

// The mailbox as it is now: seeded the first time, without the mails that have run out.
Mailbox open(const World& world, const Account& account) {
  // An account without a mailbox reads as an empty value, which gives version 0, seeded false and,
  // through the max below, a first id of 1. The conditional makes a temporary, which the reference
  // keeps alive until the function ends.
  const engine::Value& stored = account.features.contains(Feature) ? account.features.at(Feature) : engine::Value();
  Mailbox box{.version = stored["ver"].asInt(),
              .nextId = std::max<int64_t>(1, stored["next"].asInt64()),
              .seeded = stored["seeded"].asBool()};
  for (const engine::Value& mail : stored["box"].asList()) box.mails.push_back(storedFrom(mail));

  const int64_t now = engine::clock::nowSeconds();
  if (!box.seeded) seed(box, world, now);
  // One step of the version, however many mails run out together. This changes the copy only; the
  // caller has to keep() it.
  if (std::erase_if(box.mails, [now](const StoredMail& mail) { return mail.out <= now; }) > 0) ++box.version;
  return box;
}

// Writes to the account in memory and doesn't save it.
void keep(Account& account, const Mailbox& box) {
  ValueList mails;
  for (const StoredMail& mail : box.mails) mails.push_back(toValue(mail));
  account.features[Feature] =
      ValueMap{{"ver", box.version}, {"next", box.nextId}, {"seeded", box.seeded}, {"box", mails}};
}

// The holding that a prop id names.
int64_t& holding(Account& account, int propId) {
  // Beans and coins are fields of the account, the rest goes through prop(). The result is a
  // reference, so that take() can add to it directly.
  if (propId == prop::Beans) return account.beans;
  if (propId == prop::Coins) return account.coins;
  return account.prop(propId);
}

// Credits the attachment and gives each prop's gain and new total, as the client reads them.
void take(Account& account, StoredMail& stored, std::map<int, int64_t>& gains) {
  // Doesn't look at taken, so callers must check it first or the mail pays twice. Gains add up
  // over several mails: 5000 beans from one and 300 from another become a single entry of 5300.
  for (const auto& [propId, count] : stored.mail.attachments) {
    holding(account, propId) += count;
    gains[propId] += count;
  }
  stored.taken = true;
}

// Call it after the last take(): propnum is the holding at this moment, not the total after each
// single mail.
ValueList changesOf(Account& account, const std::map<int, int64_t>& gains) {
  ValueList changes;
  for (const auto& [propId, gain] : gains) {
    changes.push_back(ValueMap{{"propid", propId}, {"propchg", gain}, {"propnum", holding(account, propId)}});
  }
  return changes;
}

// The short form for lists. The content and the attachments themselves are added by detail()
// alone.
ValueMap listed(const StoredMail& stored) {
  return {{"id", stored.id},
          {"status", stored.status},
          {"title", stored.mail.title},
          {"hasattach", stored.hasAttachments() ? 1 : 0},
          {"gotattach", stored.taken ? 1 : 0},
          {"fromid", stored.mail.from},
          {"toid", 0},
          {"senddate", dateOf(stored.sent)},
          {"outdate", dateOf(stored.out)}};
}

ValueMap counts(const Mailbox& box) {
  const auto unread = std::ranges::count(box.mails, static_cast<int>(Unread), &StoredMail::status);
  return {{"total", static_cast<int64_t>(box.mails.size())}, {"unread", static_cast<int64_t>(unread)}};
}

ValueMap wholeList(const Mailbox& box) {
  ValueMap reply = counts(box);
  ValueList list;
  for (const StoredMail& mail : box.mails) list.push_back(listed(mail));
  reply.insert({{"ver", box.version}, {"curdate", dateOf(engine::clock::nowSeconds())}, {"list", list}});
  return reply;
}

// Runs a change of the mailbox, which is kept when the change answers without a refusal.
template <class Change>
ValueMap changing(Call& call, Change change) {
  // The change must not send a mail to the same player: sendMail() would store its own copy of the
  // box, and keep() below would overwrite it.
  Mailbox box = open(call.world, *call.player);
  // Taken after open(), so a step made for expired mails doesn't count as the change's own.
  const int version = box.version;
  ValueMap reply = change(box);
  // A reply with a "code" key is a refusal, so a successful one must not use that key. Only the
  // box is dropped here: beans or props already credited would stay, so a change has to refuse
  // before it calls take().
  if (reply.contains("code")) return reply;
  if (box.version == version) ++box.version;
  keep(*call.player, box);
  return reply;
}

ValueMap abstract(Call& call) {
  const Mailbox box = open(call.world, *call.player);
  // Kept although nothing was asked to change: a box seeded just now would otherwise be seeded
  // again, with new dates, on the next call.
  keep(*call.player, box);
  return counts(box);
}

ValueMap list(Call& call) {
  const Mailbox box = open(call.world, *call.player);
  keep(*call.player, box);
  // Only the exact text "0" leaves the list out; a call without the parameter gets all of it.
  if (call.text("needlist") == "0") {
    ValueMap reply = counts(box);
    reply.insert({{"ver", box.version}, {"curdate", dateOf(engine::clock::nowSeconds())}});
    return reply;
  }
  return wholeList(box);
}

ValueMap detail(Call& call) {
  Mailbox box = open(call.world, *call.player);
  StoredMail* stored = box.find(call.text("mailid"));
  if (!stored) return refusal(NoSuchMail, "这封邮件已经过期了");
  // Read from now on, and so in the detail that the client keeps.
  if (stored->status == Unread) {
    stored->status = Read;
    // The status is part of the list, so the first reading makes the client's list outdated.
    // Reading the mail again leaves the version alone.
    ++box.version;
  }
  ValueMap reply = listed(*stored);
  ValueList attachments;
  for (const auto& [propId, count] : stored->mail.attachments) {
    attachments.push_back(ValueMap{{"propid", propId}, {"num", count}});
  }
  reply.insert({{"type", stored->mail.kind},
                {"content", stored->mail.content},
                {"extra", stored->mail.extra},
                {"btntxt", stored->mail.buttonText},
                {"attach", attachments}});
  keep(*call.player, box);
  return reply;
}

ValueMap attach(Call& call) {
  return changing(call, [&call](Mailbox& box) {
    StoredMail* stored = box.find(call.text("mailid"));
    if (!stored) return refusal(NoSuchMail, "这封邮件已经过期了");
    // The refusals stand before take(), as changing() needs.
    if (!stored->hasAttachments()) return refusal(NothingToTake, "这封邮件没有附件");
    if (stored->taken) return refusal(AlreadyTaken, "附件已经领取过了");
    std::map<int, int64_t> gains;
    take(*call.player, *stored, gains);
    // An emptied mail counts as read, so deleteRead() will remove it.
    stored->status = Read;
    return ValueMap{{"outdate", dateOf(stored->out)}, {"attach", changesOf(*call.player, gains)}};
  });
}

ValueMap attachAll(Call& call) {
  return changing(call, [&call](Mailbox& box) {
    std::map<int, int64_t> gains;
    for (StoredMail& stored : box.mails) {
      if (!stored.waiting()) continue;
      take(*call.player, stored, gains);
      stored.status = Read;
    }
    // take() makes an entry for each attachment, so no gains means that no mail was waiting and
    // nothing was credited.
    if (gains.empty()) return refusal(NothingToTake, "没有可以领取的附件");
    ValueMap reply = wholeList(box);
    reply["propinfolist"] = changesOf(*call.player, gains);
    return reply;
  });
}

// What was read goes, and the attachments that it still held are credited first.
ValueMap deleteRead(Call& call) {
  return changing(call, [&call](Mailbox& box) {
    std::map<int, int64_t> gains;
    for (StoredMail& stored : box.mails) {
      // Must run before the erase below, which would destroy the attachments with their mails.
      // Unread mails keep theirs and stay in the box.
      if (stored.status == Read && stored.waiting()) take(*call.player, stored, gains);
    }
    std::erase_if(box.mails, [](const StoredMail& stored) { return stored.status == Read; });
    // Raised here, before wholeList() copies it into the reply. changing() sees that it moved and
    // doesn't raise it again.
    ++box.version;
    ValueMap reply = wholeList(box);
    reply["propinfolist"] = changesOf(*call.player, gains);
    return reply;
  });
}

}  // namespace

bool sendMail(World& world, uint64_t user, const Mail& mail) {
  Account* account = world.accounts.find(user);
  if (!account) return false;
  Mailbox box = open(world, *account);
  put(box, mail, engine::clock::nowSeconds());
  ++box.version;
  keep(*account, box);
  // Saved before the push, so the player is told only of a mail that has been stored.
  if (!world.accounts.save(*account)) return false;
  world.push(user, SENDMailReceive());
  return true;
}

// These handlers use call.player without testing it, so they belong under forPlayer and not among
// the open routes.
void addMailRoutes(Routes& routes) {
  routes.forPlayer["/mail/abstract/v2"] = abstract;
  routes.forPlayer["/mail/list/v2"] = list;
  routes.forPlayer["/mail/detail"] = detail;
  routes.forPlayer["/mail/attach"] = attach;
  routes.forPlayer["/mail/attach/all"] = attachAll;
  routes.forPlayer["/mail/delete/allread"] = deleteRead;
}

}  // namespace server
