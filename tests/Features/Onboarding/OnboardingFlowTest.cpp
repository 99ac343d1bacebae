// SPDX-License-Identifier: GPL-3.0-or-later
// The flow around the pages: moving through the seven steps, the forward
// button's wording and warning on the permission steps, the header's
// counter and capsules, and finishing.
#include "OnboardingFixture.h"

#include "Features/Onboarding/OnboardingViewModel.h"

#include <QSignalSpy>

namespace {

// Walks the onboarding view model through its seven steps, counted from 0, and checks what the
// header and footer show on the way. The flow is wired to the fixture's coordinator, so its
// wording follows the permissions the test sets, and goNext() on the last step finishes onboarding
// through that coordinator. The goTo() helper moves forward alone and needs a step from 0 to 6:
// the flow stays at 6 once it is there, so a higher target would loop forever.
class OnboardingFlowTest : public OnboardingFixture
{
protected:
    OnboardingFlowTest() { flow.setCoordinator(&coordinator()); }

    void goTo(int step)
    {
        while (flow.step() < step)
            flow.goNext();
    }

    OnboardingViewModel flow;
};

} // namespace

TEST_F(OnboardingFlowTest, ContinueAndBackWalkTheStepsInOrderWithoutWrappingOrSkipping)
{
    EXPECT_EQ(flow.step(), 0);
    EXPECT_FALSE(flow.canGoBack());
    // The lower end: no wrapping round to the last page.
    flow.goBack();
    EXPECT_EQ(flow.step(), 0) << "Back does nothing on the first page";

    const QStringList titles{u"Welcome"_s, u"Microphone"_s, u"Accessibility"_s, u"Language"_s,
                             u"Hotkey"_s,  u"Download"_s,   u"Try it"_s};
    for (int step = 0; step < 7; ++step) {
        EXPECT_EQ(flow.step(), step);
        EXPECT_EQ(flow.stepTitle(), titles[step]);
        EXPECT_FALSE(flow.goingBack());
        // Six moves for seven pages. A seventh goNext() would finish onboarding, and the last
        // check of this test would fail.
        if (step < 6)
            flow.goNext();
    }
    EXPECT_TRUE(flow.isLastStep());
    // Steps count from 0 inside and from 1 in what is shown, so index 6 reads as step 7.
    EXPECT_EQ(flow.counterAccessibleName(), u"Step 7 of 7, Try it"_s);
    EXPECT_EQ(flow.stepNumberText(), u"7"_s);
    EXPECT_EQ(flow.progressAccessibleName(), u"Step 7 of 7: Try it"_s);

    flow.goBack();
    EXPECT_EQ(flow.step(), 5);
    EXPECT_TRUE(flow.goingBack());
    flow.goNext();
    EXPECT_FALSE(flow.goingBack()) << "the direction follows the last move";
    EXPECT_FALSE(settings().hasCompletedOnboarding()) << "reaching the last page finishes nothing";
}

