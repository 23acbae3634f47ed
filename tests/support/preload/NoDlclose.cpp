// Preloaded into sanitized test runs: Mesa's GL driver is unloaded at exit,
// after which LeakSanitizer reports its allocations from "<unknown module>".
// Keeping every shared object mapped lets leak detection stay on for our code.
extern "C" int dlclose(void *) {
  return 0;
}
