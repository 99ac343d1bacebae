// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

/// One row of the About page's acknowledgements: a work Quenvo ships or
/// links, who made it, under which licences, and where to read more.
struct Acknowledgement
{
    /// The work's name, shown as it is in every language.
    QString title;
    /// One sentence on what Quenvo uses it for; a key of the string table.
    QString credit;
    /// Licence names (SPDX identifiers where there is one), in display order.
    QStringList licenses;
    /// The link's title; a key of the string table.
    QString linkTitle;
    /// The work's page; invalid (no link shown) when its address did not parse.
    QUrl url;
};
