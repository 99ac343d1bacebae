// SPDX-License-Identifier: GPL-3.0-or-later
// The model hub's repository listing comes from the network: any answer is
// either read or refused with a HubError, never a crash.
#include "Platform/Hub/HubError.h"
#include "Platform/Hub/HubListing.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        HubListing::parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), QStringLiteral("fuzz"));
    } catch (const HubError &) {
    }
    return 0;
}
