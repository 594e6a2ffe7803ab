/*
 * Two price adjustment forms share one flow: parameters are filled in, Calcula builds a list of
 * current and new prices, the user marks rows or retypes prices, and Confirma writes the marked
 * ones. TReajustePreco holds the screen, the keys and that flow, and leaves loading, marking,
 * saving and closing the source to the derived forms. The parameters and the list are never
 * enabled together, so the rule cannot change while a list made from it is open. The definitions
 * at the end tie each form to its fields, defaults and Calcula.
 */
#include "forms/vendas/ReajustePrecoVenda.h"

#include <algorithm>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/CamposTela.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/produtos/CodigoProdutoTela.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/precos/ReajustePreco.h"

// Declared ahead because the constructors below pass them to the base class, while their
// definitions at the end need the functions in between. extern also gives these constants external
// linkage, which a namespace-level const lacks by default.
extern const DefinicaoTela CadReajustePrecoVenda;
extern const DefinicaoTela ReajusteProdutosCliente;

namespace {

namespace CT = CamposTela;

int ChaveDoReajuste(TTelaGenerica& Tela, const char* Campo) {
  const TField& F = Tela.DataSet().FieldByName(Campo);
  return F.IsNull() ? 0 : F.AsInteger();
}

TDecimal DecimalDoReajuste(TTelaGenerica& Tela, const char* Campo) {
  // An empty field counts as zero; otherwise the float is turned into a decimal with 6 places, so
  // the price rule works on decimals.
  const TField& F = Tela.DataSet().FieldByName(Campo);
  return F.IsNull() ? TDecimal() : TDecimal::DeDuplo(F.AsFloat(), 6);
}

bool MarcadoNoReajuste(TTelaGenerica& Tela, const char* Campo) { return Tela.DataSet().FieldByName(Campo).AsString() == "S"; }

// The rows walked with the grid's display suspended, the position kept.
template <class F>
void PercorreReajuste(TClientDataSet& D, F Acao) {
  // Going back by row number works because the actions passed in neither add nor remove rows of D
  // nor change its index field.
  const int Linha = D.RecNo();
  D.DisableControls();
  for (D.First(); !D.Eof(); D.Next()) Acao();
  D.SetRecNo(Linha);
  D.EnableControls();
}

TFieldDef ColunaReajuste(const char* Nome, TFieldType Tipo, int Tamanho = 0) {
  TFieldDef D{.Name = Nome, .DataType = Tipo, .Size = Tamanho};
  // A BCD column ignores Tamanho and gets 18 digits with 6 of them decimals, which leaves 12 for
  // the integer part.
  if (Tipo == TFieldType::ftBCD) {
    D.Size = 6;
    D.Precision = 18;
  }
  return D;
}

DefinicaoCampo Nomeado(DefinicaoCampo C, const char* Nome) {
  C.Nome = Nome;
  return C;
}

// The rule's three edits, as both forms show them.
std::vector<DefinicaoCampo> CamposRegra() {
  // NovoPreco reads these three fields by name, so renaming one here means renaming it there.
  return {Nomeado(CT::Numero("PercentualReajuste", "% Reajuste", "999,99"), "ENPercentualReajuste"),
          Nomeado(CT::Numero("Arredondamento", "Arredondar", "999.999,99", true), "ENArredondamento"),
          Nomeado(CT::Numero("ValorDeduzir", "Deduzir", "999.999,99", true), "ENValorDeduzir")};
}

}  // namespace

