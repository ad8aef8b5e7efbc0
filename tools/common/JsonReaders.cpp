#include "JsonReaders.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace korvo::json {

JsonError::JsonError(std::string where, const std::string& problem)
    : std::runtime_error(where + ": " + problem), where_(std::move(where)), problem_(problem) {}

std::string memberPath(const std::string& path, std::string_view key) {
    return path + "." + std::string(key);
}

std::string elementPath(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

std::string excerpt(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) {
        return std::string(text);
    }
    std::size_t end = limit;
    // Never cut inside a UTF-8 sequence: back off its continuation bytes.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u) {
        --end;
    }
    return std::string(text.substr(0, end)) + "...";
}

std::string describe(const Json& json) {
    if (json.is_array()) {
        return "a list";
    }
    if (json.is_object()) {
        return "an object";
    }
    if (json.is_string()) {
        const Json cut = excerpt(json.get_ref<const std::string&>());
        return cut.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    return json.dump();
}

void requireObject(const Json& json, const std::string& path) {
    if (!json.is_object()) {
        throw JsonError(path, std::string("an object expected, not ") + json.type_name());
    }
}

void requireArray(const Json& json, const std::string& path) {
    if (!json.is_array()) {
        throw JsonError(path, std::string("a list expected, not ") + json.type_name());
    }
}

void refuseUnknownKeys(const Json& object, const std::string& path,
                       const std::vector<std::string_view>& keys) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            throw JsonError(memberPath(path, excerpt(key)), "no such key here");
        }
    }
}

std::int64_t wholeNumber(const Json& json, const std::string& path, std::int64_t low,
                         std::int64_t high) {
    if (!json.is_number_integer()) {
        throw JsonError(path, std::string("a whole number expected, not ") + json.type_name());
    }
    if (json.is_number_unsigned() && json.get<std::uint64_t>() > static_cast<std::uint64_t>(high)) {
        throw JsonError(path, json.dump() + " is above " + std::to_string(high));
    }
    const std::int64_t value = json.get<std::int64_t>();
    if (value < low || value > high) {
        throw JsonError(path, json.dump() + " is outside " + std::to_string(low) + " to " +
                                  std::to_string(high));
    }
    return value;
}

const Json* findKey(const Json& object, std::string_view key) {
    const auto it = object.find(std::string(key));
    return it == object.end() ? nullptr : &*it;
}

const Json& requiredKey(const Json& object, const std::string& path, std::string_view key) {
    const Json* value = findKey(object, key);
    if (value == nullptr) {
        throw JsonError(path, "\"" + std::string(key) + "\" is missing");
    }
    return *value;
}

namespace {

// nlohmann's error numbers: a syntax error, and a number too large to hold.
constexpr int kNumberOverflow = 406;

// The keys an object has taken, as the indexes of its members: a flat hash table with room for
// twice as many, so that finding a key takes one probe or a few, and growing it never reads a
// key again. An object of a million keys is read in time linear in its keys.
class KeySet {
public:
    // Adds the key of member `index`, `keyAt(index)`; false when an earlier member has it.
    template <typename KeyAt>
    bool add(std::size_t index, KeyAt&& keyAt) {
        if ((count_ + 1) * 2 > slots_.size()) {
            grow();
        }
        const std::string_view key = keyAt(index);
        const auto hash = static_cast<std::uint32_t>(std::hash<std::string_view>{}(key));
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            Slot& slot = slots_[at];
            if (slot.member == 0) {
                slot = Slot{hash, static_cast<std::uint32_t>(index + 1)};
                ++count_;
                return true;
            }
            if (slot.hash == hash && keyAt(slot.member - 1) == key) {
                return false;
            }
        }
    }

private:
    // Eight bytes a slot, so that the table stays small; a document within the file size limit
    // holds far fewer than 2^32 members.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t member = 0;  // the member's index + 1; 0 for a free slot
    };

    void grow() {
        std::vector<Slot> old(std::max<std::size_t>(8, slots_.size() * 2));
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (slot.member != 0) {
                std::size_t at = slot.hash & mask;
                while (slots_[at].member != 0) {
                    at = (at + 1) & mask;
                }
                slots_[at] = slot;
            }
        }
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

