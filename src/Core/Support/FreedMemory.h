// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// Freed memory back to the system.
namespace FreedMemory {

/// Hands the heap's free pages back to the system. The allocator keeps freed
/// memory for reuse, so without this a released model or page would still
/// count as the process's own; call it after releasing something large.
void giveBack();

} // namespace FreedMemory
