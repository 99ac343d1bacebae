// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Desktop/RunningApplications.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The row without an identifier goes, and of the two Mail rows the first stays, with its icon. An
// empty name is filled in from the identifier, so xterm is sorted as "xterm", before "zed".
TEST(RunningApplications, TidyDropsNamelessRepeatsAndSortsByNameWithoutCase)
{
    const QList<RunningApp> raw{
        {u"org.example.Zed"_s, u"zed"_s, {}},
        {u""_s, u"No identifier"_s, {}},
        {u"org.example.Mail"_s, u"Mail"_s, u"/icons/mail.png"_s},
        {u"xterm"_s, u""_s, {}},
        {u"org.example.Mail"_s, u"Mail (second window)"_s, {}},
        {u"org.example.Alpha"_s, u"Alpha"_s, {}},
        {u"org.example.Atlas"_s, u"alpha"_s, {}}, // equal names keep their order
    };
    // Alpha and alpha count as equal, so only a stable sort keeps them in this order.
    const QList<RunningApp> expected{
        {u"org.example.Alpha"_s, u"Alpha"_s, {}},
        {u"org.example.Atlas"_s, u"alpha"_s, {}},
        {u"org.example.Mail"_s, u"Mail"_s, u"/icons/mail.png"_s},
        {u"xterm"_s, u"xterm"_s, {}},
        {u"org.example.Zed"_s, u"zed"_s, {}},
    };
    EXPECT_EQ(RunningApplications::tidy(raw), expected);
}
