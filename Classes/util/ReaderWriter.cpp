/*
 * Turns values into text and keeps both key and text in encoded form. Typed saves end in
 * SaveStringToXML() and typed loads start from LoadStringFromXML(), so encoding happens in one
 * place for each direction.
 */
#include "util/ReaderWriter.h"

#include <algorithm>
#include <cstdlib>

#include "Engine/core/Base64.h"
#include "Engine/core/Store.h"
#include "util/Format.h"

namespace util {
namespace {

std::string withOneDecimal(float value) { return str_format("%.1f", value); }

}  // namespace

void ReaderWriter::SaveBooleanToXML(std::string_view key, bool value) { SaveIntegerToXML(key, value ? 1 : 0); }

void ReaderWriter::SaveIntegerToXML(std::string_view key, int value) { SaveStringToXML(key, std::to_string(value)); }

// 0.37 is stored as "0.4", so a reload does not give back the exact value.
void ReaderWriter::SaveFloatFromXML(std::string_view key, float value) { SaveStringToXML(key, withOneDecimal(value)); }

void ReaderWriter::SaveStringToXML(std::string_view key, std::string_view value) {
  SaveStringForKey(Encode(key), Encode(value));
}

void ReaderWriter::SaveMadeStringToXML(std::string_view key, std::function<std::string()> make) {
  engine::store().setMade(Encode(key), [make = std::move(make)] { return Encode(make()); });
  Flush();
}

bool ReaderWriter::LoadBooleanFromXML(std::string_view key, bool fallback) {
  // Only a stored 1 counts as true; 2 would read as false.
  return LoadIntegerFromXML(key, fallback ? 1 : 0) == 1;
}

int ReaderWriter::LoadIntegerFromXML(std::string_view key, int fallback) {
  // The fallback serves a missing key only: stored text that is not a number gives 0.
  return std::atoi(LoadStringFromXML(key, std::to_string(fallback)).c_str());
}

float ReaderWriter::LoadFloatFromXML(std::string_view key, float fallback) {
  // The fallback takes the same route through text, so 0.37 comes back as 0.4.
  return std::strtof(LoadStringFromXML(key, withOneDecimal(fallback)).c_str(), nullptr);
}

std::string ReaderWriter::LoadStringFromXML(std::string_view key, std::string_view fallback) {
  // The fallback is encoded too, so that Decode() suits whichever of the two the store returns.
  return Decode(GetStringForKey(Encode(key), Encode(fallback)));
}

void ReaderWriter::Flush() { engine::store().flush(); }

std::string ReaderWriter::Encode(std::string_view bytes) {
  std::string text = engine::encodeBase64(bytes);
  // "ab" becomes "YWI=" and is stored as "YWI_". Decode() hands the "_" to the engine's decoder
  // unchanged.
  std::ranges::replace(text, '=', '_');
  return text;
}

std::string ReaderWriter::Decode(std::string_view text) { return engine::decodeBase64Prefix(text); }

void ReaderWriter::SaveStringForKey(const std::string& storedKey, std::string storedValue) {
  engine::store().set(storedKey, std::move(storedValue));
  Flush();
}

std::string ReaderWriter::GetStringForKey(const std::string& storedKey, const std::string& fallback) {
  return engine::store().get(storedKey, fallback);
}

}  // namespace util
