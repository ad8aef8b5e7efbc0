#pragma once

// Reading untrusted JSON documents: parsing, JSON paths, shapes and numbers, each refusing what
// does not fit with a JsonError that names where. No message ever holds an untrusted value
// whole: a value is named by its kind, or by a short excerpt of it.

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvo::json {

using Json = nlohmann::ordered_json;

// A document that does not describe what it should. `where` is the JSON path of the value
// ("$.items[3].dice"), or the byte offset of text that is not JSON at all ("byte 17").
class JsonError : public std::runtime_error {
public:
    JsonError(std::string where, const std::string& problem);
    const std::string& where() const { return where_; }
    const std::string& problem() const { return problem_; }

private:
    std::string where_;
    std::string problem_;
};

// Parses JSON text. A syntax error is a JsonError at its byte offset; a number too large to
// hold, one at the JSON path of the number; lists and objects nested deeper than 256 levels,
// one at the path of the list or object that goes past.
Json parse(std::string_view text);

std::string memberPath(const std::string& path, std::string_view key);  // "$.hero"
std::string elementPath(const std::string& path, std::size_t index);    // "$.steps[3]"

// A value for a message: a string, number, true, false or null as a short excerpt of its JSON
// text ("\"Flu\"", "1.5"), a list or an object by its kind alone ("a list").
std::string describe(const Json& json);
// At most `limit` bytes of `text`, cut at a character and marked with "..." when cut.
std::string excerpt(std::string_view text, std::size_t limit = 40);

// The value of `key` in `object`, or nullptr; requiredKey refuses an object without it.
const Json* findKey(const Json& object, std::string_view key);
const Json& requiredKey(const Json& object, const std::string& path, std::string_view key);
void requireObject(const Json& json, const std::string& path);
void requireArray(const Json& json, const std::string& path);
// Refuses a key that is not in `keys`, so that a misspelt key is never silently ignored.
void refuseUnknownKeys(const Json& object, const std::string& path,
                       const std::vector<std::string_view>& keys);
std::int64_t wholeNumber(const Json& json, const std::string& path, std::int64_t low,
                         std::int64_t high);

// The index among `count` names (`nameAt(i)` gives each) of the name that `json` holds;
// otherwise a JsonError at `path`: "<nothing> is named <the value>", as in "no bit is named
// \"Flu\"".
template <typename NameAt>
std::size_t indexOfName(const Json& json, const std::string& path, std::size_t count, NameAt nameAt,
                        std::string_view nothing) {
    if (json.is_string()) {
        const std::string& name = json.get_ref<const std::string&>();
        for (std::size_t i = 0; i < count; ++i) {
            if (nameAt(i) == name) {
                return i;
            }
        }
    }
    throw JsonError(path, std::string(nothing) + " is named " + describe(json));
}

template <std::size_t N>
std::size_t indexOfName(const Json& json, const std::string& path,
                        const std::array<std::string_view, N>& names, std::string_view nothing) {
    return indexOfName(
        json, path, N, [&](std::size_t i) { return names[i]; }, nothing);
}

}  // namespace korvo::json
