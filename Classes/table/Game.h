#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "Engine/render/TextureCache.h"
#include "ui/View.h"

class RoleLayer;

// The base of the online, offline and replay tables: a stack of containers, and the steps that fill them with the
// table's views. A table overrides the steps that it needs, and is made with `build`.
class Game : public Layer, public EventWrapper {
 public:
  virtual bool init();
  void onExit() override;

  // A button that darkens while it is pressed, at the scale of the window.
  static MenuItem* createMenuItem(const std::string& picture, MenuCallback callback);
  // The texts, one under the other, on a picture that may be turned by 90 or -90 degrees.
  static Sprite* createVerticalNormalSprite(const std::string& picture, const std::vector<std::string>& texts,
                                            float angle);
  // What a hand shows only as it goes, which the table decodes when it opens.
  static std::span<const char* const> picturesOfAHand();
  static std::span<const char* const> picturesShownSmall();
  // The top edge of the plate under the logo, which names the play.
  static float themePlateTop();

 protected:
  virtual void initView();
  virtual void initLayers();
  virtual void initBackground();
  virtual void initRoles();
  virtual void initTribute() {}
  virtual void initCard();
  virtual void initChat() {}
  virtual void initClock();
  virtual void initTip();
  virtual void initMenu() {}
  virtual void initAnimation();
  virtual void initMutex();
  virtual void initResult() {}
  // Not one of initView()'s steps.
  virtual void initDialog() {}
  // The back key.
  virtual void onExitGame() {}

  // Decodes as the table opens what only this kind of table shows as a hand goes, rather than in the frame that first
  // shows one, as the window shows it at up to `scale` times its size; those shown at a fraction of their size too
  // come with their mipmaps.
  void preload(std::span<const char* const> pictures, std::span<const char* const> shownSmall = {},
               engine::TextureCache::Detail detail = engine::TextureCache::Detail::AsTheWindowShows, float scale = 1);

  // At a table whose hands can begin with a tribute, what it shows of it.
  void preloadTributes();

  // The top seat's plays end before this x of the window, asked at each play: the table's buttons in that corner.
  void keepTopPlayBefore(std::function<float()> edge);
  // The window's box that the seats' readiness marks keep clear of: the buttons in the top left corner.
  void keepReadyMarksClearOf(const std::function<Rect()>& corner);

  // The logo on the felt and the plate under it, for the play's picture. Null when the plate cannot be made.
  NineSlice* initThemePlate();
  // Makes an empty container for each field, the later ones above the earlier.
  void addLayers(std::initializer_list<Layer**> fields);

  Layer* layerBackground = nullptr;
  Layer* layerRole = nullptr;
  Layer* layerCard = nullptr;
  Layer* layerRoleBar = nullptr;
  Layer* layerChat = nullptr;
  Layer* layerClock = nullptr;
  Layer* layerTribute = nullptr;
  // Tributes and bought cards on their way between seats: under the banners that tell of them.
  Layer* layerCardFlight = nullptr;
  Layer* layerTip = nullptr;
  Layer* layerMenu = nullptr;
  Layer* layerAnimation = nullptr;
  Layer* layerExtraMenu = nullptr;
  Layer* layerMutex = nullptr;
  Layer* layerResult = nullptr;
  Layer* layerDialog = nullptr;
  Layer* layerTop = nullptr;

 private:
  // Decoded when the table opens, for the frames that first show them.
  std::vector<RefPtr<engine::Texture>> preloaded_;
  RoleLayer* roles_ = nullptr;  // Held by its layer.
};
