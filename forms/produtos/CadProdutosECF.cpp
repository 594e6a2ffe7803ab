/*
 * Defines a product form as a table of fields, groups, nested rows, buttons and events, together
 * with the handlers that table names. Edits go to the product dataset and its nested price and
 * group rows, while the opening quantity and the price seen on entry are kept in the screen
 * object. Before a save, AntesDeGravar writes the product's item and its grid attributes, then the
 * opening stock entry that refers to that item. The constructor wraps handlers the base screen
 * installed and calls them from its own, so the order inside each wrapper matters. The two
 * functions at the end show the screen modally and return a key.
 */
#include "forms/produtos/CadProdutosECF.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <memory>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "platform/base/Decimal.h"
#include "forms/comum/DefinicaoTela.h"
#include "forms/comum/Rotinas.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/produtos/CadProdutosRegras.h"
#include "forms/produtos/SelImpEtiquetaProdutos.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "regras/produtos/PrecosProduto.h"

namespace R = RegrasCadProdutos;

namespace {

// The shared handlers receive the generic screen. The reference cast throws std::bad_cast if a
// handler is ever wired to a screen of another class, instead of returning null.
TCadProdutosECF& ECF(TTelaGenerica& Tela) { return dynamic_cast<TCadProdutosECF&>(Tela); }

// A trailing dot marks a family code: "01.02." is a family, "01.02.003" a final product. An empty
// code counts as final, so a product without a typed code is treated as a normal one.
bool CodigoFinal(TTelaGenerica& Tela) {
  const std::string Codigo = Utf8::Apara(R::Campo(Tela, "CodigoProduto").AsString());
  return Codigo.empty() || Codigo.back() != '.';
}

// Reads the store setting again at each call, so callers see its current value. The callers take 0
// as "not set" for key columns.
int Configuracao(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsInteger(); }

// A description holding only spaces counts as none. The visibility of the grid group and of its
// rows depends on this test.
bool TemDescricaoGrade(const char* Coluna) {
  return !Utf8::Apara(CampoConfiguracaoLoja(Coluna).AsString()).empty();
}

// Reaches the dataset behind one of the rows declared in the definition's Linhas, such as
// "PrecoVenda". The name must match one declared there, because the result of the lookup is
// dereferenced unchecked.
TKvClientDataSet& Linha(TTelaGenerica& Tela, const char* Nome) { return Tela.Linha(Nome)->DataSet; }

// The label beside a control.
TLabel* Rotulo(TWinControl& Controle) {
  // A control without a parent has no siblings to search, so there is no label to find.
  if (!Controle.Parent()) return nullptr;
  // The label is recognised by its FocusControl and not by position or name. A label that does not
  // point at the control is passed over, and the first match wins.
  for (TControl* C : Controle.Parent()->Controls())
    if (auto* L = dynamic_cast<TLabel*>(C); L && L->FocusControl() == &Controle) return L;
  return nullptr;
}

// The attribute combo of each of the store's two grid types, with the
// settings of the type's description and key.
struct TLinhaTipoGrade {
  // Component name of the combo, as given in the definition's Nome. It is looked up with
  // FindComponent, so both spellings must stay equal.
  const char* Combo;
  // Store setting whose text becomes the caption of the row.
  const char* Descricao;
  // Store setting holding the key of the grid type. The constructor's button handler keeps this
  // pointer after its loop ends, which works because it points to a string literal.
  const char* Tipo;
};
// Shared by the captions set on show and by the extra buttons set up in the constructor. The first
// entry pairs with CalcAtributoGrade1 and the second with CalcAtributoGrade2.
constexpr TLinhaTipoGrade LinhasTiposGrade[] = {{"DBLCBAtributoGrade1", "DescricaoTipoGrade1", "FK_TipoGrade1"},
                                                {"DBLCBAtributoGrade2", "DescricaoTipoGrade2", "FK_TipoGrade2"}};

// The grid-type rows captioned by the store's descriptions of its grid
// types (a type without one has no row), each listing its type's attributes.
void MostraTiposGrade(TTelaGenerica& Tela) {
  for (const TLinhaTipoGrade& G : LinhasTiposGrade) {
    auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(Tela.FindComponent(G.Combo));
    // A combo that is not on the screen is skipped, and the other one is still set up.
    if (!Lookup) continue;
    if (TLabel* L = Rotulo(*Lookup)) L->SetCaption(Utf8::Apara(CampoConfiguracaoLoja(G.Descricao).AsString()));
    // Both combos use the same lookup, AtributosTipoGradeReduzida. This parameter is what makes
    // each list the attributes of its own type.
    Lookup->Params.ParamByName("FK_TIPOSGRADE").Value = TValor::Inteiro32(Configuracao(G.Tipo));
  }
}

// The value and quantity decimals of the store in the edits' masks and the display formats.
void AplicaDecimais(TTelaGenerica& Tela) {
  const int Valores = Configuracao("CasasDecimaisValores");
  // The balance has one mask for goods going in and out, so it takes the larger setting: with 2
  // decimals for exits and 3 for entries it shows 3.
  const int Quantidades =
      std::max(Configuracao("CasasDecimaisQtdeSaida"), Configuracao("CasasDecimaisQtdeEntrada"));
  for (const auto& [Nome, Largura, Decimais] :
       {std::tuple{"DbENPrecoCusto", 12, Valores}, std::tuple{"DbENValorVenda", 16, Valores},
        std::tuple{"DBENPrecoPromocional", 16, Valores}, std::tuple{"DBENSaldoEstoque", 12, Quantidades}})
    if (auto* Edit = dynamic_cast<TKvCustomEditChar*>(Tela.FindComponent(Nome)))
      Edit->AtribuiPicture(MontaMascaraValor(Largura, Decimais));
  // The masks above serve typing, while this format serves the fields' displayed text. Both come
  // from the same setting, so a price looks alike in the edit and in other controls.
  const std::string Formato = FormatoDecimais(Valores);
  Linha(Tela, "PrecoVenda").FieldByName("Valor").DisplayFormat = Formato;
  for (const char* Nome : {"PrecoCusto", "PrecoVenda1"}) R::Campo(Tela, Nome).DisplayFormat = Formato;
  // The masks blank the edits: the controls show the row again.
  Tela.DataSet().DisableControls();
  Tela.DataSet().EnableControls();
}

// The price row: today, the product and the store's default table.
void NovoPreco(TTelaGenerica& Tela) {
  // Runs after each insertion into the price dataset, whether EntraNoPreco appended the row or the
  // row was created by typing.
  TKvClientDataSet& Precos = Linha(Tela, "PrecoVenda");
  Precos.FieldByName("Pk").SetAsInteger(LeGenerator("G_PRECOVENDA"));
  Precos.FieldByName("DataAtualizacao").SetAsDateTime(Date());
  Precos.FieldByName("TipoAtualizacao").SetAsString("M");
  // Ties the price to the product on screen, whose key must already be assigned when the price row
  // is created.
  Precos.FieldByName("FK_Produtos").SetAsInteger(Tela.DataSet().Pk());
  // The constructor's insert button refuses to start a product while this setting is 0, so a new
  // product's price has a table to refer to.
  Precos.FieldByName("FK_TabelaPrecoVenda").SetAsInteger(Configuracao("FK_TabelaPrecoVenda1"));
}

// The price row shown is the lowest-coded table's.
void MostraPrimeiroPreco(TTelaGenerica& Tela) {
  TKvClientDataSet& Precos = Linha(Tela, "PrecoVenda");
  // The product can scroll before its price rows are open, and then there is nothing to position.
  if (!Precos.Active()) return;
  // An index already chosen is respected. The table code order is set just when none exists, and
  // First then lands on the lowest code.
  if (Precos.IndexFieldNames().empty()) Precos.SetIndexFieldNames("CODIGOTABELAPRECO");
  Precos.First();
}

// The price from cost and margin, when both are set.
void CalculaPrecoVendaECF(TTelaGenerica& Tela) {
  TKvClientDataSet& Precos = Linha(Tela, "PrecoVenda");
  const TDecimal Custo = R::Campo(Tela, "PrecoCusto").AsBCD();
  // The margin is read after the Active test, because the field is usable on an open dataset. A
  // zero cost or margin leaves the current price as it is, so clearing one of them does not wipe
  // the price.
  if (Custo.EhZero() || !Precos.Active() || Precos.FieldByName("MargemLucro").AsBCD().EhZero()) return;
  const TDecimal Margem = Precos.FieldByName("MargemLucro").AsBCD();
  // A row already being inserted or edited stays in that state, and one merely shown must enter
  // edit before its fields can be set.
  if (Precos.State() == TDataSetState::dsBrowse) Precos.Edit();
  const int Decimais = DecimaisValoresLoja();
  // The price is computed in decimal arithmetic at the store's value decimals. It writes Valor
  // directly, so the date and the update type are stamped here and do not wait for SaiDoPreco.
  Precos.FieldByName("Valor").SetAsBCD(CalculaPrecoPelaMargem(Custo, Margem, Decimais));
  Precos.FieldByName("DataAtualizacao").SetAsDateTime(Date());
  Precos.FieldByName("TipoAtualizacao").SetAsString("M");
}

// Leaving the cost or the margin: the price recalculated when it is 0 or the user asks.
void SaiDoCustoOuMargem(TTelaGenerica& Tela) {
  if (!R::Editando(Tela)) return;
  TKvClientDataSet& Precos = Linha(Tela, "PrecoVenda");
  // IsEmpty is tested first, so Valor is read from an existing row. Without a price there is
  // nothing to lose, and the question below is skipped.
  const bool SemPreco = Precos.IsEmpty() || Precos.FieldByName("Valor").AsFloat() == 0;
  // The "or" short-circuits: the message appears just when a price exists, and any answer but yes
  // keeps it.
  if (SemPreco || Mensagem("Recalcula Preço de Venda ?", 3, bmSim) == mrYes) CalculaPrecoVendaECF(Tela);
}

// Entering the price or the commission: the shown price row edited, or a new one.
void EntraNoPreco(TTelaGenerica& Tela) {
  if (!R::Editando(Tela)) return;
  TKvClientDataSet& Precos = Linha(Tela, "PrecoVenda");
  // Append fires the AfterInsert event, so NovoPreco has filled key, date and table before the
  // next line reads the row. A row already in insert or edit is left as it is.
  if (Precos.IsEmpty()) Precos.Append();
  else if (Precos.State() == TDataSetState::dsBrowse) Precos.Edit();
  // Kept for SaiDoPreco, which compares against it. It must be taken after the row is positioned
  // or created, or it would belong to another state of the row.
  ECF(Tela).ValorEntrada = Precos.FieldByName("Valor").AsFloat();
}

// Leaving a changed price: dated today.
void SaiDoPreco(TTelaGenerica& Tela) {
  TKvClientDataSet& Precos = Linha(Tela, "PrecoVenda");
  // In browse state nothing was typed, and setting a field would fail there.
  if (!R::Editando(Tela) || !Precos.Active() || Precos.State() == TDataSetState::dsBrowse) return;
  // Entering and leaving without a change keeps the old date. Both sides come from the same field
  // through AsFloat, so an untouched value compares equal.
  if (Precos.FieldByName("Valor").AsFloat() != ECF(Tela).ValorEntrada)
    Precos.FieldByName("DataAtualizacao").SetAsDateTime(Date());
}

// The opening quantity typed while inserting is kept apart from the balance.
void GuardaQuantidade(TTelaGenerica& Tela) {
  // Runs whenever the balance field changes. In insertion the typed number goes to
  // QuantidadeInicial, which OnCalcFields writes back at each recalculation and
  // LancaEstoqueInicialECF later turns into a stock entry.
  if (Tela.DataSet().State() == TDataSetState::dsInsert)
    ECF(Tela).QuantidadeInicial = R::Campo(Tela, "CalcSaldoEstoque").AsFloat();
}

// The rate only for the situations that have one.
void MudaSituacaoIcms(TTelaGenerica& Tela) {
  // The change event also fires while records are merely shown. Without this test, browsing would
  // try to write the rate.
  if (!R::Editando(Tela)) return;
  const int Situacao = R::Campo(Tela, "FK_SituacaoTributariaIcms").AsInteger();
  // Keys 1 to 4 and 8 to 10 carry a rate. Choosing 9 enables the edit and keeps the rate, while
  // choosing 5 disables it and the rate is set to 0 below.
  const bool ComAliquota = (Situacao >= 1 && Situacao <= 4) || (Situacao >= 8 && Situacao <= 10);
  if (TWinControl* Aliquota = Tela.ControleDoCampo("AliquotaIcms")) Aliquota->SetEnabled(ComAliquota);
  if (!ComAliquota) R::Campo(Tela, "AliquotaIcms").SetAsFloat(0);
}

// The form offers a single unit, the stock unit. Purchase and sale units are overwritten with it
// each time the combo is left during an edit, even if they differed before.
void SaiDaUnidade(TTelaGenerica& Tela) {
  if (!R::Editando(Tela)) return;
  for (const char* Nome : {"FK_UnidadeCompra", "FK_UnidadeSaida"})
    R::Campo(Tela, Nome).SetValue(R::Campo(Tela, "FK_UnidadeEstoque").Value());
}

// The short description is the product's description.
void SaiDaDescricaoReduzida(TTelaGenerica& Tela) {
  if (!R::Editando(Tela)) return;
  // The form has no edit for Descricao, so it follows the short description here. The copy comes
  // before the shared handler so that the handler finds both fields already equal.
  R::Campo(Tela, "Descricao").SetAsString(R::Campo(Tela, "DescricaoAlternativa").AsString());
  R::SaiDaDescricaoReduzida(Tela);
}

// A final-level code opens the panel; a family's leaves only its own fields.
void SaiDoCodigo(TTelaGenerica& Tela) {
  // ConfereCodigo runs just while editing, and a refused code leaves the enabled state of the
  // panel untouched.
  if (!R::Editando(Tela) || !R::ConfereCodigo(Tela)) return;
  const bool Final = CodigoFinal(Tela);
  // Applied to the direct children of the panel. Group boxes and labels are left out, so the grid
  // and stock groups keep their own state.
  for (TControl* C : Tela.PanelDados().Controls())
    if (!dynamic_cast<TGroupBox*>(C) && !dynamic_cast<TLabel*>(C)) C->SetEnabled(Final);
  // For "01.02." the loop above has disabled the whole row of edits, and these six are switched on
  // again. For "01.02.003" the loop has already enabled them all.
  if (!Final)
    for (const char* Nome : {"CodigoProduto", "DescricaoAlternativa", "DataCadastro", "CodigoBarra", "Referencia",
                             "FK_UnidadeEstoque"})
      if (TWinControl* C = Tela.ControleDoCampo(Nome)) C->SetEnabled(true);
  // Runs for families and final codes alike, whereas the bar code is built from the code for a
  // final product alone.
  R::AtualizaGradesDoProduto(Tela, "CodigoProduto");
  if (Final) R::MontaCodigoBarrasDoCodigo(Tela);
}

// Leaving a changed NCM: the automatic CEST search (no tax data offered).
void SaiDaClassificacaoFiscal(TTelaGenerica& Tela) {
  TTelaProduto& T = ECF(Tela);
  const int Classificacao = R::Campo(Tela, "FK_ClassificacaoFiscalIPI").AsInteger();
  // Leaving the combo without a change ends here, so passing through it with the keyboard starts
  // no search.
  if (!R::Editando(Tela) || Classificacao == T.ClassificacaoEntrada) return;
  // The new value is remembered before the search, so leaving the field a second time with the
  // same classification does not search again.
  T.ClassificacaoEntrada = Classificacao;
  R::BuscaCEST(Tela, true);
}

// Cost, margin and NCM required as the store sets.
void ExigePelaConfiguracao(TTelaGenerica& Tela) {
  // Just the exact text "S" makes a field required. An empty setting or another value leaves it
  // optional.
  const auto Exige = [](const char* Ajuste) { return CampoConfiguracaoLoja(Ajuste).AsString() == "S"; };
  for (const auto& [Nome, Ajuste] : {std::pair{"DbENPrecoCusto", "ObrigatorioPrecoCustoProd"},
                                     std::pair{"DBENMargemLucro", "ObrigatorioMarkupProduto"}})
    if (auto* Edit = dynamic_cast<TKvDbEditNum*>(Tela.FindComponent(Nome))) Edit->Kovra()->SetObrigatorio(Exige(Ajuste));
  if (auto* NCM = dynamic_cast<TKvDbLookupComboBox*>(Tela.FindComponent("DbLCBClassFiscal")))
    NCM->Kovra()->SetObrigatorio(Exige("ObrigatorioNCMProduto"));
}

// Runs before the product is posted. The order matters: GravaGradeECF creates or edits the item
// whose key LancaEstoqueInicialECF then stores in the stock entry.
void AntesDeGravar(TTelaGenerica& Tela) {
  TCadProdutosECF& T = ECF(Tela);
  // A family code ending in a dot is not a sellable item, so no item row, attributes or
  // composition are written for it.
  if (CodigoFinal(Tela)) T.GravaGradeECF();
  T.LancaEstoqueInicialECF();
  TKvClientDataSet& Grupos = Linha(Tela, "GrupoPorProduto");
  // The group row comes into being when its combo is used. If no group is chosen in the end, the
  // row is removed, so no link to group 0 is saved.
  if (!Grupos.IsEmpty() && Grupos.FieldByName("FK_GrupoProdutos").AsInteger() == 0) Grupos.Delete();
  TKvClientDataSet& Precos = Linha(Tela, "PrecoVenda");
  // A row without a price is not saved. Margin and commission live in the same row and go with it.
  if (!Precos.IsEmpty() && Precos.FieldByName("Valor").AsFloat() == 0) Precos.Delete();
}

// After a saved insertion, the product's row in the label list.
void GravouProduto(TCadProdutosECF& T, bool Inseriu) {
  // Edits of existing products add no label row, and neither does a family, which has no item to
  // print.
  if (!Inseriu || T.cdsGradeProduto.IsEmpty()) return;
  // The list must already exist in memory; the constructor's OnShow creates it. Rows pile up over
  // successive insertions until the screen is shown again. Under the default rounding mode a
  // quantity of 2.5 asks for 2 labels and 3.5 for 4.
  TKvClientDataSet& E = T.cdsImpressaoEtiquetas;
  E.Append();
  E.FieldByName("CalcFK_GradeProduto").SetAsInteger(T.cdsGradeProduto.FieldByName("Pk").AsInteger());
  // Halves go to the even number.
  E.FieldByName("CalcQtdeEtiquetas").SetAsInteger(static_cast<int>(std::nearbyint(T.QuantidadeInicial)));
  E.FieldByName("CalcCodigoProduto").SetAsString(T.DataSet().FieldByName("CodigoProduto").AsString());
  E.FieldByName("CalcDescricaoProduto").SetAsString(T.DataSet().FieldByName("Descricao").AsString());
  E.Post();
}

// The prefilled insertion: the full form's item values, the origin and the
// situation as given, no supplier.
void PreenchePeloItem(TTelaGenerica& Tela) {
  TCadProdutosECF& T = ECF(Tela);
  // Cleared before the shared filling routine runs, since that routine takes its values from
  // ItemPreenchido.
  T.ItemPreenchido.Fornecedor = 0;
  R::PreencheProdutoPeloItem(Tela);
  // If the screen is not inserting after the filling, there is no new row to write the short
  // description into.
  if (Tela.DataSet().State() != TDataSetState::dsInsert) return;
  // Set after the shared filling so that this value stays, cut to the 60 the field is declared
  // with.
  R::Campo(Tela, "DescricaoAlternativa").SetAsString(Utf8::Copia(T.ItemPreenchido.Descricao, 0, 60));
}

}  // namespace

