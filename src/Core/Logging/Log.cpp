// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Logging/Log.h"

#include <atomic>

namespace {

// One byte, read on every logging call from any thread; a message racing a
// change may be filtered by either level, which is fine.
std::atomic<Log::Level> currentMinLevel{Log::Level::info};

} // namespace

namespace Log {

Level levelFromSetting(QStringView setting)
{
    if (setting == u"debug")
        return Level::debug;
    if (setting == u"warning")
        return Level::warning;
    if (setting == u"error")
        return Level::error;
    return Level::info;
}

Level minLevel()
{
    return currentMinLevel.load(std::memory_order_relaxed);
}

void setMinLevel(Level level)
{
    currentMinLevel.store(level, std::memory_order_relaxed);
}

// Every Qt message type starts enabled; Qt's own rules (QT_LOGGING_RULES) can
// still silence a category.
Category::Category(const char *qualifiedName)
    : m_logger(qualifiedName, QtDebugMsg)
{
}

void Category::writeEntry(Level level, const QString &message) const
{
    switch (level) {
    case Level::debug:
        qCDebug(m_logger).noquote() << message;
        break;
    case Level::info:
    case Level::notice:
        qCInfo(m_logger).noquote() << message;
        break;
    case Level::warning:
        qCWarning(m_logger).noquote() << message;
        break;
    case Level::error:
        qCCritical(m_logger).noquote() << message;
        break;
    }
}

#define QUENVO_LOG_CATEGORY(name)                                  \
    const Category &name()                                         \
    {                                                              \
        static const Category category("com.dovrel.quenvo." #name); \
        return category;                                           \
    }

QUENVO_LOG_CATEGORY(app)
QUENVO_LOG_CATEGORY(audio)
QUENVO_LOG_CATEGORY(engine)
QUENVO_LOG_CATEGORY(insertion)
QUENVO_LOG_CATEGORY(hotkey)
QUENVO_LOG_CATEGORY(history)
QUENVO_LOG_CATEGORY(permissions)
QUENVO_LOG_CATEGORY(enhancer)
QUENVO_LOG_CATEGORY(coordinator)
QUENVO_LOG_CATEGORY(ui)

#undef QUENVO_LOG_CATEGORY

} // namespace Log