TReajustePreco::TReajustePreco(TComponent* Dono, const DefinicaoTela& Definicao, const char* Marca,
                               const char* ValorNovo, const char* FocoInicial)
    : TTelaGenerica(Dono, Definicao), FCasas(DecimaisValoresLoja()), FMarca(Marca), FValorNovo(ValorNovo),
      FFocoInicial(FocoInicial) {
  // The parameters dialog's buttons: "Calcula" runs the rule; there is no closing button.
  BtnCalcula = dynamic_cast<TButton*>(FindComponent("BtnConfirma"));
  // CriaLista later creates its own BtnConfirma and BtnCancela on this same form, so the dialog's
  // two buttons give up those names first.
  BtnCalcula->SetName("BtnCalcula");
  BtnCalcula->SetCaption("Calcula");
  auto* Fecha = dynamic_cast<TControl*>(FindComponent("BtnCancela"));
  Fecha->SetName("BtnFechaSelecao");
  Fecha->SetVisible(false);
  // The mask given in CamposRegra is replaced by one that follows the store's decimals, with at
  // least 2: a store with 3 decimals gets 3, one with 0 still gets 2.
  for (const char* Campo : {"Arredondamento", "ValorDeduzir"})
    if (auto* E = dynamic_cast<TKvDbEditNum*>(ControleDoCampo(Campo))) {
      E->SetAceitaNegativos(false);
      E->AtribuiPicture(MascaraNumerica(6, std::max(FCasas, 2)));
    }
  dsReajustePreco.SetDataSet(&cdsReajustePreco);
  CriaLista();
  SetKeyPreview(true);
  // The handler already installed is kept and runs after Tecla, but only for keys Tecla did not
  // consume by setting them to 0.
  const auto Teclas = OnKeyDown;
  OnKeyDown = [this, Teclas](TComponent* S, uint16_t& Key, TShiftState Shift) {
    Tecla(Key, Shift);
    if (Key != 0 && Teclas) Teclas(S, Key, Shift);
  };
  // The question is asked only while a list is open; with no list, Fecha is left as it came.
  OnCloseQuery = [this](TComponent*, bool& Fecha) {
    if (cdsReajustePreco.Active()) Fecha = Mensagem("Deseja cancelar ?", 3, bmNao) == mrYes;
  };
  // Needs the controls from CriaLista, and starts the form on its parameters.
  ListaAtiva(false);
}

// The grid is owned by the form and is destroyed by the base class, after this class's dataset and
// data source members are gone. It is therefore detached here, and the scroll handler, which
// touches a button, is dropped.
TReajustePreco::~TReajustePreco() {
  DbGPrecoVenda->SetDataSource(nullptr);
  cdsReajustePreco.AfterScroll = nullptr;
}

void TReajustePreco::CriaLista() {
  PReajuste = CriaEm<TPanel>(*this, *this, "PReajuste");
  PReajuste->SetAlign(alBottom);
  TDisposicao D(*PReajuste, 0, 8);
  DbGPrecoVenda = new TKvDbGrid(this);
  DbGPrecoVenda->SetName("DbGPrecoVenda");
  DbGPrecoVenda->SetHeight(260);
  DbGPrecoVenda->SetDataSource(&dsReajustePreco);
  DbGPrecoVenda->OnDestacaLinha = [this](TComponent*, bool& Destaca) { Destaca = Marcado(); };
  DbGPrecoVenda->OnDblClick = [this](TComponent*) { MarcaDesmarca(); };
  D.Campo("", *DbGPrecoVenda, 760);
  BtnMarcaDesmarca = Botao(*this, "BtnMarcaDesmarca", "[ Espaço ] Marca/Desmarca", [this](TComponent*) { MarcaDesmarca(); });
  D.Linha().Campo("", *BtnMarcaDesmarca, 170);
  BtnDesmarcaTodos = Botao(*this, "BtnDesmarcaTodos", "[ - ] Desmarca Todos", [this](TComponent*) { MarcaTodos(false); });
  D.Campo("", *BtnDesmarcaTodos, 140);
  BtnMarcaTodos = Botao(*this, "BtnMarcaTodos", "[ + ] Marca Todos", [this](TComponent*) { MarcaTodos(true); });
  D.Campo("", *BtnMarcaTodos, 130);
  BtnAlteraPreco = Botao(*this, "BtnAlteraPreco", "[ ENTER ] Altera Preço", [this](TComponent*) { AlteraPreco(); });
  D.Campo("", *BtnAlteraPreco, 160);
  BtnConfirma = Botao(*this, "BtnConfirma", "&Confirma", [this](TComponent*) { Confirma(); });
  D.Linha().Campo("", *BtnConfirma, 90);
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela", [this](TComponent*) { LimpaTela(); });
  D.Campo("", *BtnCancela, 90);
  // The panel takes its height from the layout before the form grows by that height, so the list
  // is added below the parameters instead of covering them.
  PReajuste->SetHeight(D.Altura());
  SetClientWidth(std::max(ClientWidth(), 780));
  SetClientHeight(ClientHeight() + PReajuste->Height());
}