TEST_F(OnboardingFlowTest, OnlyThePermissionStepsOfferASkipWithTheirOwnWarningWhileNotGranted)
{
    struct Case
    {
        int step;
        // No value means the permissions service has no entry for the microphone at all; the page
        // must treat that like any other state short of granted.
        std::optional<PermissionStatus> microphone, accessibility;
        const char *title;
        const char *warning;
    };
    using S = PermissionStatus;
    // Each permission step looks at its own permission: step 2 offers Continue with the microphone
    // denied, and step 1 with accessibility denied. The other steps ignore both.
    const Case cases[] = {
        {1, std::nullopt, S::granted, "Skip for now", "Dictation needs microphone access"},
        {1, S::denied, S::granted, "Skip for now", "Dictation needs microphone access"},
        {1, S::notDetermined, S::granted, "Skip for now", "Dictation needs microphone access"},
        {1, S::restricted, S::granted, "Skip for now", "Dictation needs microphone access"},
        {1, S::granted, S::denied, "Continue", ""},
        {2, S::granted, S::notDetermined, "Skip for now", "Text won't insert without Accessibility"},
        {2, S::denied, S::granted, "Continue", ""},
        {0, S::denied, S::denied, "Continue", ""},
        {3, S::denied, S::denied, "Continue", ""},
        {5, S::denied, S::denied, "Continue", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.step);
        // Without this, the microphone entry of the row before would remain in a row that wants
        // none.
        OnboardingFixture::permissions->canned.clear();
        if (c.microphone)
            OnboardingFixture::permissions->canned.insert(PermissionKind::microphone, *c.microphone);
        OnboardingFixture::permissions->canned.insert(PermissionKind::accessibility, *c.accessibility);
        coordinator().refreshPermissions();
        // A new flow per row starts at step 0. The rows also go to lower steps, from 2 to 0 for
        // example, which going forward on a shared flow can't reach.
        OnboardingViewModel fresh;
        fresh.setCoordinator(&coordinator());
        while (fresh.step() < c.step)
            fresh.goNext();
        EXPECT_EQ(fresh.continueTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(fresh.skipWarning(), QString::fromUtf8(c.warning));
        EXPECT_EQ(fresh.continueAccessibleName(),
                  fresh.continueTitle() == u"Continue"_s ? u"Continue to next step"_s : u"Skip this step and continue"_s);
    }
}

TEST_F(OnboardingFlowTest, AGrantWhileThePageShowsTurnsTheSkipIntoContinue)
{
    grant(PermissionKind::accessibility, PermissionStatus::denied);
    goTo(2);
    ASSERT_EQ(flow.continueTitle(), u"Skip for now"_s);
    // Attached after the moves to step 2, so their change signals don't count towards the one
    // expected from the grant.
    QSignalSpy changed(&flow, &OnboardingViewModel::changed);
    permissions->changeTo(PermissionKind::accessibility, PermissionStatus::granted);
    coordinator().refreshPermissions(); // the monitor's next check
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(flow.continueTitle(), u"Continue"_s);
    EXPECT_TRUE(flow.skipWarning().isEmpty());
}

TEST_F(OnboardingFlowTest, TheCapsulesShowDoneCurrentAndAheadSteps)
{
    // Joins the state of each capsule into one line, so a single comparison covers the whole row.
    // A capsule's state follows from its index: below the current step is done, equal is current,
    // above is ahead.
    auto fills = [&] {
        QStringList out;
        for (int i = 0; i < flow.stepCount(); ++i)
            out << flow.capsuleFill(i);
        return out.join(u' ');
    };
    EXPECT_EQ(fills(), u"current ahead ahead ahead ahead ahead ahead"_s);
    goTo(6);
    EXPECT_EQ(fills(), u"done done done done done done current"_s);
}

TEST_F(OnboardingFlowTest, StartDictatingOnTheLastStepCompletesOnboardingAndClosesItsWindow)
{
    QStringList dismissed;
    coordinator().setDismissWindowAction([&](const QString &id) { dismissed << id; });
    goTo(6);
    EXPECT_EQ(flow.continueTitle(), u"Start Dictating"_s);
    EXPECT_EQ(flow.continueSymbol(), u"checkmark"_s);
    EXPECT_EQ(flow.continueAccessibleName(), u"Finish setup and start using Quenvo"_s);
    EXPECT_TRUE(flow.skipWarning().isEmpty());

    // On step 6 the same call that otherwise moves forward completes onboarding instead; the step
    // stays at 6.
    flow.goNext();
    // Finishing goes on in the event loop, so events are processed before the results are read.
    settle();
    EXPECT_TRUE(settings().hasCompletedOnboarding());
    EXPECT_EQ(dismissed, QStringList{u"onboarding"_s});
    EXPECT_EQ(flow.step(), 6);
    // Finishing starts the model's download; it ends before the test does,
    // or its coroutines stay parked on the test's clock past the test.
    app.clock.advance(std::chrono::seconds(10));
    // Advancing the clock ends the download's ten-second wait; this lets the coroutines behind it
    // run to their end.
    settle();
    EXPECT_EQ(models->downloads.size(), 1);
}
