// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Coordinator/LastingProblem.h"

#include "Core/Contracts/HotkeyError.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

// Turns the recorded problems into the one sentence to show. describe takes the first that
// applies, in the order microphone, model install, taken shortcuts, so a microphone problem hides
// a taken shortcut until it is solved.
QString LastingProblem::microphoneMessage(const QString &remedy)
{
    return u"Microphone access is needed to dictate. "_s
        + (remedy.isEmpty() ? u"Check your desktop's sound settings, then try again."_s : remedy);
}

QString LastingProblem::modelFailureMessage(const QString &model, const QString &reason)
{
    // The arg call with two values fills both places in one pass, so a "%2" inside the model name
    // stays as text; chained calls would replace it.
    return QCoreApplication::translate("Quenvo", "The %1 model couldn't be installed: %2",
                                       "Status and banner when the dictation model's install failed. %1 is the model "
                                       "name, %2 the reason.")
        .arg(model, reason);
}

std::optional<QString> LastingProblem::describe() const
{
    // Not yet asked is no problem: the first start asks.
    if (microphone != PermissionStatus::granted && microphone != PermissionStatus::notDetermined)
        return microphoneMessage(microphoneRemedy);
    if (modelFailure)
        return modelFailureMessage(modelFailure->first, modelFailure->second);
    if (!takenCombos.isEmpty())
        return HotkeyError::combinationUnavailable(takenCombos).localizedDescription();
    return std::nullopt;
}
