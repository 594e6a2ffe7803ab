/*
 * Builds the modal selection forms of the sales reports and turns what the user picked into the
 * parameter rows and the title of the printout. The constructors place the inputs through a
 * TDisposicao, from top to bottom, then the layout box, and end with Termina, which needs the
 * inputs already placed. Printing is left to the base class, which calls back into Linhas for the
 * "name=value" rows and Titulo for the heading. Both read the controls at that moment, so the
 * forms keep no separate copy of the choices. The Abre functions at the end create a form, in some
 * cases apply the user's rights, and show it until it is closed.
 */
#include "forms/faturamento/SelRelatoriosVendas.h"

#include <cstdio>
#include <memory>

#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Lookups.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/ui/Disposicao.h"

// The second argument repeats the C++ base class. The two product forms therefore name
// TSelRelProdutosSemMovimento, whose constructor they call, and not TSelRelatorioNotas.
KV_DEFINE_CLASSE(TSelRelProdutosSemMovimento, TSelRelatorioNotas, )
KV_DEFINE_CLASSE(TSelRelProdutosSemFaturamentoPeriodo, TSelRelProdutosSemMovimento, )
KV_DEFINE_CLASSE(TSelRelProdutosSemPedidoPeriodo, TSelRelProdutosSemMovimento, )
KV_DEFINE_CLASSE(TSelRelClientesPorVendedor, TSelRelatorioNotas, )
KV_DEFINE_CLASSE(TSelRelRankingProdutos, TSelRelatorioNotas, )
KV_DEFINE_CLASSE(TSelConsultaCustoVenda, TSelRelatorioNotas, )
KV_DEFINE_CLASSE(TSelRelPositivacaoClientes, TSelRelatorioNotas, )
KV_DEFINE_CLASSE(TSelRelClientesSemPedidoPeriodo, TSelRelatorioNotas, )
KV_DEFINE_CLASSE(TSelRelDemonstrativoDeVendas, TSelRelatorioNotas, )

namespace {

// Sends the code read by CodigoDigitado, where LinhaChave sends the chosen row's key. The from/to
// pairs need this, because a range is meant over codes. With code 12 in the box, "iCodigoInicial"
// gives "iCodigoInicial=12", without quotes.
std::string LinhaCodigo(const std::string& Nome, TKvDbLookupComboBox& Caixa) {
  return Nome + "=" + std::to_string(CodigoDigitado(Caixa));
}

// " Marca: " and the like with the row's description, nothing for an empty box.
std::string Parte(const std::string& Rotulo, TKvDbLookupComboBox& Caixa) {
  // A zero key counts as no choice. The label is dropped together with the description, so a title
  // never carries a bare " Marca: ".
  return ChaveDaCaixa(Caixa) ? Rotulo + DescricaoDaCaixa(Caixa) : std::string();
}

// Creates a text input with the form as its owner and hands it to the layout, which also makes the
// label. The caller gets the input back to set its limits, picture and first value.
TKvEditChar* EditTexto(TForm& Form, TDisposicao& Disposicao, const char* Nome, const std::string& Caption,
                       int Largura) {
  auto* Edit = new TKvEditChar(&Form);
  Edit->SetName(Nome);
  // The label takes the input's name with the first two characters replaced: "EDCidade" + 2 points
  // at "Cidade", which gives "LbCidade". Nome must therefore start with a two-letter prefix.
  Disposicao.Campo(Caption, *Edit, Largura)->SetName(std::string("Lb") + (Nome + 2));
  return Edit;
}

// Indexed by Modo, in step with TiposModoCusto below: mode 1 is "Fornecedores" with layout type
// 95. A new mode needs an entry in both arrays and a wider range check in
// AbreSelConsultaCustoVenda.
const char* const NomesModoCusto[] = {"Produtos", "Fornecedores", "Grupo de Produtos"};
const int TiposModoCusto[] = {62, 95, 96};

}  // namespace

