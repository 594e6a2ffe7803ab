#pragma once
// The record toolbar: binds a form's main client dataset, its panel of data
// controls and an optional grid, runs the browse, insert, edit and save
// cycle with the user's rights on the form, gives the form its shortcut
// keys, guards closing during an edit, and reads large tables one record at
// a time through a light list of keys read by the dataset's own provider.
#include <cstdint>
#include <functional>
#include <string>

#include "Lib/controls/CLibCustomToolBar.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/PedidoPesquisa.h"
#include "platform/ui/Forms.h"

class TCustomButton;
class TKvConfiguracaoPadraoForm;
class TKvModelagemDinamica;
class TKvDbGrid;
class TColumn;

enum TTipoPesquisa { tpIgual, tpInicio, tpParte };

class TKvToolBar : public TKvCustomToolBarPrincipal {
  KV_CLASSE
public:
  explicit TKvToolBar(TComponent* AOwner);
  ~TKvToolBar() override;

  // The buttons; any of them may be missing.
  TCustomButton *BotaoGrava() const { return FBotoes[0]; }
  TCustomButton *BotaoCancela() const { return FBotoes[1]; }
  TCustomButton *BotaoInclue() const { return FBotoes[2]; }
  TCustomButton *BotaoAltera() const { return FBotoes[3]; }
  TCustomButton *BotaoExclue() const { return FBotoes[4]; }
  TCustomButton *BotaoPrimeiro() const { return FBotoes[5]; }
  TCustomButton *BotaoAnterior() const { return FBotoes[6]; }
  TCustomButton *BotaoPosterior() const { return FBotoes[7]; }
  TCustomButton *BotaoUltimo() const { return FBotoes[8]; }
  TCustomButton *BotaoImprime() const { return FBotoes[9]; }
  TCustomButton *BotaoPesquisa() const { return FBotoes[10]; }
  TCustomButton *BotaoEdit() const { return FBotoes[11]; }
  TCustomButton *BotaoGrid() const { return FBotoes[12]; }
  TCustomButton *BotaoAtualiza() const { return FBotoes[13]; }
  TCustomButton *BotaoRetornaRegistro() const { return FBotoes[14]; }
  TCustomButton *BotaoFiltro() const { return FBotoes[15]; }
  enum TBotao { bGrava, bCancela, bInclue, bAltera, bExclue, bPrimeiro, bAnterior, bPosterior, bUltimo,
                bImprime, bPesquisa, bEdit, bGrid, bAtualiza, bRetornaRegistro, bFiltro, QuantidadeBotoes };
  TCustomButton* Botao(TBotao Qual) const { return FBotoes[Qual]; }
  void AtribuiBotao(TBotao Qual, TCustomButton* Valor);

  bool DataSetVirtual() const { return FDataSetVirtual; }
  void SetDataSetVirtual(bool Valor) { FDataSetVirtual = Valor; }
  TWinControl* PanelDados() const { return FPanelDados; }
  void SetPanelDados(TWinControl* Valor);
  TKvClientDataSet* DataSet() const { return FDataSet; }
  void SetDataSet(TKvClientDataSet* Valor) { FDataSet = Valor; }
  TWinControl* CampoChave() const { return FCampoChave; }
  void SetCampoChave(TWinControl* Valor);
  TKvDbGrid* Grid() const { return FGrid; }
  void SetGrid(TKvDbGrid* Valor);
  const std::string& CamposPesquisa() const { return FCamposPesquisa; }
  void SetCamposPesquisa(const std::string& Valor) { FCamposPesquisa = Valor; }
  bool InclusaoEmLote() const { return FInclusaoEmLote; }
  void SetInclusaoEmLote(bool Valor) { FInclusaoEmLote = Valor; }
  bool OtimizaSelect() const { return FOtimizaSelect; }
  void SetOtimizaSelect(bool Valor) { FOtimizaSelect = Valor; }
  const std::string& ExpressoesAdicOtimizaSelect() const { return FExpressoesAdic; }
  void SetExpressoesAdicOtimizaSelect(const std::string& Valor) { FExpressoesAdic = Valor; }
  const std::string& Generator() const { return FGenerator; }
  void SetGenerator(const std::string& Valor) { FGenerator = Valor; }
  const std::string& TabelaNumeroAutomatica() const { return FTabelaNumeroAutomatica; }
  void AtribuiTabelaNumeroAutomatica(const std::string& Valor);
  TTipoPesquisa TipoPesquisa() const { return FTipoPesquisa; }
  void SetTipoPesquisa(TTipoPesquisa Valor) { FTipoPesquisa = Valor; }
  // The form's user-defined fields, offered by the search form.
  TKvModelagemDinamica* ModelagemDinamica() const { return FModelagemDinamica; }
  void SetModelagemDinamica(TKvModelagemDinamica* Valor);
  TNotifyEvent OnAfterModoEdicao, OnAfterModoConsulta, OnAfterShow;

  // The key chosen with BotaoRetornaRegistro; 0 when none.
  int PkRetorno = 0;
  const TDireitosForm& Direitos() const { return FDireitos; }
  bool NumeracaoAutomatica() const { return FNumeracaoAutomatica; }
  bool VisaoGrid() const { return FVisaoGrid; }
  void AtribuiVisaoGrid(bool Valor) { FVisaoGrid = Valor; }
  int TipoSelectAtual() const { return FTipoSelect; }
  // The form's saved values and grid layouts.
  TKvConfiguracaoPadraoForm* ConfiguracaoPadrao() const { return FConfiguracao; }
  // The form's component rights, loaded by CarregaDireitos.
  TKvSeguranca* Seguranca() const { return FSeguranca; }

