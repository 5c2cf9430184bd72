// The program's one menu bar: File, Edit, Simulation and Help.
#pragma once

#include "platform/menu.h"

class Menu : public MenuBar {
 public:
  Menu();

 private:
  void Untitled1();  // File
  void Untitled2();  // Edit
  void Untitled3();  // Simulation
  void Untitled4();  // Help
  void AddTitle(const QString& name, const QString& text);
  void AddItem(const QString& title, std::unique_ptr<MenuItem> item);
};

// The shared instance, built complete on first use.
Menu* TheMenu();
void ReleaseMenu();
