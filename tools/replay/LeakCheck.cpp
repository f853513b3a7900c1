// The leak check's own settings, built into the replay of a sanitizer build so that running it by hand checks
// the same way as scripts/sanitize does. LSAN_OPTIONS still overrides them.
//
// At exit the leak check stops every thread and reads each one's thread-local storage for pointers. Now and then,
// on a busy machine, reading that of a thread that has just ended crashes the checker itself ("Tracer caught signal
// 11"), with no fault in the game. The game keeps nothing on the heap that only a thread-local variable points to,
// so the check leaves thread-local storage out: that can only add reports, never hide a leak. The one report it
// adds is the loader's list of the libraries it opened, which the loader keeps for as long as the process lives; it
// is let through by the name of the loader's function alone.

extern "C" {

__attribute__((visibility("default"), used)) const char* __lsan_default_options() { return "use_tls=0"; }

__attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
  return "leak:add_to_global_resize\n";
}
}
