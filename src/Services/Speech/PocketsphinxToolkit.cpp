// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Speech/PocketsphinxToolkit.h"

#include "Services/Speech/PocketsphinxRecognizer.h"
#include "Services/Speech/SpeechModelLayout.h"
#include "Services/Speech/SpeechModelStore.h"

// Turns model folders into pocketsphinx recognisers: English files are fetched within the load
// when missing, while multilingual takes two calls, a fetch that gives the folder and a load that
// opens it.
PocketsphinxToolkit::PocketsphinxToolkit(std::shared_ptr<SpeechModelStore> store)
    : m_store(std::move(store))
{
}

std::shared_ptr<StreamingRecognizer> PocketsphinxToolkit::loadEnglish(int chunkMs)
{
    const QString folder = SpeechModelLayout::englishFolder(m_store->base(), chunkMs);
    // The fetch must fill this same folder, or the recogniser's constructor below throws
    // SpeechError.
    if (!SpeechModelLayout::hasAll(folder, SpeechModelLayout::englishRequiredNames()))
        m_store->fetchEnglish(chunkMs, {});
    return std::make_shared<PocketsphinxRecognizer>(folder, chunkMs);
}

QString PocketsphinxToolkit::fetchMultilingual(const QString &code, int chunkMs)
{
    return m_store->fetchMultilingual(code, chunkMs, {});
}

// Fetches nothing itself, so a folder with missing or empty model files ends in SpeechError.
std::shared_ptr<StreamingRecognizer> PocketsphinxToolkit::loadMultilingual(const QString &folder, int chunkMs)
{
    return std::make_shared<PocketsphinxRecognizer>(folder, chunkMs);
}
