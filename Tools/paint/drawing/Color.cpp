/*
 * Turns the words that name a colour into numbers, and one colour into the three shades of a tone.
 * A lookup tries an opacity suffix first, then hex digits, then the palette, where a tone also
 * counts as a colour by its middle shade. A tone that is not in the table is derived from such a
 * colour, so whatever names a colour also names a tone.
 */
#include "drawing/Color.h"

#include "Strings.h"

namespace paint {
namespace {

const std::map<std::string, Tone> kTones = {
    {"gold", {rgb(0xffe08a), rgb(0xf5a623), rgb(0xa35a08)}},
    {"green", {rgb(0x8fe08a), rgb(0x2fa84f), rgb(0x17642c)}},
    {"blue", {rgb(0x8fd0ff), rgb(0x2f7fd8), rgb(0x174a8a)}},
    {"red", {rgb(0xff9a86), rgb(0xd9382b), rgb(0x861a12)}},
    {"grey", {rgb(0xd9d9d9), rgb(0x9a9a9a), rgb(0x5c5c5c)}},
    {"orange", {rgb(0xffc078), rgb(0xf0701e), rgb(0x96380a)}},
    {"purple", {rgb(0xd5adff), rgb(0x8a4fd8), rgb(0x4b2488)}},
    {"pink", {rgb(0xffc2d8), rgb(0xf0609a), rgb(0x962254)}},
    {"teal", {rgb(0x4fd6be), rgb(0x14907e), rgb(0x084a44)}},
    {"jade", {rgb(0x62c596), rgb(0x2a8f6d), rgb(0x0b3a30)}},
    {"deep", {rgb(0x11464b), rgb(0x08282e), rgb(0x03161a)}},
    {"brown", {rgb(0xa8723e), rgb(0x6b3f1e), rgb(0x3a2010)}},
    {"silver", {rgb(0xf7fafd), rgb(0xaebdcc), rgb(0x56667a)}},
    {"bronze", {rgb(0xf5c8a0), rgb(0xc47a42), rgb(0x6e3a18)}},
    {"paper", {rgb(0xfffaf0), rgb(0xf6e6c4), rgb(0xb08a50)}},
};

const std::map<std::string, Color> kColors = {
    {"white", kWhite}, {"black", kBlack},       {"none", kClear},          {"gilt", kGilt},
    {"cream", kCream}, {"mint", rgb(0x3fe4c8)}, {"yellow", rgb(0xfffc00)}, {"ink", rgb(0x22252b)},
};

bool isHex(const std::string& text) {
  return (text.size() == 6 || text.size() == 8) && text.find_first_not_of("0123456789abcdefABCDEF") == text.npos;
}

}  // namespace

Color Color::named(const std::string& name) {
  // The part before the slash goes through the same lookup, so opacities multiply: "ff000080/0.5"
  // gets an alpha of 128/255 × 0.5, about 0.25.
  if (const auto slash = name.find('/'); slash != name.npos) {
    return named(name.substr(0, slash)).faded(toNumber(name.substr(slash + 1)));
  }
  if (isHex(name)) {
    const double alpha = name.size() == 8 ? std::stoi(name.substr(6), nullptr, 16) / 255.0 : 1;
    return rgb(std::stoi(name.substr(0, 6), nullptr, 16), alpha);
  }
  static const auto palette = [] {
    auto colors = kColors;
    // A tone replaces a plain colour of the same name.
    for (const auto& [toneName, tone] : kTones) colors[toneName] = tone.base;
    return colors;
  }();
  return lookUp(palette, name, "colour");
}

// A share of 0 keeps this colour and 1 gives the other's, but the alpha stays this colour's own.
Color Color::mixed(Color other, double share) const {
  return {std::lerp(red, other.red, share), std::lerp(green, other.green, share), std::lerp(blue, other.blue, share),
          alpha};
}

Tone Tone::named(const std::string& name) {
  if (const auto found = kTones.find(name); found != kTones.end()) return found->second;
  const Color base = Color::named(name);
  // From "black" this makes a light shade of 0.45 in each channel, while the dark one stays black.
  return {base.mixed(kWhite, 0.45), base, base.mixed(kBlack, 0.55)};
}

}  // namespace paint
