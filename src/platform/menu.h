// The menu model: one shared bar of named items. Windows show views of it.
#pragma once

#include <QString>
#include <memory>
#include <vector>

class MenuItem {
 public:
  enum class Role { Plain, Quit, About };
  explicit MenuItem(Role role = Role::Plain) : role_(role) {}
  virtual ~MenuItem() = default;

  Role ItemRole() const { return role_; }
  QString Name;
  QString Text;               // "-" makes a separator
  QString KeyboardShortcut;   // "Cmd+N": Command on macOS, Ctrl elsewhere
  bool AutoEnable = false;
  bool Enabled = false;

  void Append(std::unique_ptr<MenuItem> child);
  MenuItem* Child(const QString& name) const;
  // Looks an item up by name anywhere below this one.
  MenuItem* Lookup(const QString& name) const;
  const std::vector<std::unique_ptr<MenuItem>>& Children() const { return children_; }
  bool IsSeparator() const { return Text == QLatin1String("-"); }

 private:
  Role role_;
  std::vector<std::unique_ptr<MenuItem>> children_;
};

class QuitMenuItem : public MenuItem {
 public:
  QuitMenuItem() : MenuItem(Role::Quit) {}
};

class AppleMenuItem : public MenuItem {
 public:
  AppleMenuItem() : MenuItem(Role::About) {}
};

// The bar itself: its children are the menu titles.
class MenuBar : public MenuItem {};

// Creates an item of class T with the four settings, in the order the bar sets them.
template <class T = MenuItem>
std::unique_ptr<MenuItem> NewMenuItem(const QString& name, bool autoEnable, const QString& text,
                                      const QString& shortcut) {
  auto item = std::make_unique<T>();
  item->Name = name;
  item->AutoEnable = autoEnable;
  item->Text = text;
  item->KeyboardShortcut = shortcut;
  return item;
}
