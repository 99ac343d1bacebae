// SPDX-License-Identifier: GPL-3.0-or-later
// The model hub's repository listing comes from the network: any answer is
// either read or refused with a HubError, never a crash, and the sizes it
// lists add up without overflowing.
#include "Platform/Hub/HubError.h"
#include "Platform/Hub/HubListing.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        const std::vector<HubFile> files =
            HubListing::parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), QStringLiteral("fuzz"));
        HubListing::totalSize(files, QStringLiteral("fuzz"));
    } catch (const HubError &) {
    }
    return 0;
}