// The event table ties handlers to controls and datasets by name, and other code finds the same
// controls with FindComponent, so renaming a Nome means changing each of those places. "Linha"
// sends a field to a nested row instead of the product record. The extern keyword gives the
// constant external linkage, which a const at namespace scope would not have by default.
extern const DefinicaoTela CadProdutosECF{
    .Classe = "TCadProdutosECF",
    .Caption = "Produtos",
    .Rotina = "AbreCadProdutosECF",
    .Argumentos = "chave, RetornaGrade",
    .Modulo = "DMCadProdutos",
    .Provedor = "dspCadProdutos",
    .DataSet = "cdsProdutos",
    .Barra = {.Nome = "TBarProdutos",
              .Tabela = "PRODUTOS",
              .Generator = "G_PRODUTOS",
              .CampoChave = "CodigoProduto",
              .RotinaImpressao = "AbreSelRelProdutos",
              .CamposPesquisa = "CODIGOPRODUTO|Código Produto;CODIGOBARRA|Código de Barra;DESCRICAO|Descrição;"
                                "REFERENCIA|Referência;PrecoVenda1|Preço de Venda;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "CodigoProduto", .Caption = "Código", .Nome = "DbECCodigoProduto", .Tamanho = 60,
                .TamanhoDigitado = 20},
               {.Campo = "DescricaoAlternativa", .Caption = "Descrição Reduzida", .Nome = "DbECDescricaoReduzida",
                .Tamanho = 60, .Obrigatorio = true},
               {.Campo = "CodigoBarra", .Caption = "Código Barra", .Tipo = TTipoCampo::Numero,
                .Nome = "DbENCodigoBarra", .Digitos = 18},
               {.Campo = "FK_TipoCodigoBarras", .Caption = "Tipo Cód.Barras", .Tipo = TTipoCampo::Lookup,
                .Nome = "DbLCBTipoCodigoBarras", .Obrigatorio = true, .Lookup = "TipoCodigoBarras", .MesmaLinha = true},
               {.Campo = "Referencia", .Caption = "Referência", .Nome = "DbECReferencia", .Tamanho = 20,
                .Maiusculas = true},
               {.Campo = "Ativo", .Caption = "Ativo", .Tipo = TTipoCampo::SimNao, .Nome = "DBCAtivo", .MesmaLinha = true},
               {.Campo = "DataCadastro", .Caption = "Cadastro", .Tipo = TTipoCampo::Data, .Nome = "DbEDDataCadastro",
                .MesmaLinha = true},
               {.Campo = "FK_GrupoProdutos", .Caption = "Grupo", .Tipo = TTipoCampo::Lookup,
                .Nome = "DbLCBGrupoProdutos", .Lookup = "GrupoProdutos", .Linha = "GrupoPorProduto"},
               {.Campo = "FK_Marcas", .Caption = "Marca", .Tipo = TTipoCampo::Lookup, .Nome = "DBLCBMarcas",
                .Lookup = "Marcas"},
               {.Campo = "FK_UnidadeEstoque", .Caption = "Unidade Medida Estoque", .Tipo = TTipoCampo::Lookup,
                .Nome = "DbLCBUnidadeFisicaEstoque", .Obrigatorio = true, .Lookup = "UnidadeMedida"},
               {.Campo = "PrecoCusto", .Caption = "Preço de Custo", .Tipo = TTipoCampo::Numero,
                .Nome = "DbENPrecoCusto", .Picture = "999.999.999,99"},
               {.Campo = "MargemLucro", .Caption = "Margem Lucro", .Tipo = TTipoCampo::Numero,
                .Nome = "DBENMargemLucro", .Picture = "999,99", .Linha = "PrecoVenda"},
               {.Campo = "Valor", .Caption = "Preço de Venda", .Tipo = TTipoCampo::Numero, .Nome = "DbENValorVenda",
                .Picture = "999.999.999.999,99", .MesmaLinha = true, .Linha = "PrecoVenda"},
               {.Campo = "PercentualComissao", .Caption = "% Comissão", .Tipo = TTipoCampo::Numero,
                .Nome = "DbENPercentualComissao", .Picture = "999,9999", .MesmaLinha = true, .Linha = "PrecoVenda"},
               {.Campo = "PrecoPromocional", .Caption = "Preço Promocional", .Tipo = TTipoCampo::Numero,
                .Nome = "DBENPrecoPromocional", .Picture = "999.999.999.999,99"},
               {.Campo = "InicioPromocao", .Caption = "Ínicio", .Tipo = TTipoCampo::Data, .Nome = "DBEDInicioPromocao",
                .MesmaLinha = true},
               {.Campo = "TerminoPromocao", .Caption = "Término", .Tipo = TTipoCampo::Data,
                .Nome = "DBEDTerminoPromocao", .MesmaLinha = true},
               {.Campo = "FK_SituacaoTributariaIcms", .Caption = "Situação Tributária do ICMS",
                .Tipo = TTipoCampo::Lookup, .Nome = "DBLCBSituacaoTributariaIcms", .Obrigatorio = true,
                .Lookup = "SituacaoTributariaIcms"},
               {.Campo = "AliquotaIcms", .Caption = "Alíq.Icms", .Tipo = TTipoCampo::Numero, .Nome = "DbENAliquotaICMS",
                .Picture = "999,99", .MesmaLinha = true},
               {.Campo = "FK_ClassificacaoFiscalIPI", .Caption = "Classificação Fiscal", .Tipo = TTipoCampo::Lookup,
                .Nome = "DbLCBClassFiscal", .Lookup = "ClassificacoesFiscais"},
               {.Campo = "CEST", .Caption = "CEST", .Nome = "DBLCBCEST", .Tamanho = 9, .Picture = "99.999.99",
                .MesmaLinha = true}},
    // The grid-type rows and the stock balance row exist only where the store uses them.
    .Grupos = {{.Nome = "GbAtributosGrade",
                .Caption = "Grade",
                .Campos = {{.Campo = "CalcAtributoGrade1", .Caption = "Tipo Grade 1", .Tipo = TTipoCampo::Lookup,
                            .Nome = "DBLCBAtributoGrade1", .Lookup = "AtributosTipoGradeReduzida",
                            .Visivel = [] { return TemDescricaoGrade("DescricaoTipoGrade1"); }},
                           {.Campo = "CalcAtributoGrade2", .Caption = "Tipo Grade 2", .Tipo = TTipoCampo::Lookup,
                            .Nome = "DBLCBAtributoGrade2", .Lookup = "AtributosTipoGradeReduzida",
                            .Visivel = [] { return TemDescricaoGrade("DescricaoTipoGrade2"); }}},
                .Visivel = [] { return TemDescricaoGrade("DescricaoTipoGrade1") || TemDescricaoGrade("DescricaoTipoGrade2"); }},
               {.Nome = "GbSaldoEstoque",
                .Caption = "Estoque",
                .Campos = {{.Campo = "CalcSaldoEstoque", .Caption = "Saldo de Estoque", .Tipo = TTipoCampo::Numero,
                            .Nome = "DBENSaldoEstoque", .Picture = "999.999.999,9999"}},
                .Visivel = [] { return Configuracao("FK_OpFisicaEstoqueEntrada") != 0; }}},
    .Linhas = {{.Nome = "GrupoPorProduto", .DataSet = "cdsGrupoPorProduto", .CampoAninhado = "QGrupoPorProduto",
                .CriaAoDigitar = true},
               {.Nome = "PrecoVenda", .DataSet = "cdsPrecoVenda", .CampoAninhado = "QPrecoVenda",
                .CriaAoDigitar = true}},
    .Botoes = {{"BtnDuplicaProduto", "Duplica Produto"},
               {"BtnEtiquetas", "Eti&quetas"},
               {"BtnMovimentoEstoque", "Movimento Estoque"}},
    .Eventos = {{"cdsProdutos", "BeforeOpen", R::AtribuiParametros},
                {"cdsProdutos", "AfterInsert", R::AplicaPadroes},
                {"TCadProdutosECF", "OnShow", R::AplicaConfiguracoes},
                {"TCadProdutosECF", "OnShow", MostraTiposGrade},
                {"TCadProdutosECF", "OnShow", AplicaDecimais},
                {"TCadProdutosECF", "OnShow", ExigePelaConfiguracao},
                {"DbENCodigoBarra", "OnExit", R::SaiDoCodigoBarras},
                {"DbLCBTipoCodigoBarras", "OnExit", R::SaiDoTipoCodigoBarras},
                {"DbLCBClassFiscal", "OnEnter", R::EntraNaClassificacaoFiscal},
                {"DbLCBClassFiscal", "OnExit", SaiDaClassificacaoFiscal},
                {"DbECCodigoProduto", "OnExit", SaiDoCodigo},
                {"DbECDescricaoReduzida", "OnExit", SaiDaDescricaoReduzida},
                {"DbECReferencia", "OnExit", R::ConfereReferencia},
                {"DbLCBUnidadeFisicaEstoque", "OnExit", SaiDaUnidade},
                {"DBCAtivo", "OnClick", R::AplicaAtivo},
                {"DbENPrecoCusto", "OnExit", SaiDoCustoOuMargem},
                {"DbENValorVenda", "OnEnter", EntraNoPreco},
                {"DbENValorVenda", "OnExit", SaiDoPreco},
                {"DbENPercentualComissao", "OnEnter", EntraNoPreco},
                {"DBENMargemLucro", "OnExit", SaiDoCustoOuMargem},
                {"cdsPrecoVenda", "AfterInsert", NovoPreco},
                {"cdsProdutos", "AfterScroll", MostraPrimeiroPreco},
                {"cdsProdutos", "CalcSaldoEstoque.OnChange", GuardaQuantidade},
                {"cdsProdutos", "FK_SituacaoTributariaIcms.OnChange", MudaSituacaoIcms},
                {"BtnGrava", "BeforePost", AntesDeGravar},
                {"BtnDuplicaProduto", "OnClick", R::DuplicaProduto},
                {"BtnEtiquetas", "OnClick", [](TTelaGenerica& T) { ECF(T).Etiquetas(); }},
                {"BtnMovimentoEstoque", "OnClick", R::MovimentoEstoque}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadProdutosECF(Dono); },
    .Abertura = [](TComponent* Dono, const std::vector<int>& Valores) {
      // The values follow the order in Argumentos. An empty list opens with key 0 and returns the
      // product, {15} opens product 15 the same way, and {15, 1} opens it and returns its item
      // instead. Both sizes are tested before indexing.
      return AbreCadProdutosECF(Dono, Valores.empty() ? 0 : Valores[0], Valores.size() > 1 && Valores[1] != 0);
    },
};

