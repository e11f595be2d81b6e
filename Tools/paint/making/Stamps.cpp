/*
 * Keeps the notes by which a made file is known to be up to date. A stamper fingerprints the
 * source files once, when built, and then mixes them with a description of each entry. Reading and
 * writing use one line per file, with the stamp before the path.
 */
#include "making/Stamps.h"

#include <fstream>

#include "Painter.h"

namespace paint {

namespace fs = std::filesystem;

Stamps readStamps(const fs::path& file) {
  Stamps stamps;
  std::ifstream input(file);
  std::string path;
  // The path is the rest of the line, so it may contain spaces. A missing file gives no stamps.
  for (std::uint64_t stamp; input >> stamp >> std::ws && std::getline(input, path);) stamps[path] = stamp;
  return stamps;
}

void writeStamps(const fs::path& file, const Stamps& stamps) {
  std::string text;
  for (const auto& [path, stamp] : stamps) text += std::to_string(stamp) + " " + path + "\n";
  writeFile(file, text);
}

// Without a source folder the stamps depend on the entries' words alone. Fingerprints are added up
// because a folder may be walked in any order, and a sum does not depend on it.
Stamper::Stamper(const fs::path& sources) {
  if (sources.empty()) return;
  for (const auto& file : fs::recursive_directory_iterator(sources)) {
    const fs::path& path = file.path();
    if (path.extension() != ".cpp" && path.extension() != ".h") continue;
    const bool isPainter = path.parent_path().filename() == "painters" && path.extension() == ".cpp";
    (isPainter ? painterFiles_[path.filename()] : shared_) += fingerprint(readFile(path));
  }
}

std::uint64_t Stamper::stamp(const Entry& entry) const { return fingerprint(describe(entry)) + shared_; }

// Members are described in the same way, so a change to one frame changes the stamp of its whole
// sheet.
std::string Stamper::describe(const Entry& entry) const {
  std::string text = entry.name + " " + std::to_string(entry.size.width) + "x" + std::to_string(entry.size.height);
  for (const auto& layer : entry.layers) {
    text += " + " + layer.painter + sourceOf(layer.painter);
    // A value may name a painter too, as in icon=coin.
    for (const auto& [key, value] : layer.arguments.pairs()) text += " " + key + "=" + value + sourceOf(value);
  }
  for (const auto& member : entry.members) text += "\n" + describe(member);
  return text;
}

// Gives an empty text for a word that names no painter, so plain values such as numbers add
// nothing.
std::string Stamper::sourceOf(const std::string& painter) const {
  fs::path source;
  if (Painter::all().contains(painter)) source = Painter::named(painter).source();
  if (SoundPainter::all().contains(painter)) source = SoundPainter::named(painter).source();
  const auto file = painterFiles_.find(source.filename());
  return file == painterFiles_.end() ? "" : "#" + std::to_string(file->second);
}

}  // namespace paint
