// The service invoice made from sales orders: the order selection in its
// services mode fills the order work data, whose header is copied here and
// whose items (with their delivery rows), sellers, order links and plan
// installments go through TCopiaPedidoNota into a new service invoice that
// the user completes and saves.
//
// Decisions of this unit:
// - an item's description is the order item's, then its additional and its
//   calculated information, each after a blank; those two are not kept apart
//   on the service item;
// - the orders' sellers replace the one the client brought;
// - the credit check runs once the total is known, so an order above the
//   client's credit cancels the new invoice after its message;
// - the installments count from the invoice's issue date; a service invoice
//   puts no ST or IPI on the first one;
// - an RPS that takes one item refuses orders that bring more.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/faturamento/CopiaPedidoNota.h"
#include "forms/faturamento/GeraNotaSaidaPedido.h"
#include "forms/servicos/CadNotaFiscalServico.h"
#include "forms/servicos/CadNotaFiscalServicoRegras.h"
#include "platform/base/Decimal.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/faturamento/CabecalhoNotaSaida.h"

namespace {

// The order item's description with its additional and calculated information.
std::string DescricaoItemPedidoServico(const TKvClientDataSet& W) {
  std::string Texto = W.FieldByName("CalcDescricaoProduto").AsString();
  for (const char* Campo : {"CalcInfAdicionais", "CalcInfCalculada"})
    if (const std::string Parte = W.FieldByName(Campo).AsString(); !Parte.empty()) Texto += " " + Parte;
  return Texto;
}

void AtualizaComboServico(TComponent& Tela, const char* Nome) {
  if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(Tela.FindComponent(Nome))) Combo->AtualizaExibicao();
}

}  // namespace

TCopiaPedidoNota& TCadNotaFiscalServico::CopiaPedido() {
  if (FCopiaPedido) return *FCopiaPedido;
  TCopiaPedidoNota::TNota Nota{.Tela = this,
                               .Cabecalho = &DataSet(),
                               .Itens = &cdsItensNotaFiscalSaida(),
                               .EntregaPedido = &cdsEntregaPedido,
                               .Vendedores = &VendedoresNota.Vendedores(),
                               .ItensPorVendedor = &cdsItensPorVendedor,
                               .NotasPedido = &cdsNotasPedidoVenda,
                               .Titulo = &TituloReceber};
  // The service items' toolbar takes repeated services.
  Nota.RecusaRepetidos = [] { return false; };
  Nota.ItemAtribuido = [this](const TKvClientDataSet& W) {
    TKvClientDataSet& I = cdsItensNotaFiscalSaida();
    // A new item: its key and the next number.
    if (I.FieldByName("PK").IsNull()) {
      I.FieldByName("PK").SetAsInteger(LeGenerator("G_ITENSNOTAFISCALSAIDA"));
      I.FieldByName("CODITEM").SetAsInteger(++FUltimoItemCopiado);
    }
    I.FieldByName("DESCRICAOPRODUTO").SetAsString(DescricaoItemPedidoServico(W));
    // Whether the service pays its sellers' commission, as a service typed takes it.
    auto Comissao = ConsultaTela("Faturamento.ComissaoDoProduto");
    Comissao->Params.ParamByName("GRADE").Value = TValor::Inteiro32(I.FieldByName("FK_GRADEPRODUTOS").AsInteger());
    Comissao->Abre();
    I.FieldByName("CALCULACOMISSAO").SetAsString(Comissao->IsEmpty() ? "" : Comissao->FieldByName("CALCULACOMISSAO").AsString());
    for (const char* Campo : {"INFORMACOESADICIONAIS", "INFORMACOESCALCULADA"}) I.FieldByName(Campo).Clear();
    ProdutoTributado = I.FieldByName("FK_GRADEPRODUTOS").AsInteger();
    AtualizaComboServico(*this, "DbLCBCodProduto");
    RegistraMensagemNatureza(W.FieldByName("CalcFK_MensagemNatureza").AsInteger(),
                             W.FieldByName("CalcFK_TipoMensagemNatureza").AsInteger());
    I.FieldByName("FK_MENSAGEMPADRAO").SetAsInteger(W.FieldByName("CalcFK_MensagemProduto").AsInteger());
    I.FieldByName("REFERENCIAMENSAGEM").SetAsString(W.FieldByName("CalcReferenciaMensagemProduto").AsString());
  };
  Nota.ItemConferido = [this] {
    CalculaItem();
    TributacaoItem(false);
    return true;
  };
  Nota.CabecalhoParcelas = [this] {
    return TCopiaPedidoNota::TNota::TCabecalhoParcelas{.Emissao = DataSet().FieldByName("DATAEMISSAO").AsDateTime(),
                                                       .Cliente = DataSet().FieldByName("FK_ENTIDADES").AsInteger()};
  };
  FCopiaPedido = std::make_shared<TCopiaPedidoNota>(std::move(Nota));
  return *FCopiaPedido;
}

