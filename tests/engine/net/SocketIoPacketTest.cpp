#include "engine/net/SocketIoPacket.h"

#include "support/Throws.h"

namespace qx::test {

// One packet read after another into the same room gives what a fresh one gives: nothing of the last one lingers.
TEST(SocketIoPacketTest, ReadingAgainLeavesNothingOfTheLastPacket) {
    SocketIoPacket packet;
    for (const char* text : {R"(51-/chat,7["push",{"_placeholder":true,"num":0}])", R"(2["push",1])", "3", "0/admin,",
                             R"(61-12[{"_placeholder":true,"num":0}])", R"(2/x,["name"])", "1"}) {
        SCOPED_TRACE(text);
        const SocketIoPacket fresh = SocketIoPacket::Parse(text);
        packet.Read(text);
        if (packet.attachmentCount > 0)
            packet.Attach("bytes");
        EXPECT_EQ(packet.kind, fresh.kind);
        EXPECT_EQ(packet.nameSpace, fresh.nameSpace);
        EXPECT_EQ(packet.id, fresh.id);
        EXPECT_EQ(packet.eventName, fresh.eventName);
        EXPECT_EQ(packet.json, fresh.json);
        EXPECT_EQ(packet.attachments.size(), fresh.attachmentCount);
    }
    EXPECT_FAILS(packet.Read("9"), "no known kind");
}

} // namespace qx::test
