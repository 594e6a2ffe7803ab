#pragma once
// The search dialog of the registration forms: the user picks a field,
// types a value and a way to compare, may combine several such filters in
// a boolean expression, and confirms one of the rows found. The search
// query is the form's own server query with the filters joined to its main
// WHERE part; every typed value travels as a bound parameter.
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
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

// The filters joined by the expression, as SQL: each "[FiltroNN]" becomes
// its clause; between them only and, or, not, parentheses and blanks are
// accepted, in the grammar of a boolean expression. No value: the
// expression is refused, or names a filter that has no clause.
std::optional<std::string> MontaExpressaoFiltros(const std::string& Expressao,
                                                 const std::vector<std::string>& Clausulas);
// The condition joined to the query's main WHERE part (found outside
// parentheses, comments and string literals) as "where (condition) and
// (own condition)"; a query without one gets "where condition" before any
// GROUP BY, ORDER BY or PLAN part.
std::string JuntaCondicaoPesquisa(const std::string& Sql, const std::string& Condicao);

class TLibPesquisa : public TForm {
  KV_CLASSE
public:
  explicit TLibPesquisa(TComponent* AOwner);
  ~TLibPesquisa() override;

  // Given by the search button before each showing.
  std::string SqlServidor;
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

  // The search fields: captions, select names and select expressions.
  const std::vector<std::string>& Captions() const { return FCaptions; }
  const std::vector<std::string>& NomesCampos() const { return FNomes; }
  const std::vector<std::string>& ExpressoesCampos() const { return FExpressoes; }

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
  // The clause of one filter, its values added to the search parameters;
  // no value when the typed value is refused.
  std::optional<std::string> Clausula(int Campo, const std::string& Valor, int Modo, bool IgnoraCaixa,
                                      const std::string& Parametro, TParams& Params) const;
  // The query with the user fields' select items just before its FROM.
  std::string ComItensExtras(const std::string& Sql) const;
  TParams ParametrosPesquisa(int TipoSelect) const;
  void MarcaOrdem();
  void FormKeyDown(TComponent* Sender, uint16_t& Key, TShiftState Shift);

  std::vector<std::string> FCaptions, FNomes, FExpressoes;
  std::string FItensExtras;
  // The names of our own parameters start with the prefix, which none of
  // the form query's parameters does.
  std::string FPrefixo;
  std::vector<std::pair<std::string, int>> FParamsCampos;
  TParams FParamsBase;
  bool FCamposMontados = false;
  int FUltimoCampo = 0, FColunaOrdem = 0, FPkEscolhida = 0;
  TDataSource FFonte{&cdsPesquisa};
  TPopupMenu* FMenu;
};
