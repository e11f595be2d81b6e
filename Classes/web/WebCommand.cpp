/*
 * Turns a reply into a typed result and hands it to the subclass's callBack(). Reading is separate
 * from delivery, so it can run off the main thread.
 */
#include "web/WebCommand.h"

#include "Engine/core/Log.h"
#include "web/JsonView.h"

WebCommand::WebCommand(std::string_view actionPath, WebVariables variables)
    : actionPath_(actionPath), variables_(std::move(variables)) {}

WebCommand::~WebCommand() = default;

WebCommand::Reading WebCommand::read(Reader reader, const JsonDocument& reply) {
  if (reply.root().isObject()) return {.result = reader(reply.root())};
  return {.result = reader(JsonDocument(kNetworkFailureBody).root()), .unreadable = true};
}

void WebCommand::deliver(const Reading& reading, std::string_view body) const {
  if (reading.unreadable) {
    engine::log::warning("WebCommand::onRespond >>> %s", body.empty() ? "响应数据为空" : "JSON解析错误");
  }
  callBack(reading.result);
}
