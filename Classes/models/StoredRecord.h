#pragma once

#include <optional>
#include <string>

#include "util/ReaderWriter.h"
#include "util/platform/KeyStore.h"

// Texts and device records in the key-value store. An empty text stands for "none".

// A secret reaches the store only encrypted with the platform's key. One that does not decrypt reads as empty.
inline void saveSecret(const std::string& key, const std::string& text) {
  util::ReaderWriter::SaveStringToXML(key, util::protect(text));
}

inline std::string loadSecret(const std::string& key) {
  const std::string stored = util::ReaderWriter::LoadStringFromXML(key, "");
  return stored.empty() ? stored : util::unprotect(stored);
}

// Nothing for an absent or a damaged record.
template <class Message>
std::optional<Message> parseRecord(const std::string& bytes) {
  Message message;
  if (bytes.empty() || !message.ParsePartialFromString(bytes) || !message.IsInitialized()) return std::nullopt;
  return message;
}

template <class Message>
std::optional<Message> loadRecord(const std::string& key) {
  return parseRecord<Message>(util::ReaderWriter::LoadStringFromXML(key, ""));
}

template <class Message>
void saveRecord(const std::string& key, const Message& message) {
  util::ReaderWriter::SaveStringToXML(key, message.SerializePartialAsString());
}
