#pragma once

#include <string>

// Where an attached game lives in the writable folder W: its package in W/smallgame/<packagename>/, the files its
// scripts fetch in W/smallgame/<packagename>Update/, and a download on its way in W/smallgame/<md5 of url><ext>.
namespace attached {

// Adds "/" unless the text ends with one; "" stays "".
std::string appendSlash(const std::string& text);
// Removes one trailing "/".
std::string trimSlash(const std::string& text);

std::string gamesFolder();
std::string gameFolder(const std::string& packagename);
std::string updateFolder(const std::string& packagename);
std::string packageFile(const std::string& url);

// A packagename that is one plain folder name, and a main script that stays inside the game's folders.
bool isPlainFolderName(const std::string& name);
bool isInsidePath(const std::string& path);
// Whether `path` lies inside `folder` (which ends with "/") without climbing out of it.
bool liesInside(const std::string& path, const std::string& folder);

}  // namespace attached
