# Compiler flags of every Petalix target: warnings, the Qt API the code may use and, with
# PETALIX_SANITIZE, the sanitizers. Each target links petalix_flags privately; nothing is set for
# the whole directory tree.
if(TARGET petalix_flags)
    return()
endif()

option(PETALIX_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_library(petalix_flags INTERFACE)
target_compile_options(petalix_flags INTERFACE
    -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
# Qt 6.4 reads QT_DISABLE_DEPRECATED_BEFORE (QT_DISABLE_DEPRECATED_UP_TO came with 6.5).
target_compile_definitions(petalix_flags INTERFACE
    QT_NO_CONTEXTLESS_CONNECT
    QT_DISABLE_DEPRECATED_BEFORE=0x060400
    QT_DISABLE_DEPRECATED_UP_TO=0x060400)

# GCC's builds link with gold where it is there (binutils brings it): it links each program in a
# quarter of the time of the default linker, which adds up over the test programs. (The fuzz
# target, built with clang, keeps the default linker.)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    include(CheckLinkerFlag)
    check_linker_flag(CXX -fuse-ld=gold PETALIX_HAS_GOLD)
    if(PETALIX_HAS_GOLD)
        target_link_options(petalix_flags INTERFACE -fuse-ld=gold)
    endif()
endif()

if(PETALIX_SANITIZE)
    # Any finding stops the program, so a test that meets one fails.
    target_compile_options(petalix_flags INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(petalix_flags INTERFACE -fsanitize=address,undefined)
endif()
