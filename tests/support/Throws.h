#pragma once

#include <gmock/gmock.h>

/// Expects the statement to throw an error whose message holds the text.
#define EXPECT_FAILS(statement, text)                                                                                  \
    EXPECT_THAT([&] { statement; }, ::testing::ThrowsMessage<std::exception>(::testing::HasSubstr(text)))
