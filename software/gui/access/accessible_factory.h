#pragma once
// A widget that screen readers must see other than Qt shows it gets an accessibility
// factory of its own; Qt asks every factory ever installed for every object, so each is
// installed only once, by the first widget that needs it.

#include <QAccessible>

template <QAccessible::InterfaceFactory factory> void install_accessible_factory_once()
{
    static const bool installed = (QAccessible::installFactory(factory), true);
    Q_UNUSED(installed)
}