// Connects the extra datasets, creates the calculated fields and then wraps the base screen's
// handlers. Each wrapper copies the earlier handler before replacing it; without the copy the base
// behaviour would be lost.
TCadProdutosECF::TCadProdutosECF(TComponent* Dono) : TTelaProduto(Dono, CadProdutosECF) {
  cdsLctoEstoque.RemoteServer = &Modulo();
  cdsLctoEstoque.ProviderName = "dspCadLctoEstoque";
  // The entry's key is given by the database.
  cdsLctoEstoque.AfterOpen = [](TClientDataSet& D) { D.FieldByName("PK").Required = false; };
  // Without a client module the parent connection stays unset, and the rest of the screen is still
  // built.
  if (TDMClient* Cliente = DMClient()) ShCPrcedures.ParentConnection = &Cliente->SCGeralLoja;
  ShCPrcedures.ChildName = "DMProcedures";
  cdsSaldoEstoqueProduto.RemoteServer = &ShCPrcedures;
  cdsSaldoEstoqueProduto.ProviderName = "dspSaldoEstoqueProduto";
  // Fills the parameters that do not depend on the item: default stock, company, today's date and
  // the two "N" options. SaldoDoItem supplies the item itself and must have the parameters fetched
  // before the dataset opens.
  cdsSaldoEstoqueProduto.BeforeOpen = [this](TClientDataSet& D) {
    TParams& P = D.Params;
    P.ParamByName("FK_ESTOQUE").Value = TValor::Inteiro32(Configuracao("FK_EstoquePadrao"));
    P.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    P.ParamByName("DATALANCAMENTO").Value = TValor::Data(Date());
    P.ParamByName("EMPENHADO").Value = TValor::Texto("N");
    P.ParamByName("CONSOLIDAGRUPO").Value = TValor::Texto("N");
  };
  // These fields define an in-memory list with no provider, so they must exist before
  // CreateDataSet is called in OnShow.
  cdsImpressaoEtiquetas.CriaCampo("CalcFK_GradeProduto", TFieldType::ftInteger, TFieldKind::fkData);
  cdsImpressaoEtiquetas.CriaCampo("CalcQtdeEtiquetas", TFieldType::ftInteger, TFieldKind::fkData);
  cdsImpressaoEtiquetas.CriaCampo("CalcCodigoProduto", TFieldType::ftString, TFieldKind::fkData, 60);
  cdsImpressaoEtiquetas.CriaCampo("CalcDescricaoProduto", TFieldType::ftString, TFieldKind::fkData, 500);

  // Internally calculated fields are stored with the client dataset's row, which lets the combos
  // and the balance edit write to them.
  for (const char* Nome : {"CalcAtributoGrade1", "CalcAtributoGrade2"})
    DataSet().CriaCampo(Nome, TFieldType::ftInteger, TFieldKind::fkInternalCalc);
  DataSet().CriaCampo("CalcSaldoEstoque", TFieldType::ftFloat, TFieldKind::fkInternalCalc);
  // The record's own values are read as it comes from the server; while
  // the toolbar edits, the values typed stay (an insertion's quantity in a
  // value of its own).
  DataSet().OnCalcFields = [this](TClientDataSet& D) {
    // Mode 0 is consultation and mode 1 insertion. Recalculation happens repeatedly during an
    // edit, and without this early return it would replace the attributes just chosen with those
    // in the database.
    if (const int Modo = Barra().Modo(); Modo != 0) {
      // Puts the typed opening quantity back, since a new product has no balance to read from the
      // server.
      if (Modo == 1) D.FieldByName("CalcSaldoEstoque").SetAsFloat(QuantidadeInicial);
      return;
    }
    // In consultation each calculated record can cost up to four queries: one per configured grid
    // type, one for the item and one for its balance.
    const int Produto = D.FieldByName("Pk").AsInteger();
    D.FieldByName("CalcAtributoGrade1").SetAsInteger(AtributoDaGrade(Produto, Configuracao("FK_TipoGrade1")));
    D.FieldByName("CalcAtributoGrade2").SetAsInteger(AtributoDaGrade(Produto, Configuracao("FK_TipoGrade2")));
    D.FieldByName("CalcSaldoEstoque").SetAsFloat(SaldoDoItem(ItemDoProduto(Produto)));
  };

  // No default price table: no insertion.
  TControl* Inclue = Barra().BotaoInclue();
  // Taken before the assignment below, so the original insertion can still be called from the new
  // handler.
  auto Inclui = Inclue->OnClick;
  Inclue->OnClick = [this, Inclui](TComponent* Sender) {
    // RecriaComposicaoGradeECF copies its rows into this dataset when it is open.
    cdsComposicaoGradeProdutoAux.Reabre();
    if (Configuracao("FK_TabelaPrecoVenda1") == 0) {
      Mensagem("Tabela de Preço default não definida.", 1);
      return;
    }
    // Forgets the quantity of an earlier insertion. It must precede the original handler, because
    // OnCalcFields shows this value as soon as the new row exists.
    QuantidadeInicial = 0;
    // Reopened for each insertion so that no entry of an earlier product is left in it.
    // LancaEstoqueInicialECF does nothing while it is closed.
    if (cdsLctoEstoque.Active()) cdsLctoEstoque.Close();
    cdsLctoEstoque.Reabre();
    if (Inclui) Inclui(Sender);
  };
  // The attribute lookup has no registration of its own: the extra button
  // opens the grid type's, whose answer (a grid type) the combo does not
  // take; it keeps its attribute, read again with what was changed there.
  for (const TLinhaTipoGrade& G : LinhasTiposGrade) {
    auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(FindComponent(G.Combo));
    // As in MostraTiposGrade, a combo that is not on the screen is passed over.
    if (!Combo) continue;
    Combo->ListFieldDisplay = "Descr.Reduzida;Descrição;";
    Combo->AtribuiBotaoAdicional(true);
    // Tipo is copied into the handler, because the loop variable G is gone when the button is
    // clicked. The setting is read at the click, so the key is the current one.
    Combo->OnClickBtnAdicional = [this, Combo, Tipo = G.Tipo](TComponent*, int& Chave) {
      AbreRotinaNomeada("AbreCadTiposGrade", this, Configuracao(Tipo));
      Chave = 0;
      Combo->AtualizaExibicao();
    };
  }
  BtnDigitoCodigoBarra = BotaoDigito("SBDigitoCodigoBarras", "CodigoBarra", "FK_TipoCodigoBarras");
  BtnBuscaCEST = BotaoAoLado("CEST", "BtnBuscaCEST", "...", "Busca CEST");
  // The button passes false where SaiDaClassificacaoFiscal passes true: this search is asked for
  // by the user, the other is automatic.
  BtnBuscaCEST->OnClick = [this](TComponent*) { R::BuscaCEST(*this, false); };
  auto Edicao = Barra().OnAfterModoEdicao;
  Barra().OnAfterModoEdicao = [this, Edicao](TComponent* Sender) {
    // The original handler goes first, so the enabled states set below are the ones that remain.
    if (Edicao) Edicao(Sender);
    R::HabilitaBotoesBarras(*this);
    BtnBuscaCEST->SetEnabled(true);
    // The balance can be typed just during insertion, where it means the opening quantity. For an
    // existing product it is a figure read from stock.
    if (TWinControl* Saldo = ControleDoCampo("CalcSaldoEstoque")) Saldo->SetEnabled(Barra().Modo() == 1);
    // These buttons work on the product on screen, so they stay off until the edit ends;
    // OnAfterModoConsulta turns them on again.
    for (const char* Nome : {"BtnDuplicaProduto", "BtnEtiquetas", "BtnMovimentoEstoque"})
      if (auto* B = dynamic_cast<TControl*>(FindComponent(Nome))) B->SetEnabled(false);
  };
  auto Consulta = Barra().OnAfterModoConsulta;
  Barra().OnAfterModoConsulta = [this, Consulta](TComponent* Sender) {
    if (Consulta) Consulta(Sender);
    // Mirrors the edit-mode handler. A control switched in one of the two must be switched back in
    // the other.
    R::HabilitaBotoesBarras(*this);
    BtnBuscaCEST->SetEnabled(false);
    if (TWinControl* Saldo = ControleDoCampo("CalcSaldoEstoque")) Saldo->SetEnabled(false);
    for (const char* Nome : {"BtnDuplicaProduto", "BtnEtiquetas", "BtnMovimentoEstoque"})
      if (auto* B = dynamic_cast<TControl*>(FindComponent(Nome))) B->SetEnabled(true);
  };
  // The cast is to a reference and throws if the toolbar's save button is of another class, which
  // would stop the screen from being built.
  auto& Grava = dynamic_cast<TBtnGrava&>(*Barra().BotaoGrava());
  // Hands the save button the stock-entry dataset, which LancaEstoqueInicialECF fills from
  // AntesDeGravar. The pointer is to a member of this screen.
  Grava.GravadosJuntos.push_back(&cdsLctoEstoque);
  // Before the base's answer of a prefilled screen, which closes it.
  auto Gravou = Grava.OnAfterClick;
  Grava.OnAfterClick = [this, Gravou](TComponent* Sender) {
    // The mode is read here, ahead of the base handler, while it still tells whether this save was
    // an insertion.
    GravouProduto(*this, Barra().Modo() == 1);
    // Closing drops the entry already dealt with, so a later edit of a product finds the dataset
    // inactive and posts no opening stock.
    if (cdsLctoEstoque.Active()) cdsLctoEstoque.Close();
    if (Gravou) Gravou(Sender);
  };
  auto MostraPreenchido = OnShow;
  OnShow = [this, MostraPreenchido](TComponent* Sender) {
    if (MostraPreenchido) MostraPreenchido(Sender);
    // The label list starts empty each time the screen is shown. It is ready before the prefilled
    // insertion begins, since GravouProduto appends to it after a save.
    cdsImpressaoEtiquetas.Close();
    cdsImpressaoEtiquetas.CreateDataSet();
    // Preenchido has to be set before the screen is shown, as CadastraProdutoECFDoItemXML does.
    if (Preenchido) PreenchePeloItem(*this);
  };
}

