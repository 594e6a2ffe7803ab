// The reduced product registration: the product record of the full form on
// fewer pages, one group, one supplier and one unit edited on the main page,
// the short description the only one typed. Its code, barcode, reference,
// grid, tax, characteristics, creation and save rules are the full form's.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/comum/DefinicaoTela.h"
#include "forms/comum/Escopo.h"
#include "forms/produtos/CadProdutos.h"
#include "forms/produtos/CadProdutosRegras.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Disposicao.h"
#include "platform/ui/Forms.h"
#include "regras/produtos/PrecosProduto.h"

namespace R = RegrasCadProdutos;

namespace {

// Margin, price and commission of a price table, edited as plain values.
struct TPrecoTabela {
  // Percentage typed or shown for the table. It is the margin CalculaPrecoVenda hands to
  // PrecoVendaPeloCusto together with the product's cost, and GravaPrecoTabela stores it in
  // MargemLucro.
  TKvEditNum* Margem = nullptr;
  // The value that decides whether the table has a row at all: GravaPrecoTabela removes or skips
  // the row when this reads zero, whatever margin and commission hold.
  TKvEditNum* Preco = nullptr;
  TKvEditNum* Comissao = nullptr;
  // Derived from Preco and the product's QtdeEmbalagem by AtualizaPrecosEmbalagem. It is display
  // only: GravaPrecoTabela does not read it and HabilitaPrecos does not enable it.
  TKvEditNum* Embalagem = nullptr;
};

// Adds to the full form what its field definition cannot bind: two price rows and a footer,
// created by hand in the constructor. Their edits are not tied to a dataset, so MostraPrecos and
// MostraRodape must fill them on scrolling and on mode changes, and GravaPrecoTabela must carry
// the prices back before the post. Until then a typed price exists nowhere but in its edit.
class TCadProdutosReduzido : public TCadProdutos {
public:
  explicit TCadProdutosReduzido(TComponent* Dono);

  // Tables 1 and 2 of the store's settings; the percentage by which table 2
  // follows table 1 (0: it does not).
  int Tabela1 = 0, Tabela2 = 0;
  TDecimal PercDifTabela2;
  // Index 0 belongs to Tabela1 and index 1 to Tabela2; every method taking Indice follows this.
  // The pointers are set in CriaPrecos, which the constructor runs before any event can reach
  // them.
  TPrecoTabela Precos[2];
  // Package value of the promotional price. Unlike the two sale prices, its source is the dataset
  // field PrecoPromocional, not another edit of this class.
  TKvEditNum* PrecoPromocionalEmb = nullptr;
  // The values as their edits were entered.
  double CustoEntrada = 0;
  // Shared by the margin and price edits of both rows. One value is enough because each OnEnter
  // overwrites it and the matching OnExit reads it while no other edit has been entered. It is a
  // long double so that storing what LeAsFloat gives loses no digits, which would make an
  // untouched edit look changed.
  long double EntradaPreco = 0;

  void LePercDifTabela2();
  void MostraPrecos();
  void HabilitaPrecos();
  void AtualizaPrecosEmbalagem();
  void CalculaPrecoVenda(int Indice);
  void AplicaDiferencaTabela2();
  void GravaPrecoTabela(int Indice);

  // The footer: the product's stock available for sale and its count of grid items.
  TKvEditNum* SaldoEstoque = nullptr;
  TKvEditNum* ItensGrade = nullptr;
  // Not created here: the button is declared on the TabItensGrade page of the definition and
  // looked up in CriaRodape. AplicaConfiguracoes shows either this one or the footer's.
  TButton* BtnAjustaSaldoEstoqueGrade = nullptr;
  void MostraRodape();
  // The stock buttons usable while browsing a product.
  void HabilitaBotoesEstoque(bool Habilitados);

private:
  void CriaPrecos();
  void CriaRodape();
};

// Looks the control up by its component name. The cast gives null when nothing fits, and the call
// then does nothing and reports nothing, so a name changed in the definition must be changed in
// the callers' strings as well.
void HabilitaControle(TTelaGenerica& Tela, const char* Nome, bool Habilitado) {
  if (auto* C = dynamic_cast<TControl*>(Tela.FindComponent(Nome))) C->SetEnabled(Habilitado);
}

// No insertion without the store's default price table.
void ConfereTabelaPadrao(TTelaGenerica& Tela) {
  // A key of 0 is how an unset table reads here. With a table set, the handler returns and the
  // insertion goes on; otherwise the message is shown and the button's process is interrupted.
  if (CampoConfiguracaoLoja("FK_TabelaPrecoVenda1").AsInteger() != 0) return;
  Mensagem("Tabela de Preço default não definida.", 1);
  Tela.Barra().BotaoInclue()->InterrompeProcesso();
}

// A changed short description: the full one follows it, both carried to the grid items.
void SaiDaDescricaoCurta(TTelaGenerica& Tela) {
  // DescricaoEntrada was taken by the OnEnter handler that the constructor adds to this control.
  // Leaving the edit without a change therefore keeps a full description that differs from the
  // short one.
  const std::string Reduzida = R::Campo(Tela, "DescricaoAlternativa").AsString();
  if (!R::Editando(Tela) || Reduzida == dynamic_cast<TCadProdutos&>(Tela).DescricaoEntrada) return;
  R::Campo(Tela, "Descricao").SetAsString(R::Campo(Tela, "DescricaoAlternativa").AsString());
  // Both calls come after the full description has been set, so that the grid items receive the
  // new text and not the previous one.
  R::AtualizaGradesDoProduto(Tela, "Descricao");
  R::AtualizaGradesDoProduto(Tela, "DescricaoAlternativa");
}

// The one unit is also the sales and purchase unit.
void SaiDaUnidadeReduzido(TTelaGenerica& Tela) {
  if (!R::Editando(Tela)) return;
  // Copied as a TValor rather than through AsInteger, under which an empty key reads as 0 in this
  // file's own tests; the two other unit fields thus get the same value as the stock unit.
  const TValor Unidade = R::Campo(Tela, "FK_UnidadeEstoque").Value();
  for (const char* Nome : {"FK_UnidadeSaida", "FK_UnidadeCompra"}) R::Campo(Tela, Nome).SetValue(Unidade);
}

// Runs a query on each call, so repeated use costs a round trip each time. A key with no unit, 0
// included, gives an empty code instead of an error.
std::string CodigoUnidade(int Pk) {
  auto Q = ConsultaTela("Produtos.CodigoDaUnidade");
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Pk);
  Q->Abre();
  return Q->IsEmpty() ? std::string() : Utf8::Apara(Q->FieldByName("CODIGOUNIDADE").AsString());
}

// A packaging unit of its own: filled and with a code other than the stock unit's.
bool EmbalagemPropria(TTelaGenerica& Tela) {
  // Units are compared by code, not by key: two unit records with different keys but both coded
  // "UN" count as the same unit. With no stock unit chosen yet, its code is empty and a packaging
  // unit with any code passes as one of its own.
  const int Embalagem = R::Campo(Tela, "FK_UnidadeEmbalagem").AsInteger();
  return Embalagem != 0 && CodigoUnidade(Embalagem) != CodigoUnidade(R::Campo(Tela, "FK_UnidadeEstoque").AsInteger());
}

// Also called on entering edition and after the product code is left, since both can change the
// state of the quantity edit without the packaging unit being touched.
void HabilitaQtdeEmbalagem(TTelaGenerica& Tela) { HabilitaControle(Tela, "DBENQtdeEmbalagem", EmbalagemPropria(Tela)); }

