#pragma once
// The headless back end for tests: forms shown modally are driven by the
// actions queued for them; helpers find components, type, press keys, click
// and choose menu items as a user would.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Forms.h"

class TDriverSemJanela : public TExibidor {
public:
  // Installed for its lifetime.
  TDriverSemJanela();
  ~TDriverSemJanela() override;
  TDriverSemJanela(const TDriverSemJanela&) = delete;
  TDriverSemJanela& operator=(const TDriverSemJanela&) = delete;

  // What the user does with the next form shown modally. A form left open
  // is closed as by its close box; with no action queued Enter is pressed.
  void QuandoAbrir(std::function<void(TCustomForm&)> Acao) { FAcoes.push_back(std::move(Acao)); }
  // Presses the button of that caption (without "&") in the next form.
  void Responde(const std::string& Caption);

  // The file chosen in the next open dialog; empty: the user cancels it.
  // Without an answer queued the dialog is cancelled.
  void RespondeArquivo(const std::string& Arquivo) { FArquivos.push_back(Arquivo); }

  // Every form shown modally, with the texts of its labels; an open dialog
  // as the class TOpenDialog with its title, its filter as the text and
  // the file name it proposes.
  struct TFormMostrado {
    std::string Classe, Caption;
    std::vector<std::string> Textos;
    std::string Arquivo;
  };
  const std::vector<TFormMostrado>& Mostrados() const { return FMostrados; }
  const TPopupMenu* UltimoPopup() const { return FUltimoPopup; }
  int PopupX() const { return FPopupX; }
  int PopupY() const { return FPopupY; }

  void ExecutaModal(TCustomForm& Form) override;
  void MostraPopup(TPopupMenu& Menu, int X, int Y) override;
  bool EscolheArquivo(TOpenDialog& Dialogo) override;

  // A component by name among the components owned at any depth; null when none.
  static TComponent* Procura(const TComponent& Raiz, const std::string& Nome);
  template <class T>
  static T* Procura(const TComponent& Raiz, const std::string& Nome) {
    return dynamic_cast<T*>(Procura(Raiz, Nome));
  }
  static void Digita(const std::string& Texto);
  static void Pressiona(uint16_t Key, TShiftState Shift = 0);
  // A mouse click: the control's form becomes the active window (the form
  // in front is deactivated), the control takes the focus when it can, then clicks.
  static void Clica(TControl& Controle);
  // The user activates Form: the form in front, when another, is deactivated.
  static void Ativa(TCustomForm& Form);
  // Clicks the menu item of that name owned by the form; false when it is
  // missing, hidden or disabled (or any item above it is).
  static bool EscolheMenu(const TComponent& Raiz, const std::string& NomeItem);

private:
  // As the modal loop does after each event: a form in front with its
  // ModalResult set ends, or goes on when its closing is refused.
  static void VerificaModal();
  std::vector<TCustomForm*> FEncerrados;
  std::deque<std::function<void(TCustomForm&)>> FAcoes;
  std::vector<TFormMostrado> FMostrados;
  std::deque<std::string> FArquivos;
  TPopupMenu* FUltimoPopup = nullptr;
  int FPopupX = 0, FPopupY = 0;
  TExibidor* FAnterior;
};