// Switches between the two halves of the form. BtnAlteraPreco is not in the loop because it also
// depends on the current row; AtualizaBotoes decides it.
void TReajustePreco::ListaAtiva(bool Ativa) {
  PanelDados().SetEnabled(!Ativa);
  BtnCalcula->SetEnabled(!Ativa);
  for (TControl* C : std::initializer_list<TControl*>{DbGPrecoVenda, BtnMarcaDesmarca, BtnDesmarcaTodos,
                                                     BtnMarcaTodos, BtnConfirma, BtnCancela})
    C->SetEnabled(Ativa);
  AtualizaBotoes();
}

void TReajustePreco::AtualizaBotoes() { BtnAlteraPreco->SetEnabled(cdsReajustePreco.Active() && Marcado()); }

// Only "X" means marked. The table form clears the mark with an empty text and the customer form
// with a space, so a test for emptiness would not serve both. A closed or empty list counts as
// unmarked.
bool TReajustePreco::Marcado() {
  return cdsReajustePreco.Active() && !cdsReajustePreco.IsEmpty() && cdsReajustePreco.FieldByName(FMarca).AsString() == "X";
}

// The rule is read from the parameters at each call. The parameters stay disabled while the list
// is open, so a row marked later gets the same rule as the first ones.
TDecimal TReajustePreco::NovoPreco(const TDecimal& Preco) {
  return ValorReajustado(Preco, DecimalDoReajuste(*this, "PercentualReajuste"), DecimalDoReajuste(*this, "Arredondamento"),
                         DecimalDoReajuste(*this, "ValorDeduzir"), FCasas);
}

void TReajustePreco::Calcula() {
  ExecutaAguardandoMetodo(this, "Calculando Preços", [this] { CalculaReajuste(); });
  // Attached only after the list is filled, so that the moves made while loading do not refresh
  // the button row by row.
  cdsReajustePreco.AfterScroll = [this](TClientDataSet&) { AtualizaBotoes(); };
  // FindField is used because the lists differ: CalcValorAtual exists only in the table form's
  // list and PRECOVENDA only in the customer's.
  for (const char* Campo : {"CalcValorAtual", "CalcValorReajustado", "PRECOVENDA"})
    if (TField* F = cdsReajustePreco.FindField(Campo)) F->DisplayFormat = FormatoDecimais(FCasas);
  cdsReajustePreco.First();
  // The grid has to be enabled before it can take the focus on the next line.
  ListaAtiva(true);
  FocusControl(DbGPrecoVenda);
}

void TReajustePreco::MarcaDesmarca() {
  if (!cdsReajustePreco.Active() || cdsReajustePreco.IsEmpty()) return;
  Marca(!Marcado());
  AtualizaBotoes();
}

void TReajustePreco::MarcaTodos(bool Valor) {
  if (!cdsReajustePreco.Active() || cdsReajustePreco.IsEmpty()) return;
  // In the customer form marking also computes the price, so this recalculates every row, or
  // zeroes it when unmarking.
  PercorreReajuste(cdsReajustePreco, [&] { Marca(Valor); });
  AtualizaBotoes();
}

// Works on marked rows only, and a cancelled dialog leaves the row untouched. The typed price is
// kept with FCasas decimals. In the customer form it lasts until the row is marked or unmarked
// again, because that sets the price anew; in the table form marking leaves it alone.
void TReajustePreco::AlteraPreco() {
  if (!Marcado()) return;
  TField& Novo = cdsReajustePreco.FieldByName(FValorNovo);
  long double Valor = Novo.IsNull() ? 0 : Novo.AsBCD().ParaReal();
  if (!AbreAlteraValor(this, Valor, FCasas, 0, "Preço de Venda")) return;
  cdsReajustePreco.Edit();
  Novo.SetAsBCD(TDecimal::DeReal(Valor, FCasas));
  cdsReajustePreco.Post();
}

