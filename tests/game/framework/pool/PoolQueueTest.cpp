#include "game/framework/pool/PoolQueue.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Tavo::Corrin::PoolQueue;

std::vector<int> Contents(const PoolQueue<int>& queue) {
    return {queue.begin(), queue.end()};
}

// A pool takes from the front and gives back at the back, so its items go round the ring;
// growing while the ring has wrapped must keep them in order.
TEST(PoolQueueTest, ItemsLeaveInTheOrderTheyCameAcrossWrapsAndGrowth) {
    PoolQueue<int> queue;
    for (int i = 0; i < 16; ++i) {
        queue.push_back(i);
    }
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(queue.front(), i);
        queue.pop_front();
        queue.push_back(16 + i);  // wraps round the ring of 16
    }
    queue.push_back(26);  // the 17th item grows the ring while wrapped
    std::vector<int> expected;
    for (int i = 10; i <= 26; ++i) {
        expected.push_back(i);
    }
    EXPECT_EQ(Contents(queue), expected);
    while (!queue.empty()) {
        EXPECT_EQ(queue.front(), expected.front());
        expected.erase(expected.begin());
        queue.pop_front();
    }
    EXPECT_EQ(queue.size(), 0u);
}

}  // namespace
