# STORYLOOM_SANITIZE=ON builds every target with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang, Debug); scripts/sanitize.sh makes such a
# build beside the normal one and runs the suites that close views and pages.
option(STORYLOOM_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(STORYLOOM_SANITIZE)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "STORYLOOM_SANITIZE needs clang (CMAKE_CXX_COMPILER=clang++)")
    endif()
    # Every finding stops the program, so that its test fails.
    set(sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${sanitize_flags})
    add_link_options(${sanitize_flags})
    # The toolkit and the web engine are not instrumented: leaks of their
    # caches at exit are not ours, and their own faults are not looked for.
    set(STORYLOOM_SANITIZE_ENVIRONMENT
        "ASAN_OPTIONS=detect_leaks=0"
        "UBSAN_OPTIONS=print_stacktrace=1")
endif()
