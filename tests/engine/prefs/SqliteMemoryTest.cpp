// The saved state's SQLite memory is reused from save to save: once every kind of write has
// happened, a frame's save takes nothing from the heap, checkpoints of the journal included.
#include <gtest/gtest.h>

#include <string>

#include "engine/diagnostics/HeapAllocations.h"
#include "engine/prefs/Prefs.h"
#include "support/TempDir.h"

namespace engine {
namespace {

class SqliteMemoryTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Prefs::Open(dir_.Path())); }
    void TearDown() override { Prefs::Close(); }

    test::TempDir dir_;
};

// A frame of a payment: the wallet, the ground's paid amount, a float and a string.
void SaveAPaymentFrame(int frame) {
    Prefs::SetInt("PlayerMoney", 1'000'000 - frame);
    Prefs::SetInt("remainMoney3", frame);
    Prefs::SetFloat("PlayTime", static_cast<float>(frame) / 60.0f);
    Prefs::SetString("LastField", frame % 2 == 0 ? "Field1" : "Field2");
    Prefs::CommitFrame();
}

TEST_F(SqliteMemoryTest, SavingFramesOfKnownKeysTakesNoHeapMemory) {
    for (int frame = 0; frame < 60; ++frame) {
        SaveAPaymentFrame(frame);
    }
    const uint64_t commitsBefore = Prefs::CommitCount();
    const int64_t before = engine::HeapAllocations();
    // Long enough for the journal to be checkpointed into the file more than once.
    for (int frame = 60; frame < 3000; ++frame) {
        SaveAPaymentFrame(frame);
    }
    EXPECT_EQ(engine::HeapAllocations() - before, 0);
    EXPECT_EQ(Prefs::CommitCount() - commitsBefore, 2940u);
}

TEST_F(SqliteMemoryTest, ValuesOfEverySizeAreSavedWhole) {
    const size_t sizes[] = {0, 1, 47, 48, 49, 100, 1000, 4096, 40'000, 70'000, 300'000};
    for (const size_t size : sizes) {
        const std::string key = "text" + std::to_string(size);
        Prefs::SetString(key, std::string(size, static_cast<char>('a' + size % 26)));
        Prefs::CommitFrame();
        // The same key rewritten shorter and longer moves its blocks between sizes.
        Prefs::SetString(key, std::string(size / 2, 'x'));
        Prefs::CommitFrame();
        Prefs::SetString(key, std::string(size, static_cast<char>('a' + size % 26)));
        Prefs::CommitFrame();
    }
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(dir_.Path()));
    for (const size_t size : sizes) {
        EXPECT_EQ(Prefs::GetString("text" + std::to_string(size)),
                  std::string(size, static_cast<char>('a' + size % 26)))
            << size;
    }
}

}  // namespace
}  // namespace engine
