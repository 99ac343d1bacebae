// SPDX-License-Identifier: GPL-3.0-or-later
// The composition root: the one place that picks the concrete services,
// each backed by the desktop's real parts (X11, AT-SPI, PulseAudio, SQLite).
#include "Core/AppEnvironment.h"
#include "Core/CueSound.h"
#include "Platform/AtSpi/AtSpiFocusInspector.h"
#include "Platform/Desktop/ActiveAppTracker.h"
#include "Platform/Desktop/Clipboard.h"
#include "Platform/Desktop/DesktopLayer.h"
#include "Platform/Desktop/HotkeyBackend.h"
#include "Platform/Desktop/KeySynth.h"
#include "Platform/Pulse/PulseSoundOutput.h"
#include "Services/History/SqliteHistoryStore.h"
#include "Services/Speech/LiveAudioCaptureService.h"
#include "Services/Polish/LivePolishModelManager.h"
#include "Services/Polish/LocalModelPolisher.h"
#include "Services/Speech/LiveModelManager.h"
#include "Services/Speech/LiveTranscriptionEngine.h"
#include "Services/Speech/LiveVADService.h"
#include "Services/System/ClipboardPasteInsertionService.h"
#include "Services/System/GlobalHotkeyService.h"
#include "Services/System/LivePermissionsService.h"
#include "Services/System/LiveProfileService.h"
#include "Services/System/StandardUpdateService.h"
#include "Services/Text/LiveTextEnhancer.h"

namespace {
// How long a borrowed clipboard is kept before the user's content returns.
constexpr double pasteboardRestoreDelay = 1.5;
} // namespace

std::shared_ptr<AppEnvironment> AppEnvironment::live(std::shared_ptr<SettingsStore> settings)
{
    auto models = std::make_shared<LiveModelManager>();
    auto engine = std::make_shared<LiveTranscriptionEngine>(models);
    auto audio = std::make_shared<LiveAudioCaptureService>();
    auto vad = std::make_shared<LiveVADService>();
    auto enhancer = std::make_shared<LiveTextEnhancer>(LocalModelPolisher::makeDefault);
    // The desktop's parts are those the start-up probe chose for this session.
    DesktopLayer &desktop = DesktopLayer::instance();
    auto insertion = std::make_shared<ClipboardPasteInsertionService>(
        desktop.makeActiveAppTracker(), std::make_unique<AtSpiFocusInspector>(), desktop.makeClipboard(),
        desktop.makePrimarySelection(), desktop.makeKeySynth(), pasteboardRestoreDelay);
    auto hotkeys = std::make_shared<GlobalHotkeyService>(desktop.makeHotkeyBackend());
    auto history = std::make_shared<SqliteHistoryStore>();
    auto profiles = std::make_shared<LiveProfileService>(*settings);
    auto permissions = std::make_shared<LivePermissionsService>();
    auto polishModels = std::make_shared<LivePolishModelManager>();
    auto updates = std::make_shared<StandardUpdateService>();
    // The cue sounds play through the desktop's sound server.
    CueSound::setOutput(std::make_shared<PulseSoundOutput>());
    return std::make_shared<AppEnvironment>(std::move(settings), engine, audio, vad, enhancer, insertion, hotkeys,
                                            history, profiles, permissions, models, polishModels, updates);
}
