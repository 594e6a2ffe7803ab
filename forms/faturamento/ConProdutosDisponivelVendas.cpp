/*
 * Lists products with their stock balances, either by price table and search filters or for one
 * customer, and can return the key of the row chosen. A common base owns the datasets, the balance
 * calculation, the grid and its menu, while each derived form supplies the provider, the filter
 * controls, the query parameters and the control to focus when there are no rows. A derived
 * constructor creates its filters first and then calls MontaLista, which sets the pointers the
 * base methods use. Searches go through Reabre, which calls back into the derived form for the
 * parameters; choosing a row closes the form, and the opening function then reads the key.
 */
#include "forms/faturamento/ConProdutosDisponivelVendas.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibDbMemo.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/os/Processo.h"

KV_DEFINE_CLASSE(TConProdutosDisponiveis, TForm, )
KV_DEFINE_CLASSE(TConProdutosDisponivelVendas, TConProdutosDisponiveis, )
KV_DEFINE_CLASSE(TConProdutosDisponivelCliente, TConProdutosDisponiveis, )

namespace {

// Used for the grid formats and for the masks of the balance boxes, so that a quantity shows the
// same decimals in both.
int DecimaisQtdeDisponivel() { return DecimaisQuantidadesLoja(); }

int DecimaisValorDisponivel() { return DecimaisValoresLoja(); }

// The search kinds of "Tipo Pesquisa", in the combo's order.
constexpr const char* TiposPesquisa = "DCBR";

}  // namespace

// Provedor is what separates the two lists on the server. Either provider must deliver
// SALDODISPONIVELVENDAS and ESTOQUEEMPENHADO, from which the balances are computed. The grid is
// not created here, because its columns differ in each derived form.
TConProdutosDisponiveis::TConProdutosDisponiveis(TComponent* AOwner, const char* Provedor) : TForm(AOwner) {
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(800);
  Seguranca = new TKvSeguranca(this);
  if (TDMClient* Cliente = DMClient()) ShCDisponivelVendas.ParentConnection = &Cliente->SCGeralLoja;
  ShCDisponivelVendas.ChildName = "DMConDisponivelVendas";
  cdsConProdutosDisponivelVendas.RemoteServer = &ShCDisponivelVendas;
  cdsConProdutosDisponivelVendas.ProviderName = Provedor;
  cdsDocumentosProduto.RemoteServer = &ShCDisponivelVendas;
  cdsDocumentosProduto.ProviderName = "dspDocumentosProduto";

  TKvClientDataSet& D = cdsConProdutosDisponivelVendas;
  // Calculated fields have to be created while the dataset is still closed, so this comes before
  // any search.
  D.CriaCampo("CalcSaldoConsiderandoEmpenho", TFieldType::ftFloat, TFieldKind::fkCalculated);
  D.CriaCampo("CalcSaldoDispVenda", TFieldType::ftFloat, TFieldKind::fkCalculated);
  D.OnCalcFields = [this](TClientDataSet&) { CalculaSaldos(); };
  D.AfterOpen = [](TClientDataSet& Lista) {
    const std::string Qtde = FormatoDecimais(DecimaisQtdeDisponivel());
    FormataCampos(Lista, {{"SALDODISPONIVELVENDAS", Qtde},
                          {"ESTOQUEEMPENHADO", Qtde},
                          {"CalcSaldoConsiderandoEmpenho", Qtde},
                          {"CalcSaldoDispVenda", Qtde},
                          {"QTDEEMBALAGEM", Qtde},
                          {"PRECODEFAULT", FormatoDecimais(DecimaisValorDisponivel())}});
  };
}

