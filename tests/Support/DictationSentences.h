// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everyday dictation for measuring recognition accuracy: messages, notes and
// reminders with names, numbers and spoken punctuation, from two words to
// about twenty. Apart from SynthesizedSpeech::sentences and
// SpokenConversation::sentences, so that no setting is tuned on them.
// Header-only so the benchmarks, which have their own main(), can use it.

#include <QStringList>

namespace DictationSentences {

/// The sentences any setting may be tried on.
inline const QStringList tuning{
    QStringLiteral("please call doctor miller on monday morning"),
    QStringLiteral("the meeting with sarah has moved to three thirty"),
    QStringLiteral("remind me to pay the electric bill before friday"),
    QStringLiteral("i will be about twenty minutes late comma sorry"),
    QStringLiteral("can you send the pictures from our trip to john"),
    QStringLiteral("we need two dozen eggs a bag of flour and some butter"),
    QStringLiteral("the flight to chicago leaves at seven fifteen"),
    QStringLiteral("happy birthday mom period we love you"),
    QStringLiteral("my new phone number ends in four five six seven"),
    QStringLiteral("the package should arrive on the twelfth of june"),
    QStringLiteral("let us meet at the coffee shop on main street"),
    QStringLiteral("did you finish the report for the board question mark"),
    QStringLiteral("tell david that the car is ready for pickup"),
    QStringLiteral("the rent is nine hundred dollars a month"),
    QStringLiteral("turn left at the second light and park behind the bank"),
    QStringLiteral("thanks for dinner last night it was wonderful"),
    QStringLiteral("i have a dentist appointment on tuesday at noon"),
    QStringLiteral("please water the plants while i am away"),
    QStringLiteral("our team won the game by three points"),
    QStringLiteral("the kids need new shoes before school starts"),
    QStringLiteral("okay"),
    QStringLiteral("see you soon"),
    QStringLiteral("call me when you get home"),
    QStringLiteral("the office will be closed on the fourth of july"),
    QStringLiteral("dear mister johnson comma thank you for your letter"),
    QStringLiteral("michael and jennifer are coming for lunch on sunday"),
    QStringLiteral("the total comes to forty two dollars and fifty cents"),
    QStringLiteral("pick up the dry cleaning and buy stamps at the post office"),
    QStringLiteral("where did you put the spare keys question mark"),
    QStringLiteral("the hotel in boston costs two hundred a night"),
    QStringLiteral("please review the contract and sign it by the end of the week"),
    QStringLiteral("i forgot my password again"),
    QStringLiteral("the train was delayed by almost an hour this morning"),
    QStringLiteral("robert said the project is behind schedule"),
    QStringLiteral("good night"),
    QStringLiteral("buy milk bread and orange juice"),
    QStringLiteral("the concert starts at eight so we should leave by seven"),
    QStringLiteral("my daughter turns ten next saturday"),
    QStringLiteral("can we move our call to thursday afternoon question mark"),
    QStringLiteral("the printer on the first floor is out of paper"),
    QStringLiteral("new paragraph the results are better than we expected"),
    QStringLiteral("send the invoice to the accounting department"),
    QStringLiteral("we drove three hundred miles to see my parents in texas"),
    QStringLiteral("the doctor wants to see you again in six weeks"),
    QStringLiteral("that is a great idea exclamation point"),
    QStringLiteral("the store opens at nine and closes at five on weekends"),
    QStringLiteral("linda is taking the children to the zoo tomorrow"),
    QStringLiteral("please book a table for four at seven thirty"),
    QStringLiteral("the water heater needs to be replaced soon"),
    QStringLiteral("i am sorry i missed your call"),
    QStringLiteral("the new computer will arrive in two or three days"),
    QStringLiteral("our flight number is five one two to denver"),
    QStringLiteral("remember to bring your passport and a copy of the ticket"),
    QStringLiteral("the temperature will drop below zero tonight"),
    QStringLiteral("james will take notes during the interview"),
    QStringLiteral("could you check if the windows are locked"),
    QStringLiteral("the budget for next year is five million dollars"),
    QStringLiteral("we are out of coffee again"),
    QStringLiteral("the game was cancelled because of the rain"),
    QStringLiteral("my sister lives in a small town near the ocean"),
};

/// The sentences kept aside: reported on their own and never used to choose
/// a setting.
inline const QStringList heldOut{
    QStringLiteral("please tell karen the meeting starts at ten"),
    QStringLiteral("i paid eighty dollars for the tickets"),
    QStringLiteral("the car needs an oil change before our trip"),
    QStringLiteral("thank you comma see you next week"),
    QStringLiteral("what time does the pharmacy close question mark"),
    QStringLiteral("yes"),
    QStringLiteral("send me the address of the restaurant"),
    QStringLiteral("peter moved to a new apartment in the city last month"),
    QStringLiteral("the school bus comes at a quarter past eight"),
    QStringLiteral("we should paint the kitchen before the holidays"),
    QStringLiteral("my brother and i are driving to florida in march"),
    QStringLiteral("the hospital called about your test results"),
    QStringLiteral("please bring three chairs from the garage"),
    QStringLiteral("the library books are due on wednesday"),
    QStringLiteral("i think the bank closes early on friday period"),
    QStringLiteral("our neighbors have a big brown dog"),
    QStringLiteral("the speech lasted almost two hours"),
    QStringLiteral("lunch is ready"),
    QStringLiteral("maria wants to learn how to play the guitar"),
    QStringLiteral("the bill for the phone was higher than last month"),
};

} // namespace DictationSentences
