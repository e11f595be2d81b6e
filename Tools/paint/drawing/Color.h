#pragma once

#include <string>

namespace paint {

struct Color {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 1;

  // RRGGBB, RRGGBBAA, a name of the palette, or any of them with an opacity: "black/0.4".
  static Color named(const std::string& name);

  Color faded(double opacity) const { return {red, green, blue, alpha * opacity}; }
  Color mixed(Color other, double share) const;
};

constexpr Color rgb(unsigned hex, double alpha = 1) {
  return {(hex >> 16) / 255.0, (hex >> 8 & 0xFF) / 255.0, (hex & 0xFF) / 255.0, alpha};
}

constexpr Color kWhite = rgb(0xffffff);
constexpr Color kBlack = rgb(0x000000);
constexpr Color kClear = rgb(0x000000, 0);
constexpr Color kGilt = rgb(0xe9c874);
constexpr Color kCream = rgb(0xffe9a8);

// The three shades in which a thing of one colour is painted: lit top, body, and outline.
struct Tone {
  Color light;
  Color base;
  Color dark;

  // A tone of the palette, or one made from any colour.
  static Tone named(const std::string& name);
};

}  // namespace paint
