// The window's menu items, made from the table of items (Commands.h): their captions, marks and
// keys once, their states from each view in one loop, and a key's command chosen as its item
// would be.
#include "Choose.h"
#include "InputKeys.h"
#include "Unit1.h"

#include <QSignalBlocker>

QAction* TForm1::ItemOf(Command command) const {
    const std::string_view name = ::ItemOf(command).window;
    if (name.empty()) {
        return nullptr;
    }
    return findChild<QAction*>(QString::fromUtf8(name.data(), qsizetype(name.size())),
                               Qt::FindDirectChildrenOnly);
}

void TForm1::SetUpItems() {
    for (const CommandItem& item : Commands) {
        QAction* const action = ItemOf(item.command);
        if (action == nullptr) {
            continue;
        }
        action->setText(QString::fromUtf8(item.caption.data(), qsizetype(item.caption.size())));
        // The keys that work beyond the plot area are the items' shortcuts: Qt shows them beside
        // the captions and tells screen readers. Where the focus is in a dialog, the window's
        // key filter gives the guide's (WindowKeyFilter).
        // A plot area's key is shown too, and works from the item only on the plot area (Ctrl+C
        // copies a field's text in the field); elsewhere the key table gives it (eventFilter).
        if (item.key.scope != CommandKey::Scope::None) {
            const int control = item.key.control ? int(Qt::ControlModifier) : 0;
            action->setShortcut(QKeySequence(QtKey(item.key.key) | control));
            if (item.key.scope == CommandKey::Scope::PlotArea) {
                action->setShortcutContext(Qt::WidgetShortcut);
            }
        }
        action->setCheckable(item.kind != CommandItem::Kind::Plain);
        if (ChosenInDocument(item.command) && item.command != Command::Parabola) {
            // "Parabola" also shows the fields and buttons (Parabola1Click).
            // A checked item runs as it turns on or off, a radio item (a level) as it is chosen.
            const Command command = item.command;
            connect(action,
                    item.kind == CommandItem::Kind::Check ? &QAction::toggled : &QAction::triggered,
                    this, [this, command](bool on) { RunItem(command, on); });
        }
    }
    ShowItems(document_.View().items);
}

void TForm1::ShowItems(const ItemStates& states) {
    for (const CommandItem& item : Commands) {
        QAction* const action = ItemOf(item.command);
        if (action == nullptr) {
            continue;
        }
        const ItemState& state = states[static_cast<std::size_t>(item.command)];
        action->setEnabled(state.enabled);
        if (action->isCheckable() && action->isChecked() != state.checked) {
            // Shown, not chosen: the document is in this state already.
            const QSignalBlocker quiet(action);
            action->setChecked(state.checked);
        }
    }
}

void TForm1::RunItem(Command command, bool on) {
    if (::ItemOf(command).kind == CommandItem::Kind::Check) {
        if (on != document_.View().items[static_cast<std::size_t>(command)].checked) {
            document_.Switch(command, on, FieldTexts());
        }
    } else {
        document_.Run(command);
    }
    ShowView();
}

void TForm1::Choose(Command command) {
    QAction* const action = ItemOf(command);
    if (action != nullptr && action->isEnabled()) {
        action->trigger();
    }
}
