/*
 * Builds the one shared menu bar on first use and destroys it on release. The constructor adds
 * File, Edit, Simulation and Help in that order. Each title is appended under its internal name
 * first, and its items are then appended to the child found by that name. A title must therefore
 * exist before any of its items.
 */
#include "app/menu.h"

#include <memory>

namespace {
std::unique_ptr<Menu>& Instance() {
  static std::unique_ptr<Menu> menu;
  return menu;
}
}  // namespace

Menu* TheMenu() {
  // The first call builds the bar; after ReleaseMenu, the next call builds a fresh one.
  if (!Instance()) Instance() = std::make_unique<Menu>();
  return Instance().get();
}

void ReleaseMenu() { Instance().reset(); }

Menu::Menu() {
  Untitled1();
  Untitled2();
  Untitled3();
  Untitled4();
}

void Menu::AddTitle(const QString& name, const QString& text) { Append(NewMenuItem(name, false, text, QString())); }

void Menu::AddItem(const QString& title, std::unique_ptr<MenuItem> item) { Child(title)->Append(std::move(item)); }

void Menu::Untitled1() {
  AddTitle(QStringLiteral("UntitledMenu4"), QStringLiteral("File"));
  AddItem("UntitledMenu4", NewMenuItem("FileNew", false, "New", "Cmd+N"));
  AddItem("UntitledMenu4", NewMenuItem("FilePrint", false, "Print...", "Cmd+P"));
  AddItem("UntitledMenu4", NewMenuItem<QuitMenuItem>("FileQuit", true, "Quit", "Cmd+Q"));
}

void Menu::Untitled2() {
  AddTitle(QStringLiteral("UntitledMenu2"), QStringLiteral("Edit"));
  AddItem("UntitledMenu2", NewMenuItem("EditUndo", false, "Undo", "Cmd+Z"));
  // The separator gets no shortcut at all.
  auto separator = std::make_unique<MenuItem>();
  // Built by hand rather than through NewMenuItem, with AutoEnable off and "-" as its text.
  separator->Name = QStringLiteral("UntitledMenu3");
  separator->AutoEnable = false;
  separator->Text = QStringLiteral("-");
  AddItem("UntitledMenu2", std::move(separator));
  AddItem("UntitledMenu2", NewMenuItem("EditCut", false, "Cut", "Cmd+X"));
  AddItem("UntitledMenu2", NewMenuItem("EditCopy", false, "Copy", "Cmd+C"));
  AddItem("UntitledMenu2", NewMenuItem("EditPaste", false, "Paste", "Cmd+V"));
  AddItem("UntitledMenu2", NewMenuItem("EditClear", false, "Clear", ""));
}

void Menu::Untitled3() {
  AddTitle(QStringLiteral("UntitledMenu1"), QStringLiteral("Simulation"));
  AddItem("UntitledMenu1", NewMenuItem("SimulationRun", false, "Run", "Cmd+R"));
  AddItem("UntitledMenu1", NewMenuItem("SimulationClear", false, "Clear", "Cmd+K"));
  AddItem("UntitledMenu1", NewMenuItem("SimulationReset", false, "Reset", "Cmd+D"));
}

void Menu::Untitled4() {
  AddTitle(QStringLiteral("UntitledMenu0"), QStringLiteral("Help"));
  AddItem("UntitledMenu0", NewMenuItem("HelpShowonlinemanual", false, "Online Manual...", ""));
  AddItem("UntitledMenu0", NewMenuItem<AppleMenuItem>("AppleAboutQuintaro", false, "About Quintaro...", ""));
}
