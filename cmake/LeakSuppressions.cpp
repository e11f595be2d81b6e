// Compiled into every program of the `check` preset, where LeakSanitizer asks for it. The graphics driver keeps some
// memory for good and is unloaded before the check, which leaves those allocations without a module, or in the font
// or locale file, or the cache of a library's tables, that was mapped where the driver had been. The X libraries that
// SDL loads do the same.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\n"
         "leak:libEGL\n"
         "leak:<unknown module>\n"
         "leak:.ttc\n"
         "leak:/usr/lib/locale/\n"
         "leak:.cache\n";
}

// The records of the driver's dynamic thread-local storage outlive its unloading, and the check then reads them and
// crashes now and then as the program exits.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0:intercept_tls_get_addr=0"; }
