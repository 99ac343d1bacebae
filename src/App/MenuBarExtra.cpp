// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/MenuBarExtra.h"

#include "Features/Main/CoordinatorCommands.h"
#include "Core/Logging/Log.h"
#include "Core/Settings/SettingsStore.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

using namespace Qt::StringLiterals;

// Builds the tray menu and icon once, then keeps them current through two signals: a status change
// rewrites the texts, a settings change shows or hides the icon. Both handlers also run once at
// the end of construction, because the signals report only later changes.
MenuBarExtra::MenuBarExtra(CoordinatorCommands &commands, SettingsStore &settings, QObject *parent)
    : QObject(parent)
    , m_commands(commands)
    , m_settings(settings)
    , m_menu(std::make_unique<QMenu>())
{
    m_dictation = m_menu->addAction(commands.dictationTitle(), &commands, &CoordinatorCommands::toggleDictation);
    m_menu->addAction(tr("Open Quenvo"), &commands, &CoordinatorCommands::openMain);
    m_menu->addSeparator();
    m_menu->addAction(tr("Quit Quenvo"), qApp, &QCoreApplication::quit);

    m_icon = new QSystemTrayIcon(QIcon(u":/icons/com.dovrel.quenvo.svg"_s), this);
    // The icon does not take ownership of the menu, hence the separate unique_ptr.
    m_icon->setContextMenu(m_menu.get());
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Trigger is the plain click; the context menu is opened by Qt itself.
        if (reason == QSystemTrayIcon::Trigger)
            m_commands.openMain();
    });
    connect(&commands, &CoordinatorCommands::statusTextChanged, this, &MenuBarExtra::refreshTexts);
    connect(&settings, &SettingsStore::showMenuBarExtraChanged, this, &MenuBarExtra::follow);
    refreshTexts();
    follow();
}

// Defined here because the header only forward-declares QMenu, and unique_ptr needs the full type
// to delete it.
MenuBarExtra::~MenuBarExtra() = default;

bool MenuBarExtra::isInserted() const
{
    return m_icon->isVisible();
}

void MenuBarExtra::follow()
{
    const bool wanted = m_settings.showMenuBarExtra();
    // Only showing depends on a tray; a request to hide always reaches setVisible().
    if (wanted && !QSystemTrayIcon::isSystemTrayAvailable()) {
        Log::ui().notice(u"The desktop has no tray: Quenvo runs without its tray icon"_s);
        return;
    }
    m_icon->setVisible(wanted);
}

void MenuBarExtra::refreshTexts()
{
    m_dictation->setText(m_commands.dictationTitle());
    m_icon->setToolTip(u"Quenvo — "_s + m_commands.statusText());
}
