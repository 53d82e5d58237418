// Leaks that are not the program's: fontconfig (2.14) loses a few hundred bytes while it parses its
// configuration files, once per process. LeakSanitizer reads this list in the sanitized test build.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
