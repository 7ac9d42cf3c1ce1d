#pragma once
// Plugs the services built so far into the application root's connection points; the game's
// entry point calls it before booting the application.

namespace ZimbryCards::App {

void ConnectServices();

}  // namespace ZimbryCards::App
