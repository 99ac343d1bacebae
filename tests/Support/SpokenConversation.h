// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Recordings of several flite voices taking turns, with sentences of many
// lengths and pauses of many lengths between them, for measuring batch
// recognition on varied material. Header-only so the benchmarks can use it.

#include "SynthesizedSpeech.h"

#include <QStringList>

#include <cstdint>
#include <vector>

namespace SpokenConversation {

/// Everyday sentences from three to twenty-odd words, apart from
/// SynthesizedSpeech::sentences so that nothing is tuned on the tests' fixture.
inline const QStringList sentences{
    QStringLiteral("good morning everyone"),
    QStringLiteral("the library closes early on sundays"),
    QStringLiteral("i think we should leave before it starts to rain"),
    QStringLiteral("could you pass me the salt please"),
    QStringLiteral("our team will present the new design to the board next month"),
    QStringLiteral("yes"),
    QStringLiteral("that sounds like a good plan to me"),
    QStringLiteral("the doctor said i should walk for half an hour every day"),
    QStringLiteral("my sister works at the hospital in the city center"),
    QStringLiteral("we have been waiting for the bus for twenty minutes and it still has not come"),
    QStringLiteral("the kitchen window is open"),
    QStringLiteral("please remember to lock the door when you go out tonight"),
    QStringLiteral("the museum has a new exhibition about the history of the river"),
    QStringLiteral("i agree"),
    QStringLiteral("they moved to a larger apartment near the school last summer"),
    QStringLiteral("the coffee machine on the second floor is broken again"),
    QStringLiteral("he wrote a long letter to his grandmother"),
    QStringLiteral("the weather report says there will be snow in the mountains this weekend so take a warm coat"),
    QStringLiteral("how much does the ticket cost"),
    QStringLiteral("the garden needs water every evening during the summer"),
    QStringLiteral("we should ask the manager before we change the schedule"),
    QStringLiteral("thank you very much"),
    QStringLiteral("the old bridge was closed for repairs for almost a year"),
    QStringLiteral("she plays the piano and sings in a small band on friday nights"),
    QStringLiteral("i lost my keys somewhere in the office"),
    QStringLiteral("the meeting room on the third floor is free after lunch"),
    QStringLiteral("can we talk about the budget for the next project"),
    QStringLiteral("the store sells fresh fruit and vegetables from local farms"),
    QStringLiteral("not today"),
    QStringLiteral("my phone battery is almost empty"),
    QStringLiteral("the students finished their work early and went outside to play football"),
    QStringLiteral("please call the hotel and ask if they have a room for two nights"),
};

/// A speaker's turn: the voice, the words, and where it lies in the recording.
struct Turn {
    QString voice;
    QString text;
    double start = 0.0;
    double end = 0.0;
};

/// A synthesised recording, 16 kHz mono, and what was said in it.
struct Recording {
    QString name;
    std::vector<float> samples;
    std::vector<Turn> turns;

    /// Every word spoken, in order.
    QString reference() const
    {
        QStringList all;
        for (const Turn &t : turns)
            all << t.text;
        return all.join(u' ');
    }
};

/// `turns` turns by `voices` in rotation, with sentences taken from
/// `sentences` from `firstSentence` on and the pause before each drawn from
/// `pauses` (seconds) by a fixed sequence, so every run makes the same audio.
/// `said` replaces the sentences.
inline Recording make(const QString &name, const QStringList &voices, int turns, const std::vector<double> &pauses,
                      int firstSentence = 0, uint32_t seed = 1, const QStringList &said = sentences)
{
    Recording r{name, {}, {}};
    uint32_t state = seed;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (int i = 0; i < turns; ++i) {
        Turn t{voices[i % voices.size()], said[(firstSentence + i) % said.size()]};
        const std::vector<float> speech = SynthesizedSpeech::speak(t.voice, t.text);
        r.samples.insert(r.samples.end(), size_t(pauses[next() % pauses.size()] * 16000), 0.0f);
        t.start = double(r.samples.size()) / 16000.0;
        r.samples.insert(r.samples.end(), speech.begin(), speech.end());
        t.end = double(r.samples.size()) / 16000.0;
        r.turns.push_back(t);
    }
    r.samples.insert(r.samples.end(), 8000, 0.0f);
    return r;
}

/// The varied material: two voices taking 30 turns, three voices with long
/// and short pauses, and one voice reading on with short pauses.
inline std::vector<Recording> material()
{
    return {
        make(QStringLiteral("two voices"), {QStringLiteral("awb"), QStringLiteral("slt")}, 30,
             {0.4, 0.7, 1.0, 1.5, 2.5}, 0, 7),
        make(QStringLiteral("three voices"), {QStringLiteral("rms"), QStringLiteral("slt"), QStringLiteral("awb")},
             24, {0.3, 0.6, 1.2, 1.8, 3.0, 4.5}, 9, 11),
        make(QStringLiteral("one voice"), {QStringLiteral("rms")}, 20, {0.25, 0.5, 0.9}, 17, 5),
    };
}

} // namespace SpokenConversation
