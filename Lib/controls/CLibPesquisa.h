#pragma once
// The search dialog of the registration forms: the user picks a field,
// types a value and a way to compare, may combine several such filters in
// a boolean expression, and confirms one of the rows found. The search is a
// request to the form's own provider (fields by name, ways to compare, the
// expression's tokens), whose server builds the select from its own query;
// every typed value travels as a bound parameter.
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/PedidoPesquisa.h"
#include "platform/ui/Forms.h"

class TKvCheckBox;
class TKvComboBox;
class TKvConfiguracaoPadraoForm;
class TKvDbGrid;
class TKvListBox;
class TKvModelagemDinamica;
class TKvRadioGroup;

// The expression edit of the filters: the "[FiltroNN]" tokens stay whole.
class TLibEditFiltros : public TKvEditChar {
  KV_CLASSE
public:
  explicit TLibEditFiltros(TComponent* AOwner);
  static constexpr int TamanhoToken = 10;
  void KeyDown(uint16_t& Key, TShiftState Shift) override;
  void KeyPress(char32_t& Key) override;
  void Click() override;
  // A caret inside a token selects the whole token.
  void SelecionaTokenNoCursor();
  // The 0-based character position of the token that holds or starts at
  // Posicao; -1 when none.
  int TokenEm(int Posicao) const;
  // Delete while a token is selected.
  TNotifyEvent OnApagaToken;
  // The caret reached a token: the filter it names is shown.
  TNotifyEvent OnMostraToken;
};

class TLibPesquisa : public TForm {
  KV_CLASSE
public:
  explicit TLibPesquisa(TComponent* AOwner);
  ~TLibPesquisa() override;

  // Given by the search button before each showing: the form's dataset, whose provider searches.
  TKvClientDataSet* DataSetForm = nullptr;
  int ModoInicial = 0;
  std::string CamposPesquisa;
  bool FiltroAtivado = false;
  TKvModelagemDinamica* ModelagemDinamica = nullptr;
  TKvConfiguracaoPadraoForm* Configuracao = nullptr;

  TKvClientDataSet cdsPesquisa, cdsFiltros;

  // Shows the dialog modally; answers the chosen key, 0 when none.
  int Executa();
  // What each showing starts with: no key chosen, the fields, columns and
  // menu made once, the empty result, the filters and the focus.
  void Prepara();
  int PkEscolhida() const { return FPkEscolhida; }

  // The buttons' actions.
  void Pesquisa();
  void Confirma();
  void AdicionaFiltro();
  void RemoveFiltro();
  void MostraFiltro(int Codigo);
  // The filter shown takes the selection panel's values.
  void GuardaFiltro();
  void AlternaAvancada();
  void OrdenaPelaColuna(int Indice);

  // The search fields: captions and select names (the user fields' last).
  const std::vector<std::string>& Captions() const { return FCaptions; }
  const std::vector<std::string>& NomesCampos() const { return FNomes; }

  TKvListBox* LBCampos;
  TKvRadioGroup* RGModoPesquisa;
  TKvCheckBox *CBIgnoraCaixa, *CBAvancada;
  TKvEditChar* ECPesquisa;
  TLibEditFiltros* ECFiltros;
  TKvComboBox* CBFiltros;
  TButton *BtnAdicionaFiltro, *BtnRemoveFiltro, *BtnPesquisa, *BtnConfirma, *BtnCancelar;
  TLabel* LblFiltroAtivado;
  TKvDbGrid* GridResultado;
  TPanel *PanelFiltros, *PanelSelecao;

private:
  void MontaCampos();
  void MontaCamposDinamicos();
  void MontaColunas();
  void MontaMenu();
  void AbreVazio();
  void IniciaFiltros();
  void NovoFiltro();
  void LimpaSelecao();
  int CodigoAtual() const;
  // The value of one filter added to the search parameters, as the field's
  // type reads it; false when the typed value is refused.
  bool ValorDoFiltro(int Campo, const std::string& Valor, int Modo, bool IgnoraCaixa, const std::string& Parametro,
                     TParams& Params) const;
  // A name of the form query's select list (not a user field's).
  bool ListadoNaConsulta(const std::string& Nome) const;
  TPedidoPesquisa Pedido(TPedidoPesquisa::TTipo Tipo) const;
  void AbreNoServidor(const TPedidoPesquisa& Pedido, const TParams& Params);
  TParams ParametrosPesquisa(int TipoSelect) const;
  void MarcaOrdem();
  void FormKeyDown(TComponent* Sender, uint16_t& Key, TShiftState Shift);

  std::vector<std::string> FCaptions, FNomes;
  // The user fields' names, as the server finds them.
  std::vector<std::string> FExtras;
  TParams FParamsBase;
  bool FCamposMontados = false;
  int FUltimoCampo = 0, FColunaOrdem = 0, FPkEscolhida = 0;
  TDataSource FFonte{&cdsPesquisa};
  TPopupMenu* FMenu;
};
