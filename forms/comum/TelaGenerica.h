#pragma once
// The one screen that a definition (DefinicaoTela.h) builds: the record
// toolbar with its buttons over the master dataset of the module's provider
// (a dialog's two buttons, a list's detail toolbar instead), the data-aware
// controls in rows, group boxes and pages, the grid view, the extra buttons
// and the hooks, each component named as the definition says.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/DefinicaoTela.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TArvoreTela;
class TCoresControle;
class TKvDbGrid;
class TKvGroupBoxDetalhe;
class TKvToolBar;
class TKvToolBarDetalhe;
class TMudancaCampo;
class TTotalGrade;
class TParametrosLookup;
class TPageControl;
class TPaginasCondicionais;
class TRepeticao;

class TTelaGenerica : public TForm {
public:
  TTelaGenerica(TComponent* Dono, const DefinicaoTela& Definicao);
  ~TTelaGenerica() override;

  // The definition's class name, so that rights rows and saved layouts find the form.
  const TClasse& Classe() const override { return FClasse; }
  const DefinicaoTela& Definicao() const { return FDefinicao; }

  bool Dialogo() const { return FDefinicao.Tipo == TTipoTela::Dialogo; }
  bool Lista() const { return FDefinicao.Tipo == TTipoTela::Lista; }
  bool Consulta() const { return FDefinicao.Tipo == TTipoTela::Consulta; }
  bool Parametros() const { return FDefinicao.Tipo == TTipoTela::Parametros; }
  // A registration's.
  TKvToolBar& Barra() const;
  // A list's.
  TKvToolBarDetalhe& BarraLista() const;
  // A registration's or a list's.
  TKvDbGrid& Grid() const;
  TWinControl& PanelDados() const { return *FPanelDados; }
  // The server module of the datasets.
  TKvSharedConnection& Modulo() { return FModulo; }
  // The master dataset, also by its name.
  TKvClientDataSet& DataSet() { return FDataSet; }
  // The master's, an item's, a one-row detail's or an in-memory dataset; null when none has the name.
  TKvClientDataSet* DataSetPorNome(const std::string& Nome);
  TDataSource& FonteDados() { return FFonte; }
  // The control bound to the data field; null when none.
  TWinControl* ControleDoCampo(const std::string& Campo) const;
  // The tree of the records (Definicao().Arvore); null when none.
  TArvoreTela* Arvore() const { return FArvore.get(); }

  // The items of a detail as built: its dataset (linked to the master's
  // dataset field whenever the master opens), toolbar, grid and fields.
  struct TDetalhe {
    const DefinicaoDetalhe& Definicao;
    TKvClientDataSet DataSet;
    TDataSource Fonte{&DataSet};
    TKvGroupBoxDetalhe* Grupo = nullptr;
    TKvToolBarDetalhe* Barra = nullptr;
    TKvDbGrid* Grid = nullptr;
    std::map<std::string, TWinControl*> Controles;  // by data field, upper case
    std::unique_ptr<TPaginasCondicionais> Paginas;  // when it has pages
  };
  const std::deque<TDetalhe>& Detalhes() const { return FDetalhes; }
  TDetalhe* Detalhe(const std::string& Nome);

  // A one-row detail as built: its dataset (linked like an item's) and fields.
  struct TLinha {
    const DefinicaoLinha& Definicao;
    TKvClientDataSet DataSet;
    TDataSource Fonte{&DataSet};
    std::map<std::string, TWinControl*> Controles;  // by data field, upper case
  };
  TLinha* Linha(const std::string& Nome);

  // An in-memory dataset as built, created empty by Abre.
  struct TMemoria {
    const DefinicaoMemoria& Definicao;
    TKvClientDataSet DataSet;
  };
  // The control bound to the one-row detail's field; null when none.
  TWinControl* ControleDaLinha(const std::string& Linha, const std::string& Campo);

  // The rows of edits of that name (DefinicaoRepeticao::Nome); null when none.
  TRepeticao* Repeticao(const std::string& Nome);

