// Leak checking is off for the drawing tests under the address sanitizer: the GL driver keeps
// a few allocations to the end and is unloaded before the check runs, so its stacks cannot be
// suppressed by name. Every headless test still runs with leak checking.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
