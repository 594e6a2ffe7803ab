#pragma once
// Forms with modal show and close actions, menus, timers, the screen, the
// application's key dispatch, and the back end that shows forms: the headless
// driver in tests, the Qt renderer in the program.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Controles.h"

class TMenuItem : public TComponent {
  KV_CLASSE
public:
  explicit TMenuItem(TComponent* AOwner);
  ~TMenuItem() override;
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& Valor) { FCaption = Valor; }
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Valor) { FEnabled = Valor; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool Valor) { FVisible = Valor; }
  bool Checked() const { return FChecked; }
  void SetChecked(bool Valor) { FChecked = Valor; }
  TMenuItem* Parent() const { return FParent; }
  const std::vector<TMenuItem*>& Items() const { return FItems; }
  void Add(TMenuItem* Item);
  void Remove(TMenuItem* Item);
  // Runs OnClick when the item is enabled.
  virtual void Click();
  TNotifyEvent OnClick;

private:
  std::string FCaption;
  bool FEnabled = true, FVisible = true, FChecked = false;
  TMenuItem* FParent = nullptr;
  std::vector<TMenuItem*> FItems;
};

class TMenu : public TComponent {
  KV_CLASSE
public:
  explicit TMenu(TComponent* AOwner);
  TMenuItem* Items() const { return FItems; }

private:
  TMenuItem* FItems;
};

class TMainMenu : public TMenu {
  KV_CLASSE
public:
  using TMenu::TMenu;
};

class TPopupMenu : public TMenu {
  KV_CLASSE
public:
  using TMenu::TMenu;
  // Shows the menu at the screen position, which it keeps.
  void Popup(int X, int Y);
  int PopupX() const { return FPopupX; }
  int PopupY() const { return FPopupY; }
  TNotifyEvent OnPopup;

private:
  int FPopupX = 0, FPopupY = 0;
};

// The chooser of a file to open, shown by the back end. Filter as
// "Descrição|*.ext;*.ext2|Todos os Arquivos|*.*"; FilterIndex counts from 1.
class TOpenDialog : public TComponent {
  KV_CLASSE
public:
  using TComponent::TComponent;
  std::string Title, Filter, InitialDir, FileName;
  int FilterIndex = 1;
  // True, with FileName the file chosen, unless the user cancelled.
  bool Execute();
};

class TTimer : public TComponent {
  KV_CLASSE
public:
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Valor);
  int Interval() const { return FInterval; }
  void SetInterval(int Valor);
  // One tick: OnTimer when enabled.
  void Dispara();
  TNotifyEvent OnTimer;

private:
  bool FEnabled = true;
  int FInterval = 1000;
};

enum TCloseAction { caNone, caHide, caFree, caMinimize };
// Where the form's window first shows: as designed (Left, Top), or centred
// on the screen, on the main form's window or on its owner form's window.
enum TPosition { poDesigned, poScreenCenter, poMainFormCenter, poOwnerFormCenter };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };

using TCloseEvent = std::function<void(TComponent* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TComponent* Sender, bool& CanClose)>;

class TCustomForm : public TWinControl {
  KV_CLASSE
public:
  explicit TCustomForm(TComponent* AOwner);
  ~TCustomForm() override;

  void SetClientWidth(int Valor);
  void SetClientHeight(int Valor);
  int ClientWidth() const override;
  int ClientHeight() const override;
  // The frame around the client area: border and caption bar.
  int LarguraMoldura() const;
  int AlturaMoldura() const;

  TWinControl* ActiveControl() const { return FActiveControl; }
  // The control holding the focus on screen and getting the keys: the active
  // control's focused part, else the form.
  TWinControl* ControleFocado() { return FActiveControl ? FActiveControl->ParteFocada() : this; }
  void SetActiveControl(TWinControl* Valor);
  bool KeyPreview() const { return FKeyPreview; }
  void SetKeyPreview(bool Valor) { FKeyPreview = Valor; }
  int ModalResult() const { return FModalResult; }
  void SetModalResult(int Valor) { FModalResult = Valor; }
  bool Modal() const { return FModal; }
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle Valor) { FBorderStyle = Valor; }
  TPosition Position() const { return FPosition; }
  void SetPosition(TPosition Valor) { FPosition = Valor; }
  // A maximised form takes the size of the screen's work area.
  TWindowState WindowState() const { return FWindowState; }
  void SetWindowState(TWindowState Valor) { FWindowState = Valor; }
  TMainMenu* Menu() const { return FMenu; }
  void SetMenu(TMainMenu* Valor) { FMenu = Valor; }

  // Shows the form until its ModalResult is set; answers it.
  int ShowModal();
  void Show();
  // Asks OnCloseQuery and OnClose; a modal form gets mrCancel.
  void Close();
  // Frees the form once the current event has run.
  void Release();

  // Moves the focus: exit of the old control (none when the new one lies
  // inside it), enter of the new one. The focused part of a composite
  // control is focused as the whole: the whole is the active control,
  // entered before its part and left after it.
  void FocusControl(TWinControl* Controle);
  // Called by the exit handler of the control being left: the focus stays there.
  void MantemFoco() { FFocoMantido = true; }
  // During the exit of the control being left: the one the focus goes to (null: none).
  TWinControl* ControleEntrando() const { return FEntrando; }
  // The same move made by a mouse click on the control.
  void FocusControlPorClique(TWinControl* Controle);
  bool FocoPorClique() const { return FFocoPorClique; }
  // Forgets the active control when it is Controle or lies inside it.
  void LargaControle(TControl* Controle);
  bool TeclaDialogo(uint16_t Key, TShiftState Shift) override;
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

  // Used by the back ends: the modal loop asks whether it may end.
  bool FimModal();
  // Used by the back ends: the form shown is no longer the active window.
  void Desativa();
  // Used by the back ends: the modal form's window is on screen, before its
  // loop waits for the user.
  void AfterShow();

  TNotifyEvent OnShow, OnResize, OnDeactivate;
  // Once the modal form is on screen (OnShow runs before).
  TNotifyEvent OnAfterShow;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

