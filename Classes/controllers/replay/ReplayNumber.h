#pragma once

#include <string>
#include <string_view>

// A replay's number as players pass it on: on its own ("12_34_56"), or in the report text that the replay table
// copies, which ends with an identification code, "识别编码：$<game>#<code>#".
namespace replay_number {

// The code that proves a number: its CRC-32 in decimal, in URL-safe Base64 without padding.
std::string identificationCode(std::string_view number);

// The number in a pasted text, or empty. A code of this game must prove the number; one of another game is ignored.
// Only the start of a long text is read.
std::string getVideoOtherId(std::string_view text);

}  // namespace replay_number
