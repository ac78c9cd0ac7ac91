#pragma once
// Failure paths that depend on file permissions cannot be met as root, who
// may open and remove anything. When the tests run as root (CI containers),
// `rerunUnprivileged()` runs the current test again in a child of this same
// program as the unprivileged user "nobody" (setpriv), checks that it passed
// there, and returns true: the caller then returns at once. Run as any other
// user, it returns false and the test goes on in this process.
//
//     TEST(Store, AnUnopenableFileStaysInPlace)
//     {
//         if (test::rerunUnprivileged())
//             return;
//         ... the test itself, met without root's privileges ...
//     }
namespace mivato::test {
bool rerunUnprivileged();
} // namespace mivato::test
