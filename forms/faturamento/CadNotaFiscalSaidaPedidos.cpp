// The invoice generated from sales orders: the order work data the
// generation form fills copied into a new invoice (header, delivery address,
// and, through TCopiaPedidoNota, items with their batches, serial numbers
// and delivery rows, sellers, order links and the installments of the
// orders' plans). The items' toolbar refuses repeats as
// LancarProdutoRepetidoNotaPedido says.
#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/CopiaPedidoNota.h"
#include "forms/faturamento/EntradaControlesNota.h"
#include "forms/faturamento/GeraNotaSaidaPedido.h"
#include "platform/base/Decimal.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "regras/faturamento/CabecalhoNotaSaida.h"

// Fills a new invoice from sales orders chosen in the generation form. The chosen rows pass
// through work datasets kept by the form; GeraNotaPelosDadosPedidos empties them, lets the
// caller's function fill them, starts an insertion and hands over to GeraNotaDosPedidos. That
// method writes the header first, then lets the shared TCopiaPedidoNota copy items, sellers, links
// and installments, which call back into the form for its calculations. While this runs, repeated
// lookups are remembered and the datasets' controls are suspended. A copy that reports failure has
// its invoice cancelled.
void PedidosNotaSaida::GeraNotaDePedidos(TCadNotaFiscalSaida& Tela) { Tela.PedidodeVenda1Click(); }

// Created on first use and kept by the form, so the rows filled by the selection are the same ones
// GeraNotaDosPedidos reads later.
TDadosTrabalhoPedido& TCadNotaFiscalSaida::DadosPedidos() {
  if (!FDadosPedidos) FDadosPedidos = std::make_shared<TDadosTrabalhoPedido>();
  return *FDadosPedidos;
}

// Built once and reused for every generation. It holds addresses of the form's datasets and
// handlers that capture the form, so it must not be used after the form is gone.
TCopiaPedidoNota& TCadNotaFiscalSaida::CopiaPedido() {
  if (FCopiaPedido) return *FCopiaPedido;
  TCopiaPedidoNota::TNota Nota{.Tela = this,
                               .Cabecalho = &DataSet(),
                               .Itens = &cdsItensNotaFiscalSaida,
                               .EntregaPedido = &cdsEntregaPedido,
                               .Vendedores = &cdsVendedores(),
                               .ItensPorVendedor = &cdsItensPorVendedor,
                               .NotasPedido = &cdsNotasPedidoVenda,
                               .MovtoLotes = &cdsMovtoLoteProduto,
                               .MovtoNumerosSerie = &cdsMovtoNumeroSerie,
                               .Titulo = &TituloReceber};
  // The toolbar is asked at each call, so a changed setting is followed without rebuilding the
  // copier.
  Nota.RecusaRepetidos = [this] {
    return !dynamic_cast<TKvToolBarDetalhe&>(ControleDaNota(*this, "TBarDItensNotaFiscal")).AceitaRepetidos();
  };
  // The number of items still to copy is left where ChaveNovoItem finds it when it asks for keys.
  // Outside a generation there is nowhere to keep it and the call does nothing.
  Nota.ItensPorCopiar = [this](int Restantes) {
    if (FLeiturasGeracao) FLeiturasGeracao->ItensPorCopiar = Restantes;
  };
  Nota.ItemAtribuido = [this](const TKvClientDataSet& W) {
    dynamic_cast<TKvDbLookupComboBox&>(ControleDaNota(*this, "DbLCBCodProduto")).AtualizaExibicao();
    CalculaValorTotalItem();
    RegistraMensagemNatureza(W.FieldByName("CalcFK_MensagemNatureza").AsInteger(),
                             W.FieldByName("CalcFK_TipoMensagemNatureza").AsInteger());
    cdsItensNotaFiscalSaida.FieldByName("FK_MENSAGEMPADRAO").SetAsInteger(W.FieldByName("CalcFK_MensagemProduto").AsInteger());
    cdsItensNotaFiscalSaida.FieldByName("REFERENCIAMENSAGEM")
        .SetAsString(W.FieldByName("CalcReferenciaMensagemProduto").AsString());
    RegistraMensagemItem();
  };
  // The stock balance is checked first: false leaves the item before any calculation. The total
  // then comes before the taxes, as in the form's other item calculations.
  Nota.ItemConferido = [this] {
    if (!VerificaSaldoEstoqueItem(cdsItensNotaFiscalSaida.FieldByName("QUANTIDADEITEM").AsBCD())) return false;
    CalculaValorTotalItem();
    RecalculaImpostosItem();
    ConverteQuantidadeEstoque();
    CalculaPesoItem();
    return true;
  };
  // Reads the header at each call, not when the copier is built, so the taxes are those of the
  // latest totals. The ICMS ST given to the installments includes the FCP ST: 80.00 and 5.00 give
  // 85.00.
  Nota.CabecalhoParcelas = [this] {
    const TKvClientDataSet& N = DataSet();
    return TCopiaPedidoNota::TNota::TCabecalhoParcelas{
        .Emissao = N.FieldByName("DATAEMISSAO").AsDateTime(),
        .Cliente = N.FieldByName("FK_ENTIDADES").AsInteger(),
        .IcmsST = N.FieldByName("VALORICMSSUBSTTRIB").AsBCD() + N.FieldByName("VALORFCPST").AsBCD(),
        .Ipi = N.FieldByName("TOTALIPI").AsBCD()};
  };
  FCopiaPedido = std::make_shared<TCopiaPedidoNota>(std::move(Nota));
  return *FCopiaPedido;
}

