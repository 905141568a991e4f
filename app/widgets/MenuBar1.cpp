#include "app/widgets/MenuBar1.h"

const MenuItemSpec* menuBar1Items(int* count)
{
    // On Linux the Command key of the original layout is Ctrl.
    static const MenuItemSpec items[] = {
        {"FileMenu", "&File", "FileOpenMenuItem", "&Open Character…", QKeySequence(Qt::CTRL | Qt::Key_O)},
        // What the header's "Roll" does, with its shortcut shown. Open
        // stays the first item and the others keep their order.
        {"FileMenu", "&File", "FileRollMenuItem", "&Roll a New Character", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"FileMenu", "&File", nullptr, "", {}},
        {"FileMenu", "&File", "FileSaveMenuItem", "Sa&ve Character…", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"FileMenu", "&File", "FilePageSetupMenuItem", "Page &Setup…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)},
        {"FileMenu", "&File", "FilePrintMenuItem", "&Print VLB Form 2…", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"FileMenu", "&File", "FileQuit", "&Quit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"EditMenu", "&Edit", "EditUndo", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"EditMenu", "&Edit", "EditRedo", "&Redo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        {"EditMenu", "&Edit", nullptr, "", {}},
        {"EditMenu", "&Edit", "EditCut", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"EditMenu", "&Edit", "EditCopy", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"EditMenu", "&Edit", "EditPaste", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"EditMenu", "&Edit", "EditClear", "&Delete", {}},
        {"EditMenu", "&Edit", nullptr, "", {}},
        {"EditMenu", "&Edit", "EditSelectAll", "Select &All", QKeySequence(Qt::CTRL | Qt::Key_A)},
        {"EditMenu", "&Edit", nullptr, "", {}},
        // Checkable: each roll asks for the dice the player rolled.
        {"EditMenu", "&Edit", "OwnDiceMenuItem", "Roll My &Own Dice", {}},
        // Checkable: an undo serves the undone step's dice again.
        {"EditMenu", "&Edit", "UndoKeepsDiceMenuItem", "Undo &Keeps the Dice", {}},
        {"ViewMenu", "&View", "ShowLogMenuItem", "Show &Log", {}},
        {"ViewMenu", "&View", "ShowSkillsMenuItem", "Show S&kills", {}},
        {"HelpMenu", "&Help", "AboutMenuItem", "&About Corvantis", {}},
        {"HelpMenu", "&Help", nullptr, "", {}},
    };
    *count = static_cast<int>(std::size(items));
    return items;
}
