/*
 * Resolves each setting at the moment it is called: a supplied value wins over the built-in one,
 * and a leading host placeholder is then filled in. Constructing a setting enters its key in a
 * shared registry, which lets set() reject unknown keys and values of the wrong type. The mutex
 * covers set(), reset() and reads of supplied values, but the constructor registers without it, so
 * settings have to be constructed before other threads use the registry.
 */
#include "config/Settings.h"

#include <charconv>
#include <map>
#include <mutex>
#include <optional>

#include "Engine/core/Ref.h"

namespace settings {
namespace {

// Recognised only at the very start of a value; anywhere else it stays as plain text.
constexpr std::string_view ServerHostPlaceholder = "{server_host}";

// The Android layer asks for settings on threads of its own.
struct Registry {
  std::mutex mutex;
  // Holds views and pointers without owning them, so a setting and its key text must live as long
  // as the registry. The literals and globals below do.
  std::map<std::string_view, const Setting*> known;
  // Owns its strings, since the arguments of set() may be gone after the call. The transparent
  // comparison lets find() take a string_view without building a string.
  std::map<std::string, std::string, std::less<>> supplied;
};

// Reached through a function because the constructors of the globals below already need the
// registry during static initialization.
Registry& registry() { return engine::immortal<Registry>(); }

// Returns a copy, so the caller can go on using the text after the lock is released and another
// thread has changed the map.
std::optional<std::string> suppliedValue(std::string_view key) {
  const std::lock_guard lock(registry().mutex);
  const auto found = registry().supplied.find(key);
  if (found == registry().supplied.end()) return std::nullopt;
  return found->second;
}

// The whole text must be one decimal int. "12" and "-3" pass; "", " 12", "+5", "12a" and a number
// too large for int give nullopt.
std::optional<int> parseNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// Only these four spellings count, in lower case: "True" or "yes" is no flag.
std::optional<bool> parseFlag(std::string_view text) {
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

// Text takes any value, even "".
bool fits(Setting::Type type, std::string_view value) {
  if (type == Setting::Type::Number) return parseNumber(value).has_value();
  if (type == Setting::Type::Flag) return parseFlag(value).has_value();
  return true;
}

}  // namespace

const Text SERVER_HOST("server_host", "");
// The placeholder is resolved at each read, so this host follows SERVER_HOST even when that is
// supplied later, until a value of its own replaces it.
const Text CONFIG_HOST("config_host", "{server_host}");
const Text EVENT_HOST("event_host", "{server_host}");
const Text SHORT_LINK_HOST("short_link_host", "{server_host}");
const Text IPV6_PROBE_ADDRESS("ipv6_probe_address", "223.5.5.5");

const Text CHANNEL_TYPE("channel_type", "official");
const Text CHANNEL_GROUP_TYPE("channel_group_type", "official");
const Text ABBREVIATED_CHANNEL("abbreviated_channel", "official");
const Text MARKET_ADDRESS("market_address", "com.deveza.appmarket");
const Text IOS_URL_SCHEMES("ios_url_schemes", "gouji");

// With server_host supplied as H, this reads as H/faq; with none supplied, it is just /faq.
const Text FAQ_LINK("faq_link", "{server_host}/faq");
const Text CONTRACT_LINK("contract_link", "{server_host}/contract");
const Text PRIVACY_POLICY_LINK("privacy_policy_link", "{server_host}/privacy");
const Text REAL_NAME_POLICY_LINK("real_name_policy_link", "{server_host}/realnamepolicy");
const Text QQGROUP_LINK("qqgroup_link", "{server_host}/qqgroup");
const Text OFFICIAL_ACCOUNT_ID("official_account_id", "gouji");
const Text WEIBO_ACCOUNT_TAG("weibo_account_tag", "@沐禾够级");

const Text IMAGE_HOST("image_host", "");
const Text PAY_ICON_FOLDER("pay_icon_folder", "payicons");
const Text PAY_ICON_ALIPAY("pay_icon_alipay", "11");
const Text PAY_ICON_WECHAT("pay_icon_wechat", "13");
const Text PAY_ICON_QQWALLET("pay_icon_qqwallet", "27");

const Text BUGLY_APP_ID("bugly_app_id", "");
const Text UDESK_DOMAIN("udesk_domain", "");
const Text UDESK_APP_ID("udesk_app_id", "");
const Text WX_APP_ID("wx_app_id", "");
const Text QQZONE_APP_ID("qqzone_app_id", "");

const Text CONFIG_KEY("config_key", "");
const Text SCRIPT_KEY("script_key", "");
const Text SCRIPT_SIGNATURE("script_signature", "");
const Text UDESK_APP_KEY("udesk_app_key", "");
const Text UMENG_APP_KEY("umeng_app_key", "");
const Text WX_APP_SECRET("wx_app_secret", "");
const Text QQZONE_APP_KEY("qqzone_app_key", "");
const Text SINA_APP_KEY("sina_app_key", "");
const Text SINA_APP_SECRET("sina_app_secret", "");

const Text PHOTO_FOLDER("photo_folder", "");

// Built-in values of flags and numbers are text too and are not checked on construction. One that
// does not parse would read as false or 0, and for a feature level 0 means always on.
const Flag REAL_NAME_VERSION("real_name_version", "false");
const Flag CUSTOMIZED_VERSION("customized_version", "true");

const Number WEAK_NETWORK_LEVEL("weak_network_level", "1");
const Number ACCOUNT_LEVEL("account_level", "1");
const Number ACTIVITY_LEVEL("activity_level", "2");
const Number BET_LEVEL("bet_level", "2");
const Number PRIVY_LEVEL("privy_level", "0");
const Number MATCH_LEVEL("match_level", "0");
const Number ATTACHED_GAME_LEVEL("attached_game_level", "2");
const Number INVITE_LEVEL("invite_level", "0");
const Number SHARE_LEVEL("share_level", "2");
const Number MORE_GAME_LEVEL("more_game_level", "1");
const Number MORE_CONTACT_WAY_LEVEL("more_contact_way_level", "1");
const Number MORE_PAY_TYPE_LEVEL("more_pay_type_level", "1");
const Number MOBILE_FEE_LEVEL("mobile_fee_level", "2");
const Number COMMENT_LEVEL("comment_level", "2");
const Number AUTO_UPDATE_LEVEL("auto_update_level", "2");
const Number CUSTOM_CHAT_LEVEL("custom_chat_level", "0");

// Checks key and type before storing, so a refused value leaves the previous one in force. A later
// valid value for the same key replaces the earlier one.
bool set(std::string_view key, std::string_view value) {
  const std::lock_guard lock(registry().mutex);
  const auto found = registry().known.find(key);
  if (found == registry().known.end() || !fits(found->second->type, value)) return false;
  registry().supplied[std::string(key)] = value;
  return true;
}

// A text supplied as "" counts as not set here, although text() still prefers it to the built-in
// value.
bool isSet(std::string_view key) { return !suppliedValue(key).value_or("").empty(); }

// Drops the supplied values only. The known keys stay, because the constructors that entered them
// do not run again.
void reset() {
  const std::lock_guard lock(registry().mutex);
  registry().supplied.clear();
}

// Keys must be unique: a second setting with the same key would take over the entry, and set()
// would check values against its type.
Setting::Setting(const char* key, Type type, const char* builtIn) : type(type), key_(key), builtIn_(builtIn) {
  registry().known[key] = this;
}

std::string Setting::text() const {
  std::string value = suppliedValue(key_).value_or(builtIn_);
  // Applies to supplied values as well as built-in ones. SERVER_HOST itself is left out because a
  // value starting with its own placeholder would make it call itself without end.
  if (this != &SERVER_HOST && value.starts_with(ServerHostPlaceholder)) {
    value.replace(0, ServerHostPlaceholder.size(), SERVER_HOST());
  }
  return value;
}

// set() lets only parseable numbers in, so the 0 is reached only through a built-in text that is
// no number.
int Number::operator()() const { return parseNumber(text()).value_or(0); }

bool Flag::operator()() const { return parseFlag(text()).value_or(false); }

}  // namespace settings
