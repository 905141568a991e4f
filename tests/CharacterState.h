#pragma once
// The character as the driver sees it: page, controls, header, attributes,
// lists, flags, rolls, odds and log. The menu and the messages belong to the
// run, not to the character.

#include "app/Shell.h"
#include "play/Dump.h"
#include "wizard/Main.h"

#include <QJsonDocument>
#include <QJsonObject>

inline QJsonObject characterState(Main& main)
{
    Shell shell(main);
    QJsonObject state = QJsonDocument::fromJson(dumpState(main, shell, {})).object();
    state.remove(QStringLiteral("menu"));
    state.remove(QStringLiteral("messages"));
    return state;
}
