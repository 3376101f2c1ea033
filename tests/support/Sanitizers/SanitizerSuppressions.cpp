/// Fontconfig reaches its process-wide patterns through offsets, which the leak checker cannot follow.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

/// Pango runs Fontconfig on threads of its own, under GLib's locks, which the thread checker cannot see.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" __attribute__((visibility("default"))) const char* __tsan_default_suppressions() {
    return "race:libfontconfig.so\n";
}
