#pragma once
// The detail toolbar: runs the cycle of a record's items (insert, change,
// delete, save, cancel, move) in memory inside the master's edit, numbers
// the items, refuses repeated ones and keeps its master toolbar told that an
// item is being edited; the items reach the server with the master's save.
#include <cstdint>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomButtonDetalhe.h"
#include "Lib/controls/CLibCustomToolBar.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/Valor.h"

class TKvDbGrid;
class TKvCustomGroupBoxDetalhe;

enum TDesenhoToolBar { tbHorizontal, tbVertical };

class TKvCustomToolBarDetalhe : public TKvCustomToolBar {
  KV_CLASSE
public:
  explicit TKvCustomToolBarDetalhe(TComponent* AOwner);

  enum TBotao { bGrava, bCancela, bInclue, bAltera, bExclue, bPrimeiro, bAnterior, bPosterior, bUltimo,
                QuantidadeBotoes };
  TKvCustomButtonDetalhe* Botao(TBotao Qual) const { return FBotoes[Qual]; }
  void AtribuiBotao(TBotao Qual, TKvCustomButtonDetalhe* Valor);
  TKvCustomButtonDetalhe* BotaoGrava() const { return FBotoes[bGrava]; }
  TKvCustomButtonDetalhe* BotaoCancela() const { return FBotoes[bCancela]; }
  TKvCustomButtonDetalhe* BotaoInclue() const { return FBotoes[bInclue]; }
  TKvCustomButtonDetalhe* BotaoAltera() const { return FBotoes[bAltera]; }
  TKvCustomButtonDetalhe* BotaoExclue() const { return FBotoes[bExclue]; }
  TKvCustomButtonDetalhe* BotaoPrimeiro() const { return FBotoes[bPrimeiro]; }
  TKvCustomButtonDetalhe* BotaoAnterior() const { return FBotoes[bAnterior]; }
  TKvCustomButtonDetalhe* BotaoPosterior() const { return FBotoes[bPosterior]; }
  TKvCustomButtonDetalhe* BotaoUltimo() const { return FBotoes[bUltimo]; }

  TKvClientDataSet* DataSet() const { return FDataSet; }
  void SetDataSet(TKvClientDataSet* Valor) { FDataSet = Valor; }
  TDesenhoToolBar Designing() const { return FDesigning; }
  void SetDesigning(TDesenhoToolBar Valor);
  const std::string& Generator() const { return FGenerator; }
  void SetGenerator(const std::string& Valor) { FGenerator = Valor; }
  const std::string& FieldMaster() const { return FFieldMaster; }
  void SetFieldMaster(const std::string& Valor) { FFieldMaster = Valor; }
  const std::string& FieldLink() const { return FFieldLink; }
  void SetFieldLink(const std::string& Valor) { FFieldLink = Valor; }
  const std::string& FieldCodigoItem() const { return FFieldCodigoItem; }
  void SetFieldCodigoItem(const std::string& Valor) { FFieldCodigoItem = Valor; }
  TKvDbGrid* Grid() const { return FGrid; }
  void SetGrid(TKvDbGrid* Valor);
  bool AceitaRepetidos() const { return FAceitaRepetidos; }
  void SetAceitaRepetidos(bool Valor) { FAceitaRepetidos = Valor; }
  TWinControl* CampoChave() const { return FCampoChave; }
  virtual void SetCampoChave(TWinControl* Valor);
  const std::string& CamposValidacao() const { return FCamposValidacao; }
  void SetCamposValidacao(const std::string& Valor) { FCamposValidacao = Valor; }
  TKvCustomToolBar* ToolBarMaster() const override { return FToolBarMaster; }
  void SetToolBarMaster(TKvCustomToolBar* Valor);
  TNotifyEvent OnAfterModoEdicao, OnAfterModoConsulta;

  // Browse mode; the master's call (DoMestre) leaves the focus where it is.
  void ModoConsulta() override { ModoConsulta(true); }
  void ModoConsulta(bool DoMestre);
  void ModoEdicao();
  void ModoSomenteLeitura();
  void BloqueiaDetalhesFilhos();
  // An item without its key values, or a new one nothing was typed into, is
  // dropped without a question.
  bool ConfirmaAlteracoesPendentes(bool PorTecla, bool Gravando = false) override;
  bool ItemRepetido();
  void RenumeraItens(int Posicao, int Registro);

  // The private copy of the items: all of them, or all but the current one.
  void RecarregaCopia(bool IncluiAtual);
  void RecriaCopia();
  bool LocalizaNaCopia(const std::string& Campos, const std::vector<TValor>& Valores, TLocateOptions Opcoes);

