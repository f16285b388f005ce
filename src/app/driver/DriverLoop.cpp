#include "app/driver/DriverLoop.h"

#include <istream>
#include <ostream>
#include <string>

#include "app/driver/DriverSession.h"

namespace app {

int RunDriverLoop(DriverSession& session, std::istream& in, std::ostream& out) {
    std::string line;
    while (!session.QuitRequested() && std::getline(in, line)) {
        if (line.find_first_not_of(" \t\r\n\v\f") == std::string::npos) continue;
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