// The invoice was started by the program, so the user is not asked to confirm its cancellation.
// The question is switched on again afterwards for cancellations made by hand.
void TCadNotaFiscalSaida::CancelaNotaGerada() {
  auto* Cancela = dynamic_cast<TBtnCancela*>(Barra().BotaoCancela());
  Cancela->ConfirmaCancelamento = false;
  Cancela->Click();
  Cancela->ConfirmaCancelamento = true;
}

void TCadNotaFiscalSaida::PedidodeVenda1Click() {
  GeraNotaPelosDadosPedidos([this](DadosGeracaoPedido::TDadosGeracao& Dados, bool& Agrupa) {
    return AbreGeraNotaSaidaPedido(this, false, Agrupa, Dados);
  });
}

// Seleciona fills the work datasets and may set Agrupa; returning false ends the generation before
// any invoice is started.
void TCadNotaFiscalSaida::GeraNotaPelosDadosPedidos(
    const std::function<bool(DadosGeracaoPedido::TDadosGeracao& Dados, bool& Agrupa)>& Seleciona) {
  DadosGeracaoPedido::TDadosGeracao Dados = DadosPedidos().Dados();
  // The work datasets outlive each generation, so they are recreated first; otherwise rows of the
  // previous orders would be copied again.
  for (TClientDataSet* D :
       {&Dados.Pedido, &Dados.Itens, &Dados.Vendedores, &Dados.DefParcelas, &Dados.Lotes, &Dados.NumerosSerie})
    RecriaCdsMemoria(*D);
  NotaGeradaDePedido = false;
  bool Agrupa = false;
  if (!Seleciona(Dados, Agrupa)) return;
  NotaGeradaDePedido = true;
  ClicaNaNota(*this, *Barra().BotaoInclue());
  // When the insertion did not put the invoice in edit there is nothing to fill, and the method
  // ends before any control is suspended.
  if (!DataSet().EmEdicao()) return;
  EhOperacaoDevolucao = false;
  EhOperacaoImportacao = false;
  // The invoice's controls wait while it is filled.
  const std::vector<TKvClientDataSet*> Suspensos{&DataSet(),           &cdsItensNotaFiscalSaida, &cdsEntregaPedido,
                                                 &cdsTitulosReceber(), &cdsParcelasReceber(),    &cdsVendedores(),
                                                 &cdsItensPorVendedor};
  for (TKvClientDataSet* D : Suspensos) D->DisableControls();
  // Held until the method returns or an exception leaves it, so the remembered readings also cover
  // the cancellation below.
  const std::shared_ptr<void> Leituras = MemorizaLeituras();
  bool Gerou = false;
  try {
    Gerou = GeraNotaDosPedidos(Agrupa);
  } catch (...) {
    // Each DisableControls needs its EnableControls on this path too, or the form's controls would
    // stay frozen after the error.
    for (TKvClientDataSet* D : Suspensos) D->EnableControls();
    throw;
  }
  for (TKvClientDataSet* D : Suspensos) D->EnableControls();
  if (!Gerou) CancelaNotaGerada();
}

