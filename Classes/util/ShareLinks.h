#pragma once

#include <string>
#include <vector>

#include "records/Share.h"

// Fits the texts and links of a share to the player and the moment.
namespace share {

// For a share that names none.
std::vector<SOCIALPLATFORM> getSuportSocialPlatforms();

// Each replaces only the first occurrence of a placeholder.
std::string formatContent(std::string text, const std::string& placeholder, const std::string& value);
std::string formatContent(std::string text, const std::vector<std::string>& placeholders,
                          const std::vector<std::string>& values);
// Fills "{userid}", "{privyid}" and "{privytype}".
std::string formatContent(std::string text);

// The link with the parameters that tell who shared it and what opening it does.
std::string getDynamicRedirectLink(const std::string& link, const std::string& action, const std::string& data);
QVSHAREINFO getFormatShareInfo(QVSHAREINFO info, const std::string& action, const std::string& data);
// Also fills the content's placeholders, the built-in ones first.
QVSHAREINFO getFormatShareInfo(QVSHAREINFO info, const std::string& action, const std::string& data,
                               const std::vector<std::string>& placeholders, const std::vector<std::string>& values);

// The page of the WeChat mini-program; an empty `path` stands for the usual one.
std::string getShareMiniPath(const std::string& action, const std::string& data, const std::string& path);

}  // namespace share

namespace version {

// The game's landing page.
std::string getDefaultRedirectLink();

}  // namespace version
