#pragma once

namespace app {

class DriverHost;
class DriverSession;

// step, advance, until, state, prefs, reload, log and clock (the session adds quit itself).
void AddBuiltinCommands(DriverSession& session, DriverHost& host);

}  // namespace app
