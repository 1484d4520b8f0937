#pragma once

struct Windows;

// The main window's calls into the update check. The check itself (a worker
// that probes the connection, fetches the version files and, after an
// automatic check that found something, switches on the main window's
// TimerPendingUpdates) replaces these bodies; until then nothing here touches
// the network.

// The automatic check, about five seconds after start-up.
void startUpdateCheck(const Windows& windows);

// The check the user asked for ("Buscar actualizaciones"): shows the update
// finder, not modal, then runs the check.
void startUserUpdateCheck(const Windows& windows);
