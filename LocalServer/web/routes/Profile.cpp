// The player's profile as he edits it in the user centre: his nick, whose changes after the first are a week apart
// unless he pays, his gender, a built-in face, or a photo of his own, which members may upload.

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "Engine/core/Clock.h"
#include "Engine/core/Files.h"
#include "Engine/render/Image.h"
#include "LocalServer/state/Secrets.h"
#include "LocalServer/web/Call.h"
#include "LocalServer/web/routes/Membership.h"
#include "LocalServer/web/routes/Profile.h"
#include "config/Faces.h"

namespace server {
namespace {

constexpr const char* Feature = "profile";
constexpr const char* PhotoFolder = "/avatars/";
constexpr int64_t NickWaitSeconds = 7 * 24 * 3600;
constexpr int NickCostCoins = 20;
constexpr size_t LongestNickBytes = 30;  // Five Chinese characters take 15.
constexpr size_t LargestPhoto = 1 << 20;
constexpr size_t LargestPhotoPixels = 2048 * 2048;  // As the photo picker makes them.
constexpr int Genders = 3;

constexpr int BadNick = 1110;
constexpr int SameNick = 1111;
constexpr int TooFewCoins = 1112;
constexpr int BadGender = 1113;
constexpr int NoSuchFace = 1114;
constexpr int MembersOnly = 1115;
constexpr int BadPhoto = 1116;

ValueMap stateOf(const Account& account) {
  const auto stored = account.features.find(Feature);
  return stored == account.features.end() ? ValueMap{} : stored->second.asMap();
}

int64_t now() { return engine::clock::nowSeconds(); }

bool isMember(const Account& account) {
  return membership::isCurrent(membership::stateOf(account), membership::today());
}

bool isYearMember(const Account& account) {
  return membership::typeOf(membership::stateOf(account), membership::today()) == membership::Year;
}

// A nick is text that a player can read: no control characters, no blanks, and not too long.
bool isAcceptableNick(const std::string& nick) {
  if (nick.empty() || nick.size() > LongestNickBytes) return false;
  return std::ranges::none_of(nick, [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
}

ValueMap modifyNick(Call& call) {
  Account& player = *call.player;
  const std::string nick = call.text("nick");
  if (!isAcceptableNick(nick)) return refusal(BadNick, "昵称不能包含空格或特殊字符");
  if (nick == player.nick) return refusal(SameNick, "新昵称与原昵称相同");
  const int cost = profile::nickCostOf(player);
  if (player.coins < cost) return refusal(TooFewCoins, "沐禾币不足，无法修改昵称");
  player.coins -= cost;
  player.nick = nick;
  ValueMap state = stateOf(player);
  state["nickTime"] = now();
  player.features[Feature] = state;
  return {{"nick", nick},
          {"cost", profile::nickCostOf(player)},
          {"balance", player.coins},
          {"time", profile::nickWaitOf(player)}};
}

ValueMap modifyGender(Call& call) {
  const int64_t gender = call.number("gender");
  if (call.text("gender").empty() || gender < 0 || gender >= Genders) return refusal(BadGender, "性别不正确");
  call.player->gender = static_cast<int>(gender);
  return {{"gender", gender}};
}

ValueMap modifyFace(Call& call) {
  Account& player = *call.player;
  const std::string avatar = call.text("avatar");
  const int face = config::getFaceIdByAvatarName(avatar);
  if (face < 0) return refusal(NoSuchFace, "没有这个头像");
  const config::FaceLevel level = config::getFaceLevel(face);
  if (level == config::MonthMemberFace && !isMember(player)) return refusal(MembersOnly, "会员才能使用该头像");
  if (level == config::YearMemberFace && !isYearMember(player)) return refusal(MembersOnly, "年会员才能使用该头像");
  player.face = face;
  ValueMap state = stateOf(player);
  state.erase("photo");
  player.features[Feature] = state;
  return {{"avatar", avatar}, {"avatarurl", ""}};
}

std::string photoFile(const World& world, uint64_t id, int64_t serial) {
  return world.dataFolder + "/avatars/" + std::to_string(id) + "-" + std::to_string(serial);
}

// Decoded and written anew under a name of its own, with the world let go: a large photo takes a while, and the other
// players' requests go on meanwhile. Empty when the upload is no photo; the file's name, or empty, once written.
std::optional<std::string> madeAnew(const std::string& upload, const std::string& folder) {
  // The server's threads are not the picture library's: what it kept for this one goes with the request.
  const struct ForgetErrors {
    ~ForgetErrors() { engine::Image::forgetDecoderErrors(); }
  } forgetErrors;
  // Kept only as what it decodes to, in the format that it begins with: nothing else that the upload held is served.
  const std::optional<engine::Image> photo =
      upload.size() > LargestPhoto ? std::nullopt : engine::Image::decode(upload, LargestPhotoPixels);
  if (!photo) return std::nullopt;
  engine::files::makeFolder(folder);
  const std::string file = folder + "upload-" + newToken() + (engine::Image::isJpeg(upload) ? ".jpg" : ".png");
  if (photo->save(file)) return file;
  std::error_code failure;
  std::filesystem::remove(file, failure);
  return "";
}

ValueMap uploadPhoto(Call& call) {
  if (!isMember(*call.player)) return refusal(MembersOnly, "会员才能上传自定义头像");
  const std::string folder = call.world.dataFolder + PhotoFolder;
  const std::optional<std::string> made = call.unlocked([&] { return madeAnew(call.body, folder); });
  if (!made) return refusal(BadPhoto, "请上传不超过1MB的PNG或JPEG图片");
  Account& player = *call.player;
  ValueMap state = stateOf(player);
  const int64_t serial = state["photo"].asInt64() + 1;
  std::error_code failure;
  if (!made->empty()) std::filesystem::rename(*made, photoFile(call.world, player.id, serial), failure);
  if (made->empty() || failure) {
    std::filesystem::remove(*made, failure);
    return refusal(BadPhoto, "头像保存失败，请稍后再试");
  }
  state["photo"] = serial;
  player.features[Feature] = state;
  return {{"avatar", ""}, {"avatarurl", profile::photoUrlOf(call.world, player)}};
}

// "/avatars/<id>-<serial>": the file's name is made of the two numbers alone, never of the path.
std::optional<std::string> photoBytes(World& world, const std::string& path) {
  const std::string_view name = std::string_view(path).substr(std::string_view(PhotoFolder).size());
  uint64_t id = 0;
  int64_t serial = 0;
  const auto [idEnd, idError] = std::from_chars(name.data(), name.data() + name.size(), id);
  if (idError != std::errc() || idEnd == name.data() + name.size() || *idEnd != '-') return std::nullopt;
  const auto [end, error] = std::from_chars(idEnd + 1, name.data() + name.size(), serial);
  if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
  const Account* owner = world.accounts.find(id);
  if (!owner || serial <= 0 || stateOf(*owner)["photo"].asInt64() != serial) return std::nullopt;
  return engine::files::read(photoFile(world, owner->id, serial));
}

}  // namespace

namespace profile {

int64_t nickWaitOf(const Account& account) {
  const engine::Value changed = stateOf(account)["nickTime"];
  if (changed.isNull()) return 0;
  return std::max<int64_t>(0, changed.asInt64() + NickWaitSeconds - now());
}

int nickCostOf(const Account& account) { return nickWaitOf(account) > 0 ? NickCostCoins : 0; }

std::string photoUrlOf(const World& world, const Account& account) {
  const int64_t serial = stateOf(account)["photo"].asInt64();
  if (serial <= 0) return "";
  return world.webAddress + PhotoFolder + std::to_string(account.id) + "-" + std::to_string(serial);
}

}  // namespace profile

void addProfileRoutes(Routes& routes) {
  routes.forPlayer["/modify/nick"] = modifyNick;
  routes.forPlayer["/modify/gender"] = modifyGender;
  routes.forPlayer["/modify/avatar/internal"] = modifyFace;
  routes.forPlayer["/modify/avatar/custom"] = uploadPhoto;
  routes.files.push_back({PhotoFolder, photoBytes});
}

}  // namespace server