  // Checks the access right (the user may cancel a supervisor's consent),
  // then reads the provider's parameters and opens by select kind 4 with
  // the key, or, a dialog, its row in edit, or, a list, its rows (a
  // parameters dialog makes its row in memory); false when there is no
  // right: nothing was read.
  bool Abre(int Chave);
  // What a registration screen reads once its right is confirmed, before its record opens.
  virtual void AntesDeAbrir() {}

  // The pixels of the text in the font (the default one), on the current display.
  static int LarguraTexto(const std::string& Texto, const TFont& Fonte = TFont());
  // The pixels of an edit or a column that shows the text whole, or that many characters.
  static int LarguraDe(const std::string& Texto, const TFont& Fonte = TFont());
  static int LarguraDe(int Caracteres);
  // The pixels of a check box or option with that caption, its box before it.
  static int LarguraMarcado(const std::string& Caption, const TFont& Fonte = TFont());
  // Once a screen's own code has moved or added controls on the pages: the
  // page control as tall as its tallest page's contents and wide enough for
  // the widest, what lies under it and the form following.
  void AjustaPaginas();
  // The grid's columns as the definition gives them; answers the grid's width.
  static int PoeColunas(TKvDbGrid& Grade, const std::vector<DefinicaoColuna>& Colunas);
  // A detail's toolbar "Tb<Nome>" in its group with its nine buttons "Btn...<Nome>".
  static TKvToolBarDetalhe* CriaBarraDetalhe(TComponent& Dono, TWinControl& Grupo, const std::string& Nome,
                                              bool SoNavega = false);

  // A query's (TelaConsulta.cpp). The values of the master's filters, in
  // the definition's order, for Abre, which reads a query's rows with them
  // and checks no right of its own.
  void AtribuiFiltros(std::vector<TValor> Valores) { FFiltros = std::move(Valores); }
  // The rows read again with the same filters, on the master's row of the
  // same key (the first when it is gone).
  void AtualizaConsulta();
  // The mark of the dataset's current row toggled; every row's set.
  void MarcaDesmarca(TKvClientDataSet& DataSet);
  void MarcaTodas(TKvClientDataSet& DataSet, bool Marca);

  // The code in the master's field (one with MensagemCodigoExiste) is
  // another row's of the table within the screen's scope: its message is
  // shown and true answered.
  bool RecusaCodigoExistente(const std::string& Campo);

private:
  void CriaBarra();
  void CriaBotoesDialogo();
  void AbreDialogo();
  // The dialog's row saved in one server transaction, the form closed; a
  // failure leaves it in edit.
  void Confirma();
  void Cancela();
  // The list's toolbar over the row's fields, in the data panel; answers
  // their bottom and widens Direita to their right edge.
  int CriaBarraLista(int& Direita);
  void AbreLista();
  // The row posted and saved; a failure leaves it in edit as typed and
  // stops the toolbar's save.
  void GravaLista();
  // The dataset's changes in one server transaction; false, the error
  // shown, when they were not saved.
  bool GravaNoServidor();
  void TeclaLista(uint16_t& Key, TShiftState Shift);
  // Lays the fields out in rows in the container; answers the rows' height
  // and widens Direita to their right edge.
  int PoeCampos(TWinControl& Container, const std::vector<DefinicaoCampo>& Campos, int& Direita,
                TDetalhe* Detalhe = nullptr);
  void CriaGrupos(TWinControl& Container, const std::vector<DefinicaoGrupo>& Grupos, int& Topo, int& Largura);
  void CriaPaginas(int& Topo, int& Largura);
  // The details of that page (empty: those under the pages) in the container.
  void CriaDetalhes(TWinControl& Container, const std::string& Pagina, int& Topo, int& Largura);
  void CriaBotoesDetalhe(TKvToolBarDetalhe& Barra, const DefinicaoDetalhe& D);
  // The item's pages in the container from Topo; answers their bottom.
  int CriaPaginasDetalhe(TWinControl& Container, TDetalhe& Item, int Topo, int& Direita);
  void CriaRepeticoes(int& Topo, int& Direita);
  // The master's pages shown by a condition on the record.
  void CondicionaPaginas(TPageControl& Controle);
  void LigaDetalhes();
  // The dataset whose rows hold the detail's: the record's, a detail's or a line's.
  TKvClientDataSet& DataSetMestre(const DefinicaoDetalhe& Detalhe);
  // The one-row details' rows, each created when missing.
  void EditaLinhas();
  void CriaGrid();
  void CriaBotoes();
  void LigaEventos();
  void LigaEvento(const DefinicaoEvento& Evento);
  // Bound to the master, or to the item's dataset of the detail; sized in
  // the font it takes in its container.
  TWinControl* CriaControle(const DefinicaoCampo& Campo, const TWinControl& Container, TDetalhe* Detalhe);
  void NovoRegistro();
  void ConfereCodigos();
  bool RecusaCodigoExistente(const DefinicaoCampo& Campo);
  // The fields read only on a change, while the toolbar (of mode Modo) changes a row.
  void TravaNaAlteracao(int Modo);
  void AbreRotinaImpressao();
  // A query's grids, totals and buttons, built instead of the record's fields.
  void CriaConsulta();
  // Direita grows to the right edge of the row of totals.
  int CriaTotais(TWinControl& Container, const std::string& DataSet, int Topo, int& Direita);
  void CriaBotoesConsulta(int Topo, int& Direita);
  void AbreConsulta();
  void TeclaConsulta(uint16_t& Key, TShiftState Shift);
  // The marks of the dataset shown by the grid; null when it has none.
  const DefinicaoMarcas* MarcasDaGrade(const TKvDbGrid* Grade);