void TCadNotaFiscalServico::RegistraMensagemNatureza(int Chave, int Tipo) {
  if (Chave == 0 || std::find(MensagensAplicadas.begin(), MensagensAplicadas.end(), Chave) != MensagensAplicadas.end())
    return;
  MensagensAplicadas.push_back(Chave);
  if (Tipo != 2) return IncluiMensagemFiscal(Chave);
  if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(FindComponent("DBLCBMensagemCalculada")))
    Combo->AtribuiValorChave(TValor::Inteiro32(Chave));
}

void TCadNotaFiscalServico::PedidoDeVenda() {
  if (!FDadosPedidos) FDadosPedidos = std::make_shared<TDadosTrabalhoPedido>();
  DadosGeracaoPedido::TDadosGeracao Dados = FDadosPedidos->Dados();
  for (TClientDataSet* D :
       {&Dados.Pedido, &Dados.Itens, &Dados.Vendedores, &Dados.DefParcelas, &Dados.Lotes, &Dados.NumerosSerie})
    RecriaCdsMemoria(*D);
  NotaGeradaDePedido = false;
  bool Agrupa = false;
  if (!AbreGeraNotaSaidaPedido(this, true, Agrupa, Dados)) return;
  TCustomButton* Inclue = Barra().BotaoInclue();
  FocusControl(Inclue);
  Inclue->Click();
  if (!DataSet().EmEdicao()) return;
  NotaGeradaDePedido = true;
  // The item, title and seller controls wait while the invoice is filled;
  // the header's keep their events (the operation's and the client's), run
  // as each column is copied.
  const std::vector<TKvClientDataSet*> Suspensos{&cdsItensNotaFiscalSaida(), &cdsEntregaPedido,
                                                 &cdsTitulosReceber(),       &cdsParcelasReceber(),
                                                 &VendedoresNota.Vendedores(), &cdsItensPorVendedor};
  for (TKvClientDataSet* D : Suspensos) D->DisableControls();
  bool Copiou = false;
  try {
    Copiou = CopiaPedidos(Agrupa);
  } catch (...) {
    for (TKvClientDataSet* D : Suspensos) D->EnableControls();
    throw;
  }
  for (TKvClientDataSet* D : Suspensos) D->EnableControls();
  if (Copiou) return;
  auto* Cancela = dynamic_cast<TBtnCancela*>(Barra().BotaoCancela());
  Cancela->ConfirmaCancelamento = false;
  Cancela->Click();
  Cancela->ConfirmaCancelamento = true;
}

