/*
 * Lets the user type quantities for many grid items in one list and keeps the caller's selection
 * dataset in step with each launch. A derived constructor calls CriaSelecao and then CriaGrade;
 * Pesquisa reads the variants from the server and lays the selection's quantities over them.
 * LancaQuantidade asks for the values and GravaLancamento writes them to the grid row, the
 * selection and, if wanted, the delivery schedule. Confirming therefore only closes the dialog,
 * while Cancela rolls the datasets back to save points taken at construction. The enabled state of
 * the two panels tells which step the dialog is in.
 */
#include "forms/produtos/SelQtdesGradeProdutos.h"

#include <memory>

#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/ManPrazosEntrega.h"
#include "forms/produtos/AlteraQtdeValor.h"
#include "forms/produtos/AlteraValor.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelQtdesGrade, TForm, )
KV_DEFINE_CLASSE(TSelQtdesGradeProdutos, TSelQtdesGrade, )

void CriaSelecaoGrade(TKvClientDataSet& Selecao) {
  // LancaNaSelecaoGrade fills all of these columns except CalcPercDesconto, which it leaves as the
  // row has it.
  Selecao.FieldDefs = {{.Name = "CalcFK_GradeProduto", .DataType = TFieldType::ftInteger},
                       {.Name = "CalcQuantidade", .DataType = TFieldType::ftFloat},
                       {.Name = "CalcPrecoUnitario", .DataType = TFieldType::ftFloat},
                       {.Name = "CalcCodigoProduto", .DataType = TFieldType::ftString, .Size = 60},
                       {.Name = "CalcDescricaoProduto", .DataType = TFieldType::ftString, .Size = 2048},
                       {.Name = "CalcFk_TipoCodigoBarras", .DataType = TFieldType::ftInteger},
                       {.Name = "CalcPercDesconto", .DataType = TFieldType::ftFloat}};
  Selecao.CreateDataSet();
}

// Walks the selection, not the grid, so a selected item that is not among the variants read is
// skipped and keeps its row in the selection. The cursors of both datasets are moved.
void CarregaSelecaoNaGrade(TKvClientDataSet& Grade, TKvClientDataSet& Selecao, bool ComPreco) {
  for (Selecao.First(); !Selecao.Eof(); Selecao.Next()) {
    if (!Grade.Locate("CODIGOPRODUTO", {Selecao.FieldByName("CalcCodigoProduto").Value()}, 0)) continue;
    Grade.Edit();
    Grade.FieldByName("CalcQuantidade").SetValue(Selecao.FieldByName("CalcQuantidade").Value());
    if (ComPreco) Grade.FieldByName("PRECOVENDA").SetValue(Selecao.FieldByName("CalcPrecoUnitario").Value());
    Grade.Post();
  }
}

void LancaNaSelecaoGrade(TKvClientDataSet& Selecao, const TClientDataSet& Grade, const TDecimal& Quantidade,
                         const TDecimal& Preco) {
  const TValor Item = Grade.FieldByName("PK").Value();
  // Looking the item up by its key keeps one row per grid item however often it is launched. A
  // first launch of 0.004 is 0.00 at two decimals and adds no row, while 0.01 adds one. Once the
  // row exists, even 0 is written to it, so a quantity can be taken back.
  if (Selecao.Locate("CalcFK_GradeProduto", {Item}, 0))
    Selecao.Edit();
  else if (!Quantidade.ComEscala(2).EhZero())
    Selecao.Append();
  else
    return;
  Selecao.FieldByName("CalcFK_GradeProduto").SetValue(Item);
  Selecao.FieldByName("CalcQuantidade").SetAsBCD(Quantidade);
  Selecao.FieldByName("CalcPrecoUnitario").SetAsBCD(Preco);
  Selecao.FieldByName("CalcCodigoProduto").SetValue(Grade.FieldByName("CODIGOPRODUTO").Value());
  Selecao.FieldByName("CalcDescricaoProduto").SetValue(Grade.FieldByName("DESCRICAOALTERNATIVA").Value());
  Selecao.FieldByName("CalcFk_TipoCodigoBarras").SetValue(Grade.FieldByName("FK_TIPOCODIGOBARRAS").Value());
  Selecao.Post();
}

