/*
 * Turns a short text into the grid of a QR code. qrModules picks the smallest version that holds
 * the text, draws the fixed patterns into a Matrix, then threads the data and its error-correction
 * codewords through the modules still free, and masks those. The order matters: a module counts as
 * free only while no pattern has claimed it, so the patterns, format bits included, must be in
 * place before the first data bit.
 */
#include "drawing/QrCode.h"

#include <algorithm>
#include <cstdlib>

namespace paint {
namespace {

struct Version {
  int dataCodewords;
  int errorCodewords;
};

// The low level, where each of these versions is one block.
constexpr Version Versions[] = {{19, 7}, {34, 10}, {55, 15}, {80, 20}, {108, 26}};
constexpr int LowLevelBits = 1;
constexpr int Mask = 0;

// Multiplies in the field of 256 elements, where addition is XOR and 0x11D brings an overflow back
// to eight bits. It takes y from the top bit down and doubles z each time: for 0x80 times 2, z
// reaches 0x100 and becomes 0x1D.
uint8_t multiply(uint8_t x, uint8_t y) {
  int z = 0;
  for (int i = 7; i >= 0; --i) {
    z = (z << 1) ^ ((z >> 7) * 0x11D);
    z ^= ((y >> i) & 1) * x;
  }
  return static_cast<uint8_t>(z);
}

class Matrix {
 public:
  explicit Matrix(int size)
      : size_(size), dark_(size, std::vector<bool>(size)), fixed_(size, std::vector<bool>(size)) {}

  int size() const { return size_; }
  void setFixed(int x, int y, bool dark) {
    dark_[y][x] = dark;
    fixed_[y][x] = true;
  }
  bool isFixed(int x, int y) const { return fixed_[y][x]; }
  void set(int x, int y, bool dark) { dark_[y][x] = dark; }
  bool get(int x, int y) const { return dark_[y][x]; }
  std::vector<std::vector<bool>> rows() const { return dark_; }

  void finder(int cx, int cy) {
    for (int dy = -4; dy <= 4; ++dy)
      for (int dx = -4; dx <= 4; ++dx) {
        const int x = cx + dx, y = cy + dy;
        const int distance = std::max(std::abs(dx), std::abs(dy));
        if (x >= 0 && x < size_ && y >= 0 && y < size_) setFixed(x, y, distance != 2 && distance != 4);
      }
  }
  void alignment(int cx, int cy) {
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) setFixed(cx + dx, cy + dy, std::max(std::abs(dx), std::abs(dy)) != 1);
  }
  // Writes the 15 bits twice: around the top left finder, and split between the other two. Bit 6
  // goes to row 7 and bit 9 to column 5, because row 6 and column 6 belong to the timing lines.
  void format(int bits) {
    const auto bit = [bits](int i) { return ((bits >> i) & 1) != 0; };
    for (int i = 0; i <= 5; ++i) setFixed(8, i, bit(i));
    setFixed(8, 7, bit(6));
    setFixed(8, 8, bit(7));
    setFixed(7, 8, bit(8));
    for (int i = 9; i < 15; ++i) setFixed(14 - i, 8, bit(i));
    for (int i = 0; i < 8; ++i) setFixed(size_ - 1 - i, 8, bit(i));
    for (int i = 8; i < 15; ++i) setFixed(8, size_ - 15 + i, bit(i));
    setFixed(8, size_ - 8, true);
  }

 private:
  int size_;
  std::vector<std::vector<bool>> dark_;
  // Marks the modules of the patterns, which neither the data nor the mask may touch.
  std::vector<std::vector<bool>> fixed_;
};

std::vector<uint8_t> dataCodewords(const std::string& text, int capacity) {
  std::vector<bool> bits;
  const auto put = [&bits](unsigned value, int count) {
    for (int i = count - 1; i >= 0; --i) bits.push_back(((value >> i) & 1) != 0);
  };
  // Mode, length and the closing zeros take 16 bits, so a text of n bytes needs n + 2 codewords:
  // "HI" gives 40 24 84 90 in hexadecimal, and padding fills the rest.
  put(0b0100, 4);  // Bytes
  put(static_cast<unsigned>(text.size()), 8);
  for (const char c : text) put(static_cast<uint8_t>(c), 8);
  const int room = capacity * 8;
  put(0, std::min(4, room - static_cast<int>(bits.size())));
  while (bits.size() % 8) bits.push_back(false);
  std::vector<uint8_t> codewords;
  for (size_t i = 0; i < bits.size(); i += 8) {
    uint8_t byte = 0;
    for (size_t j = 0; j < 8; ++j) byte = static_cast<uint8_t>(byte << 1 | bits[i + j]);
    codewords.push_back(byte);
  }
  for (uint8_t pad = 0xEC; static_cast<int>(codewords.size()) < capacity; pad ^= 0xEC ^ 0x11) codewords.push_back(pad);
  return codewords;
}

}  // namespace

