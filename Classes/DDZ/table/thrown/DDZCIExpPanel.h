#pragma once

#include <cstdint>
#include <vector>

#include "Engine/widget/ScrollView.h"
#include "table/thrown/CIExpPanel.h"
#include "ui/View.h"

// The six expressions that the player may throw at the head he touched, once or ten in a row; beside that head.
class DDZCIExpPanel : public Sprite, public EventWrapper {
 public:
  static constexpr float BG_WIDTH = 618;
  static constexpr float BG_HEIGHT = 188;

  static DDZCIExpPanel* create() { return build<DDZCIExpPanel>(); }
  bool init();

  static void setTargetUserID(uint64_t user) { m_nTargetUserID = user; }
  static uint64_t getTargetUserID() { return m_nTargetUserID; }

  void onEnter() override;
  void onExit() override;

  void updateData();
  static int64_t getIntExpNum(int propId);

 private:
  void initView();
  void toggleTenInARow();
  void close();

  static inline uint64_t m_nTargetUserID = 0;
  std::vector<RefPtr<CIExpItem>> m_vecItems;
  RefPtr<engine::ScrollView> m_pScrollView;
  RefPtr<Sprite> m_pTick;
  Size m_sizeView{580, 180};
  bool m_bTouchInside = false;
};