// Common constructor of the two "products without movement" forms. The derived classes supply just
// the component name, the caption and the layout type; the inputs are the same for both.
TSelRelProdutosSemMovimento::TSelRelProdutosSemMovimento(TComponent* AOwner, const std::string& Nome,
                                                         const std::string& Caption, int Tipo)
    : TSelRelatorioNotas(AOwner) {
  SetName(Nome);
  SetCaption(Caption);
  TDisposicao Disposicao(*this, 200, 16);
  EDInicial = EditData(*this, Disposicao, "EDInicial", "Ínicio do Período a ser Analisado");
  // The starting date is the one filter made required here, since the report is always "since"
  // some day. The lookups below may stay empty.
  EDInicial->Kovra()->SetObrigatorio(true);
  DBLCMarca = CaixaLookup(*this, Disposicao, "DBLCMarca", "Marca", "Marcas");
  DBLCGrupoProduto = CaixaLookup(*this, Disposicao, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos");
  DBLCTipoGrupo = CaixaLookup(*this, Disposicao, "DBLCTipoGrupo", "Tipo de Grupo de Produto", "TiposGrupoProduto");
  DBLCFornecedor = CaixaLookup(*this, Disposicao, "DBLCFornecedor", "Fornecedor", "Fornecedores");
  DBLCTipoProduto = CaixaLookup(*this, Disposicao, "DBLCTipoProduto", "Tipo do Produto", "TipoProduto");
  // Stored in the base class's field, because the base prints with the layout chosen there. It is
  // placed after the filters so that it stands below them, and before Termina adds the buttons.
  DBLCConfiguracao = CaixaConfiguracaoTipo(*this, Disposicao, Tipo);
  Termina(Disposicao);
}

// There is a starting date but no end date among the rows. The box keys go out under the parameter
// names the layouts read, so renaming one here means renaming it in the layouts too.
std::vector<std::string> TSelRelProdutosSemMovimento::Linhas() {
  return {LinhaEmpresa(),
          LinhaGrupo(),
          LinhaChave("iFK_Marcas", *DBLCMarca),
          LinhaChave("iFK_Grupo", *DBLCGrupoProduto),
          LinhaChave("iFk_TipoGrupo", *DBLCTipoGrupo),
          LinhaChave("iFK_Entidades", *DBLCFornecedor),
          LinhaChave("iFK_TipoProduto", *DBLCTipoProduto),
          LinhaData("dInicial", *EDInicial)};
}

// Shows the brand, group and supplier when chosen. The type of group and the type of product also
// filter the report but are not named in the title.
std::string TSelRelProdutosSemMovimento::Titulo() {
  return "Produtos sem Pedido desde " + EDInicial->Text() + " - " + Parte(" Marca: ", *DBLCMarca) +
         Parte(" Grupo: ", *DBLCGrupoProduto) + Parte(" Forn.: ", *DBLCFornecedor);
}

// Both derived forms share the rows built above, so the layout type, 222 here and 211 for the
// orders form, is what selects a different set of layouts.
TSelRelProdutosSemFaturamentoPeriodo::TSelRelProdutosSemFaturamentoPeriodo(TComponent* AOwner)
    : TSelRelProdutosSemMovimento(AOwner, "SelRelProdutosSemFaturamentoPeriodo",
                                  "Relatório de Produtos sem Faturamento  no Período", 222) {}

TSelRelProdutosSemPedidoPeriodo::TSelRelProdutosSemPedidoPeriodo(TComponent* AOwner)
    : TSelRelProdutosSemMovimento(AOwner, "SelRelProdutosSemPedidoPeriodo",
                                  "Relatório de Produtos sem Pedidos  no Período", 211) {}

TSelRelClientesPorVendedor::TSelRelClientesPorVendedor(TComponent* AOwner) : TSelRelatorioNotas(AOwner) {
  SetName("SelRelClientesPorVendedor");
  SetCaption("Seleção Relatório de Clientes por Vendedor");
  TDisposicao Disposicao(*this, 120, 16);
  DBLCVendedorInicial = CaixaLookup(*this, Disposicao, "DBLCVendedorInicial", "Vendedor Inicial", "Vendedores");
  // Both ends of the salesperson range are required, because Linhas sends the two codes and Titulo
  // prints them whether or not something was chosen.
  DBLCVendedorInicial->Kovra()->SetObrigatorio(true);
  DBLCVendedorFinal = CaixaLookup(*this, Disposicao, "DBLCVendedorFinal", "Vendedor Final", "Vendedores");
  DBLCVendedorFinal->Kovra()->SetObrigatorio(true);
  DBLCGrupoCliente = CaixaLookup(*this, Disposicao, "DBLCGrupoCliente", "Grupo Clientes", "GrupoClientes");
  DBLCRegiao = CaixaLookup(*this, Disposicao, "DBLCRegiao", "Região", "Regiao");
  DBLCEstado = CaixaLookup(*this, Disposicao, "DBLCEstado", "U.F", "Estados");
  Disposicao.Linha();
  EDCidade = EditTexto(*this, Disposicao, "EDCidade", "Cidade", 200);
  EDCidade->SetMaxLength(20);
  Disposicao.Linha();
  EDCepInicial = EditTexto(*this, Disposicao, "EDCepInicial", "Cep Inicial", 90);
  EDCepFinal = EditTexto(*this, Disposicao, "EDCepFinal", "Cep Final", 90);
  // The picture is set before the starting texts, which are already written in its form. 00000-000
  // to 99999-999 is the widest range the mask can hold, so leaving the pair untouched excludes no
  // complete postal code.
  for (TKvEditChar* Cep : {EDCepInicial, EDCepFinal}) Cep->AtribuiPicture("99999-999");
  EDCepInicial->SetText("00000-000");
  EDCepFinal->SetText("99999-999");
  DBLCSituacao = CaixaLookup(*this, Disposicao, "DBLCSituacao", "Situação", "SituacaoEntidades");
  DBLCConfiguracao = CaixaConfiguracaoTipo(*this, Disposicao, 112);
  Termina(Disposicao);
}

// Three kinds of value are mixed here: the salespeople go by typed code, the other lookups by key,
// and the free texts through TextoSql because they are strings, not numbers.
std::vector<std::string> TSelRelClientesPorVendedor::Linhas() {
  return {LinhaEmpresa(),
          LinhaGrupo(),
          LinhaCodigo("iCodigoInicial", *DBLCVendedorInicial),
          LinhaCodigo("iCodigoFinal", *DBLCVendedorFinal),
          LinhaChave("iFk_GrupoCliente", *DBLCGrupoCliente),
          LinhaChave("iFk_Regiao", *DBLCRegiao),
          LinhaChave("iFk_Estado", *DBLCEstado),
          "cCidade=" + TextoSql(EDCidade->Text()),
          "cCEPInicial=" + TextoSql(EDCepInicial->Text()),
          "cCEPFinal=" + TextoSql(EDCepFinal->Text()),
          LinhaChave("iFk_Situacao", *DBLCSituacao)};
}

std::string TSelRelClientesPorVendedor::Titulo() {
  // Codes are padded to six digits, so 42 prints as 000042. A longer code is not cut: the longest
  // 32-bit int takes 11 characters plus the terminator, which fits in 16.
  char Inicial[16], Final[16];
  std::snprintf(Inicial, sizeof Inicial, "%06d", CodigoDigitado(*DBLCVendedorInicial));
  std::snprintf(Final, sizeof Final, "%06d", CodigoDigitado(*DBLCVendedorFinal));
  return std::string("Relação de Clientes por Vendedor - Vendedor de:") + Inicial + " até:" + Final;
}

TSelRelRankingProdutos::TSelRelRankingProdutos(TComponent* AOwner) : TSelRelatorioNotas(AOwner) {
  SetName("SelRelRankingProdutos");
  SetCaption("Seleção Relatório Ranking Produtos");
  TDisposicao Disposicao(*this, 160, 16);
  DBLCEstoque = CaixaLookup(*this, Disposicao, "DBLCEstoque", "Estoque", "Estoques");
  DBLCEstoque->Kovra()->SetObrigatorio(true);
  DBLCOpFisicaEstoque =
      CaixaLookup(*this, Disposicao, "DBLCOpFisicaEstoque", "Operação Física de Estoque", "OpFisicaEstoqueSaida");
  DBLCOpFisicaEstoque->Kovra()->SetObrigatorio(true);
  DBLCGrupoProduto = CaixaLookup(*this, Disposicao, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos");
  DBLCFornecedor = CaixaLookup(*this, Disposicao, "DBLCFornecedor", "Fornecedor", "Fornecedores");
  DBLCMarca = CaixaLookup(*this, Disposicao, "DBLCMarca", "Marca", "Marcas");
  DBLCTipoProduto = CaixaLookup(*this, Disposicao, "DBLCTipoProduto", "Tipo do Produto", "TipoProduto");
  Disposicao.Linha();
  EDInicial = EditData(*this, Disposicao, "EDInicial", "Período");
  EDFinal = EditData(*this, Disposicao, "EDFinal", "a");
  Disposicao.Linha();
  EDPrimeiros = new TKvEditNum(this);
  EDPrimeiros->SetName("EDPrimeiros");
  // The picture allows up to six digits and negatives are refused, so the number of products asked
  // for runs from 0 to 999999.
  EDPrimeiros->AtribuiPicture("999999");
  EDPrimeiros->SetAceitaNegativos(false);
  Disposicao.Campo("Primeiros", *EDPrimeiros, 70)->SetName("LbPrimeiros");
  // This box has its own lookup instead of coming from CaixaConfiguracaoTipo, so its two query
  // parameters must be filled here: the report group, 14, and whether the shop works with product
  // grades.
  DBLCConfiguracao = CaixaLookup(*this, Disposicao, "DBLCConfiguracao", "Configuração", "LayoutsRankingProdutos");
  DBLCConfiguracao->Params.ParamByName("FK_GRUPOSRELATORIOS").Value = TValor::Inteiro32(14);
  // Only an exact "S" in the shop's settings gives "S". Any other text, an empty one included, is
  // sent as "N", so the query gets one of two values.
  DBLCConfiguracao->Params.ParamByName("CPORGRADE").Value =
      TValor::Texto(CampoConfiguracaoLoja("GradeProduto").AsString() == "S" ? "S" : "N");
  DBLCConfiguracao->Kovra()->SetObrigatorio(true);
  Termina(Disposicao);
}

// The dates are given an explicit "dd.mm.yy" format here, unlike the other forms, which use the
// default of LinhaData. A count of 0 is still sent, as "nQtdeItensRetornar=0".
std::vector<std::string> TSelRelRankingProdutos::Linhas() {
  return {LinhaEmpresa(),
          LinhaChave("iFk_Estoque", *DBLCEstoque),
          LinhaChave("iFk_OpFisicaEstoque", *DBLCOpFisicaEstoque),
          LinhaChave("IFK_GrupoProduto", *DBLCGrupoProduto),
          LinhaChave("IFK_Fornecedor", *DBLCFornecedor),
          LinhaChave("IFK_Marca", *DBLCMarca),
          LinhaChave("iFK_TipoProduto", *DBLCTipoProduto),
          LinhaData("dInicial", *EDInicial, "dd.mm.yy"),
          LinhaData("dFinal", *EDFinal, "dd.mm.yy"),
          "nQtdeItensRetornar=" + std::to_string(EDPrimeiros->LeAsInteger())};
}

std::string TSelRelRankingProdutos::Titulo() {
  std::string T = "Ranking de Produtos " + EDInicial->Text() + " a " + EDFinal->Text();
  // These tests look at the trimmed text of the box, not at its key as Parte does, so a box
  // holding only blanks adds nothing.
  if (!Utf8::Apara(DBLCGrupoProduto->LeText()).empty()) T += " Grupo: " + DescricaoDaCaixa(*DBLCGrupoProduto);
  if (!Utf8::Apara(DBLCMarca->LeText()).empty()) T += " Marca: " + DescricaoDaCaixa(*DBLCMarca);
  // With 10 typed the title ends in " - 10 Primeiros"; with 0 the ending is left out.
  if (EDPrimeiros->LeAsInteger() != 0) T += " - " + Utf8::Apara(EDPrimeiros->Text()) + " Primeiros";
  return T;
}

// One form serves three modes: 0 by product, 1 by supplier, 2 by product group. The mode decides
// which inputs are visible, which are required, which rows are sent and which layouts are offered.
// The constructor indexes the mode arrays without checking, so Modo must be 0, 1 or 2 on entry.
TSelConsultaCustoVenda::TSelConsultaCustoVenda(TComponent* AOwner, int Modo) : TSelRelatorioNotas(AOwner), Modo(Modo) {
  SetName("SelConsultaCustoVenda");
  SetCaption(std::string("Seleção Consulta Comparativo de Preços de Custo e Venda por ") + NomesModoCusto[Modo]);
  BtnImprime->SetCaption("&Imprimir");
  TDisposicao Disposicao(*this, 160, 16);
  DBLCProduto = CaixaLookup(*this, Disposicao, "DBLCProduto", "Produto", "ProdutosAtivos");
  DBLCTabelaPreco = CaixaLookup(*this, Disposicao, "DBLCTabelaPreco", "Tabela de Preço", "TabelaPrecoVenda");
  DBLCTabelaPreco->Kovra()->SetObrigatorio(true);
  DBLCTipoProduto = CaixaLookup(*this, Disposicao, "DBLCTipoProduto", "Tipo do Produto", "TipoProduto");
  DBLCMarca = CaixaLookup(*this, Disposicao, "DBLCMarca", "Marca", "Marcas");
  // The inputs of the other modes stay hidden and out of the rows, so the
  // ones below move up and the form is as short as its visible rows.
  auto Opcional = [&](const char* Nome, const std::string& Caption, const char* Lookup, bool Visivel) {
    // A visible box goes through the layout and takes up a row. A hidden one is still created,
    // named and bound to its lookup, so the member always points to a real control whatever the
    // mode.
    if (Visivel) return CaixaLookup(*this, Disposicao, Nome, Caption, Lookup);
    auto* Caixa = new TKvDbLookupComboBox(this);
    Caixa->SetName(Nome);
    ConfiguraLookup(*Caixa, ProcuraLookup(Lookup));
    Caixa->SetVisible(false);
    return Caixa;
  };
  // The first supplier box has two roles: start of the range in mode 1, single supplier filter
  // otherwise. The first group box further down does the same for mode 2. Linhas must follow the
  // same split when it chooses between code and key.
  DBLCFornecedorInicial =
      Opcional("DBLCFornecedorInicial", Modo == 1 ? "Fornecedor Inicial" : "Fornecedor", "Fornecedores", true);
  DBLCFornecedorFinal = Opcional("DBLCFornecedorFinal", "Fornecedor Final", "Fornecedores", Modo == 1);
  DBLCTipoGrupo = Opcional("DBLCTipoGrupo", "Tipo de Grupo de Produto", "TiposGrupoProduto", Modo == 2);
  DBLCGrupoInicial =
      Opcional("DBLCGrupoInicial", Modo == 2 ? "Grupo de Produto Inicial" : "Grupo de Produto", "GrupoProdutos", true);
  DBLCGrupoFinal = Opcional("DBLCGrupoFinal", "Grupo de Produto Final", "GrupoProdutos", Modo == 2);
  // Boxes become required only in the mode that shows them. Making a hidden box required would
  // demand an input the user cannot reach.
  if (Modo == 1)
    for (auto* Caixa : {DBLCFornecedorInicial, DBLCFornecedorFinal}) Caixa->Kovra()->SetObrigatorio(true);
  if (Modo == 2)
    for (auto* Caixa : {DBLCTipoGrupo, DBLCGrupoInicial, DBLCGrupoFinal}) Caixa->Kovra()->SetObrigatorio(true);
  CKPorMargem = new TKvCheckBox(this);
  CKPorMargem->SetName("CKPorMargem");
  CKPorMargem->SetCaption("Por Margem de Lucro");
  EDMargem = new TKvEditNum(this);
  EDMargem->SetName("EDMargem");
  EDMargem->AtribuiPicture("9.999,99");
  // Negative limits are accepted, as a product sold below cost has a negative margin.
  EDMargem->SetAceitaNegativos(true);
  EDMargem->SetEnabled(false);
  // The limit can be typed only while the box is ticked. Unticking also sets it back to 0, so an
  // old limit is not sent along with sPorMargem='N'. Capturing the form's pointer is enough, since
  // the handler belongs to a control of this same form.
  CKPorMargem->OnClick = [this](TComponent*) {
    EDMargem->SetEnabled(CKPorMargem->Checked());
    if (!CKPorMargem->Checked()) EDMargem->AtribuiAsFloat(0);
  };
  if (Modo == 0) {
    Disposicao.Linha().Campo("", *CKPorMargem, 150);
    LbMenorQue = Disposicao.Campo("Menor que", *EDMargem, 90);
    LbMenorQue->SetName("LbMenorQue");
  } else {
    // Outside mode 0 no Campo call makes the label, so it is created by hand. All three margin
    // controls then exist in every mode, merely hidden in modes 1 and 2.
    LbMenorQue = new TLabel(this);
    LbMenorQue->SetName("LbMenorQue");
    LbMenorQue->SetCaption("Menor que");
    // The list type is spelled out because the three pointers have different classes, and a plain
    // braced list would not compile in this loop.
    for (TControl* C : std::initializer_list<TControl*>{CKPorMargem, LbMenorQue, EDMargem}) C->SetVisible(false);
  }
  DBLCConfiguracao = CaixaConfiguracaoTipo(*this, Disposicao, TiposModoCusto[Modo]);
  Termina(Disposicao);
}

// Six rows are common to all modes and the rest depend on Modo: mode 0 adds four for 10 rows, mode
// 1 adds three for 9, and mode 2 adds four for 10.
std::vector<std::string> TSelConsultaCustoVenda::Linhas() {
  const std::string Produto = Utf8::Apara(DBLCProduto->LeText());
  std::vector<std::string> L{LinhaEmpresa(),
                             LinhaGrupo(),
                             "sCodigoFamilia=" + TextoSql(Produto.substr(0, Produto.find(' '))),
                             LinhaChave("iFK_TabelaPreco", *DBLCTabelaPreco),
                             LinhaChave("iFK_TipoProduto", *DBLCTipoProduto),
                             LinhaChave("iFK_Marcas", *DBLCMarca)};
  // Mode 1 sends a range of supplier codes; the other modes send one supplier key, read from the
  // same first box.
  if (Modo == 1) {
    L.push_back(LinhaCodigo("iFornecedorInicial", *DBLCFornecedorInicial));
    L.push_back(LinhaCodigo("iFornecedorFinal", *DBLCFornecedorFinal));
  } else {
    L.push_back(LinhaChave("iFK_Fornecedor", *DBLCFornecedorInicial));
  }
  // Same split for the product group: mode 2 sends the group type and a range of codes, the others
  // a single key.
  if (Modo == 2) {
    L.push_back(LinhaChave("iFk_TipoGrupo", *DBLCTipoGrupo));
    L.push_back(LinhaCodigo("iGrupoInicial", *DBLCGrupoInicial));
    L.push_back(LinhaCodigo("iGrupoFinal", *DBLCGrupoFinal));
  } else {
    L.push_back(LinhaChave("iFK_GrupoProdutos", *DBLCGrupoInicial));
  }
  if (Modo == 0) {
    // The margin rows exist only in mode 0, where the controls are visible. The flag is a quoted
    // 'S' or 'N'. The limit is read with TextoNumerico instead of Text, because the picture
    // displays a thousands point and a decimal comma.
    L.push_back(std::string("sPorMargem=") + (CKPorMargem->Checked() ? "'S'" : "'N'"));
    L.push_back("nMargemLimite=" + EDMargem->TextoNumerico());
  }
  return L;
}

std::string TSelConsultaCustoVenda::Titulo() {
  return std::string("Relação de Preços de Custo e Venda por ") + NomesModoCusto[Modo];
}

TSelRelPositivacaoClientes::TSelRelPositivacaoClientes(TComponent* AOwner) : TSelRelatorioNotas(AOwner) {
  SetName("SelRelPositivacaoClientes");
  SetCaption("Seleção para Relatório de Positivação de Clientes");
  TDisposicao Disposicao(*this, 120, 16);
  EDInicial = EditData(*this, Disposicao, "EDInicial", "Período");
  EDFinal = EditData(*this, Disposicao, "EDFinal", "a");
  DBLCCliente = CaixaLookup(*this, Disposicao, "DBLCCliente", "Cliente", "Clientes");
  DBLCVendedor = CaixaLookup(*this, Disposicao, "DBLCVendedor", "Vendedor", "Vendedores");
  // The box captioned "Tipo de Pedido" lists OpNotaSaida and is sent as iFK_OpNotaFiscal. Likewise
  // the product box below lists GradeProdutos, so its key is that of a grade row,
  // iFK_GradeProduto.
  DBLCTipoPedido = CaixaLookup(*this, Disposicao, "DBLCTipoPedido", "Tipo de Pedido", "OpNotaSaida");
  DBLCProduto = CaixaLookup(*this, Disposicao, "DBLCProduto", "Produto", "GradeProdutos");
  DBLCGrupoCliente = CaixaLookup(*this, Disposicao, "DBLCGrupoCliente", "Grupo Cliente", "GrupoClientes");
  DBLCMarca = CaixaLookup(*this, Disposicao, "DBLCMarca", "Marca", "Marcas");
  DBLCGrupoProduto = CaixaLookup(*this, Disposicao, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos");
  Disposicao.Linha();
  // Fills the base class's field, which is null in forms without this box. Creating it here lets
  // AplicaDireitos and Consolidado() work on it, so it has to exist before either is called.
  CKConsolidado = new TKvCheckBox(this);
  CKConsolidado->SetName("CKConsolidado");
  CKConsolidado->SetCaption("Consolidado");
  Disposicao.Campo("", *CKConsolidado, 120);
  DBLCConfiguracao = CaixaConfiguracao(*this, Disposicao, 23);
  Termina(Disposicao);
}

std::vector<std::string> TSelRelPositivacaoClientes::Linhas() {
  return {LinhaEmpresa(),
          LinhaGrupo(),
          LinhaData("dEmissaoInicial", *EDInicial),
          LinhaData("dEmissaoFinal", *EDFinal),
          LinhaChave("iFK_Entidades", *DBLCCliente),
          LinhaChave("iFK_Vendedor", *DBLCVendedor),
          LinhaChave("iFK_OpNotaFiscal", *DBLCTipoPedido),
          LinhaChave("iFK_GradeProduto", *DBLCProduto),
          Consolidado(),
          LinhaChave("iFK_GrupoClientes", *DBLCGrupoCliente),
          LinhaChave("iFK_Marcas", *DBLCMarca),
          LinhaChave("iFK_GrupoProdutos", *DBLCGrupoProduto)};
}

std::string TSelRelPositivacaoClientes::Titulo() {
  return "Positivação de Clientes por Produtos - " + EDInicial->Text() + " a " + EDFinal->Text();
}

TSelRelClientesSemPedidoPeriodo::TSelRelClientesSemPedidoPeriodo(TComponent* AOwner) : TSelRelatorioNotas(AOwner) {
  SetName("SelRelClientesSemPedidoPeriodo");
  SetCaption("Cliente sem Pedidos no Periodo");
  TDisposicao Disposicao(*this, 200, 16);
  EDInicial = EditData(*this, Disposicao, "EDInicial", "Ínicio do Período a ser Analisado");
  EDInicial->Kovra()->SetObrigatorio(true);
  DBLCCliente = CaixaLookup(*this, Disposicao, "DBLCCliente", "Cliente", "Clientes");
  DBLCGrupoCliente = CaixaLookup(*this, Disposicao, "DBLCGrupoCliente", "Grupo Cliente", "GrupoClientes");
  DBLCConceito = CaixaLookup(*this, Disposicao, "DBLCConceito", "Conceito", "TipoConceitoEntidades");
  DBLCVendedor = CaixaLookup(*this, Disposicao, "DBLCVendedor", "Vendedor", "Vendedores");
  RGSituacao = new TKvRadioGroup(this);
  RGSituacao->SetName("RGSituacao");
  RGSituacao->SetColumns(2);
  // The order of the items carries meaning: Linhas treats index 1 as "all situations". Index 0 is
  // preselected, so the title has an item text to show from the start.
  RGSituacao->SetItems({"Somente Ativos", "Todas as Situações"});
  RGSituacao->AtribuiItemIndex(0);
  Disposicao.Linha().Campo("", *RGSituacao, 300);
  RGSituacao->SetHeight(44);
  DBLCConfiguracao = CaixaConfiguracaoTipo(*this, Disposicao, 169);
  Termina(Disposicao);
}

std::vector<std::string> TSelRelClientesSemPedidoPeriodo::Linhas() {
  return {LinhaEmpresa(),
          LinhaGrupo(),
          LinhaData("dInicial", *EDInicial),
          LinhaChave("iFK_Entidades", *DBLCCliente),
          LinhaChave("iFK_GrupoEntidades", *DBLCGrupoCliente),
          LinhaChave("iFK_TipoConceito", *DBLCConceito),
          LinhaChave("iFK_Vendedor", *DBLCVendedor),
          std::string("sTodasSituacoes=") + (RGSituacao->ItemIndex() == 1 ? "'S'" : "'N'")};
}

std::string TSelRelClientesSemPedidoPeriodo::Titulo() {
  return "Clientes sem Pedido desde " + EDInicial->Text() + " - " + RGSituacao->LeTextoItemSelecionado();
}

// Tipo selects the kind of document: "O" for quotes, "P" for orders, and any other text, an empty
// one included, for invoices. It is kept in the member for the title.
TSelRelDemonstrativoDeVendas::TSelRelDemonstrativoDeVendas(TComponent* AOwner, const std::string& Tipo)
    : TSelRelatorioNotas(AOwner), Tipo(Tipo) {
  SetName("SelRelDemonstrativoDeVendas");
  SetCaption("Seleção Relatório Demonstrativo de Vendas");
  TDisposicao Disposicao(*this, 120, 16);
  DBLCVendedor = CaixaLookup(*this, Disposicao, "DBLCVendedor", "Vendedor", "Vendedores");
  Disposicao.Linha();
  EDInicial = EditData(*this, Disposicao, "EDInicial", "Período");
  EDFinal = EditData(*this, Disposicao, "EDFinal", "a");
  DBLCTipoComissao = CaixaLookup(*this, Disposicao, "DBLCTipoComissao", "Tipo Comissão", "TipoComissao");
  // Layout groups 18, 19 and 20 follow Tipo. Linhas does not send Tipo, so the layout group alone
  // tells the three reports apart; Titulo repeats the same tests and must change together with
  // this line.
  DBLCConfiguracao = CaixaConfiguracao(*this, Disposicao, Tipo == "O" ? 18 : Tipo == "P" ? 19 : 20);
  Termina(Disposicao);
}

// The salesperson goes by key, but the commission type goes by the code read from its box,
// although its parameter name also starts with iFK.
std::vector<std::string> TSelRelDemonstrativoDeVendas::Linhas() {
  return {LinhaEmpresa(),
          LinhaGrupo(),
          LinhaChave("iFK_Vendedor", *DBLCVendedor),
          LinhaData("dInicial", *EDInicial),
          LinhaData("dFinal", *EDFinal),
          "iFK_TipoComissao=" + std::to_string(CodigoDigitado(*DBLCTipoComissao))};
}

std::string TSelRelDemonstrativoDeVendas::Titulo() {
  return std::string("Demonstrativo de Vendas - ") + (Tipo == "O" ? "Orcamentos" : Tipo == "P" ? "Pedidos" : "Notas") +
         " - " + EDInicial->Text() + " a " + EDFinal->Text();
}

// The unique_ptr frees the form once ExibeModal returns, or if it throws. The rights are applied
// before the form is shown, so the user first sees it with them in force.
void AbreSelRelProdutosSemFaturamentoPeriodo(TComponent* Dono) {
  std::unique_ptr<TSelRelProdutosSemFaturamentoPeriodo> Form(new TSelRelProdutosSemFaturamentoPeriodo(Dono));
  Form->AplicaDireitos();
  ExibeModal(*Form);
}

void AbreSelRelProdutosSemPedidoPeriodo(TComponent* Dono) {
  std::unique_ptr<TSelRelProdutosSemPedidoPeriodo> Form(new TSelRelProdutosSemPedidoPeriodo(Dono));
  Form->AplicaDireitos();
  ExibeModal(*Form);
}

void AbreSelRelClientesPorVendedor(TComponent* Dono) {
  std::unique_ptr<TSelRelClientesPorVendedor> Form(new TSelRelClientesPorVendedor(Dono));
  ExibeModal(*Form);
}

void AbreSelRelRankingProdutos(TComponent* Dono) {
  std::unique_ptr<TSelRelRankingProdutos> Form(new TSelRelRankingProdutos(Dono));
  ExibeModal(*Form);
}

void AbreSelConsultaCustoVenda(TComponent* Dono, int Modo) {
  // A mode outside 0 to 2 opens nothing. This check is what keeps the constructor from reading
  // past the three entries of the mode arrays, as Modo 3 would.
  if (Modo < 0 || Modo > 2) return;
  std::unique_ptr<TSelConsultaCustoVenda> Form(new TSelConsultaCustoVenda(Dono, Modo));
  ExibeModal(*Form);
}

void AbreSelRelPositivacaoClientes(TComponent* Dono) {
  std::unique_ptr<TSelRelPositivacaoClientes> Form(new TSelRelPositivacaoClientes(Dono));
  Form->AplicaDireitos();
  ExibeModal(*Form);
}

void AbreSelRelClientesSemPedidoPeriodo(TComponent* Dono) {
  std::unique_ptr<TSelRelClientesSemPedidoPeriodo> Form(new TSelRelClientesSemPedidoPeriodo(Dono));
  Form->AplicaDireitos();
  ExibeModal(*Form);
}

// Tipo is passed on unchecked, as the constructor gives every text a meaning: whatever is not "O"
// or "P" opens the invoice version.
void AbreSelRelDemonstrativoDeVendas(TComponent* Dono, const std::string& Tipo) {
  std::unique_ptr<TSelRelDemonstrativoDeVendas> Form(new TSelRelDemonstrativoDeVendas(Dono, Tipo));
  ExibeModal(*Form);
}
