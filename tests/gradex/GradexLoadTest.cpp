/*
 * Loads the built scoring library at run time and checks what it exports rather than how it
 * scores. Functions are looked up by name and by ordinal, and two of them are cast to a function
 * pointer and called. Internal names, ordinals out of range and lookups in a library that was not
 * found must give null.
 */
#include <gtest/gtest.h>

#include "model/records/ShowRecords.hpp"
#include "platform/core/Library.hpp"

namespace {

using platform::library::Library;

using ExplosionTimeFn = int32_t (*)(int32_t, int32_t);
using CommentNumberFn = int32_t (*)(const ShowRequest*);

TEST(GradexLoad, LoadsByBareNameAndBindsByNameAndOrdinal) {
    Library gradex = Library::Load("Gradex.dll");
    ASSERT_TRUE(gradex.loaded());
    auto byName = reinterpret_cast<ExplosionTimeFn>(gradex.Symbol("GetExplosionTime"));
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName(5, 5), 4066);
    EXPECT_EQ(gradex.Ordinal(4), reinterpret_cast<void*>(byName));

    // The order matters: the name at index i must have ordinal i + 1, so GetExplosionTime at index
    // 3 has ordinal 4. A name inserted in the middle would shift the later ordinals.
    const char* names[] = {"Evaluater",
                           "GetBonusPoint",
                           "GetCommentNumber",
                           "GetExplosionTime",
                           "GetFireworksCombinationScore",
                           "GetLayerCombinationScore",
                           "GetScore",
                           "GetShootingTimingScore",
                           "GetStarNumberScore",
                           "GetStarPriceScore",
                           "GetStarScore"};
    for (int ordinal = 1; ordinal <= 11; ++ordinal) {
        void* address = gradex.Symbol(names[ordinal - 1]);
        EXPECT_NE(address, nullptr) << names[ordinal - 1];
        EXPECT_EQ(gradex.Ordinal(ordinal), address) << ordinal;
    }
    EXPECT_EQ(gradex.Ordinal(12), nullptr);
    EXPECT_EQ(gradex.Ordinal(0), nullptr);

    // The main program's appraisal call: a request without a shell is an empty shell.
    auto comment = reinterpret_cast<CommentNumberFn>(gradex.Symbol("GetCommentNumber"));
    ASSERT_NE(comment, nullptr);
    ShowRequest request{};
    EXPECT_EQ(comment(&request), 18);
}

TEST(GradexLoad, InternalsAreNotExported) {
    Library gradex = Library::Load("gradex.DLL");  // any case, as on Windows
    ASSERT_TRUE(gradex.loaded());
    // Mangled C++ names of two functions in namespace gradex. They encode the parameter types, so
    // they have to follow any change to those signatures.
    EXPECT_EQ(gradex.Symbol("_ZN6gradex9StarValueERK9HoshibakoS2_"), nullptr);
    EXPECT_EQ(gradex.Symbol("_ZN6gradex11KayakuLevelERK6Kayaku"), nullptr);
}

TEST(GradexLoad, MissingLibraryIsANullResult) {
    Library missing = Library::Load("Gradexx.dll");
    EXPECT_FALSE(missing.loaded());
    EXPECT_EQ(missing.Symbol("GetExplosionTime"), nullptr);
    EXPECT_EQ(missing.Ordinal(4), nullptr);
}

}  // namespace
