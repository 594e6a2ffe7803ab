/*
 * Shows the filter screen of the purchase needs report and turns the choices into the parameter
 * lines and the title the report is printed with. The constructor creates the controls in screen
 * order; Linhas and Titulo read them only later, so each control they use has to exist even when
 * the store's configuration hides it. The definition at the end ties the class to its routine
 * name, a factory and an opener, and the constructor hands that same definition to the base class.
 */
#include "forms/compras/SelRelNecessidadeDeCompra.h"

#include "Lib/core/DMKovraLoja.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/base/Texto.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/funcoes/LibFuncoesNumero.h"

// Declared ahead because the constructor passes it to the base class, while its own initialiser
// needs the class complete. The extern also gives the const object external linkage, which a
// namespace-scope const lacks by default.
extern const DefinicaoTela SelRelNecessidadeDeCompra;

// The flag alone decides the suffix, whatever the percentage's text: "10,00" with true ends the
// title in " 10,00% de Acréscimo ao Estoque Mínimo", while "0,00" with false ends it right after
// the limit.
std::string TituloNecessidadeCompra(const std::string& Limite, const std::string& Percentual, bool ComAcrescimo) {
  return "Necessidade de Compras - Data Limite: " + Limite +
         (ComAcrescimo ? " " + Percentual + "% de Acréscimo ao Estoque Mínimo" : std::string());
}

namespace {

// A negative Minimo leaves the box's own minimum as it is; 0 and above are applied. The product
// box passes 3 and the supplier box 2, the others keep the default.
TKvDbLookupComboBox* FiltroNecessidade(TForm& Tela, TDisposicao& D, const char* Nome, const char* Caption,
                                       const char* Lookup, const char* Vazio, int Minimo = -1) {
  TKvDbLookupComboBox* Caixa = CaixaComDescricao(Tela, D, Nome, Caption, Lookup, 120, Vazio);
  if (Minimo >= 0) Caixa->AtribuiMinimoParaSelect(Minimo);
  return Caixa;
}

}  // namespace