  const DefinicaoTela& FDefinicao;
  TClasse FClasse;
  TKvSharedConnection FModulo;
  TKvClientDataSet FDataSet;
  TDataSource FFonte{&FDataSet};
  TKvToolBar* FBarra = nullptr;
  TPanel* FPanelBotoes = nullptr;  // a dialog's
  TKvToolBarDetalhe* FBarraLista = nullptr;
  TPanel* FPanelDados = nullptr;
  TKvDbGrid* FGrid = nullptr;
  std::map<std::string, TWinControl*> FControles;  // by data field, upper case
  std::vector<const DefinicaoCampo*> FCampos;      // the master's fields, in definition order
  std::deque<TDetalhe> FDetalhes;  // after the master dataset: they go first
  std::deque<TLinha> FLinhas;
  std::deque<TMemoria> FMemorias;
  std::deque<TRepeticao> FRepeticoes;
  std::unique_ptr<TPaginasCondicionais> FPaginasCondicionais;
  std::vector<std::unique_ptr<TMudancaCampo>> FMudancas;  // the fields' OnChange, before the datasets go
  std::vector<TValor> FFiltros;
  std::vector<std::unique_ptr<TTotalGrade>> FTotais;  // before the datasets go
  std::vector<std::unique_ptr<TCoresControle>> FCores;    // the fields' colours by row, likewise
  std::unique_ptr<TArvoreTela> FArvore;
  std::vector<std::unique_ptr<TParametrosLookup>> FParametrosLookup;  // the lookups' fields, before the datasets go
};

// The open routine's work: the screen built, opened with the key and shown
// modally; the key picked with the return button (0 none, and always for a
// dialog or a list). A user without the access right gets no screen and 0.
int AbreTela(const DefinicaoTela& Definicao, TComponent* Dono, int Chave);
// The open routine of a screen class that takes no values: built, opened
// and shown modally unless already open; answers 0.
template <class TTela>
int AbreModal(TComponent* Dono, const std::vector<int>&) {
  std::unique_ptr<TTelaGenerica> Tela(new TTela(Dono));
  if (Tela->Abre(0)) ExibeModal(*Tela);
  return 0;
}
// A query's open routine: the screen built, its master read with the filter
// values (as DefinicaoConsulta::Filtros names them) and shown modally.
void AbreTelaConsulta(const DefinicaoTela& Definicao, TComponent* Dono, std::vector<TValor> Filtros);

// The current row's integer column; 0 when the dataset is closed or empty,
// has no such column or holds null there.
int InteiroDaLinhaAtual(const TClientDataSet& D, const char* Campo);

// Runs Acao when the control is left with another value in the field than on
// entering it, with the value it had on entering.
void AoSairComOutroValor(TWinControl& Controle, TClientDataSet& D, const char* Campo,
                         std::function<void(const std::string& Anterior)> Acao);