TDecimal TotalDaGrade(TKvClientDataSet& Grade) {
  TDecimal Total;
  // Records are numbered from 1, hence the inclusive bound.
  for (int I = 1; I <= Grade.RecordCount(); ++I)
    Grade.LeRegistro(I, [&] { Total += Grade.FieldByName("CalcQuantidade").AsBCD(); });
  return Total;
}

namespace {

// A function-local static is built at its first use, so a routine can be installed even while
// other globals are still being initialised. An empty function means the standard form is used.
TAbreManPrazosEntrega& RotinaPrazosEntrega() {
  static TAbreManPrazosEntrega Rotina;
  return Rotina;
}

}  // namespace

// Hands back the routine that was in place, so the caller can install it again afterwards.
TAbreManPrazosEntrega InstalaAbreManPrazosEntrega(TAbreManPrazosEntrega Rotina) {
  TAbreManPrazosEntrega Anterior = std::move(RotinaPrazosEntrega());
  RotinaPrazosEntrega() = std::move(Rotina);
  return Anterior;
}

void AbrePrazosEntrega(TComponent* Dono, TKvClientDataSet& Prazos, const TPrazosEntregaVariante& Variante) {
  if (RotinaPrazosEntrega()) return RotinaPrazosEntrega()(Dono, Prazos, Variante);
  // Campos needs at least three names, as at() throws when one is absent. They come as code,
  // quantity, date, but the form takes code, date, quantity, hence the order 0, 2, 1. The fourth
  // name is optional and goes as an empty string when not given.
  const std::vector<std::string>& C = Variante.Campos;
  AbreManPrazosEntrega(Dono, Prazos, C.at(0), C.at(2), C.at(1), Variante.Quantidade, Variante.Mascara,
                       Variante.DataEmissao, Variante.DataEntrega, Variante.SabadoUtil ? "S" : "N",
                       Variante.DomingoUtil ? "S" : "N", Variante.Entidade, Variante.SomenteLeitura, Variante.Tipo,
                       C.size() > 3 ? C[3] : std::string());
}

// The save point of the selection is taken here, before any launch is possible, and is what
// Cancela returns to. Rows already in the selection when the dialog opens are thus kept by a
// cancel.
TSelQtdesGrade::TSelQtdesGrade(TComponent* AOwner, TKvClientDataSet& Selecao, const std::string& EntradaSaida,
                               const TLeituraGrade& Leitura)
    : TForm(AOwner),
      FSelecao(Selecao),
      FEntradaSaida(EntradaSaida),
      FDecimaisQuantidade(
          CampoConfiguracaoLoja(EntradaSaida == "E" ? "CasasDecimaisQtdeEntrada" : "CasasDecimaisQtdeSaida")
              .AsInteger()),
      FDecimaisValor(DecimaisValoresLoja()),
      FPontoSelecao(Selecao.SavePoint()),
      FLeitura(Leitura) {
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  // Lets the form see Esc before the focused control does; the OnKeyDown handler below depends on
  // it.
  SetKeyPreview(true);
  SetClientWidth(700);
  ShCProdutos.ChildName = "DMCadProdutos";
  if (TDMClient* Cliente = DMClient()) ShCProdutos.ParentConnection = &Cliente->SCGeralLoja;
  cdsSelQtdeGradeProduto.RemoteServer = &ShCProdutos;
  cdsSelQtdeGradeProduto.ProviderName = "dspSelGradeProduto";
  // The quantity does not come from the provider. An internally calculated field is stored with
  // the client's records, so it can be edited and posted like a data field.
  cdsSelQtdeGradeProduto.CriaCampo("CalcQuantidade", TFieldType::ftFloat, TFieldKind::fkInternalCalc).DisplayFormat =
      FormatoDecimais(FDecimaisQuantidade);
  dsSelQtdeGradeProduto.SetDataSet(&cdsSelQtdeGradeProduto);
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key != Teclas::VK_ESCAPE) return;
    Key = 0;
    // The grid panel is enabled only between Pesquisa and Cancela, so its state tells whether
    // there are variants to cancel or just a dialog to close.
    if (PGradeProduto->Enabled())
      Cancela();
    else
      SetModalResult(mrCancel);
  };
}

