// Start-up and shut-down, step by step, so tests and the benchmark can run
// them without the event loop. The application object belongs to the caller
// (main keeps it on the stack).
#pragma once

class App;

// The steps before the event loop: file types, the menu bar, the
// application's menu handlers and the default window.
void StartUp(App& app);
// Releases the windows, pictures, file types and the menu bar; the
// application object stays with its owner.
void Shutdown();

// The whole program: start-up, the event loop, shut-down.
int QuintaroMain(App& app);
