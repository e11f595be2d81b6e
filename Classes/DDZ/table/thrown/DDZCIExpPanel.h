#pragma once

#include <cstdint>

#include "table/thrown/CIExpPanel.h"

// The six expressions that the player may throw at the head he touched, once or ten in a row; beside that head.
class DDZCIExpPanel : public ExpPickerPanel {
 public:
  static constexpr float BG_WIDTH = 618;
  static constexpr float BG_HEIGHT = 188;

  static DDZCIExpPanel* create() { return build<DDZCIExpPanel>(); }
  bool init();

  static void setTargetUserID(uint64_t user) { m_nTargetUserID = user; }
  static uint64_t getTargetUserID() { return m_nTargetUserID; }

  void onEnter() override;

 private:
  void initView();
  void close();

  static inline uint64_t m_nTargetUserID = 0;
  bool m_bTouchInside = false;
};
