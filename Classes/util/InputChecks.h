#pragma once

#include <string_view>

// Checks of what a player types. An empty text passes none of the Is… checks.

bool IsInAlphabet(char byte);
bool IsNumeric(char byte);

// A blank or a control character is special.
bool HasSpecialChars(std::string_view text);
bool IsNumbers(std::string_view text);
// ASCII letters and digits.
bool IsNumberAndChars(std::string_view text);
// Ideographs only, without punctuation.
bool IsInChinese(std::string_view text);
// 6 to 16 printable ASCII characters without a blank.
bool IsComplexPassword(std::string_view text);

bool IsValidDate(int year, int month, int day);
// A resident identity number of GB 11643-1999.
bool IsValidId(std::string_view text);
bool IsValidEmail(std::string_view text);
bool IsValidMobile(std::string_view text);