TSelQtdesGrade::~TSelQtdesGrade() {
  // The data source and the dataset are members and are destroyed before the form's owned
  // controls, so the grid is detached first. This relies on CriaGrade having created the grid.
  DBGSelQtdeGradeProduto->SetDataSource(nullptr);
  dsSelQtdeGradeProduto.SetDataSet(nullptr);
}

// Must run before CriaGrade, which adds up the heights of both panels. ParametroEscolha is kept as
// a bare pointer and read again at each search, so it has to outlive the dialog, as a string
// literal does.
void TSelQtdesGrade::CriaSelecao(TKvDbLookupComboBox& Escolha, const char* ParametroEscolha,
                                 const std::function<void(TDisposicao&)>& MontaEscolha) {
  FEscolha = &Escolha;
  FParametroEscolha = ParametroEscolha;
  PSelecao = CriaEm<TPanel>(*this, *this, "PSelecao");
  PSelecao->SetAlign(alTop);
  TDisposicao D(*PSelecao, 60);
  MontaEscolha(D);
  BtnPesquisa = Botao(*this, "BtnPesquisa", "&Pesquisa", [this](TComponent*) { Pesquisa(); });
  // This panel is enabled only before a search or after Cancela, so leaving by this button finds
  // the selection as it came.
  BtnSair = Botao(*this, "BtnSair", "&Sair", [this](TComponent*) { SetModalResult(mrCancel); });
  D.Campo("", *BtnPesquisa, 90);
  D.Campo("", *BtnSair, 80);
  PSelecao->SetHeight(D.Altura());
  SetActiveControl(FEscolha);
}

