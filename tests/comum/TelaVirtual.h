#pragma once
// An X server of the test's own (Xvfb) with one 1366 x 768 screen, on a free
// display, with a window manager that places and activates the windows as a
// desktop does: while it lives, the program's Qt windows open on it.
#include <string>
#include <sys/types.h>

class TTelaVirtual {
public:
  // Starts both and points DISPLAY and Qt's platform at the server.
  TTelaVirtual();
  ~TTelaVirtual();
  TTelaVirtual(const TTelaVirtual&) = delete;
  TTelaVirtual& operator=(const TTelaVirtual&) = delete;
  // ":N"; empty when the server or the window manager did not start.
  const std::string& Tela() const { return FTela; }

private:
  pid_t FServidor = -1, FGerente = -1;
  std::string FTela;
};