// Runs for each row the dataset calculates. With 100 in stock and 30 committed,
// CalcSaldoConsiderandoEmpenho is 70, and CalcSaldoDispVenda is 70 when the store's setting is "S"
// and 100 otherwise. The result is not held at zero: 10 in stock with 15 committed gives -5.
void TConProdutosDisponiveis::CalculaSaldos() {
  TKvClientDataSet& D = cdsConProdutosDisponivelVendas;
  const double Fisico = D.FieldByName("SALDODISPONIVELVENDAS").AsFloat();
  const double ComEmpenho = Fisico - D.FieldByName("ESTOQUEEMPENHADO").AsFloat();
  D.FieldByName("CalcSaldoConsiderandoEmpenho").SetAsFloat(ComEmpenho);
  D.FieldByName("CalcSaldoDispVenda")
      .SetAsFloat(CampoConfiguracaoLoja("ConsideraEstoqueEmpenhado").AsString() == "S" ? ComEmpenho : Fisico);
}

// Completes the form below the filters: grid, menu, description, balances and final height. It
// must be the last layout step of a derived constructor, since the client height is taken from the
// rows placed so far.
void TConProdutosDisponiveis::MontaLista(TDisposicao& Disposicao, TKvDbGrid& Lista, const char* CaptionSaldo) {
  DBGProdutos = &Lista;
  DBGProdutos->OnDblClick = [this](TComponent*) { Escolhe(); };
  DBGProdutos->OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key == Teclas::VK_RETURN) Escolhe();
  };
  PmProdutos = new TPopupMenu(this);
  PmProdutos->SetName("PmProdutos");
  auto* Cadastro = new TMenuItem(this);
  Cadastro->SetName("imCadastroProduto");
  Cadastro->SetCaption("Cadastro do Produto");
  Cadastro->OnClick = [this](TComponent*) { AbreProduto(); };
  PmProdutos->Items()->Add(Cadastro);
  auto* Separador = new TMenuItem(this);
  Separador->SetName("imSeparadorDocumentos");
  Separador->SetCaption("-");
  // The product entry and this separator are the fixed head of the menu. MontaDocumentos keeps
  // exactly two entries when it rebuilds the rest, so another fixed entry here requires raising
  // its limit.
  PmProdutos->Items()->Add(Separador);
  // The documents are read only when the menu opens, which spares a query for each row the user
  // passes over.
  PmProdutos->OnPopup = [this](TComponent*) { MontaDocumentos(); };
  DBGProdutos->SetPopupMenu(PmProdutos);

  DBMDescricao = new TDBMemo(this);
  DBMDescricao->SetName("DBMDescricao");
  DBMDescricao->SetReadOnly(true);
  DBMDescricao->SetTabStop(false);
  DBMDescricao->AtribuiDataSource(&dsConProdutosDisponivelVendas);
  DBMDescricao->AtribuiDataField("DESCRICAO");
  // Builds a box that only displays: it follows the current row, accepts no typing and is skipped
  // by the Tab key.
  const auto Numero = [this](const char* Nome, const char* Campo) {
    auto* E = new TKvDbEditNum(this);
    E->SetName(Nome);
    E->AtribuiPicture(MascaraNumerica(14, DecimaisQtdeDisponivel()));
    E->AtribuiDataSource(&dsConProdutosDisponivelVendas);
    E->AtribuiDataField(Campo);
    E->AtribuiReadOnly(true);
    E->SetTabStop(false);
    return E;
  };
  // Read from left to right, the three boxes form a subtraction, such as 100 - 30 = 70. The last
  // one always deducts the committed stock, so it can differ from the grid's "Saldo" column, which
  // follows the store's setting.
  DBENSaldoFisico = Numero("DBENSaldoFisico", "SALDODISPONIVELVENDAS");
  DBENSaldoEmpenhado = Numero("DBENSaldoEmpenhado", "ESTOQUEEMPENHADO");
  DBENSaldo = Numero("DBENSaldo", "CalcSaldoConsiderandoEmpenho");
  BtnProduto = Botao(*this, "BtnProduto", "Ir Produto");
  BtnProduto->OnClick = [this](TComponent*) { AbreProduto(); };

  Disposicao.Linha().Campo("", *DBGProdutos, 780);
  DBGProdutos->SetHeight(300);
  Disposicao.Linha().Campo("", *DBMDescricao, 780);
  DBMDescricao->SetHeight(40);
  Disposicao.Linha().Campo("Saldo Fisico", *DBENSaldoFisico, 110);
  Disposicao.Campo("- Saldo Empenhado", *DBENSaldoEmpenhado, 110);
  Disposicao.Campo(CaptionSaldo, *DBENSaldo, 110);
  Disposicao.Campo("", *BtnProduto, 100);
  SetClientHeight(Disposicao.Altura());
  // Esc closes without setting Selecionado, so the caller gets 0. The form sees the key before the
  // focused control because the constructor turns on KeyPreview.
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key == Teclas::VK_ESCAPE) SetModalResult(mrCancel);
  };
}

