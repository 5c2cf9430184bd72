/*
 * Keeps menu items as a tree in which each item owns its children through unique_ptr.
 */
#include "platform/menu.h"

void MenuItem::Append(std::unique_ptr<MenuItem> child) { children_.push_back(std::move(child)); }

MenuItem* MenuItem::Child(const QString& name) const {
  for (const auto& child : children_)
    if (child->Name == name) return child.get();
  return nullptr;
}

// Searches depth first: each child, then its subtree, before the next sibling.
MenuItem* MenuItem::Lookup(const QString& name) const {
  for (const auto& child : children_) {
    if (child->Name == name) return child.get();
    if (MenuItem* found = child->Lookup(name)) return found;
  }
  return nullptr;
}
