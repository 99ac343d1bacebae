// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Hub/HubClient.h"

#include <QString>

/// Fetches speech models into the models folder (see SpeechModelLayout).
///
/// The English streaming variants and the English batch model come from the
/// system's pocketsphinx US English model when that package is installed
/// (copied, size-checked, no network), otherwise from the model hub; the
/// multilingual variants and the multilingual batch model always come from
/// the hub. Every fetch gathers its files
/// beside the target folder and moves them into place only when complete, so
/// a failed fetch leaves no partial model. Calls block (run them on a worker
/// thread) and throw UserError subclasses with user-readable messages.
class SpeechModelStore
{
public:
    /// A store over the models folder `base`, fetching from `hub`, with the
    /// system's English model looked for in `systemEnglishModel`.
    explicit SpeechModelStore(QString base = defaultBase(), HubClient hub = HubClient(),
                              QString systemEnglishModel = defaultSystemEnglishModel());

    /// The models folder under the user's data folder.
    static QString defaultBase();

    /// Where the Debian package puts the US English model.
    static QString defaultSystemEnglishModel();

    /// The models folder.
    QString base() const { return m_base; }

    /// The hub repository of the English streaming model (files at its root).
    static QString englishRepository();

    /// The hub repository of the multilingual streaming models: one folder
    /// per language group ("latin", "multilingual").
    static QString multilingualRepository();

    /// The hub repository of a batch model: the English one (files at its
    /// root) or the multilingual one (one folder per language group).
    static QString batchRepository(bool multilingual);

    /// Whether the hub can serve multilingual models: the public hub
    /// publishes none yet, another hub (a mirror) may.
    bool hubMayPublishMultilingual() const;

    /// True when the system's English model is installed.
    bool hasSystemEnglishModel() const;

    /// Fetches the English streaming variant of `chunkMs` into its folder.
    void fetchEnglish(int chunkMs, const HubProgressHandler &progress) const;

    /// The multilingual variant folder of `code`'s language group and `chunkMs`,
    /// fetched first unless it is already complete.
    QString fetchMultilingual(const QString &code, int chunkMs, const HubProgressHandler &progress) const;

    /// Fetches a batch model into its folder unless it is complete, and gives
    /// that folder: the English one, or the multilingual one of `language`'s
    /// group ("auto": the general one). Concurrent calls for one kind fetch once.
    QString fetchBatch(bool multilingual, const HubProgressHandler &progress,
                       const QString &language = QStringLiteral("auto")) const;

    /// True when that batch model's files are complete.
    bool batchPresent(bool multilingual, const QString &language = QStringLiteral("auto")) const;

private:
    void installSystemEnglish(const QString &folder, const HubProgressHandler &progress) const;

    QString m_base;
    HubClient m_hub;
    QString m_systemEnglish;
};