void TReajustePreco::Confirma() {
  if (!cdsReajustePreco.Active()) return;
  // When the save fails, the list stays open for another attempt or a cancel.
  if (GravaReajuste()) LimpaTela();
}

// The scroll handler goes first, so closing the datasets does not trigger it. The parameters are
// enabled again before the focus moves to one of them, as a control in a disabled panel cannot
// take it. Once the list is closed, the form also closes without asking.
void TReajustePreco::LimpaTela() {
  cdsReajustePreco.AfterScroll = nullptr;
  FechaFonte();
  cdsReajustePreco.Close();
  ListaAtiva(false);
  FocusControl(ControleDoCampo(FFocoInicial));
}

void TReajustePreco::Tecla(uint16_t& Key, TShiftState Shift) {
  // Combinations with Shift, Ctrl or Alt are left to the handler that was there before.
  if (Shift != 0) return;
  // Escape works in two stages: with a list open it discards the list and returns to the
  // parameters, and only without one does it close the form.
  if (Key == Teclas::VK_ESCAPE) {
    Key = 0;
    if (cdsReajustePreco.Active())
      LimpaTela();
    else
      Close();
    return;
  }
  if (!cdsReajustePreco.Active()) return;
  // Space and Enter act only while the grid has the focus, so they still press a focused button.
  // The numeric keypad's plus and minus work from any control as long as a list is open.
  if (Key == Teclas::VK_SPACE && ActiveControl() == DbGPrecoVenda)
    MarcaDesmarca();
  else if (Key == Teclas::VK_ADD || Key == Teclas::VK_SUBTRACT)
    MarcaTodos(Key == Teclas::VK_ADD);
  else if (Key == Teclas::VK_RETURN && ActiveControl() == DbGPrecoVenda)
    AlteraPreco();
  else
    return;
  // Reached only when one of the actions ran; this stops the key from being handled a second time.
  Key = 0;
}

// ---- The table form ----

TCadReajustePrecoVenda::TCadReajustePrecoVenda(TComponent* Dono)
    : TReajustePreco(Dono, CadReajustePrecoVenda, "CalcAtualizar", "CalcValorReajustado",
                     "FK_TabelaPrecoVenda") {
  cdsReajusteProduto.ProviderName = "dspReajusteProdutos";
  cdsReajusteGrade.ProviderName = "dspReajusteGrade";
  for (TKvClientDataSet* Fonte : {&cdsReajusteProduto, &cdsReajusteGrade}) Fonte->RemoteServer = &Modulo();
  // The list is a local dataset apart from the one read from the server, so marks and typed prices
  // stay out of the source until GravaReajuste copies them.
  cdsReajustePreco.FieldDefs = {ColunaReajuste("CalcAtualizar", TFieldType::ftString, 1),
                                ColunaReajuste("CalcCodigoProduto", TFieldType::ftString, 60),
                                ColunaReajuste("CalcCodigoBarra", TFieldType::ftLargeint),
                                ColunaReajuste("CalcDescricaoProduto", TFieldType::ftString, 200),
                                ColunaReajuste("CalcValorAtual", TFieldType::ftBCD),
                                ColunaReajuste("CalcValorReajustado", TFieldType::ftBCD)};
  dynamic_cast<TKvDbLookupComboBox&>(*ControleDoCampo("FK_Fornecedor")).AtribuiMinimoParaSelect(2);
  for (const auto& [Campo, Titulo] : {std::pair{"CalcAtualizar", "X"}, {"CalcCodigoProduto", "Código Produto"},
                                      {"CalcCodigoBarra", "Código Barra"}, {"CalcDescricaoProduto", "Descrição"},
                                      {"CalcValorAtual", "Valor Atual"}, {"CalcValorReajustado", "Valor Reajuste"}})
    DbGPrecoVenda->AdicionaColuna(Campo)->Title = Titulo;
}

