/*
 * Loads the palette-copy library at run time and checks that its exported name and ordinal 1 reach
 * the same function, while an absent ordinal or library gives null.
 */
#include <gtest/gtest.h>

#include "platform/core/Library.hpp"

namespace {

using platform::library::Library;
using Tintor2Fn = int32_t (*)(const char*, const char*);

TEST(Tintor2DLoad, LoadsByBareNameAndBindsByNameAndOrdinalOne) {
    Library library = Library::Load("Tintor2D.dll");
    ASSERT_TRUE(library.loaded());
    auto tintor2 = reinterpret_cast<Tintor2Fn>(library.Symbol("tintor2"));
    ASSERT_NE(tintor2, nullptr);
    EXPECT_EQ(library.Ordinal(1), reinterpret_cast<void*>(tintor2));
    EXPECT_EQ(library.Ordinal(2), nullptr);
    // Neither file exists, so 0 shows the bound pointer can really be called.
    EXPECT_EQ(tintor2("no such file.bmp", "nor this.bmp"), 0);
}

TEST(Tintor2DLoad, MissingLibraryIsANullResult) {
    Library missing = Library::Load("Tintor3D.dll");
    EXPECT_FALSE(missing.loaded());
    EXPECT_EQ(missing.Symbol("tintor2"), nullptr);
    EXPECT_EQ(missing.Ordinal(1), nullptr);
}

}  // namespace
