// The kinds of resource. Each function makes an entry's file at `path`, and its companions beside it.
#pragma once

#include <filesystem>

#include "catalogue/Catalogue.h"

namespace paint {

void makePicture(const Entry& entry, const std::filesystem::path& path);
void makeSheet(const Entry& entry, const std::filesystem::path& path);
void makeArmature(const Entry& entry, const std::filesystem::path& path);
void makeBitmapFont(const Entry& entry, const std::filesystem::path& path);
void makeParticles(const Entry& entry, const std::filesystem::path& path);
void makeSound(const Entry& entry, const std::filesystem::path& path);

}  // namespace paint
