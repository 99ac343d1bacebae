// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Home/MicTestCardModel.h"

#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Runtime/Tasks.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Connects the microphone test card to the coordinator's microphone test. State comes in through
// follow(), which passes the coordinator's change signals on so that QML reads the getters again;
// a button press goes out through toggle(), which detaches this task. The task takes a QPointer by
// value, so its frame holds a weak copy of its own and does not need the card to live on.
QCoro::Task<> toggleTest(QPointer<AppCoordinator> coordinator)
{
    if (!coordinator)
        co_return;
    if (coordinator->isMicTesting())
        co_await coordinator->stopMicTest();
    else
        co_await coordinator->startMicTest();
}

} // namespace

void MicTestCardModel::follow(AppCoordinator *coordinator)
{
    if (coordinator) {
        connect(coordinator, &AppCoordinator::isMicTestingChanged, this, &MicTestCardModel::testingChanged);
        connect(coordinator, &AppCoordinator::audioLevelChanged, this, &MicTestCardModel::levelFractionChanged);
    }
    // Emitted for a null coordinator too: testing() then gives false and levelFraction() 0.0, and
    // QML has to read them again.
    Q_EMIT testingChanged();
    Q_EMIT levelFractionChanged();
}

bool MicTestCardModel::testing() const
{
    return m_coordinator && m_coordinator->isMicTesting();
}

QString MicTestCardModel::symbol() const
{
    return testing() ? QStringLiteral("mic.fill") : QStringLiteral("mic");
}

QString MicTestCardModel::caption() const
{
    return testing() ? QCoreApplication::translate("Quenvo", "Speak — the bar should move.")
                     : QCoreApplication::translate("Quenvo", "Confirm Quenvo can hear you before dictating.");
}

QString MicTestCardModel::buttonTitle() const
{
    return testing() ? QCoreApplication::translate("Quenvo", "Stop") : QCoreApplication::translate("Quenvo", "Test");
}

double MicTestCardModel::levelFraction() const
{
    return m_coordinator ? fillFraction(m_coordinator->audioLevel().peak) : 0.0;
}

double MicTestCardModel::fillFraction(double peak)
{
    // NaN fails every comparison and so fills nothing.
    if (!(peak > 0.0))
        return 0.0;
    // A peak of 0.2 fills half the bar (0.2 × 2.5 = 0.5); a peak of 0.8 gives 2.0 and is held at
    // 1.
    return std::min(peak * 2.5, 1.0);
}

void MicTestCardModel::toggle()
{
    Tasks::detach(toggleTest(m_coordinator), QStringLiteral("microphone test button"));
}
