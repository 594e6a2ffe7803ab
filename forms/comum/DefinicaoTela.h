#pragma once
// A screen as data: its form, the module and provider of its master
// dataset, the record toolbar's settings, the company scope, the fields laid
// out in rows, pages and group boxes, the items' datasets, extra buttons and the
// hooks of its behaviour. One generic screen (TelaGenerica.h) builds it.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "forms/comum/CamposCalculados.h"
#include "forms/comum/DefinicaoConsulta.h"
#include "platform/data/Valor.h"
#include "platform/ui/Cores.h"
#include "regras/lookups/EscopoEmpresa.h"

class TClientDataSet;
class TComponent;
class TTelaGenerica;

enum class TTipoCampo {
  Texto,     // TKvDbEditChar
  Numero,    // TKvDbEditNum, with the picture or the digits
  Cnpj,      // TKvDbEditCnpjCpf with the CNPJ's check digits
  SimNao,    // TKvDbCheckBox, "S" checked and "N" not
  Lista,     // TKvDbComboBox of "number - name" items read from a data file
  Memo,      // TDBMemo
  Lookup,    // TKvDbLookupComboBox of a named lookup
  Data,      // TKvDbEditDate
  Opcoes,    // TKvDbRadioGroup of the options
};

// A condition read when the screen is built (a company setting, a right).
using TCondicaoTela = std::function<bool()>;

// Colours read from a row; clDefault keeps the control's own.
struct TCoresLinha {
  TColor Cor = clDefault;       // the background
  TColor CorFonte = clDefault;  // the text
};
// A control's colours by its dataset's current row.
using TCoresDoRegistro = std::function<TCoresLinha(const TClientDataSet& Linha)>;
// A grid cell's colours by its row (the dataset on it), its column's field
// and whether the row is the selected one.
using TCoresDaCelula =
    std::function<TCoresLinha(const TClientDataSet& Linha, const std::string& Campo, bool Selecionada)>;
// A condition read each time it is asked (a setting that may change while
// the screen is open), or a constant.
class TCondicaoLida {
public:
  TCondicaoLida(bool Valor = false) : FLe([Valor] { return Valor; }) {}
  template <class F>
    requires std::is_invocable_r_v<bool, F&>
  TCondicaoLida(F Le) : FLe(std::move(Le)) {}
  bool operator()() const { return FLe(); }

private:
  std::function<bool()> FLe;
};

// A parameter of a Lookup field's named lookup given by a field of the row
// the control edits, or of that row's master (the master's row for an item
// or a one-row detail, the item of an item's master detail). It is read
// before each search, as a value: a field without one gives 0 (a number) or
// an empty text. The lookup's records are read again when it changes.
struct DefinicaoParametroLookup {
  std::string Parametro;  // FK_OPNOTAFISCAL
  std::string Campo;      // empty: the parameter's name
  bool DoMestre = false;
};

struct DefinicaoCampo {
  std::string Campo;    // the data field
  std::string Caption;  // the label beside it; empty: none
  TTipoCampo Tipo = TTipoCampo::Texto;
  // The component's name; empty: the kind's prefix and the field
  // ("DBED" edits, "DBCK" check boxes, "DBCB" lists, "DBMM" memos, "DBLC" lookups,
  // "DBRG" options).
  std::string Nome;
  int Tamanho = 0;          // characters the field holds
  int TamanhoDigitado = 0;  // characters the edit shows; 0: Tamanho
  bool Maiusculas = false;
  bool Obrigatorio = false;
  int Digitos = 0;          // a number of that many digits, without decimals
  std::string Picture;      // else the edit's picture
  // The unique-code check: the message when another row of the scope has
  // the code typed (trimmed); empty: no check.
  std::string MensagemCodigoExiste;
  bool CodigoNaEmpresa = false;  // the check within the current company's rows only
  bool CodigoAlfanumerico = false;  // the check also for a code without digits
  std::string Lookup;       // the named lookup of a Lookup field
  std::vector<DefinicaoParametroLookup> ParametrosLookup;
  std::string Itens;        // the data file of a Lista field, beside the program
  std::vector<std::string> ItensFixos;  // else its "number - name" items; neither: items given later
  // The buttons of an Opcoes field: caption and the value stored.
  std::vector<std::pair<std::string, std::string>> Opcoes;
  bool SoLeituraNaAlteracao = false;
  bool MesmaLinha = false;  // beside the field before it, not under it
  std::string Dica;         // the hint shown over the control
  // The one-row detail (DefinicaoLinha::Nome) whose row the field edits; empty: the master's.
  std::string Linha;
  // None: always. A field left out has no control and takes no place in the rows.
  TCondicaoTela Visivel;
  // Read again whenever its row is read or changes; none: the control's own colours.
  TCoresDoRegistro Cores;
  // The background while it has the focus; clDefault: clInfoBk, none for a field with Cores.
  TColor CorFoco = clDefault;
};

