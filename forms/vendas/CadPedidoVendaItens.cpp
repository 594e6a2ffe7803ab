// The item entry of the full order form (TCadPedidoVenda): the tab "Itens"
// with the item toolbar TBarDItensPedido, the inclusion refusals, a new
// item's defaults, the product with its invoice data and price (the price
// formula, a scale label), the quantity with the sales multiple and the
// stock check, the prices and discount with their checks, and the item's
// save. The rules are those of regras/vendas/ItemPedido.
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/KvInterpretador.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/LookupsDependentes.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/vendas/ItemPedido.h"

namespace {

namespace RIP = RegrasItemPedido;

TField& LojaItem(const char* Coluna) { return CampoConfiguracaoLoja(Coluna); }
bool LojaItemSim(const char* Coluna) { return LojaItem(Coluna).AsString() == "S"; }
int DecimaisValores() { return LojaItem("CasasDecimaisValores").IsNull() ? 2 : LojaItem("CasasDecimaisValores").AsInteger(); }
int DecimaisQtde() { return LojaItem("CasasDecimaisQtdeSaida").IsNull() ? 3 : LojaItem("CasasDecimaisQtdeSaida").AsInteger(); }

double ValorItem(TClientDataSet& I, const char* Campo) { return I.FieldByName(Campo).AsFloat(); }

// The product lookup's order type, from the order.
const std::vector<DefinicaoParametroLookup> ParametrosProdutoItem{{.Parametro = "FK_OPNOTAFISCAL", .DoMestre = true}};

// The dataset of the procedures module opened again with these parameters.
void AbreComParametros(TKvClientDataSet& D, std::initializer_list<std::pair<const char*, TValor>> Valores) {
  D.Close();
  D.FetchParams();
  for (const auto& [Nome, Valor] : Valores) D.Params.ParamByName(Nome).Value = Valor;
  D.Open();
}

}  // namespace

LeiturasPedidoVenda::TProdutoItem LeiturasPedidoVenda::ProdutoItem(int GradeProduto) {
  TProdutoItem P;
  if (GradeProduto == 0) return P;
  auto Q = DataSetAdHoc(
      "select G.CODIGOPRODUTO, PR.CONTROLAESTOQUE, PR.CONTROLANUMEROSERIE, PR.QTDEEMBALAGEM, PR.FK_UNIDADEEMBALAGEM,"
      " PR.PRECOMINIMO, PR.MINIMOPARAPRODUCAO, PR.PERCENTUALDESMEMBRO from GRADEPRODUTO G"
      " join PRODUTOS PR on PR.PK = G.FK_PRODUTOS where G.PK = :PK");
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(GradeProduto);
  Q->Abre();
  if (Q->IsEmpty()) return P;
  P.Codigo = Q->FieldByName("CODIGOPRODUTO").AsString();
  P.ControlaEstoque = Q->FieldByName("CONTROLAESTOQUE").AsString() == "S";
  P.ControlaNumeroSerie = Q->FieldByName("CONTROLANUMEROSERIE").AsString();
  P.QtdeEmbalagem = Q->FieldByName("QTDEEMBALAGEM").AsFloat();
  P.UnidadeEmbalagem = Q->FieldByName("FK_UNIDADEEMBALAGEM").AsInteger();
  P.PrecoMinimo = Q->FieldByName("PRECOMINIMO").AsFloat();
  P.MinimoParaProducao = Q->FieldByName("MINIMOPARAPRODUCAO").AsFloat();
  P.PercentualDesmembro = Q->FieldByName("PERCENTUALDESMEMBRO").AsFloat();
  return P;
}

