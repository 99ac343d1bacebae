// SPDX-License-Identifier: GPL-3.0-or-later
#include "Support/QuenvoSuite.h"

#include "Core/Settings/SettingsStore.h"

#include <QSettings>

using namespace Qt::StringLiterals;

// Shares one running application between the tests of a suite. start() writes the settings file,
// launches the process with a fresh runtime folder and attaches the accessibility driver to its
// process id; a variable set in the environment decides whether it acts at all. A null driver is
// the sign that the launch failed.
bool QuenvoSuite::onDesktop()
{
    return !qEnvironmentVariableIsEmpty("QUENVO_TEST_MIC_SINK");
}

void QuenvoSuite::start(const std::function<void(SettingsStore &)> &prepare, const QProcessEnvironment &extra)
{
    if (!onDesktop())
        return;
    {
        SettingsStore settings(std::make_unique<QSettings>(
            qEnvironmentVariable("XDG_CONFIG_HOME") + u"/Quenvo/Quenvo.conf"_s, QSettings::NativeFormat));
        settings.setHasCompletedOnboarding(true);
        settings.setSoundsEnabled(false);
        if (prepare)
            prepare(settings);
    } // written before Quenvo reads it
    m_runtime = std::make_unique<QTemporaryDir>();
    m_quenvo = std::make_unique<QuenvoProcess>();
    if (m_quenvo->start(m_runtime->path(), extra))
        m_app = std::make_unique<AtSpiDriver>(m_quenvo->pid());
}

void QuenvoSuite::stop()
{
    // Taken down in reverse: the driver before its process, and the runtime folder once the
    // process using it has ended.
    m_app.reset();
    m_quenvo.reset();
    m_runtime.reset();
}

std::string QuenvoSuite::diagnosis() const
{
    // Also works after a failed start, when there is no driver but perhaps a log.
    std::string text = m_app ? m_app->describe().join(u'\n').toStdString() : std::string();
    if (m_quenvo)
        text += '\n' + m_quenvo->log().toStdString();
    return text;
}
