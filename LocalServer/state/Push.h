/*
 * Serializes a message and hands it to sendFrame with its id, if one is set.
 */
#pragma once

#include "LocalServer/state/World.h"
#include "Net/Socket/Protocol/MessageIds.h"

namespace server {

template <class Message>
void World::push(uint64_t user, const Message& message) {
  if (sendFrame) sendFrame(user, messageId<Message>, message.SerializePartialAsString());
}

}  // namespace server
