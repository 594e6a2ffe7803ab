/*
 * Reads and drives the windows of an X display over its own Xlib connection, FTela. Window lists
 * and titles come from properties the window manager keeps, while input goes in through XTest. The
 * waiting methods take a fresh snapshot at each poll until it satisfies them or the time is over.
 * The input methods end with a sync and a short pause, so that the server has the events before
 * the next step. A TJanelaX is a snapshot too: a click uses the position the window had when it
 * was listed.
 */
#include "tests/comum/UsuarioX.h"

// Qt's headers before X's, whose macros (Status, None...) would change them.
#include <QImage>
#include <QString>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

void Pausa(int Ms) { std::this_thread::sleep_for(std::chrono::milliseconds(Ms)); }

// A window property of 32-bit items (windows, cardinals).
std::vector<unsigned long> Itens(Display* D, Window W, const char* Nome) {
  Atom Tipo;
  int Formato;
  unsigned long Quantos = 0, Resto;
  unsigned char* Dados = nullptr;
  std::vector<unsigned long> R;
  if (XGetWindowProperty(D, W, XInternAtom(D, Nome, False), 0, 4096, False, AnyPropertyType, &Tipo, &Formato, &Quantos,
                         &Resto, &Dados) == Success &&
      Dados && Formato == 32) {
    // Xlib hands over items of format 32 as an array of long, 8 bytes each on 64-bit Linux, so the
    // cast must not be to a 32-bit type.
    const auto* V = reinterpret_cast<unsigned long*>(Dados);
    R.assign(V, V + Quantos);
  }
  // Freed outside the test above, since a property of another format is allocated as well.
  if (Dados) XFree(Dados);
  return R;
}

std::string Titulo(Display* D, Window W) {
  Atom Tipo;
  int Formato;
  unsigned long Quantos = 0, Resto;
  unsigned char* Dados = nullptr;
  std::string R;
  // The limit of 4096 counts units of 32 bits, so up to 16384 bytes of title are read.
  if (XGetWindowProperty(D, W, XInternAtom(D, "_NET_WM_NAME", False), 0, 4096, False,
                         XInternAtom(D, "UTF8_STRING", False), &Tipo, &Formato, &Quantos, &Resto, &Dados) == Success &&
      Dados)
    R.assign(reinterpret_cast<char*>(Dados), Quantos);
  if (Dados) XFree(Dados);
  return R;
}

// An error of a window that closed meanwhile is no fault of the test.
int IgnoraErro(Display*, XErrorEvent*) { return 0; }

}  // namespace

TUsuarioX::TUsuarioX() {
  FTela = XOpenDisplay(nullptr);
  if (!FTela) throw std::runtime_error("sem tela X");
  int Evento, Erro, Maior, Menor;
  if (!XTestQueryExtension(FTela, &Evento, &Erro, &Maior, &Menor)) throw std::runtime_error("tela X sem XTest");
  // The handler holds for the whole process, not just this connection. Xlib's default one would
  // end the test program at the first request for a window already gone.
  XSetErrorHandler(IgnoraErro);
  // A key without symbols, for the characters the keyboard lacks.
  int Primeiro, Ultimo, PorTecla;
  XDisplayKeycodes(FTela, &Primeiro, &Ultimo);
  KeySym* Mapa = XGetKeyboardMapping(FTela, Primeiro, Ultimo - Primeiro + 1, &PorTecla);
  // The map has PorTecla symbols per key, starting at key Primeiro: with 8 and 7, key 10 has
  // entries 14 to 20. The search runs from the highest key down, and FReserva stays 0, which is no
  // valid key code, when every key has a symbol.
  for (int K = Ultimo; K >= Primeiro && !FReserva; --K) {
    bool Vazia = true;
    for (int I = 0; I < PorTecla; ++I) Vazia = Vazia && Mapa[(K - Primeiro) * PorTecla + I] == NoSymbol;
    if (Vazia) FReserva = static_cast<KeyCode>(K);
  }
  XFree(Mapa);
}

TUsuarioX::~TUsuarioX() { XCloseDisplay(FTela); }

std::vector<TJanelaX> TUsuarioX::Janelas() {
  std::vector<TJanelaX> R;
  const Window Raiz = DefaultRootWindow(FTela);
  for (unsigned long W : Itens(FTela, Raiz, "_NET_CLIENT_LIST_STACKING")) {
    TJanelaX J;
    J.Id = W;
    J.Titulo = Titulo(FTela, W);
    XWindowAttributes A;
    // A window may close between the listing and this call, or be minimized; either way it is left
    // out.
    if (!XGetWindowAttributes(FTela, W, &A) || A.map_state != IsViewable) continue;
    Window Filho;
    // The position in the attributes is relative to the parent, usually the manager's frame, so
    // the corner is translated to the root to get screen coordinates.
    XTranslateCoordinates(FTela, W, Raiz, 0, 0, &J.X, &J.Y, &Filho);
    J.Largura = A.width;
    J.Altura = A.height;
    R.push_back(J);
  }
  return R;
}

