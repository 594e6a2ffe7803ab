/*
 * Reads a delimited text file of products into an in-memory sheet, lets the user choose rows, and
 * writes the marked ones to the product tables. Abre opens the tables and has LeTexto fill
 * cdsPlanilha; Importa then runs ImportaLinha on each marked row and sends the gathered changes in
 * one GravaComTransacao call. Cancela closes the tables and returns to the selection panel, both
 * on request and after a successful import. The visibility of a grid column is shared state: it
 * decides through Participa whether the column takes part in the import and the export, and
 * GravaArquivo writes the visible columns. Estado keeps one of the two panels enabled at a time.
 */
#include "forms/produtos/ImportaProdutosXLS.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesData.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/comum/Lookups.h"
#include "forms/produtos/CadProdutosRegras.h"
#include "platform/base/Codificacao.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoArquivo.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/data/Valor.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Cores.h"
#include "platform/ui/Disposicao.h"
#include "regras/produtos/ImportaProdutos.h"

KV_DEFINE_CLASSE(TImportaProdutosXLS, TForm, )

namespace {

// The type decides both the field that CriaDataSets creates for a column and the conversion
// LeTexto applies to its cells.
enum class TTipoColuna { Texto, Inteiro, Inteiro64, Decimal, Data };

// The keys of one generator taken a block at a time: a block covers the rows
// still to import, so an import reads each generator a few times instead of
// once per row (keys left unused are gaps, as after any cancelled insert).
class TChavesGenerator {
public:
  explicit TChavesGenerator(std::string Nome) : FNome(std::move(Nome)) {}
  // Returns the next key, reading a new block when the current one is used up. With 3 rows left
  // and a generator answer of 10, the calls return 10, 11 and 12, and a fourth call reads again
  // because 13 is past FUltima.
  int Proxima(int Restantes) {
    if (FProxima > FUltima) {
      // A count of zero or less still asks for one key, so the block is not empty and FUltima is
      // not below FProxima.
      const int Bloco = std::max(Restantes, 1);
      FProxima = LeGenerator(FNome, Bloco);
      FUltima = FProxima + Bloco - 1;
    }
    return FProxima++;
  }

private:
  std::string FNome;
  // The first key starts above the last one, which marks the block as used up and makes the first
  // call read the generator.
  int FProxima = 1, FUltima = 0;
};

struct TColunaPlanilha {
  const char* Nome;
  TTipoColuna Tipo;
  // Takes effect for Texto columns, as the size of the sheet's field and as the length at which
  // LeTexto cuts the cell.
  int Tamanho;
  const char* Titulo;
};

// The sheet's columns, which are also the names the file's header may use.
const std::vector<TColunaPlanilha>& Colunas() {
  using T = TTipoColuna;
  // Built once and not changed afterwards: LeTexto keeps pointers to these elements and compares
  // their addresses. The order here is also the order of the grid's columns, and so of the columns
  // in a file written by GravaArquivo.
  static const std::vector<TColunaPlanilha> C{
      {"CodigoProduto", T::Texto, 60, "Código"},
      {"Descricao", T::Texto, 60, "Descrição"},
      {"CodigoBarra", T::Inteiro64, 0, "Código Barra"},
      {"UnidadeMedida", T::Texto, 6, "Unidade"},
      {"DataCadastro", T::Data, 0, "Cadastro"},
      {"Referencia", T::Texto, 20, "Referência"},
      {"Ativo", T::Texto, 1, "Ativo"},
      {"NCM", T::Texto, 10, "NCM"},
      {"PesoLiquidoKG", T::Decimal, 3, "Peso Líquido"},
      {"PesoBrutoKG", T::Decimal, 3, "Peso Bruto"},
      {"PrecoCusto", T::Decimal, 6, "Preço Custo"},
      {"Localizacao", T::Texto, 20, "Localização"},
      {"CEST", T::Texto, 9, "CEST"},
      {"UnidadeEmbalagem", T::Texto, 6, "Unid. Embalagem"},
      {"MinimoEstoque", T::Decimal, 6, "Estoque Mínimo"},
      {"MaximoEstoque", T::Decimal, 6, "Estoque Máximo"},
      {"QtdeEmbalagem", T::Decimal, 6, "Qtde Embalagem"},
      {"Dimensao", T::Texto, 50, "Dimensão"},
      {"OrigemMercadoria", T::Inteiro, 0, "Origem"},
      {"SituacaoTributariaIcms", T::Inteiro, 0, "CST ICMS"},
      {"AliquotaIcms", T::Decimal, 2, "Alíq. ICMS"},
      {"ReducaoIcms", T::Decimal, 2, "Red. ICMS"},
      {"MargemSubsTributaria", T::Decimal, 2, "IVA-ST"},
      {"PercIcmsDiferido", T::Decimal, 2, "% ICMS Diferido"},
      {"ReducaoIcmsST", T::Decimal, 2, "Red. ICMS ST"},
      {"SituacaoTributariaIpi", T::Inteiro, 0, "CST IPI"},
      {"AliquotaIpi", T::Decimal, 2, "Alíq. IPI"},
      {"EnquadramentoIpi", T::Inteiro, 0, "Enquadramento IPI"},
      {"SituacaoTributariaPis", T::Inteiro, 0, "CST PIS"},
      {"SituacaoTributariaCofins", T::Inteiro, 0, "CST COFINS"},
      {"AliquotaPis", T::Decimal, 2, "Alíq. PIS"},
      {"AliquotaCofins", T::Decimal, 2, "Alíq. COFINS"},
      {"AliquotaII", T::Decimal, 2, "Alíq. II"},
      {"Observacao", T::Texto, 8192, "Observação"},
      {"InformacoesTecnicas", T::Texto, 8192, "Informações Técnicas"},
      {"PrecoVenda1", T::Decimal, 6, "Preço Venda 1"},
      {"MargemLucro1", T::Decimal, 2, "Margem Lucro 1"},
      {"PrecoVenda2", T::Decimal, 6, "Preço Venda 2"},
      {"MargemLucro2", T::Decimal, 2, "Margem Lucro 2"},
      {"CodigoMarca", T::Inteiro, 0, "Código Marca"},
      {"CodigoGrupo", T::Inteiro, 0, "Código Grupo"}};
  return C;
}

// The columns written to the product as they are, an empty cell clearing the field.
const char* const Sobrescritas[] = {"CodigoBarra",   "Referencia",           "MinimoEstoque",    "MaximoEstoque",
                                    "PesoLiquidoKG", "PesoBrutoKG",          "PrecoCusto",       "Localizacao",
                                    "Dimensao",      "Observacao",           "InformacoesTecnicas", "AliquotaIcms",
                                    "ReducaoIcms",   "MargemSubsTributaria", "PercIcmsDiferido", "ReducaoIcmsST",
                                    "AliquotaIpi",   "AliquotaPis",          "AliquotaCofins",   "AliquotaII"};
// Taken only from a cell that is not empty.
const char* const SoPreenchidas[] = {"DataCadastro", "Ativo", "QtdeEmbalagem"};

TField& F(TClientDataSet& D, const std::string& Campo) { return D.FieldByName(Campo); }

// Prices shown with the store's value decimals, stock quantities with the
// larger of its quantity decimals.
void FormatosDaPlanilha(TClientDataSet& Planilha) {
  const std::string Valores = FormatoDecimais(DecimaisValoresLoja());
  const std::string Quantidades = FormatoDecimais(DecimaisQuantidadesLoja());
  for (const char* Campo : {"PrecoCusto", "PrecoVenda1", "PrecoVenda2"}) F(Planilha, Campo).DisplayFormat = Valores;
  for (const char* Campo : {"MinimoEstoque", "MaximoEstoque", "QtdeEmbalagem"})
    F(Planilha, Campo).DisplayFormat = Quantidades;
}

// A cell with nothing but blanks counts as empty, just like a null one.
bool Vazio(const TField& Campo) { return Campo.IsNull() || Utf8::Apara(Campo.AsString()).empty(); }

TButton* BotaoPlanilha(TComponent* Dono, const std::string& Nome, const std::string& Caption) {
  auto* B = new TButton(Dono);
  B->SetName(Nome);
  B->SetCaption(Caption);
  return B;
}

TKvEditChar* Edit(TComponent* Dono, const std::string& Nome) {
  auto* E = new TKvEditChar(Dono);
  E->SetName(Nome);
  return E;
}

// Takes the first character of the edit, or Padrao when the edit is empty, so that parsing has a
// delimiter in either case.
char Delimitador(const TKvEditChar& E, char Padrao) {
  const std::string T = E.Text();
  return T.empty() ? Padrao : T[0];
}

}  // namespace

