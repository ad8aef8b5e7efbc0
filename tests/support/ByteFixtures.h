#pragma once

#include <cstddef>
#include <cstdint>

#include "data/Bytes.h"

namespace korvo::test {

// The little-endian signed 32-bit number at `offset` of a file the test made.
inline std::int32_t i32At(const Bytes& bytes, std::size_t offset) {
    return static_cast<std::int32_t>(bytes.at(offset) | (bytes.at(offset + 1) << 8) |
                                     (bytes.at(offset + 2) << 16) |
                                     (std::uint32_t{bytes.at(offset + 3)} << 24));
}

// Overwrites the four bytes at `offset` with `value`, little-endian: how the tests damage files.
inline void putI32(Bytes& bytes, std::size_t offset, std::int32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes.at(offset + static_cast<std::size_t>(i)) =
            static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
    }
}

}  // namespace korvo::test
