# Options every target of the project compiles with.
#
# The game's numbers are signed 32-bit values whose sums and products wrap around the way the
# machine's do; -fwrapv makes that defined behaviour instead of undefined behaviour, so absurd
# values read from a file can never make the compiler's assumptions go wrong.
#
# Designated initializers leave the members they do not name at their defaults on purpose, so
# -Wmissing-field-initializers is off.
add_library(korvo_options INTERFACE)
target_compile_options(korvo_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wimplicit-fallthrough -Werror
  -Wno-missing-field-initializers
  -fwrapv)

if(KORVO_SANITIZE)
  target_compile_options(korvo_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(korvo_options INTERFACE -fsanitize=address,undefined)
endif()

# The fuzz targets: every target is instrumented for libFuzzer and checked by both sanitizers; only
# the fuzz programs link libFuzzer itself (fuzz/CMakeLists.txt).
if(KORVO_FUZZ)
  target_compile_options(korvo_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(korvo_options INTERFACE -fsanitize=address,undefined)
endif()
