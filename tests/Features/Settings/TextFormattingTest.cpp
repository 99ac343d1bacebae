// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFixture.h"

#include "Features/Settings/FormattingSwitchModel.h"

#include <QAbstractItemModelTester>

using namespace Qt::StringLiterals;

namespace {

// Checks the list model behind the formatting switches, reading its rows through roles as a view
// would and the saved options through a second store over the same file. This helper gathers the
// on states in row order: capitalization, punctuation, numbers, filler words.
QList<bool> values(const FormattingSwitchModel &model)
{
    QList<bool> result;
    for (int row = 0; row < model.rowCount(); ++row)
        result << model.data(model.index(row), FormattingSwitchModel::IsOnRole).toBool();
    return result;
}

} // namespace

using TextFormattingSwitches = SettingsFixture;

TEST_F(TextFormattingSwitches, RowsShowTheDefaultsAndEachSwitchWritesOnlyItsField)
{
    FormattingSwitchModel model;
    // Attached before the settings are set, so it also watches the model's reaction to them; a
    // breach of the item model rules ends the test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setSettings(settings.get());
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.data(model.index(2), FormattingSwitchModel::TitleRole).toString(), u"Number formatting"_s);
    EXPECT_EQ(model.data(model.index(3), FormattingSwitchModel::HelpRole).toString(),
              u"Drop “um”, “uh” and similar disfluencies."_s);
    EXPECT_EQ(model.data(model.index(0), FormattingSwitchModel::SymbolRole).toString(), u"textformat"_s);
    EXPECT_EQ(values(model), (QList<bool>{true, true, false, false}));

    // The steps add up: each expected list is the previous one with a single row changed, so a
    // write that touched another field would show.
    const struct { int row; bool on; QList<bool> expected; } steps[] = {
        {2, true, {true, true, true, false}},
        {0, false, {false, true, true, false}},
        {3, true, {false, true, true, true}},
        {1, false, {false, false, true, true}},
    };
    for (const auto &step : steps) {
        model.setOn(step.row, step.on);
        EXPECT_EQ(values(model), step.expected);
        const FormattingOptions saved = open()->formatting();
        EXPECT_EQ((QList<bool>{saved.smartCapitalization, saved.punctuationCleanup, saved.numberFormatting,
                               saved.fillerWordRemoval}),
                  step.expected);
    }
    model.setOn(7, true); // out of range: nothing
    EXPECT_EQ(values(model), steps[3].expected);
}
