// Start-up and shut-down, step by step, so tests can run them without the event loop.
#pragma once

class App;

void InitFileTypes();
App* NewAppInstance();
void ApplicationAddMenuHandlers(App* app);
void MakeDefaultView();
void Shutdown();

// The whole program: start-up, the event loop, shut-down.
int QuintaroMain();
