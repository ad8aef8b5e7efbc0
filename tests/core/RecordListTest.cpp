/*
 * Tests RecordList, which keeps copies of appended values in order and whose at() throws
 * RecordListError with a fixed text when the index is bad.
 */
#include <gtest/gtest.h>

#include <string>

#include "CaseName.h"
#include "data/RecordList.h"

namespace korvo {
namespace {

// Columns: elements in the list, the index asked for, the error's text ("" when it succeeds).
struct AtCase {
    const char* what;
    int size;
    int index;
    const char* error;
};

class RecordListAt : public ::testing::TestWithParam<AtCase> {};

TEST_P(RecordListAt, ChecksNegativeThenEmptyThenPastTheEnd) {
    const AtCase c = GetParam();
    RecordList<std::string> list;
    // Entries are named by their index, so a successful at(i) can be checked against "entry i".
    for (int i = 0; i < c.size; ++i) {
        list.append("entry " + std::to_string(i));
    }
    // An empty error text marks a case where at() must succeed.
    if (std::string(c.error).empty()) {
        EXPECT_EQ(list.at(c.index), "entry " + std::to_string(c.index));
        return;
    }
    try {
        list.at(c.index);
        ADD_FAILURE() << "no error";
    } catch (const RecordListError& error) {
        EXPECT_STREQ(error.what(), c.error);
    }
}

// The empty-list rows show the order of the checks. A negative index is reported as out of range
// even on an empty list, while 0 and 3 on an empty list both give "List empty".
INSTANTIATE_TEST_SUITE_P(
    RecordList, RecordListAt,
    ::testing::Values(AtCase{"EmptyListAtZero", 0, 0, "List empty"},
                      AtCase{"EmptyListAtMinusOne", 0, -1, "Subscript out of range"},
                      AtCase{"EmptyListPastTheEnd", 0, 3, "List empty"},
                      AtCase{"NegativeIndex", 3, -1, "Subscript out of range"},
                      AtCase{"IndexEqualToCount", 3, 3, "Subscript out of range"},
                      AtCase{"FirstEntry", 3, 0, ""}, AtCase{"LastEntry", 3, 2, ""}),
    test::CaseName{});

TEST(RecordList, AppendKeepsOrderAndOwnsACopy) {
    RecordList<std::string> list;
    EXPECT_EQ(list.count(), 0);
    std::string element = "first";
    list.append(element);
    // Changing the source after the first append must not reach the stored copy.
    element = "changed";
    list.append(element);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.at(0), "first");
    EXPECT_EQ(list.at(1), "changed");
}

}  // namespace
}  // namespace korvo
