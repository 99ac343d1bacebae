// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QtQmlIntegration>

#include <array>

/// The four steps of a first setup, always all four, in order: microphone
/// access, Accessibility access, the speech model, a first dictation. The
/// home page's view model tells it what is done; the model only turns that
/// into rows and says which trailing control each row shows.
class GetStartedModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The home page's view model owns its checklist.")

public:
    enum Step { Microphone, Accessibility, Model, FirstDictation };
    Q_ENUM(Step)

    /// What a row shows at its end.
    enum Trailing {
        /// The "Done" chip.
        DoneChip,
        /// A "Set up" button that runs the step's action.
        SetUpButton,
        /// The shortcut to press (the first dictation has no action).
        ShortcutHint,
    };
    Q_ENUM(Trailing)

    enum Role {
        /// The row's Step.
        StepRole = Qt::UserRole + 1,
        /// Whether the step is done.
        DoneRole,
        /// The badge symbol's name.
        IconRole,
        /// The row's title, localised.
        TitleRole,
        /// The row's detail, localised.
        DetailRole,
        /// The row's Trailing control.
        TrailingRole,
    };
    Q_ENUM(Role)

    /// What the rows are computed from.
    struct State
    {
        bool microphoneGranted = false;
        bool accessibilityGranted = false;
        bool modelReady = false;
        bool hasDictated = false;
        /// The display name of the model the detail of the model step names.
        QString modelName;

        friend bool operator==(const State &, const State &) = default;
    };

    using QAbstractListModel::QAbstractListModel;

    /// Takes a new state; rows whose data changed are reported changed.
    void setState(const State &state);
    const State &state() const { return m_state; }

    /// Whether `step` is done in the current state.
    bool isDone(Step step) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    State m_state;
};