protected:
  virtual void DoShow();
  virtual void Resize();

private:
  bool CloseQuery();
  void FocoInicial(TWinControl* Inicial);
  void CabeOsControles();
  void Entra(TWinControl& Controle);
  void Sai(TWinControl& Controle);
  TWinControl* FActiveControl = nullptr;
  TWinControl* FEntrando = nullptr;
  TWinControl* FSaindo = nullptr;
  // Whether the focused part of the active composite control was entered.
  bool FParteEntrada = false;
  bool FFocoPorClique = false;
  bool FFocoMantido = false;
  bool FKeyPreview = false, FModal = false;
  int FModalResult = mrNone;
  TBorderStyle FBorderStyle = bsSizeable;
  TPosition FPosition = poDesigned;
  TWindowState FWindowState = wsNormal;
  TMainMenu* FMenu = nullptr;
};

class TForm : public TCustomForm {
  KV_CLASSE
public:
  using TCustomForm::TCustomForm;
};

// What the back end knows how to do for the model.
class TExibidor {
public:
  virtual ~TExibidor() = default;
  // Runs until Form.FimModal() answers true.
  virtual void ExecutaModal(TCustomForm& Form) = 0;
  virtual void Mostra(TCustomForm& Form) { (void)Form; }
  // The form's window hidden, and let go of: a form being destroyed calls it too.
  virtual void Esconde(TCustomForm& Form) { (void)Form; }
  virtual void MostraPopup(TPopupMenu& Menu, int X, int Y) { (void)Menu, (void)X, (void)Y; }
  // Where a window shows the control's top left corner on the screen; false
  // while none shows it (the caller reckons it from the model's bounds).
  virtual bool PosicaoNaTela(const TControl& Controle, int& X, int& Y) {
    (void)Controle, (void)X, (void)Y;
    return false;
  }
  // Without a window no file is chosen.
  virtual bool EscolheArquivo(TOpenDialog& Dialogo) { return (void)Dialogo, false; }
  virtual void TimerMudou(TTimer& Timer) { (void)Timer; }
  // The size of a text in the font: one line, or wrapped at LarguraMaxima (> 0).
  virtual void MedeTexto(const TFont& Fonte, const std::string& Texto, int LarguraMaxima,
                         int& Largura, int& Altura);
  // The font families the font dialog offers, sorted.
  virtual std::vector<std::string> Fontes();
  virtual void ProcessaMensagens() {}
  // The screen's cursor (TScreen::Cursor) changed.
  virtual void CursorMudou(int Cursor) { (void)Cursor; }
};

// Puts a back end in use (null: none) and answers the previous one.
TExibidor* InstalaExibidor(TExibidor* Exibidor);
TExibidor& Exibidor();
// The screen point of the control's client point (X, Y): where the window
// shows it, else reckoned from the bounds up to its form's and the form's frame.
void PontoNaTela(const TControl& Controle, int& X, int& Y);

class TScreen {
public:
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  void DefineTamanho(int Largura, int Altura) { FWidth = Largura, FHeight = Altura; }
  // The form in front; null when none is shown.
  TCustomForm* ActiveForm() const { return FForms.empty() ? nullptr : FForms.back(); }
  TWinControl* ActiveControl() const;
  // The cursor over every form (crDefault: each control's own), shown at once.
  int Cursor() const { return FCursor; }
  void SetCursor(int Valor);

private:
  friend class TCustomForm;
  int FWidth = 1024, FHeight = 768;
  int FCursor = crDefault;
  std::vector<TCustomForm*> FForms;
};
TScreen& Screen();

// A key as the application takes it from its queue.
struct TMensagemTecla {
  TWinControl* Controle = nullptr;  // the focused control
  uint16_t Key = 0;
  TShiftState Shift = 0;
};
using TMessageEvent = std::function<void(TMensagemTecla& Mensagem, bool& Handled)>;

class TApplication {
public:
  TCustomForm* MainForm() const { return FMainForm; }
  void SetMainForm(TCustomForm* Valor) { FMainForm = Valor; }
  // Called for every key before the application treats it.
  TMessageEvent OnMessage;
  // A key down on the focused control of the form in front: the hook, then
  // the dialog keys (Tab, arrows, Enter, Esc), then the form's key preview
  // and the control's KeyDown, then KeyPress for a character.
  void TeclaPressionada(uint16_t Key, TShiftState Shift = 0);
  // Typed characters to the focused control.
  void Digita(const std::string& Texto);
  // Delivers the key down straight to the control (the hook's dispatch).
  static void EntregaTecla(TWinControl& Controle, uint16_t& Key, TShiftState Shift);
  void ProcessMessages();
  void AdiaLiberacao(TCustomForm* Form);

private:
  TCustomForm* FMainForm = nullptr;
  std::vector<TCustomForm*> FLiberar;
};
TApplication& Application();
