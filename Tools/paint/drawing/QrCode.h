#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace paint {

// A QR code of a text in byte mode, at the low error-correction level, versions 1 to 5, with mask 0: the modules row
// by row, true for dark. Nothing when the text does not fit.
std::optional<std::vector<std::vector<bool>>> qrModules(const std::string& text);

// The parts, for tests: the error-correction codewords of the data, and the 15 format bits of a level and mask.
std::vector<uint8_t> qrErrorCorrection(const std::vector<uint8_t>& data, int count);
int qrFormatBits(int levelBits, int mask);

}  // namespace paint