// The packaging unit the stock unit's code refused; without one of its own
// an existing product's quantity per package becomes 0.
void SaiDaUnidadeEmbalagem(TTelaGenerica& Tela) {
  if (!R::Editando(Tela)) return;
  const int Embalagem = R::Campo(Tela, "FK_UnidadeEmbalagem").AsInteger();
  // An empty packaging unit is accepted without a message; just a filled one that repeats the
  // stock unit's code is refused. Clearing the field first means the tests below see it as empty.
  if (Embalagem != 0 && !EmbalagemPropria(Tela)) {
    Mensagem("A Unidade de Embalagem deve ser diferente da Unidade de Medida.", 1);
    R::Campo(Tela, "FK_UnidadeEmbalagem").Clear();
    Tela.MantemFoco();
  }
  // Asked again because the refusal above may have cleared the unit. Example: stock unit "UN" and
  // packaging "UN" on an existing product gives the message, an empty packaging unit, quantity 0
  // and a disabled quantity edit. In an insertion (a state other than dsEdit) the quantity is left
  // as it is.
  if (!EmbalagemPropria(Tela) && Tela.DataSet().State() == TDataSetState::dsEdit)
    R::Campo(Tela, "QtdeEmbalagem").SetAsInteger(0);
  HabilitaQtdeEmbalagem(Tela);
}

// A family code (ending with ".") keeps only the date, barcode, reference
// and unit editable on the pages; a final code all of them.
void SaiDoCodigoReduzido(TTelaGenerica& Tela) {
  // The shared rule runs first and outside the editing test, and the code is read from the field
  // after it, so the family decision rests on the value that rule leaves behind.
  R::SaiDoCodigo(Tela);
  if (!R::Editando(Tela)) return;
  const std::string Codigo = Utf8::Apara(R::Campo(Tela, "CodigoProduto").AsString());
  // "ABC." is a family code and "ABC" a final one. An empty code is not a family, which leaves the
  // pages enabled; the empty() test also guards back(), which is undefined on an empty string.
  const bool Familia = !Codigo.empty() && Codigo.back() == '.';
  // These are component names, not field names, and must match the .Nome entries of TabPrincipal
  // exactly; a mismatch would disable that edit for family codes without any error.
  const auto DaFamilia = [](const std::string& Nome) {
    for (const char* C : {"DbEDDataCadastro", "DbENCodigoBarra", "DbECReferencia", "DbLCBUnidadeFisicaEstoque"})
      if (Nome == C) return true;
    return false;
  };
  // Walks the fields of the definition's pages, so a field added there takes part by itself. The
  // code and short description are outside .Paginas and keep their state, as do the price edits,
  // which are created by hand in CriaPrecos.
  for (const DefinicaoPagina& P : Tela.Definicao().Paginas)
    for (const DefinicaoCampo& C : P.Campos) HabilitaControle(Tela, C.Nome.c_str(), !Familia || DaFamilia(C.Nome));
  if (Familia) return;
  // The loop has just enabled all page fields, including tax rates and the package quantity that
  // other rules may want closed. These calls have to come after it to apply their own conditions
  // again; moved above the loop, their result would be overwritten.
  R::HabilitaTributos(Tela);
  HabilitaQtdeEmbalagem(Tela);
  auto& T = dynamic_cast<TCadProdutosReduzido&>(Tela);
  T.HabilitaPrecos();
  T.HabilitaCaracteristicas(true);
}

// The group's and the supplier's single rows: a new row of the product.
void NovoGrupo(TTelaGenerica& Tela) {
  // Runs from the dataset's AfterInsert, the row itself being created when the user fills the
  // combo (.CriaAoDigitar). The product's key is read at that moment, so the product record must
  // already have its key.
  TKvClientDataSet& G = dynamic_cast<TCadProdutos&>(Tela).cdsGrupoPorProduto;
  G.FieldByName("Pk").SetAsInteger(LeGenerator("G_GRUPOPORPRODUTO"));
  G.FieldByName("FK_Produtos").SetAsInteger(Tela.DataSet().Pk());
}

void NovoFornecedor(TTelaGenerica& Tela) {
  TKvClientDataSet& F = dynamic_cast<TCadProdutos&>(Tela).cdsFornecedorProduto;
  F.FieldByName("Pk").SetAsInteger(LeGenerator("G_FORNECEDORPRODUTO"));
  F.FieldByName("FK_Produtos").SetAsInteger(Tela.DataSet().Pk());
  // A new supplier row starts out as not the default one.
  F.FieldByName("FornecedorPadrao").SetAsString("N");
}

// The row shown deleted when its combo was cleared; further rows stay.
void ApagaLinhaVazia(TKvClientDataSet& Linhas, const char* Chave) {
  // An inactive or empty dataset has no row to look at. The check comes before First and Delete,
  // which need an open dataset and a current row.
  if (!Linhas.Active() || Linhas.IsEmpty()) return;
  Linhas.First();
  // A cleared combo leaves the row in place with a key that reads as 0; posting it would store a
  // link to no group or supplier. One row is examined per call, the first, because that is the one
  // the page edits.
  if (Linhas.FieldByName(Chave).AsInteger() == 0) Linhas.Delete();
}

void AntesDeGravarReduzido(TTelaGenerica& Tela) {
  TCadProdutos& T = dynamic_cast<TCadProdutos&>(Tela);
  // Bound to BeforePost, so everything here still enters the same save. The emptied rows go first,
  // then the prices are moved from their edits into cdsPrecoVenda, and the full form's rule runs
  // last, finding the detail datasets in their final state.
  ApagaLinhaVazia(T.cdsGrupoPorProduto, "Fk_GrupoProdutos");
  ApagaLinhaVazia(T.cdsFornecedorProduto, "FK_Entidades");
  auto& Reduzido = dynamic_cast<TCadProdutosReduzido&>(Tela);
  Reduzido.GravaPrecoTabela(0);
  // Table 2 the same as table 1 would write that row again over price 1.
  if (Reduzido.Tabela2 != Reduzido.Tabela1) Reduzido.GravaPrecoTabela(1);
  R::AntesDeGravar(Tela);
  // Puts the group dataset back on its first row, the one the main page shows, whatever row the
  // steps above left current.
  T.cdsGrupoPorProduto.First();
}

// The characteristics' rule, also run by "Calcula Comissão".
void AplicaCaracteristicas(TTelaGenerica& Tela) {
  if (R::Editando(Tela)) dynamic_cast<TCadProdutos&>(Tela).HabilitaCaracteristicas(true);
}

