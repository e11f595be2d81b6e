/*
 * Turns messages into frames for the wire and cuts frames back out of the received bytes. The
 * buffer stays untouched until a whole frame is there, so a caller can simply try again after more
 * bytes have come.
 */
#include "Net/Socket/Transport/Frame.h"

#include <bit>
#include <cstring>

#include "Net/Socket/Transport/CRoundDataBuff.h"

// The header is copied to and from the wire as it lies in memory.
static_assert(std::endian::native == std::endian::little && sizeof(tagMSGHEADER) == Frame::HeaderSize);

std::string encodeFrame(uint32_t msgId, uint32_t seqId, std::string_view body) {
  const tagMSGHEADER header{msgId, static_cast<uint32_t>(body.size()), seqId};
  return std::string(reinterpret_cast<const char*>(&header), sizeof header).append(body);
}

std::optional<Frame> takeFrame(CRoundDataBuff& received) {
  if (received.GetCount() < Frame::HeaderSize) return std::nullopt;
  tagMSGHEADER header;
  std::memcpy(&header, received.PeekData(Frame::HeaderSize).data(), sizeof header);

  if (header.bodyLen > Frame::MaxBodySize) {
    received.Empty();
    return std::nullopt;
  }
  // A body of 5 needs 17 bytes in all; with 16 the header, so far only peeked at, stays for the
  // next try.
  if (received.GetCount() < Frame::HeaderSize + header.bodyLen) return std::nullopt;

  received.GetData(Frame::HeaderSize);
  return Frame{header, received.GetData(header.bodyLen)};
}
