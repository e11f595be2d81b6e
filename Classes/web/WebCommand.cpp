#include "web/WebCommand.h"

#include "Engine/core/Log.h"
#include "web/JsonView.h"

WebCommand::WebCommand(std::string_view actionPath, WebVariables variables)
    : actionPath_(actionPath), variables_(std::move(variables)) {}

WebCommand::~WebCommand() = default;

void WebCommand::onRespond(const JsonDocument& reply, std::string_view body) const {
  if (reply.root().isObject()) return deliver(reply.root());

  engine::log::warning("WebCommand::onRespond >>> %s", body.empty() ? "响应数据为空" : "JSON解析错误");
  deliver(JsonDocument(kNetworkFailureBody).root());
}
