#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvo {

inline constexpr std::string_view kSubscriptOutOfRangeText = "Subscript out of range";
inline constexpr std::string_view kListEmptyText = "List empty";

// Thrown by RecordList::at; what() is the game's own text.
class RecordListError : public std::out_of_range {
public:
    explicit RecordListError(std::string_view text) : std::out_of_range(std::string(text)) {}
};

// The list behind the databases: it owns copies of its elements, in the order they were
// appended.
template <typename T>
class RecordList {
public:
    void append(const T& element) { elements_.push_back(element); }
    int count() const { return static_cast<int>(elements_.size()); }

    // The element at `index`, counted from 0. Checks in this order: a negative index, an empty
    // list, an index at or past the end.
    T& at(int index) { return elements_[position(index)]; }
    const T& at(int index) const { return elements_[position(index)]; }

    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }

private:
    std::size_t position(int index) const {
        if (index < 0) {
            throw RecordListError(kSubscriptOutOfRangeText);
        }
        if (elements_.empty()) {
            throw RecordListError(kListEmptyText);
        }
        if (index >= count()) {
            throw RecordListError(kSubscriptOutOfRangeText);
        }
        return static_cast<std::size_t>(index);
    }

    std::vector<T> elements_;
};

}  // namespace korvo
