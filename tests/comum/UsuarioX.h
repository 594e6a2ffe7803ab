#pragma once
// A user at another program's windows on the X display: keys and clicks sent
// through the X server's test extension (XTest) as a keyboard and a mouse
// would, the top-level windows read as the window manager lists them, and
// the screen saved as a picture.
#include <functional>
#include <string>
#include <vector>

struct TJanelaX {
  unsigned long Id = 0;  // the X window
  std::string Titulo;
  int X = 0, Y = 0, Largura = 0, Altura = 0;  // the client area on the screen
};

class TUsuarioX {
public:
  // Opens the display of DISPLAY; raises when there is none or it lacks XTest.
  TUsuarioX();
  ~TUsuarioX();
  TUsuarioX(const TUsuarioX&) = delete;
  TUsuarioX& operator=(const TUsuarioX&) = delete;

  // The managed windows, bottom to top, and the active one (Id 0 when none).
  std::vector<TJanelaX> Janelas();
  TJanelaX Ativa();
  // The keyboard focus taken from the window and given back, as a window
  // manager does: its program hears of it anew.
  void DevolveFoco(unsigned long Janela);
  // Polls until the active window's title answers true or LimiteMs pass.
  bool EsperaAtiva(const std::function<bool(const std::string&)>& Titulo, int LimiteMs);
  // Polls until a popup (a menu or a list: a window the manager does not
  // manage) is on the screen or LimiteMs pass; Id 0 when none.
  TJanelaX EsperaPopup(int LimiteMs);
  // Polls until no popup has been on the screen for a few polls in a row or
  // LimiteMs pass; answers whether none is.
  bool EsperaSemPopup(int LimiteMs);
  // Polls until some window's title answers true or LimiteMs pass; Id 0 when none.
  TJanelaX EsperaJanela(const std::function<bool(const std::string&)>& Titulo, int LimiteMs);

  // Polls until the rectangle of the window's client area shows something
  // drawn over its light background (a pixel darker than light grey: text,
  // a selected row) or LimiteMs pass; answers whether it does.
  bool EsperaDesenho(const TJanelaX& Janela, int X, int Y, int Largura, int Altura, int LimiteMs);

  // A key by its keysym name ("Return", "Tab", "F2", "Down"), with modifiers
  // held ("Alt_L", "Shift_L", "Control_L").
  void Tecla(const std::string& Nome, const std::vector<std::string>& Modificadores = {});
  // UTF-8 text typed key by key; characters the keyboard lacks are put on a spare key.
  void Digita(const std::string& Texto);
  // A left click at a point of the window's client area.
  void Clica(const TJanelaX& Janela, int X, int Y);
  // The whole screen as a PNG file.
  void Fotografa(const std::string& Arquivo);

private:
  TJanelaX Popup();
  void Toque(unsigned char Codigo, bool Shift);
  void Caractere(unsigned long Simbolo);
  struct _XDisplay* FTela = nullptr;
  unsigned char FReserva = 0;  // the key lent to the characters the keyboard lacks
};