struct DefinicaoGrupo {
  std::string Nome;  // GrpEndereco
  std::string Caption;
  std::vector<DefinicaoCampo> Campos;
  std::vector<std::string> Notas;  // lines under the fields (LbNota<Nome>1..)
  TCondicaoTela Visivel;  // none: always
};

// A button of the form beside the toolbar, or in a row on a page.
struct DefinicaoBotao {
  std::string Nome;
  std::string Caption;
};

struct DefinicaoPagina {
  std::string Nome;  // TabGeral
  std::string Caption;
  std::vector<DefinicaoCampo> Campos;
  std::vector<DefinicaoGrupo> Grupos;
  TCondicaoTela Visivel;
  std::vector<DefinicaoBotao> Botoes;  // a row under the page's fields, groups and details
  // The tab shown while this holds for the current record, read again as the
  // records move, their values change and the toolbar changes mode; hidden,
  // its controls stay disabled.
  std::function<bool(TTelaGenerica& Tela)> VisivelNoRegistro;
};

struct DefinicaoColuna {
  std::string Campo;
  std::string Titulo;
  int Largura = 0;  // characters; 0: the field's size
  bool SoLeitura = false;  // the item's edit of the field shows it and takes no typing
  std::string Rodape;  // the field (an aggregate) shown under the column, in the grid's footer
};

// A page of an item's fields, on the item's tabs under its other fields: its
// tab shows while the condition holds for the current item, read again as
// the items move, their values change and the item's editing starts; a
// hidden page's controls stay disabled.
struct DefinicaoPaginaDetalhe {
  std::string Nome;  // TSDetCombustivel
  std::string Caption;
  std::vector<DefinicaoCampo> Campos;
  std::function<bool(TTelaGenerica& Tela)> Visivel;  // none: always
};

// The items of the master's row, edited in memory through a detail toolbar
// and saved with the master: the nested dataset field of the master's packet,
// in a group box with the item's fields in rows and a grid of the items.
// An item may have items of its own: a detail whose Mestre names an earlier
// detail holds the nested field of that detail's current item, and its
// toolbar follows that detail's toolbar.
// Components: Gb<Nome>, Tb<Nome>, BtnGrava<Nome>.., Grd<Nome>, and the
// fields' default names with <Nome> after them (DBEDCodigoAreas).
struct DefinicaoDetalhe {
  std::string Nome;      // Areas
  std::string Caption;   // "Áreas"
  std::string DataSet;   // cdsAreas
  std::string CampoAninhado;  // the master's dataset field (qAreasRelatorio)
  std::string Mestre;         // the detail or the line (Nome) whose rows hold these; empty: the master's row
  std::string Pagina;         // the page (Nome) whose sheet holds the group; empty: under the pages
  std::string Generator;      // the key of a new item
  std::string CampoNumeracao; // numbered 1, 2.. in the master's row
  std::string CampoChave;     // the field whose repetition is refused
  // Whether an item whose CampoChave another item has is accepted, read as
  // its editing starts and as it is saved; refused: "Código repetido !!!".
  TCondicaoLida AceitaRepetidos = false;
  // When this also holds as an accepted repeated item is saved, it is merged
  // into the item it repeats: the entry is cancelled (a changed item also
  // deleted), that item edited, and AgrupaRepetido handed the entry's values
  // by field (upper case) to add to it.
  TCondicaoLida AgrupaRepetidos = false;
  std::function<void(TTelaGenerica& Tela, const std::map<std::string, TValor>& Entrada)> AgrupaRepetido;
  bool Vertical = false;  // the toolbar's buttons one under another, left of the fields
  int AlturaGrid = 0;     // the grid's height in pixels; 0: the standard 120
  bool SoNavega = false;  // the toolbar only moves between the items: none is included, changed or deleted
  std::vector<DefinicaoCampo> Campos;
  std::vector<DefinicaoColuna> Colunas;
  std::vector<DefinicaoBotao> Botoes;  // small buttons of its own after the toolbar's
  std::vector<DefinicaoCalculado> Calculados;
  std::vector<DefinicaoAgregado> Agregados;
  TCoresDaCelula CoresGrid;  // none: the grid's own colours
  std::vector<DefinicaoPaginaDetalhe> Paginas;  // PageControl<Nome>
};