// The settings read on showing: a service company saves without a unit.
void AplicaConfiguracoes(TTelaGenerica& Tela) {
  // The full form's settings are applied first, so that where both set the same thing, the reduced
  // form's choice below is the one that remains.
  R::AplicaConfiguracoes(Tela);
  auto Empresa = ConsultaTela("Sistema.TipoEmpresa");
  Empresa->Params.ParamByName("PKEMPRESA").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Empresa->Abre();
  // The definition marks the unit as compulsory; this line decides it anew on each showing, and
  // "S" as the company type is the one value that lifts the requirement.
  if (auto* Unidade = dynamic_cast<TKvDbLookupComboBox*>(Tela.FindComponent("DbLCBUnidadeFisicaEstoque")))
    Unidade->Kovra()->SetObrigatorio(Empresa->FieldByName("TIPOEMPRESA").AsString() != "S");
  auto& T = dynamic_cast<TCadProdutosReduzido&>(Tela);
  // Values at the store's value decimals, the package quantity at its larger quantity decimals.
  const int Casas = DecimaisValoresLoja();
  const int CasasQtde = DecimaisQuantidadesLoja();
  // The pictures written in the definition and in CriaPrecos are starting values; this replaces
  // them by name with masks built from the store's settings. A name that finds no numeric edit is
  // skipped. The lambda serves both bound edits and those made by hand, since all are found
  // through the form.
  const auto Mascara = [&T](const char* Nome, int Largura, int Decimais) {
    if (auto* E = dynamic_cast<TKvCustomEditNum*>(T.FindComponent(Nome)))
      E->AtribuiPicture(MascaraNumerica(Largura, Decimais));
  };
  Mascara("DbENPrecoCusto", 12, Casas);
  for (const char* Nome : {"DbENPrecoVenda1", "DbENPrecoVenda2", "DBENPrecoPromocional", "DBENPrecoEmbalagem1",
                           "DBENPrecoEmbalagem2", "DBENPrecoPromocionalEmb"})
    Mascara(Nome, 16, Casas);
  Mascara("DBENQtdeEmbalagem", 13, CasasQtde);
  // The grid pages: grid types also for orders by grid type, items only with grids.
  const bool Grade = CampoConfiguracaoLoja("GradeProduto").AsString() == "S";
  const bool PorGrade = CampoConfiguracaoLoja("LancaItensPedidoVendaPorGrade").AsString() == "S";
  if (auto* Pagina = dynamic_cast<TTabSheet*>(T.FindComponent("TabGrade"))) Pagina->SetTabVisible(Grade || PorGrade);
  if (auto* Pagina = dynamic_cast<TTabSheet*>(T.FindComponent("TabItensGrade"))) Pagina->SetTabVisible(Grade);
  if (PorGrade) T.BtnGeraGrade->SetVisible(false);
  // The item's stock adjustment with grids, the footer's without.
  T.BtnAjustaSaldoEstoqueGrade->SetVisible(Grade);
  T.BtnAjustaSaldoEstoque->SetVisible(!Grade);
  // The quantity decimals of the stock balance.
  Mascara("DbENSaldoEstoque", 13, CasasQtde);
  // The order matters: Tabela1 and Tabela2 are 0 until this call, and MostraPrecos shows zeros for
  // a table of 0. HabilitaPrecos also depends on the two keys.
  T.LePercDifTabela2();
  T.MostraPrecos();
  T.HabilitaPrecos();
}

// Narrowed to double because its callers just test for zero. Comparisons with EntradaPreco use
// LeAsFloat directly, as rounding there could report a change that was not made.
double Valor(const TKvEditNum* Edit) { return static_cast<double>(Edit->LeAsFloat()); }

bool Sim(const char* Pergunta) { return Mensagem(Pergunta, 3) == mrYes; }

// Leaving the cost changed: both prices from cost and margin, asked when price 1 is set.
void SaiDoCusto(TTelaGenerica& Tela) {
  auto& T = dynamic_cast<TCadProdutosReduzido&>(Tela);
  // CustoEntrada was taken when the edit was entered. Passing through the cost without changing it
  // must not replace prices the user set by hand.
  if (!R::Editando(Tela) || R::Campo(Tela, "PrecoCusto").AsFloat() == T.CustoEntrada) return;
  if (Valor(T.Precos[0].Preco) != 0 && !Sim("Recalcula Preço de Venda ?")) return;
  // Table 1 first: its calculation also makes price 2 follow by the percentage. The second call
  // then calculates table 2 from its own margin, and when that gives a price it replaces the
  // followed one. Swapping the calls would let the percentage win instead.
  T.CalculaPrecoVenda(0);
  T.CalculaPrecoVenda(1);
}

}  // namespace