void TSelQtdesGrade::CriaGrade() {
  PGradeProduto = CriaEm<TPanel>(*this, *this, "PGradeProduto");
  PGradeProduto->SetAlign(alClient);
  // Stays disabled until Pesquisa has opened the variants.
  PGradeProduto->SetEnabled(false);
  TDisposicao D(*PGradeProduto, 110);
  DBGSelQtdeGradeProduto = new TKvDbGrid(this);
  DBGSelQtdeGradeProduto->SetName("DBGSelQtdeGradeProduto");
  DBGSelQtdeGradeProduto->SetHeight(260);
  DBGSelQtdeGradeProduto->SetDataSource(&dsSelQtdeGradeProduto);
  // The store's setting for the direction picks the description column: with "E",
  // DescricaoReduzidaEntrada equal to "S" shows DESCRICAOALTERNATIVA, and other values show
  // DESCRICAO.
  const char* Parametro = FEntradaSaida == "E" ? "DescricaoReduzidaEntrada" : "DescricaoReduzidaSaida";
  const char* Descricao = CampoConfiguracaoLoja(Parametro).AsString() == "S" ? "DESCRICAOALTERNATIVA" : "DESCRICAO";
  // The price column has to stay last: TSelQtdesGradeProdutos hides it through Columns().back().
  const struct {
    const char *Campo, *Titulo;
    int Largura;
  } Colunas[] = {{"CODIGOPRODUTO", "Produto", 130},
                 {Descricao, "Descrição Produto", 300},
                 {"CalcQuantidade", "Quantidade", 100},
                 {"PRECOVENDA", "Valor Unitário", 110}};
  for (const auto& C : Colunas) {
    TColumn* Coluna = DBGSelQtdeGradeProduto->AdicionaColuna(C.Campo);
    Coluna->Title = C.Titulo;
    Coluna->Width = C.Largura;
  }
  DBGSelQtdeGradeProduto->OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key != Teclas::VK_RETURN) return;
    // Enter is consumed here, so it launches the quantity and does nothing else in the grid.
    Key = 0;
    LancaQuantidade();
  };
  D.Campo("", *DBGSelQtdeGradeProduto, 684);
  ENQuantidadeTotal = new TKvEditNum(this);
  ENQuantidadeTotal->SetName("ENQuantidadeTotal");
  ENQuantidadeTotal->AtribuiPicture(MascaraNumerica(20, FDecimaisQuantidade));
  ENQuantidadeTotal->SetReadOnly(true);
  ENQuantidadeTotal->SetTabStop(false);
  D.Linha().Campo("Total Selecionado", *ENQuantidadeTotal, 150);
  BtnQuantidade =
      Botao(*this, "BtnQuantidade", "[ ENTER ] Lança Quantidade", [this](TComponent*) { LancaQuantidade(); });
  // Nothing is left to save at this point, because each launch is already in the caller's
  // selection.
  BtnConfirma = Botao(*this, "BtnConfirma", "&Confirma", [this](TComponent*) { SetModalResult(mrOk); });
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela", [this](TComponent*) { Cancela(); });
  D.Linha().Campo("", *BtnQuantidade, 190);
  D.Campo("", *BtnConfirma, 90);
  D.Campo("", *BtnCancela, 90);
  PGradeProduto->SetHeight(D.Altura());
  SetClientHeight(PSelecao->Height() + PGradeProduto->Height());
}

void TSelQtdesGrade::Pesquisa() {
  // Stops before touching the dataset when a required choice of the panel is empty.
  if (!ValidaCamposObrigatorios(*PSelecao)) return;
  TKvClientDataSet& G = cdsSelQtdeGradeProduto;
  G.Close();
  G.FetchParams();
  const auto Param = [&G](const char* Nome, TValor Valor) { G.Params.ParamByName(Nome).Value = std::move(Valor); };
  Param("iFK_Empresas", TValor::Inteiro32(KvAmbiente().PkEmpresa()));
  // Both possible chooser keys are zeroed before the dialog's own one is set by name. Set the
  // other way round, the zero would wipe out the choice: for the product dialog iFK_Produtos is
  // first 0 and then the chosen product, while iFK_Marcas stays 0.
  Param("iFK_Produtos", TValor::Inteiro32(0));
  Param("iFK_Marcas", TValor::Inteiro32(0));
  Param(FParametroEscolha, TValor::Inteiro32(ChaveEscolhida(*FEscolha)));
  Param("iFK_TabelaPrecoVenda", TValor::Inteiro32(FLeitura.TabelaPreco));
  Param("iFK_Entidades", TValor::Inteiro32(FLeitura.Entidade));
  Param("dDataBase", TValor::Data(FLeitura.DataBase));
  G.Abre();
  TField& Preco = G.FieldByName("PRECOVENDA");
  Preco.DisplayFormat = FormatoDecimais(FDecimaisValor);
  // The cost replaces the sale price in the client's rows before the selection is loaded, so a
  // price launched earlier still wins over it where prices may be typed.
  if (FLeitura.UsaPrecoCusto)
    for (G.First(); !G.Eof(); G.Next()) {
      G.Edit();
      Preco.SetValue(G.FieldByName("PRECOCUSTO").Value());
      G.Post();
    }
  // Locking the chooser while variants are open means another product can be picked only after
  // Cancela. The grid panel is enabled before the focus is moved into it.
  PSelecao->SetEnabled(false);
  PGradeProduto->SetEnabled(true);
  FocusControl(DBGSelQtdeGradeProduto);
  CarregaSelecaoNaGrade(G, FSelecao, PermiteInformarPreco());
  // Loading the selection moved the cursor, so the user is put back on the first variant.
  G.First();
  AtualizaTotal();
}

