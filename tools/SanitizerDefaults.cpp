// Linked into every program, so that one started by hand is checked just as under CTest.

#if __has_feature(address_sanitizer)

// NOLINTBEGIN(bugprone-reserved-identifier)

/// Memory that these libraries keep until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:_dri.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libglapi.so\n"
           "leak:libLLVM\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// NOLINTEND(bugprone-reserved-identifier)

/// Keeps the graphics drivers loaded. Once unloaded, all that they hold counts as leaked, by no library at all.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