void TCadPedidoVenda::CriaItens() {
  auto* Pagina = dynamic_cast<TWinControl*>(FindComponent("TabItens"));
  TDisposicao D(*Pagina, 110);
  GbItensPedido = Cria<TKvGroupBoxDetalhe>(*this, "GbItensPedido");
  GbItensPedido->SetCaption("Itens");
  TBarDItensPedido = BarraDetalhePedido(*this, *GbItensPedido, "ItensPedido");
  TBarDItensPedido->SetName("TBarDItensPedido");
  TDisposicao I(*GbItensPedido, 0);
  I.Em(8, 18 + TBarDItensPedido->Height() + 4);
  DBLCFK_GradeProdutos = CriaLookup(this, "DBLCFK_GradeProdutos", "GradeProdutosPedido", dsItensPedido, "FK_GRADEPRODUTOS");
  // Any brand; the order type before each search.
  DBLCFK_GradeProdutos->OnBeforeAtivaSelect = [Combo = DBLCFK_GradeProdutos](TComponent*) {
    if (TParam* Marca = Combo->Params.FindParam("iFK_Marcas")) Marca->Value = TValor::Inteiro32(0);
  };
  ParametrosProduto = std::make_unique<TParametrosLookup>(*DBLCFK_GradeProdutos, ParametrosProdutoItem,
                                                          Registro.cdsItensPedidoVenda, &DataSet());
  I.Campo("Produto", *DBLCFK_GradeProdutos, 330);
  I.Campo("Quantidade", *EditNumPedido(*this, "DBEDQuantidadeItem", dsItensPedido, "QUANTIDADE", "999.999,999"), 90);
  I.Linha();
  I.Campo("Valor Bruto",
          *EditNumPedido(*this, "DBEDValorBrutoItem", dsItensPedido, "VALORUNITARIOBRUTO", "99.999.999,99"), 100);
  I.Campo("Desconto %", *EditNumPedido(*this, "DBEDDescontoItem", dsItensPedido, "DESCONTOPERCENTUAL", "999,9999"),
          70);
  I.Campo("Valor Unitário", *EditNumPedido(*this, "DBEDValorUnitarioItem", dsItensPedido, "VALORUNITARIO", "99.999.999,99"),
          100);
  auto* Total = EditNumPedido(*this, "DBEDValorTotalItem", dsItensPedido, "VALORTOTAL", "99.999.999,99");
  HabilitaEdicao(Total, false);
  Total->SetTabStop(false);
  I.Campo("Valor Total", *Total, 100);
  GrdItensPedido = Cria<TKvDbGrid>(*this, "GrdItensPedido");
  GrdItensPedido->SetDataSource(&dsItensPedido);
  const int Largura = PoeColunas(*GrdItensPedido, {{.Campo = "CODIGOITEM", .Titulo = "Item", .Largura = 5},
                                                   {.Campo = "CODIGOPRODUTO", .Titulo = "Produto", .Largura = 15},
                                                   {.Campo = "DESCRICAOPRODUTO", .Titulo = "Descrição", .Largura = 35},
                                                   {.Campo = "QUANTIDADE", .Titulo = "Quantidade", .Largura = 10},
                                                   {.Campo = "VALORUNITARIO", .Titulo = "Unitário", .Largura = 12},
                                                   {.Campo = "VALORTOTAL", .Titulo = "Total", .Largura = 12}});
  GrdItensPedido->SetHeight(140);
  I.Linha().Campo("", *GrdItensPedido, Largura);
  TBarDItensPedido->SetDataSet(&Registro.cdsItensPedidoVenda);
  TBarDItensPedido->SetToolBarMaster(&Barra());
  TBarDItensPedido->SetGrid(GrdItensPedido);
  GbItensPedido->SetHeight(I.Altura());
  D.Campo("", *GbItensPedido, Largura + 16);
  LigaItens();
}

