#pragma once

#include <map>
#include <string>

#include "Strings.h"
#include "catalogue/Arguments.h"

namespace paint {

class Canvas;
class Track;

// Gives a function the name by which the catalogue calls it. Each file of painters/ ends with a few of these.
template <typename Medium>
class Maker {
 public:
  using Function = void (*)(Medium&, const Arguments&);

  Maker(const std::string& name, Function function, const char* source = __builtin_FILE())
      : function_(function), source_(source) {
    if (!table().emplace(name, this).second) throw std::logic_error("two painters are called " + name);
  }

  static const std::map<std::string, const Maker*>& all() { return table(); }
  static const Maker& named(const std::string& name) { return *lookUp(table(), name, "painter"); }

  void operator()(Medium& medium, const Arguments& arguments) const { function_(medium, arguments); }
  const char* source() const { return source_; }

 private:
  static std::map<std::string, const Maker*>& table() {
    static std::map<std::string, const Maker*> makers;
    return makers;
  }

  Function function_;
  const char* source_;
};

using Painter = Maker<Canvas>;
using SoundPainter = Maker<Track>;

}  // namespace paint
