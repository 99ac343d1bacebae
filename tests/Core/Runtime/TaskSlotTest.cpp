// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Runtime/TaskSlot.h"
#include "Core/Runtime/Tasks.h"
#include "Support/CoroTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

// Checks that a TaskSlot keeps at most one live stop token: renew(), cancel() and destruction each
// stop the one handed out before. A detached task's exception must also not reach the caller.
TEST(TaskSlotTest, RenewStopsThePreviousTaskAndDestructionStopsTheLast)
{
    auto slot = std::make_unique<TaskSlot>();
    EXPECT_FALSE(slot->isActive());
    // A slot that was never renewed hands out an already stopped token, so work started with it
    // ends at once.
    EXPECT_TRUE(slot->token().stop_requested());
    const std::stop_token first = slot->renew();
    EXPECT_TRUE(slot->isActive());
    const std::stop_token second = slot->renew();
    EXPECT_TRUE(first.stop_requested());
    EXPECT_FALSE(second.stop_requested());
    slot->cancel();
    EXPECT_TRUE(second.stop_requested());
    EXPECT_FALSE(slot->isActive());
    const std::stop_token third = slot->renew();
    slot.reset();
    EXPECT_TRUE(third.stop_requested());
}

TEST(TasksTest, DetachedTaskRunsAndItsExceptionIsContained)
{
    bool ran = false;
    // The flag is a parameter because the temporary lambda, and any capture with it, dies at the
    // end of this statement.
    Tasks::detach([](bool &flag) -> QCoro::Task<int> {
        flag = true;
        throw std::runtime_error("boom");
        co_return 0;
    }(ran), QStringLiteral("test task"));
    EXPECT_TRUE(ran);
}