void TUsuarioX::DevolveFoco(unsigned long Janela) {
  // Setting the focus on the window that already holds it would produce no focus event, so it goes
  // elsewhere first.
  XSetInputFocus(FTela, PointerRoot, RevertToPointerRoot, CurrentTime);
  XSetInputFocus(FTela, Janela, RevertToParent, CurrentTime);
  XSync(FTela, False);
}

TJanelaX TUsuarioX::Ativa() {
  const auto Ativas = Itens(FTela, DefaultRootWindow(FTela), "_NET_ACTIVE_WINDOW");
  // The property can be present and hold 0, which also means no active window.
  if (Ativas.empty() || !Ativas[0]) return {};
  for (const TJanelaX& J : Janelas())
    if (J.Id == Ativas[0]) return J;
  return {};
}

bool TUsuarioX::EsperaAtiva(const std::function<bool(const std::string&)>& Condicao, int LimiteMs) {
  const auto Fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(LimiteMs);
  for (;;) {
    const TJanelaX J = Ativa();
    if (J.Id && Condicao(J.Titulo)) return true;
    if (std::chrono::steady_clock::now() > Fim) return false;
    Pausa(50);
  }
}

TJanelaX TUsuarioX::EsperaJanela(const std::function<bool(const std::string&)>& Condicao, int LimiteMs) {
  const auto Fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(LimiteMs);
  for (;;) {
    // The list runs bottom to top, so of several matching windows the lowest is returned.
    for (const TJanelaX& J : Janelas())
      if (Condicao(J.Titulo)) return J;
    if (std::chrono::steady_clock::now() > Fim) return {};
    Pausa(50);
  }
}

TJanelaX TUsuarioX::Popup() {
  Window R, Pai, *Filhos = nullptr;
  unsigned Quantos = 0;
  TJanelaX Achada;
  if (XQueryTree(FTela, DefaultRootWindow(FTela), &R, &Pai, &Filhos, &Quantos))
    for (unsigned I = 0; I < Quantos && !Achada.Id; ++I) {
      XWindowAttributes A;
      // Menus and lists set override_redirect to bypass the manager and are direct children of the
      // root, so their x and y are already screen coordinates. Windows under 8 pixels in either
      // direction are passed over.
      if (!XGetWindowAttributes(FTela, Filhos[I], &A) || A.map_state != IsViewable || !A.override_redirect ||
          A.width < 8 || A.height < 8)
        continue;
      Achada = {Filhos[I], {}, A.x, A.y, A.width, A.height};
    }
  if (Filhos) XFree(Filhos);
  return Achada;
}

TJanelaX TUsuarioX::EsperaPopup(int LimiteMs) {
  const auto Fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(LimiteMs);
  // The popup is taken once it keeps its place: a menu may be moved under its button after it shows.
  TJanelaX Anterior;
  for (;;) {
    const TJanelaX Achada = Popup();
    if (Achada.Id && Achada.Id == Anterior.Id && Achada.X == Anterior.X && Achada.Y == Anterior.Y &&
        Achada.Largura == Anterior.Largura && Achada.Altura == Anterior.Altura)
      return Achada;
    // At the limit the last snapshot is returned even if the popup was still moving, or with Id 0
    // if there was none.
    if (std::chrono::steady_clock::now() > Fim) return Achada;
    Anterior = Achada;
    Pausa(50);
  }
}

bool TUsuarioX::EsperaSemPopup(int LimiteMs) {
  const auto Fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(LimiteMs);
  for (int Seguidas = 0; Seguidas < 4;) {
    // Any popup seen sets the count back to 0. Four empty polls some 50 ms apart are needed, so
    // the short gap between one menu closing and another opening is not taken for the end.
    Seguidas = Popup().Id ? 0 : Seguidas + 1;
    if (std::chrono::steady_clock::now() > Fim) return !Popup().Id;
    Pausa(50);
  }
  return true;
}

void TUsuarioX::Toque(unsigned char Codigo, bool Shift) {
  const KeyCode CodigoShift = XKeysymToKeycode(FTela, XK_Shift_L);
  if (Shift) XTestFakeKeyEvent(FTela, CodigoShift, True, CurrentTime);
  XTestFakeKeyEvent(FTela, Codigo, True, CurrentTime);
  XTestFakeKeyEvent(FTela, Codigo, False, CurrentTime);
  if (Shift) XTestFakeKeyEvent(FTela, CodigoShift, False, CurrentTime);
  XSync(FTela, False);
  Pausa(15);
}

void TUsuarioX::Tecla(const std::string& Nome, const std::vector<std::string>& Modificadores) {
  const KeySym Simbolo = XStringToKeysym(Nome.c_str());
  // Raised before any modifier is pressed, so an unknown name leaves no key held down.
  if (Simbolo == NoSymbol) throw std::runtime_error("tecla desconhecida: " + Nome);
  std::vector<KeyCode> Presos;
  for (const std::string& M : Modificadores) Presos.push_back(XKeysymToKeycode(FTela, XStringToKeysym(M.c_str())));
  for (KeyCode C : Presos) XTestFakeKeyEvent(FTela, C, True, CurrentTime);
  const KeyCode Codigo = XKeysymToKeycode(FTela, Simbolo);
  XTestFakeKeyEvent(FTela, Codigo, True, CurrentTime);
  XTestFakeKeyEvent(FTela, Codigo, False, CurrentTime);
  // Modifiers are let go in the reverse of the order they were pressed.
  for (auto C = Presos.rbegin(); C != Presos.rend(); ++C) XTestFakeKeyEvent(FTela, *C, False, CurrentTime);
  XSync(FTela, False);
  Pausa(30);
}

