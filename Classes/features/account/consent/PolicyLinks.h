#pragma once

#include <string>

#include "ui/View.h"

// The two texts that a player agrees to, as every screen of the consent names and opens them.
namespace policy {

inline constexpr const char* ContractTitle = "沐禾游戏用户服务协议";
inline constexpr const char* PrivacyTitle = "沐禾游戏隐私保护指引";

// A link in the titles' colour.
MenuItem* createLink(const std::string& title, float fontSize, MenuCallback callback);
// The same between "《" and "》", anchored at the centre of the title.
Node* createBookLink(const std::string& title, float fontSize, MenuCallback callback);

// The notice on minors' play in the figures' colour, which opens the real-name policy in the browser; for the
// identity forms' bottom-right corner.
MenuItem* createMinorsNoticeLink();

// The hall opens the page with no title of its own.
void openContract();
void openPrivacy();

}  // namespace policy
