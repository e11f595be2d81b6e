/*
 * Builds the icon buttons for a list of games and keeps them in step with the download events by
 * game id. createCell files each button and its ring in two maps, and the handlers that listen
 * registers look them up there, so an event for an id without a cell changes nothing on the
 * screen. Progress locks the button and shows the ring; a result reverses both. A click is
 * reported and then ends in a launch event that carries the list type.
 */
#include "hall/attached/AttachedGameIcons.h"

#include "hall/attached/DownloadProgress.h"
#include "util/platform/PlatformFunction.h"
#include "web/ImageLoader.h"

namespace {

constexpr Color PressedTint{166, 166, 166};
constexpr int Installed = 0;

Sprite* iconSprite(const std::string& url, const std::string& placeholder, Size size) {
  Sprite* icon = make<Sprite>();
  icon->setSize(size);
  ImageLoader::getInstance()->loadImage(icon, url, {0, 0}, placeholder);
  return icon;
}

}  // namespace

Size AttachedGameIcons::cellSize() const {
  const Sprite* picture = sprite(look_.placeholder);
  // Without the picture the size falls back to a default Size.
  return picture ? picture->size() : Size();
}

MenuItem* AttachedGameIcons::createCell(const QVATTACHEDGAMEINFO& game) {
  const Size size = cellSize();
  Sprite* pressed = iconSprite(game.iconurl, look_.placeholder, size);
  pressed->setColor(PressedTint);
  pressed->setCascadesColor(true);
  // The click handler keeps a copy of the id, because the game reference need not outlive this
  // call.
  const int id = game.id;
  MenuItem* item =
      menuItem(iconSprite(game.iconurl, look_.placeholder, size), pressed, [this, id] { onMenuClick(id); });
  DownloadProgress* progress = DownloadProgress::create();
  // Hidden until the first progress event. A ring that could not be made is stored as null below,
  // which is why updatePercent and setProcessVisible test the pointer as well as the lookup.
  if (progress) add(item, progress).anchor(anchors::Center).at(item->center()).visible(false).tag(id);
  buttons_[id] = item;
  progresses_[id] = progress;
  return item;
}

void AttachedGameIcons::listen() {
  addEventListener("NTF_DOWNLOAD_PROGRESS", [this](Event* event) {
    const int id = event->value()["gameid"].asInt();
    setMenuItemEnable(id, false);
    updatePercent(id, event->value()["percent"].asInt());
  });
  addEventListener("NTF_DOWNLOAD_RESULT", [this](Event* event) {
    const int id = event->value()["gameid"].asInt();
    // Results for games that this list does not show end here, so it does not dispatch the quick
    // game event for them.
    if (!buttons_.contains(id)) return;
    setMenuItemEnable(id, true);
    setProcessVisible(id, false);
    // With a code other than 0 the button is merely unlocked, and the player can click it again.
    if (event->value()["code"].asInt() == Installed) dispatchEvent("EVT_DOWNLOAD_QUICKGAME", id);
  });
}

void AttachedGameIcons::setMenuItemEnable(int gameId, bool enabled) {
  if (const auto found = buttons_.find(gameId); found != buttons_.end()) found->second->setEnabled(enabled);
}

void AttachedGameIcons::updatePercent(int gameId, int percent) {
  const auto found = progresses_.find(gameId);
  if (found == progresses_.end() || !found->second) return;
  found->second->setPercent(percent);
  found->second->setVisible(true);
}

void AttachedGameIcons::setProcessVisible(int gameId, bool visible) {
  const auto found = progresses_.find(gameId);
  if (found != progresses_.end() && found->second) found->second->setVisible(visible);
}

void AttachedGameIcons::onMenuClick(int gameId) {
  const auto game =
      std::find_if(items_.begin(), items_.end(), [gameId](const auto& item) { return item.id == gameId; });
  // An id that is not in the list leaves the name in the path empty; the launch event is sent all
  // the same.
  const std::string path = str_format(look_.clickPath, game == items_.end() ? "" : game->name.c_str());
  if (look_.clickFirst) playClick();
  PlatformFunction::reportClickEvent(path);
  if (!look_.clickFirst) playClick();
  dispatchEvent("EVT_ATTACHED_GAME_LAUNCH", ValueMap{{"gameId", gameId}, {"type", static_cast<int>(look_.type)}});
}

Node* startTip() {
  Label* text = label("点我开始", 22);
  NineSlice* bubble = nineSlice("bg/bg_attached_tip.png", {}, {37, 0, 2, 0});
  if (!bubble) return nullptr;
  // The bubble is as wide as its centred text plus 20 points on either side, while the height
  // stays the picture's.
  bubble->setSize({text->width() + 40, bubble->pictureSize().height});
  add(bubble, text).at(bubble->width() / 2, 27);
  return bubble;
}