// Returns the first attribute the query gives for the product and grid type. 0 stands both for a
// type the store does not use, answered without a query, and for a product with no attribute of
// that type.
int TCadProdutosECF::AtributoDaGrade(int Produto, int TipoGrade) {
  if (TipoGrade == 0) return 0;
  auto Q = ConsultaTela("Produtos.PrimeiroAtributoGradePossivel");
  Q->Params.ParamByName("PRODUTO").Value = TValor::Inteiro32(Produto);
  Q->Params.ParamByName("TIPO").Value = TValor::Inteiro32(TipoGrade);
  Q->Abre();
  return Q->IsEmpty() ? 0 : Q->Fields(0).AsInteger();
}

// Returns the key of the product's first item, or 0 when it has none, as with a family code.
// SaldoDoItem and the callers of AbreCadProdutosECF receive that 0.
int TCadProdutosECF::ItemDoProduto(int Produto) {
  auto Q = ConsultaTela("Produtos.PrimeiraGrade");
  Q->Params.ParamByName("PRODUTO").Value = TValor::Inteiro32(Produto);
  Q->Abre();
  return Q->IsEmpty() ? 0 : Q->Fields(0).AsInteger();
}

double TCadProdutosECF::SaldoDoItem(int Item) {
  // A product without an item has no stock to ask for, so the server is not called.
  if (Item == 0) return 0;
  // The parameter list comes from the server and is fetched once; ParamByName needs it here and in
  // the BeforeOpen handler.
  if (cdsSaldoEstoqueProduto.Params.Count() == 0) cdsSaldoEstoqueProduto.FetchParams();
  // An open dataset would keep the previous item's balance, so it is closed before the item
  // changes and then opened again.
  cdsSaldoEstoqueProduto.Close();
  cdsSaldoEstoqueProduto.Params.ParamByName("FK_GRADEPRODUTO").Value = TValor::Inteiro32(Item);
  cdsSaldoEstoqueProduto.Abre();
  return cdsSaldoEstoqueProduto.IsEmpty() ? 0 : cdsSaldoEstoqueProduto.FieldByName("SaldoEstoque").AsFloat();
}