// Returns 0 when the form was closed without a choice. Otherwise it reads the row still current in
// the dataset, so it must be called before the form is destroyed. The key is the row's PK, not the
// FK_PRODUTOS that AbreProduto passes on.
int TConProdutosDisponiveis::Escolhido() const {
  if (!Selecionado) return 0;
  return cdsConProdutosDisponivelVendas.FieldByName("PK").AsInteger();
}

// The parameters must be set before the query runs. Focus moves to the grid only when there are
// rows, ready for Enter to choose one; with an empty result it stays where it was, so the user can
// change the search.
void TConProdutosDisponiveis::Reabre() {
  AtribuiParametrosLista();
  cdsConProdutosDisponivelVendas.Reabre();
  if (!cdsConProdutosDisponivelVendas.IsEmpty()) DBGProdutos->SetFocus();
}

// When the form was opened only for consultation, PermiteSelecao is false and a double click or
// Enter leaves it open.
void TConProdutosDisponiveis::Escolhe() {
  if (!PermiteSelecao || !cdsConProdutosDisponivelVendas.Active() || cdsConProdutosDisponivelVendas.IsEmpty()) return;
  Selecionado = true;
  SetModalResult(mrOk);
}

void TConProdutosDisponiveis::AbreProduto() {
  TKvClientDataSet& D = cdsConProdutosDisponivelVendas;
  if (!D.Active() || D.IsEmpty()) {
    // With no product to open, the focus goes to the control where the derived form starts a new
    // search.
    FocoSemLinhas()->SetFocus();
    return;
  }
  AbreRotinaNomeada("AbreCadProdutos", this, {D.FieldByName("FK_PRODUTOS").AsInteger(), 0});
  DBGProdutos->SetFocus();
}

// Rebuilds the variable part of the menu for the current product each time it opens.
void TConProdutosDisponiveis::MontaDocumentos() {
  TMenuItem* Raiz = PmProdutos->Items();
  // Removes from the end until the two fixed entries remain. Each item leaves the menu before
  // being deleted, so the menu keeps no pointer to freed memory.
  while (Raiz->Items().size() > 2) {
    TMenuItem* Item = Raiz->Items().back();
    Raiz->Remove(Item);
    delete Item;
  }
  TKvClientDataSet& D = cdsConProdutosDisponivelVendas;
  // Checked after the clean-up, so that an empty list does not keep showing the documents of an
  // earlier product.
  if (!D.Active() || D.IsEmpty()) return;
  AtribuiParametros(cdsDocumentosProduto, {{"iFK_Produtos", TValor::Inteiro32(D.FieldByName("FK_PRODUTOS").AsInteger())}});
  cdsDocumentosProduto.Reabre();
  for (cdsDocumentosProduto.First(); !cdsDocumentosProduto.Eof(); cdsDocumentosProduto.Next()) {
    // The key is copied into the click handler because the dataset has moved on by the time the
    // user clicks.
    const int Pk = cdsDocumentosProduto.FieldByName("PK").AsInteger();
    std::string Caption = Utf8::Apara(cdsDocumentosProduto.FieldByName("DESCRICAO").AsString());
    // A document without a description is shown by its file name alone: "docs/manual.pdf" appears
    // as "manual.pdf".
    if (Caption.empty())
      Caption = std::filesystem::path(cdsDocumentosProduto.FieldByName("ARQUIVO").AsString()).filename().string();
    auto* Item = new TMenuItem(this);
    Item->SetCaption(Caption);
    Item->OnClick = [this, Pk](TComponent*) { AbreDocumento(Pk); };
    Raiz->Add(Item);
  }
}

