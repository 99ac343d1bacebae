// SPDX-License-Identifier: GPL-3.0-or-later
// Every contract header stands on its own and declares an interface.
#include "Core/Contracts/AudioCaptureServiceProtocol.h"
#include "Core/Contracts/HistoryStoreProtocol.h"
#include "Core/Contracts/HotkeyServiceProtocol.h"
#include "Core/Contracts/InsertionServiceProtocol.h"
#include "Core/Contracts/ModelManagerProtocol.h"
#include "Core/Contracts/PermissionsServiceProtocol.h"
#include "Core/Contracts/PolishModelManaging.h"
#include "Core/Contracts/ProfileServiceProtocol.h"
#include "Core/Contracts/TextEnhancerProtocol.h"
#include "Core/Contracts/TranscriptionEngineProtocol.h"
#include "Core/Contracts/UpdateServiceProtocol.h"
#include "Core/Contracts/VADServiceProtocol.h"

#include <type_traits>

// Checks at compile time that the twelve contract types are abstract, so none can be created
// without an implementation. A type passes while at least one pure virtual function is left in it;
// giving the last one a body stops the build here. The trait needs a complete class, so a header
// that only forward declares its type would not do.
static_assert(std::is_abstract_v<TranscriptionEngineProtocol> && std::is_abstract_v<AudioCaptureServiceProtocol>
              && std::is_abstract_v<VADServiceProtocol> && std::is_abstract_v<TextEnhancerProtocol>
              && std::is_abstract_v<InsertionServiceProtocol> && std::is_abstract_v<HotkeyServiceProtocol>
              && std::is_abstract_v<HistoryStoreProtocol> && std::is_abstract_v<ProfileServiceProtocol>
              && std::is_abstract_v<PermissionsServiceProtocol> && std::is_abstract_v<ModelManagerProtocol>
              && std::is_abstract_v<PolishModelManaging> && std::is_abstract_v<UpdateServiceProtocol>);
