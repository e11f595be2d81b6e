// The activity centre: four activities and two notices about what this server has, with their pictures, and the two
// pages of the hall's carousel. The centre pops up by itself on the day's first login.

#include <ctime>

#include "Engine/core/Clock.h"
#include "LocalServer/state/GameClock.h"
#include "LocalServer/web/Call.h"

namespace server {
namespace {

constexpr const char* Feature = "activity";
constexpr const char* PictureFolder = "/activity/";

enum ShowType { Notice = 1, Activity = 2 };
enum LinkKind { NoLink = 0, WebPage = 2, InnerLink = 3 };
// The inner-link types that the entries use.
enum InnerType { RankLists = 3, Family = 8, Mails = 21 };
constexpr int ScoreList = 2;

struct Entry {
  int id;
  ShowType kind;
  const char* title;
  const char* picture;
  LinkKind link;
  int innerType = 0;  // Or the page's path, for a web page.
  int firstLevel = 0;
  const char* page = "";
};

// By age: the newest notice is the last one.
constexpr Entry Entries[] = {
    {101, Activity, "积分榜", "rank.png", InnerLink, RankLists, ScoreList},
    {102, Activity, "家族", "family.png", InnerLink, Family},
    {103, Activity, "邮件有礼", "mail.png", InnerLink, Mails},
    {104, Activity, "会员特权", "member.png", WebPage, 0, 0, "/activity/member"},
    {201, Notice, "常见问题", "faq.png", WebPage, 0, 0, "/faq"},
    {202, Notice, "服务器公告", "notice.png", NoLink},
};

struct Banner {
  const char* title;
  const char* picture;
  int entry;  // Whose link it has.
};
constexpr Banner Banners[] = {{"积分榜", "banner_rank.png", 101}, {"常见问题", "banner_faq.png", 201}};

std::string pictureUrl(const Call& call, const char* picture) {
  return call.world.webAddress + PictureFolder + picture;
}

ValueMap linkOf(const Call& call, const Entry& entry) {
  ValueMap link{{"contenttype", entry.link}, {"outerlinktype", 0}, {"fstlevel", entry.firstLevel}, {"sndlevel", 0}};
  if (entry.link == InnerLink) link["content"] = std::to_string(entry.innerType);
  if (entry.link == WebPage) link["content"] = call.world.webAddress + entry.page;
  return link;
}

const Entry& entryOf(int id) { return *std::ranges::find(Entries, id, &Entry::id); }

int64_t today() {
  const std::tm local = gameclock::partsOf(engine::clock::nowSeconds());
  return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

constexpr int AfterLogin = 1;

// A tap always opens the centre; the call after a login opens it only once a day.
bool popsUp(Call& call) {
  if (call.number("ispopup") != AfterLogin) return true;
  engine::Value& stored = call.player->features[Feature];
  if (stored["popupday"].asInt64() == today()) return false;
  ValueMap state = stored.asMap();
  state["popupday"] = today();
  stored = state;
  return true;
}

ValueMap centre(Call& call) {
  ValueList entries;
  int newestNotice = 0;
  for (const Entry& entry : Entries) {
    ValueMap item = linkOf(call, entry);
    item.insert({{"id", entry.id},
                 {"showtype", entry.kind},
                 {"showlevel", 0},
                 {"title", entry.title},
                 {"url", pictureUrl(call, entry.picture)},
                 {"alias", ""}});
    entries.push_back(item);
    if (entry.kind == Notice) newestNotice = entry.id;
  }
  ValueList banners;
  for (const Banner& banner : Banners) {
    ValueMap item = linkOf(call, entryOf(banner.entry));
    item.insert({{"title", banner.title}, {"url", pictureUrl(call, banner.picture)}, {"showlevel", 0}});
    banners.push_back(item);
  }
  // The login's pop-up shows the newest notice; the 活动 door opens on the activities.
  const int popUpId = call.number("ispopup") == AfterLogin ? newestNotice : 0;
  return {{"popup", popsUp(call) ? 1 : 0}, {"popupid", popUpId}, {"activityinfo", entries}, {"hallshowinfo", banners}};
}

}  // namespace

void addActivityRoutes(Routes& routes) {
  routes.forPlayer["/activity/center/info"] = centre;
  const auto serve = [&routes](const char* picture) {
    // Painted with the client's pictures.
    routes.pictures[std::string(PictureFolder) + picture] = std::string(PictureFolder).substr(1) + picture;
  };
  for (const Entry& entry : Entries) serve(entry.picture);
  for (const Banner& banner : Banners) serve(banner.picture);
}

}  // namespace server
