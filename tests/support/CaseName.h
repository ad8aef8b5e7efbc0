#pragma once

#include <gtest/gtest.h>

#include <string>

namespace korvo::test {

// Names each case of a parameterised test after its `what` column.
struct CaseName {
    template <typename Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return info.param.what;
    }
};

}  // namespace korvo::test
