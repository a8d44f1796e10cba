#pragma once

#include <gtest/gtest.h>

#include <stdexcept>

// A call the program must never make (quiz/contract.h): a debug build stops with "Programmfehler"
// on the standard error output, a release build refuses the call with std::logic_error.
#define EXPECT_PROGRAMMING_FAULT(statement)                                                        \
    EXPECT_DEBUG_DEATH(EXPECT_THROW(statement, std::logic_error), "Programmfehler")