bool TCadNotaFiscalServico::CopiaPedidos(bool AgrupaProdutos) {
  TDadosTrabalhoPedido& Trabalho = *FDadosPedidos;
  TKvClientDataSet& P = Trabalho.cdsDadosPedido;
  TKvClientDataSet& N = DataSet();
  const auto C = [&P](const char* Campo) -> const TField& { return P.FieldByName(Campo); };
  // A key the order does not give stays empty.
  const auto Inteiro = [&N, &C](const char* Destino, const char* Origem) {
    if (const int Valor = C(Origem).AsInteger(); Valor != 0 || std::string_view(Destino).substr(0, 3) != "FK_")
      N.FieldByName(Destino).SetAsInteger(Valor);
    else
      N.FieldByName(Destino).Clear();
  };
  const auto Decimal = [&N, &C](const char* Destino, const char* Origem) {
    N.FieldByName(Destino).SetAsBCD(C(Origem).AsBCD());
  };
  const auto Texto = [&N, &C](const char* Destino, const char* Origem) {
    N.FieldByName(Destino).SetAsString(C(Origem).AsString());
  };
  // The operation brings its ISS; the client its data, addresses, fiscal
  // message, seller and terms (their fields' events).
  Inteiro("FK_OPNOTAFISCAL", "CalcFK_OpNotaFiscal");
  Inteiro("FK_ENTIDADES", "CalcFK_Entidades");
  for (const char* Nome : {"DbLCBOpNotaFiscal", "DbLCBCliente"}) AtualizaComboServico(*this, Nome);
  Texto("PEDIDOCLIENTE", "CalcSeuPedido");
  Inteiro("FK_INTEGRADORMARKETPLACE", "CalcFK_IntegradorMarketplace");
  Inteiro("FK_TIPOCALCULOICMS", "CalcFK_TipoCalculoIcms");
  Texto("FRETESEGURODESPACESSBASEIPI", "CalcFreteSeguroDespAcessBaseIpi");
  Inteiro("FK_TIPOFRETE", "CalcFK_TipoFrete");
  Decimal("VALORFRETE", "CalcValorFrete");
  Decimal("VALORSEGURO", "CalcValorSeguro");
  Decimal("VALORDESPACESSORIA", "CalcValorDespAcessoria");
  // Discounts, messages and numbers of every order; the rest from the row
  // under the cursor, the last order copied.
  const int Pedidos = P.RecordCount();
  const int Atual = P.RecNo();
  TDecimal Descontos;
  std::string Mensagens = N.FieldByName("MENSAGEMFISCAL").AsString(), Numeros;
  for (P.First(); !P.Eof(); P.Next()) {
    Descontos += C("CalcValorDesconto").AsBCD();
    if (const std::string M = C("CalcMensagem").AsString(); !M.empty())
      Mensagens = RegrasCabecalhoNota::AcrescentaLinha(Mensagens, M);
    Numeros += (Numeros.empty() ? "" : "/") + C("CalcNumeroPedido").AsString();
  }
  if (Atual > 0) P.SetRecNo(Atual);
  if (Pedidos == 1) {
    Decimal("PERCPRIMEIRODESCONT", "CalcPercDesconto");
    Decimal("VALORPRIMEIRODESC", "CalcValorDesconto");
  } else {
    N.FieldByName("PERCPRIMEIRODESCONT").SetAsBCD(TDecimal());
    N.FieldByName("VALORPRIMEIRODESC").SetAsBCD(Descontos);
    N.FieldByName("VALORTOTALDESCONTO").SetAsBCD(Descontos);
  }
  N.FieldByName("MENSAGEMFISCAL").SetAsString(Mensagens);
  N.FieldByName("PEDIDOSVENDA").SetAsString(Numeros);
  Inteiro("FK_TABELAPRECOVENDA", "CalcFK_TabelaPreco");
  Inteiro("FK_ENTIDADETRANSPORTADORA", "CalcFK_EntidadeTransportadora");
  Texto("PLACAVEICULO", "CalcPlaca");
  Texto("UFPLACAVEICULO", "CalcUfPlaca");
  Texto("ESPECIECOMPLEMENTO", "CalcEspecie");
  Texto("MARCACOMPLEMENTO", "CalcMarca");
  Texto("NUMEROCOMPLEMENTO", "CalcNumero");
  Inteiro("TOTALVOLUMES", "CalcTotalVolumes");
  const TClienteGeracaoPedido DoCliente = ClienteGeracaoPedido(N.FieldByName("FK_ENTIDADES").AsInteger());
  if (N.FieldByName("FK_ENTIDADETRANSPORTADORA").AsInteger() == 0 && DoCliente.Transportadora != 0)
    N.FieldByName("FK_ENTIDADETRANSPORTADORA").SetAsInteger(DoCliente.Transportadora);
  TKvClientDataSet& I = cdsItensNotaFiscalSaida();
  I.CheckBrowseMode();
  FUltimoItemCopiado = 0;
  for (int K = 1; K <= I.RecordCount(); ++K)
    I.LeRegistro(K, [&] { FUltimoItemCopiado = std::max(FUltimoItemCopiado, I.FieldByName("CODITEM").AsInteger()); });
  if (!CopiaPedido().CopiaItens(Trabalho, AgrupaProdutos)) return false;
  if (RpsDeUmItem() && I.RecordCount() > 1) {
    Mensagem("Apenas um item permitido.", 1);
    return false;
  }
  TKvClientDataSet& Vendedores = VendedoresNota.Vendedores();
  bool VendedoresDosPedidos = false;
  TKvClientDataSet& W = Trabalho.cdsDadosVendedoresPedido;
  for (W.First(); !W.Eof() && !VendedoresDosPedidos; W.Next())
    VendedoresDosPedidos = W.FieldByName("CalcFK_Vendedor").AsInteger() != 0;
  if (VendedoresDosPedidos)
    while (!Vendedores.IsEmpty()) Vendedores.Delete();
  CopiaPedido().CopiaVendedores(Trabalho);
  if (DoCliente.MotivoIsencaoIcms == 8) {
    I.CheckBrowseMode();
    for (int K = 1; K <= I.RecordCount(); ++K) {
      I.SetRecNo(K);
      I.Edit();
      CarregaTributacaoProduto(true);
      CalculaItem();
      TributacaoItem(false);
      I.Post();
    }
    I.First();
  }
  RecalculaTotais();
  if (CampoConfiguracaoLoja("TotalizaPesoNF").AsString() != "S") {
    if (const TDecimal Bruto = C("CalcPesoBruto").AsBCD(); !Bruto.EhZero()) N.FieldByName("TOTALPESOBRUTO").SetAsBCD(Bruto);
    if (const TDecimal Liquido = C("CalcPesoLiquido").AsBCD(); !Liquido.EhZero())
      N.FieldByName("TOTALPESOLIQUIDO").SetAsBCD(Liquido);
  }
  CopiaPedido().VinculaPedidos(Trabalho);
  if (const std::string Recusa = RegrasCadNotaFiscalServico::RecusaCredito(*this); !Recusa.empty()) {
    Mensagem(Recusa, 1);
    return false;
  }
  if (NotaGeraFinanceiro() && CampoConfiguracaoLoja("FinanceiroPeloPedido").AsString() == "N")
    CopiaPedido().GeraParcelas(Trabalho);
  return true;
}