// Keeps the product's first item in step with the product. It runs before the save and leaves the
// item row current, because RecriaComposicaoGradeECF and LancaEstoqueInicialECF both read its key.
void TCadProdutosECF::GravaGradeECF() {
  if (cdsGradeProduto.IsEmpty()) {
    cdsGradeProduto.Append();
    cdsGradeProduto.FieldByName("Pk").SetAsInteger(LeGenerator("G_GRADEPRODUTO"));
  } else {
    // An existing item keeps its key, so records referring to it stay valid. Just the first one is
    // updated.
    cdsGradeProduto.First();
    cdsGradeProduto.Edit();
  }
  cdsGradeProduto.FieldByName("FK_Produtos").SetAsInteger(DataSet().Pk());
  // Copied by name, so these five fields must exist in both datasets. SetValue passes the value as
  // it is, without a conversion through text.
  for (const char* Nome : {"CodigoProduto", "CodigoBarra", "Descricao", "DescricaoAlternativa", "Referencia"})
    cdsGradeProduto.FieldByName(Nome).SetValue(DataSet().FieldByName(Nome).Value());
  cdsGradeProduto.Post();
  // Attributes are settled for both types before the composition is rebuilt, because the rebuild
  // reads the attribute keys assigned here.
  GravaAtributoGradeECF(Configuracao("FK_TipoGrade1"), DataSet().FieldByName("CalcAtributoGrade1").AsInteger());
  GravaAtributoGradeECF(Configuracao("FK_TipoGrade2"), DataSet().FieldByName("CalcAtributoGrade2").AsInteger());
  RecriaComposicaoGradeECF();
}

