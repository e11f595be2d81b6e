#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class CRoundDataBuff;

// What stands before every message on the game connection: three little-endian words.
struct tagMSGHEADER {
  uint32_t msgId = 0;
  uint32_t bodyLen = 0;
  uint32_t seqId = 0;  // The server numbers its frames; the client sends 0.
};

struct Frame {
  static constexpr size_t HeaderSize = 12;
  static constexpr size_t MaxBodySize = 65536 - HeaderSize;

  tagMSGHEADER header;
  std::string body;  // The serialized message.
};

std::string encodeFrame(uint32_t msgId, uint32_t seqId, std::string_view body);

// Takes the next frame out of the buffer, if all of it has arrived. A header that announces too long a body empties
// the buffer: whatever arrives next is read as a new header.
std::optional<Frame> takeFrame(CRoundDataBuff& received);