// Works on the current variant from start to end. The selection and the schedule both read the key
// of that row, so moving to the next one has to come after them. Lancada false still writes the
// values but keeps the cursor where it is.
void TSelQtdesGrade::GravaLancamento(const TDecimal& Quantidade, const TDecimal& Preco, bool Lancada) {
  TKvClientDataSet& G = cdsSelQtdeGradeProduto;
  G.Edit();
  G.FieldByName("CalcQuantidade").SetAsBCD(Quantidade);
  G.FieldByName("PRECOVENDA").SetAsBCD(Preco);
  LancaNaSelecaoGrade(FSelecao, G, Quantidade, Preco);
  // A launch of 0 opens no schedule, and neither does a dialog that was given no schedule dataset.
  if (FInformaPrazos && !Quantidade.EhZero() && FPrazos) ProgramaEntrega(Quantidade.ParaReal());
  G.Post();
  if (Lancada) G.Next();
  AtualizaTotal();
}

TDecimal TSelQtdesGrade::ValorDaGrade(const char* Campo) const {
  return cdsSelQtdeGradeProduto.FieldByName(Campo).AsBCD().ComEscala(4);
}

void TSelQtdesGrade::AtualizaTotal() { ENQuantidadeTotal->AtribuiAsBCD(TotalDaGrade(cdsSelQtdeGradeProduto)); }

// Call it before any launch, since the save point taken here is what Cancela restores. For a null
// Prazos the 0 is never used, as Cancela returns before reaching it.
void TSelQtdesGrade::AceitaPrazos(TKvClientDataSet* Prazos, bool Informa) {
  FPrazos = Prazos;
  FPontoPrazos = Prazos ? Prazos->SavePoint() : 0;
  FInformaPrazos = Informa;
}

void TSelQtdesGrade::ProgramaEntrega(long double Quantidade) {
  TKvClientDataSet& P = *FPrazos;
  const int Grade = cdsSelQtdeGradeProduto.FieldByName("PK").AsInteger();
  // For the variant with key 57 the filter reads "CalcFk_GradeProduto = 57", so the schedule
  // dialog sees only that variant's lines.
  P.SetFilter("CalcFk_GradeProduto = " + std::to_string(Grade));
  P.SetFiltered(true);
  // A line the schedule appends stays the variant's under the filter.
  TDataSetNotifyEvent NovoRegistro = P.OnNewRecord;
  // The caller's own handler still runs first. The lambda refers to the local NovoRegistro, so the
  // old handler must be put back before this method returns.
  P.OnNewRecord = [&NovoRegistro, Grade](TClientDataSet& D) {
    if (NovoRegistro) NovoRegistro(D);
    D.FieldByName("CalcFk_GradeProduto").SetAsInteger(Grade);
  };
  TPrazosEntregaVariante V{.Quantidade = Quantidade,
                           .Mascara = MascaraNumerica(14, FDecimaisQuantidade),
                           .Entidade = KvAmbiente().PkEmpresa(),
                           .SabadoUtil = CampoConfiguracaoLoja("SabadoUtilRecebimento").AsString() == "S",
                           .DomingoUtil = CampoConfiguracaoLoja("DomingoUtilRecebimento").AsString() == "S",
                           .DataEmissao = FLeitura.DataBase,
                           .DataEntrega = FDataEntrega,
                           .Tipo = FEntradaSaida,
                           .Campos = {"CodigoEntrega", "QuantidadePrevista", "DataPrevista"}};
  // Only a sale has the fourth field; AbrePrazosEntrega passes an empty name for an entry.
  if (FEntradaSaida == "S") V.Campos.push_back("FK_TipoSaidaProduto");
  AbrePrazosEntrega(this, P, V);
  P.OnNewRecord = NovoRegistro;
  P.First();
  // The first date is offered as the delivery date of the next variant launched. It is read while
  // the filter is still on, since the first row without it could belong to another variant. An
  // empty schedule keeps the date remembered before.
  if (!P.Eof()) FDataEntrega = P.FieldByName("DataPrevista").AsDateTime();
  P.SetFiltered(false);
}