void TCadPedidoVenda::LigaItens() {
  TKvClientDataSet& Itens = Registro.cdsItensPedidoVenda;
  TBarDItensPedido->BotaoInclue()->OnClick = [this](TComponent*) {
    if (!PodeIncluirItem()) TBarDItensPedido->BotaoInclue()->InterrompeProcesso();
  };
  auto AntesInsere = Itens.BeforeInsert;
  Itens.BeforeInsert = [this, AntesInsere](TClientDataSet& I) {
    if (AntesInsere) AntesInsere(I);
    ProximoItem = 1;
    if (I.IsEmpty()) return;
    I.Last();
    ProximoItem = I.FieldByName("CODIGOITEM").AsInteger() + 1;
  };
  auto Edita = Itens.AfterEdit;
  Itens.AfterEdit = [this, Edita](TClientDataSet& I) {
    if (Edita) Edita(I);
    QuantidadeGravada = I.FieldByName("QUANTIDADE").AsFloat();
    ProdutoGravado = I.FieldByName("FK_GRADEPRODUTOS").AsInteger();
    EtiquetaBalanca = false;
  };
  auto Insere = Itens.AfterInsert;
  Itens.AfterInsert = [this, Insere](TClientDataSet& I) {
    if (Insere) Insere(I);
    NovoItem();
  };
  // The typed text read as a scale label before the lookup looks the product up.
  TWinControl* Produto = DBLCFK_GradeProdutos->Edit();
  auto SaiProduto = Produto->OnExit;
  Produto->OnExit = [this, SaiProduto](TComponent* S) {
    LeEtiquetaBalanca();
    if (SaiProduto) SaiProduto(S);
  };
  const auto Reage = [this, &Itens](TWinControl& C, const char* Campo, std::function<bool()> Acao) {
    AoSairComOutroValor(C, Itens, Campo, [this, &Itens, Campo, Acao = std::move(Acao)](const std::string& Anterior) {
      if (!Itens.EmEdicao() || (ControleEntrando() && ControleEntrando()->Parent() == TBarDItensPedido)) return;
      if (Acao()) return;
      if (Anterior.empty()) Itens.FieldByName(Campo).Clear();
      else Itens.FieldByName(Campo).SetAsString(Anterior);
      MantemFoco();
    });
  };
  const auto Controle = [this](const char* Nome) -> TWinControl& {
    return *dynamic_cast<TWinControl*>(FindComponent(Nome));
  };
  Reage(*Produto, "FK_GRADEPRODUTOS", [this] { return MudaProduto(); });
  Reage(Controle("DBEDQuantidadeItem"), "QUANTIDADE", [this] { return MudaQuantidade(); });
  Reage(Controle("DBEDValorBrutoItem"), "VALORUNITARIOBRUTO", [this, &Itens] {
    const LeiturasPedidoVenda::TProdutoItem P = LeiturasPedidoVenda::ProdutoItem(Itens.FieldByName("FK_GRADEPRODUTOS").AsInteger());
    const auto Recusa = RIP::RecusaValorUnitarioBruto(
        {.ValorUnitarioBruto = ValorItem(Itens, "VALORUNITARIOBRUTO"),
         .ValorMaximo = CampoConfiguracaoLoja("ValorUnitarioMaximoVenda").AsFloat(),
         .PrecoMinimo = RIP::PrecoNaUnidade(P.PrecoMinimo, EmUnidadeEmbalagem(P), P.QtdeEmbalagem),
         .Decimais = DecimaisValores()});
    if (Recusa) return Mensagem(*Recusa, 1), false;
    ValorUnitarioPorDesconto();
    return true;
  });
  Reage(Controle("DBEDDescontoItem"), "DESCONTOPERCENTUAL", [this, &Itens] {
    if (const auto Recusa = RIP::RecusaDesconto(ValorItem(Itens, "DESCONTOPERCENTUAL"), ValorItem(Itens, "PERCDESCONTOMAXIMO")))
      return Mensagem(*Recusa, 1), false;
    ValorUnitarioPorDesconto();
    return true;
  });
  Reage(Controle("DBEDValorUnitarioItem"), "VALORUNITARIO", [this, &Itens] {
    if (const auto Recusa = RIP::RecusaValorUnitario(ValorItem(Itens, "VALORUNITARIO"), ValorItem(Itens, "VALORUNITARIOBRUTO")))
      return Mensagem(*Recusa, 1), false;
    Itens.FieldByName("DESCONTOPERCENTUAL")
        .SetAsFloat(RIP::DescontoPorValorUnitario(ValorItem(Itens, "VALORUNITARIOBRUTO"), ValorItem(Itens, "VALORUNITARIO")));
    CalculaTotalItem();
    return true;
  });
  auto* Grava = TBarDItensPedido->BotaoGrava();
  Grava->OnClick = [this, Grava](TComponent*) {
    if (!ConfereItem()) Grava->InterrompeProcesso();
  };
  auto* Gravado = dynamic_cast<TBtnGravaDetalhe*>(FindComponent("BtnGravaItensPedido"));
  Gravado->OnAfterClick = [this, Gravado](TComponent*) {
    CalculaTotais(false);
    ConferePesos();
    AtualizaComissoesItem();
    const int Maximo = CampoConfiguracaoLoja("MaximoItensPorVenda").AsInteger();
    if (Maximo != 0 && Registro.cdsItensPedidoVenda.RecordCount() >= Maximo) Gravado->InterrompeProcesso();
  };
  dynamic_cast<TBtnExclueDetalhe*>(FindComponent("BtnExclueItensPedido"))->OnAfterClick = [this](TComponent*) {
    ConferePesos();
    CalculaTotais(false);
  };
}