// Returns false when the credit check or the copy of the items refuses, and the caller then
// cancels the invoice.
bool TCadNotaFiscalSaida::GeraNotaDosPedidos(bool AgrupaProdutos) {
  TDadosTrabalhoPedido& Trabalho = DadosPedidos();
  TKvClientDataSet& P = Trabalho.cdsDadosPedido;
  TKvClientDataSet& N = DataSet();
  CopiandoDadosGeracao = true;
  // A guard object clears the flag on every way out, including an exception; a flag left on would
  // make the form believe it is still copying.
  struct TFimCopia {
    bool& Copiando;
    ~TFimCopia() { Copiando = false; }
  } Fim{CopiandoDadosGeracao};
  // Reads whichever order is under the cursor at the moment of the call. The loops below move that
  // cursor, so it must be put back before the header fields are copied.
  const auto C = [&P](const char* Campo) -> const TField& { return P.FieldByName(Campo); };
  const auto Inteiro = [&N, &C](const char* Destino, const char* Origem) {
    N.FieldByName(Destino).SetAsInteger(C(Origem).AsInteger());
  };
  const auto Decimal = [&N, &C](const char* Destino, const char* Origem) {
    N.FieldByName(Destino).SetAsBCD(C(Origem).AsBCD());
  };
  const auto Texto = [&N, &C](const char* Destino, const char* Origem) {
    N.FieldByName(Destino).SetAsString(C(Origem).AsString());
  };
  // Discounts, messages and order numbers of every order; the rest from the
  // row under the cursor, the last order copied.
  TDecimal Descontos;
  std::string Mensagem = N.FieldByName("MENSAGEMFISCAL").AsString(), Numeros;
  const int Pedidos = P.RecordCount();
  const int Atual = P.RecNo();
  for (P.First(); !P.Eof(); P.Next()) {
    Descontos += C("CalcValorDesconto").AsBCD();
    // Orders 101 and 102 give "101/102".
    Numeros += (Numeros.empty() ? "" : "/") + C("CalcNumeroPedido").AsString();
  }
  // The loop ends past the last row. An empty dataset has no row to go back to, hence the test.
  if (Atual > 0) P.SetRecNo(Atual);

  // Operation and customer go first because later steps depend on them: the operation's columns
  // are read by this key, and the customer gives the fiscal message and the default carrier.
  Inteiro("FK_OPNOTAFISCAL", "CalcFK_OpNotaFiscal");
  Inteiro("FK_ENTIDADES", "CalcFK_Entidades");
  for (const char* Nome : {"DbLCBOpNotaFiscal", "DbLCBCliente"})
    dynamic_cast<TKvDbLookupComboBox&>(ControleDaNota(*this, Nome)).AtualizaExibicao();
  const int Cliente = N.FieldByName("FK_ENTIDADES").AsInteger();
  const TClienteGeracaoPedido DoCliente = ClienteGeracaoPedido(Cliente);
  if (!DoCliente.MensagemFiscal.empty())
    N.FieldByName("MENSAGEMFISCAL")
        .SetAsString(
            RegrasCabecalhoNota::AcrescentaLinha(N.FieldByName("MENSAGEMFISCAL").AsString(), DoCliente.MensagemFiscal));
  Texto("PEDIDOCLIENTE", "CalcSeuPedido");
  Inteiro("FK_INTEGRADORMARKETPLACE", "CalcFK_IntegradorMarketplace");
  Inteiro("FK_TIPOCALCULOICMS", "CalcFK_TipoCalculoIcms");
  Texto("FRETESEGURODESPACESSBASEIPI", "CalcFreteSeguroDespAcessBaseIpi");
  Inteiro("FK_TIPOFRETE", "CalcFK_TipoFrete");
  Decimal("VALORFRETE", "CalcValorFrete");
  Decimal("VALORSEGURO", "CalcValorSeguro");
  Decimal("VALORDESPACESSORIA", "CalcValorDespAcessoria");
  // One order keeps its own percentage. Several may have different ones, so the percentage is
  // zeroed and only the summed value stays: discounts of 10.00 and 5.50 give 15.50 in both value
  // fields.
  if (Pedidos == 1) {
    Decimal("PERCPRIMEIRODESCONT", "CalcPercDesconto");
    Decimal("VALORPRIMEIRODESC", "CalcValorDesconto");
  } else {
    N.FieldByName("PERCPRIMEIRODESCONT").SetAsBCD(TDecimal());
    N.FieldByName("VALORPRIMEIRODESC").SetAsBCD(Descontos);
    N.FieldByName("VALORTOTALDESCONTO").SetAsBCD(Descontos);
  }
  // Read again because the customer's message may have been added above. The orders' messages
  // follow it in order, empty ones skipped, and the field is written once after the loop.
  Mensagem = N.FieldByName("MENSAGEMFISCAL").AsString();
  for (P.First(); !P.Eof(); P.Next())
    if (const std::string M = C("CalcMensagem").AsString(); !M.empty())
      Mensagem = RegrasCabecalhoNota::AcrescentaLinha(Mensagem, M);
  if (Atual > 0) P.SetRecNo(Atual);
  N.FieldByName("MENSAGEMFISCAL").SetAsString(Mensagem);
  N.FieldByName("PEDIDOSVENDA").SetAsString(Numeros);
  Inteiro("FK_SERIENOTA", "CalcFK_SerieNota");
  Inteiro("CODIGONOTA", "CalcNumeroNota");
  Inteiro("FK_TABELAPRECOVENDA", "CalcFK_TabelaPreco");
  Inteiro("FK_ENTIDADETRANSPORTADORA", "CalcFK_EntidadeTransportadora");
  Texto("PLACAVEICULO", "CalcPlaca");
  Texto("UFPLACAVEICULO", "CalcUfPlaca");
  Texto("ESPECIECOMPLEMENTO", "CalcEspecie");
  Texto("MARCACOMPLEMENTO", "CalcMarca");
  Texto("NUMEROCOMPLEMENTO", "CalcNumero");
  Inteiro("TOTALVOLUMES", "CalcTotalVolumes");
  if (const TRotinasNotaSaida& R = RotinasNotaSaida(); R.CarregaEnderecosEntidade) R.CarregaEnderecosEntidade(*this);
  // Orders without a delivery address leave the invoice's addresses alone. Otherwise the row of
  // type 4 is overwritten if there is one and appended if not, so no second row of that type is
  // added.
  if (!C("CalcEnderecoEntrega").AsString().empty()) {
    TKvClientDataSet& E = cdsEnderecoEntrega();
    if (E.Locate("FK_TIPOENDERECO", {TValor::Inteiro32(4)}, 0)) {
      E.Edit();
    } else {
      E.Append();
      E.FieldByName("FK_NOTAFISCALSAIDA").SetAsInteger(N.FieldByName("PK").AsInteger());
      E.FieldByName("FK_TIPOENDERECO").SetAsInteger(4);
    }
    for (const auto& [Destino, Origem] : {std::pair{"ENDERECO", "CalcEnderecoEntrega"},
                                          {"NUMERO", "CalcNumeroEntrega"},
                                          {"COMPLEMENTO", "CalcComplementoEnderecoEntrega"},
                                          {"BAIRRO", "CalcBairroEntrega"},
                                          {"CIDADE", "CalcCidadeEntrega"},
                                          {"UF", "CalcUFEntrega"},
                                          {"CEP", "CalcCEPEntrega"},
                                          {"CODIGOMUNICIPIO", "CalcCodigoMunicipioEntrega"},
                                          {"CNPJENTREGA", "CalcCnpjEntrega"}})
      E.FieldByName(Destino).SetValue(C(Origem).Value());
    E.Post();
  }
  bool Sucesso = CreditoNotaSaida::VerificaLimiteCreditoCliente(*this);
  if (Sucesso) {
    if (LojaNotaSim("ConfirmaDadosClienteNaNota") &&
        AbreRotinaNomeada("AbreAtualizacaoCadCliente", this, Cliente) != 0) {
      // The customer's data may just have been changed, so the remembered readings are dropped
      // before the lookup is shown again; without this the old data would be used for the rest of
      // the generation.
      if (FLeiturasGeracao) FLeiturasGeracao->Clientes.Esquece();
      dynamic_cast<TKvDbLookupComboBox&>(ControleDaNota(*this, "DbLCBCliente")).AtualizaExibicao();
    }
    // The order's carrier wins; the customer's own only fills an empty one.
    if (N.FieldByName("FK_ENTIDADETRANSPORTADORA").AsInteger() == 0 && DoCliente.Transportadora != 0)
      N.FieldByName("FK_ENTIDADETRANSPORTADORA").SetAsInteger(DoCliente.Transportadora);
    Sucesso = CopiaPedido().CopiaItens(Trabalho, AgrupaProdutos);
  }
  if (Sucesso) {
    CopiaPedido().CopiaVendedores(Trabalho);
    // The products' data are reloaded before the totals, so that the totals add up the items as
    // reloaded.
    if (DoCliente.MotivoIsencaoIcms == 8) RecarregaDadosProdutosItens();
    TotalizaNota(true, false, false);
    // The order's weights are used only when the store does not total them from the items. A zero
    // weight leaves the invoice's value as it is.
    if (!LojaNotaSim("TotalizaPesoNF")) {
      if (const TDecimal Bruto = C("CalcPesoBruto").AsBCD(); !Bruto.EhZero())
        N.FieldByName("TOTALPESOBRUTO").SetAsBCD(Bruto);
      if (const TDecimal Liquido = C("CalcPesoLiquido").AsBCD(); !Liquido.EhZero())
        N.FieldByName("TOTALPESOLIQUIDO").SetAsBCD(Liquido);
    }
  }
  CopiaPedido().VinculaPedidos(Trabalho);
  AtualizaMensagemAdicionalItens();
  // Comes after the totals because the installments need the invoice's ICMS ST and IPI. The
  // setting must be exactly "N"; an empty one generates no installments here.
  if (Sucesso && NotaGeraFinanceiro() && LojaNota("FinanceiroPeloPedido").AsString() == "N")
    CopiaPedido().GeraParcelas(Trabalho);
  return Sucesso;
}

