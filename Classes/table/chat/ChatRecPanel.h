#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/widget/ScrollView.h"
#include "ui/View.h"

class SlideModule;

// The chat record of the table: its last twenty lines, newest at the bottom. My own lines are bubbles at the right that
// say their text again when tapped; the others' are bubbles at the left headed by the speaker's nick.
class ChatRecPanel : public Sprite, public EventWrapper {
 public:
  static constexpr int MostLines = 20;

  static ChatRecPanel* create() { return build<ChatRecPanel>(); }
  bool init();

  void setPanelTextFontSize(int size) { m_nFontSize = size; }
  void setPanelTextLineWidth(int width) { m_nLineWidth = width; }

  // `messageId` is Unset for a text that the user typed.
  void displayChatInfo(const std::string& text, uint64_t userId, int messageId);
  std::string getTextChat(const std::string& text, uint64_t userId) const;

  int lineCount() const { return m_nLineCount; }
  float totalHeight() const { return m_fTotalHeight; }

 private:
  Node* makeLine(const std::string& text, bool mine, int messageId);
  void onClickedMyChat(const std::string& text, int messageId);

  RefPtr<NineSlice> m_pBg;
  RefPtr<engine::ScrollView> m_pScrollView;
  RefPtr<Node> m_pContainer;
  RefPtr<SlideModule> m_pSlide;
  std::vector<RefPtr<Node>> m_vecLines;
  float m_fTotalHeight = 0;
  int m_nLineCount = 0;
  int m_nFontSize = 24;
  int m_nLineWidth = 330;
};
