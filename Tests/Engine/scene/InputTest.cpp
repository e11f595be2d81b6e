/*
 * Sends touches, keys, wheel turns and typed text through the stage's input and checks who hears
 * them, and in which order. Handlers append characters to one shared string, so comparing it shows
 * both the order of the calls and the calls left out. The fixture is itself the receiver of the
 * focus, and its edits land in that same string. The last tests ask the inspection what can be
 * seen and where a tap on a text lands.
 */
#include "Engine/scene/Input.h"

#include "Engine/scene/Inspection.h"
#include "Engine/scene/Placing.h"
#include "Tests/support/StageFixture.h"

using namespace engine;

namespace {

class InputTest : public StageFixture, public TextReceiver {
 protected:
  // The input must not keep a receiver that is gone. In the destructor's body the base fixture and
  // heard still stand, so onFocusLost can still append its dot.
  ~InputTest() override { input().dropFocus(this); }

  // Claims the touches on a node, noting its letter when they begin and the capital when they end.
  InputListener* listen(Node* node, char letter, bool swallows = false) {
    return node->listenToTouches(
        {.began =
             [=, this](const Touch& touch) {
               if (node->contains(touch.location)) heard += letter;
               return node->contains(touch.location);
             },
         .ended = [=, this](const Touch&) { heard += static_cast<char>(std::toupper(letter)); },
         .cancelled = [this](const Touch&) { heard += '!'; },
         .swallows = swallows});
  }
  Node* square(Node* parent) { return add(parent, group({100, 100})); }
  std::string hearTap() {
    tap(Vec2(50, 50));
    return std::exchange(heard, {});
  }

  void insertText(std::string_view text) override { heard += text; }
  void setComposition(std::string_view) override {}
  void pressEditKey(Key) override { heard += '<'; }
  void onFocusLost() override { heard += '.'; }
  Rect textArea() const override { return {200, 0, 100, 100}; }

