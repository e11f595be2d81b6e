// The secret tasks of the hall's welfare panel: a treasure chest that stays two days from the player's first sight of
// it, and a treasure map without a limit. Each button opens the task's page.

#include "Engine/core/Clock.h"
#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/PageMarkup.h"

namespace server {
namespace {

constexpr const char* Feature = "secrettasks";
constexpr const char* Folder = "/secrettask/";

struct SecretTask {
  const char* name;  // Of its picture and its page.
  const char* title;
  const char* page;  // HTML.
  int weight;        // Above the others' 100 it would come first; these follow them, heavier first.
  int64_t seconds;   // How long it stays from the first sight; 0 for ever.
};

constexpr SecretTask Tasks[] = {
    {"chest", "限时宝箱", "<p>两天之内打满10局，宝箱里的游戏豆就是你的。</p>", 90, 2 * 24 * 3600},
    {"map", "藏宝图", "<p>每天登录看看地图，宝藏就藏在对局里。</p>", 50, 0},
};

// When the player first saw the tasks, in seconds; kept so that a limit runs from then.
int64_t firstSight(Account& player) {
  engine::Value& stored = player.features[Feature];
  if (!stored.has("since")) stored = ValueMap{{"since", engine::clock::nowSeconds()}};
  return stored["since"].asInt64();
}

ValueMap list(Call& call) {
  const int64_t since = firstSight(*call.player);
  const int64_t now = engine::clock::nowSeconds();
  ValueList shown;
  for (const SecretTask& task : Tasks) {
    // A task for ever goes out with a negative duration: a duration of 0 has run out.
    const int64_t left = task.seconds == 0 ? -1 : since + task.seconds - now;
    if (task.seconds > 0 && left <= 0) continue;
    const std::string base = call.world.webAddress + Folder + task.name;
    shown.push_back(
        ValueMap{{"iconurl", base + ".png"}, {"content", base + ".html"}, {"weight", task.weight}, {"duration", left}});
  }
  return {{"taskinfolist", shown}};
}

}  // namespace

void addSecretTaskRoutes(Routes& routes) {
  routes.forPlayer["/secret/task"] = list;
  for (const SecretTask& task : Tasks) {
    const std::string picture = std::string(Folder) + task.name + ".png";
    routes.pictures[picture] = picture.substr(1);
    routes.pages[std::string(Folder) + task.name + ".html"] = pageMarkup(task.title, task.page);
  }
}

}  // namespace server