// Goes back to the state at opening, not just before the last launch: after launches of 3, 5 and 2
// all three are undone. The same save points serve each time, so the user can search and cancel
// repeatedly.
void TSelQtdesGrade::Cancela() {
  cdsSelQtdeGradeProduto.Close();
  PSelecao->SetEnabled(true);
  PGradeProduto->SetEnabled(false);
  FocusControl(FEscolha);
  // A row still being edited is dropped before the dataset is rolled back.
  if (FSelecao.State() == TDataSetState::dsInsert || FSelecao.State() == TDataSetState::dsEdit) FSelecao.Cancel();
  FSelecao.SetSavePoint(FPontoSelecao);
  if (!FPrazos) return;
  if (FPrazos->State() == TDataSetState::dsInsert || FPrazos->State() == TDataSetState::dsEdit) FPrazos->Cancel();
  FPrazos->SetSavePoint(FPontoPrazos);
}

TSelQtdesGradeProdutos::TSelQtdesGradeProdutos(TComponent* AOwner, TKvClientDataSet& Selecao, int FkOpNotaFiscal,
                                               int FkTabelaPrecoVenda, bool PermitePrecoComTabela,
                                               const std::string& EntradaSaida, int FkEntidades, TDateTime DataBase,
                                               TKvClientDataSet* Prazos, bool InformaPrazos, bool UsaPrecoCusto,
                                               int FkProduto)
    : TSelQtdesGrade(AOwner, Selecao, EntradaSaida,
                     {.TabelaPreco = FkTabelaPrecoVenda,
                      .Entidade = FkEntidades,
                      .DataBase = DataBase,
                      .UsaPrecoCusto = UsaPrecoCusto}),
      FFkOpNotaFiscal(FkOpNotaFiscal),
      FFkTabelaPrecoVenda(FkTabelaPrecoVenda),
      FPermitePrecoComTabela(PermitePrecoComTabela),
      FFkProduto(FkProduto) {
  // Takes the schedule's save point while no launch can have happened yet.
  AceitaPrazos(Prazos, InformaPrazos);
  SetName("SelQtdesGradeProdutos");
  SetCaption("Seleção Grade Produto");
  DBLCBProduto = new TKvDbLookupComboBox(this);
  DBLCBProduto->SetName("DBLCBProduto");
  CriaSelecao(*DBLCBProduto, "iFK_Produtos", [this](TDisposicao& D) { MontaProduto(D); });
  CriaGrade();
  DBGSelQtdeGradeProduto->Columns().back()->Visible = FFkProduto == 0;
  // Filling the lookup first lets the search pass the required-field check, so the user lands
  // directly on the variants of the given product.
  OnShow = [this](TComponent*) {
    if (FFkProduto == 0) return;
    DBLCBProduto->AtribuiValorChave(TValor::Inteiro32(FFkProduto));
    Pesquisa();
  };
  FinalizaCarga();
}

