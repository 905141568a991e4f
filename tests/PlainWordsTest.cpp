// What the pages say in short is explained in plain words: every word of a
// caption that the rule data does not spell out, the examples a newcomer
// stumbled on, the decorations by their place among the three, the log's
// terse lines.
#include "wizard/layout/PlainWords.h"
#include "wizard/Control.h"
#include "wizard/Form.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// The words the rule data spells out: every skill's name and description,
// the tables' entries, the ranks and titles. A caption word outside them
// is a short form or a clipped word.
QSet<QString> ruleVocabulary()
{
    // The resources folder is looked up beside the README whose path the build passes in as
    // CORVANTIS_TEST_README.
    const QDir resources = QFileInfo(QStringLiteral(CORVANTIS_TEST_README)).dir().filePath(QStringLiteral("resources"));
    QSet<QString> words;
    for (const QString& name : resources.entryList({QStringLiteral("staticdata-*.sql")})) {
        QFile file(resources.filePath(name));
        // An unreadable file only fails this expectation and adds no words; the size check in the
        // caller then reports the shortfall.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(name);
        // SQL doubles an apostrophe inside a quoted string, so it is folded back to one before
        // splitting, letting a possessive read as the page shows it.
        const QString text = QString::fromUtf8(file.readAll()).replace(QStringLiteral("''"), QStringLiteral("'"));
        // Splitting on runs of anything but word characters, apostrophes, slashes and hyphens
        // keeps forms like "cross-training" whole; each word goes in twice, as read and with the
        // quotes at its ends stripped, so a word that opens or closes an SQL string still matches
        // its bare form.
        for (const QString& word : text.split(QRegularExpression(QStringLiteral(R"([^\w'/-]+)")), Qt::SkipEmptyParts))
            words << word.toLower() << QString(word).remove(QRegularExpression(QStringLiteral("^'+|'+$"))).toLower();
    }
    return words;
}

// Words of the pages that are whole English words the rule data happens
// not to use: no explanation is owed for them.
const char* const plainAlready[] = {
    "academy",        "admission", "age",        "allowances", "apply",      "completed", "continue",     "corps",
    "cross-training", "education", "enlistment", "first",      "generation", "honors",    "imperial",     "muster",
    "mustering",      "neither",   "next",       "option",     "options",    "planetary", "reenlistment", "remaining",
    "select",         "sequence",  "sex",        "subsector",  "success",    "term",      "applied",      "assignment's",
    "current",        "educated",  "higher",     "positive",   "towards",
};

// One caption word, kept with its whole caption for the phrase check and with its control's key
// for the failure message.
struct Word {
    QString word;
    QString caption;
    QString control;
};

std::vector<Word> captionWords(const Form& form)
{
    std::vector<Word> words;
    for (const auto& control : form.controls()) {
        // A popup menu is checked by its items joined with spaces, not by its caption.
        const QString caption = control->kind() == ControlKind::PopupMenu ? control->items().join(QLatin1Char(' '))
                                                                          : control->caption();
        // Only whitespace, parentheses, commas, colons and full stops separate words, so "9+",
        // "1D-3" and "O1+" each stay one word to be explained.
        for (const QString& word : caption.split(QRegularExpression(QStringLiteral(R"([\s(),:.]+)")), Qt::SkipEmptyParts))
            words.push_back({word, caption, control->key()});
    }
    return words;
}

TEST(PlainWords, EveryCaptionWordTheRuleDataDoesNotSpellOutIsExplained)
{
    const QSet<QString> vocabulary = ruleVocabulary();
    // An empty or thin vocabulary would mean the SQL files were not found, so the rest of the test
    // would check nothing meaningful.
    ASSERT_GT(vocabulary.size(), 500) << "the rule data's words were not read";
    QSet<QString> plain;
    for (const char* word : plainAlready)
        plain << QLatin1String(word);
    const Form form;
    int checked = 0;
    for (const Word& w : captionWords(form)) {
        const QString word = w.word.toLower();
        // Plain signed integers such as "12" or "-2" need no explanation; "9+" does not match and
        // must be explained.
        static const QRegularExpression number(QStringLiteral(R"(^[+-]?\d+$)"));
        if (vocabulary.contains(word) || plain.contains(word) || number.match(word).hasMatch())
            continue;
        ++checked;
        // The word is explained alone ("Cbt", "9+") or as part of a phrase
        // its caption holds ("Fwd Obs", "Shipbrd Life").
        bool covered = isExplainedShortForm(w.word);
        // Each explanation line reads "term: meaning"; the word is covered when the term contains
        // it or it contains the term, as "Fwd" is covered by "Fwd Obs". The empty-line guard
        // matters because every word contains an empty term.
        for (const QString& line : plainWordsIn(w.caption).split(QLatin1Char('\n')))
            covered = covered || (!line.isEmpty() && (line.section(QStringLiteral(": "), 0, 0).contains(w.word) ||
                                                      w.word.contains(line.section(QStringLiteral(": "), 0, 0))));
        EXPECT_TRUE(covered) << qPrintable(w.control) << ": \"" << qPrintable(w.word) << "\" is not explained";
    }
    // Few checked words means the vocabulary absorbed the short forms, so the test above would
    // prove nothing.
    EXPECT_GT(checked, 10) << "no short form was found: the vocabulary swallowed them";
}

