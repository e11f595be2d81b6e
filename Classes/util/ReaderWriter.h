#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace util {

// The only way to the key-value store. Keys and values are stored in Base64, which hides nothing: a secret goes through
// util::protect first. Every save is flushed at once, unless it runs inside engine::store().writeTogether().
class ReaderWriter {
 public:
  static void SaveBooleanToXML(std::string_view key, bool value);
  static void SaveIntegerToXML(std::string_view key, int value);
  // Keeps one decimal.
  static void SaveFloatFromXML(std::string_view key, float value);
  static void SaveStringToXML(std::string_view key, std::string_view value);
  // The string that `make` gives, for one that takes long to make: the store's writer makes it as it writes it, off
  // the caller's frame (engine::Store::setMade), so `make` holds a copy of what it writes.
  static void SaveMadeStringToXML(std::string_view key, std::function<std::string()> make);

  static bool LoadBooleanFromXML(std::string_view key, bool fallback = false);
  static int LoadIntegerFromXML(std::string_view key, int fallback = 0);
  static float LoadFloatFromXML(std::string_view key, float fallback = 0);
  static std::string LoadStringFromXML(std::string_view key, std::string_view fallback = "");

  static void Flush();

  // The stored form: the standard alphabet, padded with "_".
  static std::string Encode(std::string_view bytes);
  static std::string Decode(std::string_view text);

 private:
  static void SaveStringForKey(const std::string& storedKey, std::string storedValue);
  static std::string GetStringForKey(const std::string& storedKey, const std::string& fallback);
};

}  // namespace util
