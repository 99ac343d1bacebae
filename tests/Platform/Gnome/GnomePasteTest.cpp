// SPDX-License-Identifier: GPL-3.0-or-later
#include "GnomeFixture.h"

#include "Platform/AtSpi/AtSpiActiveAppTracker.h"
#include "Platform/AtSpi/FakeFocusInspector.h"
#include "Platform/Desktop/FakeClipboard.h"
#include "Platform/Portal/RemoteDesktopKeySynth.h"
#include "Services/System/ClipboardPasteInsertionService.h"
#include "Support/CoroTest.h"

#include <QProcess>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Text with characters outside any one keymap: it must arrive exactly.
const QString dictated = u"Grüße, naïve café — ✓ Ω 日本語 \"quoted\" ok"_s;

/// The clipboard as the entry holds it: GNOME lets only a focused window
/// own it, and the test's own X11 clipboard is not the session's. Quenvo
/// reaches GNOME's clipboard through XWayland, which this session lacks.
class EntryClipboard final : public FakeClipboard
{
public:
    explicit EntryClipboard(GtkEntry &entry) : m_entry(entry) {}
    bool writeText(const QString &text, bool transient) override
    {
        return FakeClipboard::writeText(text, transient) && m_entry.copy(text);
    }

private:
    GtkEntry &m_entry;
};

class GnomePasteTest : public GnomeFixture
{
protected:
    std::unique_ptr<ClipboardPasteInsertionService> makeService(GtkEntry &entry, EntryClipboard *&clipboard)
    {
        auto owned = std::make_unique<EntryClipboard>(entry);
        clipboard = owned.get();
        auto focus = std::make_unique<FakeFocusInspector>();
        focus->answer = FocusSecurity::unknown;
        return std::make_unique<ClipboardPasteInsertionService>(
            std::make_unique<AtSpiActiveAppTracker>(), std::move(focus), std::move(owned),
            std::make_unique<FakeClipboard>(), std::make_unique<RemoteDesktopKeySynth>(bus()), 0.3);
    }

    /// Answers the portal's consent dialog the way the user does, with
    /// "Allow remote interaction" ticked and Share, or with Cancel: a helper
    /// presses them over the accessibility bus while the paste waits.
    void answerConsent(bool share)
    {
        m_consent.setProcessEnvironment(m_gnome.environment());
        m_consent.setProcessChannelMode(QProcess::MergedChannels);
        m_consent.start(u"/usr/bin/python3"_s, {QStringLiteral(QUENVO_PORTAL_CONSENT), share ? u"share"_s : u"cancel"_s});
    }
    bool consentAnswered()
    {
        if (m_consent.state() != QProcess::NotRunning)
            m_consent.waitForFinished(5000);
        const bool done = m_consent.state() == QProcess::NotRunning && m_consent.exitStatus() == QProcess::NormalExit
            && m_consent.exitCode() == 0;
        if (!done)
            ADD_FAILURE() << m_consent.readAll().toStdString();
        return done;
    }

    QProcess m_consent;
};

} // namespace

TEST_F(GnomePasteTest, APasteAsksOnceLandsExactlyAndARefusalLeavesTheTextOnTheClipboard)
{
    GtkEntry entry(m_gnome);
    ASSERT_TRUE(focus(entry)) << entry.errors().toStdString();

    // The focused application, known through the accessibility bus.
    AtSpiActiveAppTracker tracker;
    std::optional<AppIdentity> active;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        active = tracker.activeApp();
        return active && active->pid == entry.pid();
    }, 10000));
    EXPECT_EQ(active->wmClass, u"quenvo-test-entry"_s); // its accessible name
    EXPECT_FALSE(active->displayName.isEmpty());
    EXPECT_FALSE(tracker.activate(*active)); // GNOME lets no one raise it

    // The first paste asks; the user shares.
    EntryClipboard *clipboard = nullptr;
    auto service = makeService(entry, clipboard);
    answerConsent(true);
    InsertionOutcome outcome = CoroTest::run(service->insert(dictated, InsertMode::directInsert), 30000);
    EXPECT_TRUE(consentAnswered());
    EXPECT_EQ(outcome, InsertionOutcome::pastedViaClipboard());
    EXPECT_TRUE(QTest::qWaitFor([&] { entry.read(); return entry.text() == dictated; }, 5000))
        << entry.text().toStdString();

    // The session stays: the next paste asks no one.
    outcome = CoroTest::run(service->insert(u" ✓"_s, InsertMode::directInsert), 5000);
    EXPECT_EQ(outcome, InsertionOutcome::pastedViaClipboard());
    EXPECT_TRUE(QTest::qWaitFor([&] { entry.read(); return entry.text() == dictated + u" ✓"_s; }, 5000))
        << entry.text().toStdString();

    // Another run whose user declines: the text waits on the clipboard.
    service.reset();
    auto declined = makeService(entry, clipboard);
    answerConsent(false);
    outcome = CoroTest::run(declined->insert(u"kept for later"_s, InsertMode::directInsert), 30000);
    EXPECT_TRUE(consentAnswered());
    EXPECT_EQ(outcome, InsertionOutcome::copiedToClipboard());
    EXPECT_EQ(clipboard->text(), u"kept for later"_s);
    QTest::qWait(500);
    entry.read();
    EXPECT_EQ(entry.text(), dictated + u" ✓"_s); // nothing pasted
}
