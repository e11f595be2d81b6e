#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Desktop/android/JavaMachine.h"
#include "Desktop/android/KeyVault.h"

namespace desktop {

// Stands in for the application's Java side: answers each outward call as a desktop sensibly can, and calls the native
// entries back on the next frame. While one exists, the system's bridge talks to it.
class AndroidLayer {
 public:
  struct Options {
    // Holds the key, the device id, and the pictures that were saved or shared. Ends with "/".
    std::string dataFolder;
    // Whether links go to the browser. Not so for tests.
    bool opensLinks = false;
    // Shows the player a line of text.
    std::function<void(const std::string&)> tell;
  };
  struct Call {
    std::string method;
    JavaMachine::Arguments arguments;
  };

  explicit AndroidLayer(Options options);
  ~AndroidLayer();

  JavaMachine& java() { return java_; }

  // Hands over a link such as "scheme://host/path?data=…", as when the application is opened through it.
  void openWithLink(const std::string& link);

  // From now on the method of that name fails: a share or a save reports failure, a login or a payment is abandoned,
  // "hasRequiredPermissions" says no.
  void setFailing(const std::string& method, bool failing = true);
  // The latest outward calls, oldest first.
  const std::vector<Call>& calls() const { return calls_; }

 private:
  using Arguments = JavaMachine::Arguments;

  void defineDevice();
  void defineLinks();
  void defineSharing();
  void defineLogins();
  void definePayments();
  void definePhotoPicker();

  // Defines a method with no result. Signatures are written as usual, with S for Ljava/lang/String;.
  void defineAction(const char* classPath, const std::string& name, const char* signature,
                    std::function<void(const Arguments&)> action);
  void defineQuery(const char* classPath, const std::string& name, const char* signature, JavaMachine::Body answer);

  // Calls a native entry on the next frame, unless this layer is gone by then.
  template <class Entry, class... Values>
  void answer(Entry entry, Values... values) {
    later([=, this] { java_.callNative(entry, values...); });
  }
  void later(std::function<void()> call);

  // Posts the token of a paid order to the local server, then runs `then` on the main thread.
  void tellServerPaid(const std::string& token, std::function<void()> then);
  void tell(const std::string& text) const;
  bool fails(const std::string& method) const { return failing_.contains(method); }
  std::string deviceId() const;
  void setClipboard(const std::string& text);
  std::string clipboard() const;
  bool keepPicture(const std::string& path) const;
  static std::string photoFolder();

  Options options_;
  JavaMachine java_;
  KeyVault vault_;
  std::set<std::string> failing_;
  std::vector<Call> calls_;
  std::string clipboardWithoutWindow_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>();
};

}  // namespace desktop