void TCadReajustePrecoVenda::CalculaReajuste() {
  // The source chosen is remembered in FFonte, because GravaReajuste must write back to the same
  // dataset that filled the list.
  FFonte = MarcadoNoReajuste(*this, "PorGrade") ? &cdsReajusteGrade : &cdsReajusteProduto;
  cdsReajustePreco.Close();
  cdsReajustePreco.CreateDataSet();
  cdsReajustePreco.SetIndexFieldNames("CalcCodigoProduto");
  TKvClientDataSet& F = *FFonte;
  F.Close();
  // The parameters are fetched from the server once and reused; ParamByName needs them to exist.
  if (F.Params.Count() == 0) F.FetchParams();
  F.Params.ParamByName("iFK_TabelaPrecoVenda").Value = TValor::Inteiro32(ChaveDoReajuste(*this, "FK_TabelaPrecoVenda"));
  F.Params.ParamByName("sIncluiInativos").Value = TValor::Texto(MarcadoNoReajuste(*this, "IncluiInativos") ? "S" : "N");
  const TField& Familia = DataSet().FieldByName("FK_Familia");
  std::string Prefixo;
  // The family filter is a code prefix, not a key: it is the first word of the text shown in the
  // box, so "01.02 Camisas" sends "01.02". Without a family the prefix stays empty.
  if (!Familia.IsNull())
    Prefixo = PrimeiraPalavra(Utf8::Apara(
        dynamic_cast<TKvDbLookupComboBox&>(*ControleDoCampo("FK_Familia")).LeText()));
  F.Params.ParamByName("sCodigoFamilia").Value = TValor::Texto(Prefixo);
  F.Params.ParamByName("iFK_Marcas").Value = TValor::Inteiro32(ChaveDoReajuste(*this, "FK_Marcas"));
  F.Params.ParamByName("iFK_Entidades").Value = TValor::Inteiro32(ChaveDoReajuste(*this, "FK_Fornecedor"));
  F.Params.ParamByName("iFK_GrupoProdutos").Value = TValor::Inteiro32(ChaveDoReajuste(*this, "FK_GrupoProdutos"));
  F.Abre();
  for (F.First(); !F.Eof(); F.Next()) {
    // A product without a price enters the list as zero, and the rule is applied to that zero.
    const TDecimal Atual = F.FieldByName("VALOR").IsNull() ? TDecimal() : F.FieldByName("VALOR").AsBCD();
    cdsReajustePreco.Append();
    // Every row starts marked, so confirming straight away saves the whole list.
    cdsReajustePreco.FieldByName("CalcAtualizar").SetAsString("X");
    cdsReajustePreco.FieldByName("CalcCodigoProduto").SetValue(F.FieldByName("CODIGOPRODUTO").Value());
    cdsReajustePreco.FieldByName("CalcCodigoBarra").SetValue(F.FieldByName("CODIGOBARRA").Value());
    cdsReajustePreco.FieldByName("CalcDescricaoProduto").SetValue(F.FieldByName("DESCRICAO").Value());
    cdsReajustePreco.FieldByName("CalcValorAtual").SetAsBCD(Atual);
    cdsReajustePreco.FieldByName("CalcValorReajustado").SetAsBCD(NovoPreco(Atual));
    cdsReajustePreco.Post();
  }
}

// Changes the mark only, so a price typed by hand survives unmarking and marking again.
void TCadReajustePrecoVenda::Marca(bool Valor) {
  cdsReajustePreco.Edit();
  cdsReajustePreco.FieldByName("CalcAtualizar").SetAsString(Valor ? "X" : "");
  cdsReajustePreco.Post();
}

bool TCadReajustePrecoVenda::GravaReajuste() {
  TKvClientDataSet& F = *FFonte;
  // Read once, so that all rows of one adjustment carry the same date.
  const TDateTime Data = DataSet().FieldByName("DataAtualizacao").AsDateTime();
  PercorreReajuste(cdsReajustePreco, [&] {
    // The return leaves only the lambda, so the walk goes on to the next row. Unmarked rows are
    // never edited in the source and keep their price and date there.
    if (cdsReajustePreco.FieldByName("CalcAtualizar").AsString() != "X") return;
    if (!F.Locate("CODIGOPRODUTO", {cdsReajustePreco.FieldByName("CalcCodigoProduto").Value()}, {})) return;
    F.Edit();
    F.FieldByName("VALOR").SetAsBCD(cdsReajustePreco.FieldByName("CalcValorReajustado").AsBCD());
    F.FieldByName("DATAATUALIZACAO").SetAsDateTime(Data);
    F.FieldByName("TIPOATUALIZACAO").SetAsString("R");
    F.Post();
  });
  return AplicaComTransacao(F);
}

