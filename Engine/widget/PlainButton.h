#pragma once

#include <string>

#include "Engine/widget/MenuItem.h"

namespace engine {

// The engine's own panels have no pictures to draw on; these autoreleased nodes need none.
Node* roundedPanel(Size size, float radius, Color fill, Color edge);
MenuItem* plainButton(const std::string& caption, Size size, Color fill, MenuCallback callback);

namespace palette {
inline constexpr Color Deep{14, 66, 70};
inline constexpr Color Mint{63, 228, 200};
inline constexpr Color Paper{250, 248, 240};
inline constexpr Color Ink{40, 46, 48};
inline constexpr Color Green{46, 160, 84};
inline constexpr Color Gold{226, 150, 30};
}  // namespace palette

}  // namespace engine