  // Kinds: 0 first, 1 last, 2 the key, 3 all, 4 the key or the last when 0.
  bool AbreDados(int Tipo, int Chave, bool UltimoSeNaoAchar);
  void CarregaDireitos();
  // The saved grid layout; the column items of the grid's menu follow it.
  void CarregaLayoutGrid();
  // Rights 0 access, 1 insert, 2 alter, 3 delete, 5 print; others granted.
  bool VerificaDireito(int Direito);
  bool AbreDataSet(int Tipo, int Chave, bool UltimoSeNaoAchar);
  void ReabreDados();
  void ModoConsulta() override;
  void ModoEdicao();
  void DetalhesModoConsulta();
  int LePkAtual() const;
  // Presses the button when it exists and is enabled.
  bool PressionaBotao(TCustomButton* Botao);

  // The key list.
  TKvClientDataSet& ListaPesquisa() { return FLista; }
  bool ListaCarregada() const { return FListaCarregada; }
  int MaiorPk() const { return FMaiorPk; }
  // The key list's request to the dataset's provider: the key, the grid's columns, the additional items.
  TPedidoPesquisa PedidoListaPesquisa() const;
  void CarregaListaPesquisa();
  void DescarregaLista();
  void ReabrePadrao();
  bool RecarregaRegistro();
  bool CarregaRegistroDaLista(bool Mensagem, bool Retrocede);
  bool CarregaRegistroAtual(bool Mensagem, bool Retrocede);
  bool AtualizaRegistroAtual();
  bool SincronizaLista();
  void AtualizaLista();
  void RetiraDaLista();
  void VaiParaRegistro(int Chave, bool Carrega);
  void LocalizaPk(int Chave);
  void VaiPrimeiro();
  void VaiAnterior();
  void VaiPosterior();
  void VaiUltimo();

  // Runs Acao with the controls of the form's datasets and of the key list disabled.
  void ComControlesDesabilitados(const std::function<void()>& Acao);

protected:
  void Notification(TComponent* Componente, TOperacao Operacao) override;

public:
  // The first paint fires OnAfterShow.
  void Paint() override;

  // The check of the detail whose item is in edit, before Esc, Alt+C and
  // Alt+G (PorTecla) and before a click on Grava, as leaving the detail's
  // group box does: true lets the save or the key go on. For a save
  // (Gravando) every detail in edit is asked, and an item saved opens no next one.
  bool VerificaDetalhes(bool PorTecla, bool Gravando = false);

private:
  // The window's first size, met when the form first shows.
  void PrimeiroTamanho();
  void LeNumeracaoAutomatica();
  void MontaMenuGrid();
  void FormKeyDown(TComponent* Sender, uint16_t& Key, TShiftState Shift);
  void FormClose(TComponent* Sender, TCloseAction& Action);
  void FormShow(TComponent* Sender);
  void GridTitleClick(TColumn* Coluna);
  void GridKeyDown(TComponent* Sender, uint16_t& Key, TShiftState Shift);
  void GridDblClick(TComponent* Sender);
  void OrdenaPor(TColumn* Coluna);
  void HabilitaBotoes(bool Edicao);
  void VaiExtremo(bool Primeiro);
  void VaiVizinho(bool Retrocede);

  TCustomButton* FBotoes[QuantidadeBotoes] = {};
  bool FDataSetVirtual = false, FInclusaoEmLote = true, FOtimizaSelect = true;
  TWinControl* FPanelDados = nullptr;
  TKvClientDataSet* FDataSet = nullptr;
  TWinControl* FCampoChave = nullptr;
  TKvDbGrid* FGrid = nullptr;
  std::string FCamposPesquisa, FExpressoesAdic, FGenerator, FTabelaNumeroAutomatica;
  TTipoPesquisa FTipoPesquisa = tpIgual;
  TKvModelagemDinamica* FModelagemDinamica = nullptr;

  TDireitosForm FDireitos;
  std::string FTituloBase;
  TCustomForm* FForm = nullptr;
  TKeyEvent FFormKeyDown;
  TCloseEvent FFormClose;
  TNotifyEvent FFormShow;
  TNotifyEvent FGridDblClick;
  std::function<void(TColumn*)> FGridTitleClick;
  TKeyEvent FGridKeyDown;
  bool FPrimeiroTamanho = true, FPrimeiraPintura = true;
  bool FNumeracaoAutomatica = false, FVisaoGrid = false;
  int FTipoSelect = 1;

  TKvClientDataSet FLista, FAuxiliar;
  TDataSource FFonteLista{&FLista};
  bool FListaCarregada = false;
  int FMaiorPk = 0;
  TDataSource* FFonteGrid = nullptr;
  bool FFonteGridGuardada = false;

  // Owned by the form, whose components they act on.
  TKvSeguranca* FSeguranca = nullptr;
  TKvConfiguracaoPadraoForm* FConfiguracao = nullptr;
  TPopupMenu* FMenuGrid = nullptr;
};
