#include "app/driver/DriverLoop.h"

#include <istream>
#include <ostream>
#include <string>

#include "app/driver/DriverSession.h"

namespace app {

int RunDriverLoop(DriverSession& session, std::istream& in, std::ostream& out) {
    std::string line;
    while (!session.QuitRequested() && std::getline(in, line)) {
        // An empty line (CRLF's included) asks nothing; one of spaces is a command and is answered.
        if (line.empty() || line == "\r") continue;
        out << session.Execute(line) << '\n' << std::flush;
        if (!out) return 1;
    }
    return 0;
}

int RunDriverLoop(DriverHost& host, std::istream& in, std::ostream& out) {
    DriverSession session(host);
    return RunDriverLoop(session, in, out);
}

}  // namespace app
