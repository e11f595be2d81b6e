// The maker's other games, as the hall's more-games panel lists them: a recommendation first, then the rest.

#include "LocalServer/web/Call.h"

namespace server {
namespace {

constexpr const char* PictureFolder = "/moregame/";

// The alias names both the picture and the page of a game, so it must be unique and fit for use in
// a path.
struct OtherGame {
  int id;
  const char* alias;
  const char* name;
  const char* description;
  const char* package;
};

constexpr OtherGame Games[] = {
    {1001, "mahjong", "欢乐麻将", "四人血战到底，杠上开花", "com.z4z4.mahjong"},
    {1002, "landlord", "斗地主", "经典玩法，天天有比赛", "com.z4z4.landlord"},
    {1003, "chess", "中国象棋", "楚河汉界，棋逢对手", "com.z4z4.chess"},
};

ValueMap list(Call& call) {
  ValueList games;
  for (const OtherGame& game : Games) {
    // Must be put together just as addMoreGameRoutes registers it, or the link leads nowhere. One
    // page serves as the download address for both platforms.
    const std::string page = call.world.webAddress + PictureFolder + game.alias + ".html";
    games.push_back(ValueMap{{"id", game.id},
                             {"icon_url", call.world.webAddress + PictureFolder + game.alias + ".png"},
                             {"alias", game.alias},
                             {"name", game.name},
                             {"desc", game.description},
                             {"package_andr", game.package},
                             {"package_ios", game.package},
                             {"download_andr", page},
                             {"download_ios", page}});
  }
  return {{"more_gameinfocfg", games}};
}

}  // namespace

void addMoreGameRoutes(Routes& routes) {
  routes.forPlayer["/more/gameinfo"] = list;
  for (const OtherGame& game : Games) {
    const std::string picture = std::string(PictureFolder) + game.alias + ".png";
    // The key is the path as requested, with its leading slash; the value drops it, so
    // "/moregame/chess.png" maps to "moregame/chess.png".
    routes.pictures[picture] = picture.substr(1);
    // The page is built once, at registration, while the web address in the list is read anew on
    // each call.
    routes.pages[std::string(PictureFolder) + game.alias + ".html"] =
        std::string("<html><body><h1>") + game.name + "</h1><p>" + game.description + "</p></body></html>";
  }
}

}  // namespace server