// Stores one chosen attribute for one grid type. With attribute 12 recorded, choosing 30 rewrites
// that row, choosing 0 deletes it, and if the type has no row yet, 30 creates both the type row
// and its attribute. Attribute 0 on a type without a row changes nothing.
void TCadProdutosECF::GravaAtributoGradeECF(int TipoGrade, int Atributo) {
  if (TipoGrade == 0) return;
  TKvClientDataSet Grades, Atributos;
  // The local datasets are views of tables nested in the product's record, so what is posted here
  // becomes part of that record.
  Grades.SetDataSetField(&DataSet().FieldByName("QGradesPossiveis"));
  // Locate also positions Grades on the type found, and the attribute table bound next belongs to
  // that row.
  if (Grades.Locate("FK_TiposGrade", {TValor::Inteiro32(TipoGrade)}, 0)) {
    Atributos.SetDataSetField(&Grades.FieldByName("QAtributosPossiveis"));
    Atributos.First();
    if (Atributos.IsEmpty()) {
      if (Atributo == 0) return;
      Atributos.Append();
    } else if (Atributo == 0) {
      // Removes the attribute and ends here. The type row stays, and a later choice reuses it
      // through the branch above.
      return Atributos.Delete();
    } else {
      Atributos.Edit();
    }
  } else {
    if (Atributo == 0) return;
    Grades.Append();
    Grades.FieldByName("Pk").SetAsInteger(LeGenerator("G_GradesPossiveisProduto"));
    Grades.FieldByName("FK_Produto").SetAsInteger(DataSet().Pk());
    Grades.FieldByName("FK_TiposGrade").SetAsInteger(TipoGrade);
    // The type row is posted before its nested attributes are bound, so the attribute row below
    // has a finished parent to hang from.
    Grades.Post();
    Atributos.SetDataSetField(&Grades.FieldByName("QAtributosPossiveis"));
    Atributos.Append();
  }
  // The key is new even when an existing attribute row is edited. Links by the old key would then
  // dangle, which is why the composition is rebuilt after each call pair in GravaGradeECF.
  Atributos.FieldByName("Pk").SetAsInteger(LeGenerator("G_AtributosGradePossiveis"));
  Atributos.FieldByName("FK_AtributosTiposGrade").SetAsInteger(Atributo);
  Atributos.FieldByName("FK_GradesPossiveisProduto").SetAsInteger(Grades.FieldByName("Pk").AsInteger());
  Atributos.Post();
}