TImportaProdutosXLS::TImportaProdutosXLS(TComponent* AOwner) : TForm(AOwner) {
  SetName("ImportaProdutosXLS");
  SetCaption("Importação de Produtos via arquivo CSV");
  SetWindowState(wsMaximized);
  SetKeyPreview(true);
  // Read before CriaSelecao, which uses it to show the brand lookup and make it mandatory. LeTexto
  // and ImportaLinha also depend on it.
  FVendaPorMarca = CampoConfiguracaoLoja("VendaPorMarca").AsString() == "S";
  CriaDataSets();
  // The selection panel has to exist before CriaDados runs, because the data panel is placed below
  // it using its height.
  CriaSelecao();
  CriaDados();
  SetClientWidth(1000);
  SetClientHeight(PnlSelecao->Height() + PnlDados->Height());
  // Keys handled for the whole form. Escape leaves an open sheet first and closes the form when
  // the selection panel is the active one; plus and minus mark or unmark all rows, but not while
  // the data panel is disabled. A handled key is set to zero.
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    constexpr uint16_t Mais = 0x6B, Menos = 0x6D;
    if (Key == Teclas::VK_ESCAPE) {
      Key = 0;
      if (cdsPlanilha.Active() && PnlDados->Enabled()) Cancela();
      else Close();
    } else if (PnlDados->Enabled() && (Key == Mais || Key == Menos)) {
      MarcaTodas(Key == Mais);
      Key = 0;
    }
  };
  Estado(false);
  FinalizaCarga();
}

// The members are destroyed before the TForm base, so the grid lets go of dsPlanilha, and the data
// sources of their datasets, while all of them still exist.
TImportaProdutosXLS::~TImportaProdutosXLS() {
  DBGPlanilha->SetDataSource(nullptr);
  dsPlanilha.SetDataSet(nullptr);
  dsSelecao.SetDataSet(nullptr);
}

void TImportaProdutosXLS::CriaDataSets() {
  SHCImportaProduto.ChildName = "DMImportaProduto";
  // Without a client module the parent connection is left as it is.
  if (TDMClient* Cliente = DMClient()) SHCImportaProduto.ParentConnection = &Cliente->SCGeralLoja;
  const auto Liga = [this](TKvClientDataSet& D, const char* Provedor) {
    D.RemoteServer = &SHCImportaProduto;
    D.ProviderName = Provedor;
  };
  Liga(cdsProdutos, "dspProdutos");
  Liga(cdsMarcas, "dspMarcas");
  Liga(cdsGrupoProdutos, "dspGrupoProdutos");
  Liga(cdsUnidadeMedida, "dspUnidadeMedida");
  Liga(cdsClassificacaoFiscalIPI, "dspClassificacaoFiscalIPI");
  // These three fields are not columns of the file. Pk holds the key of the product already
  // registered under the row's code, or 0; CalcMarcado is "X" on a row to import; CalcErro holds
  // the message that keeps a row from being marked.
  TFieldDefs Defs{{.Name = "Pk", .DataType = TFieldType::ftInteger},
                  {.Name = "CalcMarcado", .DataType = TFieldType::ftString, .Size = 1},
                  {.Name = "CalcErro", .DataType = TFieldType::ftString, .Size = 200}};
  for (const TColunaPlanilha& C : Colunas()) {
    TFieldDef D{.Name = C.Nome};
    switch (C.Tipo) {
      case TTipoColuna::Texto: D.DataType = TFieldType::ftString; D.Size = C.Tamanho; break;
      case TTipoColuna::Inteiro: D.DataType = TFieldType::ftInteger; break;
      case TTipoColuna::Inteiro64: D.DataType = TFieldType::ftLargeint; break;
      case TTipoColuna::Decimal: D.DataType = TFieldType::ftFloat; break;
      case TTipoColuna::Data: D.DataType = TFieldType::ftDate; break;
    }
    Defs.push_back(D);
  }
  cdsPlanilha.FieldDefs = Defs;
  cdsPlanilha.CreateDataSet();
  FormatosDaPlanilha(cdsPlanilha);
  dsPlanilha.SetDataSet(&cdsPlanilha);
  // A small in-memory dataset that gives the lookups of the selection panel something to bind to.
  cdsSelecao.FieldDefs = {{.Name = "FK_TabelaPrecoVenda1", .DataType = TFieldType::ftInteger},
                          {.Name = "FK_TabelaPrecoVenda2", .DataType = TFieldType::ftInteger},
                          {.Name = "FK_Marcas", .DataType = TFieldType::ftInteger}};
  cdsSelecao.CreateDataSet();
  // This one row receives the choices made in the lookups; LeTexto and Importa read them back from
  // the same record.
  cdsSelecao.Append();
  // A configured table of 0 means none, so the field stays null and the lookup starts with no
  // choice.
  for (const char* Campo : {"FK_TabelaPrecoVenda1", "FK_TabelaPrecoVenda2"})
    if (const int Tabela = CampoConfiguracaoLoja(Campo).AsInteger()) F(cdsSelecao, Campo).SetAsInteger(Tabela);
  dsSelecao.SetDataSet(&cdsSelecao);
}

