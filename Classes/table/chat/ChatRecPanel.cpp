/*
 * Stacks chat lines in a scroll container with the newest at its foot. A message becomes a bubble
 * in makeLine; displayChatInfo puts it at the bottom, lifts the older ones, drops the oldest past
 * the limit and resizes the view from a running height. The line list, its count and that height
 * must change together, and init must have built the scroll view and the slider before a line
 * arrives.
 */
#include "table/chat/ChatRecPanel.h"

#include "app/Application.h"
#include "config/DisplayText.h"
#include "models/table/ChatModel.h"
#include "models/user/UserModel.h"
#include "records/Unset.h"
#include "ui/scroll/ScrollViewMenu.h"
#include "ui/scroll/SlideModule.h"

namespace {

constexpr Size PanelSize{370, 320};
constexpr Size ViewSize{370, 305};
constexpr float ShownHeight = 304;
constexpr float ScrollsAbove = 300;
constexpr float Gap = 10;
constexpr float LineX = 185;
constexpr Color TextColor{0, 116, 101};

}  // namespace

bool ChatRecPanel::init() {
  // An empty frame: it only tells which touches are the panel's.
  m_pBg = add(this, make<NineSlice>()).size(PanelSize).anchor(anchors::Bottom);
  m_pScrollView = add(m_pBg, make<engine::ScrollView>(ViewSize)).anchor(anchors::Bottom).at(0, 12).z(1);
  m_pContainer = m_pScrollView->container();
  m_pScrollView->setTouchEnabled(false);
  m_pScrollView->setOffset(m_pScrollView->maxOffset());
  m_pSlide = add(m_pBg, SlideModule::create("", "icon/icon_slide.png", ViewSize.height, m_pScrollView))
                 .at(367, 10 + ViewSize.height / 2);
  m_pSlide->setSlideView(-m_pScrollView->minOffset().y, 60, ViewSize.height / 2, 150);

  engine::TouchHandlers touches;
  touches.began = [this](const Touch& touch) { return m_pBg->bounds().contains(toLocal(touch.location)); };
  touches.ended = [](const Touch&) {};
  listenToTouches(std::move(touches));
  return true;
}

// My own text stays bare, so a tap on my bubble hands on just what was said, with no nick in
// front.
std::string ChatRecPanel::getTextChat(const std::string& text, uint64_t userId) const {
  if (userId == app->userModel->getMyUserId()) return text;
  return config::getTruncatedName(app->chatModel->getNickname(userId)) + " 说:" + text;
}

// Measures the text twice, unwrapped for the height of one line and wrapped for the whole. With a
// 30-high line, a 90-high wrapped text and a 50-high picture the bubble is 50 + (3 - 1) * 30 = 110
// high. Returns null when there is no picture, and the caller then adds no line.
Node* ChatRecPanel::makeLine(const std::string& text, bool mine, int messageId) {
  auto makeLabel = [&] { return place(label(text, m_nFontSize)).textColor(TextColor).wrap(m_nLineWidth).get(); };
  Label* probe = label(text, m_nFontSize);
  const float oneLine = probe->size().height;
  const float wrapped = makeLabel()->size().height;
  const std::string picture = mine ? "bg/bg_right_loc.png" : "bg/bg_left_other.png";
  Sprite* shape = sprite(picture);
  if (!shape) return nullptr;
  const Size bubble = shape->size();
  // The picture holds one line of text; every further line makes it a line taller.
  const float height = bubble.height + (wrapped / oneLine - 1) * oneLine;
  // Only this one-pixel middle stretches, so the edges of the picture keep their shape in a tall
  // bubble.
  const Rect middle{bubble.width / 2, bubble.height / 2, 1, 1};
  auto makeBubble = [&] {
    NineSlice* slices = nineSlice(picture, {bubble.width, height}, middle);
    add(slices, makeLabel()).at(bubble.width / 2, height / 2);
    return slices;
  };
  if (!mine) return makeBubble();

  Node* line = group({bubble.width, height});
  // The normal and the pressed look need a node each, as a node has one parent. The text is
  // captured by value because a tap comes after this call has returned.
  auto* item = menuItem(makeBubble(), makeBubble(), [this, text, messageId] { onClickedMyChat(text, messageId); });
  ScrollViewMenu* menu = add(line, ScrollViewMenu::create(m_pScrollView)).anchor(0, 0).at(0, 0);
  add(menu, item).at(bubble.width / 2, height / 2);
  return line;
}

void ChatRecPanel::displayChatInfo(const std::string& text, uint64_t userId, int messageId) {
  m_pScrollView->setTouchEnabled(false);
  const bool mine = userId == app->userModel->getMyUserId();
  Node* line = makeLine(getTextChat(text, userId), mine, messageId);
  if (!line) return;
  const float height = line->size().height;
  add(m_pContainer, line).anchor(anchors::Center).at(LineX, height / 2);
  m_vecLines.emplace_back(line);
  m_fTotalHeight += height + Gap;
  if (m_vecLines.size() == 1) {
    m_nLineCount = 1;
  } else {
    // Stops short of the new line at the back. If that is 80 high, the older ones rise by 90,
    // which leaves the gap of 10 above it.
    for (size_t i = 0; i + 1 < m_vecLines.size(); ++i) {
      m_vecLines[i]->setPosition(m_vecLines[i]->position() + Vec2(0, height + Gap));
    }
    // Counted before the new line joined, so that the record stays at twenty.
    if (m_nLineCount == MostLines) {
      // The height is read while the line is still in the list, and the gap that was added with it
      // goes too.
      m_fTotalHeight -= m_vecLines.front()->size().height + Gap;
      m_vecLines.front()->removeFromParent();
      m_vecLines.erase(m_vecLines.begin());
    } else {
      ++m_nLineCount;
    }
  }
  const float width = m_pBg->size().width;
  m_pScrollView->setContentSize({width, m_fTotalHeight});
  m_pScrollView->setSize({width, ShownHeight});
  // Set after both sizes, because the limits of the offset follow from them.
  m_pScrollView->setOffset(m_pScrollView->maxOffset());
  if (m_fTotalHeight > ScrollsAbove) {
    m_pScrollView->setTouchEnabled(true);
    m_pSlide->setSlideView(-m_pScrollView->minOffset().y, 60, m_pScrollView->size().height / 2, 150);
  }
}

// A preset goes out by its id; a typed text has none, so the text itself is sent.
void ChatRecPanel::onClickedMyChat(const std::string& text, int messageId) {
  playClick();
  if (messageId == Unset) {
    dispatchEvent("EVT_COPY_CHAT_TEXT", Value(text));
  } else {
    dispatchEvent("EVT_COPY_CHAT_MSGID", Value(messageId));
  }
}
