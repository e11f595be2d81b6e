// The prize address page, where a competition's physical prize is sent. Each player has a page of his own, reached by
// a key that only his "/address/cfg" gives. The game's web view follows links and has no forms, so the page is filled
// by its links: the province, then the city, which the server keeps. The recipient and his phone number are those of
// the account, and the page says so.

#include <charconv>
#include <span>

#include "LocalServer/state/Credentials.h"
#include "LocalServer/state/Secrets.h"
#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/PageMarkup.h"

namespace server {
namespace {

constexpr const char* Feature = "address";
constexpr const char* Pages = "/address/page/";
constexpr const char* SharedPrefix = "address.page.";

struct Province {
  const char* name;
  std::span<const char* const> cities;
};
constexpr const char* Shandong[] = {"济南市", "青岛市", "烟台市", "潍坊市"};
constexpr const char* Beijing[] = {"东城区", "西城区", "朝阳区", "海淀区"};
constexpr const char* Guangdong[] = {"广州市", "深圳市", "佛山市"};
constexpr const char* Jiangsu[] = {"南京市", "苏州市", "无锡市"};
constexpr Province Provinces[] = {
    {"山东省", Shandong}, {"北京市", Beijing}, {"广东省", Guangdong}, {"江苏省", Jiangsu}};

std::string keyOf(World& world, Account& player) {
  engine::Value& stored = player.features[Feature];
  if (!stored["key"].asString().empty()) return stored["key"].asString();
  const std::string key = hashToken(newToken());
  stored = ValueMap{{"key", key}};
  world.accounts.setShared(SharedPrefix + key, static_cast<int64_t>(player.id));
  return key;
}

// The recipient and his phone, then the address kept so far.
std::string factsOf(const Account& player) {
  const std::string mobile = credentials::mobileOf(player);
  const engine::Value& kept = player.features.contains(Feature) ? player.features.at(Feature) : engine::Value();
  const std::string address = kept["city"].asString().empty()
                                  ? std::string("还没有填写")
                                  : kept["province"].asString() + " " + kept["city"].asString();
  return "<table><tr><th>收件人</th><td>" + htmlEscaped(player.nick) + "</td></tr><tr><th>联系电话</th><td>" +
         (mobile.empty() ? std::string("请先在个人中心绑定手机") : htmlEscaped(mobile)) +
         "</td></tr><tr><th>收货地区</th><td>" + address + "</td></tr></table>";
}

// `base` is the page's own address without ".html".
std::string linkTo(const std::string& base, const std::string& page, const std::string& text) {
  return "<li><a href=\"" + base + page + ".html\">" + text + "</a></li>";
}

std::string provincesPage(const Account& player, const std::string& base) {
  std::string list = "<h2>选择省份</h2><ul>";
  for (size_t p = 0; p < std::size(Provinces); ++p) list += linkTo(base, "/" + std::to_string(p), Provinces[p].name);
  return pageMarkup("领奖地址", factsOf(player) + list + "</ul>");
}

std::string citiesPage(const Account& player, const std::string& base, size_t p) {
  std::string list = "<h2>" + std::string(Provinces[p].name) + "：选择城市</h2><ul>";
  for (size_t c = 0; c < Provinces[p].cities.size(); ++c) {
    list += linkTo(base, "/" + std::to_string(p) + "-" + std::to_string(c), Provinces[p].cities[c]);
  }
  return pageMarkup("领奖地址", factsOf(player) + list + "</ul>");
}

std::optional<size_t> indexIn(std::string_view text, size_t count) {
  size_t index = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), index);
  if (failure != std::errc() || end != text.data() + text.size() || index >= count) return std::nullopt;
  return index;
}

// "/address/page/<key>.html", "…/<key>/<province>.html" and "…/<key>/<province>-<city>.html"; the last keeps the
// choice.
std::optional<std::string> page(World& world, const std::string& path) {
  if (!path.ends_with(".html")) return std::nullopt;
  const std::string_view rest =
      std::string_view(path).substr(std::string_view(Pages).size(), path.size() - std::string_view(Pages).size() - 5);
  const size_t slash = rest.find('/');
  const std::string key(rest.substr(0, slash));
  const engine::Value owner = world.accounts.shared(SharedPrefix + key);
  if (owner.isNull()) return std::nullopt;
  Account* player = world.accounts.find(static_cast<uint64_t>(owner.asInt64()));
  if (!player) return std::nullopt;
  const std::string base = world.webAddress + Pages + key;
  if (slash == std::string_view::npos) return provincesPage(*player, base);

  const std::string_view choice = rest.substr(slash + 1);
  const size_t dash = choice.find('-');
  const std::optional<size_t> p = indexIn(choice.substr(0, dash), std::size(Provinces));
  if (!p) return std::nullopt;
  if (dash == std::string_view::npos) return citiesPage(*player, base, *p);
  const std::optional<size_t> c = indexIn(choice.substr(dash + 1), Provinces[*p].cities.size());
  if (!c) return std::nullopt;
  player->features[Feature] =
      ValueMap{{"key", key}, {"province", Provinces[*p].name}, {"city", Provinces[*p].cities[*c]}};
  if (!world.accounts.save(*player)) return std::nullopt;
  return pageMarkup("领奖地址", "<p class=\"note\">地址已保存，奖品将寄往这里。</p>" + factsOf(*player) + "<ul>" +
                                    linkTo(base, "", "重新选择") + "</ul>");
}

}  // namespace

void addAddressRoutes(Routes& routes) {
  routes.forPlayer["/address/cfg"] = [](Call& call) {
    return ValueMap{{"url", call.world.webAddress + Pages + keyOf(call.world, *call.player) + ".html"}};
  };
  routes.files.push_back({Pages, page});
}

}  // namespace server