void TImportaProdutosXLS::CriaSelecao() {
  PnlSelecao = new TPanel(this);
  PnlSelecao->SetName("PnlSelecao");
  PnlSelecao->SetParent(this);
  TDisposicao D(*PnlSelecao, 170);
  ECArquivo = Edit(this, "ECArquivo");
  ECArquivo->Kovra()->SetObrigatorio(true);
  D.Campo("Arquivo", *ECArquivo, 560);
  BtnArquivo = BotaoPlanilha(this, "BtnArquivo", "...");
  BtnArquivo->OnClick = [this](TComponent*) {
    TOpenDialog Dialogo(this);
    Dialogo.Filter = "Texto CSV (*.csv)|*.csv|Todos os Arquivos (*.*)|*.*";
    // When the dialog is cancelled, the file name already typed stays.
    if (Dialogo.Execute()) ECArquivo->SetText(Dialogo.FileName);
  };
  D.Campo("", *BtnArquivo, 30);
  D.Linha();
  ECDelimitadorCampo = Edit(this, "ECDelimitadorCampo");
  // One character is enough, since Delimitador looks at nothing beyond the first.
  ECDelimitadorCampo->SetMaxLength(1);
  ECDelimitadorCampo->SetText(",");
  ECDelimitadorCampo->Kovra()->SetObrigatorio(true);
  D.Campo("Delimitador de Campo", *ECDelimitadorCampo, 30);
  ECDelimitadorTexto = Edit(this, "ECDelimitadorTexto");
  ECDelimitadorTexto->SetMaxLength(1);
  ECDelimitadorTexto->SetText("\"");
  ECDelimitadorTexto->Kovra()->SetObrigatorio(true);
  D.Campo("Delimitador de Texto", *ECDelimitadorTexto, 30);
  D.Linha();
  DBLCTabelaPreco1 = CriaLookup(this, "DBLCTabelaPreco1", "TabelaPrecoVenda", dsSelecao, "FK_TabelaPrecoVenda1");
  DBLCTabelaPreco1->Kovra()->SetObrigatorio(true);
  D.Campo("Tabela de Preço 1", *DBLCTabelaPreco1, 300);
  D.Linha();
  // Not mandatory: when no second table is chosen its key reads as 0 and ImportaLinha skips the
  // second price.
  DBLCTabelaPreco2 = CriaLookup(this, "DBLCTabelaPreco2", "TabelaPrecoVenda", dsSelecao, "FK_TabelaPrecoVenda2");
  D.Campo("Tabela de Preço 2", *DBLCTabelaPreco2, 300);
  D.Linha();
  DBLCMarcas = CriaLookup(this, "DBLCMarcas", "Marcas", dsSelecao, "FK_Marcas");
  // Mandatory only while it is visible; otherwise ValidaCamposObrigatorios would demand a field
  // the user cannot see.
  DBLCMarcas->Kovra()->SetObrigatorio(FVendaPorMarca);
  // The label may be absent, hence the test. It is hidden together with the lookup so that no lone
  // caption remains.
  if (TLabel* Rotulo = D.Campo("Marca", *DBLCMarcas, 300)) Rotulo->SetVisible(FVendaPorMarca);
  DBLCMarcas->SetVisible(FVendaPorMarca);
  D.Linha();
  CBAtualizaDescricao = new TKvCheckBox(this);
  CBAtualizaDescricao->SetName("CBAtualizaDescricao");
  CBAtualizaDescricao->SetCaption("Atualiza a Descrição dos Produtos");
  D.Campo("", *CBAtualizaDescricao, 260);
  CBExportaProdutos = new TKvCheckBox(this);
  CBExportaProdutos->SetName("CBExportaProdutos");
  CBExportaProdutos->SetCaption("Exportação dos produtos se Planilha Vazia");
  D.Campo("", *CBExportaProdutos, 300);
  D.Linha();
  BtnAbrir = BotaoPlanilha(this, "BtnAbrir", "Abrir");
  BtnAbrir->OnClick = [this](TComponent*) { Abre(); };
  BtnSairSelecao = BotaoPlanilha(this, "BtnSairSelecao", "Sair");
  BtnSairSelecao->OnClick = [this](TComponent*) { Close(); };
  D.Campo("", *BtnAbrir, 90);
  D.Campo("", *BtnSairSelecao, 90);
  // The bounds come last because the height is known only after every control has been laid out.
  PnlSelecao->SetBounds(0, 0, 1000, D.Altura());
}

void TImportaProdutosXLS::CriaDados() {
  PnlDados = new TPanel(this);
  PnlDados->SetName("PnlDados");
  PnlDados->SetParent(this);
  TDisposicao D(*PnlDados, 0);
  DBGPlanilha = new TKvDbGrid(this);
  DBGPlanilha->SetName("DBGPlanilha");
  DBGPlanilha->SetHeight(360);
  DBGPlanilha->SetDataSource(&dsPlanilha);
  // The mark column is added apart from Colunas, so it has no menu item, and GravaArquivo leaves
  // it out by name.
  DBGPlanilha->AdicionaColuna("CalcMarcado")->Title = "X";
  PMColunas = new TPopupMenu(this);
  PMColunas->SetName("PMColunas");
  for (const TColunaPlanilha& C : Colunas()) {
    DBGPlanilha->AdicionaColuna(C.Nome)->Title = C.Titulo;
    const std::string Nome = C.Nome;
    // The import needs these two columns, so the menu offers no way to hide them.
    if (Nome == "CodigoProduto" || Nome == "Descricao") continue;
    auto* Item = new TMenuItem(this);
    // MostraColuna finds the item by this name, "im" plus the column name, so both places must
    // build it in the same way.
    Item->SetName("im" + Nome);
    Item->SetCaption(C.Titulo);
    Item->SetChecked(true);
    // The name is captured by value because the handler runs long after the loop variable is gone.
    Item->OnClick = [this, Nome](TComponent*) {
      MostraColuna(Nome, !Participa(Nome));
      // Opens the menu again in the same place, so several columns can be switched in a row.
      PMColunas->Popup(PMColunas->PopupX(), PMColunas->PopupY());
    };
    PMColunas->Items()->Add(Item);
  }
  DBGPlanilha->SetPopupMenu(PMColunas);
  // Rows with an error are drawn struck through.
  DBGPlanilha->OnRiscaLinha = [this](TComponent*, bool& Risca) { Risca = !Vazio(F(cdsPlanilha, "CalcErro")); };
  DBGPlanilha->OnDestacaLinha = [this](TComponent*, bool& Destaca) {
    Destaca = F(cdsPlanilha, "CalcMarcado").AsString() == "X";
  };
  // Rows not marked and without error: navy updating a product, maroon creating one.
  DBGPlanilha->OnFormataCelula = [this](const TColumn&, bool Selecionada, TFormatoCelula& Formato) {
    // Leaves the colour alone for the selected cell, an empty sheet, and rows with an error or a
    // mark, which are already set apart by the two handlers above.
    if (Selecionada || cdsPlanilha.IsEmpty() || !Vazio(F(cdsPlanilha, "CalcErro")) ||
        F(cdsPlanilha, "CalcMarcado").AsString() == "X")
      return;
    Formato.CorFonte = F(cdsPlanilha, "Pk").AsInteger() != 0 ? clNavy : clMaroon;
  };
  DBGPlanilha->OnDblClick = [this](TComponent*) { MarcaLinha(); };
  DBGPlanilha->OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key == Teclas::VK_SPACE) MarcaLinha();
  };
  // Shows the message of the current row below the grid. The handler uses LbErro, which is created
  // further down, so the sheet must not be moved before this method has finished. A closed or
  // empty sheet has no row to read and gives an empty caption.
  cdsPlanilha.AfterScroll = [this](TClientDataSet&) {
    LbErro->SetCaption(cdsPlanilha.Active() && !cdsPlanilha.IsEmpty() ? F(cdsPlanilha, "CalcErro").AsString() : "");
  };
  D.Campo("", *DBGPlanilha, 980);
  D.Linha();
  LbErros = new TLabel(this);
  LbErros->SetName("LbErros");
  LbErros->SetCaption("Erros encontrados na importação");
  LbErros->SetVisible(false);
  D.Campo("", *LbErros, 300);
  LbErro = new TLabel(this);
  LbErro->SetName("LbErro");
  D.Campo("", *LbErro, 600);
  D.Linha();
  BtnMarca = BotaoPlanilha(this, "BtnMarca", "[Espaço] Marca/Desmarca");
  BtnMarca->OnClick = [this](TComponent*) { MarcaLinha(); };
  BtnMarcaTodos = BotaoPlanilha(this, "BtnMarcaTodos", "[ + ] Marca Todos");
  BtnMarcaTodos->OnClick = [this](TComponent*) { MarcaTodas(true); };
  BtnDesmarcaTodos = BotaoPlanilha(this, "BtnDesmarcaTodos", "[ - ] Desmarca Todos");
  BtnDesmarcaTodos->OnClick = [this](TComponent*) { MarcaTodas(false); };
  BtnGravaPlanilha = BotaoPlanilha(this, "BtnGravaPlanilha", "Grava Planilha");
  BtnGravaPlanilha->OnClick = [this](TComponent*) { GravaPlanilha(); };
  BtnConfirma = BotaoPlanilha(this, "BtnConfirma", "&Confirma");
  BtnConfirma->OnClick = [this](TComponent*) { Importa(); };
  BtnCancela = BotaoPlanilha(this, "BtnCancela", "C&ancela");
  BtnCancela->OnClick = [this](TComponent*) { Cancela(); };
  for (TButton* B : {BtnMarca, BtnMarcaTodos, BtnDesmarcaTodos, BtnGravaPlanilha, BtnConfirma, BtnCancela})
    D.Campo("", *B, 150);
  // Placed directly below the selection panel, whose final height was set at the end of
  // CriaSelecao.
  PnlDados->SetBounds(0, PnlSelecao->Height(), 1000, D.Altura());
}