// Component names here are a contract with the code: the .Eventos entries, HabilitaControle,
// FindComponent and the masks in AplicaConfiguracoes all refer to them as plain strings, so a
// renamed control fails at run time, not when compiling. A field with .Linha edits a row of the
// dataset named in .Linhas instead of the product record, which is how the single group and
// supplier come to be on the main page.
extern const DefinicaoTela CadProdutosReduzido{
    .Classe = "TCadProdutosReduzido",
    .Caption = "Produtos",
    .Rotina = "AbreCadProdutosReduzido",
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
                                "DESCRICAOALTERNATIVA|Descrição Alternativa;REFERENCIA|Referência;"
                                "DATACADASTRO|Data de Cadastro;DescricaoMarca|Marca;"
                                "ClassificaoFiscal|Classificação Fiscal;ALIQUOTAICMS|Aliquota ICMS;"
                                "ALIQUOTAIPI|Aliquota IPI;Localizacao|Localização;ATIVO|Ativo;"
                                "PrecoVenda1|Preço de Venda;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "CodigoProduto", .Caption = "Código", .Nome = "DbECCodigoProduto", .Tamanho = 60,
                .TamanhoDigitado = 20, .Maiusculas = true},
               {.Campo = "DescricaoAlternativa", .Caption = "Descrição Reduzida", .Nome = "DbECDescricaoReduzida",
                .Tamanho = 60, .Obrigatorio = true}},
    .Paginas =
        {{.Nome = "TabPrincipal",
          .Caption = "Principal",
          .Campos = {{.Campo = "CodigoBarra", .Caption = "Código Barra", .Tipo = TTipoCampo::Numero,
                      .Nome = "DbENCodigoBarra", .Digitos = 18},
                     {.Campo = "Referencia", .Caption = "Referência", .Nome = "DbECReferencia", .Tamanho = 20,
                      .Maiusculas = true},
                     {.Campo = "Ativo", .Caption = "Ativo", .Tipo = TTipoCampo::SimNao, .Nome = "DBCAtivo",
                      .MesmaLinha = true},
                     {.Campo = "DataCadastro", .Caption = "Cadastro", .Tipo = TTipoCampo::Data,
                      .Nome = "DbEDDataCadastro", .MesmaLinha = true},
                     {.Campo = "Fk_GrupoProdutos", .Caption = "Grupo", .Tipo = TTipoCampo::Lookup,
                      .Nome = "DbLCBGrupoProdutos", .Lookup = "GrupoProdutos", .Linha = "GrupoPorProduto"},
                     {.Campo = "FK_Marcas", .Caption = "Marca", .Tipo = TTipoCampo::Lookup, .Nome = "DBLCBMarcas",
                      .Lookup = "Marcas", .MesmaLinha = true},
                     {.Campo = "FK_UnidadeEstoque", .Caption = "Unidade de Medida", .Tipo = TTipoCampo::Lookup,
                      .Nome = "DbLCBUnidadeFisicaEstoque", .Obrigatorio = true, .Lookup = "UnidadeMedida",
                      .MesmaLinha = true},
                     {.Campo = "PrecoCusto", .Caption = "Preço de Custo", .Tipo = TTipoCampo::Numero,
                      .Nome = "DbENPrecoCusto", .Picture = "999.999.999,999999"},
                     {.Campo = "PrecoPromocional", .Caption = "Preço Promocional", .Tipo = TTipoCampo::Numero,
                      .Nome = "DBENPrecoPromocional", .Picture = "999.999.999,999999", .MesmaLinha = true},
                     {.Campo = "InicioPromocao", .Caption = "Ínicio", .Tipo = TTipoCampo::Data,
                      .Nome = "DBEDInicioPromocao", .MesmaLinha = true},
                     {.Campo = "TerminoPromocao", .Caption = "Término", .Tipo = TTipoCampo::Data,
                      .Nome = "DBEDTerminoPromocao", .MesmaLinha = true},
                     {.Campo = "FK_TipoCodigoBarras", .Caption = "Tipo Cód.Barras", .Tipo = TTipoCampo::Lookup,
                      .Nome = "DbLCBTipoCodigoBarras", .Obrigatorio = true, .Lookup = "TipoCodigoBarras"},
                     {.Campo = "FK_Entidades", .Caption = "Fornecedor", .Tipo = TTipoCampo::Lookup,
                      .Nome = "DbLCBFornecedor", .Lookup = "Fornecedores", .MesmaLinha = true,
                      .Linha = "FornecedorProduto"},
                     {.Campo = "FabricacaoPropria", .Caption = "Fabricação Própria", .Tipo = TTipoCampo::SimNao,
                      .Nome = "DBCBFabricacaoPropria", .MesmaLinha = true},
                     {.Campo = "FK_UnidadeEmbalagem", .Caption = "Unidade da Embalagem", .Tipo = TTipoCampo::Lookup,
                      .Nome = "DBENUnidadeEmbalagem", .Lookup = "UnidadeEmbalagem"},
                     {.Campo = "QtdeEmbalagem", .Caption = "Qtde por Embalagem", .Tipo = TTipoCampo::Numero,
                      .Nome = "DBENQtdeEmbalagem", .Obrigatorio = true, .Picture = "999.999,999999",
                      .MesmaLinha = true},
                     {.Campo = "UsaModelagemDinamica", .Caption = "Usa Caracteristicas", .Tipo = TTipoCampo::SimNao,
                      .Nome = "DBCBUsaModelagemDinamica"},
                     {.Campo = "CalculaComissao", .Caption = "Calcula Comissão", .Tipo = TTipoCampo::SimNao,
                      .Nome = "DBCBCalculaComissao", .MesmaLinha = true}}},
         {.Nome = "TabFiscal",
          .Caption = "Fiscal",
          .Campos = {{.Campo = "FK_ClassificacaoFiscalIPI", .Caption = "Classificação Fiscal",
                      .Tipo = TTipoCampo::Lookup, .Nome = "DbLCBClassFiscal", .Lookup = "ClassificacoesFiscais"},
                     {.Campo = "FK_OrigemMercadoria", .Caption = "Origem da Mercadoria", .Tipo = TTipoCampo::Lookup,
                      .Nome = "DBLCBOrigemMercadoria", .Obrigatorio = true, .Lookup = "OrigemMercadoria",
                      .MesmaLinha = true},
                     {.Campo = "FK_SituacaoTributariaIcms", .Caption = "Situação Tributária do ICMS",
                      .Tipo = TTipoCampo::Lookup, .Nome = "DBLCBSituacaoTributariaIcms", .Obrigatorio = true,
                      .Lookup = "SituacaoTributariaIcms"},
                     {.Campo = "AliquotaIcms", .Caption = "Alíq.Interna", .Tipo = TTipoCampo::Numero,
                      .Nome = "DbENAliquotaICMS", .Picture = "999,99"},
                     {.Campo = "ReducaoIcms", .Caption = "Redução", .Tipo = TTipoCampo::Numero, .Nome = "DBENReducao",
                      .Picture = "999,99", .MesmaLinha = true},
                     {.Campo = "MargemSubsTributaria", .Caption = "IVA-ST", .Tipo = TTipoCampo::Numero,
                      .Nome = "DbENMargCalcSubsTribut", .Picture = "999,99", .MesmaLinha = true},
                     {.Campo = "PercIcmsDiferido", .Caption = "% Diferido", .Tipo = TTipoCampo::Numero,
                      .Nome = "DBENPercIcmsDiferido", .Picture = "999,99", .MesmaLinha = true},
                     {.Campo = "FK_SituacaoTributariaIpi", .Caption = "Situação Tributária do IPI",
                      .Tipo = TTipoCampo::Lookup, .Nome = "DBLCBSituacaoTributariaIpi",
                      .Lookup = "SituacaoTributariaIpi"},
                     {.Campo = "AliquotaIpi", .Caption = "Alíq.IPI", .Tipo = TTipoCampo::Numero,
                      .Nome = "DbENAliquotaIPI", .Picture = "999,99", .MesmaLinha = true},
                     {.Campo = "FK_TipoCalculoPisCofins", .Caption = "Tipo de Cálculo do Pis/Cofins",
                      .Tipo = TTipoCampo::Lookup, .Nome = "DBLCBTipoCalculoPisCofins", .Obrigatorio = true,
                      .Lookup = "TipoCalculoPisCofins"},
                     {.Campo = "FK_SituacaoTributariaPis", .Caption = "Situação Tributária do Pis",
                      .Tipo = TTipoCampo::Lookup, .Nome = "DBLCBSituacaoTributariaPis", .Obrigatorio = true,
                      .Lookup = "SituacaoTributariaPisCofins"},
                     {.Campo = "AliquotaPis", .Caption = "Alíq.Pis", .Tipo = TTipoCampo::Numero,
                      .Nome = "DBENAliquotaPis", .Picture = "999,99", .MesmaLinha = true},
                     {.Campo = "ValorUnitarioPis", .Caption = "Valor Unitário Pis", .Tipo = TTipoCampo::Numero,
                      .Nome = "DBENValorUnitarioPis", .Picture = "9.999.999,9999", .MesmaLinha = true},
                     {.Campo = "FK_SituacaoTributariaCofins", .Caption = "Situação Tributária do Cofins",
                      .Tipo = TTipoCampo::Lookup, .Nome = "DBLCBSituacaoTributariaCofins", .Obrigatorio = true,
                      .Lookup = "SituacaoTributariaPisCofins"},
                     {.Campo = "AliquotaCofins", .Caption = "Alíq.Cofins", .Tipo = TTipoCampo::Numero,
                      .Nome = "DBENAliquotaCofins", .Picture = "999,99", .MesmaLinha = true},
                     {.Campo = "ValorUnitarioCofins", .Caption = "Valor Unitário Cofins", .Tipo = TTipoCampo::Numero,
                      .Nome = "DBENValorUnitarioCofins", .Picture = "9.999.999,9999", .MesmaLinha = true},
                     {.Campo = "FK_MensagemPadrao", .Caption = "Mensagem Fiscal", .Tipo = TTipoCampo::Lookup,
                      .Nome = "DbLCBMensagemPadrao", .Lookup = "MensagemFiscal"},
                     {.Campo = "CEST", .Caption = "CEST", .Nome = "DBLCBCEST", .Tamanho = 9, .Picture = "99.999.99",
                      .MesmaLinha = true}}},
         {.Nome = "TabGrade",
          .Caption = "Grade",
          .Botoes = {{"BtnSelecaoAtributos", "Seleção Atributos"}, {"BtnGeraGradesPossiveis", "Gerar Grade"}}},
         {.Nome = "TabItensGrade",
          .Caption = "Itens Grade",
          .Botoes = {{"BtnAjustaSaldoEstoqueGrade", "Ajusta Saldo Estoque"}}},
         {.Nome = "TabObservacao",
          .Caption = "Observação",
          .Campos = {{.Campo = "Observacao", .Tipo = TTipoCampo::Memo, .Nome = "DBMemoObservacao", .Tamanho = 500}}},
         {.Nome = "TabCaracteristicas", .Caption = "Características"}},
    .Colunas = {{.Campo = "CodigoProduto", .Titulo = "Código", .Largura = 20},
                {.Campo = "DescricaoAlternativa", .Titulo = "Descrição", .Largura = 40},
                {.Campo = "Referencia", .Titulo = "Referência"},
                {.Campo = "CodigoBarra", .Titulo = "Código Barra", .Largura = 14},
                {.Campo = "Ativo", .Titulo = "Ativo", .Largura = 5},
                {.Campo = "DescricaoMarca", .Titulo = "Marca", .Largura = 20},
                {.Campo = "PrecoVenda1", .Titulo = "Preço de Venda", .Largura = 12}},
    .Detalhes = {{.Nome = "GradesPossiveis",
                  .Caption = "Grades Possíveis",
                  .DataSet = "cdsGradesPossiveisProduto",
                  .CampoAninhado = "QGradesPossiveis",
                  .Pagina = "TabGrade",
                  .Generator = "G_GRADESPOSSIVEISPRODUTO",
                  .CampoChave = "FK_TIPOSGRADE",
                  .Campos = {{.Campo = "FK_TIPOSGRADE", .Caption = "Tipo de Grade", .Tipo = TTipoCampo::Lookup,
                              .Obrigatorio = true, .Lookup = "TiposGrade"}},
                  .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 6},
                              {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 30},
                              {.Campo = "TAMATRIBUTOCODIGOPRODUTO", .Titulo = "Tam.Cód.Produto", .Largura = 8}}},
                 {.Nome = "AtributosPossiveis",
                  .Caption = "Atributos Possíveis Grade ",
                  .DataSet = "cdsAtributosPossiveisGrade",
                  .CampoAninhado = "QAtributosPossiveis",
                  .Mestre = "GradesPossiveis",
                  .Pagina = "TabGrade",
                  .Generator = "G_ATRIBUTOSGRADEPOSSIVEIS",
                  .CampoChave = "FK_ATRIBUTOSTIPOSGRADE",
                  .Campos = {{.Campo = "FK_ATRIBUTOSTIPOSGRADE", .Caption = "Atributo", .Tipo = TTipoCampo::Lookup,
                              .Obrigatorio = true, .Lookup = "AtributosTipoGrade"}},
                  .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 6},
                              {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 30},
                              {.Campo = "DescricaoReduzida", .Titulo = "Descr.Reduzida", .Largura = 10}}},
                 {.Nome = "GradeProduto",
                  .Caption = "Itens de Grade",
                  .DataSet = "cdsGradeProduto",
                  .CampoAninhado = "QGradeProduto",
                  .Pagina = "TabItensGrade",
                  .AceitaRepetidos = true,
                  .Campos = {{.Campo = "CodigoBarra", .Caption = "Cód. Barras Grade", .Tipo = TTipoCampo::Numero,
                              .Nome = "DbENCodigoBarrasGrade", .Digitos = 13},
                             {.Campo = "CodigoProduto", .Caption = "Código Gerado", .Nome = "DbECCodigoProdutoGrade",
                              .Tamanho = 60, .TamanhoDigitado = 25, .MesmaLinha = true},
                             {.Campo = "DescricaoAlternativa", .Caption = "Descrição na Grade",
                              .Nome = "DBECDescricaoReduzidaGrade", .Tamanho = 60, .Obrigatorio = true},
                             {.Campo = "Referencia", .Caption = "Referência da Grade",
                              .Nome = "DBECCodigoAlternativoGrade", .Tamanho = 20},
                             {.Campo = "Ativo", .Caption = "Ativo", .Tipo = TTipoCampo::SimNao, .Nome = "DBCGradeAtiva",
                              .MesmaLinha = true}},
                  .Colunas = {{.Campo = "CodigoProduto", .Titulo = "Código Produto", .Largura = 20, .SoLeitura = true},
                              {.Campo = "CodigoBarra", .Titulo = "Código Barra", .Largura = 14},
                              {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 40},
                              {.Campo = "CalcSaldoEstoque", .Titulo = "Sd.Estoque", .Largura = 10}}}},
    .Linhas = {{.Nome = "GrupoPorProduto",
                .DataSet = "cdsGrupoPorProduto",
                .CampoAninhado = "QGrupoPorProduto",
                .CriaAoDigitar = true},
               {.Nome = "FornecedorProduto",
                .DataSet = "cdsFornecedorProduto",
                .CampoAninhado = "QFornecedorProduto",
                .CriaAoDigitar = true}},
    .Botoes = {{"BtnCriaProduto", "Cria Produto"},
               {"BtnEtiquetas", "Eti&quetas"}},
    .Eventos = {{"cdsProdutos", "BeforeOpen", R::AtribuiParametros},
                {"cdsProdutos", "AfterInsert", R::AplicaPadroes},
                {"cdsProdutos", "AfterScroll", R::LeSaldosItens},
                {"TCadProdutosReduzido", "OnShow", AplicaConfiguracoes},
                {"BtnInclue", "OnClick", ConfereTabelaPadrao},
                {"BtnEtiquetas", "OnClick", R::Etiquetas},
                {"BtnAjustaSaldoEstoqueGrade", "OnClick", R::AjustaSaldoEstoque},
                {"DbECCodigoProduto", "OnExit", SaiDoCodigoReduzido},
                {"DbECDescricaoReduzida", "OnExit", SaiDaDescricaoCurta},
                {"DbECReferencia", "OnExit", R::ConfereReferencia},
                {"DBCAtivo", "OnClick", R::AplicaAtivo},
                {"DBCBCalculaComissao", "OnClick", AplicaCaracteristicas},
                {"DbENCodigoBarra", "OnExit", R::SaiDoCodigoBarras},
                {"DbLCBTipoCodigoBarras", "OnExit", R::SaiDoTipoCodigoBarras},
                {"DbLCBUnidadeFisicaEstoque", "OnExit", SaiDaUnidadeReduzido},
                {"DBENUnidadeEmbalagem", "OnExit", SaiDaUnidadeEmbalagem},
                {"DbENPrecoCusto", "OnExit", SaiDoCusto},
                {"DBENPrecoPromocional", "OnExit",
                 [](TTelaGenerica& T) { dynamic_cast<TCadProdutosReduzido&>(T).AtualizaPrecosEmbalagem(); }},
                {"DBENQtdeEmbalagem", "OnExit",
                 [](TTelaGenerica& T) { dynamic_cast<TCadProdutosReduzido&>(T).AtualizaPrecosEmbalagem(); }},
                {"cdsProdutos", "AfterScroll",
                 [](TTelaGenerica& T) {
                   // Neither the price edits nor the footer is bound to a field, so each scroll
                   // has to refresh them. MostraPrecos returns at once during edition, while
                   // MostraRodape recalculates in any state.
                   auto& Reduzido = dynamic_cast<TCadProdutosReduzido&>(T);
                   Reduzido.MostraPrecos();
                   Reduzido.MostraRodape();
                 }},
                {"cdsGrupoPorProduto", "AfterInsert", NovoGrupo},
                {"cdsGrupoPorProduto", "Fk_GrupoProdutos.OnChange", R::MudaGrupo},
                {"cdsFornecedorProduto", "AfterInsert", NovoFornecedor},
                {"BtnGrava", "BeforePost", AntesDeGravarReduzido},
                {"BtnSelecaoAtributos", "OnClick", R::SelecaoAtributos},
                {"BtnGeraGradesPossiveis", "OnClick", R::GeraGradeProduto},
                {"BtnInclueGradesPossiveis", "OnClick", R::ConfereInclusaoTipoGrade},
                {"BtnAlteraGradesPossiveis", "OnClick", R::AlteraTipoGrade},
                {"BtnExclueGradesPossiveis", "OnClick", R::ConfereExclusaoTipoGrade},
                {"BtnGravaGradesPossiveis", "OnAfterClick", R::GravouTipoGrade},
                {"TbGradesPossiveis", "AfterModoEdicao",
                 [](TTelaGenerica& T) {
                   // The grid type's own rule runs first and the buttons last, so that the button
                   // state follows from what that rule has done.
                   R::EntraNaEdicaoTipoGrade(T);
                   R::HabilitaBotoesGrade(T);
                 }},
                {"TbGradesPossiveis", "AfterModoConsulta", R::HabilitaBotoesGrade},
                {"TbAtributosPossiveis", "AfterModoEdicao", R::HabilitaBotoesGrade},
                {"TbAtributosPossiveis", "AfterModoConsulta", R::HabilitaBotoesGrade},
                {"cdsGradesPossiveisProduto", "FK_TIPOSGRADE.OnChange", R::MudaTipoGrade},
                {"cdsGradesPossiveisProduto", "AfterScroll", R::AtualizaLookupAtributos},
                {"cdsAtributosPossiveisGrade", "FK_ATRIBUTOSTIPOSGRADE.OnChange", R::MudaAtributo},
                {"BtnAlteraAtributosPossiveis", "OnClick",
                 [](TTelaGenerica& T) { R::ConfereAtributoEmComposicao(T, "BtnAlteraAtributosPossiveis"); }},
                {"BtnExclueAtributosPossiveis", "OnClick",
                 [](TTelaGenerica& T) { R::ConfereAtributoEmComposicao(T, "BtnExclueAtributosPossiveis"); }},
                {"DbENCodigoBarrasGrade", "OnExit", R::SaiDoCodigoBarrasItem},
                {"TbGradeProduto", "AfterModoEdicao", R::HabilitaBotoesBarras},
                {"TbGradeProduto", "AfterModoConsulta", R::HabilitaBotoesBarras},
                {"DbLCBClassFiscal", "OnEnter", R::EntraNaClassificacaoFiscal},
                {"DbLCBClassFiscal", "OnExit", R::SaiDaClassificacaoFiscal},
                {"cdsProdutos", "FK_SituacaoTributariaIcms.OnChange", R::MudaSituacaoIcms},
                {"cdsProdutos", "FK_SituacaoTributariaIpi.OnChange", R::MudaSituacaoIpi},
                {"cdsProdutos", "FK_SituacaoTributariaPis.OnChange", R::MudaSituacaoPisCofins},
                {"cdsProdutos", "FK_SituacaoTributariaCofins.OnChange", R::MudaSituacaoPisCofins},
                {"cdsProdutos", "FK_TipoCalculoPisCofins.OnChange", R::MudaTipoCalculoPisCofins}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadProdutosReduzido(Dono); },
    .Abertura = [](TComponent* Dono, const std::vector<int>& Valores) {
      // The values are positional, as in .Argumentos: the key, then RetornaGrade. Missing ones
      // become 0 and false. Example: {15} opens product 15 and answers a product key; {15, 1}
      // opens it and answers the current grid item's key when there is one.
      return AbreCadProdutosReduzido(Dono, Valores.empty() ? 0 : Valores[0], Valores.size() > 1 && Valores[1] != 0);
    },
};

