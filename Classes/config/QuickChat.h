#pragma once

#include <string>

// Preset lines and animated expressions, which travel as an index or an id. One that is not valid gives "" or 0.
namespace config {

inline constexpr int ChatTextCount = 27;  // One of them is reserved.
inline constexpr int FirstChatExp = 3001;
inline constexpr int ChatExpCount = 20;
inline constexpr int FirstChatVipExp = 4001;
inline constexpr int ChatVipExpCount = 16;

bool isValidChatText(int index);
std::string getChatText(int index);
std::string getChatTextVoice(int index, int female);

bool isValidChatExp(int id);
int getChatExpFrames(int id);

// The members' expressions, which also have a sound.
bool isValidChatVipExp(int id);
int getChatVipExpFrames(int id);
std::string getVipExp(int id);

}  // namespace config