// A detail of at most one row per master row (a record's complement): its
// fields sit in the master's rows, groups and pages (DefinicaoCampo::Linha)
// and edit that row, created (with its AfterInsert's values) when missing
// each time the master's insert or change starts, saved and cancelled with
// the master.
// Components: the fields' default names with <Nome> after them.
struct DefinicaoLinha {
  std::string Nome;           // Clientes
  std::string DataSet;        // cdsClientes
  std::string CampoAninhado;  // the master's dataset field (QClientes)
  // The missing row is created by the first value typed into one of its
  // fields instead, so a record left blank gets none.
  bool CriaAoDigitar = false;
};

// The record toolbar's settings.
struct DefinicaoBarra {
  std::string Nome = "KvToolBar";  // the toolbar's component
  std::string Tabela;     // the table of the code check
  std::string Generator;  // the key of a new row
  std::string Numeracao;  // the numbering register (TabelaNumeroAutomatica)
  std::string CampoChave; // the data field whose edit is the toolbar's key field
  // The first and last rows are found by a first-row query rather than by
  // the provider's select kinds.
  bool SelectPrimeiro = false;
  bool Inclui = true, Exclui = true;
  // Without it there is no "Altera", and with no insert either the save and
  // cancel buttons are hidden: a browse-only registration.
  bool Altera = true;
  std::string RotinaImpressao;  // the open routine of the print button
  int ValorImpressao = 0;       // the value it is opened with
  // "FIELD|Caption;..." offered by the search form of the search button
  // (BtnPesquisa, made when there are any).
  std::string CamposPesquisa;
  // A print button without an open routine: the screen's OnClick prints.
  bool Imprime = false;
};

// A tree of the records beside the record panel, read from every row of a
// provider of the screen's module: a node per row under the node of the row
// its parent key names (none, 0 or a key not read: at the top), children in
// the order of their texts, fully expanded. Selecting a node moves the
// record to its key; the tree is disabled while a record is edited, hidden
// in the grid view and read again after each save and deletion.
struct DefinicaoArvore {
  std::string Nome;        // TVAreasEmpresa; empty: no tree
  std::string Provedor;    // empty: the master's
  std::string CampoPai;    // FK_AreasEmpresa
  std::string CampoTexto;  // Descricao
  std::function<TColor(const TClientDataSet& Linha)> Cor;  // a node's text; none: the view's
  int Largura = 220;  // pixels
};

// Behaviour by component and event name: {"cdsRegiao", "AfterInsert", Fn}.
// Datasets (the master's, the items' and the one-row details'): BeforeOpen, AfterOpen, AfterInsert, BeforePost, AfterPost,
// AfterScroll, and <Field>.OnChange (a value set in that field of the row
// being edited, by a control or by code: {"cdsRegiao", "Codigo.OnChange", Fn}); buttons: OnClick; toolbar buttons also BeforePost (the save's
// check before the post) and OnAfterClick (its work done: an insert's row
// keyed); an item's save, cancel and delete buttons also OnAfterClick (the
// save's: the item saved, before a continued insert starts); controls: OnEnter, OnExit; an item's toolbar (Tb<Nome>):
// AfterModoEdicao (its item editable), AfterModoConsulta (browsing again); the
// form (by its class name): OnShow; the form (anywhere on it) and controls:
// OnKeyDown of the key Tecla with exactly the Shift state (TelaTeclas.h).
struct DefinicaoEvento {
  std::string Componente;
  std::string Evento;
  std::function<void(TTelaGenerica& Tela)> Executa;
  uint16_t Tecla = 0;
  uint8_t Shift = 0;  // ssShift, ssAlt, ssCtrl
};

