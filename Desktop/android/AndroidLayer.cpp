/*
 * Registers a C++ body for the Java methods that the desktop answers, then hands the machine
 * holding them to the system's bridge. An outward call reaches its body through the machine, is
 * recorded, and returns at once; results that a phone would deliver later are posted to the
 * scheduler and come back as calls of native entries. The set of failing names is looked up while
 * a body runs, so a switch takes effect from the next call on. The data folder carries what must
 * outlast a run, and the weak reference to alive_ keeps posted work from touching a layer that is
 * gone.
 */
#include "Desktop/android/AndroidLayer.h"

#include <SDL.h>
#include <sys/utsname.h>

#include "Desktop/android/PhotoPicker.h"
#include "Engine/core/Clock.h"
#include "Engine/core/Cores.h"
#include "Engine/core/Files.h"
#include "Engine/core/Hashes.h"
#include "Engine/core/Http.h"
#include "Engine/core/Log.h"
#include "Engine/core/Scheduler.h"
#include "Engine/core/ValueFormats.h"
#include "Engine/render/Image.h"
#include "app/NativeEntries.h"
#include "config/Settings.h"
#include "util/platform/Jni.h"

namespace desktop {
namespace {

constexpr const char* Platform = "com/z4z4/jniutil/PlatformFunction";
constexpr const char* SysUtil = "com/z4z4/jniutil/SysUtil";
constexpr const char* KeyStore = "com/z4z4/jniutil/KeyStoreUtil";
constexpr const char* Statistics = "com/z4z4/statistics/AppStatisticsPlatformFunction";
constexpr const char* Permissions = "com/z4z4/permission/AppPermissionUtil";
constexpr const char* Updater = "com/z4z4/update/AppUpdateUtil";
constexpr const char* WeChat = "com/z4z4/sdk/wechat/WeChatSdkUtil";
constexpr const char* Deveza = "com/z4z4/sdk/hw/HwSdkUtil";
constexpr const char* Alipay = "com/z4z4/sdk/alipay/AlipaySdkUtil";
constexpr const char* QQWallet = "com/z4z4/sdk/qqwallet/QQWalletSdkUtil";
constexpr const char* Photos = "com/z4z4/jniutil/PhotoPicker";

constexpr size_t CallsKept = 200;
constexpr int MostPhotoPixels = 2048;
constexpr int WiredOrWifi = 2;

// Replaces each capital S, so "(IS)V" becomes "(ILjava/lang/String;)V". A class name with a
// capital S in it cannot be written in a short signature.
std::string expand(std::string_view shortSignature) {
  std::string signature;
  for (const char code : shortSignature) signature += code == 'S' ? "Ljava/lang/String;" : std::string{code};
  return signature;
}

// A machine without a battery is as good as a full one.
float batteryLevel() {
  // SDL reports -1 when it cannot tell the charge, which gives 1.0; a reported 57 gives 0.57.
  int percent = -1;
  SDL_GetPowerInfo(nullptr, &percent);
  return percent < 0 ? 1.f : static_cast<float>(percent) / 100;
}

std::string deviceModel() {
  utsname system{};
  uname(&system);
  return std::string(system.sysname) + ' ' + system.machine;
}

}  // namespace

// The vault's path comes from the member options_, since the parameter has been moved from by
// then; this needs options_ to be declared before vault_.
AndroidLayer::AndroidLayer(Options options) : options_(std::move(options)), vault_(options_.dataFolder + "key") {
  java_.setObserver([this](const std::string& method, const Arguments& arguments) {
    if (method == "encrypt") return;  // Its argument is a secret.
    // At 200 records the oldest goes before the new one is added, so the list never grows past
    // that.
    if (calls_.size() == CallsKept) calls_.erase(calls_.begin());
    calls_.push_back({method, arguments});
  });
  defineDevice();
  defineLinks();
  defineSharing();
  defineLogins();
  definePayments();
  definePhotoPicker();
  // Comes last, so that the bridge is not given a machine whose methods are still being defined.
  jni::setVirtualMachine(java_.vm());
}

// Runs before the members are destroyed, so the bridge lets go of the machine while it still
// exists.
AndroidLayer::~AndroidLayer() { jni::setVirtualMachine(nullptr); }

void AndroidLayer::openWithLink(const std::string& link) {
  const size_t query = link.find('?');
  const std::string address = link.substr(0, query);
  const size_t scheme = address.find("://");
  const size_t path = scheme == std::string::npos ? 0 : address.find('/', scheme + 3);
  java_.callNative(Java_com_z4z4_jniutil_PlatformFunction_onSaveSchemesData,
                   path == std::string::npos ? "/" : address.substr(path),
                   query == std::string::npos ? "" : link.substr(query + 1));
}

// Names are not tied to a class: "doSdkLogin" makes both logins fail, and "doSdkPay" all four
// payments. Repeating a call changes nothing.
void AndroidLayer::setFailing(const std::string& method, bool failing) {
  if (failing) {
    failing_.insert(method);
  } else {
    failing_.erase(method);
  }
}

// What a desktop has no use for (the crash and analytics services, the screen-capture guard) is accepted or simply
// missing, which the bridge allows.
void AndroidLayer::defineDevice() {
  defineAction(Platform, "launchWithPolicyAgreed", "()V", [](auto&) {});
  defineAction(Platform, "setScreenSecureEnabled", "(Z)V", [](auto&) {});
  defineQuery(Platform, "getBatteryLevel", "()F", [](auto&) { return batteryLevel(); });
  defineQuery(Platform, "getConnectedType", "()I", [](auto&) { return WiredOrWifi; });
  defineAction(Platform, "copyText", "(S)V", [this](auto& in) { setClipboard(in[0].asString()); });
  defineQuery(Platform, "getCopyText", "()S", [this](auto&) { return clipboard(); });
  defineQuery(Statistics, "getDeviceInfo", "()S", [](auto&) { return deviceModel(); });

  // Defined without the short form because the result is no string. The machine sees the Object
  // return type and hands back the class the call was made on, so the empty value here is not
  // used.
  java_.define(SysUtil, "rtnObject", "()Ljava/lang/Object;", [](auto&) { return engine::Value(); });
  defineQuery(SysUtil, "getMobileID", "()S", [this](auto&) { return fails("getMobileID") ? "" : deviceId(); });

  defineQuery(KeyStore, "encrypt", "(S)S", [this](auto& in) { return vault_.encrypt(in[0].asString()); });
  defineQuery(KeyStore, "decrypt", "(S)S", [this](auto& in) { return vault_.decrypt(in[0].asString()); });

  defineQuery(Permissions, "hasRequiredPermissions", "()Z", [this](auto&) { return !fails("hasRequiredPermissions"); });
  // Shares its switch with the query above, so the request and the query agree on whether
  // permission is given. The switch is read now, not when the answer arrives.
  defineAction(Permissions, "requestRequiredPermissions", "()V", [this](auto&) {
    answer(Java_com_z4z4_permission_AppPermissionUtil_onNativeonRequestRequiredPermissionsResult,
           !fails("hasRequiredPermissions"));
  });

  // The caller is told of a start and then of a result, so both are posted, in that order.
  defineAction(Updater, "doCheckUpdate", "()V", [this](auto&) {
    answer(Java_com_z4z4_update_AppUpdateUtil_onNativeCheckUpdateBegan);
    answer(Java_com_z4z4_update_AppUpdateUtil_onNativeCheckUpdateResultWithoutUpdate);
  });
}

void AndroidLayer::defineLinks() {
  // The lambda keeps the bare pointer `what`, which outlives this function because the callers
  // pass string literals.
  const auto unavailable = [this](const char* method, const char* signature, const char* what) {
    defineAction(Platform, method, signature, [this, what](auto&) { tell(std::string("桌面版没有") + what); });
  };
  unavailable("openAppInAppMarket", "(SS)V", "应用市场");
  unavailable("openCurrentAppInAppMarket", "(S)V", "应用市场");
  unavailable("openSystemSettings", "()V", "系统设置页面");
  unavailable("showFeedback", "()V", "在线客服");
  defineAction(Updater, "doDownloadUpdate", "(SSSSZ)V", [this](auto&) { tell("桌面版不能自动更新"); });
  defineQuery(Platform, "canOpenApp", "(S)Z", [](auto&) { return false; });
  defineQuery(Platform, "canOpenAppMarket", "(S)Z", [](auto&) { return false; });

  const auto openLink = [this](const std::string& link) {
    // The browser is a process of its own.
    const engine::cores::Anywhere anywhere;
    // SDL_OpenURL gives 0 on success. Where links are not to be opened, SDL is not asked at all,
    // and the link takes the same way to the clipboard as after a failure.
    if (options_.opensLinks && SDL_OpenURL(link.c_str()) == 0) return;
    setClipboard(link);
    tell("无法打开浏览器，链接已复制");
  };
  defineAction(Platform, "openURL", "(S)V", [openLink](auto& in) { openLink(in[0].asString()); });
  // No other application is installed here: opening one opens its download page.
  defineAction(Platform, "openApp", "(SS)V", [openLink](auto& in) { openLink(in[1].asString()); });
}

// With no other application to share to, texts and links go to the clipboard and pictures to a folder.
void AndroidLayer::defineSharing() {
  const auto shareAsText = [this](const char* method, const char* signature, std::vector<int> textArguments) {
    // Captures by copy, since the list of indexes is gone when defineSharing() returns and the
    // action runs much later.
    defineAction(Platform, method, signature, [=, this](const Arguments& in) {
      if (!fails(method)) {
        std::string text;
        // The indexes set the order of the text: {4, 1, 3} joins in[4], in[1] and in[3] with
        // blanks. The blank is added only once there is text, so an empty first part leaves none
        // at the front.
        for (const int index : textArguments) text += (text.empty() ? "" : " ") + in[index].asString();
        setClipboard(text);
        tell("分享内容已复制到剪贴板");
      }
      // Sent on failure too, with false, so that the caller is not left waiting.
      answer(Java_com_z4z4_jniutil_PlatformFunction_onShareFinish, !fails(method));
    });
  };
  shareAsText("shareText", "(IS)V", {1});
  shareAsText("sharePage", "(ISSSS)V", {4, 1, 3});   // Title, content, link.
  shareAsText("shareMini", "(SSSSSS)V", {2, 5, 4});  // The same.

  defineAction(Platform, "shareImage", "(ISI)V", [this](auto& in) {
    // The failure switch is asked first, so a share that is meant to fail leaves no file behind.
    const bool kept = !fails("shareImage") && keepPicture(in[1].asString());
    if (kept) tell("分享图片已保存到相册");
    answer(Java_com_z4z4_jniutil_PlatformFunction_onShareFinish, kept);
  });
  // As on a phone, the album's answer is the game's to tell.
  defineAction(Platform, "onSaveImage", "(S)V", [this](auto& in) {
    answer(Java_com_z4z4_jniutil_PlatformFunction_onSaveImageFinish,
           !fails("onSaveImage") && keepPicture(in[0].asString()));
  });
}

// Every pretend credential starts with "pretend", and one device always gets the same account.
void AndroidLayer::defineLogins() {
  defineAction(WeChat, "doSdkLogin", "()V", [this](auto&) {
    // An abandoned login posts no answer at all, unlike a failed share, which reports false.
    if (fails("doSdkLogin")) return;
    tell("模拟的微信登录");
    answer(Java_com_z4z4_sdk_wechat_WeChatSdkUtil_onLoginComplete, "pretend-wechat-" + deviceId(),
           "pretend-access-token", "pretend-refresh-token");
  });
  defineAction(Deveza, "doSdkLogin", "()V", [this](auto&) {
    if (fails("doSdkLogin")) return;
    tell("模拟的渠道账号登录");
    const std::string player = "pretend-player-" + deviceId();
    answer(Java_com_z4z4_sdk_hw_HwSdkUtil_onLoginComplete, "pretend-app", "pretend-cp", player, "1", "pretend-sign",
           std::to_string(engine::clock::nowMillis()), player, "pretend-sign", "pretend-access-token", true, false,
           false);
  });
}

// Deveza's pretend SDK answers with a signed purchase that the server checks. The others, like their real SDKs, only
// say that they are done; their payment reaches the server apart, as the token that their order handed them.
void AndroidLayer::definePayments() {
  const auto payment = [this](const char* sdk, const char* signature, std::function<void(const Arguments&)> complete) {
    // The checks common to all payments sit here, so `complete` runs only for a payment that goes
    // through and an abandoned one reaches neither the server nor the game.
    defineAction(sdk, "doSdkPay", signature, [=, this](const Arguments& in) {
      if (fails("doSdkPay")) return;
      tell("模拟支付：没有扣款");
      complete(in);
    });
  };
  constexpr size_t WeChatPrepayId = 3;
  constexpr size_t QQWalletTokenId = 2;
  payment(WeChat, "(SSSSSS)V", [this](const Arguments& in) {
    // The game hears of completion only once the request to the server has been answered, so it
    // does not ask about an order before the server was told of it.
    tellServerPaid(in[WeChatPrepayId].asString(),
                   [this] { answer(Java_com_z4z4_sdk_wechat_WeChatSdkUtil_onPayComplete); });
  });
  payment(QQWallet, "(SSSSSS)V", [this](const Arguments& in) {
    tellServerPaid(in[QQWalletTokenId].asString(),
                   [this] { answer(Java_com_z4z4_sdk_qqwallet_QQWalletSdkUtil_onPayComplete); });
  });
  payment(Alipay, "(S)V", [this](const Arguments& in) {
    tellServerPaid(in[0].asString(), [this] { answer(Java_com_z4z4_sdk_alipay_AlipaySdkUtil_onPayComplete); });
  });
  payment(Deveza, "(SIS)V", [this](const Arguments& in) {
    // The second argument, the integer, is not passed on; only the product and the payload go into
    // the purchase.
    const engine::ValueMap purchase{
        {"productId", in[0]}, {"developerPayload", in[2]}, {"purchaseToken", "pretend-purchase"}};
    answer(Java_com_z4z4_sdk_hw_HwSdkUtil_onPayComplete, engine::toJson(purchase), "pretend-sign", "pretend");
  });

  defineAction(Deveza, "doSdkDeliver", "(S)V", [](auto&) {});
  defineAction(Deveza, "doSdkRestore", "()V", [](auto&) {});
  defineQuery(Deveza, "doSdkGetAppId", "()S", [](auto&) { return "pretend-app"; });
  defineQuery(Deveza, "doSdkGetPayId", "()S", [](auto&) { return "pretend-pay"; });
}

// The pictures of a folder to choose from; the chosen one is cut to its middle and scaled as the caller asked, into
// the cache. With no picture, or the back key, the answer is a cancel.
void AndroidLayer::definePhotoPicker() {
  defineAction(Photos, "pick", "(IIII)V", [this](const Arguments& in) {
    // Keeps both sides within 1 to 2048 whatever the caller asks: 0 becomes 1 and 5000 becomes
    // 2048.
    const int width = std::clamp(in[2].asInt(), 1, MostPhotoPixels);
    const int height = std::clamp(in[3].asInt(), 1, MostPhotoPixels);
    const std::vector<std::string> pictures = picturesIn(photoFolder());
    const auto cancel = [this] { answer(Java_com_z4z4_jniutil_PhotoPicker_onPicked, std::string(), false); };
    if (pictures.empty() || fails("pick")) return cancel();
    // Outlives this call, so it copies the sizes and `cancel`. An empty choice, an unreadable
    // file, an undecodable picture and a failed save all end in the same cancel.
    PhotoPickerView* view = PhotoPickerView::open(pictures, [=, this](const std::string& chosen) {
      const std::optional<std::string> bytes = chosen.empty() ? std::nullopt : engine::files::read(chosen);
      const std::optional<engine::Image> picture = bytes ? engine::Image::decode(*bytes) : std::nullopt;
      // The path is the same for each pick, so it does not show whether the picture behind it has
      // changed.
      const std::string made = options_.dataFolder + "cache/photo.png";
      engine::files::makeFolder(options_.dataFolder + "cache");
      if (!picture || !squareMiddle(*picture, width, height).save(made)) return cancel();
      answer(Java_com_z4z4_jniutil_PhotoPicker_onPicked, made, true);
    });
    // Without a view nobody would run the callback, so the answer has to come from here.
    if (!view) cancel();
  });
}

// The setting, or the desktop's pictures folder. A relative folder is one of the resource package's.
std::string AndroidLayer::photoFolder() {
  std::string folder = settings::PHOTO_FOLDER();
  if (folder.empty()) {
    const char* pictures = std::getenv("XDG_PICTURES_DIR");
    const char* home = std::getenv("HOME");
    // An unset or empty variable falls back to Pictures below HOME; without HOME the folder stays
    // empty.
    folder = pictures && *pictures ? pictures : home ? std::string(home) + "/Pictures" : "";
  } else if (folder.front() != '/') {
    folder = engine::files::packageFolder() + folder;
  }
  return folder;
}

// Wraps the action in a query that returns an empty value, so the machine needs to know only one
// kind of body.
void AndroidLayer::defineAction(const char* classPath, const std::string& name, const char* signature,
                                std::function<void(const Arguments&)> action) {
  defineQuery(classPath, name, signature, [action = std::move(action)](const Arguments& arguments) {
    action(arguments);
    return engine::Value();
  });
}

// The signature is expanded here, since the machine finds a method only when name and full
// signature match exactly.
void AndroidLayer::defineQuery(const char* classPath, const std::string& name, const char* signature,
                               JavaMachine::Body answer) {
  java_.define(classPath, name, expand(signature), std::move(answer));
}

// Putting the call off lets the outward call return before the native entry runs. The task holds
// only a weak reference, so it neither keeps the layer alive nor calls into it afterwards. The
// check does not lock the layer, which must therefore be destroyed on the thread that runs these
// tasks.
void AndroidLayer::later(std::function<void()> call) {
  engine::scheduler().post([alive = std::weak_ptr(alive_), call = std::move(call)] {
    if (!alive.expired()) call();
  });
}

void AndroidLayer::tellServerPaid(const std::string& token, std::function<void()> then) {
  // Encoding the token keeps an "&" or "=" in it from being read as part of the form.
  engine::HttpRequest paid{.url = settings::SERVER_HOST() + "/pretend/sdk/paid",
                           .method = engine::HttpRequest::Method::Post,
                           .body = "token=" + engine::urlEncode(token)};
  // The reply is not examined; `then` runs whatever it says, provided the layer still exists.
  engine::http().send(std::move(paid), [alive = std::weak_ptr(alive_), then = std::move(then)](const auto&) {
    if (!alive.expired()) then();
  });
}

void AndroidLayer::tell(const std::string& text) const {
  // The callback is optional, and calling an empty std::function would throw.
  if (options_.tell) options_.tell(text);
}

std::string AndroidLayer::deviceId() const {
  constexpr size_t IdBytes = 16;
  const std::string path = options_.dataFolder + "device-id";
  std::string id = engine::files::read(path).value_or("");
  // 16 bytes make 32 hex digits. A missing file, or one of another length, gets a new id, and with
  // it the pretend accounts change.
  if (id.size() != 2 * IdBytes) {
    id = engine::toHex(secureRandomBytes(IdBytes));
    engine::files::write(path, id);
  }
  return id;
}

void AndroidLayer::setClipboard(const std::string& text) {
  // Kept even when there is a window, so the text can be read back while SDL's video is not
  // running.
  clipboardWithoutWindow_ = text;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

std::string AndroidLayer::clipboard() const {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return clipboardWithoutWindow_;
  // SDL allocates this text and wants it back through SDL_free, which the pointer does on return.
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

bool AndroidLayer::keepPicture(const std::string& path) const {
  const auto bytes = engine::files::read(path);
  const std::string folder = options_.dataFolder + "pictures/";
  if (!bytes || !engine::files::makeFolder(folder)) return false;
  // The bytes are copied as they are, so only the name depends on the format: a PNG signature
  // gives ".png" and anything else ".jpg".
  const char* extension = bytes->starts_with("\x89PNG") ? ".png" : ".jpg";
  const std::string copy = folder + "gouji-" + std::to_string(engine::clock::nowMillis()) + extension;
  if (!engine::files::write(copy, *bytes)) return false;
  // Where the copy lies is the log's to tell, not the screen's.
  engine::log::info("picture kept at %s", copy.c_str());
  return true;
}

}  // namespace desktop
