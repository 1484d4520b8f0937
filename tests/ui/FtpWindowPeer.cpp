// The window tests run the same loopback FTP server as the device tests; the
// fixture's source is built into this test program too.
#include "device/FtpServerFixture.cpp"