  // For the buttons.
  bool EditandoItem() const { return FEditandoItem; }
  bool InclusaoContinua() const { return FInclusaoContinua; }
  void GuardaPontoSalvo();
  // Takes back the item's changes since the save point, its own items'
  // included; the master's and the other details' stay.
  void VoltaAoPontoSalvo();
  // The new item as its insert left it, defaults included.
  void GuardaItemIncluido();
  int CodigoItemInicial() const { return FCodigoItemInicial; }
  // Sets the toolbar's property that names the button's kind to it.
  void ArrumaBotoes();
  // A button of the caller's after the toolbar's own, Largura wide on a
  // horizontal toolbar (a button's size on a vertical one); the toolbar
  // grows to hold it.
  TBitBtn* AcrescentaBotao(TComponent& Dono, const std::string& Nome, int Largura = 20);

protected:
  void Notification(TComponent* Componente, TOperacao Operacao) override;

private:
  TKvCustomGroupBoxDetalhe* GroupBox() const;
  void PrimeiroTamanho();
  void SaiDoGroupBox(TComponent* Sender);
  void FocaPrimeiroDoGroupBox();
  void TravaControles();
  void Descarta(bool PorTecla);
  // Continua: a saved new item is followed by the next, as the toolbar's setting says.
  void Salva(bool Continua);
  void PressionaComInclusao(TKvCustomButtonDetalhe* Botao, bool Continua);
  std::vector<TValor> ValoresDoItem() const;
  // A new item nothing was typed into since its insert.
  bool ItemIntocado() const;
  std::vector<TKvCustomToolBarDetalhe*> DetalhesFilhos() const;
  void AvisaMestre(bool Editando);

  TKvCustomButtonDetalhe* FBotoes[QuantidadeBotoes] = {};
  TKvClientDataSet* FDataSet = nullptr;
  TDesenhoToolBar FDesigning = tbHorizontal;
  std::string FGenerator, FFieldMaster, FFieldLink, FFieldCodigoItem, FCamposValidacao;
  TKvDbGrid* FGrid = nullptr;
  bool FAceitaRepetidos = false;
  TWinControl* FCampoChave = nullptr;
  TKvCustomToolBar* FToolBarMaster = nullptr;

  bool FEditandoItem = false, FInclusaoContinua = true, FPrimeiroTamanho = true;
  TKvClientDataSet FCopia;
  int FPontoSalvo = 0, FCodigoItemInicial = 0;
  std::vector<TValor> FItemIncluido;
  TNotifyEvent FSaidaGroupBox;
};

class TKvToolBarDetalhe : public TKvCustomToolBarDetalhe {
  KV_CLASSE
public:
  using TKvCustomToolBarDetalhe::TKvCustomToolBarDetalhe;
  // Also moves the repeated-code check to the new key control.
  void SetCampoChave(TWinControl* Valor) override;
};

// The nine buttons: the form's click, then the button's work on its toolbar
// unless the form stopped it; each names its toolbar property when placed.
#define KV_BOTAO_DETALHE(Classe_, Base_, ...)                     \
  class Classe_ : public Base_ {                                  \
    KV_CLASSE                                                     \
  public:                                                         \
    explicit Classe_(TComponent* AOwner);                         \
    TNotifyEvent OnAfterClick;                                    \
    __VA_ARGS__                                                   \
    void Click() override;                                        \
    void SetParent(TWinControl* Valor) override;                  \
                                                                  \
  private:                                                        \
    void Executa(TKvCustomToolBarDetalhe& Barra);                 \
  };

KV_BOTAO_DETALHE(TBtnGravaDetalhe, TKvCustomButtonDetalhe)
KV_BOTAO_DETALHE(TBtnCancelaDetalhe, TKvCustomButtonDetalhe)
KV_BOTAO_DETALHE(TBtnInclueDetalhe, TKvCustomButtonDetalhe)
KV_BOTAO_DETALHE(TBtnAlteraDetalhe, TKvCustomButtonDetalhe)
KV_BOTAO_DETALHE(TBtnExclueDetalhe, TKvCustomButtonDetalhe, TNotifyEvent OnAfterConfirma;)
KV_BOTAO_DETALHE(TBtnPrimeiroDetalhe, TKvButtonNavegaDetalhe)
KV_BOTAO_DETALHE(TBtnAnteriorDetalhe, TKvButtonNavegaDetalhe)
KV_BOTAO_DETALHE(TBtnPosteriorDetalhe, TKvButtonNavegaDetalhe)
KV_BOTAO_DETALHE(TBtnUltimoDetalhe, TKvButtonNavegaDetalhe)
#undef KV_BOTAO_DETALHE
