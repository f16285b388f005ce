#pragma once

#include <iosfwd>

namespace app {

class DriverHost;
class DriverSession;

// Reads one command per line and writes one reply line per command, flushed at once, until `quit`
// or the end of the input. Blank lines get no reply. Returns 0, or 1 when the output broke.
int RunDriverLoop(DriverSession& session, std::istream& in, std::ostream& out);
// The same over a session with the built-in commands only.
int RunDriverLoop(DriverHost& host, std::istream& in, std::ostream& out);

}  // namespace app
