// The player's recorded hands: the list, one by its number, and the files.

#include "LocalServer/state/ReplayStore.h"
#include "LocalServer/web/Call.h"

namespace server {
namespace {

constexpr const char* Folder = "/playback/";
constexpr const char* Extension = ".dat";
constexpr int NotFound = 1;

// The address of a file follows the server's, which changes from one start to the next.
ValueMap withUrl(const World& world, ValueMap record) {
  record["url"] = world.webAddress + Folder + record["playbackid"].asString() + Extension;
  return record;
}

ValueMap list(Call& call) {
  ValueList records;
  for (ValueMap& record : replays::recordsOf(call.world.accounts, *call.player)) {
    records.emplace_back(withUrl(call.world, std::move(record)));
  }
  return {{"playinfolist", records}, {"maxnum", static_cast<int>(replays::KeptPerPlayer)}};
}

// The number reaches the store only as a key that has its shape.
ValueMap byNumber(Call& call) {
  const std::optional<ValueMap> record = replays::record(call.world.accounts, call.text("playbackid"));
  if (!record) return refusal(NotFound, "没有找到这个录像");
  return {{"playinfo", withUrl(call.world, *record)}};
}

std::optional<std::string> replayFile(World& world, const std::string& path) {
  std::string_view name(path);
  name.remove_prefix(std::string_view(Folder).size());
  if (!name.ends_with(Extension)) return std::nullopt;
  name.remove_suffix(std::string_view(Extension).size());
  return replays::file(world.accounts, name);
}

}  // namespace

void addReplayRoutes(Routes& routes) {
  routes.forPlayer["/get/playinfo/list"] = list;
  routes.forPlayer["/get/playinfo/abstract"] = byNumber;
  routes.forPlayer["/get/playinfo/v2"] = byNumber;
  routes.files.push_back({Folder, replayFile});
}

}  // namespace server