// Leaves the remainder of dividing the data by (x - 1)(x - 2)(x - 4) and so on, one factor for
// each codeword wanted. The divisor's leading 1 is not stored: for a count of 2 it holds 3 and 2,
// meaning x² + 3x + 2. The count must be at least 1.
std::vector<uint8_t> qrErrorCorrection(const std::vector<uint8_t>& data, int count) {
  std::vector<uint8_t> divisor(count);
  divisor.back() = 1;
  uint8_t root = 1;
  for (int i = 0; i < count; ++i) {
    for (int j = 0; j < count; ++j) {
      divisor[j] = multiply(divisor[j], root);
      if (j + 1 < count) divisor[j] ^= divisor[j + 1];
    }
    root = multiply(root, 0x02);
  }
  std::vector<uint8_t> remainder(count);
  for (const uint8_t byte : data) {
    const uint8_t factor = byte ^ remainder.front();
    remainder.erase(remainder.begin());
    remainder.push_back(0);
    for (int i = 0; i < count; ++i) remainder[i] ^= multiply(divisor[i], factor);
  }
  return remainder;
}

// Ten check bits follow the five data bits. Level 1 and mask 0 give data 8, remainder 0x3D6 and
// the result 0x77C4.
int qrFormatBits(int levelBits, int mask) {
  const int data = levelBits << 3 | mask;
  int remainder = data;
  for (int i = 0; i < 10; ++i) remainder = (remainder << 1) ^ ((remainder >> 9) * 0x537);
  return (data << 10 | remainder) ^ 0x5412;
}

std::optional<std::vector<std::vector<bool>>> qrModules(const std::string& text) {
  // 17 bytes still fit version 1, 18 need version 2, and 107 are too many for version 5.
  int version = 1;
  while (version <= 5 && static_cast<int>(text.size()) + 2 > Versions[version - 1].dataCodewords) ++version;
  if (version > 5) return std::nullopt;
  const Version& shape = Versions[version - 1];
  const int size = 17 + 4 * version;

  Matrix matrix(size);
  for (int i = 0; i < size; ++i) {
    matrix.setFixed(6, i, i % 2 == 0);
    matrix.setFixed(i, 6, i % 2 == 0);
  }
  // The finders come after the timing lines, whose ends they must overwrite.
  matrix.finder(3, 3);
  matrix.finder(size - 4, 3);
  matrix.finder(3, size - 4);
  if (version > 1) matrix.alignment(size - 7, size - 7);
  matrix.format(qrFormatBits(LowLevelBits, Mask));

  std::vector<uint8_t> codewords = dataCodewords(text, shape.dataCodewords);
  const std::vector<uint8_t> correction = qrErrorCorrection(codewords, shape.errorCodewords);
  codewords.insert(codewords.end(), correction.begin(), correction.end());

  size_t bit = 0;
  for (int right = size - 1; right >= 1; right -= 2) {
    // Column 6 is a timing line, so the pairs to its left move over by one.
    if (right == 6) right = 5;
    for (int vertical = 0; vertical < size; ++vertical) {
      for (int j = 0; j < 2; ++j) {
        const int x = right - j;
        const bool upward = ((right + 1) & 2) == 0;
        const int y = upward ? size - 1 - vertical : vertical;
        if (matrix.isFixed(x, y) || bit >= codewords.size() * 8) continue;
        matrix.set(x, y, ((codewords[bit >> 3] >> (7 - (bit & 7))) & 1) != 0);
        ++bit;
      }
    }
  }
  // This flips the pattern that Mask announces in the format bits; the two must change together.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      if (!matrix.isFixed(x, y) && (x + y) % 2 == 0) matrix.set(x, y, !matrix.get(x, y));
  return matrix.rows();
}

}  // namespace paint
