// The leak check's own settings, built into the replay of a sanitizer build so that running it by hand checks
// the same way as scripts/sanitize does. LSAN_OPTIONS still overrides them.
//
// At exit the leak check stops every thread and reads each one's thread-local storage for pointers. Now and then,
// on a busy machine, reading that of a thread that has just ended crashes the checker itself ("Tracer caught signal
// 11"), with no fault in the game. The game keeps nothing on the heap that only a thread-local variable points to,
// so the check leaves thread-local storage out: that can only add reports, never hide a leak. The reports it adds
// are the loader's own, let through by the names of the loader's functions alone: its list of the libraries it
// opened, which it keeps for as long as the process lives, and the message of a library that the GL driver failed to
// open, which it keeps in the thread's storage for the next call to ask for it.

extern "C" {

__attribute__((visibility("default"), used)) const char* __lsan_default_options() { return "use_tls=0"; }

__attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
  return "leak:add_to_global_resize\nleak:_dlerror_run\nleak:_dl_exception_create\n";
}
}