// Builds the document and keeps the JSON path of the value being read, so that a refused value
// is named by its path. Each object keeps the keys it has taken in a KeySet: a repeated key is
// refused at once, and a member is added without searching the object's keys (nlohmann's ordered
// object searches them one by one, which made reading an object quadratic in its keys).
class DocumentBuilder {
public:
    explicit DocumentBuilder(Json& result) : result_(result) {}

    bool null() { return value(Json()); }
    bool boolean(bool v) { return value(Json(v)); }
    bool number_integer(Json::number_integer_t v) { return value(Json(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return value(Json(v)); }
    bool number_float(Json::number_float_t v, const std::string&) { return value(Json(v)); }
    bool string(std::string& v) { return value(Json(std::move(v))); }
    bool binary(Json::binary_t& v) { return value(Json::binary(std::move(v))); }
    bool start_object(std::size_t) { return open(Json::object(), true); }
    bool key(std::string& name) {
        Frame& frame = frames_.back();
        frame.key = excerpt(name);
        auto& taken = members(*frame.container);
        taken.emplace_back(std::move(name), nullptr);
        const auto keyAt = [&taken](std::size_t i) { return std::string_view(taken[i].first); };
        if (!frame.keys.add(taken.size() - 1, keyAt)) {
            throw JsonError(path(), "the key is repeated; each key may be given once");
        }
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Json::array(), false); }
    bool end_array() { return close(); }

    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error) {
        if (error.id == kNumberOverflow) {
            throw JsonError(path(), "the number " + excerpt(token) + " is too large to hold");
        }
        std::string problem = error.what();
        const std::size_t tag = problem.find("] ");
        if (tag != std::string::npos) {
            problem.erase(0, tag + 2);
        }
        // nlohmann counts bytes from 1; the files' offsets count from 0.
        throw JsonError("byte " + std::to_string(position > 0 ? position - 1 : 0),
                        excerpt(problem, 160));
    }

private:
    struct Frame {
        Json* container = nullptr;
        bool inObject = false;
        std::string key;         // in an object: the key of the value being read
        std::size_t values = 0;  // in a list: how many values are read whole
        KeySet keys;             // in an object: every key taken so far
    };

    static Json::object_t::Container& members(Json& object) {
        return *object.get_ptr<Json::object_t*>();
    }

    // Where the next value goes: the document itself, the end of the open list, or the member
    // whose key was just read. Nothing is added to a list or object while a value inside it is
    // open, so the place stays valid until the value is whole.
    Json& place() {
        if (frames_.empty()) {
            return result_;
        }
        Frame& frame = frames_.back();
        if (frame.inObject) {
            return members(*frame.container).back().second;
        }
        return frame.container->get_ref<Json::array_t&>().emplace_back();
    }

    bool completed() {
        if (!frames_.empty() && !frames_.back().inObject) {
            ++frames_.back().values;
        }
        return true;
    }

    bool value(Json v) {
        place() = std::move(v);
        return completed();
    }

    // No document of the game nests deeply, and a deep one would exhaust the stack wherever a
    // value is copied, compared or destroyed.
    bool open(Json empty, bool inObject) {
        if (frames_.size() >= kMaxDepth) {
            throw JsonError(path(), "nested deeper than " + std::to_string(kMaxDepth) + " levels");
        }
        Json& container = place();
        container = std::move(empty);
        frames_.push_back(Frame{.container = &container, .inObject = inObject});
        return true;
    }

    bool close() {
        frames_.pop_back();
        return completed();
    }

    // The path, cut after its first levels when it is deeply nested ("$.items[0].ailments...").
    std::string path() const {
        std::string result = "$";
        for (std::size_t i = 0; i < frames_.size() && i < kPathFrames; ++i) {
            const Frame& frame = frames_[i];
            result =
                frame.inObject ? memberPath(result, frame.key) : elementPath(result, frame.values);
        }
        return frames_.size() > kPathFrames ? result + "..." : result;
    }

    static constexpr std::size_t kPathFrames = 8;
    static constexpr std::size_t kMaxDepth = 256;

    Json& result_;
    std::vector<Frame> frames_;
};

}  // namespace

Json parse(std::string_view text) {
    Json document;
    DocumentBuilder builder(document);
    Json::sax_parse(text, &builder);
    return document;
}

}  // namespace korvo::json