// What the screen is. A registration runs on its record toolbar and opens in
// "Consulta". A dialog has no toolbar, and a grid only of its
// caller's rows (TelaDadosChamador.h): it opens in edit over the
// single row of its company scope, appended with the generator's key
// (Barra.Generator) when missing; "&Confirma" (BtnConfirma) saves the row in
// one server transaction and closes, "C&ancela" (BtnCancela, also Esc)
// discards it and closes. A list shows every row of the provider in a grid
// under the row's fields and edits them in place through a detail toolbar
// (KvToolBarDetalhe): its "Grava" saves the row, and "Exclue" the deletion,
// in one server transaction, a failure keeping the row as typed; "Cancela"
// discards the row's changes; Esc closes, or asks about the row being
// edited. A new row takes the generator's key (Barra.Generator); Barra.Inclui
// and Barra.Exclui keep their meaning. A query shows, read only, the rows
// its open routine's filters select in a grid, under it each detail's grid
// (Colunas only) and the totals (DefinicaoConsulta), then its buttons,
// "&Atualiza" (BtnAtualiza: read again, on the same row) and "&Sair"
// (BtnSair, also Esc).
// A parameters dialog edits one row kept in memory (no provider, no table):
// a column for each field, of the field's kind, with the defaults; its
// "&Confirma" checks the required fields and runs Execucao under the wait
// window, the form staying open for the next run; "C&ancela" (and Esc) closes.
enum class TTipoTela { Cadastro, Dialogo, Lista, Consulta, Parametros };

// A form of its own built from the definition (a screen that is mostly behaviour).
using TFabricaTela = std::function<TTelaGenerica*(TComponent* Dono)>;

// The open routine's own work when it takes more than the key: the values
// after the owner (Argumentos names them; those left out are 0), and the key
// it answers.
using TAberturaTela = std::function<int(TComponent* Dono, const std::vector<int>& Valores)>;

// A column of rows of edits: the edits' names take the row's number after
// Nome (EnValor1).
struct DefinicaoColunaRepeticao {
  std::string Nome;
  std::string Titulo;  // bold, over the column
  TTipoCampo Tipo = TTipoCampo::Numero;  // Numero, Data or Texto
  std::string Picture;
  int Largura = 60;  // pixels
  bool SoLeitura = false;  // shown only: no typing, no tab stop
};

// Rows of unbound edits made at run time in a scroll box (Sb<Nome>) under
// the fields, one row under another Passo pixels apart from 8: the row of
// index i at 8 + Passo x min(i, 7) of the box's visible area, the rows
// before it scrolled up above it, so the box shows eight. Enter moves on
// through the editable edits, row after row.
struct DefinicaoRepeticao {
  std::string Nome;  // Parcelas
  int Passo = 28;
  std::vector<DefinicaoColunaRepeticao> Colunas;
};

// A parameters dialog's routine, run under the wait window with the text.
struct DefinicaoExecucao {
  std::string Texto;
  std::function<void(TTelaGenerica& Tela)> Executa;
};

struct DefinicaoTela {
  std::string Classe;   // TCadRegiao
  std::string Caption;  // "Região"
  std::string Rotina;   // AbreCadRegiao
  std::string Argumentos = "chave";  // what the routine takes after the owner
  std::string Modulo;   // DMCadRegiao
  std::string Provedor; // dspCadRegiao
  std::string DataSet;  // cdsRegiao
  TTipoTela Tipo = TTipoTela::Cadastro;
  DefinicaoBarra Barra;
  TEscopoEmpresa Escopo = TEscopoEmpresa::Nenhum;
  std::vector<DefinicaoCampo> Campos;  // above the pages
  std::vector<DefinicaoGrupo> Grupos;
  std::vector<DefinicaoPagina> Paginas;
  std::vector<DefinicaoColuna> Colunas;  // the grid view; none: the fields'
  std::vector<DefinicaoDetalhe> Detalhes;  // under the pages
  std::vector<DefinicaoLinha> Linhas;  // a registration's
  // Values a new row receives (as text): {"UtilizaClientes", "S"}.
  std::vector<std::pair<std::string, std::string>> Padroes;
  std::vector<DefinicaoBotao> Botoes;
  std::vector<DefinicaoEvento> Eventos;
  TFabricaTela Fabrica;
  TAberturaTela Abertura;
  std::vector<DefinicaoCalculado> Calculados;  // the master's
  std::vector<DefinicaoAgregado> Agregados;    // the master's
  std::vector<DefinicaoMemoria> Memorias;
  DefinicaoConsulta Consulta;  // a query's
  TCoresDaCelula CoresGrid;  // the grid view's; none: the grid's own colours
  DefinicaoArvore Arvore;    // a registration's
  // Under the grids of a query and of a dialog over its caller's rows.
  std::vector<DefinicaoTotal> Totais;
  std::vector<DefinicaoRepeticao> Repeticoes;
  DefinicaoExecucao Execucao;  // a parameters dialog's
};
