/*
 * Appends each code to the outbox file as a line of text, and finds the newest again by the mark
 * before it.
 */
#include "LocalServer/state/Outbox.h"

#include <fstream>

#include "Engine/core/Files.h"

namespace server {
namespace {

constexpr std::string_view CodeMark = "验证码：";
constexpr size_t CodeLength = 6;

}  // namespace

bool Outbox::send(const std::string& address, const std::string& what, const std::string& code) const {
  std::ofstream file(path_, std::ios::app);
  file << address << "  【沐禾游戏】" << what << CodeMark << code << "，5分钟内有效，请勿告诉他人。\n";
  return static_cast<bool>(file.flush());
}

std::string Outbox::lastCode() const {
  const std::string text = engine::files::read(path_).value_or("");
  const size_t mark = text.rfind(CodeMark);
  // The length counts bytes, so a code of six ASCII characters comes back whole.
  return mark == std::string::npos ? std::string() : text.substr(mark + CodeMark.size(), CodeLength);
}

}  // namespace server
