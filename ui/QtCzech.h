#pragma once

// Qt's own texts (the standard dialogs, the fields' context menu, the standard buttons) in
// Czech, whatever the system's language, because the whole program is Czech. The translation
// is built into the program, so it needs nothing of the system for it.
void InstallQtCzech();
