# QUENVO_SANITIZE: every target built with AddressSanitizer and
# UndefinedBehaviorSanitizer. Undefined behaviour stops the process like a
# memory error, so a test that meets either fails. Leaks inside the system
# libraries we cannot mend (fontconfig, GLib, D-Bus…) are listed in
# sanitizers/lsan-suppressions.txt; ours are not.
#
# Sets QUENVO_SANITIZER_ENVIRONMENT: the variables a test (and every program
# it starts) needs to report the way the build expects.

option(QUENVO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(QUENVO_SANITIZER_ENVIRONMENT "")
set(QUENVO_LSAN_SUPPRESSIONS ${CMAKE_CURRENT_LIST_DIR}/sanitizers/lsan-suppressions.txt)
if(QUENVO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    add_compile_definitions(QUENVO_LSAN_SUPPRESSIONS="${QUENVO_LSAN_SUPPRESSIONS}")
    set(QUENVO_SANITIZER_ENVIRONMENT
        # Allocations keep the frame-pointer unwinder: the slow one, which also
        # walks the system libraries built without frame pointers, made speech
        # recognition and detection tens of times slower, too slow for live
        # audio. For a leak's whole stack, run its test executable again with
        # fast_unwind_on_malloc=0 added to these ASAN_OPTIONS.
        "ASAN_OPTIONS=detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1"
        "LSAN_OPTIONS=suppressions=${QUENVO_LSAN_SUPPRESSIONS}:print_suppressions=0"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()
