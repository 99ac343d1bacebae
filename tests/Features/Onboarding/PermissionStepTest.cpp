// SPDX-License-Identifier: GPL-3.0-or-later
// The microphone and Accessibility steps: what each state shows, in Linux's
// terms (no sound server, no microphone, accessibility off, no X11), the
// request and the desktop setting.
#include "OnboardingFixture.h"

#include "Features/Onboarding/PermissionStepModel.h"

namespace {

// Runs one PermissionStepModel through scripted permission answers and checks the texts and flags
// it derives from them. The answers start in the permissions fake and reach the model through the
// coordinator, so a test sets them first, has the coordinator take them in, and then reads the
// step. step() connects the model and picks its kind. Both kinds share that one model, so a switch
// of kind shows in every reference taken earlier.
class PermissionStepTest : public OnboardingFixture
{
protected:
    PermissionStepModel &step(const QString &kind)
    {
        model.setCoordinator(&coordinator());
        model.setKind(kind);
        return model;
    }

    PermissionStepModel model;
};

} // namespace

TEST_F(PermissionStepTest, EachMicrophoneStateNamesWhatIsMissingAndWhatFixesIt)
{
    struct Case
    {
        std::optional<PermissionStatus> status;
        const char *pill;
        const char *tint;
        const char *settingsButton;
        const char *noteStart;
    };
    using S = PermissionStatus;
    const Case cases[] = {
        {S::granted, "Granted", "success", "", ""},
        {S::denied, "No sound server", "danger", "", "No sound server is running. Start it with"},
        {S::restricted, "No microphone", "danger", "Open Sound Settings", "Your sound server lists no microphone."},
        {std::nullopt, "Not yet granted", "inkSecondary", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pill);
        // Emptied for each row, so the std::nullopt row has no microphone entry at all rather than
        // the status left by the row before it.
        permissions->canned.clear();
        if (c.status)
            permissions->canned.insert(PermissionKind::microphone, *c.status);
        // The coordinator must read the canned answers again before the step's texts are compared
        // with this row.
        coordinator().refreshPermissions();
        PermissionStepModel &mic = step(u"microphone"_s);
        EXPECT_EQ(mic.pillText(), QString::fromUtf8(c.pill));
        EXPECT_EQ(mic.pillTint(), QString::fromUtf8(c.tint));
        // An empty optional never equals an enumerator, so the std::nullopt row expects false here
        // and for granted() below.
        EXPECT_EQ(mic.pillFilled(), c.status == S::granted) << "only a granted pill is filled";
        EXPECT_EQ(mic.pillAccessibleName(), u"Permission status: "_s + mic.pillText());
        EXPECT_EQ(mic.settingsTitle(), QString::fromUtf8(c.settingsButton));
        // A null note "starts" with no empty text, so an empty start is only checked by emptiness.
        EXPECT_EQ(mic.note().isEmpty(), QByteArray(c.noteStart).isEmpty());
        if (*c.noteStart) {
            EXPECT_TRUE(mic.note().startsWith(QString::fromUtf8(c.noteStart))) << mic.note().toStdString();
        }
        EXPECT_EQ(mic.granted(), c.status == S::granted);
    }
}

TEST_F(PermissionStepTest, AccessibilityOffOffersItsSettingsAndNoteInEveryStateButGranted)
{
    // Granted comes last on purpose: the checks after the loop read the model as this final round
    // leaves it.
    for (PermissionStatus status : {PermissionStatus::denied, PermissionStatus::notDetermined,
                                    PermissionStatus::restricted, PermissionStatus::granted}) {
        SCOPED_TRACE(rawValue(status).toStdString());
        grant(PermissionKind::accessibility, status);
        PermissionStepModel &access = step(u"accessibility"_s);
        const bool granted = status == PermissionStatus::granted;
        EXPECT_EQ(access.settingsTitle().isEmpty(), granted);
        EXPECT_EQ(access.note().isEmpty(), granted);
        EXPECT_EQ(access.requestTitle(), u"Request Access"_s);
    }
    // The model is the object that access referred to, still on the accessibility kind.
    EXPECT_EQ(model.grantedMessage(), u"Accessibility enabled — Quenvo can type for you."_s);

    model.openSettings();
    // Comparing the whole list also proves that nothing else was opened during the loop.
    EXPECT_EQ(permissions->opened, QList{PermissionKind::accessibility});
}

TEST_F(PermissionStepTest, TheAccessibilityStepSaysWhenThisSessionCannotTakeGlobalShortcuts)
{
    grant(PermissionKind::accessibility, PermissionStatus::granted);
    grant(PermissionKind::inputMonitoring, PermissionStatus::granted);
    EXPECT_TRUE(step(u"accessibility"_s).shortcutsNote().isEmpty());
    // Accessibility stays granted, so only the change of input monitoring can bring the note up.
    grant(PermissionKind::inputMonitoring, PermissionStatus::denied);
    EXPECT_TRUE(model.shortcutsNote().contains(u"X11"_s)) << model.shortcutsNote().toStdString();
    // Input monitoring is still denied here, so the note is empty because of the step's kind and
    // not because of the status.
    EXPECT_TRUE(step(u"microphone"_s).shortcutsNote().isEmpty()) << "the microphone step does not say it";
}

TEST_F(PermissionStepTest, ARequestDisablesItsButtonUntilTheCoordinatorStoredTheAnswer)
{
    // Restricted is the state that offers a settings button, which lets the test see that the
    // button survives a pending request.
    grant(PermissionKind::microphone, PermissionStatus::restricted);
    PermissionStepModel &mic = step(u"microphone"_s);
    // Holds the answer back for one second of the test clock, so the pending state can be checked
    // before the answer arrives.
    permissions->delay = std::chrono::seconds(1);
    permissions->requestAnswer = PermissionStatus::granted;
    mic.request();
    EXPECT_TRUE(mic.isRequesting());
    EXPECT_EQ(mic.requestTitle(), u"Requesting…"_s);
    EXPECT_EQ(mic.settingsTitle(), u"Open Sound Settings"_s) << "the settings button stays";
    mic.request(); // a second press while pending does nothing
    // The delay has to run out on the test clock, and settle() has to follow, before the stored
    // answer can be checked.
    app.clock.advance(std::chrono::seconds(1));
    settle();
    EXPECT_FALSE(mic.isRequesting());
    EXPECT_EQ(mic.requestTitle(), u"Allow Microphone"_s);
    // One entry after two calls of request(): the second press never reached the permission
    // service.
    EXPECT_EQ(permissions->requested, QList{PermissionKind::microphone});
    EXPECT_TRUE(mic.granted()) << "the stored answer re-renders the page";
    EXPECT_EQ(mic.grantedMessage(), u"Microphone access granted — you're all set."_s);
}

TEST_F(PermissionStepTest, AnUnknownKindIsIgnored)
{
    PermissionStepModel &mic = step(u"microphone"_s);
    // inputMonitoring is a real PermissionKind, yet it has no step of its own, so a name that
    // matches an enumerator is not enough to be accepted.
    mic.setKind(u"inputMonitoring"_s);
    mic.setKind(u"camera"_s);
    EXPECT_EQ(mic.kind(), u"microphone"_s);
}
