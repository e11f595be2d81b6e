// The remote configuration and the usage reports.

#include "Engine/core/Base64.h"
#include "Engine/core/ValueFormats.h"
#include "LocalServer/web/Call.h"

namespace server {
namespace {

constexpr int Version = 1;
constexpr int Unchanged = 1;

// No version is in store review, and the features that depend on a display level show.
constexpr std::pair<const char*, const char*> Parameters[] = {
    {"support_versions", ""},
    {"privy_level", "1"},
    {"dozez_level", "1"},
};

ValueMap remoteConfig(Call& call) {
  if (call.number("version") == Version) return {{"code", Unchanged}};

  ValueList parameters;
  for (const auto& [name, value] : Parameters) parameters.push_back(ValueMap{{"name", name}, {"value", value}});
  std::string data = engine::toJson(parameters);
  const std::string& key = call.world.configKey;
  for (size_t i = 0; i < data.size() && !key.empty(); ++i) data[i] ^= key[i % key.size()];
  return {{"version", Version}, {"data", engine::encodeBase64(data)}};
}

}  // namespace

void addConfigRoutes(Routes& routes) {
  routes.open["/remoteconfig"] = remoteConfig;
  routes.open["/event/click"] = [](Call&) { return ValueMap(); };
}

}  // namespace server