void TUsuarioX::Caractere(unsigned long Simbolo) {
  const KeyCode Codigo = XKeysymToKeycode(FTela, Simbolo);
  // Level 0 is the key alone and level 1 the key with Shift: on a usual layout "a" and "A" share a
  // key and differ only here. A symbol on neither level goes to the spare key.
  if (Codigo && XkbKeycodeToKeysym(FTela, Codigo, 0, 0) == Simbolo) return Toque(Codigo, false);
  if (Codigo && XkbKeycodeToKeysym(FTela, Codigo, 0, 1) == Simbolo) return Toque(Codigo, true);
  if (!FReserva) throw std::runtime_error("teclado sem tecla livre");
  // The symbol fills both levels, so the spare key gives it with or without Shift.
  KeySym Par[2] = {Simbolo, Simbolo};
  XChangeKeyboardMapping(FTela, FReserva, 2, Par, 1);
  XSync(FTela, False);
  // The other program must first learn of the new mapping; a key arriving earlier would be read
  // with the old table.
  Pausa(60);
  Toque(FReserva, false);
  // The program reads the key before the next change of its symbol.
  Pausa(60);
}

void TUsuarioX::Digita(const std::string& Texto) {
  for (const QChar C : QString::fromStdString(Texto)) {
    // For example, "é" is U+00E9 and goes as 0xE9, while "€" is U+20AC and goes as 0x10020AC.
    const unsigned U = C.unicode();
    if (U == '\n')
      Tecla("Return");
    else if (U == '\t')
      Tecla("Tab");
    // Latin-1 keysyms are their code points; the others are 0x1000000 + the code point.
    else
      Caractere(U < 0x100 ? U : 0x1000000 + U);
  }
}

void TUsuarioX::Clica(const TJanelaX& Janela, int X, int Y) {
  // The pointer arrives before the button goes down, with time for the window under it to notice.
  XTestFakeMotionEvent(FTela, DefaultScreen(FTela), Janela.X + X, Janela.Y + Y, CurrentTime);
  XSync(FTela, False);
  Pausa(30);
  XTestFakeButtonEvent(FTela, 1, True, CurrentTime);
  XTestFakeButtonEvent(FTela, 1, False, CurrentTime);
  XSync(FTela, False);
  Pausa(30);
}

bool TUsuarioX::EsperaDesenho(const TJanelaX& Janela, int X, int Y, int Largura, int Altura, int LimiteMs) {
  const auto Desenhado = [&] {
    // Captured from the root, so whatever lies over the rectangle is seen too.
    XImage* Imagem =
        XGetImage(FTela, DefaultRootWindow(FTela), Janela.X + X, Janela.Y + Y, Largura, Altura, AllPlanes, ZPixmap);
    // A failed capture, as of a rectangle partly off the screen, counts as not drawn yet and is
    // tried again.
    if (!Imagem) return false;
    bool Achou = false;
    for (int J = 0; J < Altura && !Achou; ++J)
      for (int I = 0; I < Largura && !Achou; ++I) {
        const unsigned long P = XGetPixel(Imagem, I, J);
        // Grey runs from 0 to 255: text of 0x404040 gives 64 and counts, a background of 0xF0F0F0
        // gives 240 and does not.
        Achou = qGray(static_cast<QRgb>(P)) < 160;
      }
    XDestroyImage(Imagem);
    return Achou;
  };
  const auto Fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(LimiteMs);
  while (!Desenhado()) {
    if (std::chrono::steady_clock::now() > Fim) return false;
    Pausa(100);
  }
  return true;
}

void TUsuarioX::Fotografa(const std::string& Arquivo) {
  const Window Raiz = DefaultRootWindow(FTela);
  XWindowAttributes A;
  XGetWindowAttributes(FTela, Raiz, &A);
  XImage* Imagem = XGetImage(FTela, Raiz, 0, 0, A.width, A.height, AllPlanes, ZPixmap);
  if (!Imagem) return;
  QImage Foto(A.width, A.height, QImage::Format_RGB32);
  for (int Y = 0; Y < A.height; ++Y) {
    auto* Linha = reinterpret_cast<QRgb*>(Foto.scanLine(Y));
    // Format_RGB32 expects the top byte to be 0xff, which the X pixel need not carry.
    for (int X = 0; X < A.width; ++X) Linha[X] = 0xff000000u | XGetPixel(Imagem, X, Y);
  }
  XDestroyImage(Imagem);
  Foto.save(QString::fromStdString(Arquivo), "PNG");
}