// True enables the data panel and false the selection panel. The form's key handler reads the same
// enabled flag to know which stage it is in.
void TImportaProdutosXLS::Estado(bool Dados) {
  PnlSelecao->SetEnabled(!Dados);
  PnlDados->SetEnabled(Dados);
}

// Compares names without regard to case and returns null when the grid has no such column, a
// result both callers test for.
TColumn* TImportaProdutosXLS::Coluna(const std::string& Campo) const {
  for (const auto& C : DBGPlanilha->Columns())
    if (Utf8::IguaisSemCaixa(C->FieldName, Campo)) return C.get();
  return nullptr;
}

// A column takes part when it exists in the grid and is visible. Hiding one from the menu
// therefore leaves that field of the products untouched by the import.
bool TImportaProdutosXLS::Participa(const std::string& Campo) const {
  const TColumn* C = Coluna(Campo);
  return C && C->Visible;
}

// Keeps the grid column and its menu check in step. Code and description have no menu item, so a
// missing one is ignored.
void TImportaProdutosXLS::MostraColuna(const std::string& Campo, bool Visivel) {
  if (TColumn* C = Coluna(Campo)) C->Visible = Visivel;
  if (auto* Item = dynamic_cast<TMenuItem*>(FindComponent("im" + Campo))) Item->SetChecked(Visivel);
}

// Drops the rows by closing and creating the dataset again, then undoes what the last file left
// behind: hidden columns, the error heading and the error text.
void TImportaProdutosXLS::RecriaPlanilha() {
  cdsPlanilha.Close();
  cdsPlanilha.CreateDataSet();
  // The display formats are applied again after each CreateDataSet, as in CriaDataSets.
  FormatosDaPlanilha(cdsPlanilha);
  for (const TColunaPlanilha& C : Colunas()) MostraColuna(C.Nome, true);
  LbErros->SetVisible(false);
  LbErro->SetCaption("");
}

