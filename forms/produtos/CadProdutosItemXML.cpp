// A new product from an invoice item or from a barcode (rules of TCadProdutos).
#include <memory>
#include <string>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/Rotinas.h"
#include "forms/produtos/CadClassificacaoFiscalIPI.h"
#include "forms/produtos/CadProdutos.h"
#include "forms/produtos/CadProdutosRegras.h"
#include "forms/produtos/SelProdutosPorEAN.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "regras/produtos/CodigoProduto.h"

namespace {

// The barcode's digits; a text without digits ("SEM GTIN") is no barcode.
std::string DigitosBarras(const std::string& Texto) {
  std::string Digitos;
  for (char C : Texto)
    if (C >= '0' && C <= '9') Digitos += C;
  return Digitos;
}

// A CEST with something besides punctuation.
bool CESTPreenchido(const std::string& CEST) {
  for (char C : CEST)
    if (std::string(",./-() ").find(C) == std::string::npos) return true;
  return false;
}

// The supplier's row of the product, appended when missing, with the
// supplier's code as its reference.
void LinhaFornecedor(TCadProdutos& T, const TTelaProduto::TItemProduto& Item) {
  TKvClientDataSet& F = T.cdsFornecedorProduto;
  if (F.Locate("FK_Entidades", {TValor::Inteiro32(Item.Fornecedor)}, 0)) {
    F.Edit();
  } else {
    F.Append();
    F.FieldByName("Pk").SetAsInteger(LeGenerator("G_FORNECEDORPRODUTO"));
    F.FieldByName("FK_Entidades").SetAsInteger(Item.Fornecedor);
  }
  F.FieldByName("Referencia").SetAsString(Item.CodigoFornecedor);
  F.Post();
}

}  // namespace

namespace RegrasCadProdutos {

void PreencheProdutoPeloItem(TTelaGenerica& Tela) {
  TTelaProduto& T = dynamic_cast<TTelaProduto&>(Tela);
  const TTelaProduto::TItemProduto Item = T.ItemPreenchido;
  Tela.Barra().BotaoInclue()->Click();
  if (Tela.DataSet().State() != TDataSetState::dsInsert) return;
  const std::string Destino = CampoConfiguracaoLoja("DestinoCodProdImportaXML").AsString();
  if (Destino == "C") Campo(Tela, "CodigoProduto").SetAsString(Utf8::Maiusculas(Item.CodigoFornecedor));
  else if (Destino == "R") Campo(Tela, "Referencia").SetAsString(Item.CodigoFornecedor);
  Campo(Tela, "Descricao").SetAsString(Item.Descricao);
  Campo(Tela, "DescricaoAlternativa").SetAsString(Utf8::Copia(Item.Descricao, 0, 60));
  T.DescricaoEntrada = Item.Descricao;
  const std::string Barras = DigitosBarras(Item.CodigoBarras);
  if (!Barras.empty()) {
    Campo(Tela, "CodigoBarra").SetAsString(Barras);
    Campo(Tela, "FK_TipoCodigoBarras").SetAsInteger(TipoCodigoBarras(Barras));
  }
  Campo(Tela, "PrecoCusto").SetAsFloat(Item.Custo);
  if (!Utf8::Apara(Item.NCM).empty())
    if (const int Classificacao = CadastraClassificacaoFiscalIPI(&Tela, Utf8::Apara(Item.NCM)))
      AtribuiClassificacaoFiscal(Tela, Classificacao);
  if (CESTPreenchido(Item.CEST)) Campo(Tela, "CEST").SetAsString(Item.CEST);
  else BuscaCEST(Tela, true);
  if (Item.Unidade != 0)
    for (const char* Nome : {"FK_UnidadeEstoque", "FK_UnidadeCompra", "FK_UnidadeSaida"})
      Campo(Tela, Nome).SetAsInteger(Item.Unidade);
  if (Item.Origem != 0) Campo(Tela, "FK_OrigemMercadoria").SetAsInteger(Item.Origem);
  if (Item.SituacaoIcms != 0) Campo(Tela, "FK_SituacaoTributariaIcms").SetAsInteger(Item.SituacaoIcms);
  if (Item.Fornecedor != 0) LinhaFornecedor(Produtos(Tela), Item);
}

void PelaCodigoBarras(TTelaGenerica& Tela) {
  TCadProdutos& T = Produtos(Tela);
  int Produto = 0;
  std::string Barras, NCM, Descricao;
  if (!AbreSelProdutosPorEAN(&Tela, Produto, Barras, NCM, Descricao)) return;
  if (Produto != 0) return Tela.Barra().VaiParaRegistro(Produto, true);
  TCadProdutos::TItemProduto& Item = T.ItemPreenchido;
  Item = {.CodigoFornecedor = {}, .Descricao = Descricao, .CodigoBarras = Barras, .NCM = NCM, .CEST = {},
          .Unidade = 0, .Origem = 0, .SituacaoIcms = 0, .Fornecedor = Item.Fornecedor, .Custo = Item.Custo};
  PreencheProdutoPeloItem(Tela);
  if (Tela.DataSet().State() == TDataSetState::dsInsert) BuscaProximoCodigo(Tela);
}

}  // namespace RegrasCadProdutos

int CadastraProdutoDoItemXML(TComponent* Owner, const std::string& CodigoFornecedor, const std::string& Descricao,
                             const std::string& CodigoBarras, int Unidade, const std::string& NCM,
                             const std::string& CEST, int Origem, int SituacaoIcms, double Custo, int Fornecedor) {
  const std::string Tipo = CampoConfiguracaoLoja("TipoTelaProduto").AsString();
  if (Tipo == "R" || Tipo == "E") {
    std::vector<TValorRotina> Valores{CodigoFornecedor, Descricao, CodigoBarras, Unidade, NCM, CEST,
                                      Origem, SituacaoIcms, FloatToTextoPonto(Custo)};
    if (Tipo == "R") Valores.emplace_back(Fornecedor);
    return AbreRotinaNomeada(Tipo == "R" ? "CadastraProdutoReduzidoDoItemXML" : "CadastraProdutoECFDoItemXML", Owner,
                             Valores);
  }
  auto Tela = std::make_unique<TCadProdutos>(Owner);
  if (!Tela->Abre(0)) return 0;
  Tela->Prepara(true);
  Tela->Preenchido = true;
  // The save closes the form instead of starting another product.
  Tela->Barra().SetInclusaoEmLote(false);
  Tela->ItemPreenchido = {.CodigoFornecedor = CodigoFornecedor, .Descricao = Descricao, .CodigoBarras = CodigoBarras,
                          .NCM = NCM, .CEST = CEST, .Unidade = Unidade, .Origem = Origem,
                          .SituacaoIcms = SituacaoIcms, .Fornecedor = Fornecedor, .Custo = Custo};
  ExibeModal(*Tela);
  return Tela->ItemGravado;
}
