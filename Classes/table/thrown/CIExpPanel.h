#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/widget/ScrollView.h"
#include "ui/View.h"

// How a kind of table's picker shows an expression and what it sends.
struct CIExpLook {
  const char* background = "intexp/exp_item_bg.png";
  const char* emptyText = "购买";  // The count of one that the player has none of.
  float countY = 2;
  const char* useEvent = "USE_INT_EXP";
  const char* closeEvent = "NTF_EXP_CLOSE_USER_INFO";
  uint64_t (*target)() = nullptr;  // Whom a throw is aimed at.
  bool toastOnScene = false;       // Too little money is told by a toast over the scene, not by the table's dialog.
};

// One thrown expression of the picker: its stock, or "购买" when there is none, and the charm that a throw changes.
class CIExpItem : public MenuItem, public EventWrapper {
 public:
  static constexpr const char* TEXT_DEFAULT = "购买";

  static CIExpItem* create(int propId, const CIExpLook& look = {});
  bool init(int propId, const CIExpLook& look);

  void updateData(int64_t count);
  std::pair<int, int> getData() const { return {m_nPropId, m_nCount}; }
  Size getViewSize() const { return m_sizeItem; }

 private:
  void initView();
  void menuCallback();
  void doBuyProp();

  int m_nPropId = 0;
  int m_nCount = 0;
  CIExpLook look_;
  RefPtr<Label> m_pCountLabel;
  Size m_sizeItem;
};

// What the expression pickers of both tables share: the strip of six items, their stock kept up to date, and the tick
// of ten in a row.
class ExpPickerPanel : public Sprite, public EventWrapper {
 public:
  void onEnter() override;
  void onExit() override;

  void updateData();
  static int64_t getIntExpNum(int propId);

  // The box and words of ten in a row at `at`, giving its tick; and the six items.
  static Sprite* addTenInARow(Node* panel, Vec2 at, std::function<void()> toggled);
  static std::vector<RefPtr<CIExpItem>> fillStrip(engine::ScrollView* strip, const CIExpLook& look);

 protected:
  // With the click: ten in a row, or one.
  void toggleTenInARow();

  std::vector<RefPtr<CIExpItem>> m_vecItems;
  RefPtr<engine::ScrollView> m_pScrollView;
  RefPtr<Sprite> m_pTick;
  Size m_sizeView{580, 180};
};

// The strip of six thrown expressions on a player's pop-up at the table, aimed at that player, once or ten in a row.
class CIExpPanel : public ExpPickerPanel {
 public:
  static constexpr float BG_WIDTH = 630;
  static constexpr float BG_HEIGHT = 160;

  static CIExpPanel* create() { return build<CIExpPanel>(); }
  bool init();

  static void setTargetUserID(uint64_t user) { m_nTargetUserID = user; }
  static uint64_t getTargetUserID() { return m_nTargetUserID; }

 private:
  void initView();

  static inline uint64_t m_nTargetUserID = 0;
};