// The null test allows the call before any calculation has chosen a source.
void TCadReajustePrecoVenda::FechaFonte() {
  if (FFonte) FFonte->Close();
  FFonte = nullptr;
}

// ---- The customer form ----

TReajusteProdutosCliente::TReajusteProdutosCliente(TComponent* Dono)
    : TReajustePreco(Dono, ReajusteProdutosCliente, "CalcMarcado", "CalcValorReajustado",
                     "FK_Cliente") {
  dynamic_cast<TKvDbLookupComboBox&>(*ControleDoCampo("FK_Cliente")).AtribuiMinimoParaSelect(2);
  // Here the list is the server's dataset itself, with the mark and the new price added as
  // client-side fields; they have to be created before it opens.
  cdsReajustePreco.RemoteServer = &Modulo();
  cdsReajustePreco.ProviderName = "dspReajusteProdutosCliente";
  cdsReajustePreco.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  cdsReajustePreco.CriaCampo("CalcValorReajustado", TFieldType::ftBCD, TFieldKind::fkInternalCalc, 6);
  // Runs at each opening, so a new calculation picks up the current company and the form's present
  // choices.
  cdsReajustePreco.BeforeOpen = [this](TClientDataSet&) {
    if (cdsReajustePreco.Params.Count() == 0) cdsReajustePreco.FetchParams();
    TParams& P = cdsReajustePreco.Params;
    P.ParamByName("FK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    P.ParamByName("FK_GrupoEmpresas").Value = TValor::Inteiro32(KvAmbiente().PkGrupoEmpresas);
    P.ParamByName("iFK_Entidades").Value = TValor::Inteiro32(ChaveDoReajuste(*this, "FK_Cliente"));
    P.ParamByName("sIncluiInativos").Value = TValor::Texto(MarcadoNoReajuste(*this, "IncluiInativos") ? "S" : "N");
    P.ParamByName("iFK_Marcas").Value = TValor::Inteiro32(ChaveDoReajuste(*this, "FK_Marcas"));
    P.ParamByName("iFK_GrupoProdutos").Value = TValor::Inteiro32(ChaveDoReajuste(*this, "FK_GrupoProdutos"));
  };
  cdsReajustePreco.AfterOpen = [this](TClientDataSet& D) {
    // The nested field belongs to the opened list, so the link is made after each opening.
    cdsPrecoVendaPorCliente.SetDataSetField(&D.FieldByName("QPrecoVendaPorCliente"));
    // GravaReajuste appends company rows without filling PK. If the key stayed required, posting
    // such a row would be refused; both the definition and an existing field are relaxed.
    for (TFieldDef& F : cdsPrecoVendaPorCliente.FieldDefs)
      if (Utf8::IguaisSemCaixa(F.Name, "PK")) F.Required = false;
    if (TField* Pk = cdsPrecoVendaPorCliente.FindField("PK")) Pk->Required = false;
  };
  // Marking a row is what computes its new price, and unmarking sets it to zero. Marking it again
  // starts from PRECOVENDA, with an empty price taken as zero.
  cdsReajustePreco.OnAfterMarcaLinha = [this](TKvClientDataSet& D, bool& Marcou) {
    const TField& Preco = D.FieldByName("PRECOVENDA");
    D.FieldByName("CalcValorReajustado")
        .SetAsBCD(Marcou ? NovoPreco(Preco.IsNull() ? TDecimal() : Preco.AsBCD()) : TDecimal());
  };
  for (const auto& [Campo, Titulo] : {std::pair{"CalcMarcado", "X"}, {"CODIGOPRODUTOCLIENTE", "Código Cliente"},
                                      {"CODIGOPRODUTO", "Código Produto"}, {"DESCRICAO", "Descrição"},
                                      {"PRECOVENDA", "Valor Atual"}, {"CalcValorReajustado", "Valor Reajuste"}})
    DbGPrecoVenda->AdicionaColuna(Campo)->Title = Titulo;
}

// Unlinks the nested dataset from the list's field while both still exist.
TReajusteProdutosCliente::~TReajusteProdutosCliente() { cdsPrecoVendaPorCliente.SetDataSetField(nullptr); }

void TReajusteProdutosCliente::CalculaReajuste() {
  cdsReajustePreco.Close();
  cdsReajustePreco.Abre();
  // There is no loop computing prices here: marking every row does it through OnAfterMarcaLinha.
  MarcaTodos(true);
}

void TReajusteProdutosCliente::Marca(bool Valor) { cdsReajustePreco.MarcaLinha(Valor, "CalcMarcado", "X", " "); }

bool TReajusteProdutosCliente::GravaReajuste() {
  const int Empresa = KvAmbiente().PkEmpresa();
  PercorreReajuste(cdsReajustePreco, [&] {
    if (cdsReajustePreco.FieldByName("CalcMarcado").AsString() != "X") return;
    TKvClientDataSet& Precos = cdsPrecoVendaPorCliente;
    // The nested dataset shows the prices of the product the walk is on, one row per company being
    // looked up. If a product has a price only for company 1 and the user is in company 2, a row
    // for 2 is appended and that of 1 stays as it is.
    if (Precos.Locate("FK_EMPRESAS", {TValor::Inteiro32(Empresa)}, {})) {
      Precos.Edit();
    } else {
      Precos.Append();
      Precos.FieldByName("FK_EMPRESAS").SetAsInteger(Empresa);
    }
    Precos.FieldByName("PRECOVENDA").SetAsBCD(cdsReajustePreco.FieldByName("CalcValorReajustado").AsBCD());
    Precos.Post();
  });
  // A refusal by the server and an exception end the same way: the text goes to Erro, the changes
  // are undone and the user sees the message. False makes Confirma keep the list open.
  std::string Erro;
  try {
    if (cdsReajustePreco.GravaComTransacao()) return true;
    Erro = MensagemGravacaoRecusada(cdsReajustePreco);
  } catch (const std::exception& E) {
    Erro = E.what();
  }
  // The list back as it was read: marks, new prices and company prices.
  cdsReajustePreco.CancelUpdates();
  Mensagem(Erro, 1);
  return false;
}

// Nothing to close: the list is its own source, and LimpaTela closes it.
void TReajusteProdutosCliente::FechaFonte() {}

namespace {

void AbreReajuste(TComponent* Dono, const DefinicaoTela& Tela, const char* Form) {
  // Without the access right the form is not even created.
  if (!VerificaDireito(Form, TipoDireito::Acesso)) return;
  // Must come before AbreTela, because the form's constructor takes the number of decimals once
  // and uses it until it closes.
  RecarregaConfiguracaoLoja();
  AbreTela(Tela, Dono, 0);
}

// CalculaReajuste and GravaReajuste read these fields by name, and FK_TabelaPrecoVenda is also
// where the focus returns when the list is cleared.
std::vector<DefinicaoCampo> CamposReajusteTabela() {
  std::vector<DefinicaoCampo> C = {
      Nomeado(CT::Lookup("FK_TabelaPrecoVenda", "Tabela Preço", "TabelaPrecoVenda", true), "DbLCBTabelaPrecoVenda"),
      Nomeado(CT::Obrigatorio(CT::Data("DataAtualizacao", "Atualização", true)), "EDDataAtualizacao"),
      Nomeado(CT::Lookup("FK_Familia", "Família do Produto", "FamiliasProduto"), "DbLCBProduto"),
      Nomeado(CT::Lookup("FK_GrupoProdutos", "Grupo Produto", "GrupoProdutos"), "DbLCBGrupoProduto"),
      Nomeado(CT::Lookup("FK_Fornecedor", "Fornecedor", "Fornecedores"), "DbLCBFornecedor"),
      Nomeado(CT::Lookup("FK_Marcas", "Marca", "Marcas"), "DBLCBMarcas"),
      Nomeado(CT::SimNao("IncluiInativos", "Considera Inativos"), "CBInavitovs"),
      Nomeado(CT::SimNao("PorGrade", "Por Grade", true), "CBPorGrade")};
  for (DefinicaoCampo& R : CamposRegra()) C.push_back(std::move(R));
  return C;
}

// No price table, date or grade option here: the prices belong to the customer's products and are
// saved for the current company.
std::vector<DefinicaoCampo> CamposReajusteCliente() {
  std::vector<DefinicaoCampo> C = {
      Nomeado(CT::Lookup("FK_Cliente", "Cliente", "Clientes", true), "DBLCBCliente"),
      Nomeado(CT::Lookup("FK_GrupoProdutos", "Grupo Produto", "GrupoProdutos"), "DbLCBGrupoProduto"),
      Nomeado(CT::Lookup("FK_Marcas", "Marca", "Marcas"), "DBLCBMarcas"),
      Nomeado(CT::SimNao("IncluiInativos", "Considera Inativos"), "CBInavitovs")};
  for (DefinicaoCampo& R : CamposRegra()) C.push_back(std::move(R));
  return C;
}

// Today's date, and the family box takes the company's product code mask.
void AbreReajusteTabela(TTelaGenerica& Tela) {
  // Set when the form is shown, since today's date cannot be one of the fixed texts in Padroes.
  Tela.DataSet().FieldByName("DataAtualizacao").SetAsDateTime(Date());
  dynamic_cast<TKvDbLookupComboBox&>(*Tela.ControleDoCampo("FK_Familia"))
      .AtribuiPicture(LeMascaraCodigoProduto().Mascara);
}

// The cast to a reference throws when the screen is not one of the two adjustment forms, instead
// of yielding a null to be tested.
TReajustePreco& Reajuste(TTelaGenerica& Tela) { return dynamic_cast<TReajustePreco&>(Tela); }

}  // namespace

void AbreCadReajustePrecoVenda(TComponent* Dono) { AbreReajuste(Dono, CadReajustePrecoVenda, "CadReajustePrecoVenda"); }

void AbreReajusteProdutosCliente(TComponent* Dono) {
  AbreReajuste(Dono, ReajusteProdutosCliente, "ReajusteProdutosCliente");
}

extern const DefinicaoTela CadReajustePrecoVenda{
    .Classe = "TCadReajustePrecoVenda",
    .Caption = "Reajuste de preços",
    .Rotina = "AbreCadReajustePrecoVenda",
    .Argumentos = "",
    .Modulo = "DMReajustePreco",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = CamposReajusteTabela(),
    .Padroes = {{"IncluiInativos", "N"}, {"PorGrade", "N"}, {"PercentualReajuste", "0"}, {"Arredondamento", "0"},
                {"ValorDeduzir", "0"}},
    .Eventos = {{"TCadReajustePrecoVenda", "OnShow", AbreReajusteTabela}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadReajustePrecoVenda(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          // Opening through the definition goes through the same function as a direct call, so the
          // access check applies to both; the arguments are ignored.
          AbreCadReajustePrecoVenda(Dono);
          return 0;
        },
    .Execucao = {.Executa = [](TTelaGenerica& Tela) { Reajuste(Tela).Calcula(); }},
};

// Inactive products are included by default here ("S"), unlike in the table form ("N"). No OnShow
// event is needed, as there is no date to fill in and no family box to mask.
extern const DefinicaoTela ReajusteProdutosCliente{
    .Classe = "TReajusteProdutosCliente",
    .Caption = "Reajuste de Preços do Produtos do Cliente",
    .Rotina = "AbreReajusteProdutosCliente",
    .Argumentos = "",
    .Modulo = "DMReajustePreco",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = CamposReajusteCliente(),
    .Padroes = {{"IncluiInativos", "S"}, {"PercentualReajuste", "0"}, {"Arredondamento", "0"}, {"ValorDeduzir", "0"}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TReajusteProdutosCliente(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          AbreReajusteProdutosCliente(Dono);
          return 0;
        },
    .Execucao = {.Executa = [](TTelaGenerica& Tela) { Reajuste(Tela).Calcula(); }},
};
