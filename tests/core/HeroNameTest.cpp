#include <gtest/gtest.h>

#include <string>

#include "model/HeroName.h"

namespace korvo {
namespace {

TEST(HeroName, PlainNamesAreTaken) {
    for (const std::string& name :
         {std::string("Ann"), std::string("Sir Ann the Bold"), std::string(".."),
          std::string("Åsa"), std::string(200, 'x'), std::string(" Ann "), std::string(". ")}) {
        EXPECT_EQ(heroNameProblem(name), "") << name;
    }
}

TEST(HeroName, NamesThatAreNoPlainFileNameAreRefused) {
    for (const std::string& name :
         {std::string(), std::string(201, 'x'), std::string("a/b"), std::string("..\\ann"),
          std::string("Ann\n"), std::string("A\0nn", 4), std::string("A\x7Fnn"), std::string(" "),
          std::string(3, ' ')}) {
        EXPECT_NE(heroNameProblem(name), "") << name;
    }
}

}  // namespace
}  // namespace korvo
