#include "batch/NameGenerator.h"

#include "engine/Dice.h"

#include <array>
#include <random>

namespace {

// Given names: a start and an ending, each table its own by sex; a middle
// syllable now and then makes the longer names.
constexpr std::array<const char*, 24> MaleStarts{"Ad",  "Bar", "Cor", "Dar", "Ev",  "Fal", "Gar", "Hal",
                                                 "Ith", "Jor", "Kas", "Lor", "Mar", "Nev", "Or",  "Per",
                                                 "Rad", "Sev", "Tor", "Ul",  "Val", "Wen", "Yor", "Zan"};
constexpr std::array<const char*, 14> MaleEnds{"an", "ek", "ius", "on",  "or",  "ric", "as",
                                               "en", "ul", "dan", "var", "mir", "tos", "ren"};
constexpr std::array<const char*, 22> FemaleStarts{"A",  "Be", "Ca", "Da", "E",  "Fa", "Ge", "Ha", "I",  "Ja", "Ke",
                                                   "Li", "Ma", "Ne", "O",  "Pe", "Ri", "Sa", "Te", "Va", "Ye", "Za"};
constexpr std::array<const char*, 10> FemaleEnds{"a", "ia", "elle", "ine", "ara", "is", "eth", "ora", "yn", "essa"};
constexpr std::array<const char*, 8> Middles{"la", "ri", "na", "mi", "le", "sa", "ve", "do"};

// Family names: a first part and an ending, the same for both sexes.
constexpr std::array<const char*, 24> FamilyStarts{"Ash",   "Brand", "Cal",  "Dun", "El",    "Fair", "Gray",  "Holt",
                                                   "Iver",  "Kest",  "Lang", "Mor", "North", "Ost",  "Rad",   "Sto",
                                                   "Thorn", "Vos",   "Wes",  "Yar", "Ben",   "Hask", "Quill", "Tarr"};
constexpr std::array<const char*, 16> FamilyEnds{"by",   "croft", "dal", "er",  "ford", "holm", "ick",  "ley",
                                                 "mont", "ner",   "ova", "rin", "sen",  "ton",  "ward", "vik"};

template <size_t N> QLatin1String any(std::mt19937_64& draw, const std::array<const char*, N>& table)
{
    return QLatin1String(table.at(static_cast<size_t>(drawBelow(draw, N))));
}

} // namespace

QString generatedName(std::uint64_t seed, Sex sex)
{
    // Its own generator, so that a name never changes the dice or the
    // choices of the character it names.
    std::mt19937_64 draw(seed ^ 0x2545f4914f6cdd1dULL);
    const bool female = sex == Sex::Female;
    QString given = female ? any(draw, FemaleStarts) : any(draw, MaleStarts);
    if (drawBelow(draw, 4) == 0)
        given += any(draw, Middles);
    given += female ? any(draw, FemaleEnds) : any(draw, MaleEnds);
    const QString family = any(draw, FamilyStarts) + any(draw, FamilyEnds);
    return given + QLatin1Char(' ') + family;
}
