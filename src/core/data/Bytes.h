#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace korvo {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// Where a file stops being what it should be, and why.
struct FormatError {
    std::size_t offset = 0;
    std::string what;
};

// A value read from a file, or the reason it could not be read.
template <typename T>
class Parsed {
public:
    Parsed(T value) : result_(std::move(value)) {}
    Parsed(FormatError error) : result_(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(result_); }
    T& value() { return std::get<T>(result_); }
    const T& value() const { return std::get<T>(result_); }
    const FormatError& error() const { return std::get<FormatError>(result_); }

private:
    std::variant<T, FormatError> result_;
};

// Reads the little-endian fields of a file held whole in memory.
//
// A read that finds too few bytes behaves like a short read from the file: it uses up what is
// left, leaves its target as it was and returns false. The reader remembers the first fault
// (a cut-off field or a bad length), so a format can stop at it or go on the way the game reads
// a cut-off file. Nothing is ever allocated from a length that the bytes left do not cover.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : bytes_(bytes) {}

    std::size_t offset() const { return offset_; }
    std::size_t size() const { return bytes_.size(); }
    bool atEnd() const { return offset_ >= bytes_.size(); }
    const std::optional<FormatError>& fault() const { return fault_; }

    // `what` names the field in the fault ("the file ends inside dice").
    bool read(std::uint8_t& target, std::string_view what);
    bool read(std::uint16_t& target, std::string_view what);
    bool read(std::uint32_t& target, std::string_view what);
    bool read(std::int32_t& target, std::string_view what);
    bool read(std::span<std::uint8_t> target, std::string_view what);

    // Notes a fault in what was read whole: a value at `offset` that the file may not hold.
    void refuse(std::size_t offset, std::string what) { noteFault(offset, std::move(what)); }

    // A string stored as a 32-bit length and that many bytes. The target is emptied first. A
    // negative length reads no bytes; a length past the end of the file takes the bytes that are
    // left. Both are faults, and so is a cut-off length.
    bool readString(std::string& target, std::string_view what);

private:
    // The next n bytes, or null (and a fault, and the rest used up) when fewer are left.
    const std::uint8_t* take(std::size_t n, std::string_view what);
    void noteFault(std::size_t offset, std::string what);

    ByteView bytes_;
    std::size_t offset_ = 0;
    std::optional<FormatError> fault_;
};

// Builds a file in memory, little-endian, the mirror of ByteReader.
class ByteWriter {
public:
    void write(std::uint8_t value) { bytes_.push_back(value); }
    void write(std::uint16_t value);
    void write(std::uint32_t value);
    void write(std::int32_t value) { write(static_cast<std::uint32_t>(value)); }
    void write(ByteView bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
    void writeString(std::string_view text);

    const Bytes& bytes() const { return bytes_; }
    Bytes take() { return std::move(bytes_); }

private:
    Bytes bytes_;
};

}  // namespace korvo