TEST(PlainWords, TheShortFormsANewcomerMetAreExplained)
{
    struct Case {
        const char* control;
        const char* caption;
        const char* explanation; // a part of it
    };
    // Each expected explanation is only a part of what comes back, so wording around it may change
    // freely.
    const Case cases[] = {
        {"SkillRadioButton_1", "Shipbrd Life", "Shipboard Life: open after a patrol"},
        {"SkillRadioButton_4", "Cmd Officer", "Command Officer: open to an officer holding a command"},
        {"SkillRadioButton_6", "Branch Skills", "the table of the branch the character serves in"},
        {"SkillShoreLabel", "Carousing\nVehicle\nFwd Obs", "Fwd Obs: Forward Observer"},
        {"SkillShipLabel", "Admin\nJack-o-T", "Jack-o-T: Jack of all trades"},
        {"SkillShipLabel", "Blade Cbt\nCommo", "Cbt: Combat\nCommo: Communications"},
        {"", "Print VLB Form 2\u2026", "VLB Form 2: the character sheet"},
        {"NALabel2", "10+\n9+\n1D-3", "10+: 10 or more\n9+: 9 or more\n1D: one six-sided die"},
        {"CommandLabel5", "DM -2 if rank O2 or less\nDM -1 if Int 7-", "O2: officer rank 2"},
        {"CommandLabel5", "DM -1 if Int 7-", "7-: 7 or less"},
        {"SkillNavLabel", "+4 if O1+", "O1+: officer rank 1 or higher"},
        {"SkillPOLabel", "+2 if E5+", "E5+: enlisted rank 5 or higher"},
        {"HomeTLLabel", "Home TL:", "TL: tech level"},
        {"SkillNavLabel", "+1 End", "End: Endurance"},
    };
    // plainWordsFor gets the control's key as well as its caption.
    for (const Case& c : cases)
        EXPECT_TRUE(
            plainWordsFor(QLatin1String(c.control), QString::fromUtf8(c.caption)).contains(QString::fromUtf8(c.explanation)))
            << c.caption << " gives: " << qPrintable(plainWordsFor(QLatin1String(c.control), QString::fromUtf8(c.caption)));
    // Whole words only: a short form inside a longer word is not one.
    EXPECT_EQ(plainWordsIn(QStringLiteral("Endurance Intelligence Administration Electronics Ship Tactics")), "");
}

TEST(PlainWords, ADecorationIsNamedByItsPlaceAmongTheThreeAndWhatItAddsToPromotion)
{
    struct Case {
        const char* decoration;
        const char* place;
        const char* adds;
    };
    // The three decorations rank lowest to highest, each adding one more to promotion rolls than
    // the one below.
    const Case cases[] = {{"MCUF", "the lowest", "adds 1"}, {"MCG", "the middle", "adds 2"}, {"SEH", "the highest", "adds 3"}};
    for (const Case& c : cases) {
        // The decoration is set inside a log-style sentence, so "Awarded" and "the" must draw no
        // explanation of their own.
        const QString plain = plainWordsIn(QStringLiteral("Awarded the %1").arg(QLatin1String(c.decoration)));
        EXPECT_TRUE(plain.startsWith(QStringLiteral("%1: %2 of the three gallantry decorations")
                                         .arg(QLatin1String(c.decoration), QLatin1String(c.place))))
            << qPrintable(plain);
        EXPECT_TRUE(plain.contains(QLatin1String(c.adds) + QStringLiteral(" to every later promotion roll")))
            << qPrintable(plain);
        // No newline means exactly one explanation line came back: the decoration's.
        EXPECT_EQ(plain.count(QLatin1Char('\n')), 0) << "one decoration, one line";
    }
}

TEST(PlainWords, TheLogsTerseLinesSayWhereTheCareerStands)
{
    struct Case {
        const char* line;
        const char* plain;
    };
    // An empty expected text marks a line that must get no explanation at all.
    const Case cases[] = {
        {"Term 0 Assignment 0", "Before service"},
        {"Term 2 Assignment 3", "Year 3 of term 2. A term is four assignments"},
        {"Awarded the SEH", "SEH: the highest of the three gallantry decorations"},
        {"Edu +1", "Edu: Education"},
        {"Successfully enlisted in Imperial Navy", ""},
    };
    for (const Case& c : cases) {
        const QString plain = plainWordsForLogLine(QLatin1String(c.line));
        // Empty cases need an exact empty result; the others are checked only by how the
        // explanation begins.
        if (*c.plain == '\0')
            EXPECT_EQ(plain, "") << c.line;
        else
            EXPECT_TRUE(plain.startsWith(QLatin1String(c.plain))) << c.line << " gives: " << qPrintable(plain);
    }
}

} // namespace
