// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Services/Speech/SpeechToolkit.h"

class SpeechModelStore;

/// The speech layer on pocketsphinx, with model files from a SpeechModelStore.
class PocketsphinxToolkit : public SpeechToolkit
{
public:
    explicit PocketsphinxToolkit(std::shared_ptr<SpeechModelStore> store);

    std::shared_ptr<StreamingRecognizer> loadEnglish(int chunkMs) override;
    QString fetchMultilingual(const QString &code, int chunkMs) override;
    std::shared_ptr<StreamingRecognizer> loadMultilingual(const QString &folder, int chunkMs) override;

private:
    std::shared_ptr<SpeechModelStore> m_store;
};
