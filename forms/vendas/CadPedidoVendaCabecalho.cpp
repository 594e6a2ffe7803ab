// The header entry of the full order form (TCadPedidoVenda): the customer's
// validation and change, the customer and credit check, the discount, the
// freight and other values recomputing the totals, the delivery date, the
// delivery rows moved with the issue date and the customer order number.
// Every reaction runs only while the order is edited and only when the
// control's value changed since it was entered.
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibDiasUteis.h"
#include "Lib/core/LibFuncoesData.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/ComissoesVendedores.h"
#include "forms/faturamento/TipoCalculoIcms.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "forms/vendas/CadPedidoVendaLeituras.h"
#include "forms/vendas/ConLimiteCredito.h"
#include "forms/vendas/EntradaItensVenda.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/vendas/ConferenciaPedido.h"

namespace {

namespace RCC = RegrasConferenciaPedido;
namespace LPC = LeiturasPedidoVenda;

// Only the exact text "S" counts as yes; an empty setting or other text reads as no.
bool ConfiguracaoSimCabecalho(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

// The control that takes the focus: a lookup's edit.
TWinControl* FocoCabecalho(TWinControl* C) {
  // A null control fails the cast and comes back null, so a field without a control on the screen
  // is skipped by the caller.
  auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(C);
  return Lookup ? Lookup->Edit() : C;
}

// The field back to the text it had (empty: null).
void RestauraCampo(TField& Campo, const std::string& Anterior) {
  if (Anterior.empty()) Campo.Clear();
  else Campo.SetAsString(Anterior);
}

// A key of 0 means there is none: the field keeps what it has instead of being overwritten with 0.
void AtribuiSeHouver(TField& Campo, int Chave) {
  if (Chave != 0) Campo.SetAsInteger(Chave);
}

}  // namespace

// Hangs the header's reactions on the controls' exit. Reage finds the control by field name and
// passes each action the text the field had before, so that a refused value can be put back. The
// customer order number at the end is wired by hand, because its check must also run when the
// value did not change.
void TCadPedidoVenda::CriaCabecalho() {
  TKvClientDataSet& P = DataSet();
  const auto Reage = [this, &P](const char* Campo, std::function<void(const std::string&)> Acao) {
    if (TWinControl* C = FocoCabecalho(ControleDoCampo(Campo)))
      AoSairComOutroValor(*C, P, Campo, [this, Acao = std::move(Acao)](const std::string& Anterior) {
        // Toward the cancel, which drops the change.
        if (ControleEntrando() && ControleEntrando() == Barra().BotaoCancela()) return;
        if (DataSet().EmEdicao()) Acao(Anterior);
      });
  };
  Reage("FK_Entidades", [this, &P](const std::string& Anterior) {
    // ValidaCliente reads the customer from the field, so the new key is already there when it
    // runs. On refusal the field is restored first and the focus kept after, and MudaCliente is
    // not reached: nothing of the refused customer gets into the order.
    if (!ValidaCliente()) {
      RestauraCampo(P.FieldByName("FK_ENTIDADES"), Anterior);
      return MantemFoco();
    }
    MudaCliente();
  });
  Reage("FK_TabelaPreco", [this](const std::string&) { RelePrecosItens(); });
  Reage("CEPEntrega", [this, &P](const std::string&) {
    // The state goes to the routine as a control and not as a field name like the others, hence
    // the separate update of its record below. The cast gives null when there is no such control,
    // which is tested there.
    auto* Estado = dynamic_cast<TKvDbEditChar*>(ControleDoCampo("UFEntrega"));
    PreencheEnderecoCep(P.FieldByName("CEPENTREGA").AsString(), P, "ENDERECOENTREGA", "BAIRROENTREGA", "CIDADEENTREGA",
                        "CODIGOMUNICIPIOENTREGA", Estado);
    // The state's edit got the text: its field takes it now.
    if (Estado) Estado->AtualizaRegistro();
  });
  // The percentage changes each item's share of the discount, so the apportionment is forced. The
  // commissions come after it, since they are recomputed from the items.
  Reage("DescontoPercentual", [this](const std::string&) {
    CalculaTotais(true);
    RecalculaComissoes();
  });
  Reage("DescontoValor", [this, &P](const std::string& Anterior) {
    // The limit is tested before any total is touched. A refused discount is put back and the
    // items keep the shares they had.
    if (RCC::DescontoMaiorQueTotal(P.FieldByName("DESCONTOVALOR").AsBCD(), P.FieldByName("TOTALBRUTO").AsBCD(),
                                   P.FieldByName("VALORSERVICO").AsBCD())) {
      Mensagem(RCC::MensagemDescontoMaior, 1);
      RestauraCampo(P.FieldByName("DESCONTOVALOR"), Anterior);
      return MantemFoco();
    }
    CalculaTotais(true);
    RecalculaComissoes();
  });
  // These amounts are apportioned among the items, so a change forces new shares, also when the
  // value was just emptied.
  for (const char* Campo : {"ValorFrete", "ValorSeguro", "ValorDespAcessoria"})
    Reage(Campo, [this](const std::string&) { CalculaTotais(true); });
  // These two choices carry no amount to share out, so the totals are computed without forcing the
  // apportionment.
  for (const char* Campo : {"FK_TipoCalculoIcms", "FK_TipoFrete"})
    Reage(Campo, [this](const std::string&) { CalculaTotais(false); });
  Reage("DataEntrega", [this, &P](const std::string& Anterior) {
    if (!RCC::EntregaAntesDaEmissao(P.FieldByName("DATAENTREGA").AsFloat(), P.FieldByName("DATAEMISSAO").AsFloat()))
      return;
    Mensagem(RCC::MensagemDataEntrega, 1);
    RestauraCampo(P.FieldByName("DATAENTREGA"), Anterior);
    MantemFoco();
  });
  Reage("DataEmissao", [this](const std::string& Anterior) {
    // Without a previous issue date there is nothing to measure the shift from, so the delivery
    // rows stay where they are.
    if (!Anterior.empty()) MoveEntregas(TextoParaData(Anterior));
  });
  // The handler already on the control runs first and is kept. The question is not repeated on
  // each exit, because ConferePedidoCliente remembers the number that was accepted.
  if (TWinControl* Numero = ControleDoCampo("NumeroPedidoCliente")) {
    auto Sai = Numero->OnExit;
    Numero->OnExit = [this, Sai](TComponent* S) {
      if (Sai) Sai(S);
      if (DataSet().EmEdicao() && !ConferePedidoCliente()) MantemFoco();
    };
  }
}

// Answers whether the customer may stay on the order. No customer (0) passes. A warning is shown
// but does not refuse; only an error text makes the answer false.
bool TCadPedidoVenda::ValidaCliente() {
  const int Cliente = DataSet().FieldByName("FK_ENTIDADES").AsInteger();
  if (Cliente == 0) return true;
  const LPC::TClientePedido C = LPC::ClientePedido(Cliente);
  const RCC::TValidacaoCliente V =
      RCC::ValidaCliente({.TipoBloqueio = C.TipoBloqueio,
                          .DescricaoBloqueio = C.DescricaoBloqueio,
                          .ObservacaoBloqueio = C.ObservacaoBloqueio,
                          .Situacao = C.Situacao},
                         ConfiguracaoSimCabecalho("AceitaClienteBloqueadoOrcamento"),
                         ConfiguracaoSimCabecalho("ReativarClientesAutomaticamente"));
  if (!V.Aviso.empty()) Mensagem(V.Aviso, 2);
  if (V.Erro.empty()) return true;
  Mensagem(V.Erro, 1);
  return false;
}

// Brings the new customer's data into the order. The caller must have validated the customer
// first. The price table is set before the items are priced again, because they are priced from
// the table on the order.
void TCadPedidoVenda::MudaCliente() {
  TKvClientDataSet& P = DataSet();
  const int Cliente = P.FieldByName("FK_ENTIDADES").AsInteger();
  const LPC::TClientePedido C = LPC::ClientePedido(Cliente);
  TField& Observacao = P.FieldByName("OBSERVACAO");
  // The customer's note is added to the observation already typed, which is not replaced.
  if (!C.ObsPedido.empty()) Observacao.SetAsString(RCC::AcrescentaLinha(Observacao.AsString(), C.ObsPedido));
  // The customer's own table wins, then the one LeTabelaPreco answers; when both are 0 the order
  // keeps its current table.
  if (C.TabelaPrecoVenda != 0) P.FieldByName("FK_TABELAPRECO").SetAsInteger(C.TabelaPrecoVenda);
  else AtribuiSeHouver(P.FieldByName("FK_TABELAPRECO"), LeTabelaPreco());
  RelePrecosItens();
  VerificaClienteCredito(false);
  AtribuiSeHouver(P.FieldByName("FK_TIPOCALCULOICMS"), TipoCalculoIcmsPadrao(Cliente));
  TKvClientDataSet& Def = Registro.cdsDefTituloPedido;
  // The payment defaults are written only if the definition is already being edited; it is not put
  // in edit from here.
  if (Def.Active() && Def.EmEdicao()) {
    AtribuiSeHouver(Def.FieldByName("FK_CONDICAOPAGAMENTO"), C.CondicaoPagamento);
    AtribuiSeHouver(Def.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO"), C.TipoPagamentoRecebimento);
  }
  if (ConfiguracaoSimCabecalho("AtribuiVendedorDoCliente") && C.Vendedor != 0) AtribuiVendedorCliente(C.Vendedor);
  // The customer's registration names no contact of its own: the previous customer's goes.
  for (const char* Campo : {"FK_ENTIDADESCONTATO", "CONTATO", "DEPARTAMENTOCONTATO"}) P.FieldByName(Campo).Clear();
  CopiaEnderecoEntrega(Cliente);
  if (ConfiguracaoSimCabecalho("ExibeObsClientePedidoVenda")) AbreRotinaNomeada("AbreConObsCliente", this, Cliente);
}

void TCadPedidoVenda::RelePrecosItens() {
  // The callback recomputes the taxes for the item just priced, so totals and commissions, in this
  // order, work on finished items.
  EntradaItens->RelePrecos([this] { CalculaImpostosItem(); });
  CalculaTotais(false);
  RecalculaComissoes();
}

void TCadPedidoVenda::AtribuiVendedorCliente(int Vendedor) {
  TKvClientDataSet& V = Registro.cdsVendedores;
  // Leaves the order with one seller. With three rows all are deleted and one is appended; with
  // exactly one, that row is edited and keeps its place; with none, one is appended.
  if (V.RecordCount() > 1)
    while (!V.IsEmpty()) V.Delete();
  if (V.IsEmpty()) {
    V.Append();
    V.FieldByName("FK_PEDIDOVENDA").SetAsInteger(DataSet().FieldByName("PK").AsInteger());
  } else {
    V.First();
    V.Edit();
  }
  // The seller must be on the current row before RefazVendedor, which takes no argument.
  V.FieldByName("FK_VENDEDOR").SetAsInteger(Vendedor);
  // The seller's own percentage and names, its rows of every item made again.
  Comissoes->RefazVendedor();
}

void TCadPedidoVenda::CopiaEnderecoEntrega(int Cliente) {
  TKvClientDataSet& E = Registro.cdsLeEnderecosEntidade;
  // The dataset is closed and its parameters fetched before the customer is set, so that the open
  // reads this customer's addresses and not those of an earlier one.
  E.Close();
  E.FetchParams();
  E.Params.ParamByName("iFK_Entidades").Value = TValor::Inteiro32(Cliente);
  E.Open();
  TKvClientDataSet& P = DataSet();
  for (E.First(); !E.Eof(); E.Next()) {
    // Only the first address of type 4 is copied. When the customer has none, the order's delivery
    // fields stay as they are.
    if (E.FieldByName("FK_TIPOENDERECOS").AsInteger() != 4) continue;
    const struct {
      const char *De, *Para;
    } Campos[] = {{"ENDERECO", "ENDERECOENTREGA"},   {"NUMERO", "NUMEROENTREGA"},
                  {"COMPLEMENTO", "COMPLEMENTOENDERECOENTREGA"}, {"BAIRRO", "BAIRROENTREGA"},
                  {"CIDADE", "CIDADEENTREGA"},       {"SIGLAESTADOS", "UFENTREGA"},
                  {"CEP", "CEPENTREGA"},             {"CODIGOMUNICIPIO", "CODIGOMUNICIPIOENTREGA"},
                  {"CNPJ", "CNPJENTREGA"}};
    for (const auto& C : Campos) P.FieldByName(C.Para).SetValue(E.FieldByName(C.De).Value());
    break;
  }
  E.Close();
}

void TCadPedidoVenda::SelecionaEnderecoEntrega() {
  TKvClientDataSet& P = DataSet();
  // The customer, the kind, then the address's nine values as the routine answers them.
  std::vector<TValorRotina> V{P.FieldByName("FK_ENTIDADES").AsInteger(), std::string("E")};
  const char* const Campos[] = {"ENDERECOENTREGA", "NUMEROENTREGA", "COMPLEMENTOENDERECOENTREGA",
                                "BAIRROENTREGA",   "CIDADEENTREGA", "UFENTREGA",
                                "CEPENTREGA",      "CODIGOMUNICIPIOENTREGA", "CNPJENTREGA"};
  // The routine writes its answers over these slots, so their order must match Campos, and the
  // municipality code must start as an integer while the others are text.
  for (const char* Campo : Campos)
    V.push_back(std::string_view(Campo) == "CODIGOMUNICIPIOENTREGA" ? TValorRotina(0) : TValorRotina(std::string()));
  if (AbreRotinaNomeadaValores("AbreManEnderecosEntidade", this, V) == 0) return;
  // The address is chosen before the order goes into edit, so giving up the choice leaves it
  // browsing. If the change button does not take effect, nothing is copied.
  if (!P.EmEdicao() && !Barra().PressionaBotao(Barra().BotaoAltera())) return;
  for (size_t I = 0; I < std::size(Campos); ++I) {
    TField& Campo = P.FieldByName(Campos[I]);
    if (const int* Numero = std::get_if<int>(&V[2 + I])) Campo.SetAsInteger(*Numero);
    else Campo.SetAsString(std::get<std::string>(V[2 + I]));
  }
}

void TCadPedidoVenda::VerificaClienteCredito(bool Orcamento) {
  TKvClientDataSet& P = DataSet();
  const int Cliente = P.FieldByName("FK_ENTIDADES").AsInteger();
  // The confirmation comes before the customer is read, so corrections made there already count
  // for the carrier, freight type and name below.
  if (ConfirmaDadosCliente && ConfiguracaoSimCabecalho("ConfirmaDadosClienteNoPedido") && Cliente != 0)
    AbreRotinaNomeada("AbreAtualizacaoCadCliente", this, Cliente);
  const LPC::TClientePedido C = LPC::ClientePedido(Cliente);
  AtribuiSeHouver(P.FieldByName("FK_ENTIDADESTRANSPORTADORA"), C.Transportadora);
  AtribuiSeHouver(P.FieldByName("FK_TIPOFRETE"), C.TipoFrete);
  // Back to "not read" before the early returns, so that the credit of a previous customer does
  // not remain.
  CreditoDisponivel = TDecimal(-1, 0);
  if (PulaVerificacaoCredito || Cliente == 0 || Cliente == CampoConfiguracaoLoja("FK_ClienteDefaultVenda").AsInteger())
    return;
  const bool Bloqueia = ConfiguracaoSimCabecalho("BloqueiaPedidoSemLimiteCredito");
  if (P.State() != TDataSetState::dsInsert) {
    // A customer changed on a stored order is checked against his own credit on saving.
    if (Bloqueia) LeCreditoGravacao(false);
    return;
  }
  const bool Exibe = ConfiguracaoSimCabecalho("ExibeLimiteCreditoPedido");
  if (!Exibe && !Bloqueia) return;
  const double Resposta = AbreConLimiteCredito(this, Cliente, Exibe);
  // A negative answer becomes 0, because -1 is kept for "not read": -350 is stored as 0, and
  // 1200.5 as 1200.50.
  CreditoDisponivel = Resposta < 0 ? TDecimal() : TDecimal::DeDuplo(Resposta, 2);
  // A credit of exactly 0 counts as exceeded. When the settings only ask to show the limit, no
  // warning follows.
  if (CreditoDisponivel > TDecimal() || !Bloqueia) return;
  Mensagem(std::string(RCC::MensagemCreditoExcedido) + C.Nome, 2);
  // While building from a quotation there is no control being left, so only the message is given.
  if (!Orcamento) MantemFoco();
}

void TCadPedidoVenda::LeCreditoGravacao(bool Alteracao) {
  CreditoDisponivel = TDecimal(-1, 0);
  if (!ConfiguracaoSimCabecalho("BloqueiaPedidoSemLimiteCredito")) return;
  const int Cliente = DataSet().FieldByName("FK_ENTIDADES").AsInteger();
  if (Cliente == 0) return;
  CreditoDisponivel = RCC::CreditoDisponivel(TDecimal::DeDuplo(AbreConLimiteCredito(this, Cliente, false), 2),
                                             Alteracao, DataSet().FieldByName("TOTALLIQUIDO").AsBCD());
}

bool TCadPedidoVenda::ConferePedidoCliente() {
  TKvClientDataSet& P = DataSet();
  const std::string Numero = P.FieldByName("NUMEROPEDIDOCLIENTE").AsString();
  // An empty number is not checked, and the number already accepted is not asked about again;
  // typing another one brings the question back.
  if (Numero.empty() || Numero == PedidoClienteAceito) return true;
  auto Q = ConsultaTela("Vendas.PedidoPorNumeroDoCliente");
  Q->Params.ParamByName("EMPRESA").Value = TValor::Inteiro32(P.FieldByName("FK_EMPRESAS").AsInteger());
  Q->Params.ParamByName("NUMERO").Value = TValor::Texto(Numero);
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(P.FieldByName("PK").AsInteger());
  Q->Abre();
  if (Q->IsEmpty()) return true;
  // Any answer other than 6 returns false, which keeps the focus on the number when called from
  // the control's exit. The number is remembered only after acceptance.
  if (Mensagem(RCC::PerguntaPedidoCliente(Q->FieldByName("NUMEROPEDIDOVENDA").AsInteger()), 3, bmNao) != 6)
    return false;
  PedidoClienteAceito = Numero;
  return true;
}

// Keeps each delivery's distance from the issue date. In calendar days, an issue moved from the
// 10th to the 12th takes a delivery from the 15th to the 17th. With PrazoEntregaEmDiasUteis the
// working days between the old dates are counted and that number is added to the new issue date.
void TCadPedidoVenda::MoveEntregas(TDateTime EmissaoAnterior) {
  const TDateTime Emissao = DataSet().FieldByName("DATAEMISSAO").AsDateTime();
  const bool DiasUteis = ConfiguracaoSimCabecalho("PrazoEntregaEmDiasUteis");
  const std::string Sabado = CampoConfiguracaoLoja("SabadoUtilEntrega").AsString();
  const std::string Domingo = CampoConfiguracaoLoja("DomingoUtilEntrega").AsString();
  TKvClientDataSet& Itens = Registro.cdsItensPedidoVenda;
  TKvClientDataSet& Entregas = Registro.cdsPrazoEntregaItens;
  if (!Itens.Active() || Itens.IsEmpty()) return;
  const int Atual = Itens.RecNo();
  // The inner loop relies on Entregas showing just the current item's rows as Itens moves;
  // otherwise a row would be shifted once per item.
  for (Itens.First(); !Itens.Eof(); Itens.Next())
    for (Entregas.First(); !Entregas.Eof(); Entregas.Next()) {
      const TDateTime Prevista = Entregas.FieldByName("DATAPREVISTA").AsDateTime();
      // A row without a planned date stays without one.
      if (Prevista == 0) continue;
      Entregas.Edit();
      Entregas.FieldByName("DATAPREVISTA")
          .SetAsDateTime(DiasUteis ? SomaPrazoEntrega(ContaDiasUteis(Sabado, Domingo, EmissaoAnterior, Prevista), Emissao)
                                   : Emissao + (Prevista - EmissaoAnterior));
      Entregas.Post();
    }
  // The walk moved the item cursor, so the user's item is made current again.
  Itens.SetRecNo(Atual);
}
