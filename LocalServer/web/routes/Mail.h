#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "LocalServer/state/World.h"

namespace server {

// A mail as another feature writes it. The mailbox gives it its id, its dates and its place.
struct Mail {
  // Senders 1 and 2 have icons of their own on the client.
  enum Sender : int64_t { System = 1, Service = 2 };
  // What its button does, beside taking the attachment.
  enum Kind { Plain = 0, WebLink = 1, InnerLink = 2 };

  std::string title;
  std::string content;
  int64_t from = System;
  int kind = Plain;
  std::string extra;       // The address of a web link; the Base64 of an InnerLink message for an inner link.
  std::string buttonText;  // Empty for the client's own caption.
  std::vector<std::pair<int, int64_t>> attachments;  // Prop id and count; 800 is beans, 900 coins.
};

// Puts a mail in a player's mailbox, saves his account and tells his game connection, if he has one, with
// SENDMailReceive. With the world's mutex held, as in a route. False when there is no such player or it was not saved.
bool sendMail(World& world, uint64_t user, const Mail& mail);

}  // namespace server
