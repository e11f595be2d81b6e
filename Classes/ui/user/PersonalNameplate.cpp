/*
 * updateView() clears the node and then fills it from one source: the file that the configuration
 * has for the id, or else the address.
 */
#include "ui/user/PersonalNameplate.h"

#include "Engine/core/Files.h"
#include "config/Nameplates.h"
#include "web/ImageLoader.h"

PersonalNameplate::PersonalNameplate(int id, const std::string& url) {
  place(this).anchor(anchors::Center).cascading();
  updateView(id, url);
}

void PersonalNameplate::updateView(int id, const std::string& url) {
  clearNameplate();
  // The configuration alone decides here: if it names a file that is not on disk, updateFile()
  // adds nothing and the address is not tried.
  if (id != Unset && config::isHavePersonalNameplateFile(id)) return updateFile(id);
  updateImgUrl(url);
}

bool PersonalNameplate::isDownloaded(int id, const std::string& url) {
  return !url.empty() && !(id != Unset && config::isHavePersonalNameplateFile(id));
}

void PersonalNameplate::updateFile(int id) {
  const std::string file = config::getPersonalNameplateFile(id);
  if (!file.empty() && engine::files::exists(file)) add(this, sprite(file));
}

void PersonalNameplate::updateImgUrl(const std::string& url) {
  // An empty address leaves the present picture in place.
  if (url.empty()) return;
  clearNameplate();
  ImageLoader::getInstance()->loadImage(add(this, group()).cascading(), url);
}
