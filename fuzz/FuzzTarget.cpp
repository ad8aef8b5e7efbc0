// One libFuzzer target: KORVO_FUZZ_CHECK names the check of FuzzChecks.h that it runs.

#include <cstddef>
#include <cstdint>

#include "FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    korvo::fuzz::KORVO_FUZZ_CHECK(korvo::ByteView(data, size));
    return 0;
}
