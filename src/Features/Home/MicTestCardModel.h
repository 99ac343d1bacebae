// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Features/Main/CoordinatorBoundModel.h"
#include <QString>
#include <QtQmlIntegration>


/// The microphone test card of the home page: whether the coordinator's
/// microphone test runs, the texts of the card's two forms and how far the
/// level bar is filled. The test itself belongs to the coordinator; the card
/// keeps nothing, so a test left running while another page was shown is
/// still shown when the page comes back.
class MicTestCardModel : public CoordinatorBoundModel
{
    Q_OBJECT
    QML_ELEMENT
    /// The test runs.
    Q_PROPERTY(bool testing READ testing NOTIFY testingChanged)
    /// The card's symbol: "mic.fill" while testing, "mic" otherwise.
    Q_PROPERTY(QString symbol READ symbol NOTIFY testingChanged)
    /// The line under the title.
    Q_PROPERTY(QString caption READ caption NOTIFY testingChanged)
    /// The button's title: "Stop" while testing, "Test" otherwise.
    Q_PROPERTY(QString buttonTitle READ buttonTitle NOTIFY testingChanged)
    /// The part of the level bar to fill, 0 to 1: the latest peak × 2.5, so a
    /// peak of 0.4 or more fills it.
    Q_PROPERTY(double levelFraction READ levelFraction NOTIFY levelFractionChanged)

public:
    using CoordinatorBoundModel::CoordinatorBoundModel;

    bool testing() const;
    QString symbol() const;
    QString caption() const;
    QString buttonTitle() const;
    double levelFraction() const;

    /// The fill of the level bar for a peak level: min(peak × 2.5, 1); a
    /// level that is not a positive number fills nothing.
    static double fillFraction(double peak);

    /// Stops the test when it runs, else starts it, deciding from the
    /// coordinator's state when the task runs.
    Q_INVOKABLE void toggle();

Q_SIGNALS:
    void testingChanged();
    void levelFractionChanged();

protected:
    void follow(AppCoordinator *coordinator) override;
};