namespace {

// The base constructor receives the definition and builds its controls, so everything below can
// look them up. The casts for the grid button and, in CriaPrecos, for the main page are used
// without a null test: both names have to stay in the definition.
TCadProdutosReduzido::TCadProdutosReduzido(TComponent* Dono) : TCadProdutos(Dono, CadProdutosReduzido) {
  BtnGeraGrade = dynamic_cast<TButton*>(FindComponent("BtnGeraGradesPossiveis"));
  BtnGeraGrade->SetEnabled(false);
  CriaPrecos();
  CriaRodape();
  TWinControl* Reduzida = ControleDoCampo("DescricaoAlternativa");
  // The handler already attached is kept and called first; assigning without it would drop
  // whatever the base form does on entering the control. The same chaining is used for the cost
  // and for both toolbar events.
  auto EntraReduzida = Reduzida->OnEnter;
  Reduzida->OnEnter = [this, EntraReduzida](TComponent* Sender) {
    if (EntraReduzida) EntraReduzida(Sender);
    DescricaoEntrada = DataSet().FieldByName("DescricaoAlternativa").AsString();
  };
  TWinControl* Custo = ControleDoCampo("PrecoCusto");
  auto EntraCusto = Custo->OnEnter;
  // Records the cost for SaiDoCusto, which compares it on exit.
  Custo->OnEnter = [this, EntraCusto](TComponent* Sender) {
    if (EntraCusto) EntraCusto(Sender);
    CustoEntrada = DataSet().FieldByName("PrecoCusto").AsFloat();
  };
  auto Edicao = Barra().OnAfterModoEdicao;
  // Runs on entering edition or insertion. The previous handler goes first so that the states set
  // here are the last word. The stock buttons are closed meanwhile, because they belong to
  // browsing a stored product.
  Barra().OnAfterModoEdicao = [this, Edicao](TComponent* Sender) {
    if (Edicao) Edicao(Sender);
    R::HabilitaBotoesGrade(*this);
    R::HabilitaBotoesBarras(*this);
    R::HabilitaTributos(*this);
    HabilitaQtdeEmbalagem(*this);
    HabilitaCaracteristicas(false);
    HabilitaPrecos();
    HabilitaBotoesEstoque(false);
  };
  auto Consulta = Barra().OnAfterModoConsulta;
  Barra().OnAfterModoConsulta = [this, Consulta](TComponent* Sender) {
    if (Consulta) Consulta(Sender);
    R::HabilitaBotoesGrade(*this);
    R::HabilitaBotoesBarras(*this);
    R::HabilitaTributos(*this);
    // Has to run after the mode change, as MostraPrecos does nothing while editing. After a
    // cancelled edition the price edits still hold the typed numbers, and this is what puts the
    // stored ones back.
    MostraPrecos();
    HabilitaPrecos();
    HabilitaBotoesEstoque(true);
    MostraRodape();
  };
}

void TCadProdutosReduzido::CriaRodape() {
  // Each control is created with the form as its owner, so the raw pointers kept in the class are
  // references and are not deleted here.
  auto* Rodape = new TPanel(this);
  Rodape->SetName("PnRodape");
  Rodape->SetParent(this);
  Rodape->SetAlign(alBottom);
  TDisposicao D(*Rodape, 90, 5);
  // Read-only and outside the tab order: these numbers are results that MostraRodape writes, not
  // input.
  const auto Numero = [this](const char* Nome, const char* Picture) {
    auto* E = new TKvEditNum(this);
    E->SetName(Nome);
    E->AtribuiPicture(Picture);
    E->SetReadOnly(true);
    E->SetTabStop(false);
    return E;
  };
  // Ties a button to a rule with the same signature the definition's events use, so footer buttons
  // call the functions of the full form directly. The action is copied into the handler, as the
  // lambda's parameter ends with this call.
  const auto Botao = [this](const char* Nome, const char* Caption, void (*Acao)(TTelaGenerica&)) {
    auto* B = new TButton(this);
    B->SetName(Nome);
    B->SetCaption(Caption);
    B->OnClick = [this, Acao](TComponent*) { Acao(*this); };
    return B;
  };
  SaldoEstoque = Numero("DbENSaldoEstoque", "999.999.999,9999");
  D.Campo("Saldo Estoque", *SaldoEstoque, 110);
  ItensGrade = Numero("DbENItensGrade", "9.999");
  D.Campo("Itens Grade", *ItensGrade, 50);
  D.Campo("", *Botao("BtnMovimentoEstoque", "Movimento Estoque", R::MovimentoEstoque), 140);
  BtnAjustaSaldoEstoque = Botao("BtnAjustaSaldoEstoque", "Ajusta Saldo Estoque", R::AjustaSaldoEstoque);
  D.Campo("", *BtnAjustaSaldoEstoque, 140);
  // Taken from the definition's TabItensGrade page, already connected to the same adjustment rule
  // through .Eventos. It is stored here so that HabilitaBotoesEstoque can treat both buttons
  // alike.
  BtnAjustaSaldoEstoqueGrade = dynamic_cast<TButton*>(FindComponent("BtnAjustaSaldoEstoqueGrade"));
  // The height is known once all fields have been placed. The form then grows by the same amount,
  // so the panel at the bottom does not take space from the pages.
  Rodape->SetHeight(D.Altura());
  SetClientHeight(ClientHeight() + Rodape->Height());
}

void TCadProdutosReduzido::MostraRodape() {
  // Summed as a decimal, since adding fractions in binary would collect rounding errors. Example:
  // rows with 3.5 and 2 give 5.5. With the dataset closed the total stays at zero. The loop leaves
  // the balance dataset at its end, so code that needs a given row there must position it again.
  TDecimal Saldo;
  TKvClientDataSet& S = cdsSaldoDisponivelVendaGrade;
  if (S.Active())
    for (S.First(); !S.Eof(); S.Next()) Saldo += S.FieldByName("SaldoDisponivelVendas").AsBCD();
  SaldoEstoque->AtribuiAsBCD(Saldo);
  ItensGrade->AtribuiAsFloat(cdsGradeProduto.Active() ? cdsGradeProduto.RecordCount() : 0);
}

void TCadProdutosReduzido::HabilitaBotoesEstoque(bool Habilitados) {
  // Browsing alone is not enough: a key of 0 means there is no product whose stock could be
  // adjusted. The stock movement button is not touched here.
  const bool Produto = Habilitados && DataSet().Pk() != 0;
  for (TButton* B : {BtnAjustaSaldoEstoque, BtnAjustaSaldoEstoqueGrade}) B->SetEnabled(Produto);
}

void TCadProdutosReduzido::CriaPrecos() {
  // The price rows under the main page's fields; the form grows by their height.
  TDisposicao D(*dynamic_cast<TWinControl*>(FindComponent("TabPrincipal")), 110);
  // The height occupied before the price rows are added. It is subtracted at the end so that the
  // form grows by the new rows alone.
  const int Inicio = D.AbaixoDoConteudo().Altura();
  // Numeric edits start out disabled. HabilitaPrecos opens margin, price and commission during
  // edition; the package values are not in its list and stay closed.
  const auto Numero = [this](const char* Nome, const char* Picture) {
    auto* E = new TKvEditNum(this);
    E->SetName(Nome);
    E->AtribuiPicture(Picture);
    E->SetEnabled(false);
    return E;
  };
  const auto Nome = [this](const char* Componente) {
    auto* E = new TEdit(this);
    E->SetName(Componente);
    E->SetReadOnly(true);
    E->SetTabStop(false);
    return E;
  };
  // One line per table, in the order description, margin, price, commission, package price. The
  // description names are looked up again in LePercDifTabela2, and the price names in the masks of
  // AplicaConfiguracoes, so they must change together.
  const char* const Nomes[2][5] = {
      {"ECTabelaPreco1", "DBENMargemLucro1", "DbENPrecoVenda1", "DbENPercentualComissao1", "DBENPrecoEmbalagem1"},
      {"ECTabelaPreco2", "DBENMargemLucro2", "DbENPrecoVenda2", "DbENPercentualComissao2", "DBENPrecoEmbalagem2"}};
  for (int I = 0; I < 2; ++I) {
    const std::string N = std::to_string(I + 1);
    D.Linha().Campo("", *Nome(Nomes[I][0]), 130);
    Precos[I].Margem = Numero(Nomes[I][1], "999,99");
    D.Campo("% Lucro " + N, *Precos[I].Margem, 100);
    Precos[I].Preco = Numero(Nomes[I][2], "999.999.999,999999");
    D.Campo("Preço de Venda " + N, *Precos[I].Preco, 100);
    Precos[I].Comissao = Numero(Nomes[I][3], "999,9999");
    D.Campo("% Comissão", *Precos[I].Comissao, 100);
    Precos[I].Embalagem = Numero(Nomes[I][4], "999.999.999,999999");
    D.Campo("", *Precos[I].Embalagem, 100);
    auto* Margem = Precos[I].Margem;
    Margem->OnEnter = [this, Margem](TComponent*) { EntradaPreco = Margem->LeAsFloat(); };
    Margem->OnExit = [this, I, Margem](TComponent*) {
      if (!R::Editando(*this) || Margem->LeAsFloat() == EntradaPreco) return;
      // A price of zero is filled without asking. When the user declines, the new margin stays in
      // its edit and the price remains as it was, so margin and price may then disagree on
      // purpose.
      if (Valor(Precos[I].Preco) != 0 && !Sim(I == 0 ? "Recalcula Preço de Venda 1 ?" : "Recalcula Preço de Venda 2 ?"))
        return;
      CalculaPrecoVenda(I);
    };
    auto* Preco = Precos[I].Preco;
    Preco->OnEnter = [this, Preco](TComponent*) { EntradaPreco = Preco->LeAsFloat(); };
    Preco->OnExit = [this, I, Preco](TComponent*) {
      // Done on each exit, changed or not, since it just rewrites derived values. The step below
      // is limited to a changed price 1 during edition, because it overwrites price 2: merely
      // passing through the edit must not undo a price 2 typed by hand.
      AtualizaPrecosEmbalagem();
      if (I == 0 && R::Editando(*this) && Preco->LeAsFloat() != EntradaPreco) AplicaDiferencaTabela2();
    };
    Precos[I].Embalagem->SetTabStop(false);
  }
  TEdit* Promocional = Nome("ECTabelaPrecoPromocional");
  Promocional->SetText("Promocional");
  D.Linha().Campo("", *Promocional, 130);
  PrecoPromocionalEmb = Numero("DBENPrecoPromocionalEmb", "999.999.999,999999");
  PrecoPromocionalEmb->SetTabStop(false);
  D.Campo("", *PrecoPromocionalEmb, 100);
  // Example: if the existing fields end at 300 and the layout at 390, the form grows by 90.
  SetClientHeight(ClientHeight() + D.Altura() - Inicio);
}

void TCadProdutosReduzido::LePercDifTabela2() {
  // Read again each time the form is shown, so a changed setting takes effect without a new
  // program start. A key of 0 means the table is not defined; for table 2 the description edit
  // then says so.
  Tabela1 = CampoConfiguracaoLoja("FK_TabelaPrecoVenda1").AsInteger();
  Tabela2 = CampoConfiguracaoLoja("FK_TabelaPrecoVenda2").AsInteger();
  dynamic_cast<TEdit&>(*FindComponent("ECTabelaPreco1"))
      .SetText(CampoConfiguracaoLoja("DescricaoTabelaPreco1").AsString());
  dynamic_cast<TEdit&>(*FindComponent("ECTabelaPreco2"))
      .SetText(Tabela2 != 0 ? CampoConfiguracaoLoja("DescricaoTabelaPreco2").AsString() : "Tabela não definida.");
  auto Q = ConsultaTela("Produtos.DiferencaTabelaPrincipal");
  Q->Params.ParamByName("TABELA2").Value = TValor::Inteiro32(Tabela2);
  Q->Params.ParamByName("TABELA1").Value = TValor::Inteiro32(Tabela1);
  Q->Abre();
  // Without a difference registered between the two tables the percentage becomes zero, which
  // AplicaDiferencaTabela2 takes as "table 2 does not follow".
  PercDifTabela2 = Q->IsEmpty() ? TDecimal() : Q->FieldByName("PERCDIFTABPRINCIPAL").AsBCD();
}

void TCadProdutosReduzido::MostraPrecos() {
  // During edition the edits hold typed values that are stored nowhere else, so refreshing them
  // from the dataset would lose the input.
  if (R::Editando(*this) || !cdsPrecoVenda.Active()) return;
  for (int I = 0; I < 2; ++I) {
    const int Tabela = I == 0 ? Tabela1 : Tabela2;
    // The test for 0 comes first, so an undefined table is not searched for. Locate leaves the
    // cursor on the found row and the three reads below depend on that; when nothing is found they
    // are skipped and zeros replace the values of the product shown before.
    const bool Tem = Tabela != 0 && cdsPrecoVenda.Locate("FK_TabelaPrecoVenda", {TValor::Inteiro32(Tabela)}, 0);
    Precos[I].Margem->AtribuiAsFloat(Tem ? cdsPrecoVenda.FieldByName("MargemLucro").AsFloat() : 0);
    Precos[I].Preco->AtribuiAsFloat(Tem ? cdsPrecoVenda.FieldByName("Valor").AsFloat() : 0);
    Precos[I].Comissao->AtribuiAsFloat(Tem ? cdsPrecoVenda.FieldByName("PercentualComissao").AsFloat() : 0);
  }
  AtualizaPrecosEmbalagem();
}

void TCadProdutosReduzido::HabilitaPrecos() {
  // Everything is first set from the editing state and then narrowed by the table settings. The
  // narrowing must come second, or the loop would open the edits again.
  const bool Edita = R::Editando(*this);
  for (const TPrecoTabela& P : Precos)
    for (TKvEditNum* E : {P.Margem, P.Preco, P.Comissao}) E->SetEnabled(Edita);
  // Without a second table there is no row in which GravaPrecoTabela could store a price or a
  // commission for it.
  if (Tabela2 == 0)
    for (TKvEditNum* E : {Precos[1].Preco, Precos[1].Comissao}) E->SetEnabled(false);
  if (Tabela2 == Tabela1) Precos[1].Margem->SetEnabled(false);
}

void TCadProdutosReduzido::AtualizaPrecosEmbalagem() {
  // The quantity and the promotional price are fields of the product, which cannot be read while
  // its dataset is closed.
  if (!DataSet().Active()) return;
  const TDecimal Qtde = DataSet().FieldByName("QtdeEmbalagem").AsBCD();
  // Starts from the price in the edit, not from cdsPrecoVenda, so that a price just typed shows
  // its package value before it is saved.
  for (const TPrecoTabela& P : Precos) P.Embalagem->AtribuiAsBCD(PrecoEmbalagem(P.Preco->LeAsBCD(), Qtde));
  PrecoPromocionalEmb->AtribuiAsBCD(PrecoEmbalagem(DataSet().FieldByName("PrecoPromocional").AsBCD(), Qtde));
}

namespace {
int CasasValores() { return DecimaisValoresLoja(); }
}  // namespace

void TCadProdutosReduzido::CalculaPrecoVenda(int Indice) {
  // The cost comes from the product's field and the margin from its edit, with the result at the
  // store's value decimals. The function may answer no price; the edit then keeps its present
  // value instead of being set to zero.
  const std::optional<TDecimal> Preco = PrecoVendaPeloCusto(DataSet().FieldByName("PrecoCusto").AsBCD(),
                                                            Precos[Indice].Margem->LeAsBCD(), CasasValores());
  if (Preco) Precos[Indice].Preco->AtribuiAsBCD(*Preco);
  AtualizaPrecosEmbalagem();
  // Limited to table 1, the one table 2 follows. A calculation of table 2 does not act back on
  // table 1.
  if (Indice == 0) AplicaDiferencaTabela2();
}

void TCadProdutosReduzido::AplicaDiferencaTabela2() {
  // The same table twice has a single price, so there is nothing to follow, and a percentage of
  // zero means table 2 is priced on its own.
  if (Tabela1 == Tabela2 || PercDifTabela2.EhZero()) return;
  // Replaces the price alone; margin and commission of table 2 stay as typed. The package prices
  // are worked out again afterwards because they are taken from this edit.
  Precos[1].Preco->AtribuiAsBCD(PrecoSeguindoTabela(Precos[0].Preco->LeAsBCD(), PercDifTabela2, CasasValores()));
  AtualizaPrecosEmbalagem();
}

void TCadProdutosReduzido::GravaPrecoTabela(int Indice) {
  const int Tabela = Indice == 0 ? Tabela1 : Tabela2;
  // An undefined table has no key to store a row under, so what its edits hold is dropped.
  if (Tabela == 0) return;
  const TDecimal Preco = Precos[Indice].Preco->LeAsBCD();
  // Finds the product's row for this table and leaves the cursor on it for the Delete or Edit that
  // follows. A zero price stands for "no price": an existing row is deleted, with its margin and
  // commission, and a missing one is not created. Example: stored 10 and now 12 edits the row, now
  // 0 deletes it; nothing stored and now 12 appends one.
  if (cdsPrecoVenda.Locate("FK_TabelaPrecoVenda", {TValor::Inteiro32(Tabela)}, 0)) {
    if (Preco.EhZero()) return cdsPrecoVenda.Delete();
    cdsPrecoVenda.Edit();
  } else {
    if (Preco.EhZero()) return;
    cdsPrecoVenda.Append();
    // The key and the link to the product are set for a new row alone; an edited row keeps its
    // own, so records that refer to it stay valid.
    cdsPrecoVenda.FieldByName("Pk").SetAsInteger(LeGenerator("G_PRECOVENDA"));
    cdsPrecoVenda.FieldByName("FK_Produtos").SetAsInteger(DataSet().Pk());
  }
  // From here on both paths are the same: the dataset is in edit or insert state on the right row,
  // and Post ends that state. An early return between here and Post would leave the row pending.
  cdsPrecoVenda.FieldByName("FK_TabelaPrecoVenda").SetAsInteger(Tabela);
  cdsPrecoVenda.FieldByName("MargemLucro").SetAsBCD(Precos[Indice].Margem->LeAsBCD());
  cdsPrecoVenda.FieldByName("Valor").SetAsBCD(Preco);
  cdsPrecoVenda.FieldByName("PercentualComissao").SetAsBCD(Precos[Indice].Comissao->LeAsBCD());
  cdsPrecoVenda.FieldByName("DataAtualizacao").SetAsDateTime(Date());
  cdsPrecoVenda.FieldByName("TipoAtualizacao").SetAsString("M");
  cdsPrecoVenda.Post();
}

// Opens the screen as the full form's entries do, answering the same key.
int Abre(TComponent* Dono, int Chave, bool RetornaGrade, const TCadProdutos::TItemProduto* Item) {
  // The form lives as long as this function, so each result is read from it before returning. A
  // key that cannot be opened gives 0 without showing anything.
  auto Tela = std::make_unique<TCadProdutosReduzido>(Dono);
  if (!Tela->Abre(Chave)) return 0;
  Tela->Prepara(RetornaGrade);
  // The item is copied into the form before it is shown, because the form uses it while open.
  // Clearing batch insertion is part of the same case.
  if (Item) {
    Tela->Preenchido = true;
    Tela->ItemPreenchido = *Item;
    // The save closes the form instead of starting another product.
    Tela->Barra().SetInclusaoEmLote(false);
  }
  ExibeModal(*Tela);
  // For an item the answer is what the form recorded as saved, whatever RetornaGrade says; the
  // product and grid choice below concerns ordinary openings.
  if (Item) return Tela->ItemGravado;
  const int Produto = Tela->Barra().PkRetorno;
  // Example: product 40 with grid item 912 current answers 912 when RetornaGrade is true and 40
  // when it is false. With no grid items it answers 40 in both cases, and 0 if the form closed
  // without a product.
  if (Produto == 0 || !RetornaGrade || Tela->cdsGradeProduto.IsEmpty()) return Produto;
  return Tela->cdsGradeProduto.FieldByName("Pk").AsInteger();
}

}  // namespace

