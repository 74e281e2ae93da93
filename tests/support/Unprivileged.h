// Unprivileged: runs part of a test in a forked child that file permissions
// bind as they bind a player. The superuser ignores them, so when the tests
// run as root the child first becomes the unprivileged user "nobody" (65534);
// otherwise it keeps the test's own user. The child's report, a text the part
// returns, comes back through a pipe for the test to check.
#pragma once

#include <functional>
#include <string>

namespace testsupport {

// The user id the child runs as.
constexpr unsigned kUnprivilegedUser = 65534;

// Closes the shared key-value store (a database connection must not cross a
// fork), runs `part` in the child and puts what it returned in `report`.
// False, with `error` set, when the child could not start, could not give up
// the superuser's powers, or died without reporting.
bool runUnprivileged(const std::function<std::string()>& part, std::string& report, std::string& error);

} // namespace testsupport