// Only an existing regular file that is neither executable nor a launcher
// goes to the desktop's opener.
void TConProdutosDisponiveis::AbreDocumento(int Pk) {
  std::string Arquivo;
  // The loop that built the menu left the dataset at its end, so the row is located again by key.
  // If it is not found, Arquivo stays empty and the message below appears.
  if (cdsDocumentosProduto.Locate("PK", {TValor::Inteiro32(Pk)}, 0))
    Arquivo = Utf8::Apara(cdsDocumentosProduto.FieldByName("ARQUIVO").AsString());
  // With an error code, is_regular_file returns false for a path it cannot examine instead of
  // throwing.
  std::error_code Erro;
  // The tests run from left to right, so the system is asked to open only a path that is filled in
  // and names a regular file. A failure at any step gives the same message.
  if (Arquivo.empty() || !std::filesystem::is_regular_file(Arquivo, Erro) || !AbreComProgramaDoSistema(Arquivo))
    Mensagem("Arquivo não localizado.", 1);
}

TConProdutosDisponivelVendas::TConProdutosDisponivelVendas(TComponent* AOwner)
    : TConProdutosDisponiveis(AOwner, "dspProdutosDisponivelVenda") {
  SetName("ConProdutosDisponivelVendas");
  SetCaption("Produtos Disponíveis Para Vendas");

  TDisposicao Disposicao(*this, 160, 16);
  DBLCTabelaPreco =
      CaixaComDescricao(*this, Disposicao, "DBLCTabelaPreco", "Tabela de Preço", "TabelaPrecoVenda", 120, "");
  DBLCTabelaPreco->Kovra()->SetObrigatorio(true);
  // The text on entry is kept so that leaving the box triggers a new search only if the price
  // table changed; tabbing through it costs no query.
  DBLCTabelaPreco->OnEnter = [this](TComponent*) { FTabelaNaEntrada = DBLCTabelaPreco->LeText(); };
  DBLCTabelaPreco->OnExit = [this](TComponent*) {
    if (DBLCTabelaPreco->LeText() == FTabelaNaEntrada) return;
    ExecutaAguardandoMetodo(this, "Pesquisando Produtos.", [this] { Reabre(); });
  };
  DBLCTipoGrupoProduto = CaixaComDescricao(*this, Disposicao, "DBLCTipoGrupoProduto", "Tipo de Grupo de Produto",
                                           "TiposGrupoProduto", 120, "Todos os Tipos de Grupo de Produto");
  DBLCGrupoProduto = CaixaComDescricao(*this, Disposicao, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos", 120,
                                       "Todos os Grupos de Produto");
  DBLCMarca = CaixaComDescricao(*this, Disposicao, "DBLCMarca", "Marca", "Marcas", 120, "Todas as Marcas");
  CBTipoPesquisa = new TKvComboBox(this);
  CBTipoPesquisa->SetName("CBTipoPesquisa");
  // The position of each entry is its index in TiposPesquisa, so the two lists must be reordered
  // or extended together.
  CBTipoPesquisa->Items() = {"Descrição", "Código do Produto", "Código de Barras", "Referência"};
  CBTipoPesquisa->SetItemIndex(0);
  Disposicao.Linha().Campo("Tipo Pesquisa", *CBTipoPesquisa, 150);
  EDExpressaoPesquisa = new TKvEditChar(this);
  EDExpressaoPesquisa->SetName("EDExpressaoPesquisa");
  Disposicao.Linha().Campo("Expressão de Pesquisa", *EDExpressaoPesquisa, 340);
  EDExpressaoPesquisa->OnEnter = [this](TComponent*) { FExpressaoNaEntrada = EDExpressaoPesquisa->Text(); };
  EDExpressaoPesquisa->OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    // Enter searches only when the expression differs from the one present on entering the field.
    if (Key == Teclas::VK_RETURN && EDExpressaoPesquisa->Text() != FExpressaoNaEntrada) BtnPesquisa->Click();
  };
  BtnPesquisa = Botao(*this, "BtnPesquisa", "Pesquisa");
  BtnPesquisa->OnClick = [this](TComponent*) { Pesquisa(); };
  Disposicao.Campo("", *BtnPesquisa, 90);

  MontaLista(Disposicao,
             *Grade(*this, "DBGProdutos", dsConProdutosDisponivelVendas,
                    {{"CODIGOPRODUTO", "Código Produto", 110},
                     {"DESCRICAO", "Descrição Produto", 330},
                     {"QTDEEMBALAGEM", "Qtd.Emb.", 70},
                     {"CODIGOUNIDADE", "Un", 40},
                     {"PRECODEFAULT", "Preco", 90},
                     {"CalcSaldoDispVenda", "Saldo", 100}}),
             "= Saldo");
  // Starts with the store's price table and the box open for editing; the opening function calls
  // this again with the caller's table.
  FixaTabelaPreco(0);
}

