#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "Engine/core/Ref.h"

namespace google::protobuf {
class Message;
}

// One registration: the class in which the frames of an id are read, and who handles them.
class MsgCache : public engine::Ref {
 public:
  using Message = google::protobuf::Message;
  // The message lives only for the call.
  using Handler = std::function<void(const Message&)>;

  // The prototype is the class's default instance.
  MsgCache(const Message& prototype, Handler handler) : prototype_(prototype), handler_(std::move(handler)) {}

  // Always gives a new message, whatever the body. Any thread.
  std::shared_ptr<const Message> ParseMessage(std::string_view body) const;
  void ExecuteOnWorkQ(const Message& message) const { handler_(message); }

 private:
  const Message& prototype_;
  Handler handler_;
};
