// Linked into every sanitized program. The graphics driver leaks a little with each context, which the leak
// checker is told to overlook. It can only recognise a driver that is still loaded, so nothing is unloaded.

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa\nleak:libgallium\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" int dlclose(void*) {
    return 0;
}