  std::string heard;
};

// Hidden as it is, a lies over its parent's b, and c under it; x is out of the tap's reach.
// Swallowing at b cuts off only c. Disabled, b neither hears nor swallows, so c is back. Pausing
// the parent silences its children's listeners too.
TEST_F(InputTest, TouchesGoInReverseDrawingOrderUntilOneIsSwallowed) {
  Node* parent = square(scene());
  listen(place(square(parent)).hidden(), 'a');
  InputListener* own = listen(parent, 'b');
  listen(place(square(parent)).z(-1), 'c');
  listen(place(square(scene())).at(500, 0), 'x', true);
  EXPECT_EQ(hearTap(), "abcABC");
  own->setSwallowing(true);
  EXPECT_EQ(hearTap(), "abAB");
  own->setEnabled(false);
  EXPECT_EQ(hearTap(), "acAC");
  parent->setListenersPaused(true);
  EXPECT_EQ(hearTap(), "");
}

TEST_F(InputTest, SwallowingIsReadAfterTheBeganHandler) {
  listen(square(scene()), 'a');
  // The lambda takes top by reference, as top gets its value only when listenToTouches returns.
  // The listener starts without swallowing, so the lower square stays silent only if the flag is
  // read after this handler.
  InputListener* top = square(scene())->listenToTouches({.began = [&](const Touch&) {
    top->setSwallowing(true);
    return true;
  }});
  EXPECT_EQ(hearTap(), "");
}

TEST_F(InputTest, ListenersRemovedOrAddedDuringATouchDoNotHearIt) {
  Node* doomed = square(scene());
  listen(doomed, 'a');
  Node* closer = square(scene());
  closer->listenToTouches({.began = [&](const Touch&) {
    doomed->removeFromParent();
    closer->removeAllListeners();
    closer->removeFromParent();
    // Under all the rest, the new square is where this same touch would go next, yet only the
    // second tap may be heard there.
    listen(place(square(scene())).z(-1), 'n');
    return true;
  }});
  step();
  EXPECT_EQ(hearTap(), "");
  EXPECT_EQ(hearTap(), "nN");
}

TEST_F(InputTest, ATouchIsCancelledByTheBackgroundAndByANewScene) {
  listen(square(scene()), 'a');
  input().touchDown({50, 50});
  stage().setInBackground(true);
  // Cancelled already, the touch has no end to report, so the string gets no capital.
  input().touchUp({50, 50});
  input().touchDown({50, 50});
  stage().replaceScene(make<Scene>());
  step();
  input().touchUp({50, 50});
  EXPECT_EQ(heard, "a!a!");
}

TEST_F(InputTest, TheBackKeyClosesOnlyTheTopmostDialog) {
  for (const char letter : {'a', 'b'}) {
    Node* dialog = square(scene());
    dialog->listenToBackKey([=, this] {
      // The handler goes on after taking its own node off the scene, so its captures must outlive
      // the removal.
      dialog->removeFromParent();
      heard += letter;
    });
  }
  press(Key::Enter);
  press(Key::Back);
  EXPECT_EQ(heard, "b");
  press(Key::Back);
  EXPECT_EQ(heard, "ba");
}

TEST_F(InputTest, KeysReachChildrenFirstHiddenOrNotUntilOneStopsThem) {
  const auto listenForKeys = [this](Node* node, char letter, bool stops = false) {
    node->listenToKeys({.pressed = [=, this](KeyEvent&) { heard += letter; },
                        .released =
                            [=, this](KeyEvent& event) {
                              heard += static_cast<char>(std::toupper(letter));
                              if (stops) event.stop();
                            }});
  };
  Node* parent = square(scene());
  listenForKeys(parent, 'p');
  listenForKeys(place(square(parent)).hidden(), 'c');
  listenForKeys(square(scene()), 't');
  press(Key::Enter);
  EXPECT_EQ(std::exchange(heard, {}), "tcpTCP");

  Node* top = square(scene());
  listenForKeys(top, 's', true);
  press(Key::Back);
  EXPECT_EQ(std::exchange(heard, {}), "stcpS") << "pressing reaches all; the release stops at the first that stops it";
}

TEST_F(InputTest, TheWheelDoesNotReachThroughAShade) {
  square(scene())->listenToWheel([this](const Wheel&) { return heard += 'w', true; });
  ColorLayer* shade = show(make<ColorLayer>());
  shade->setTouchEnabled(true);
  input().turnWheel({{50, 50}, {0, 1}});
  EXPECT_EQ(heard, "");
  shade->setVisible(false);
  input().turnWheel({{50, 50}, {0, 1}});
  EXPECT_EQ(heard, "w");
}

TEST_F(InputTest, TheFocusTakesTheKeysUntilBackOrATouchOutside) {
  listen(square(scene()), 'a');
  scene()->listenToBackKey([this] { heard += "back"; });
  input().setFocus(this);
  // A tap within the text area, here at (250, 50), keeps the focus. The later one at (50, 50) ends
  // it, hence the dot, and still reaches the square.
  tap(textArea().center());
  type("够");
  press(Key::Backspace);
  EXPECT_EQ(hearTap(), "够<.aA");

  input().setFocus(this);
  // The first Back only ends the focus, the text typed then goes nowhere, and the second Back
  // reaches the scene's listener.
  press(Key::Back);
  type("级");
  press(Key::Back);
  EXPECT_EQ(heard, ".back");
}

TEST_F(InputTest, OnlyWhatShowsIsSeen) {
  Node* view = square(scene());
  view->setClipsChildren(true);
  add(view, label("inside", 20)).at(50, 50);
  add(view, label("clipped", 20)).at(300, 50);
  add(scene(), label("off the window", 20)).at(-300, 50);
  add(add(scene(), group()).hidden(), label("hidden", 20)).at(50, 50);
  add(add(scene(), group()).cascading().opacity(0), label("faded", 20)).at(50, 50);
  EXPECT_EQ(inspection::sights().size(), 1u) << dump();
  EXPECT_TRUE(sees("side"));
}

TEST_F(InputTest, TappingATargetFindsItsUncoveredPartAndPrefersAWholeText) {
  Node* card = square(scene());
  listen(card, 'a', true);
  add(card, label("出牌", 40)).centered();
  // Covers the card from x = 25 on, the middle of its text at 50 included, so the tap has to land
  // left of that.
  listen(place(square(scene())).at(25, 0), 'x', true);
  add(scene(), label("出牌", 20)).at(600, 100);
  add(scene(), label("请出牌", 20)).at(600, 300);
  tap("出牌");
  EXPECT_EQ(heard, "aA");

  show(make<ColorLayer>())->setTouchEnabled(true);
  EXPECT_FALSE(inspection::aimAt("出牌")->isClear);
}

}  // namespace
