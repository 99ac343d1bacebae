// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Home/GetStartedModel.h"

#include <QCoreApplication>

#include <utility>

namespace {

// Turns one State, four flags and a model name, into four fixed rows. No row is ever inserted or
// removed: setState() swaps the state and emits dataChanged for the rows it touches, and data()
// computes each role on demand from m_state and the texts table. The Step values double as row
// numbers and as indexes into that table, so the enum, the table and stepCount must keep the same
// order and length.
constexpr int stepCount = 4;

// The strings are only marked for translation here and are translated when data() reads them, so
// the table can stay constexpr.
struct StepText
{
    const char *icon;
    const char *title;
    const char *detail;
};

// The model step's detail names the model and is composed in detail().
constexpr std::array<StepText, stepCount> texts{{
    {"mic", QT_TRANSLATE_NOOP("Quenvo", "Allow the microphone"),
     QT_TRANSLATE_NOOP("Quenvo", "So Quenvo can hear you. Audio never leaves this computer.")},
    {"keyboard", QT_TRANSLATE_NOOP("Quenvo", "Allow Accessibility"),
     QT_TRANSLATE_NOOP("Quenvo", "To insert text and detect your global shortcut.")},
    {"arrow.down.circle", QT_TRANSLATE_NOOP("Quenvo", "Download the model"), nullptr},
    {"checkmark.seal", QT_TRANSLATE_NOOP("Quenvo", "Try your first dictation"),
     QT_TRANSLATE_NOOP("Quenvo", "Focus any text field, press your shortcut, and speak.")},
}};

QString detail(GetStartedModel::Step step, const QString &modelName)
{
    // The model step's entry holds a null detail, so it must not reach this lookup.
    if (step != GetStartedModel::Model)
        return QCoreApplication::translate("Quenvo", texts[step].detail);
    return QCoreApplication::translate("Quenvo", "%1 runs locally on this processor.",
                                       "%1 is the speech model's name; the model runs on this computer, not online")
        .arg(modelName);
}

} // namespace

void GetStartedModel::setState(const State &state)
{
    if (state == m_state)
        return;
    // The new state is stored before any signal goes out, because a view may call data() from
    // within dataChanged.
    const State old = std::exchange(m_state, state);
    for (int row = 0; row < stepCount; ++row) {
        const Step step = Step(row);
        const bool doneChanged = (step == Microphone && old.microphoneGranted != state.microphoneGranted)
                                 || (step == Accessibility && old.accessibilityGranted != state.accessibilityGranted)
                                 || (step == Model && old.modelReady != state.modelReady)
                                 || (step == FirstDictation && old.hasDictated != state.hasDictated);
        // A new model name alone touches only the model row (row 2), whose detail quotes it.
        const bool detailChanged = step == Model && old.modelName != state.modelName;
        // No roles are listed, which tells views that any of them may have changed: a done flag
        // moves both DoneRole and TrailingRole.
        if (doneChanged || detailChanged)
            Q_EMIT dataChanged(index(row), index(row));
    }
}

bool GetStartedModel::isDone(Step step) const
{
    switch (step) {
    case Microphone:
        return m_state.microphoneGranted;
    case Accessibility:
        return m_state.accessibilityGranted;
    case Model:
        return m_state.modelReady;
    case FirstDictation:
        return m_state.hasDictated;
    }
    // Reached only for a value outside the enum.
    return false;
}

int GetStartedModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is itself a row and has no children.
    return parent.isValid() ? 0 : stepCount;
}

QVariant GetStartedModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid, foreign and out-of-range indexes, which keeps the texts lookups below in
    // bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Step step = Step(index.row());
    const bool done = isDone(step);
    switch (role) {
    case StepRole:
        return step;
    case DoneRole:
        return done;
    case IconRole:
        return QString::fromLatin1(texts[step].icon);
    case TitleRole:
    case Qt::DisplayRole:
        return QCoreApplication::translate("Quenvo", texts[step].title);
    case DetailRole:
        return detail(step, m_state.modelName);
    case TrailingRole:
        // Done wins over the step: an unfinished FirstDictation gives ShortcutHint, a finished one
        // DoneChip like the other rows.
        return done ? DoneChip : step == FirstDictation ? ShortcutHint : SetUpButton;
    default:
        return {};
    }
}

QHash<int, QByteArray> GetStartedModel::roleNames() const
{
    return {{StepRole, "step"},   {DoneRole, "done"},     {IconRole, "icon"},
            {TitleRole, "title"}, {DetailRole, "detail"}, {TrailingRole, "trailing"}};
}