bool TCadPedidoVenda::PodeIncluirItem() {
  TKvClientDataSet& P = DataSet();
  if (P.FieldByName("FK_OPNOTAFISCAL").AsInteger() == 0) return Mensagem("Tipo de Pedido não definido.", 1), false;
  if (P.FieldByName("FK_ENTIDADES").AsInteger() == 0) return Mensagem("Cliente não definido.", 1), false;
  const int Maximo = CampoConfiguracaoLoja("MaximoItensPorVenda").AsInteger();
  if (Maximo != 0 && Registro.cdsItensPedidoVenda.RecordCount() >= Maximo)
    return Mensagem("O Máximo de Ítens por Venda foi atingido.", 2), false;
  return true;
}

void TCadPedidoVenda::NovoItem() {
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  I.FieldByName("FK_PEDIDOVENDA").SetAsInteger(DataSet().FieldByName("PK").AsInteger());
  I.FieldByName("CODIGOITEM").SetAsInteger(ProximoItem);
  QuantidadeGravada = 0;
  ProdutoGravado = 0;
  const double Padrao = CampoConfiguracaoLoja("QtdePadraoVenda").AsFloat();
  I.FieldByName("QUANTIDADE").SetAsFloat(Padrao != 0 ? Padrao : LojaItemSim("EditaQuantidadeItem") ? 0 : 1);
  if (LojaItemSim("RepeteDescontoPorItem")) I.FieldByName("DESCONTOPERCENTUAL").SetAsFloat(UltimoDescontoItem);
  EtiquetaBalanca = false;
}

void TCadPedidoVenda::LeEtiquetaBalanca() {
  EtiquetaBalanca = false;
  auto* Edit = dynamic_cast<TCustomEdit*>(DBLCFK_GradeProdutos->Edit());
  if (!Edit) return;
  std::string Texto = Edit->Text();
  long double Valor = 0;
  LeCodigoBalanca(Texto, EtiquetaBalanca, Valor, LojaItem("EtiqBalancaIdentificador").AsString(),
                  LojaItem("EtiqBalancaInicioPreco").AsInteger(), LojaItem("EtiqBalancaTamanhoPreco").AsInteger(),
                  LojaItem("EtiqBalancaInicioCodProd").AsInteger(), LojaItem("EtiqBalancaTamanhoCodProd").AsInteger());
  if (!EtiquetaBalanca) return;
  ValorEtiqueta = static_cast<double>(Valor);
  Edit->SetText(Texto);
}

bool TCadPedidoVenda::EmUnidadeEmbalagem(const LeiturasPedidoVenda::TProdutoItem& Produto) {
  return Produto.UnidadeEmbalagem != 0 &&
         Registro.cdsItensPedidoVenda.FieldByName("FK_UNIDADEMEDIDA").AsInteger() == Produto.UnidadeEmbalagem;
}

bool TCadPedidoVenda::MudaProduto() {
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  const int Grade = I.FieldByName("FK_GRADEPRODUTOS").AsInteger();
  if (Grade == 0) return true;
  const LeiturasPedidoVenda::TProdutoItem P = LeiturasPedidoVenda::ProdutoItem(Grade);
  I.FieldByName("CODIGOPRODUTO").SetAsString(P.Codigo);
  I.FieldByName("CONTROLANUMEROSERIE").SetAsString(P.ControlaNumeroSerie);
  LeInformacoesProduto(false, true);
  LePrecoItem(true);
  if (EtiquetaBalanca) {
    const RIP::TItemEtiqueta E = RIP::AplicaEtiqueta(ValorEtiqueta, ValorItem(I, "VALORUNITARIOBRUTO"), DecimaisQtde());
    I.FieldByName("QUANTIDADE").SetAsFloat(E.Quantidade);
    I.FieldByName("VALORUNITARIOBRUTO").SetAsFloat(E.ValorUnitarioBruto);
    ValorUnitarioPorDesconto();
    I.FieldByName("VALORTOTAL").SetAsFloat(E.ValorTotal);
    return true;
  }
  if (I.FieldByName("FK_TIPOPRODUTO").AsInteger() != 10 && ValorItem(I, "VALORUNITARIOBRUTO") == 0 &&
      !LojaItemSim("EditaValorUnitarioItem")) {
    Mensagem(RIP::MensagemSemPreco(P.Codigo), 1);
    return false;
  }
  CalculaTotalItem();
  return true;
}

