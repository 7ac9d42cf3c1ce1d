#pragma once
// Plugs the screens built so far into the application root's connection points; the game's entry
// point calls it, with ConnectServices, before booting the application.

namespace ZimbryCards::App {

void ConnectScreens();

}  // namespace ZimbryCards::App
