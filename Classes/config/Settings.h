#pragma once

#include <string>
#include <string_view>

// What differs between deployments. The platform supplies values through set() before the launch; the system reads one
// by calling it: `settings::SERVER_HOST() + "/path"`. A setting's key is its name in lower case; docs/settings.md
// describes them all.
namespace settings {

// False, changing nothing, for an unknown key or a value that is not of the setting's type.
bool set(std::string_view key, std::string_view value);
// Whether a value other than "" was supplied.
bool isSet(std::string_view key);
// Back to the built-in defaults.
void reset();

class Setting {
 public:
  enum class Type { Text, Number, Flag };

  Setting(const char* key, Type type, const char* builtIn);
  Setting(const Setting&) = delete;

  const Type type;

 protected:
  std::string text() const;

 private:
  const char* key_;
  const char* builtIn_;
};

struct Text : Setting {
  Text(const char* key, const char* builtIn) : Setting(key, Type::Text, builtIn) {}
  std::string operator()() const { return text(); }
};

struct Number : Setting {
  Number(const char* key, const char* builtIn) : Setting(key, Type::Number, builtIn) {}
  int operator()() const;
};

struct Flag : Setting {
  Flag(const char* key, const char* builtIn) : Setting(key, Type::Flag, builtIn) {}
  bool operator()() const;
};

// Servers, as scheme and authority without a trailing slash.
extern const Text SERVER_HOST;
extern const Text CONFIG_HOST;
extern const Text EVENT_HOST;
extern const Text SHORT_LINK_HOST;
extern const Text IPV6_PROBE_ADDRESS;

// Distribution.
extern const Text CHANNEL_TYPE;
extern const Text CHANNEL_GROUP_TYPE;
// The channel whose name the screens write as "H": this build's own.
extern const Text ABBREVIATED_CHANNEL;
extern const Text MARKET_ADDRESS;
extern const Text IOS_URL_SCHEMES;

// Pages and accounts that the player is sent to.
extern const Text FAQ_LINK;
extern const Text CONTRACT_LINK;
extern const Text PRIVACY_POLICY_LINK;
extern const Text REAL_NAME_POLICY_LINK;
extern const Text QQGROUP_LINK;
extern const Text OFFICIAL_ACCOUNT_ID;
extern const Text WEIBO_ACCOUNT_TAG;

// The icons of the payment methods: http://HOST/FOLDER/NUMBER.png.
extern const Text IMAGE_HOST;
extern const Text PAY_ICON_FOLDER;
extern const Text PAY_ICON_ALIPAY;
extern const Text PAY_ICON_WECHAT;
extern const Text PAY_ICON_QQWALLET;

// Outside services.
extern const Text BUGLY_APP_ID;
extern const Text UDESK_DOMAIN;
extern const Text UDESK_APP_ID;
extern const Text WX_APP_ID;
extern const Text QQZONE_APP_ID;

// Secrets. None is built in, and none is ever logged or shown.
extern const Text CONFIG_KEY;
extern const Text SCRIPT_KEY;
extern const Text SCRIPT_SIGNATURE;
extern const Text UDESK_APP_KEY;
extern const Text UMENG_APP_KEY;
extern const Text WX_APP_SECRET;
extern const Text QQZONE_APP_KEY;
extern const Text SINA_APP_KEY;
extern const Text SINA_APP_SECRET;

// The desktop.
extern const Text PHOTO_FOLDER;

// Editions.
extern const Flag REAL_NAME_VERSION;
extern const Flag CUSTOMIZED_VERSION;

// Feature levels: 0 always on, 1 always off, 2 on outside store review once enough games are played.
extern const Number WEAK_NETWORK_LEVEL;
extern const Number ACCOUNT_LEVEL;
extern const Number ACTIVITY_LEVEL;
extern const Number BET_LEVEL;
extern const Number PRIVY_LEVEL;
extern const Number MATCH_LEVEL;
extern const Number ATTACHED_GAME_LEVEL;
extern const Number INVITE_LEVEL;
extern const Number SHARE_LEVEL;
extern const Number MORE_GAME_LEVEL;
extern const Number MORE_CONTACT_WAY_LEVEL;
extern const Number MORE_PAY_TYPE_LEVEL;
extern const Number MOBILE_FEE_LEVEL;
extern const Number COMMENT_LEVEL;
extern const Number AUTO_UPDATE_LEVEL;
extern const Number CUSTOM_CHAT_LEVEL;

}  // namespace settings
