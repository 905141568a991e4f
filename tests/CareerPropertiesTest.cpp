// Whole careers played by the random player, checked for what must hold of
// every one of them. CORVANTIS_CAREERS sets how many (default 300).
#include "play/AutoPlayer.h"
#include "rules/RuleDatabase.h"
#include "tests/Fixtures.h"
#include "tests/MainInternals.h"
#include "wizard/Controls.h"
#include "wizard/Main.h"

#include <QRegularExpression>

namespace {

TEST(CareerProperties, EveryCareerKeepsItsInvariants)
{
    TempCharacterDb db;
    const int count = qEnvironmentVariableIsSet("CORVANTIS_CAREERS") ? qEnvironmentVariableIntValue("CORVANTIS_CAREERS") : 300;
    const QRegularExpression termLine(QStringLiteral("^Term (\\d+) Assignment (\\d+)$"));
    int failures = 0;

    AutoOptions options;
    options.seed = 1000;
    options.count = count;
    options.quiet = true;
    options.inspect = [&](Main& main, int, std::uint64_t seed) {
        const auto fail = [&](const QString& what) {
            ADD_FAILURE() << "seed " << seed << ": " << qPrintable(what);
            ++failures;
        };
        if (failures > 10)
            return; // enough to go on
        CharacterStore& store = storeOf(main);
        const QStringList& log = main.log().lines();
        Form& form = main.form();
        if (form.currentPage() != Page::Final)
            fail(QStringLiteral("ended on page %1").arg(pageNumber(form.currentPage())));

        // Term and age agree with the log.
        int lastTerm = -1;
        for (int i = 0; i < log.size(); ++i) {
            const auto match = termLine.match(log[i]);
            if (match.hasMatch()) {
                lastTerm = match.captured(1).toInt();
                if (!main.log().isBold(i))
                    fail(QStringLiteral("term line %1 is not bold").arg(i));
            }
        }
        if (lastTerm != store.GetInt(Number::Term) || form.at(ctl::TermText).caption() != QString::number(lastTerm))
            fail(QStringLiteral("term %1 but the log's last term line says %2").arg(store.GetInt(Number::Term)).arg(lastTerm));
        QString lastAge;
        for (const QString& line : log)
            if (line.startsWith(QLatin1String("Age=")))
                lastAge = line.mid(4);
        if (lastAge != QString::number(store.GetInt(Number::Age)) || form.at(ctl::AgeText).caption() != lastAge)
            fail(QStringLiteral("age %1 but the log says %2").arg(store.GetInt(Number::Age)).arg(lastAge));

        // Ranks stay on their ladders.
        const int rank = store.GetInt(Number::Rank);
        const bool officer = store.GetBool(Flag::Officer);
        if (rank < 0 || rank > (officer ? 10 : 9))
            fail(QStringLiteral("rank %1 off the %2 ladder").arg(rank).arg(officer ? "officer" : "enlisted"));

        // At most three cash rolls, no empty skill, no database trouble.
        if (log.filter(QRegularExpression(QStringLiteral("^Cash benefit: CR"))).size() > 3)
            fail(QStringLiteral("more than three cash rolls"));
        for (const auto& [skill, level] : store.SkillRows())
            if (skill.isEmpty() || level < 1)
                fail(QStringLiteral("a skill \"%1\" at level %2").arg(skill).arg(level));
        if (log.contains(QStringLiteral(" +1")))
            fail(QStringLiteral("an empty skill was logged"));
        const bool died = log.contains(QStringLiteral("Character suffered death"));
        if (!died && store.GetBool(Flag::Retired) != (store.GetInt(Number::Term) >= 5))
            fail(QStringLiteral("retired after %1 terms?").arg(store.GetInt(Number::Term)));
        // A cash roll is logged only while mustering out, which the dead skip.
        if (died && !log.filter(QRegularExpression(QStringLiteral("^Cash benefit: "))).isEmpty())
            fail(QStringLiteral("the dead mustered out"));
    };
    // Each temperament in turn, a quarter of the careers each: the random
    // player tries every choice, the others reach the long careers and
    // high ranks it seldom does.
    for (const Policy policy : {Policy::Random, Policy::Careerist, Policy::Cautious, Policy::Bold}) {
        options.player.policy = policy;
        options.count = std::max(1, count / 4);
        const auto error = playAuto(builtResources(), db.path(), options);
        EXPECT_FALSE(error.has_value()) << qPrintable(policyName(policy)) << ": " << qPrintable(error.value_or(QString()));
        options.seed += static_cast<std::uint64_t>(options.count);
    }
}

} // namespace