// Opens the tables afresh for the current company. The three detail datasets live inside fields of
// cdsProdutos, so they are detached before it closes and attached again once it is open.
void TImportaProdutosXLS::AbreTabelas() {
  for (TKvClientDataSet* D : {&cdsGradeProduto, &cdsGrupoPorProdutos, &cdsPrecoVenda}) D->SetDataSetField(nullptr);
  for (TKvClientDataSet* D : {&cdsProdutos, &cdsMarcas, &cdsGrupoProdutos, &cdsUnidadeMedida,
                              &cdsClassificacaoFiscalIPI}) {
    D->Close();
    // The parameters must be fetched first, since the test below looks for them by name.
    D->FetchParams();
    // Not every provider has the company filter. Where FK_EMPRESAS is found, FK_GRUPOEMPRESAS is
    // expected to be there as well.
    if (D->Params.FindParam("FK_EMPRESAS")) {
      D->Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
      D->Params.ParamByName("FK_GRUPOEMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkGrupoEmpresas);
    }
    D->Abre();
  }
  // From here on these datasets show the details of the current product, so moving cdsProdutos
  // changes their rows. ImportaLinha relies on this when it searches them.
  cdsGradeProduto.SetDataSetField(&F(cdsProdutos, "QGradeProduto"));
  cdsGrupoPorProdutos.SetDataSetField(&F(cdsProdutos, "QGrupoPorProduto"));
  cdsPrecoVenda.SetDataSetField(&F(cdsProdutos, "QPrecoVenda"));
}

// Returns false when a mandatory field is empty or the file does not exist, before any table is
// opened. Failures while opening tables or reading the text leave as exceptions.
bool TImportaProdutosXLS::Abre() {
  if (!ValidaCamposObrigatorios(*PnlSelecao)) return false;
  const std::string Arquivo = ECArquivo->Text();
  if (!std::filesystem::is_regular_file(Arquivo)) {
    Mensagem("Arquivo não localizado.", 1);
    return false;
  }
  // Binary mode hands the bytes to TextoDoArquivo unchanged, line ends included.
  std::ifstream Entrada(Arquivo, std::ios::binary);
  const std::string Bytes{std::istreambuf_iterator<char>(Entrada), std::istreambuf_iterator<char>()};
  // An exception inside the waiting call is stored and thrown again after ExecutaAguardandoMetodo
  // has returned, so it does not pass through that function.
  std::exception_ptr Erro;
  ExecutaAguardandoMetodo(this, "Abrindo tabelas.", [this, &Erro] {
    try {
      AbreTabelas();
    } catch (...) {
      Erro = std::current_exception();
    }
  });
  if (Erro) std::rethrow_exception(Erro);
  Estado(true);
  try {
    LeTexto(Bytes);
  } catch (...) {
    // A failure halfway through would leave open tables and a half-filled sheet. This closes and
    // empties them and enables the selection panel again before the same exception goes on to the
    // caller.
    Cancela();
    throw;
  }
  // Reading or exporting leaves the sheet on its last row, so the user is taken back to the first.
  cdsPlanilha.First();
  return true;
}

// Works in a fixed order: the header decides which columns are visible, then the known product
// codes and the brand prefix are collected, and then each line becomes a row. Every later step
// depends on the ones before it.
void TImportaProdutosXLS::LeTexto(const std::string& Bytes) {
  RecriaPlanilha();
  const char Campo = Delimitador(*ECDelimitadorCampo, ','), Texto = Delimitador(*ECDelimitadorTexto, '"');
  const std::vector<std::string> Linhas = LinhasDoTexto(TextoDoArquivo(Bytes));
  // The sheet's column at each position of the header; none for an unknown name.
  std::vector<const TColunaPlanilha*> Posicoes;
  // With no line at all there are no positions, so the check for the mandatory columns below ends
  // the reading with its message.
  if (!Linhas.empty())
    for (const std::string& Nome : CamposCSV(Linhas[0], Campo, Texto)) {
      const TColunaPlanilha* Achada = nullptr;
      for (const TColunaPlanilha& C : Colunas())
        if (Utf8::IguaisSemCaixa(C.Nome, Nome)) Achada = &C;
      Posicoes.push_back(Achada);
    }
  for (const TColunaPlanilha& C : Colunas()) {
    bool Presente = false;
    // Comparing addresses is enough, because Posicoes points into the same static list. Columns
    // missing from the header become hidden, so the import does not clear those fields in existing
    // products.
    for (const TColunaPlanilha* P : Posicoes) Presente = Presente || P == &C;
    MostraColuna(C.Nome, Presente);
  }
  // Stops at the first mandatory column that is missing. Both are made visible again first, as the
  // menu could not bring them back, and the sheet stays empty.
  for (const char* Obrigatoria : {"CodigoProduto", "Descricao"}) {
    if (Participa(Obrigatoria)) continue;
    MostraColuna("CodigoProduto", true);
    MostraColuna("Descricao", true);
    Mensagem(std::string("Não encontrada a coluna ") + Obrigatoria + " no arquivo.", 1);
    return;
  }
  // Trimmed product code to key. When two products share a code, emplace keeps the first one met.
  std::map<std::string, int> Produtos;
  for (cdsProdutos.First(); !cdsProdutos.Eof(); cdsProdutos.Next())
    Produtos.emplace(Utf8::Apara(F(cdsProdutos, "CodigoProduto").AsString()), F(cdsProdutos, "Pk").AsInteger());
  std::string Prefixo;
  // When selling by brand, the codes in the file come without the brand's part. Calling
  // CodigoComMarca with an empty code yields just that part; a brand that is not found leaves the
  // prefix empty and the codes unchanged.
  if (FVendaPorMarca) {
    auto Marca = ConsultaTela("Produtos.Marca");
    Marca->Params.ParamByName("PK").Value = TValor::Inteiro32(F(cdsSelecao, "FK_Marcas").AsInteger());
    Marca->Abre();
    if (!Marca->IsEmpty())
      Prefixo = CodigoComMarca("", Marca->FieldByName("SIGLA").AsString(), Marca->FieldByName("CODIGO").AsInteger());
  }
  bool Erros = false;
  // Index 0 is the header, so the data starts at 1.
  for (size_t L = 1; L < Linhas.size(); ++L) {
    // The first blank line ends the data, and whatever follows it is not read.
    if (Utf8::Apara(Linhas[L]).empty()) break;
    const std::vector<std::string> Campos = CamposCSV(Linhas[L], Campo, Texto);
    cdsPlanilha.Append();
    // Zero stands for a new product until the code is found among the registered ones below.
    F(cdsPlanilha, "Pk").SetAsInteger(0);
    bool AlgumValor = false;
    for (size_t I = 0; I < Posicoes.size(); ++I) {
      const TColunaPlanilha* C = Posicoes[I];
      if (!C) continue;
      // A line shorter than the header counts as having empty cells at its end; cells beyond the
      // header are ignored.
      const std::string Valor = I < Campos.size() ? Campos[I] : std::string();
      AlgumValor = AlgumValor || !Valor.empty();
      TField& Destino = F(cdsPlanilha, C->Nome);
      const std::string Nome = C->Nome;
      if ((Nome == "CodigoProduto" || Nome == "Descricao") && Valor.empty()) {
        F(cdsPlanilha, "CalcErro")
            .SetAsString("Coluna " + Nome + " não informada na linha " + std::to_string(L + 1));
        Erros = true;
        continue;
      }
      // An empty cell leaves the field null, which ImportaLinha treats differently from column to
      // column: some clear the product's field, others keep its value.
      if (Valor.empty()) continue;
      std::string Numero = Valor;
      // Used by the two integer branches, so "12,0" reaches InteiroCSV as "12.0". The decimal
      // branch passes on the original text.
      std::replace(Numero.begin(), Numero.end(), ',', '.');
      switch (C->Tipo) {
        // Cut to the column's size so it fits the field: with a size of 6, a unit of "CAIXAS10" is
        // kept as "CAIXAS".
        case TTipoColuna::Texto: Destino.SetAsString(Utf8::Copia(Valor, 0, C->Tamanho)); break;
        case TTipoColuna::Data: Destino.SetAsDateTime(TextoParaData(Valor)); break;
        case TTipoColuna::Decimal:
          // Text that NumeroCSV cannot turn into a number leaves the field null and puts no error
          // on the row.
          if (const auto N = NumeroCSV(Valor)) Destino.SetAsFloat(*N);
          break;
        case TTipoColuna::Inteiro:
          // The range is tested before the cast, so a value such as 3000000000, above the limit of
          // 2147483647, leaves the field null instead of wrapping round.
          if (const auto N = InteiroCSV(Numero); N && *N >= INT32_MIN && *N <= INT32_MAX)
            Destino.SetAsInteger(static_cast<int>(*N));
          break;
        case TTipoColuna::Inteiro64:
          if (const auto N = InteiroCSV(Numero)) Destino.SetAsLargeInt(*N);
          break;
      }
    }
    TField& Codigo = F(cdsPlanilha, "CodigoProduto");
    // The prefix goes on before the lookup below, because registered products are found by the
    // full code. An empty code is left empty, so that it does not turn into a bare prefix.
    if (!Prefixo.empty() && !Vazio(Codigo)) Codigo.SetAsString(Prefixo + Utf8::Apara(Codigo.AsString()));
    if (const auto P = Produtos.find(Utf8::Apara(Codigo.AsString())); P != Produtos.end())
      F(cdsPlanilha, "Pk").SetAsInteger(P->second);
    // Rows without an error start out marked, so confirming at once imports all of them.
    if (Vazio(F(cdsPlanilha, "CalcErro"))) F(cdsPlanilha, "CalcMarcado").SetAsString("X");
    cdsPlanilha.Post();
    // A line holding separators but no value in a known column ends the data, after its row has
    // been posted with the error message.
    if (!AlgumValor) break;
  }
  LbErros->SetVisible(Erros);
  // The export happens when the file had a valid header and no rows. That header has already set
  // the visible columns, so it also chooses what is exported.
  if (cdsPlanilha.IsEmpty() && CBExportaProdutos->Checked()) Exporta();
}

// Fills the sheet from the registered products. Units, brands and NCM codes are first gathered
// into maps by key, which saves a search in each table for every product. The rows get no mark, so
// Importa skips them until the user marks some; with Pk 0 it then finds the product by its code.
void TImportaProdutosXLS::Exporta() {
  std::map<int, std::string> Unidades, Marcas, Ncms;
  for (cdsUnidadeMedida.First(); !cdsUnidadeMedida.Eof(); cdsUnidadeMedida.Next())
    Unidades[F(cdsUnidadeMedida, "Pk").AsInteger()] = F(cdsUnidadeMedida, "CodigoUnidade").AsString();
  for (cdsMarcas.First(); !cdsMarcas.Eof(); cdsMarcas.Next())
    Marcas[F(cdsMarcas, "Pk").AsInteger()] = F(cdsMarcas, "Codigo").AsString();
  for (cdsClassificacaoFiscalIPI.First(); !cdsClassificacaoFiscalIPI.Eof(); cdsClassificacaoFiscalIPI.Next())
    Ncms[F(cdsClassificacaoFiscalIPI, "Pk").AsInteger()] = F(cdsClassificacaoFiscalIPI, "Codigo").AsString();
  // A key missing from the map gives an empty string, which Poe skips, so the cell stays null.
  const auto Texto = [](const std::map<int, std::string>& Mapa, const TField& Chave) {
    const auto I = Mapa.find(Chave.AsInteger());
    return I == Mapa.end() ? std::string() : I->second;
  };
  for (cdsProdutos.First(); !cdsProdutos.Eof(); cdsProdutos.Next()) {
    cdsPlanilha.Append();
    F(cdsPlanilha, "Pk").SetAsInteger(0);
    F(cdsPlanilha, "CodigoProduto").SetValue(F(cdsProdutos, "CodigoProduto").Value());
    F(cdsPlanilha, "Descricao").SetValue(F(cdsProdutos, "Descricao").Value());
    // Writes a cell when its column is visible and there is a value; the field converts the text
    // to its own type.
    const auto Poe = [this](const char* Coluna, const std::string& Valor) {
      if (Participa(Coluna) && !Valor.empty()) F(cdsPlanilha, Coluna).SetAsString(Valor);
    };
    for (const char* Coluna : Sobrescritas)
      if (Participa(Coluna) && !F(cdsProdutos, Coluna).IsNull())
        F(cdsPlanilha, Coluna).SetValue(F(cdsProdutos, Coluna).Value());
    for (const char* Coluna : {"DataCadastro", "Ativo", "QtdeEmbalagem", "CEST"})
      if (Participa(Coluna) && !F(cdsProdutos, Coluna).IsNull())
        F(cdsPlanilha, Coluna).SetValue(F(cdsProdutos, Coluna).Value());
    const TField& Origem = F(cdsProdutos, "Fk_OrigemMercadoria");
    // The table's key is one above the code used in the file: key 1 is exported as 0, and
    // ImportaLinha adds the 1 back.
    if (!Origem.IsNull()) Poe("OrigemMercadoria", std::to_string(Origem.AsInteger() - 1));
    if (!F(cdsProdutos, "Fk_SituacaoTributariaICMS").IsNull())
      Poe("SituacaoTributariaIcms", CstIcmsDaChave(F(cdsProdutos, "Fk_SituacaoTributariaICMS").AsInteger()));
    if (!F(cdsProdutos, "Fk_SituacaoTributariaIPI").IsNull())
      Poe("SituacaoTributariaIpi", CstIpiDaChave(F(cdsProdutos, "Fk_SituacaoTributariaIPI").AsInteger()));
    // For these three the stored key is used as the file's code without conversion, the same way
    // ImportaLinha takes it in.
    for (const auto& [Coluna, Campo] : std::vector<std::pair<const char*, const char*>>{
             {"EnquadramentoIpi", "FK_EnquadramentoIpi"},
             {"SituacaoTributariaPis", "Fk_SituacaoTributariaPIS"},
             {"SituacaoTributariaCofins", "Fk_SituacaoTributariaCOFINS"}})
      if (!F(cdsProdutos, Campo).IsNull()) Poe(Coluna, F(cdsProdutos, Campo).AsString());
    Poe("UnidadeMedida", Texto(Unidades, F(cdsProdutos, "FK_UnidadeEstoque")));
    Poe("UnidadeEmbalagem", Texto(Unidades, F(cdsProdutos, "FK_UnidadeEmbalagem")));
    Poe("CodigoMarca", Texto(Marcas, F(cdsProdutos, "FK_Marcas")));
    Poe("NCM", Texto(Ncms, F(cdsProdutos, "FK_ClassificacaoFiscalIPI")));
    cdsPlanilha.Post();
  }
}

// Switches the mark of the current row. A row with an error is refused, which keeps it out of the
// import.
void TImportaProdutosXLS::MarcaLinha() {
  if (!cdsPlanilha.Active() || cdsPlanilha.IsEmpty() || !Vazio(F(cdsPlanilha, "CalcErro"))) return;
  const bool Marcada = F(cdsPlanilha, "CalcMarcado").AsString() == "X";
  cdsPlanilha.Edit();
  if (Marcada) F(cdsPlanilha, "CalcMarcado").Clear();
  else F(cdsPlanilha, "CalcMarcado").SetAsString("X");
  cdsPlanilha.Post();
}

void TImportaProdutosXLS::MarcaTodas(bool Marca) {
  if (!cdsPlanilha.Active()) return;
  // The loop moves through the whole sheet, so the user's row is remembered and restored at the
  // end.
  const int Linha = cdsPlanilha.RecNo();
  for (cdsPlanilha.First(); !cdsPlanilha.Eof(); cdsPlanilha.Next()) {
    // Rows with an error are passed over when marking but not when unmarking, where clearing the
    // field does no harm.
    if (Marca && !Vazio(F(cdsPlanilha, "CalcErro"))) continue;
    cdsPlanilha.Edit();
    if (Marca) F(cdsPlanilha, "CalcMarcado").SetAsString("X");
    else F(cdsPlanilha, "CalcMarcado").Clear();
    cdsPlanilha.Post();
  }
  // Skipped when there was no current record to go back to.
  if (Linha > 0) cdsPlanilha.SetRecNo(Linha);
}

// Closes the tables, dropping what was not saved, empties the sheet and returns to the selection
// panel. The detail datasets are detached first, as they depend on fields of cdsProdutos. Importa
// ends with this too, once the data has been written.
void TImportaProdutosXLS::Cancela() {
  for (TKvClientDataSet* D : {&cdsGradeProduto, &cdsGrupoPorProdutos, &cdsPrecoVenda}) D->SetDataSetField(nullptr);
  for (TKvClientDataSet* D : {&cdsProdutos, &cdsMarcas, &cdsGrupoProdutos, &cdsUnidadeMedida,
                              &cdsClassificacaoFiscalIPI})
    D->Close();
  RecriaPlanilha();
  Estado(false);
}

// Returns the key of the unit with this code, adding the unit when there is none. The code is
// trimmed and put in capitals first, so " cx " and "CX" lead to the same record. A unit added here
// stays in the dataset, so later rows find it; it is written together with the rest at the end of
// Importa.
int TImportaProdutosXLS::Unidade(const std::string& Codigo) {
  const std::string Texto = Utf8::Maiusculas(Utf8::Apara(Codigo));
  if (!cdsUnidadeMedida.Locate("CodigoUnidade", {TValor::Texto(Texto)}, 0)) {
    cdsUnidadeMedida.Append();
    F(cdsUnidadeMedida, "Pk").SetAsInteger(LeGenerator("G_UnidadeMedida"));
    KvAmbiente().AtribuiCampoEmpresa(cdsUnidadeMedida, "Fk_Empresas", "Fk_GrupoEmpresas");
    F(cdsUnidadeMedida, "CodigoUnidade").SetAsString(Texto);
    F(cdsUnidadeMedida, "Descricao").SetAsString(Texto);
    cdsUnidadeMedida.Post();
  }
  // Both paths leave the dataset on the right record: Locate when the unit was found, Post when it
  // was added.
  return F(cdsUnidadeMedida, "Pk").AsInteger();
}

// What the calls to ImportaLinha share during one import. Importa creates it anew each time, so no
// keys or record numbers carry over to the next.
struct TImportaProdutosXLS::TImportacao {
  // Field names and values given to new products; existing ones do not receive them.
  std::vector<std::pair<std::string, TValor>> Padroes;
  bool AtualizaDescricao = false;
  // Zero means that nothing was chosen.
  int Tabela1 = 0, Tabela2 = 0, Marca = 0;
  // The marked rows not imported yet, this one included.
  int Restantes = 0;
  // The generators used for each new product's own records. Units, brands, NCM codes and groups
  // read one key at a time instead, as they are added only when a code is not yet known.
  TChavesGenerator Produtos{"G_Produtos"}, Itens{"G_GRADEPRODUTO"}, Precos{"G_PRECOVENDA"},
      Ligacoes{"G_GRUPOPORPRODUTO"};
  // The products' record numbers by key and by code, kept as products are
  // appended: a row finds its product without a search through them all.
  std::map<int, int> PorChave;
  std::map<std::string, int> PorCodigo;
};

// Applies the current sheet row to one product and its details. The product is put into edit or
// insert first, so the detail datasets refer to it, and is posted last. Nothing reaches the server
// here; the changes wait for the write in Importa.
void TImportaProdutosXLS::ImportaLinha(TImportacao& I) {
  const bool AtualizaDescricao = I.AtualizaDescricao;
  TKvClientDataSet& S = cdsPlanilha;
  TKvClientDataSet& P = cdsProdutos;
  const std::string Codigo = Utf8::Apara(F(S, "CodigoProduto").AsString());
  const int Pk = F(S, "Pk").AsInteger();
  // Record numbers start at 1, so 0 is free to mean not found.
  const auto Posicao = [](const auto& Mapa, const auto& Chave) {
    const auto Achada = Mapa.find(Chave);
    return Achada == Mapa.end() ? 0 : Achada->second;
  };
  // The search by code covers products appended earlier in the same run. If two rows carry the new
  // code A1, both have Pk 0; the first appends the product and the second finds and edits it.
  const int Registro = Pk != 0 ? Posicao(I.PorChave, Pk) : Posicao(I.PorCodigo, Codigo);
  const bool Existe = Registro != 0;
  if (Existe) {
    P.SetRecNo(Registro);
    P.Edit();
  } else {
    P.Append();
    F(P, "Pk").SetAsInteger(I.Produtos.Proxima(I.Restantes));
    KvAmbiente().AtribuiCampoEmpresa(P, "Fk_Empresas", "Fk_GrupoEmpresas");
    // The defaults go in before the sheet's values, so a filled cell wins over a default. Names
    // that the product dataset does not have are skipped.
    for (const auto& [Nome, Valor] : I.Padroes)
      if (TField* Campo = P.FindField(Nome)) Campo->SetValue(Valor);
  }
  // An existing product keeps its code and description unless the user ticked the option to update
  // them.
  if (!Existe || AtualizaDescricao) {
    F(P, "CodigoProduto").SetAsString(Codigo);
    F(P, "Descricao").SetValue(F(S, "Descricao").Value());
    F(P, "DescricaoAlternativa").SetAsString(Utf8::Copia(F(S, "Descricao").AsString(), 0, 60));
  }
  for (const char* Coluna : Sobrescritas)
    if (Participa(Coluna)) F(P, Coluna).SetValue(F(S, Coluna).Value());
  // Like the overwritten columns, an empty cell clears the field; it is handled apart because the
  // value has to be formatted.
  if (Participa("CEST")) {
    const std::string Cest = Utf8::Apara(F(S, "CEST").AsString());
    if (Cest.empty()) F(P, "CEST").Clear();
    else F(P, "CEST").SetAsString(FormataCestCSV(Cest));
  }
  // True when the column is visible and the cell has content. Where this guards a field, an empty
  // cell leaves the product's value or the default in place.
  const auto Preenchida = [&](const char* Coluna) { return Participa(Coluna) && !Vazio(F(S, Coluna)); };
  for (const char* Coluna : SoPreenchidas)
    if (Preenchida(Coluna)) F(P, Coluna).SetValue(F(S, Coluna).Value());
  // File code 0 becomes key 1, the reverse of the step in Exporta.
  if (Preenchida("OrigemMercadoria"))
    F(P, "Fk_OrigemMercadoria").SetAsInteger(F(S, "OrigemMercadoria").AsInteger() + 1);
  // A code with no matching key leaves the product's field as it was.
  if (Preenchida("SituacaoTributariaIcms"))
    if (const auto Chave = ChaveSituacaoIcmsCSV(F(S, "SituacaoTributariaIcms").AsInteger()))
      F(P, "Fk_SituacaoTributariaICMS").SetAsInteger(*Chave);
  if (Preenchida("SituacaoTributariaIpi"))
    if (const auto Chave = ChaveSituacaoIpiCSV(F(S, "SituacaoTributariaIpi").AsInteger()))
      F(P, "Fk_SituacaoTributariaIPI").SetAsInteger(*Chave);
  for (const auto& [Coluna, Campo] : std::vector<std::pair<const char*, const char*>>{
           {"EnquadramentoIpi", "FK_EnquadramentoIpi"},
           {"SituacaoTributariaPis", "Fk_SituacaoTributariaPIS"},
           {"SituacaoTributariaCofins", "Fk_SituacaoTributariaCOFINS"}})
    if (Preenchida(Coluna)) F(P, Campo).SetValue(F(S, Coluna).Value());
  // One unit in the sheet fills three fields of the product; the key is looked up once and reused.
  if (Preenchida("UnidadeMedida")) {
    const int Chave = Unidade(F(S, "UnidadeMedida").AsString());
    for (const char* Campo : {"FK_UNIDADEESTOQUE", "FK_UNIDADECOMPRA", "FK_UNIDADESAIDA"})
      F(P, Campo).SetAsInteger(Chave);
  }
  if (Preenchida("UnidadeEmbalagem")) F(P, "FK_UnidadeEmbalagem").SetAsInteger(Unidade(F(S, "UnidadeEmbalagem").AsString()));
  // When selling by brand, the brand chosen on the selection panel applies to every row and the
  // file's CodigoMarca is ignored.
  if (FVendaPorMarca) {
    F(P, "FK_MARCAS").SetAsInteger(I.Marca);
  } else if (Preenchida("CodigoMarca")) {
    const int CodigoMarca = F(S, "CodigoMarca").AsInteger();
    // A 0 in the cell removes the brand, whereas an empty cell does not get here and leaves it
    // alone.
    if (CodigoMarca == 0) {
      F(P, "FK_MARCAS").Clear();
    } else {
      // An unknown brand is added with its number as description. It stays in cdsMarcas, so the
      // next row with the same number finds it.
      if (!cdsMarcas.Locate("Codigo", {TValor::Inteiro32(CodigoMarca)}, 0)) {
        cdsMarcas.Append();
        F(cdsMarcas, "Pk").SetAsInteger(LeGenerator("G_Marcas"));
        F(cdsMarcas, "Codigo").SetAsInteger(CodigoMarca);
        F(cdsMarcas, "Descricao").SetAsString(std::to_string(CodigoMarca));
        cdsMarcas.Post();
      }
      F(P, "FK_MARCAS").SetValue(F(cdsMarcas, "Pk").Value());
    }
  }
  if (Preenchida("NCM")) {
    // Formatted before the search, so that the text compared and the text stored have the same
    // form and one code does not end up in two records.
    const std::string Ncm = FormataNcmCSV(Utf8::Apara(F(S, "NCM").AsString()));
    if (!cdsClassificacaoFiscalIPI.Locate("Codigo", {TValor::Texto(Ncm)}, 0)) {
      cdsClassificacaoFiscalIPI.Append();
      F(cdsClassificacaoFiscalIPI, "Pk").SetAsInteger(LeGenerator("G_ClassificacaoFiscalIpi"));
      F(cdsClassificacaoFiscalIPI, "Codigo").SetAsString(Ncm);
      F(cdsClassificacaoFiscalIPI, "Descricao").SetAsString(Ncm);
      cdsClassificacaoFiscalIPI.Post();
    }
    F(P, "FK_CLASSIFICACAOFISCALIPI").SetValue(F(cdsClassificacaoFiscalIPI, "Pk").Value());
  }

  // Searches just the items of the current product. A product that has no item with this code
  // receives a new one.
  const bool NovoItem = !cdsGradeProduto.Locate("CodigoProduto", {TValor::Texto(Codigo)}, 0);
  if (NovoItem) {
    cdsGradeProduto.Append();
    F(cdsGradeProduto, "Pk").SetAsInteger(I.Itens.Proxima(I.Restantes));
    F(cdsGradeProduto, "FK_PRODUTOS").SetValue(F(P, "Pk").Value());
  } else {
    cdsGradeProduto.Edit();
  }
  // Follows the same rule as the product: texts of an existing item change only when the option is
  // ticked.
  if (NovoItem || AtualizaDescricao) {
    F(cdsGradeProduto, "CodigoProduto").SetAsString(Codigo);
    F(cdsGradeProduto, "Descricao").SetValue(F(S, "Descricao").Value());
    F(cdsGradeProduto, "DescricaoAlternativa").SetAsString(Utf8::Copia(F(S, "Descricao").AsString(), 0, 60));
  }
  // These two columns are kept in the product as well as in its item, so a visible column
  // overwrites both, and an empty cell clears both.
  for (const char* Coluna : {"CodigoBarra", "Referencia"})
    if (Participa(Coluna)) F(cdsGradeProduto, Coluna).SetValue(F(S, Coluna).Value());
  if (Preenchida("Ativo")) F(cdsGradeProduto, "Ativo").SetValue(F(S, "Ativo").Value());
  cdsGradeProduto.Post();

  // Table 2 only when a second table was chosen.
  for (const auto& [Tabela, Preco, Margem] : std::vector<std::tuple<int, const char*, const char*>>{
           {I.Tabela1, "PrecoVenda1", "MargemLucro1"}, {I.Tabela2, "PrecoVenda2", "MargemLucro2"}}) {
    // Leaves the table's price record alone when no table was chosen or when both of its columns
    // are hidden.
    if (Tabela == 0 || (!Participa(Preco) && !Participa(Margem))) continue;
    if (cdsPrecoVenda.Locate("FK_TABELAPRECOVENDA", {TValor::Inteiro32(Tabela)}, 0)) {
      cdsPrecoVenda.Edit();
    } else {
      cdsPrecoVenda.Append();
      // With two tables a row can add two prices, so the block is doubled: 10 rows left ask for 20
      // keys.
      F(cdsPrecoVenda, "Pk").SetAsInteger(I.Precos.Proxima(I.Restantes * (I.Tabela2 != 0 ? 2 : 1)));
      F(cdsPrecoVenda, "FK_PRODUTOS").SetValue(F(P, "Pk").Value());
      F(cdsPrecoVenda, "FK_TABELAPRECOVENDA").SetAsInteger(Tabela);
    }
    // Price and margin are written separately, so hiding one column keeps its stored value while
    // the other is updated.
    if (Participa(Preco)) F(cdsPrecoVenda, "Valor").SetAsFloat(F(S, Preco).AsFloat());
    if (Participa(Margem)) F(cdsPrecoVenda, "MargemLucro").SetAsFloat(F(S, Margem).AsFloat());
    F(cdsPrecoVenda, "TipoAtualizacao").SetAsString("M");
    cdsPrecoVenda.Post();
  }

  // An empty cell or a 0 leaves the product's group as it is.
  if (Participa("CodigoGrupo") && F(S, "CodigoGrupo").AsInteger() != 0) {
    const int CodigoGrupo = F(S, "CodigoGrupo").AsInteger();
    if (!cdsGrupoProdutos.Locate("Codigo", {TValor::Inteiro32(CodigoGrupo)}, 0)) {
      cdsGrupoProdutos.Append();
      F(cdsGrupoProdutos, "Pk").SetAsInteger(LeGenerator("G_GrupoProdutos"));
      KvAmbiente().AtribuiCampoEmpresa(cdsGrupoProdutos, "Fk_Empresas", "Fk_GrupoEmpresas");
      F(cdsGrupoProdutos, "Codigo").SetAsInteger(CodigoGrupo);
      F(cdsGrupoProdutos, "Descricao").SetAsString(std::to_string(CodigoGrupo));
      F(cdsGrupoProdutos, "Totalizador").SetAsString("N");
      cdsGrupoProdutos.Post();
    }
    // A product without a group gets a link. One that has links gets its first one pointed at the
    // new group, and any others remain as they are.
    if (cdsGrupoPorProdutos.IsEmpty()) {
      cdsGrupoPorProdutos.Append();
      F(cdsGrupoPorProdutos, "Pk").SetAsInteger(I.Ligacoes.Proxima(I.Restantes));
      F(cdsGrupoPorProdutos, "FK_PRODUTOS").SetValue(F(P, "Pk").Value());
    } else {
      cdsGrupoPorProdutos.First();
      cdsGrupoPorProdutos.Edit();
    }
    F(cdsGrupoPorProdutos, "FK_GRUPOPRODUTOS").SetValue(F(cdsGrupoProdutos, "Pk").Value());
    cdsGrupoPorProdutos.Post();
  }
  P.Post();
  // Registers the new product under its key and code, after Post, so a later row with the same
  // code edits it instead of appending a second one.
  if (!Existe) {
    I.PorChave.emplace(F(P, "Pk").AsInteger(), P.RecNo());
    I.PorCodigo.emplace(F(P, "CodigoProduto").AsString(), P.RecNo());
  }
}

// Imports the marked rows and writes them. It returns false when the sheet is closed or anything
// fails; after a failure a message is shown and the sheet stays open.
bool TImportaProdutosXLS::Importa() {
  if (!cdsPlanilha.Active()) return false;
  TImportacao I;
  I.AtualizaDescricao = CBAtualizaDescricao->Checked();
  I.Tabela1 = F(cdsSelecao, "FK_TabelaPrecoVenda1").AsInteger();
  I.Tabela2 = F(cdsSelecao, "FK_TabelaPrecoVenda2").AsInteger();
  I.Marca = F(cdsSelecao, "FK_Marcas").AsInteger();
  bool Gravou = false;
  try {
    I.Padroes = RegrasCadProdutos::PadroesDaEmpresa();
    // One pass over the products builds both maps of record numbers. Where a code appears twice,
    // the first record is the one kept.
    for (int R = 1; R <= cdsProdutos.RecordCount(); ++R)
      cdsProdutos.LeRegistro(R, [&] {
        I.PorChave.emplace(F(cdsProdutos, "Pk").AsInteger(), R);
        I.PorCodigo.emplace(F(cdsProdutos, "CodigoProduto").AsString(), R);
      });
    // The marked rows are counted in a pass of their own, because the first key requested already
    // needs the total to size its block.
    for (cdsPlanilha.First(); !cdsPlanilha.Eof(); cdsPlanilha.Next())
      I.Restantes += F(cdsPlanilha, "CalcMarcado").AsString() == "X";
    for (cdsPlanilha.First(); !cdsPlanilha.Eof(); cdsPlanilha.Next())
      if (F(cdsPlanilha, "CalcMarcado").AsString() == "X") {
        ImportaLinha(I);
        --I.Restantes;
      }
    // The tables that products refer to come before cdsProdutos, so their new keys are there when
    // the products are written. The detail rows are nested in cdsProdutos and go along with it.
    Gravou = cdsMarcas.GravaComTransacao({&cdsUnidadeMedida, &cdsClassificacaoFiscalIPI, &cdsGrupoProdutos, &cdsProdutos});
  } catch (const std::exception&) {
    // An exception ends up in the same branch as a refused write, so the user sees one message for
    // both.
    Gravou = false;
  }
  if (!Gravou) {
    Mensagem("Erro ao gravar dados.", 1);
    return false;
  }
  Cancela();
  return true;
}

// Writes every row, marked or not, with the columns that are visible at the moment. The header
// uses the field names instead of the grid titles, as those are the names LeTexto recognises.
void TImportaProdutosXLS::GravaArquivo(const std::string& Arquivo) {
  const char Campo = Delimitador(*ECDelimitadorCampo, ','), Texto = Delimitador(*ECDelimitadorTexto, '"');
  std::vector<std::string> Nomes;
  for (const auto& C : DBGPlanilha->Columns())
    if (C->Visible && C->FieldName != "CalcMarcado" && C->FieldName != "CalcErro") Nomes.push_back(C->FieldName);
  std::string Saida = LinhaCSV(Nomes, Campo, Texto);
  // Going through the rows moves the sheet, so the position is kept and restored afterwards.
  const int Linha = cdsPlanilha.RecNo();
  for (cdsPlanilha.First(); !cdsPlanilha.Eof(); cdsPlanilha.Next()) {
    std::vector<std::string> Valores;
    for (const std::string& Nome : Nomes) Valores.push_back(F(cdsPlanilha, Nome).AsString());
    // The line break goes in front of each row, so the file does not end with an empty line.
    Saida += "\r\n" + LinhaCSV(Valores, Campo, Texto);
  }
  if (Linha > 0) cdsPlanilha.SetRecNo(Linha);
  // An existing file is replaced. The text is converted to Windows-1252, and binary mode keeps the
  // line breaks exactly as they were built.
  std::ofstream(Arquivo, std::ios::binary | std::ios::trunc) << Utf8ParaWindows1252(Saida);
}

void TImportaProdutosXLS::GravaPlanilha() {
  TOpenDialog Dialogo(this);
  Dialogo.Title = "Grava Planilha";
  Dialogo.Filter = "Texto CSV (*.csv)|*.csv|Todos os Arquivos (*.*)|*.*";
  Dialogo.FileName = "Produtos.csv";
  // Asks for a name until the file does not exist yet or the user agrees to replace it. Any answer
  // other than 6 opens the dialog again, and cancelling the dialog leaves without writing.
  for (;;) {
    if (!Dialogo.Execute()) return;
    if (!std::filesystem::exists(Dialogo.FileName) ||
        Mensagem("Arquivo já existe. Deseja substituir o arquivo ?", 3, bmNao) == 6)
      break;
  }
  GravaArquivo(Dialogo.FileName);
}

// The form is deleted as soon as ExibeModal returns or throws, without waiting for its owner.
void AbreImportaProdutosXLS(TComponent* Dono) {
  std::unique_ptr<TImportaProdutosXLS> Form(new TImportaProdutosXLS(Dono));
  ExibeModal(*Form);
}
