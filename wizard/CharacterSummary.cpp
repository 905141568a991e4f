// The character panel's summary of the character on screen.
#include "wizard/Main.h"

#include "engine/Characteristics.h"
#include "wizard/Controls.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// A career ends in one of these lines before mustering out; a file opened
// without them was saved partway, whatever page it now shows.
bool leftTheService(const QStringList& log)
{
    // Each entry must equal a whole log line, and the search runs from the end of the log, where a
    // leaving line is most likely to be found.
    static const QStringList leaving{QStringLiteral("Retired due to age"), QStringLiteral("Forced to muster out"),
                                     QStringLiteral("Forced to retire"), QStringLiteral("Mustering out of service"),
                                     QStringLiteral("Retiring from service")};
    return std::any_of(log.crbegin(), log.crend(), [](const QString& line) { return leaving.contains(line); });
}

// What has become of the character, read from the log and the page: the log
// is the one record that tells death, refusal and injury.
QString stateOf(const QStringList& log, Page page, bool retired, const QString& navy)
{
    // The order of the tests decides ties. A death anywhere in the log wins over everything else,
    // refusal counts only as the very last line, and only then does the page decide. For example,
    // the final page with no leaving line gives "Unfinished".
    if (log.isEmpty())
        return QStringLiteral("Not yet rolled");
    if (log.contains(QStringLiteral("Character suffered death")))
        return QStringLiteral("Died");
    if (log.last() == QLatin1String("Press Roll to start over"))
        return QStringLiteral("Refused by every navy");
    if (page == Page::Final)
        return !leftTheService(log) ? QStringLiteral("Unfinished")
               : retired            ? QStringLiteral("Retired")
                                    : QStringLiteral("Mustered out");
    if (page == Page::Muster)
        return retired ? QStringLiteral("Retiring") : QStringLiteral("Mustering out");
    if (navy.isEmpty())
        return QStringLiteral("Not yet enlisted");
    // Each assignment opens with its heading, "Term 2 Assignment 3": an
    // injury counts back to the first heading of the term now served.
    static const QRegularExpression heading(QStringLiteral("^Term (\\d+) Assignment \\d+$"));
    QString term;
    // Walks back from the newest line. The first heading found sets the current term, and the walk
    // stops at a heading of an earlier term. An injury seen before that stop means this term: with
    // "Term 2 Assignment 1", "Character injured", "Term 2 Assignment 2" the result is injured.
    for (auto line = log.crbegin(); line != log.crend(); ++line) {
        if (const QRegularExpressionMatch match = heading.match(*line); match.hasMatch()) {
            if (term.isEmpty())
                term = match.captured(1);
            else if (match.captured(1) != term)
                break;
        } else if (*line == QLatin1String("Character injured")) {
            return QStringLiteral("In service, injured this term");
        }
    }
    return QStringLiteral("In service");
}

QString termsServed(const QString& term)
{
    // Only "1" is singular; any other text, even an empty one, reads "%1 terms".
    return term == QLatin1String("1") ? QStringLiteral("1 term") : QStringLiteral("%1 terms").arg(term);
}

// The fate depends on the exact state strings set by stateOf. "In service", "Retiring" and the
// other states without a branch here give an empty fate.
QString fateOf(const CharacterSummary& s)
{
    const QString asRank = s.rank.isEmpty() ? QString() : QStringLiteral(" as ") + s.rank;
    if (s.state == QLatin1String("Died"))
        return QStringLiteral("Killed in action in term %1, age %2").arg(s.term, s.age);
    if (s.state == QLatin1String("Refused by every navy"))
        return QStringLiteral("Refused by all three navies, age %1").arg(s.age);
    if (s.state == QLatin1String("Retired")) {
        QString fate = QStringLiteral("Retired after ") + termsServed(s.term) + asRank;
        if (s.pension > 0)
            fate += QStringLiteral(", pension Cr %1 a year").arg(s.pension);
        return fate;
    }
    if (s.state == QLatin1String("Unfinished"))
        return QStringLiteral("Unfinished: saved during term %1").arg(s.term.isEmpty() ? QStringLiteral("0") : s.term);
    if (s.state == QLatin1String("Mustered out"))
        return QStringLiteral("Mustered out after ") + termsServed(s.term) + asRank + QStringLiteral(", age ") + s.age;
    return {};
}

} // namespace

CharacterSummary Main::characterSummary()
{
    // Held from here until the summary is returned, so it spans every store read below.
    const CharacterStore::HeldConnections reads(store_);
    CharacterSummary summary;
    summary.name = fieldText(ctl::NameText);
    summary.title = fieldText(ctl::NobilityText);
    for (const Characteristic& c : Characteristics) {
        QString name = QLatin1String(c.rolledLabel);
        // Drops the last character of the rolled label to give the characteristic's name.
        name.chop(1);
        summary.characteristics.emplace_back(name, fieldText(QLatin1String(c.fieldName)));
    }
    summary.age = fieldText(ctl::AgeText);
    summary.navy = fieldText(ctl::NavyText);
    summary.branch = fieldText(ctl::BranchText);
    summary.rank = fieldText(ctl::RankText);
    summary.term = fieldText(ctl::TermText);
    summary.skills = store_.SkillRows();
    summary.decorations = store_.DecorationRows();
    summary.specialAssignments = store_.SARows();
    summary.benefits = store_.BenefitRows();
    summary.cash = store_.GetInt(Number::Cash);
    summary.pension = store_.GetInt(Number::Pension);
    // The state needs the navy, so it is worked out after the header fields. The fate reads state,
    // rank, term, age and pension, so it comes after all of them.
    summary.state = stateOf(log_.lines(), form_.currentPage(), store_.GetBool(Flag::Retired), summary.navy);
    summary.fate = fateOf(summary);
    // characterVerdict fills the tally through the pointer as well as returning the verdict text.
    summary.journal = characterVerdict(&summary.tally);
    return summary;
}