// A table given by the caller is selected and locked: 5 selects key 5 and disables editing. With 0
// the table from LeTabelaPreco is only a suggestion and the box stays editable; if that is 0 too,
// the box is left as it is.
void TConProdutosDisponivelVendas::FixaTabelaPreco(int Tabela) {
  const int Inicial = Tabela != 0 ? Tabela : LeTabelaPreco();
  if (Inicial != 0) DBLCTabelaPreco->AtribuiValorChave(TValor::Inteiro32(Inicial));
  HabilitaEdicao(DBLCTabelaPreco, Tabela == 0);
}

TWinControl* TConProdutosDisponivelVendas::FocoSemLinhas() { return EDExpressaoPesquisa; }

// Requires at least one filter besides the price table, so that the button does not list the whole
// catalogue. Group type, group, brand or expression is enough.
void TConProdutosDisponivelVendas::Pesquisa() {
  if (ChaveDaCaixa(*DBLCTipoGrupoProduto) == 0 && ChaveDaCaixa(*DBLCGrupoProduto) == 0 &&
      ChaveDaCaixa(*DBLCMarca) == 0 && EDExpressaoPesquisa->Text().empty()) {
    Mensagem("Nenhuma Opção de Pesquisa informada. Deve-se informar Tipo de Grupo de Produtos, Grupo de Produtos, "
             "Marca e/ou Expressão de Pesquisa.",
             2);
    return;
  }
  ExecutaAguardandoMetodo(this, "Pesquisando Produtos.", [this] { Reabre(); });
}

void TConProdutosDisponivelVendas::AtribuiParametrosLista() {
  const TKvAmbiente& A = KvAmbiente();
  // A combo with nothing selected has index -1, which the clamp turns into 0, giving "D"; index 2,
  // "Código de Barras", gives "B". The upper limit of 3 is the last position of TiposPesquisa.
  const int Tipo = std::clamp(CBTipoPesquisa->ItemIndex(), 0, 3);
  AtribuiParametros(cdsConProdutosDisponivelVendas,
                    {{"iFk_Empresas", TValor::Inteiro32(A.PkEmpresa())},
                     {"iFk_GrupoEmpresas", TValor::Inteiro32(A.PkGrupoEmpresas)},
                     {"iFK_TabelaPrecoVenda", TValor::Inteiro32(ChaveDaCaixa(*DBLCTabelaPreco))},
                     {"iFk_Marcas", TValor::Inteiro32(ChaveDaCaixa(*DBLCMarca))},
                     {"iFK_TipoGrupoProdutos", TValor::Inteiro32(ChaveDaCaixa(*DBLCTipoGrupoProduto))},
                     {"iFK_GrupoProdutos", TValor::Inteiro32(ChaveDaCaixa(*DBLCGrupoProduto))},
                     {"sTipoPesquisa", TValor::Texto(std::string(1, TiposPesquisa[Tipo]))},
                     {"sExpressaoPesquisa", TValor::Texto(EDExpressaoPesquisa->Text())}});
}

