#pragma once

#include "records/Offline.h"
#include "records/Unset.h"
#include "ui/View.h"

// The 160 x 160 tile behind an offline prop: its name above, and under it how many the player holds or "点击购买".
// It keeps its count current while it is on the scene.
class OfflinePropSprite : public Sprite, public EventWrapper {
 public:
  static constexpr float Side = 160;

  OfflinePropSprite(int id, bool showName);
  static OfflinePropSprite* create(int id, bool showName) { return make<OfflinePropSprite>(id, showName); }

  void updateView(const QVOFFLINEPROP& prop);
  // "×15", "×1.5万", "×2万".
  static std::string countText(int count);
  // Rasterises ahead the glyphs of the counts of tiles shown at this scale.
  static void preloadCountGlyphs(float scale);

  void onEnter() override;
  void onExit() override;

 private:
  int id_ = Unset;
  RefPtr<Label> name_;
  RefPtr<Label> count_;
};