// Empties the composition and writes one row per attribute of each grid type, linked to the
// current item. Rebuilding whole avoids matching old links to attribute keys that have just
// changed. With two types holding one attribute each, the result is two rows.
void TCadProdutosECF::RecriaComposicaoGradeECF() {
  while (!cdsComposicaoGradeProduto.IsEmpty()) cdsComposicaoGradeProduto.Delete();
  // The auxiliary copy is optional: it is emptied and refilled when open and ignored when closed.
  if (cdsComposicaoGradeProdutoAux.Active())
    while (!cdsComposicaoGradeProdutoAux.IsEmpty()) cdsComposicaoGradeProdutoAux.Delete();
  TKvClientDataSet Grades, Atributos;
  Grades.SetDataSetField(&DataSet().FieldByName("QGradesPossiveis"));
  for (Grades.First(); !Grades.Eof(); Grades.Next()) {
    // Bound again for each type, so the inner loop walks the attributes of the current one.
    Atributos.SetDataSetField(&Grades.FieldByName("QAtributosPossiveis"));
    for (Atributos.First(); !Atributos.Eof(); Atributos.Next()) {
      // Taken once and used in both datasets, so a row and its copy share the same key.
      const int Pk = LeGenerator("G_ComposicaoGradeProduto");
      const int Atributo = Atributos.FieldByName("Pk").AsInteger();
      cdsComposicaoGradeProduto.Append();
      cdsComposicaoGradeProduto.FieldByName("Pk").SetAsInteger(Pk);
      cdsComposicaoGradeProduto.FieldByName("FK_GradeProduto").SetAsInteger(
          cdsGradeProduto.FieldByName("Pk").AsInteger());
      cdsComposicaoGradeProduto.FieldByName("FK_AtributosGradePossiveisProdu").SetAsInteger(Atributo);
      cdsComposicaoGradeProduto.Post();
      // Skips just the copy. The main row has already been posted at this point.
      if (!cdsComposicaoGradeProdutoAux.Active()) continue;
      cdsComposicaoGradeProdutoAux.Append();
      cdsComposicaoGradeProdutoAux.FieldByName("Pk").SetAsInteger(Pk);
      cdsComposicaoGradeProdutoAux.FieldByName("FK_AtributosGradePossiveisProdu").SetAsInteger(Atributo);
      cdsComposicaoGradeProdutoAux.Post();
    }
  }
}

