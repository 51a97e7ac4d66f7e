// Linked into every thread-sanitised program. The HTTP library is not instrumented, and TSan cannot see the
// guard of the regular expressions that it makes once, on whichever worker asks first: the others' reads of
// them look like races.

extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so\n"
           "race:std::__detail::_BracketMatcher\n"
           "race:std::__detail::_CharMatcher\n";
}