std::shared_ptr<void> TCadNotaFiscalSaida::MemorizaLeituras() {
  // Inside a generation already remembering, the caller gets an empty handle: the first holder
  // alone ends the remembering.
  if (FLeiturasGeracao) return nullptr;
  FLeiturasGeracao = std::make_shared<TLeiturasGeracao>();
  // The items' products too, each read once.
  auto* Produto = dynamic_cast<TKvDbLookupComboBox*>(FindComponent("DbLCBCodProduto"));
  if (Produto) Produto->MemorizaLeiturasPorChave(true);
  // The handle points to nothing and exists for its deleter, which runs even for a null pointer
  // when the last copy goes. It turns off the product lookup's memory and discards the readings.
  return std::shared_ptr<void>(nullptr, [this, Produto](void*) {
    if (Produto) Produto->MemorizaLeiturasPorChave(false);
    FLeiturasGeracao.reset();
  });
}

// During a generation the key comes from a supply told how many items remain, with no call here to
// the generator for each item; an item added any other way takes its key directly from the
// generator.
int TCadNotaFiscalSaida::ChaveNovoItem() {
  if (FLeiturasGeracao) return FLeiturasGeracao->ChavesItens.Proxima(FLeiturasGeracao->ItensPorCopiar);
  return LeGenerator("G_ITENSNOTAFISCALSAIDA");
}