TConProdutosDisponivelCliente::TConProdutosDisponivelCliente(TComponent* AOwner)
    : TConProdutosDisponiveis(AOwner, "dspProdDispVendaPorCliente") {
  SetName("ConProdutosDisponivelCliente");
  SetCaption("Produtos Disponíveis Para Vendas por Cliente");

  TDisposicao Disposicao(*this, 80, 16);
  DBLCCliente = CaixaComDescricao(*this, Disposicao, "DBLCCliente", "Cliente", "Clientes", 120, "");
  DBLCCliente->Kovra()->SetObrigatorio(true);
  // The event reports that the box refreshed its display, not that the customer changed;
  // ConfereCliente does that comparison.
  DBLCCliente->OnAfterDisplayEdits = [this](TComponent*) { ConfereCliente(); };

  MontaLista(Disposicao,
             *Grade(*this, "DBGProdutos", dsConProdutosDisponivelVendas,
                    {{"CODIGOPRODUTO", "Código Produto", 110},
                     {"CODIGOPRODUTOCLIENTE", "Código Produto Cliente", 130},
                     {"DESCRICAO", "Descrição Produto", 300},
                     {"PRECODEFAULT", "Preco", 90},
                     {"CODIGOUNIDADE", "Un", 40},
                     {"CalcSaldoDispVenda", "Saldo", 90}}),
             "= Saldo Disponível");
}

// Reads the list only for a new customer. After reading customer 12, another event with 12 does
// nothing, while 15 reads again. An empty box, key 0, keeps the current list. The Active test lets
// the first read happen whatever FClienteLido holds.
void TConProdutosDisponivelCliente::ConfereCliente() {
  const int Cliente = ChaveDaCaixa(*DBLCCliente);
  if (Cliente == 0) return;
  if (cdsConProdutosDisponivelVendas.Active() && Cliente == FClienteLido) return;
  FClienteLido = Cliente;
  Reabre();
}

TWinControl* TConProdutosDisponivelCliente::FocoSemLinhas() { return DBLCCliente; }

// The group key is sent, but consolidation is fixed at "N" and does not depend on any control of
// this form.
void TConProdutosDisponivelCliente::AtribuiParametrosLista() {
  const TKvAmbiente& A = KvAmbiente();
  AtribuiParametros(cdsConProdutosDisponivelVendas, {{"iFk_Empresas", TValor::Inteiro32(A.PkEmpresa())},
                                                     {"iFk_GrupoEmpresas", TValor::Inteiro32(A.PkGrupoEmpresas)},
                                                     {"cConsolidaGrupo", TValor::Texto("N")},
                                                     {"iFK_Entidades", TValor::Inteiro32(ChaveDaCaixa(*DBLCCliente))}});
}

// Rights, selection mode and price table are settled before the modal display. The key is read
// while the form still exists, and a call for consultation only returns 0.
int AbreConProdutosDisponivelVendas(TComponent* Dono, bool PermiteSelecao, int TabelaPreco) {
  std::unique_ptr<TConProdutosDisponivelVendas> Form(new TConProdutosDisponivelVendas(Dono));
  Form->Seguranca->AplicaDireitos();
  Form->PermiteSelecao = PermiteSelecao;
  Form->FixaTabelaPreco(TabelaPreco);
  ExibeModal(*Form);
  return PermiteSelecao ? Form->Escolhido() : 0;
}

int AbreConProdutosDisponivelCliente(TComponent* Dono, int Cliente) {
  std::unique_ptr<TConProdutosDisponivelCliente> Form(new TConProdutosDisponivelCliente(Dono));
  // The customer is filled in when the form is shown because loading the list may move the focus
  // to the grid.
  Form->OnShow = [&Form, Cliente](TComponent*) {
    if (Cliente != 0) Form->DBLCCliente->AtribuiValorChave(TValor::Inteiro32(Cliente));
    // Ensures the list is loaded even if assigning the key raised no event. If it did, the
    // customer is already the one read and this call returns at once; with no customer given, the
    // form waits for the user.
    Form->ConfereCliente();
  };
  ExibeModal(*Form);
  return Form->Escolhido();
}
