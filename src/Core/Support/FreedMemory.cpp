// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Support/FreedMemory.h"

#include <malloc.h>

// Trims the heap through glibc's malloc_trim(); without glibc it does nothing.
void FreedMemory::giveBack()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
