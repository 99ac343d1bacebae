// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Mocks/MockEnvironment.h"

#include "Core/AppEnvironment.h"
#include "Core/Mocks/MockAudioCaptureService.h"
#include "Core/Mocks/MockHistoryStore.h"
#include "Core/Mocks/MockHotkeyService.h"
#include "Core/Mocks/MockInsertionService.h"
#include "Core/Mocks/MockModelManager.h"
#include "Core/Mocks/MockPermissionsService.h"
#include "Core/Mocks/MockPolishModelManager.h"
#include "Core/Mocks/MockProfileService.h"
#include "Core/Mocks/MockTextEnhancer.h"
#include "Core/Mocks/MockTranscriptionEngine.h"
#include "Core/Mocks/MockUpdateService.h"
#include "Core/Mocks/MockVADService.h"

// Builds a complete environment from mocks, passing them in the order the AppEnvironment
// constructor takes them. Each call creates new mocks, so two environments share state only
// through a settings store that the caller hands to both. `seeded` reaches just the history store
// and the permissions service; the other mocks start the same either way. The settings pointer is
// moved on, and the caller keeps its own copy if it needs one.
std::shared_ptr<AppEnvironment> MockEnvironment::make(std::shared_ptr<SettingsStore> settings, bool seeded)
{
    return std::make_shared<AppEnvironment>(
        std::move(settings), std::make_shared<MockTranscriptionEngine>(), std::make_shared<MockAudioCaptureService>(),
        std::make_shared<MockVADService>(), std::make_shared<MockTextEnhancer>(),
        std::make_shared<MockInsertionService>(), std::make_shared<MockHotkeyService>(),
        std::make_shared<MockHistoryStore>(seeded), std::make_shared<MockProfileService>(),
        std::make_shared<MockPermissionsService>(seeded), std::make_shared<MockModelManager>(),
        std::make_shared<MockPolishModelManager>(), std::make_shared<MockUpdateService>());
}
