#pragma once
// The three apportionment lists of an invoice's title (financial class,
// area, cost centre), shared by the outgoing and the incoming invoice: their
// tabs and grids, the line editing, the templates and the history's lines.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Lib/core/FuncoesApropriacao.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/DefinicaoTela.h"
#include "forms/comum/TelaGenerica.h"

class TKvCustomButtonDetalhe;

// An apportionment tab of the title, shown by its setting, with the title's template field.
DefinicaoPagina PaginaApropriacao(const char* Nome, const char* Caption, const char* Configuracao,
                                  std::vector<DefinicaoCampo> Campos = {});
// The form's details followed by the three lists under the title row Titulo,
// each on its tab: "TSApropClassFinanceira", "TSApropAreas" and "TSApropCentroCusto";
// AlturaGrid: their grids' height (0: the standard one), for a lower form.
std::vector<DefinicaoDetalhe> DetalhesApropriacao(std::vector<DefinicaoDetalhe> Detalhes, const std::string& Titulo,
                                                  int AlturaGrid = 0);

class TApropriacoesTitulo {
public:
  // The lists are the details "ApropriacaoClassFinanceira", "ApropriacaoAreas" and
  // "ApropriacaoCentroCustos" of Tela under its row Titulo; DebitoCredito marks
  // their lines; EditaTitulo puts the title back in edit mode. PeloEstoque: the
  // cost-centre lines follow the items while the store's ApropEstoqueCentroCusto
  // is "S" (no hand change, no template from the history).
  TApropriacoesTitulo(TTelaGenerica& Tela, std::string Titulo, std::string DebitoCredito,
                      std::function<void()> EditaTitulo, bool PeloEstoque = false);

  // The events of the lists' toolbars and edits after the form's; Da finds the lists of a form.
  static std::vector<DefinicaoEvento> ComEventos(std::vector<DefinicaoEvento> Eventos,
                                                 std::function<TApropriacoesTitulo&(TTelaGenerica&)> Da);
  // The lines' lookups (the code and description shown, a group class refused,
  // the area tree) and the value and percentage checks; once the form is built.
  void Liga();
  // The financial class typed through the company's class mask.
  void AplicaMascaraClassFinanceira();

  // A list's lines (Lista: the detail's name) as the user edits them: the
  // include, change and delete refusals, a new line taking the rest, each of
  // value and percentage recomputing the other, and the toolbar stopped once
  // the lines reach the title's value.
  void IniciaInclusao(const std::string& Lista);
  void IniciaAlteracao(const std::string& Lista);
  void ConfereExclusao(const std::string& Lista);
  void NovaLinha(const std::string& Lista);
  void LinhaGravada(const std::string& Lista);
  void EntraValor(const std::string& Lista);
  void EntraPercentual(const std::string& Lista);
  void SaiValor(const std::string& Lista);
  void SaiPercentual(const std::string& Lista);

  // The history's rules: its description, the apportionments a changed
  // history prescribes emptied, then its class and templates applied.
  void AplicaHistorico(bool Trocado);
  // A template (without one, the default alone) applied to a list: its lines
  // dated, described and valued as the title's.
  void AplicaModelo(decltype(AplicaRateioAreas)& Aplica, int Padrao, int Modelo, const std::string& Lista);
  // The area or cost-centre template left after a change: applied over no
  // lines, else asked about, the previous template put back unless confirmed.
  void EntraRateioAreas();
  void SaiRateioAreas();
  void EntraRateioCentroCusto();
  void SaiRateioCentroCusto();
  // Every line's value over the title's total.
  void Recalcula();
  // The lines dated Anterior take Nova (the title's new issue date).
  void AtualizaData(TDateTime Anterior, TDateTime Nova);

  TKvClientDataSet& Linhas(const std::string& Lista);
  TKvClientDataSet& Titulo();

private:
  struct TNaEntrada {
    long double Percentual = 0;
    long double Valor = 0;
  };
  TNaEntrada OutrasLinhas(const std::string& Lista);
  long double TotalTitulo();
  bool CentroCustoPeloEstoque(const std::string& Lista);
  bool Travada(const std::string& Lista, TKvCustomButtonDetalhe* Botao);
  void SaiRateio(decltype(AplicaRateioAreas)& Aplica, const char* CampoRateio, int NaEntrada, const char* Pergunta,
                 const std::string& Lista);

  TTelaGenerica& FTela;
  std::string FTitulo;
  std::string FDebitoCredito;
  std::function<void()> FEditaTitulo;
  bool FPeloEstoque;
  std::map<std::string, TNaEntrada> FNaEntrada;
  // The value and percentage edits' contents as each was entered.
  std::map<std::string, TNaEntrada> FEditsNaEntrada;
  int FRateioAreasNaEntrada = 0;
  int FRateioCentroCustoNaEntrada = 0;
};
