// Leaks that are not the program's, once per process: fontconfig (2.14) loses a few hundred bytes
// while it parses its configuration files, and libdbus keeps a buffer that SDL's video start-up
// makes it allocate when a display is set. LeakSanitizer reads this list in the sanitized test build.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}
