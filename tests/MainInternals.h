#pragma once
// The subsystems behind the wizard, which only tests reach into: to set a
// state the pages would take many rolls to reach, or to break a database.

#include "wizard/Main.h"

struct MainInternals {
    static CharacterStore& store(Main& main) { return main.store_; }
    static Module1& engine(Main& main) { return main.engine_; }
    static RuleDatabase& rules(Main& main) { return main.rules_; }
    static FileModule& file(Main& main) { return main.file_; }
};

inline CharacterStore& storeOf(Main& main)
{
    return MainInternals::store(main);
}

inline Module1& engineOf(Main& main)
{
    return MainInternals::engine(main);
}

inline RuleDatabase& rulesOf(Main& main)
{
    return MainInternals::rules(main);
}

inline FileModule& fileOf(Main& main)
{
    return MainInternals::file(main);
}
