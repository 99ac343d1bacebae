// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <concepts>
#include <utility>

/// The application's log: ten categories under "com.dovrel.quenvo" and one
/// process-wide minimum level that filters every message before it is built.
///
///     Log::engine().info([&] { return u"Loaded "_s + name; });
///
/// The message is a callable returning a QString, evaluated only when the
/// level lets the message through (a ready QString is accepted too). Entries
/// go through Qt's logging (standard error or the journal) under the category
/// "com.dovrel.quenvo.<name>", unchanged. Safe from any thread.
namespace Log {

/// Ordered severity; a message of level L is written when minLevel() <= L.
enum class Level : quint8 { debug = 0, info = 1, notice = 2, warning = 3, error = 4 };

/// The level of a `loggingLevel` setting: "debug", "info", "warning" or
/// "error" by exact, case-sensitive match; any other text gives info.
Level levelFromSetting(QStringView setting);

/// The process-wide minimum level; info until set.
Level minLevel();

/// Sets the minimum level; takes effect for the next logging call.
void setMinLevel(Level level);

/// One named category. There is no warning operation: "warning" is only a
/// threshold, letting through what "error" does.
class Category
{
public:
    /// `qualifiedName` must live for the process (a string literal).
    explicit Category(const char *qualifiedName);
    Category(const Category &) = delete;
    Category &operator=(const Category &) = delete;

    template<typename M>
    void debug(M &&message) const
    {
        write(Level::debug, std::forward<M>(message));
    }
    template<typename M>
    void info(M &&message) const
    {
        write(Level::info, std::forward<M>(message));
    }
    template<typename M>
    void notice(M &&message) const
    {
        write(Level::notice, std::forward<M>(message));
    }
    template<typename M>
    void error(M &&message) const
    {
        write(Level::error, std::forward<M>(message));
    }

    /// The Qt category behind it.
    const QLoggingCategory &logger() const { return m_logger; }

private:
    template<typename M>
    void write(Level level, M &&message) const
    {
        if (level < minLevel())
            return;
        if constexpr (std::invocable<M>)
            writeEntry(level, QString(message()));
        else
            writeEntry(level, QString(std::forward<M>(message)));
    }
    void writeEntry(Level level, const QString &message) const;

    QLoggingCategory m_logger;
};

const Category &app();
const Category &audio();
const Category &engine();
const Category &insertion();
const Category &hotkey();
const Category &history();
const Category &permissions();
const Category &enhancer();
const Category &coordinator();
const Category &ui();

} // namespace Log
