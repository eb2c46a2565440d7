/*
 * Pins down the hash of a list of preference entries and its printed form: equal contents must
 * hash alike, and a changed key, type, value or number of entries must show.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/PrefsHash.h"

using engine::HashPrefEntries;
using engine::PrefEntry;

namespace {

TEST(PrefsHashTest, EqualStoresHashAlikeAndAnyChangeOfKeyTypeOrValueShows) {
    const std::vector<PrefEntry> store = {
        {"bankCredit", 44}, {"name", std::string("ab")}, {"speed", 4.5f}};
    // The copy has its own memory, so the hash may depend on contents but not on addresses.
    EXPECT_EQ(HashPrefEntries(store), HashPrefEntries(std::vector<PrefEntry>(store)));
    // The second store holds the same number, 44, as a float, so the type must enter the hash too.
    const std::vector<std::vector<PrefEntry>> changed = {
        {{"bankCredit", 45}, {"name", std::string("ab")}, {"speed", 4.5f}},
        {{"bankCredit", 44.0f}, {"name", std::string("ab")}, {"speed", 4.5f}},
        {{"bankCredix", 44}, {"name", std::string("ab")}, {"speed", 4.5f}},
        {{"bankCredit", 44}, {"name", std::string("a")}, {"speed", 4.5f}},
        {{"bankCredit", 44}, {"name", std::string("ab")}, {"speed", 4.25f}},
        {{"bankCredit", 44}, {"name", std::string("ab")}},
        // The key and the text do not run into each other.
        {{"bankCredit", 44}, {"nam", std::string("eab")}, {"speed", 4.5f}},
    };
    for (const auto& other : changed) {
        EXPECT_NE(HashPrefEntries(other), HashPrefEntries(store)) << other[0].key;
    }
}

TEST(PrefsHashTest, TheTextIsSixteenHexDigitsAndAnEmptyStoreIsTheFnvOffsetBasis) {
    // FNV mixes bytes into its offset basis, so with no entries the basis comes out unchanged.
    EXPECT_EQ(engine::PrefsHashText(HashPrefEntries({})), "cbf29ce484222325");
    EXPECT_EQ(engine::PrefsHashText(0x1f), "000000000000001f");
}

}  // namespace
