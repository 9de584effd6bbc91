#include "engine/net/Outbox.h"

#include <gtest/gtest.h>

namespace qx::test {

// Bursts wrap the ring and make it grow while the front is being written, which must stay where it is.
TEST(OutboxTest, KeepsOrderAndTheFrontInPlaceThroughBursts) {
    Outbox outbox;
    std::vector<std::string> pushed, popped;
    for (const int burst : {1, 3, 20, 5, 40, 2, 0}) {
        for (int i = 0; i < burst; ++i) {
            pushed.push_back(std::to_string(pushed.size()) + std::string(i % 3 * 50, '.')); // Short ones too.
            const char* front = outbox.IsEmpty() ? nullptr : outbox.Front().data();
            outbox.Push(pushed.back());
            EXPECT_TRUE(!front || outbox.Front().data() == front);
        }
        for (int i = 0; i <= burst / 2 && !outbox.IsEmpty(); ++i, outbox.Pop())
            popped.push_back(outbox.Front());
    }
    for (; !outbox.IsEmpty(); outbox.Pop())
        popped.push_back(outbox.Front());
    EXPECT_EQ(popped, pushed);
}

} // namespace qx::test
