#pragma once

// What every view is written with: nodes, the placing helpers, actions, buttons, the scale factors and events.

#include <string>
#include <utility>
#include <vector>

#include "Engine/action/Actions.h"
#include "Engine/scene/Placing.h"
#include "Engine/scene/Scene.h"
#include "Engine/scene/Stage.h"
#include "Engine/widget/Menu.h"
#include "util/EventWrapper.h"
#include "util/Format.h"
#include "util/WindowUtil.h"

namespace act = engine::act;
namespace anchors = engine::anchors;
namespace colors = engine::colors;

using engine::Action, engine::Align, engine::Touch;
using engine::AtlasLabel, engine::BitmapLabel, engine::Label, engine::NineSlice, engine::Sprite;
using engine::Color, engine::Rect, engine::Size, engine::Vec2;
using engine::ColorLayer, engine::Layer, engine::Node, engine::Scene;
using engine::Event, engine::RefPtr, engine::Value, engine::ValueList, engine::ValueMap;
using engine::Menu, engine::MenuCallback, engine::MenuItem, engine::ToggleItem;

using engine::add, engine::make, engine::place;
using engine::atlasLabel, engine::bitmapLabel, engine::label;
using engine::colorBlock, engine::group, engine::nineSlice, engine::sheetSprite, engine::sprite;
using engine::menuAtOrigin, engine::menuItem, engine::toggleItem, engine::touchArea;
using util::str_format;

// The text colours that recur.
namespace palette {
inline constexpr Color Mint{63, 228, 200};   // Titles
inline constexpr Color Figure{255, 252, 0};  // Amounts
inline constexpr Color Pressed = colors::Gray;
inline constexpr Color OnTrack{96, 60, 16};  // Figures on a cream progress track
}  // namespace palette

// Makes a view from its constructor's arguments, then runs its init(), which may call virtual build steps.
template <class View, class... Args>
View* build(Args&&... args) {
  View* view = make<View>(std::forward<Args>(args)...);
  return view->init() ? view : nullptr;
}

// Adds a view to the running scene, if there is one, and gives it back.
template <class View>
View* showOnScene(View* view, int z = 0) {
  if (Scene* scene = engine::stage().scene()) scene->addChild(view, z);
  return view;
}

// A message that is centred while it fits on a line, and otherwise wraps flush left.
Label* fittedLabel(const std::string& text, float fontSize = 28, float width = 520);

// Nodes side by side, centred on one line, in a holder that is anchored at its centre. Null ones are skipped.
Node* row(const std::vector<Node*>& nodes, float gap = 0);

// The sound of every button.
void playClick();

// A toast on the running scene, `y` design units above its bottom. An empty text shows nothing.
void toast(const std::string& text, float y = 300, int seconds = 3);