TSelRelNecessidadeDeCompra::TSelRelNecessidadeDeCompra(TComponent* Dono)
    : TSelecaoRelatorioTela(Dono, SelRelNecessidadeDeCompra) {
  TDisposicao& D = Disposicao();
  DBLCProduto = FiltroNecessidade(*this, D, "DBLCProduto", "Produto", "GradeProdutosAtivos", "Todos os Produtos", 3);
  DBLCGrupoProduto =
      FiltroNecessidade(*this, D, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos", "TODOS GRUPOS DE PRODUTOS");
  // Without grids the two boxes are neither shown nor placed: the rows below move up.
  const bool Grade = CampoConfiguracaoLoja("GradeProduto").AsString() == "S";
  // A second layout over the same panel: the grid boxes are created even when unused, because
  // Linhas dereferences DBLCAtributoGrade in both cases, but they take no row from D.
  TDisposicao Oculta(PanelDados(), 130, 8);
  TDisposicao& G = Grade ? D : Oculta;
  DBLCTipoGrade =
      FiltroNecessidade(*this, G, "DBLCTipoGrade", "Tipo de Grade Produtos", "TiposGrade", "TODOS OS TIPOS DE GRADE");
  DBLCAtributoGrade = FiltroNecessidade(*this, G, "DBLCAtributoGrade", "Atributos Grade Produto", "AtributosTipoGrade",
                                        "TODOS OS ATRIBUTOS");
  // The grid type is read when the attribute box is about to run its select, not when the screen
  // is built, so the list follows the type chosen at that moment.
  DBLCAtributoGrade->OnBeforeAtivaSelect = [this](TComponent*) {
    DBLCAtributoGrade->Params.ParamByName("FK_TIPOSGRADE").Value = TValor::Inteiro32(ChaveDaCaixa(*DBLCTipoGrade));
  };
  // Matching on part of the name also hides companion controls whose names contain it. The loop
  // runs once, so controls created further down are not tested.
  for (TControl* C : PanelDados().Controls())
    if (!Grade && (C->Name().find("TipoGrade") != std::string::npos ||
                   C->Name().find("AtributoGrade") != std::string::npos))
      C->SetVisible(false);
  DBLCFornecedor =
      FiltroNecessidade(*this, D, "DBLCFornecedor", "Fornecedor", "Fornecedores", "Todos os Fornecedores", 2);
  DBLCEstoque = FiltroNecessidade(*this, D, "DBLCEstoque", "Estoque", "Estoques", "Todos os Estoques");
  DBLCMarca = FiltroNecessidade(*this, D, "DBLCMarca", "Marca", "Marcas", "Todas as Marcas");
  DBLCTipoProduto =
      FiltroNecessidade(*this, D, "DBLCTipoProduto", "Tipo do Produto", "TipoProduto", "Todos os Tipos de Produto");
  D.Linha();
  EDDataLimite = EditData(*this, D, "EDDataLimite", "Data Limite");
  EDPercentual = new TKvEditNum(this);
  EDPercentual->SetName("EDPercentual");
  EDPercentual->SetAceitaNegativos(false);
  EDPercentual->AtribuiPicture("999,99");
  // Starts at zero, so the title mentions no increase until a percentage is entered.
  EDPercentual->AtribuiAsBCD(TDecimal(0, 2));
  D.Campo("Acréscimo ao Estoque Mínimo (%)", *EDPercentual, 70);
  D.Linha();
  CKAbaixoMinimo = CaixaMarcacao(*this, D, "CKAbaixoMinimo", "Só Abaixo do Estoque Mínimo", true, 200);
  CKPedidoCompra = CaixaMarcacao(*this, D, "CKPedidoCompra", "Pedido de Compra", true, 130);
  CKPedidoVenda = CaixaMarcacao(*this, D, "CKPedidoVenda", "Pedido de Venda", true, 130);
  D.Linha();
  CKRequisicao = CaixaMarcacao(*this, D, "CKRequisicao", "Requisição", true, 100);
  CKReservaOP = CaixaMarcacao(*this, D, "CKReservaOP", "Reserva OP", true, 100);
  CKCotacao = CaixaMarcacao(*this, D, "CKCotacao", "Cotação", true, 90);
  CKOrdemProducao = CaixaMarcacao(*this, D, "CKOrdemProducao", "Ordem Produção", true, 130);
  RGFabricacaoPropria = new TKvRadioGroup(this);
  RGFabricacaoPropria->SetName("RGFabricacaoPropria");
  RGFabricacaoPropria->SetCaption("Fabricação Própria");
  RGFabricacaoPropria->SetColumns(3);
  RGFabricacaoPropria->SetItems({"Sim", "Não", "Todos"});
  RGFabricacaoPropria->AtribuiItemIndex(2);
  D.Linha().Campo("", *RGFabricacaoPropria, 300);
  RGFabricacaoPropria->SetHeight(44);
  DBLCConfiguracao = CaixaConfiguracao(*this, D, 118);
  Termina();
}

std::vector<std::string> TSelRelNecessidadeDeCompra::Linhas() {
  // The letters carry their own SQL quotes because they are joined to the line as they stand.
  const char* const Fabricacao[] = {"'S'", "'N'", "'T'"};
  const int Opcao = RGFabricacaoPropria->ItemIndex();
  return {LinhaEmpresa(),
          LinhaGrupo(),
          LinhaChave("iFK_GradeProduto", *DBLCProduto),
          LinhaChave("iFK_Estoque", *DBLCEstoque),
          LinhaChave("iFK_Marca", *DBLCMarca),
          LinhaChave("iFK_Grupo", *DBLCGrupoProduto),
          LinhaChave("iFK_AtributoGrade", *DBLCAtributoGrade),
          LinhaChave("iFK_Fornecedor", *DBLCFornecedor),
          LinhaChave("iFK_TipoProduto", *DBLCTipoProduto),
          LinhaData("dLimite", *EDDataLimite),
          LinhaMarcacao("sSoAbaixoEstoqueMinimo", *CKAbaixoMinimo),
          "nPercentualEstoqueMinimo=" + EDPercentual->LeAsBCD().ComEscala(2).ParaTexto(),
          LinhaMarcacao("sConsideraPedidoCompra", *CKPedidoCompra),
          LinhaMarcacao("sConsideraPedidoVenda", *CKPedidoVenda),
          LinhaMarcacao("sConsideraRequisicao", *CKRequisicao),
          LinhaMarcacao("sConsideraReservaOP", *CKReservaOP),
          LinhaMarcacao("sConsideraCotacao", *CKCotacao),
          LinhaMarcacao("sConsideraOrdemProducao", *CKOrdemProducao),
          std::string("sFabricacaoPropria=") + Fabricacao[Opcao >= 0 && Opcao < 3 ? Opcao : 2]};
}

// Whether there is an increase is tested on the decimal value, not on the text, so a typed zero
// counts as none.
std::string TSelRelNecessidadeDeCompra::Titulo() {
  // An empty date shows as nothing, the percentage without the picture's blanks.
  return TituloNecessidadeCompra(EDDataLimite->LeValorData() == 0 ? std::string() : EDDataLimite->Text(),
                                 Utf8::Apara(EDPercentual->Text()), !EDPercentual->LeAsBCD().EhZero());
}

// Designated initialisers have to keep the order in which the structure declares its fields.
// Argumentos is empty, in keeping with Abertura, which ignores the integers it receives.
extern const DefinicaoTela SelRelNecessidadeDeCompra{
    .Classe = "TSelRelNecessidadeDeCompra",
    .Caption = "Seleção Relatório de Necessidade de Compra",
    .Rotina = "AbreSelRelNecessidadeDeCompra",
    .Argumentos = "",
    .Tipo = TTipoTela::Parametros,
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelRelNecessidadeDeCompra(Dono); },
    .Abertura = [](TComponent* Dono,
                   const std::vector<int>&) { return AbreSelecaoRelatorio<TSelRelNecessidadeDeCompra>(Dono, true); },
};
