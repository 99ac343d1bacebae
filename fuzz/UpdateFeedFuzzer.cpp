// SPDX-License-Identifier: GPL-3.0-or-later
// The release feed comes from the network: any document is read or refused.
#include "Services/System/UpdateFeedClient.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    UpdateFeedClient::parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
