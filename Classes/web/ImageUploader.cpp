/*
 * Posts a picture's raw bytes and turns whatever comes back into one QVIMGUPLOAD event. The
 * completion callback hands the response to readAnswer(), which either reads the JSON fields or
 * falls back to failure(), so both outcomes reach the listener by the same path.
 */
#include "web/ImageUploader.h"

#include "Engine/core/Http.h"
#include "Engine/core/Log.h"
#include "Engine/core/Ref.h"
#include "records/User.h"
#include "util/EventWrapper.h"
#include "web/JsonView.h"
#include "web/WebProxy.h"
#include "web/WebResult.h"

namespace {

QVIMGUPLOAD failure(const char* why) {
  engine::log::warning("ImageUploader::onUploadComplete >>> %s", why);
  return {.code = WebResult::kNetworkFailure};
}

QVIMGUPLOAD readAnswer(const engine::HttpResponse& response) {
  if (!response.succeeded()) return failure("failed");
  if (response.body.empty()) return failure("响应数据为空");
  const JsonDocument reply(response.body);
  const JsonView json = reply.root();
  if (!json.isObject()) return failure("JSON解析错误");

  // Members that the reply lacks leave their integers and texts as the struct initializes them.
  QVIMGUPLOAD answer;
  json("code", answer.code)("reason", answer.reason)("contacturl", answer.contacturl)("options", answer.options);
  json("avatarurl", answer.avatarurl)("avatar", answer.avatar);
  return answer;
}

}  // namespace

ImageUploader* ImageUploader::getInstance() { return &engine::immortal<ImageUploader>(); }

void ImageUploader::upload(std::string pictureBytes, const std::string& url, const std::string& eventName) const {
  // The size is logged first, since the bytes are moved into the request below.
  engine::log::info("ImageUploader::upload >>> len=%zu", pictureBytes.size());
  engine::HttpRequest request = WebProxy::makeRequest(url);
  request.method = engine::HttpRequest::Method::Post;
  request.body = std::move(pictureBytes);
  // The picture's bytes as they are, not a form.
  request.headers.push_back("Content-Type: application/octet-stream");
  // The callback outlives this call, so it holds its own copies of the address and the event name.
  // The event is given the address of a local answer, which is gone once the callback returns.
  engine::http().sendImmediately(std::move(request), [url, eventName](const engine::HttpResponse& response) {
    engine::log::info("ImageUploader::onUploadComplete >>> [url=%s]", url.c_str());
    engine::log::info("ImageUploader::onUploadComplete >>> [code=%ld]", response.status);
    const QVIMGUPLOAD answer = readAnswer(response);
    EventWrapper::dispatchEvent(eventName, &answer);
  });
}