void TCadPedidoVenda::LeInformacoesProduto(bool ForcaImpostos, bool Sobrescreve) {
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  TKvClientDataSet& P = DataSet();
  TKvClientDataSet& N = Registro.cdsInformacoesProdutoNF;
  AbreComParametros(N, {{"IFK_Empresa", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                        {"IFK_OpNotaFiscal", TValor::Inteiro32(P.FieldByName("FK_OPNOTAFISCAL").AsInteger())},
                        {"IFK_Entidade", TValor::Inteiro32(P.FieldByName("FK_ENTIDADES").AsInteger())},
                        {"IFK_GradeProduto", TValor::Inteiro32(I.FieldByName("FK_GRADEPRODUTOS").AsInteger())},
                        {"dEmissao", TValor::Data(P.FieldByName("DATAEMISSAO").AsDateTime())}});
  const auto Copia = [&I, &N](const char* Para, const char* De) { I.FieldByName(Para).SetValue(N.FieldByName(De).Value()); };
  Copia("FK_TIPOPRODUTO", "iFK_TipoProduto");
  if (Sobrescreve || I.FieldByName("DESCRICAOPRODUTO").AsString().empty()) Copia("DESCRICAOPRODUTO", "sDescricaoProduto");
  if (LojaItemSim("RepassaInfTecnicaPedVenda") && (Sobrescreve || I.FieldByName("DETALHAMENTO").AsString().empty()))
    Copia("DETALHAMENTO", "sInformacoesTecnicas");
  Copia("CALCULACOMISSAO", "sCalculaComissao");
  Copia("PKGRADESPOSSIVEISPRODUTO", "iPkGradesPossiveisProduto");
  Copia("PERCDESCONTOMAXIMO", "nPercDescontoMaximo");
  if (Sobrescreve || I.FieldByName("FK_UNIDADEMEDIDA").IsNull()) Copia("FK_UNIDADEMEDIDA", "iFK_UnidadeSaida");
  if (ForcaImpostos || I.FieldByName("FK_SITUACAOTRIBUTARIAIPI").IsNull()) {
    Copia("FK_SITUACAOTRIBUTARIAIPI", "iFK_SituacaoTributariaIpi");
    Copia("ALIQUOTAIPI", "nAliquotaIpi");
  }
  if (ForcaImpostos || I.FieldByName("FK_SITUACAOTRIBUTARIAICMS").IsNull()) {
    Copia("FK_SITUACAOTRIBUTARIAICMS", "iFK_SituacaoTributariaIcms");
    Copia("CALCULASTPORCARGAMEDIA", "sCalculaSTPorCargaMedia");
    Copia("REDUCAOICMS", "nReducaoIcms");
    Copia("ALIQUOTAICMS", "nAliquotaIcms");
    Copia("IVASUBSTTRIB", "nIVASubstTrib");
    Copia("REDUCAOICMSSUBSTTRIB", "nReducaoIcmsST");
    Copia("ALIQUOTAICMSSUBSTTRIB", "nAliquotaIcmsST");
    Copia("PERCFCPST", "nAliquotaFCP");
  }
  Copia("FK_NATUREZAFISCAL", "iFK_NaturezaFiscal");
  Copia("INCORPORANOTOTAL", "sIncorporaNoTotal");
  Copia("GERAFINANCEIRO", "sGeraFinanceiro");
  Copia("FATURAMENTO", "sFaturamento");
  MultiploVenda = N.FieldByName("nMultiploParaVenda").AsFloat();
  if (I.FieldByName("FK_NATUREZAFISCAL").AsInteger() == 0 && I.FieldByName("FK_TIPOPRODUTO").AsInteger() != 10)
    Mensagem(RIP::MensagemSemNatureza(I.FieldByName("CODIGOPRODUTO").AsString()), 1);
}

void TCadPedidoVenda::LePrecoItem(bool Forca) {
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  if (I.FieldByName("FK_TIPOPRODUTO").AsInteger() == 10 || I.FieldByName("FK_GRADEPRODUTOS").AsInteger() == 0) return;
  if (!Forca && ValorItem(I, "VALORUNITARIOBRUTO") != 0 && LojaItemSim("EditaValorUnitarioItem")) return;
  TKvClientDataSet& P = DataSet();
  TKvClientDataSet& Preco = Registro.cdsPrecoVendaProduto;
  AbreComParametros(Preco, {{"FK_EMPRESAS", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                            {"FK_GRADEPRODUTO", TValor::Inteiro32(I.FieldByName("FK_GRADEPRODUTOS").AsInteger())},
                            {"FK_TABELAPRECOVENDA", TValor::Inteiro32(P.FieldByName("FK_TABELAPRECO").AsInteger())},
                            {"FK_CLIENTES", TValor::Inteiro32(P.FieldByName("FK_ENTIDADES").AsInteger())},
                            {"DDATABASE", TValor::Data(P.FieldByName("DATAEMISSAO").AsDateTime())}});
  const double Tabela = Preco.IsEmpty() ? 0 : Preco.FieldByName("PRECOPRODUTO").AsFloat();
  if (Tabela == 0) return;
  const LeiturasPedidoVenda::TProdutoItem Produto = LeiturasPedidoVenda::ProdutoItem(I.FieldByName("FK_GRADEPRODUTOS").AsInteger());
  I.FieldByName("VALORUNITARIOBRUTO").SetAsFloat(RIP::PrecoNaUnidade(Tabela, EmUnidadeEmbalagem(Produto), Produto.QtdeEmbalagem));
  I.FieldByName("PERCENTUALCOMISSAO").SetValue(Preco.FieldByName("PERCCOMISSAO").Value());
  AplicaFormulaPreco(Tabela, Produto);
  ValorUnitarioPorDesconto();
}

void TCadPedidoVenda::AplicaFormulaPreco(double PrecoTabela, const LeiturasPedidoVenda::TProdutoItem& Produto) {
  const std::string Formula = CampoConfiguracaoLoja("FormulaPrecoNaVenda").AsString();
  if (Formula.empty()) return;
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  const RIP::TFormulaPreco Item{.CodigoProduto = I.FieldByName("CODIGOPRODUTO").AsString(),
                                .DescricaoProduto = I.FieldByName("DESCRICAOPRODUTO").AsString(),
                                .PrecoVenda = PrecoTabela,
                                .MinimoParaProducao = Produto.MinimoParaProducao,
                                .QuantidadeItem = ValorItem(I, "QUANTIDADE"),
                                .Servico = I.FieldByName("FK_TIPOPRODUTO").AsInteger() == 10,
                                .Decimais = DecimaisValores(),
                                .DecimaisQtde = DecimaisQtde()};
  const std::optional<double> Preco = AvaliaFormulaPreco(Formula, Item);
  if (!Preco) return void(Mensagem(RIP::MensagemErroFormula, 1));
  I.FieldByName("VALORUNITARIOBRUTO").SetAsFloat(*Preco);
}

std::optional<double> AvaliaFormulaPreco(const std::string& Formula, const RegrasItemPedido::TFormulaPreco& Item) {
  try {
    return RIP::PrecoDaFormula(TKvInterpretador().AvaliaComMetodo(
        Formula, [&Item](const std::string& Nome) { return RIP::IdentificadorFormulaPreco(Item, Nome); }));
  } catch (const EKvInterpretador&) {
    return std::nullopt;
  }
}

void TCadPedidoVenda::ValorUnitarioPorDesconto() {
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  I.FieldByName("VALORUNITARIO")
      .SetAsFloat(RIP::ValorUnitarioPorDesconto(ValorItem(I, "VALORUNITARIOBRUTO"), ValorItem(I, "DESCONTOPERCENTUAL"),
                                                DecimaisValores()));
  CalculaTotalItem();
}

void TCadPedidoVenda::CalculaTotalItem() {
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  I.FieldByName("VALORTOTAL").SetAsFloat(RIP::ValorTotalItem(ValorItem(I, "QUANTIDADE"), ValorItem(I, "VALORUNITARIO")));
}

bool TCadPedidoVenda::MudaQuantidade() {
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  if (const auto Recusa = RIP::RecusaQuantidade(ValorItem(I, "QUANTIDADE"),
                                                CampoConfiguracaoLoja("QtdeMaximaVenda").AsFloat(), DecimaisQtde()))
    return Mensagem(*Recusa, 1), false;
  I.FieldByName("QUANTIDADE").SetAsFloat(RIP::AplicaMultiploVenda(ValorItem(I, "QUANTIDADE"), MultiploVenda));
  if (!VerificaEstoque(ValorItem(I, "QUANTIDADE"))) return false;
  CalculaTotalItem();
  return true;
}

bool TCadPedidoVenda::VerificaEstoque(double Quantidade) {
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  const int Grade = I.FieldByName("FK_GRADEPRODUTOS").AsInteger();
  const LeiturasPedidoVenda::TProdutoItem Produto = LeiturasPedidoVenda::ProdutoItem(Grade);
  auto Operacao = DataSetAdHoc(
      "select O.FK_ESTOQUELCTO1, O.PERMITENEGATPRIMEIRO, O.PERMITENEGATSEGUNDO from NATUREZAFISCAL N"
      " join OPFISICAESTOQUE O on O.PK = N.FK_OPFISICAESTOQUE where N.PK = :PK");
  Operacao->Params.ParamByName("PK").Value = TValor::Inteiro32(I.FieldByName("FK_NATUREZAFISCAL").AsInteger());
  Operacao->Abre();
  const bool Negativo = !Operacao->IsEmpty() && Operacao->FieldByName("PERMITENEGATPRIMEIRO").AsString() != "N" &&
                        Operacao->FieldByName("PERMITENEGATSEGUNDO").AsString() != "N";
  const bool AlteraGravado = I.State() == TDataSetState::dsEdit && DataSet().State() == TDataSetState::dsEdit &&
                             Grade == ProdutoGravado;
  const double Verificar = RIP::QuantidadeAVerificar({.Quantidade = Quantidade,
                                                     .QuantidadeGravada = QuantidadeGravada,
                                                     .AlteraItemGravado = AlteraGravado,
                                                     .Servico = I.FieldByName("FK_TIPOPRODUTO").AsInteger() == 10,
                                                     .ControlaEstoque = Produto.ControlaEstoque,
                                                     .SaldoNegativoPermitido = LojaItemSim("ProdutoSaldoNegativoPedido"),
                                                     .OperacaoPermiteNegativo = Negativo});
  if (Verificar == 0) return true;
  TKvClientDataSet& Saldo = Registro.cdsSaldoEstoqueProduto;
  AbreComParametros(Saldo, {{"FK_ESTOQUE", TValor::Inteiro32(Operacao->IsEmpty() ? 0 : Operacao->FieldByName("FK_ESTOQUELCTO1").AsInteger())},
                            {"FK_EMPRESAS", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                            {"FK_GRADEPRODUTO", TValor::Inteiro32(Grade)},
                            {"DATALANCAMENTO", TValor::Data(DataSet().FieldByName("DATAEMISSAO").AsDateTime())},
                            {"CONSOLIDAGRUPO", TValor::Texto("N")},
                            {"EMPENHADO", TValor::Texto(CampoConfiguracaoLoja("ConsideraEstoqueEmpenhado").AsString())}});
  const RIP::TSaldoEstoque S{.SaldoEstoque = Saldo.IsEmpty() ? 0 : Saldo.FieldByName("SALDOESTOQUE").AsFloat(),
                             .SaldoFisico = Saldo.IsEmpty() ? 0 : Saldo.FieldByName("SALDOFISICO").AsFloat()};
  if (!RIP::SaldoInsuficiente(S, Verificar)) return true;
  Mensagem(RIP::MensagemSaldoInsuficiente(I.FieldByName("CODIGOPRODUTO").AsString(),
                                          I.FieldByName("DESCRICAOPRODUTO").AsString(), S, Verificar, DecimaisQtde()),
           1);
  return false;
}

bool TCadPedidoVenda::ConfereItem() {
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  if (LojaItemSim("LancaItensPedidoVendaPorGrade") && I.FieldByName("PKGRADESPOSSIVEISPRODUTO").AsInteger() != 0) {
    double Grade = 0;
    TKvClientDataSet& G = Registro.cdsItensPorGrade;
    if (G.Active())
      for (G.First(); !G.Eof(); G.Next()) Grade += G.FieldByName("QUANTIDADE").AsFloat();
    if (std::fabs(Grade - ValorItem(I, "QUANTIDADE")) > 1e-9) return Mensagem(MensagemGradeDiferente, 1), false;
  }
  const LeiturasPedidoVenda::TProdutoItem P = LeiturasPedidoVenda::ProdutoItem(I.FieldByName("FK_GRADEPRODUTOS").AsInteger());
  if (P.PercentualDesmembro != 0 && LojaItemSim("UsaDesmembramentoProduto") && Registro.cdsDesmembroItens.IsEmpty())
    return Mensagem("Desmembramento não definido.", 1), false;
  UltimoDescontoItem = ValorItem(I, "DESCONTOPERCENTUAL");
  return true;
}
