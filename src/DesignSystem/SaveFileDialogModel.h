// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQmlIntegration>

/// The state of the save dialog: the folder shown, its subfolders and the
/// files of the wanted type, the name typed, and the file that name saves to
/// (with the type's suffix added when the name lacks it).
class SaveFileDialogModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The folder the file is saved in.
    Q_PROPERTY(QUrl folder READ folder NOTIFY folderChanged)
    /// The folder as this computer writes its path, for display.
    Q_PROPERTY(QString folderPath READ folderPath NOTIFY folderChanged)
    Q_PROPERTY(bool canGoUp READ canGoUp NOTIFY folderChanged)
    /// Subfolders first, then the files of the wanted type; each {name, isFolder, accessibleName}.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY folderChanged)
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY fileNameChanged)
    /// The type's name as the filter gives it ("Markdown (*.md)").
    Q_PROPERTY(QString filter READ filter NOTIFY filterChanged)
    /// The file saved to; empty while the name can't be saved.
    Q_PROPERTY(QUrl target READ target NOTIFY targetChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY targetChanged)
    /// Why the name can't be saved; empty when it can or is still empty.
    Q_PROPERTY(QString problem READ problem NOTIFY targetChanged)
    /// True when saving would replace an existing file: the dialog asks first.
    Q_PROPERTY(bool replaces READ replaces NOTIFY targetChanged)
    Q_PROPERTY(QString replaceQuestion READ replaceQuestion NOTIFY targetChanged)

public:
    explicit SaveFileDialogModel(QObject *parent = nullptr);

    /// Starts over with `file` proposed: its folder (or the nearest folder
    /// above it that exists, else `fallbackFolder`, else the home folder)
    /// and its name. `filter` ("Name (*.ext)") gives the suffix.
    Q_INVOKABLE void propose(const QUrl &file, const QString &filter, const QUrl &fallbackFolder = {});
    /// Opens the subfolder `name` of the folder shown.
    Q_INVOKABLE void enter(const QString &name);
    Q_INVOKABLE void goUp();
    /// Reads the folder again (files may have come or gone).
    Q_INVOKABLE void refresh();

    QUrl folder() const;
    QString folderPath() const;
    bool canGoUp() const;
    QVariantList entries() const { return m_entries; }
    QString fileName() const { return m_fileName; }
    void setFileName(const QString &name);
    QString filter() const { return m_filter; }
    QUrl target() const;
    bool canSave() const { return !target().isEmpty(); }
    QString problem() const;
    bool replaces() const;
    QString replaceQuestion() const;

    /// "md" of "Markdown (*.md)"; empty when the filter names no single suffix.
    static QString suffixOf(const QString &filter);
    /// `name` with ".suffix" added unless it already ends so (in any case).
    static QString withSuffix(const QString &name, const QString &suffix);

Q_SIGNALS:
    void folderChanged();
    void fileNameChanged();
    void filterChanged();
    void targetChanged();

private:
    void setFolder(const QString &path);
    QString savedName() const;

    QString m_folder;
    QString m_fileName;
    QString m_filter;
    QString m_suffix;
    QVariantList m_entries;
};