// Called back from CriaSelecao, which places the search and exit buttons after these controls.
void TSelQtdesGradeProdutos::MontaProduto(TDisposicao& D) {
  D.Campo("Produto", *DBLCBProduto, 120);
  ECProduto = Cria<TEdit>(*this, "ECProduto");
  ECProduto->SetReadOnly(true);
  ECProduto->SetTabStop(false);
  D.Campo("", *ECProduto, 300);
  DBLCBProduto->AtribuiEditAssociado(ECProduto);
  ConfiguraLookup(*DBLCBProduto, ProcuraLookup("ProdutosDaOperacao"));
  // Qualified, so that the store's description swap finds the column.
  DBLCBProduto->ListField = "PRODUTOS.CODIGOPRODUTO;PRODUTOS.DESCRICAO;";
  // The operation's key is handed to the lookup's query just before it is run.
  DBLCBProduto->OnBeforeAtivaSelect = [this](TComponent*) {
    DBLCBProduto->Params.ParamByName("FK_OPNOTAFISCAL").Value = TValor::Inteiro32(FFkOpNotaFiscal);
  };
  DBLCBProduto->Kovra()->SetObrigatorio(true);
  DBLCBProduto->OnClickBtnAdicional = [this](TComponent*, int& Chave) {
    Chave = AbreRotinaNomeada("AbreCadProdutos", this, {ChaveEscolhida(*DBLCBProduto), 1});
  };
  AjustaDescricaoLookupProduto(*DBLCBProduto, FEntradaSaida, "PRODUTOS");
}

bool TSelQtdesGradeProdutos::PermiteInformarPreco() const {
  // A price table without permission blocks typing even for an entry. With table 3 and no
  // permission the answer is no; with table 0 and "E" it is yes; with "S" the store's
  // EditaQuantidadeItem decides.
  if ((FFkTabelaPrecoVenda != 0 && !FPermitePrecoComTabela) || FFkOpNotaFiscal == -1) return false;
  return FEntradaSaida == "E" || CampoConfiguracaoLoja("EditaQuantidadeItem").AsString() == "S";
}

void TSelQtdesGradeProdutos::LancaQuantidade() {
  TKvClientDataSet& G = cdsSelQtdeGradeProduto;
  if (!G.Active() || G.IsEmpty()) return;
  TDecimal Valor = ValorDaGrade("PRECOVENDA");
  // A variant without a price starts from the last one launched: after a launch at 12.50, a row
  // priced 0 is offered at 12.50.
  if (Valor.EhZero()) Valor = FUltimoPreco;
  long double Quantidade = ValorDaGrade("CalcQuantidade").ParaReal();
  long double Preco = Valor.ParaReal();
  bool Lancada;
  if (PermiteInformarPreco()) {
    AbreAlteraQtdeValor(this, Quantidade, Preco, FDecimaisValor, FDecimaisQuantidade);
    // Where a price is asked, both values must be non-zero for the cursor to advance. Quantity 5
    // at price 0 is written, but the row stays current so that the price can be completed.
    Lancada = Quantidade != 0 && Preco != 0;
  } else {
    // The price is not asked here, yet the row's own or the last one still goes into the selection
    // with the quantity.
    AbreAlteraValor(this, Quantidade, FDecimaisQuantidade, 0, "Quantidade");
    Lancada = Quantidade != 0;
  }
  // Kept as currency values, 4 decimals.
  FUltimoPreco = TDecimal::DeReal(Preco, 4);
  GravaLancamento(TDecimal::DeReal(Quantidade, 4), FUltimoPreco, Lancada);
}

bool AbreSelQtdesGradeProdutos(TComponent* Dono, TKvClientDataSet& Selecao, int FkOpNotaFiscal, int FkTabelaPrecoVenda,
                               bool PermitePrecoComTabela, const std::string& EntradaSaida, int FkEntidades,
                               TDateTime DataBase, TKvClientDataSet* Prazos, bool InformaPrazos, bool UsaPrecoCusto,
                               int FkProduto) {
  std::unique_ptr<TSelQtdesGradeProdutos> Form(new TSelQtdesGradeProdutos(
      Dono, Selecao, FkOpNotaFiscal, FkTabelaPrecoVenda, PermitePrecoComTabela, EntradaSaida, FkEntidades,
      DataBase == 0 ? Date() : DataBase, Prazos, InformaPrazos, UsaPrecoCusto, FkProduto));
  return ExibeModal(*Form) == mrOk;
}
