/*
 * Checks that a failed load and a failed lookup both throw an Error whose text names what was
 * sought.
 */
#include "engine/core/SharedLibrary.h"
#include "engine/core/Error.h"

#include <gmock/gmock.h>

namespace qx::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(SharedLibraryTest, AMissingLibraryOrFunctionIsAnErrorThatNamesIt) {
    EXPECT_THAT([] { SharedLibrary("libqx-none-such.so.1"); },
                ThrowsMessage<Error>(AllOf(HasSubstr("libqx-none-such.so.1"), HasSubstr("installed"))));
    const SharedLibrary math("libm.so.6");
    // A lookup that succeeds shows that the failure below is due to the name, not to the library.
    EXPECT_NE(math.Symbol("cos"), nullptr);
    EXPECT_THAT([&] { math.Symbol("qx_none_such"); },
                ThrowsMessage<Error>(AllOf(HasSubstr("qx_none_such"), HasSubstr("libm.so.6"))));
}

} // namespace
} // namespace qx::test
