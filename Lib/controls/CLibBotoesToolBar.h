#pragma once
// The buttons of the record toolbar: each checks the user's right, runs the
// form's click event, acts on the toolbar's dataset and key list, and lets
// the form stop the action through InterrompeProcesso.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Controles.h"

class TKvClientDataSet;
class TKvToolBar;
class TLibPesquisa;

class TCustomButton : public TBitBtn {
  KV_CLASSE
public:
  explicit TCustomButton(TComponent* AOwner);
  ~TCustomButton() override;
  bool ProcessoInterrompido() const { return FProcessoInterrompido; }
  void InterrompeProcesso() { FProcessoInterrompido = true; }
  TNotifyEvent OnAfterClick;
  // Clears the flag, settles what must be before the form's click event,
  // runs that event, then the button's action.
  void Click() override;
  void KeyDown(uint16_t& Key, TShiftState Shift) override;
  void SetParent(TWinControl* Valor) override;

protected:
  // The toolbar that holds the button; null when none.
  TKvToolBar* Barra() const;
  // The button's own work after the form's click event.
  virtual void Executa() {}
  // The form's click event, unless Executa runs it at its own step.
  virtual bool ClicaAntes() const { return true; }
  // Before the form's click event; false interrupts the click.
  virtual bool Prepara() { return true; }
  void ClicaForm();
  void DisparaAfterClick();
  // A new record in the toolbar's dataset, then edit mode.
  void IniciaInclusao();
  void Padroes(const char* Dica, int Imagem, bool Habilitado);

private:
  virtual void Registra(TKvToolBar& Barra) = 0;
  bool FProcessoInterrompido = false;
};

class TBtnGrava : public TCustomButton {
  KV_CLASSE
public:
  explicit TBtnGrava(TComponent* AOwner);
  TNotifyEvent OnBeforePost, BeforeCommit, AfterRollBack;
  // Saved after the toolbar's dataset in its transaction (an inactive one
  // skipped), before BeforeCommit; each keeps its changes unless the
  // commit goes through, as the toolbar's dataset does.
  std::vector<TKvClientDataSet*> GravadosJuntos;
  void GravaNoServidor();

protected:
  // A detail item still in edit is saved or dropped first, so that the
  // form's checks see the items as they will be saved.
  bool Prepara() override;
  void Executa() override;

private:
  void Registra(TKvToolBar& Barra) override;
  // After a rollback: the dataset back in edit, then AfterRollBack.
  void Desfeita();
};

class TBtnCancela : public TCustomButton {
  KV_CLASSE
public:
  explicit TBtnCancela(TComponent* AOwner);
  bool ConfirmaCancelamento = true;

protected:
  bool ClicaAntes() const override { return false; }
  void Executa() override;

private:
  void Registra(TKvToolBar& Barra) override;
};

class TBtnInclue : public TCustomButton {
  KV_CLASSE
public:
  explicit TBtnInclue(TComponent* AOwner);
  bool AtribuiGenerator();

protected:
  bool ClicaAntes() const override { return false; }
  void Executa() override;

private:
  void Registra(TKvToolBar& Barra) override;
};

class TBtnAltera : public TCustomButton {
  KV_CLASSE
public:
  explicit TBtnAltera(TComponent* AOwner);

protected:
  bool ClicaAntes() const override { return false; }
  void Executa() override;

private:
  void Registra(TKvToolBar& Barra) override;
};

class TBtnExclue : public TCustomButton {
  KV_CLASSE
public:
  explicit TBtnExclue(TComponent* AOwner);
  TNotifyEvent BeforeCommit, AfterRollBack;
  void ExcluiNoServidor();

protected:
  bool ClicaAntes() const override { return false; }
  void Executa() override;

private:
  void Registra(TKvToolBar& Barra) override;
};

