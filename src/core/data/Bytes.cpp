/*
 * Encodes and decodes little-endian fields over bytes held in memory. Every ByteReader read goes
 * through take, which either returns the next n bytes and moves offset_ past them, or records a
 * fault with noteFault and jumps to the end. Because the reader is then at the end, every later
 * read fails as well, so a format can keep calling reads and check fault() once. ByteWriter
 * appends the same layouts to a growing vector, so a value written and read back comes out the
 * same.
 */
#include "Bytes.h"

#include <algorithm>

namespace korvo {

const std::uint8_t* ByteReader::take(std::size_t n, std::string_view what) {
    // The subtraction cannot wrap because offset_ never passes bytes_.size(). Example: 10 bytes,
    // offset 8, n = 4 leaves 2 < 4, so this is a fault.
    if (bytes_.size() - offset_ < n) {
        noteFault(offset_, "the file ends inside " + std::string(what));
        // Using up the rest makes every later read fail too, as a short read from a file would.
        offset_ = bytes_.size();
        return nullptr;
    }
    const std::uint8_t* start = bytes_.data() + offset_;
    offset_ += n;
    return start;
}

void ByteReader::noteFault(std::size_t offset, std::string what) {
    // Only the first fault is kept, so the error points where the file first went wrong and not at
    // a later read that failed because of it.
    if (!fault_) {
        fault_ = FormatError{offset, std::move(what)};
    }
}

bool ByteReader::read(std::uint8_t& target, std::string_view what) {
    const std::uint8_t* p = take(1, what);
    if (p == nullptr) {
        return false;
    }
    target = p[0];
    return true;
}

bool ByteReader::read(std::uint16_t& target, std::string_view what) {
    const std::uint8_t* p = take(2, what);
    if (p == nullptr) {
        return false;
    }
    // The low byte comes first: the bytes 0x34, 0x12 give 0x1234.
    target = static_cast<std::uint16_t>(p[0] | (p[1] << 8));
    return true;
}

bool ByteReader::read(std::uint32_t& target, std::string_view what) {
    const std::uint8_t* p = take(4, what);
    if (p == nullptr) {
        return false;
    }
    target = std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
             (std::uint32_t{p[3]} << 24);
    return true;
}

bool ByteReader::read(std::int32_t& target, std::string_view what) {
    std::uint32_t raw = 0;
    if (!read(raw, what)) {
        return false;
    }
    // Raw values above 0x7FFFFFFF become negative; 0xFFFFFFFF gives -1.
    target = static_cast<std::int32_t>(raw);
    return true;
}

bool ByteReader::read(std::span<std::uint8_t> target, std::string_view what) {
    const std::uint8_t* p = take(target.size(), what);
    if (p == nullptr) {
        return false;
    }
    std::copy_n(p, target.size(), target.begin());
    return true;
}

bool ByteReader::readString(std::string& target, std::string_view what) {
    target.clear();
    // Kept so that a fault about the length points at the length field itself, not at the bytes
    // after it.
    const std::size_t lengthOffset = offset_;
    std::int32_t length = 0;
    if (!read(length, what)) {
        return false;
    }
    if (length < 0) {
        noteFault(lengthOffset, std::string(what) + " " + std::to_string(length) + " is negative");
        return false;
    }
    const std::size_t left = bytes_.size() - offset_;
    // Example: a length of 10 with 4 bytes left is a fault, and those 4 bytes still go into
    // target.
    if (static_cast<std::size_t>(length) > left) {
        noteFault(lengthOffset, std::string(what) + " " + std::to_string(length) +
                                    " runs past the end of the file");
        target.assign(reinterpret_cast<const char*>(bytes_.data() + offset_), left);
        offset_ = bytes_.size();
        return false;
    }
    target.assign(reinterpret_cast<const char*>(bytes_.data() + offset_),
                  static_cast<std::size_t>(length));
    offset_ += static_cast<std::size_t>(length);
    return true;
}

void ByteWriter::write(std::uint16_t value) {
    bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
}

void ByteWriter::write(std::uint32_t value) {
    // The shifts 0, 8, 16 and 24 emit the least significant byte first, matching
    // read(std::uint32_t&).
    for (int shift = 0; shift < 32; shift += 8) {
        bytes_.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
    }
}

void ByteWriter::writeString(std::string_view text) {
    // The length prefix is 32 bits, the layout readString expects.
    write(static_cast<std::int32_t>(text.size()));
    write(ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace korvo
