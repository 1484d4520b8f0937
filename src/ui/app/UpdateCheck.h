#pragma once

class Windows;

// The registry's calls into the update check, run by the update finder on
// a worker: it probes the connection, fetches the version files and, after an
// automatic check that found something, switches on the main window's
// pending-updates timer.

// The automatic check, about five seconds after start-up.
void startUpdateCheck(Windows& windows);

// The check the user asked for ("Buscar actualizaciones"): shows the update
// finder, not modal, then runs the check.
void startUserUpdateCheck(Windows& windows);