// Posts the opening quantity of a new product as a stock entry. It needs the item written by
// GravaGradeECF, an open entry dataset and a configured entry operation.
void TCadProdutosECF::LancaEstoqueInicialECF() {
  const int Operacao = Configuracao("FK_OpFisicaEstoqueEntrada");
  // Outside insertion nothing is posted, so editing a product does not repeat its opening stock.
  if (!cdsLctoEstoque.Active() || Barra().Modo() != 1) return;
  // A save tried again posts the opening quantity anew.
  cdsLctoEstoque.CancelUpdates();
  // Tested after the pending entry is cancelled: if a first try had 10 and the user then typed 0,
  // the entry of 10 is gone and no new one is made.
  if (QuantidadeInicial == 0 || Operacao == 0) return;
  const TDecimal Custo = DataSet().FieldByName("PrecoCusto").AsBCD();
  cdsLctoEstoque.Append();
  cdsLctoEstoque.FieldByName("FK_Empresas").SetAsInteger(KvAmbiente().PkEmpresa());
  cdsLctoEstoque.FieldByName("FK_GradeProdutos").SetAsInteger(cdsGradeProduto.FieldByName("Pk").AsInteger());
  cdsLctoEstoque.FieldByName("FK_OpFisicaEstoque").SetAsInteger(Operacao);
  cdsLctoEstoque.FieldByName("FK_UnidadeMedida").SetAsInteger(DataSet().FieldByName("FK_UnidadeEstoque").AsInteger());
  // The entry carries the product's registration date, which the user can change, and not
  // necessarily today's.
  cdsLctoEstoque.FieldByName("DataLancamento").SetValue(DataSet().FieldByName("DataCadastro").Value());
  // Each value at its column's decimals; the total exact, rounded once.
  TField& Quantidade = cdsLctoEstoque.FieldByName("Quantidade");
  TField& Unitario = cdsLctoEstoque.FieldByName("ValorUnitario");
  TField& Total = cdsLctoEstoque.FieldByName("ValorTotal");
  // The typed double becomes a decimal at the column's scale, and the total below uses this same
  // value, so quantity and total agree.
  const TDecimal Inicial = TDecimal::DeDuplo(QuantidadeInicial, Quantidade.Size());
  Quantidade.SetAsBCD(Inicial);
  Unitario.SetAsBCD(Custo.ComEscala(Unitario.Size()));
  // Uses the full cost, not the rounded unit value. With a cost of 1.2345, a quantity of 3 and two
  // decimals, the unit value is 1.23 and the total 3.70, where 1.23 times 3 would give 3.69.
  Total.SetAsBCD(TDecimal::Produto(Custo, Inicial, Total.Size()));
  cdsLctoEstoque.Post();
}

// Opens label printing with the products inserted since the screen was shown. A family code has no
// labels, so the button then does nothing.
void TCadProdutosECF::Etiquetas() {
  if (!CodigoFinal(*this)) return;
  std::vector<TRecEtiquetasCodBarra> Lista;
  // A list that is not open counts as empty, and the print screen still receives the key of the
  // current product.
  if (cdsImpressaoEtiquetas.Active())
    for (cdsImpressaoEtiquetas.First(); !cdsImpressaoEtiquetas.Eof(); cdsImpressaoEtiquetas.Next())
      Lista.push_back({.PkGradeProduto = cdsImpressaoEtiquetas.FieldByName("CalcFK_GradeProduto").AsInteger(),
                       .CodigoProduto = cdsImpressaoEtiquetas.FieldByName("CalcCodigoProduto").AsString(),
                       .DescricaoProduto = cdsImpressaoEtiquetas.FieldByName("CalcDescricaoProduto").AsString(),
                       .Quantidade = static_cast<long double>(cdsImpressaoEtiquetas.FieldByName("CalcQtdeEtiquetas").AsInteger()),
                       .Obs = {}});
  AbreSelImpEtiquetaProdutos(this, Lista, DataSet().Pk());
}

// Shows the screen modally and returns the product's key or, when RetornaGrade is set, the key of
// its first item. 0 means the screen did not open, no product came back, or the product has no
// item.
int AbreCadProdutosECF(TComponent* Dono, int Chave, bool RetornaGrade) {
  // The unique_ptr destroys the screen on each way out, so the results must be read before the
  // function returns.
  auto Tela = std::make_unique<TCadProdutosECF>(Dono);
  if (!Tela->Abre(Chave)) return 0;
  Tela->Prepara(RetornaGrade);
  ExibeModal(*Tela);
  const int Produto = Tela->Barra().PkRetorno;
  // A return key of 0 ends here, so no item is looked up for a product that was not chosen.
  if (Produto == 0 || !RetornaGrade) return Produto;
  return Tela->ItemDoProduto(Produto);
}

// Opens the same screen ready to insert a product from the values of an incoming item, and returns
// the key in ItemGravado after it closes, or 0 if the screen cannot be opened.
int CadastraProdutoECFDoItemXML(TComponent* Owner, const std::string& CodigoFornecedor, const std::string& Descricao,
                                const std::string& CodigoBarras, int Unidade, const std::string& NCM,
                                const std::string& CEST, int Origem, int SituacaoIcms, double Custo) {
  auto Tela = std::make_unique<TCadProdutosECF>(Owner);
  if (!Tela->Abre(0)) return 0;
  Tela->Prepara(true);
  // Read by the OnShow handler, so this flag and ItemPreenchido must both be set before
  // ExibeModal.
  Tela->Preenchido = true;
  // One item is registered per call and one key is returned, so insertion in series is switched
  // off.
  Tela->Barra().SetInclusaoEmLote(false);
  // Fornecedor is 0 because this form links no supplier, and PreenchePeloItem sets the same value
  // again before filling.
  Tela->ItemPreenchido = {.CodigoFornecedor = CodigoFornecedor, .Descricao = Descricao, .CodigoBarras = CodigoBarras,
                          .NCM = NCM, .CEST = CEST, .Unidade = Unidade, .Origem = Origem,
                          .SituacaoIcms = SituacaoIcms, .Fornecedor = 0, .Custo = Custo};
  ExibeModal(*Tela);
  return Tela->ItemGravado;
}