// The four moves share one class shape: the form's click, the move, OnAfterClick.
class TBtnNavegacao : public TCustomButton {
  KV_CLASSE
public:
  using TCustomButton::TCustomButton;

protected:
  void Executa() override;

private:
  virtual void Move(TKvToolBar& Barra) = 0;
};

class TBtnPrimeiro : public TBtnNavegacao {
  KV_CLASSE
public:
  explicit TBtnPrimeiro(TComponent* AOwner);

private:
  void Registra(TKvToolBar& Barra) override;
  void Move(TKvToolBar& Barra) override;
};

class TBtnAnterior : public TBtnNavegacao {
  KV_CLASSE
public:
  explicit TBtnAnterior(TComponent* AOwner);

private:
  void Registra(TKvToolBar& Barra) override;
  void Move(TKvToolBar& Barra) override;
};

class TBtnPosterior : public TBtnNavegacao {
  KV_CLASSE
public:
  explicit TBtnPosterior(TComponent* AOwner);

private:
  void Registra(TKvToolBar& Barra) override;
  void Move(TKvToolBar& Barra) override;
};

class TBtnUltimo : public TBtnNavegacao {
  KV_CLASSE
public:
  explicit TBtnUltimo(TComponent* AOwner);

private:
  void Registra(TKvToolBar& Barra) override;
  void Move(TKvToolBar& Barra) override;
};

class TBtnImprime : public TCustomButton {
  KV_CLASSE
public:
  explicit TBtnImprime(TComponent* AOwner);

protected:
  bool ClicaAntes() const override { return false; }
  void Executa() override;

private:
  void Registra(TKvToolBar& Barra) override;
};

// Owns the search dialog, made on the first click and kept with its
// fields, filters and layout.
class TBtnPesquisa : public TCustomButton {
  KV_CLASSE
public:
  explicit TBtnPesquisa(TComponent* AOwner);
  TLibPesquisa* Pesquisa() const { return FPesquisa; }

protected:
  void Executa() override;

private:
  void Registra(TKvToolBar& Barra) override;
  TLibPesquisa* FPesquisa = nullptr;
};

class TBtnEdit : public TCustomButton {
  KV_CLASSE
public:
  explicit TBtnEdit(TComponent* AOwner);

protected:
  bool ClicaAntes() const override { return false; }
  void Executa() override;

private:
  void Registra(TKvToolBar& Barra) override;
};

class TBtnGrid : public TCustomButton {
  KV_CLASSE
public:
  explicit TBtnGrid(TComponent* AOwner);

protected:
  void Executa() override;

private:
  void Registra(TKvToolBar& Barra) override;
};

class TBtnAtualiza : public TCustomButton {
  KV_CLASSE
public:
  explicit TBtnAtualiza(TComponent* AOwner);
  void Atualiza();

protected:
  void Executa() override;

private:
  void Registra(TKvToolBar& Barra) override;
};

class TBtnRetornaRegistro : public TCustomButton {
  KV_CLASSE
public:
  explicit TBtnRetornaRegistro(TComponent* AOwner);

protected:
  bool ClicaAntes() const override { return false; }
  void Executa() override;

private:
  void Registra(TKvToolBar& Barra) override;
};

using TAlteraEvent = std::function<void(TComponent* Sender, bool& Alterado)>;
using TFiltraEvent = std::function<void(TComponent* Sender, bool& Filtrado)>;

class TBtnFiltro : public TCustomButton {
  KV_CLASSE
public:
  explicit TBtnFiltro(TComponent* AOwner);
  TAlteraEvent OnSelecionaFiltro;
  TFiltraEvent OnTemFiltro;
  bool FiltroAtivo = true;
  void AtualizaIndicadorFiltro();
  // What OnTemFiltro answers; false when it is not bound.
  bool TemFiltro();

protected:
  bool ClicaAntes() const override { return false; }
  void Executa() override;

private:
  void Registra(TKvToolBar& Barra) override;
  std::string FTituloBase;
};
