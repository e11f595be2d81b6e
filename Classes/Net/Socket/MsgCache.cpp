#include "Net/Socket/MsgCache.h"

#include <google/protobuf/message.h>

std::shared_ptr<const MsgCache::Message> MsgCache::ParseMessage(std::string_view body) const {
  const std::shared_ptr<Message> message(prototype_.New());
  // The result is ignored on purpose: the server counts on what it leaves out being read as the default.
  message->ParsePartialFromArray(body.data(), static_cast<int>(body.size()));
  return message;
}