int AbreCadProdutosReduzido(TComponent* Dono, int Chave, bool RetornaGrade) {
  // The null item marks an ordinary opening, with no values to fill in beforehand.
  return Abre(Dono, Chave, RetornaGrade, nullptr);
}

int CadastraProdutoReduzidoDoItemXML(TComponent* Owner, const std::string& CodigoFornecedor,
                                     const std::string& Descricao, const std::string& CodigoBarras, int Unidade,
                                     const std::string& NCM, const std::string& CEST, int Origem, int SituacaoIcms,
                                     double Custo, int Fornecedor) {
  // The initializers follow the order in which the structure declares its members, as the language
  // requires, and not the order of the parameters. Naming each one keeps the several strings and
  // integers from being swapped unnoticed.
  const TCadProdutos::TItemProduto Item{.CodigoFornecedor = CodigoFornecedor, .Descricao = Descricao,
                                        .CodigoBarras = CodigoBarras, .NCM = NCM, .CEST = CEST, .Unidade = Unidade,
                                        .Origem = Origem, .SituacaoIcms = SituacaoIcms, .Fornecedor = Fornecedor,
                                        .Custo = Custo};
  // Opened with key 0, as no existing product is asked for. The pointer to the local item is valid
  // throughout, since Abre returns after the modal form has closed. The result is the form's
  // ItemGravado.
  return Abre(Owner, 0, true, &Item);
}
