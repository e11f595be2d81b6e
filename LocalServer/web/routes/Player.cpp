// Profiles and game figures.

#include "Engine/core/Clock.h"
#include "LocalServer/state/Credentials.h"
#include "LocalServer/state/Credit.h"
#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/FamilyReplies.h"
#include "LocalServer/web/routes/Membership.h"
#include "LocalServer/web/routes/Profile.h"
#include "config/Faces.h"

namespace server {
namespace {

constexpr int NoSuchPlayer = 1001;

// Starts from a copy of the stored figures and adds the computed ones. The unused World parameter
// is there so that the signature fits the function pointer that forEachUser() takes.
ValueMap figuresOf(const World&, const Account& account) {
  ValueMap figures(account.figures.begin(), account.figures.end());
  // Losses were once counted under another key.
  if (const auto old = figures.find("loss"); old != figures.end()) {
    // Adds the old count to the new one, so 5 under "lose" and 3 under "loss" are answered as 8.
    // Only the reply's copy changes: the account is const and keeps both keys, so the sum is made
    // afresh for each answer.
    figures["lose"] = figures["lose"].asInt64() + old->second.asInt64();
    figures.erase(old);
  }
  const int score = credit::scoreOf(account);
  // insert() leaves a key that is already present alone, so a stored figure of the same name would
  // win over the value given here.
  figures.insert({{"id", account.id},
                  {"money", account.beans},
                  {"creditlevel", credit::levelOf(score)},
                  {"creditscore", score},
                  {"creditdesc", credit::descOf(score)}});
  return figures;
}

// Answers for each known player among the "u" parameters.
Route forEachUser(ValueMap (*describe)(const World&, const Account&)) {
  // Goes through all parameters because a request can name several players. An unknown id is
  // skipped without a refusal, so the list may be shorter than the request, or empty.
  return [describe](Call& call) {
    ValueList users;
    for (const auto& [name, id] : call.parameters) {
      const Account* account = name == "u" ? call.world.accounts.find(engine::Value(id).asInt64()) : nullptr;
      if (account) users.push_back(describe(call.world, *account));
    }
    return ValueMap{{"users", users}};
  };
}

ValueMap playerInfo(Call& call) {
  const Account* account = call.world.accounts.find(call.number("userid"));
  if (!account) return refusal(NoSuchPlayer, "没有这位玩家");
  ValueMap reply{{"userinfo", profileOf(call.world, *account)},
                 {"gameinfo", figuresOf(call.world, *account)},
                 {"vipinfo", membership::infoOf(*account)}};
  Families families(call.world, Families::AsTheyAre);
  const Family* family = families.of(account->id);
  // A player without a family gets no "myfamily" key, but "memberinfo" is sent either way, with
  // the null pointer handed to standing().
  if (family) reply.emplace("myfamily", family::summary(*family));
  reply.emplace("memberinfo", family::standing(family, account->id));
  return reply;
}

}  // namespace

ValueMap profileOf(const World& world, const Account& account) {
  // A player's own photo takes precedence: its address goes into "avatarurl" and "avatar" stays
  // empty. Without a photo it is the other way round, and "avatar" names the built-in face.
  const std::string photo = profile::photoUrlOf(world, account);
  return {{"id", account.id},     {"refid", account.name},
          {"nick", account.nick}, {"gender", account.gender},
          {"face", account.face}, {"avatar", photo.empty() ? config::getFaceAvatarName(account.face) : ""},
          {"avatarurl", photo},   {"coin", account.coins}};
}

void addPlayerRoutes(Routes& routes) {
  routes.forPlayer["/gameinfo"] = forEachUser(figuresOf);
  // The player's own number and mail box are his alone.
  routes.forPlayer["/userinfo"] = [](Call& call) {
    // Runs the general route first and then rebuilds its list, so the contact details are added in
    // this one place and profileOf() stays fit to show to anybody.
    const ValueMap profiles = forEachUser(profileOf)(call);
    ValueList users;
    for (const engine::Value& user : profiles.at("users").asList()) {
      ValueMap profile = user.asMap();
      // Only the entry whose id is the caller's own gets the contact details. Without this test a
      // request naming another player would reveal his.
      if (user["id"].asInt64() == static_cast<int64_t>(call.player->id)) {
        for (auto& [key, value] : credentials::contactOf(*call.player, engine::clock::nowSeconds())) {
          profile.insert_or_assign(key, value);
        }
      }
      users.push_back(std::move(profile));
    }
    return ValueMap{{"users", users}};
  };
  routes.forPlayer["/player/info"] = playerInfo;
}

}  // namespace server
