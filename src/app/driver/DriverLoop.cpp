#include "app/driver/DriverLoop.h"

#include <istream>
#include <ostream>
#include <string>

#include "app/driver/DriverSession.h"

namespace app {

int RunDriverLoop(DriverSession& session, std::istream& in, std::ostream& out) {
    std::string line;
    while (!session.QuitRequested() && std::getline(in, line)) {
        // An empty line asks nothing; one of white space (a bare carriage return included) is a
        // command and is answered, so a client waiting for every line's answer never hangs.
        if (line.empty()) continue;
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
