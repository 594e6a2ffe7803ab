// The receivable title of an outgoing invoice and its installments, shared
// by the invoice of goods and the service invoice.
#include "forms/faturamento/TituloReceberNota.h"

#include <memory>
#include <string>
#include <utility>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/FuncoesApropriacao.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ParcelasTitulo.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Escopo.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/faturamento/FParcelamentoFinanceiros.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/faturamento/NotaFiscalSaida.h"

namespace CT = CamposTela;

namespace {

// The title's discount and credit together.
TDecimal AbatimentosDoTitulo(const TClientDataSet& Titulo) {
  return Titulo.FieldByName("VALORDESCONTO").AsBCD() + Titulo.FieldByName("VALORCREDITO").AsBCD();
}

// The original value less the discount and credit, to the cent.
TDecimal AbatidoDoOriginal(const TClientDataSet& Titulo) {
  // An original of 100.00 with 5.00 of discount and 10.00 of credit gives 85.00. The result can be
  // zero or negative; the validation set in Liga is what refuses that while the user types.
  return (Titulo.FieldByName("VALORORIGINAL").AsBCD() - AbatimentosDoTitulo(Titulo)).ComEscala(2);
}

bool ConfiguracaoTituloSim(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

// The query comes back open and may hold no row, so the caller has to test IsEmpty before it reads
// a field.
std::unique_ptr<TKvClientDataSet> LinhaFinanceiro(const std::string& Nome, int Chave) {
  auto Q = ConsultaTela(Nome);
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Chave);
  Q->Abre();
  return Q;
}

// The payment terms' columns the title uses.
struct TCondicaoTitulo {
  // 0 when there are no terms or they fix no number; GeraParcelasCondicao then keeps the quantity
  // already on the title.
  int NumeroParcelas = 0;
  std::string Parcelamento;
  int TipoPagamento = 0;
  std::string IcmsST1aParcela;
  std::string Ipi1aParcela;
};

TCondicaoTitulo CondicaoTitulo(int Condicao) {
  TCondicaoTitulo C;
  if (Condicao == 0) return C;
  auto Q = LinhaFinanceiro("Faturamento.CondicaoPagamento",
      Condicao);
  if (Q->IsEmpty()) return C;
  C.NumeroParcelas = Q->FieldByName("NUMEROPARCELAS").AsInteger();
  C.Parcelamento = Q->FieldByName("PARCELAMENTO").AsString();
  C.TipoPagamento = Q->FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger();
  C.IcmsST1aParcela = Q->FieldByName("ICMSST1APARCELA").AsString();
  C.Ipi1aParcela = Q->FieldByName("IPI1APARCELA").AsString();
  return C;
}

// The customer's default payment type and terms, and its own cost centre
// (the scope's cost centre that names it).
struct TClienteTitulo {
  int TipoPagamento = 0;
  int Condicao = 0;
  int CentroCusto = 0;
};

TClienteTitulo ClienteTitulo(int Entidade) {
  TClienteTitulo C;
  auto Q = ConsultaTela("Faturamento.FinanceiroDoCliente");
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Entidade);
  AtribuiParamsEscopo(Q->Params, TEscopoEmpresa::Grupo);
  Q->Abre();
  if (Q->IsEmpty()) return C;
  C.TipoPagamento = Q->FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger();
  C.Condicao = Q->FieldByName("FK_CONDICAOPAGAMENTO").AsInteger();
  C.CentroCusto = Q->FieldByName("PKCENTROCUSTO").AsInteger();
  return C;
}

// The currency's rate on the date (its latest value up to it); 0 without one.
TDecimal CotacaoMoeda(int Moeda, TDateTime Data) {
  if (Moeda == 0) return TDecimal();
  auto Q = ConsultaTela("Faturamento.ValorMoeda");
  Q->Params.ParamByName("MOEDA").Value = TValor::Inteiro32(Moeda);
  Q->Params.ParamByName("DATA").Value = TValor::Data(Data);
  Q->Abre();
  // The zero returned for a missing rate is a signal, not a divisor: CriaTituloReceber tests it
  // and then takes the value unconverted.
  return Q->IsEmpty() ? TDecimal() : Q->FieldByName("NVALOR").AsBCD();
}

void ExcluiLinhas(TKvClientDataSet& D) {
  if (!D.Active()) return;
  // Going back to the first row before each deletion keeps the loop independent of where the
  // cursor lands after one.
  while (!D.IsEmpty()) {
    D.First();
    D.Delete();
  }
}

// The title's row, also while its first insert is not posted.
bool TemTitulo(const TKvClientDataSet& T) {
  return T.Active() && (!T.IsEmpty() || T.State() == TDataSetState::dsInsert);
}

void AtribuiInteiro(TField& Campo, int Valor) {
  // 0 means that no default exists. The field then keeps what it has, instead of getting a 0 as a
  // foreign key.
  if (Valor != 0) Campo.SetAsInteger(Valor);
}

}  // namespace

namespace {

// Sets the control's name, by which ComEventos binds the enter and exit handlers; a name changed
// in the field list has to change there too.
DefinicaoCampo CampoTitulo(DefinicaoCampo Campo, const char* Nome) {
  Campo.Nome = Nome;
  return CT::NaLinha("TitulosReceber", std::move(Campo));
}
DefinicaoCampo LookupTitulo(const char* Campo, const char* Caption, const char* Lookup, const char* Nome,
                            bool MesmaLinha = false) {
  return CampoTitulo(CT::Lookup(Campo, Caption, Lookup, false, MesmaLinha), Nome);
}
DefinicaoCampo ValorDoTitulo(const char* Campo, const char* Caption, const char* Nome) {
  return CampoTitulo(CT::Numero(Campo, Caption, "9.999.999,99", true), Nome);
}

TDecimal TotalApropriado(TKvClientDataSet& Linhas) {
  TDecimal Total;
  // Moves the cursor through the list and leaves it on the first line, so the caller's position is
  // lost. The lines are added as stored and only the sum is brought to two decimals.
  for (Linhas.First(); !Linhas.Eof(); Linhas.Next()) Total += Linhas.FieldByName("VALOR").AsBCD();
  Linhas.First();
  return Total.ComEscala(2);
}

// One list's two checks: required when empty, its total equal to the title's.
struct TConferenciaApropriacao {
  // Name of the list in TApropriacoesTitulo, and also the ending of its "BtnInclue" button's name.
  const char* Lista;
  const char* Pagina;
  // Store setting that makes the list compulsory when it holds "S".
  const char* Obrigatoria;
  const char* MensagemObrigatoria;
  const char* MensagemTotal;
};

}  // namespace

std::vector<DefinicaoCampo> CamposTituloReceber() {
  DefinicaoCampo Carteira =
      LookupTitulo("FK_CARTEIRASCONTACORRENTE", "Carteira", "CarteirasDaConta", "DbLCBCarteira", true);
  // Portfolios are looked up by current account, which is why SaiContaCorrente asks for the
  // portfolio again after the account changes.
  Carteira.ParametrosLookup = {{.Parametro = "FK_CONTACORRENTE"}};
  DefinicaoCampo Moeda = LookupTitulo("FK_MOEDAS", "Moeda", "MoedasCotacao", "DBLCMoeda");
  // The rate's date comes from the invoice, the master row. CriaTituloReceber converts with the
  // invoice's issue date as well, so the rate offered and the rate used refer to the same day.
  Moeda.ParametrosLookup = {{.Parametro = "dData", .Campo = "DATAEMISSAO", .DoMestre = true}};
  return {LookupTitulo("FK_CONDICAOPAGAMENTO", "Condição Pagamento", "CondicaoPagamentoReceber",
                       "DbLCBCondicaoPagamento"),
          CampoTitulo({.Campo = "QUANTIDADEPARCELAS", .Caption = "Parcelas", .Tipo = TTipoCampo::Numero,
                       .Digitos = 3, .MesmaLinha = true},
                      "DBEDQuantidadeParcelas"),
          LookupTitulo("FK_TIPOPAGAMENTORECEBIMENTO", "Tipo Pagamento", "TipoPagamentoContasReceber",
                       "DbLCBTipoPagamento", true),
          LookupTitulo("FK_HISTORICOS", "Histórico", "HistoricosReceber", "DbLCBHistorico"),
          CampoTitulo(CT::Texto("DESCRICAOHISTORICO", "Descrição", 100, true, 40), "DbECHistorico"),
          Moeda,
          ValorDoTitulo("VALORORIGINAL", "Valor Original", "DBENValorOriginalTitulo"),
          ValorDoTitulo("VALORDESCONTO", "Desconto", "DBENValorDescontoTitulo"),
          ValorDoTitulo("VALORCREDITO", "Crédito", "DBENValorCreditoTitulo"),
          ValorDoTitulo("VALORTOTAL", "Valor Total", "DBENValorTotalTitulo"),
          LookupTitulo("FK_CONTACORRENTE", "Conta Corrente", "ContasCorrentesTitulo", "DbLCBContaCorrente"),
          Carteira};
}

DefinicaoDetalhe DetalheParcelasReceber(const char* Pagina) {
  // The installments hang on the title's row, not on the invoice's. Only the page is left to the
  // caller, so each form can place the list on its own tab.
  return {.Nome = "ParcelasReceber",
          .Caption = "Parcelas",
          .DataSet = "cdsParcelasReceber",
          .CampoAninhado = "QParcelasReceber",
          .Mestre = "TitulosReceber",
          .Pagina = Pagina,
          .SoNavega = true,
          .Colunas = {{.Campo = "DOCUMENTOPARCELA", .Titulo = "Documento", .Largura = 15},
                      {.Campo = "DATAVENCIMENTO", .Titulo = "Vencimento", .Largura = 10},
                      {.Campo = "DATAPREVISAO", .Titulo = "Previsão", .Largura = 10},
                      {.Campo = "VALORPARCELA", .Titulo = "Valor Parcela", .Largura = 14},
                      {.Campo = "VALORTOTAL", .Titulo = "Valor Total", .Largura = 14},
                      {.Campo = "STATUSATUAL", .Titulo = "Status", .Largura = 20}}};
}

DefinicaoLinha LinhaTituloReceber() {
  return {.Nome = "TitulosReceber", .DataSet = "cdsTitulosReceber", .CampoAninhado = "QTitulosReceber",
          .CriaAoDigitar = true};
}

TTituloReceberNota::TTituloReceberNota(TTelaGenerica& Tela, TApropriacoesTitulo& Apropriacoes, TNota Nota)
    : FTela(Tela), FApropriacoes(Apropriacoes), FNota(std::move(Nota)) {}

std::vector<DefinicaoEvento> TTituloReceberNota::ComEventos(std::vector<DefinicaoEvento> Eventos,
                                                            std::function<TTituloReceberNota&(TTelaGenerica&)> Do) {
  using T = TTituloReceberNota;
  // Turns a method pointer into a form event. Do finds the object from the form when the event
  // fires, so the event list can be built before any TTituloReceberNota exists.
  const auto Chama = [Do](void (T::*Acao)()) { return [Do, Acao](TTelaGenerica& Tela) { (Do(Tela).*Acao)(); }; };
  // Enter handlers store the values that the exit handlers of the same controls compare with. A
  // control that gets an exit handler relying on a stored value needs its enter handler here too,
  // or it compares with a value left by another field.
  const std::pair<const char*, void (T::*)()> Entradas[] = {
      {"DbLCBCondicaoPagamento", &T::EntraCampoTitulo}, {"DBEDQuantidadeParcelas", &T::EntraCampoTitulo},
      {"DBENValorDescontoTitulo", &T::EntraCampoTitulo}, {"DBENValorCreditoTitulo", &T::EntraCampoTitulo},
      {"DbLCBTipoPagamento", &T::EntraTipoPagamento},    {"DbLCBHistorico", &T::EntraHistorico},
      {"DbECHistorico", &T::EntraHistorico},             {"DbLCBContaCorrente", &T::EntraContaCorrente}};
  const std::pair<const char*, void (T::*)()> Saidas[] = {
      {"DbLCBCondicaoPagamento", &T::SaiCondicaoPagamento}, {"DBEDQuantidadeParcelas", &T::SaiQuantidadeParcelas},
      {"DBENValorDescontoTitulo", &T::SaiValorTitulo},      {"DBENValorCreditoTitulo", &T::SaiValorTitulo},
      {"DbLCBTipoPagamento", &T::SaiTipoPagamento},         {"DbLCBHistorico", &T::SaiHistorico},
      {"DbECHistorico", &T::SaiDescricaoHistorico},         {"DbLCBContaCorrente", &T::SaiContaCorrente}};
  for (const auto& [Controle, Acao] : Entradas) Eventos.push_back({Controle, "OnEnter", Chama(Acao)});
  for (const auto& [Controle, Acao] : Saidas) Eventos.push_back({Controle, "OnExit", Chama(Acao)});
  Eventos.push_back({"cdsTitulosReceber", "AfterInsert", Chama(&T::NovoTitulo)});
  Eventos.push_back({"cdsParcelasReceber", "BeforePost", Chama(&T::AjustaEmAbertoParcela)});
  return Eventos;
}

TKvClientDataSet& TTituloReceberNota::Titulo() { return FTela.Linha("TitulosReceber")->DataSet; }
TKvClientDataSet& TTituloReceberNota::Parcelas() { return FTela.Detalhe("ParcelasReceber")->DataSet; }
bool TTituloReceberNota::Existe() { return TemTitulo(Titulo()); }

void TTituloReceberNota::Edita() {
  TKvClientDataSet& T = Titulo();
  // A title already being edited or inserted is left alone, so its unposted values survive
  // repeated calls.
  if (!T.EmEdicao()) T.Edit();
}

void TTituloReceberNota::NovoTitulo() {
  TKvClientDataSet& T = Titulo();
  // The key is drawn when the row is inserted, not when it is posted. The invoice's own PK must be
  // set by then, since the next line copies it as the link.
  T.FieldByName("PK").SetAsInteger(LeGenerator("G_TITULOPAGARRECEBER"));
  T.FieldByName("FK_NOTAFISCALSAIDA").SetAsInteger(FTela.DataSet().FieldByName("PK").AsInteger());
  T.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
  T.FieldByName("PAGARRECEBER").SetAsString("R");
}

void TTituloReceberNota::AtualizaDocumentoTitulo() {
  Edita();
  const TKvClientDataSet& N = FTela.DataSet();
  int Numero = N.FieldByName("CODIGONOTA").AsInteger();
  // The RPS number stands in only while the invoice has no number: CODIGONOTA 0 with CODIGORPS 57
  // uses 57. Once CODIGONOTA is filled, the next call writes the document from it.
  if (FNota.DocumentoPeloRps && Numero == 0) Numero = N.FieldByName("CODIGORPS").AsInteger();
  Titulo().FieldByName("DOCUMENTO").SetAsString(
      RegrasNotaSaida::DocumentoTitulo(Numero, CampoConfiguracaoLoja("TamanhoNumeroTitulo").AsInteger()));
}

void TTituloReceberNota::AtualizaDadosTitulo() {
  Edita();
  TKvClientDataSet& T = Titulo();
  TKvClientDataSet& N = FTela.DataSet();
  // Customer and dates are copied on each call, so changes on the invoice reach an existing title.
  // Both the entry date and the issue date take the invoice's issue date.
  T.FieldByName("FK_ENTIDADES").SetAsInteger(N.FieldByName("FK_ENTIDADES").AsInteger());
  T.FieldByName("DATALANCAMENTO").SetAsDateTime(N.FieldByName("DATAEMISSAO").AsDateTime());
  T.FieldByName("DATAEMISSAO").SetAsDateTime(N.FieldByName("DATAEMISSAO").AsDateTime());
  AtualizaDocumentoTitulo();
}

// Fills only what is still empty, in order of precedence. The terms come from the customer, then
// from the store; the payment type comes from the customer, then from the terms just settled. With
// no customer defaults and store terms 4 whose type is 2, the title gets terms 4 and type 2.
void TTituloReceberNota::SugereTipoECondicaoPagamento() {
  TKvClientDataSet& T = Titulo();
  TField& Tipo = T.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO");
  TField& Condicao = T.FieldByName("FK_CONDICAOPAGAMENTO");
  const TClienteTitulo Cliente = ClienteTitulo(FTela.DataSet().FieldByName("FK_ENTIDADES").AsInteger());
  if (Tipo.AsInteger() == 0) AtribuiInteiro(Tipo, Cliente.TipoPagamento);
  if (Condicao.AsInteger() == 0) AtribuiInteiro(Condicao, Cliente.Condicao);
  if (Condicao.AsInteger() == 0) AtribuiInteiro(Condicao, CampoConfiguracaoLoja("FK_CondicaoPagamento").AsInteger());
  if (Tipo.AsInteger() != 0) return;
  const int DaCondicao = CondicaoTitulo(Condicao.AsInteger()).TipoPagamento;
  // The terms must be settled before this point, because their type is the fallback. If they have
  // none either, 6 is written, so the type does not stay empty.
  Tipo.SetAsInteger(DaCondicao != 0 ? DaCondicao : 6);
}

void TTituloReceberNota::CriaTituloReceber(const TDecimal& Valor) {
  Edita();
  TKvClientDataSet& T = Titulo();
  TKvClientDataSet& N = FTela.DataSet();
  const TDecimal Cotacao =
      CotacaoMoeda(T.FieldByName("FK_MOEDAS").AsInteger(), N.FieldByName("DATAEMISSAO").AsDateTime());
  // With a currency, the value is divided by its rate: 1000.00 at a rate of 5.00 gives an original
  // of 200.00. Without a currency or a rate, the value is kept as it is.
  T.FieldByName("VALORORIGINAL")
      .SetAsBCD(Cotacao.EhZero() ? Valor.ComEscala(2) : TDecimal::Quociente(Valor, Cotacao, 2));
  // Comes after the original is written, since the total is computed from the title's own fields.
  T.FieldByName("VALORTOTAL").SetAsBCD(AbatidoDoOriginal(T));
  // A history already on the title is respected. Otherwise the operation's history is used, and
  // without one only a fixed description with the invoice number is written, leaving the key
  // empty.
  if (T.FieldByName("FK_HISTORICOS").AsInteger() == 0) {
    if (const int Historico = FNota.HistoricoOperacao(); Historico != 0) {
      T.FieldByName("FK_HISTORICOS").SetAsInteger(Historico);
      FApropriacoes.AplicaHistorico(false);
    } else {
      T.FieldByName("DESCRICAOHISTORICO").SetAsString("TITULO A RECEBER " + N.FieldByName("CODIGONOTA").AsString());
    }
  }
  if (T.FieldByName("FK_CARTEIRASCONTACORRENTE").AsInteger() == 0)
    if (const int Carteira = CampoConfiguracaoLoja("FK_CarteiraContaCorrente").AsInteger(); Carteira != 0) {
      // The store's account goes in together with its portfolio, even over an account already on
      // the title, because a portfolio is looked up by account. A store account of 0 leaves the
      // title's account as it was.
      AtribuiInteiro(T.FieldByName("FK_CONTACORRENTE"), CampoConfiguracaoLoja("FK_ContaCorrente").AsInteger());
      T.FieldByName("FK_CARTEIRASCONTACORRENTE").SetAsInteger(Carteira);
    }
  SugereTipoECondicaoPagamento();
  // Tested after the history was applied: cost-centre lines present by then win over the
  // customer's own cost centre.
  if (FApropriacoes.Linhas("ApropriacaoCentroCustos").IsEmpty())
    AplicaCentroCustoCliente(ClienteTitulo(N.FieldByName("FK_ENTIDADES").AsInteger()).CentroCusto);
  // Runs last, when the title's total and the apportionment lines it works on are both settled.
  FApropriacoes.Recalcula();
}

// Brings the title and its installments in line with the invoice's financed value, and does
// nothing while the invoice is not being edited. Forca generates the installments anew even if the
// total is unchanged, as needed after a change of terms or quantity. A ValorAnterior of zero means
// that the total now on the title is taken as the former one.
void TTituloReceberNota::GeraParcelasCondicao(bool Forca, const TDecimal& ValorAnterior) {
  TKvClientDataSet& N = FTela.DataSet();
  if (!N.EmEdicao()) return;
  const TDecimal Valor = FNota.ValorFinanciado();
  TKvClientDataSet& T = Titulo();
  const bool TemCondicao = TemTitulo(T) && (T.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger() != 0 ||
                                         T.FieldByName("QUANTIDADEPARCELAS").AsInteger() != 0);
  // Nothing financed, or less than nothing (the withholdings of items that bill none), makes no title.
  if (Valor.ComEscala(2) <= TDecimal() || !TemCondicao || !FNota.GeraFinanceiro()) {
    ExcluiLinhas(T);
    HabilitaFinanceiro(false);
    return;
  }
  Edita();
  // Must be read before CriaTituloReceber overwrites VALORTOTAL; otherwise old and new totals
  // would be equal and existing installments would keep their old values.
  const TDecimal Anterior = !ValorAnterior.EhZero() ? ValorAnterior : T.FieldByName("VALORTOTAL").AsBCD();
  AtualizaDadosTitulo();
  const TCondicaoTitulo Condicao = CondicaoTitulo(T.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger());
  // The terms' number replaces a typed quantity; terms without a number leave the typed one in
  // force.
  if (Condicao.NumeroParcelas != 0) T.FieldByName("QUANTIDADEPARCELAS").SetAsInteger(Condicao.NumeroParcelas);
  CriaTituloReceber(Valor);
  // The installments are the posted title's.
  if (T.State() == TDataSetState::dsInsert) {
    T.Post();
    T.Edit();
  }
  TKvClientDataSet& P = Parcelas();
  const int Quantidade = T.FieldByName("QUANTIDADEPARCELAS").AsInteger();
  // The ST and IPI the terms may put on the first installment (none on a service invoice).
  const TDecimal ST = N.FieldByName("VALORICMSSUBSTTRIB").AsBCD() + N.FieldByName("VALORFCPST").AsBCD();
  const TDecimal Ipi = N.FieldByName("TOTALIPI").AsBCD();
  const TDecimal Total = T.FieldByName("VALORTOTAL").AsBCD();
  P.DisableControls();
  // Installments are generated when forced, when none exist or when there was no former total.
  // Otherwise only a changed total matters: from 300.00 to 330.00 both totals go to
  // RecalculaValoresParcelas, while an equal total to the cent leaves the installments untouched.
  if (Anterior.EhZero() || P.IsEmpty() || Forca)
    GeraParcelasTitulo(0, Quantidade, T, P, Condicao.Parcelamento, Condicao.IcmsST1aParcela, ST, Condicao.Ipi1aParcela,
                       Ipi);
  else if (Total.ComEscala(2) != Anterior.ComEscala(2))
    RecalculaValoresParcelas(P, Quantidade, Condicao.IcmsST1aParcela, Anterior, Total, ST, Condicao.Ipi1aParcela, Ipi);
  P.EnableControls();
  FApropriacoes.Recalcula();
  HabilitaFinanceiro(true);
}

void TTituloReceberNota::HabilitaFinanceiro(bool Habilitado) {
  // The button's name comes from FNota because it depends on the form. A name the form does not
  // have, or one that is no control, gives a null cast and is skipped.
  for (const char* Nome : {"GrdParcelasReceber", FNota.BotaoParcelas})
    if (auto* C = dynamic_cast<TControl*>(FTela.FindComponent(Nome))) C->SetEnabled(Habilitado);
}

void TTituloReceberNota::HabilitaCamposTitulo() {
  const TKvClientDataSet& T = Titulo();
  // A title counts as financed once it has terms or a quantity. Discount and credit need the
  // store's setting on top of that; the history and portfolio fields need only this.
  const bool Parcelado = TemTitulo(T) && (T.FieldByName("QUANTIDADEPARCELAS").AsInteger() != 0 ||
                                       T.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger() != 0);
  const auto Habilita = [this](const char* Campo, bool Habilitado) {
    HabilitaEdicao(FTela.ControleDaLinha("TitulosReceber", Campo), Habilitado);
  };
  Habilita("VALORDESCONTO", Parcelado && ConfiguracaoTituloSim("UsaValorDescontoTitulo"));
  Habilita("VALORCREDITO", Parcelado && ConfiguracaoTituloSim("UsaValorCreditoTitulo"));
  for (const char* Campo : {"FK_HISTORICOS", "DESCRICAOHISTORICO", "FK_CARTEIRASCONTACORRENTE"})
    Habilita(Campo, Parcelado);
}

// Serves four controls, so it stores everything their exit handlers may compare: terms, quantity,
// and discount plus credit. Without a title the stored values are zero.
void TTituloReceberNota::EntraCampoTitulo() {
  Edita();
  const TKvClientDataSet& T = Titulo();
  const bool Tem = TemTitulo(T);
  FCondicaoNaEntrada = Tem ? T.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger() : 0;
  FParcelasNaEntrada = Tem ? T.FieldByName("QUANTIDADEPARCELAS").AsInteger() : 0;
  FAbatimentosNaEntrada = Tem ? AbatimentosDoTitulo(T) : TDecimal();
}

void TTituloReceberNota::SaiCondicaoPagamento() {
  HabilitaCamposTitulo();
  TKvClientDataSet& T = Titulo();
  if (!T.EmEdicao()) return;
  const int Condicao = T.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger();
  const bool Trocada = Condicao != FCondicaoNaEntrada;
  // The quantity can be typed only without terms, since terms with a number of their own would
  // overwrite it in GeraParcelasCondicao.
  HabilitaEdicao(FTela.ControleDaLinha("TitulosReceber", "QUANTIDADEPARCELAS"), Condicao == 0 && FNota.GeraFinanceiro());
  TField& Tipo = T.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO");
  // New terms replace the type even if one was chosen. The customer's type goes before that of the
  // terms, and with neither the field is cleared, so that SugereTipoECondicaoPagamento can fill it
  // if the title is generated below.
  if (Tipo.AsInteger() == 0 || Trocada) {
    const int DoCliente = ClienteTitulo(FTela.DataSet().FieldByName("FK_ENTIDADES").AsInteger()).TipoPagamento;
    const int Novo = DoCliente != 0 ? DoCliente : CondicaoTitulo(Condicao).TipoPagamento;
    if (Novo != 0) Tipo.SetAsInteger(Novo);
    else Tipo.Clear();
  }
  if (Trocada) GeraParcelasCondicao(true);
}

void TTituloReceberNota::SaiQuantidadeParcelas() {
  TKvClientDataSet& T = Titulo();
  // A typed quantity counts only while no terms are set, and only a real change regenerates the
  // installments.
  if (TemTitulo(T) && T.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger() == 0 &&
      T.FieldByName("QUANTIDADEPARCELAS").AsInteger() != FParcelasNaEntrada) {
    GeraParcelasCondicao(true);
    // With neither terms nor quantity GeraParcelasCondicao removes the title, so nothing is left
    // to fill in here and the focus goes to the save button, if it can take it.
    if (T.FieldByName("QUANTIDADEPARCELAS").AsInteger() == 0)
      if (TWinControl* Grava = FTela.Barra().BotaoGrava(); Grava && Grava->CanFocus()) FTela.FocusControl(Grava);
  }
  // Opens the installments on each exit while the title is in edit, also when the quantity did not
  // change. A title removed just above is no longer in edit, so no window appears for it.
  if (T.EmEdicao()) AbreParcelasTitulo();
  HabilitaCamposTitulo();
}

void TTituloReceberNota::SaiValorTitulo() {
  const TKvClientDataSet& T = Titulo();
  if (!T.EmEdicao()) return;
  // Compares the sum of both fields: moving 5.00 from discount to credit changes no total and
  // regenerates nothing. VALORTOTAL still holds the old total here, which GeraParcelasCondicao
  // takes as the former one to adjust the installments.
  if (AbatimentosDoTitulo(T) != FAbatimentosNaEntrada) GeraParcelasCondicao(false);
}

// Needs the title's controls to exist already: the casts are to references, so a control of
// another type throws instead of being skipped.
void TTituloReceberNota::Liga() {
  for (const char* Campo : {"VALORDESCONTO", "VALORCREDITO"}) {
    auto& Edit = dynamic_cast<TKvDbEditNum&>(*FTela.ControleDaLinha("TitulosReceber", Campo));
    Edit.SetOnValida([this, &Edit](TComponent*, bool& Valido) {
      // The typed value goes to the record first, because the check below reads the title's fields
      // and not the edit.
      Edit.AtualizaRegistro();
      const TKvClientDataSet& T = Titulo();
      const TDecimal Original = T.FieldByName("VALORORIGINAL").AsBCD();
      // A title without an original value has nothing to check yet. With an original of 100.00, a
      // discount of 99.99 passes and one of 100.00 is refused, and the edit gets back its value on
      // entry.
      if (Original.EhZero() || AbatidoDoOriginal(T) > TDecimal()) return;
      Mensagem("Valor Total do Título deve ser maior que zero.", 1);
      Edit.AtribuiAsFloat(Edit.ValorEntrada());
      Valido = false;
    });
  }
  auto& Carteira =
      dynamic_cast<TKvDbLookupComboBox&>(*FTela.ControleDaLinha("TitulosReceber", "FK_CARTEIRASCONTACORRENTE"));
  Carteira.SetOnValida([this, &Carteira](TComponent*, bool& Valido) {
    // An empty portfolio is accepted only while no current account is chosen.
    if (!Utf8::Apara(Carteira.LeText()).empty() || Titulo().FieldByName("FK_CONTACORRENTE").AsInteger() == 0) return;
    Mensagem("Carteira não definida.", 1);
    Valido = false;
  });
}

void TTituloReceberNota::EntraTipoPagamento() {
  const TKvClientDataSet& T = Titulo();
  // Unlike EntraCampoTitulo, this does not call Edita: merely passing through the field does not
  // put the title in edit. The history and account handlers do the same.
  FTipoPagamentoNaEntrada = TemTitulo(T) ? T.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger() : 0;
}

void TTituloReceberNota::SaiTipoPagamento() {
  const TKvClientDataSet& T = Titulo();
  // A cleared type is not passed on, so the installments keep the one they have.
  if (!T.EmEdicao() || T.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").IsNull()) return;
  Parcelas().TrocaValorInteiro("FK_TIPOPAGAMENTORECEBIMENTO", FTipoPagamentoNaEntrada,
                               T.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger());
}

void TTituloReceberNota::EntraHistorico() {
  const TKvClientDataSet& T = Titulo();
  FHistoricoNaEntrada = TemTitulo(T) ? T.FieldByName("FK_HISTORICOS").AsInteger() : 0;
  FDescricaoHistoricoNaEntrada = TemTitulo(T) ? T.FieldByName("DESCRICAOHISTORICO").AsString() : std::string();
}

void TTituloReceberNota::SaiHistorico() {
  const TKvClientDataSet& T = Titulo();
  // Also called when the history did not change, with false, the same argument CriaTituloReceber
  // uses; true is passed only after a change made in this visit to the field.
  if (T.EmEdicao()) FApropriacoes.AplicaHistorico(T.FieldByName("FK_HISTORICOS").AsInteger() != FHistoricoNaEntrada);
}

void TTituloReceberNota::SaiDescricaoHistorico() {
  const TKvClientDataSet& T = Titulo();
  if (!TemTitulo(T)) return;
  const std::string Texto = T.FieldByName("DESCRICAOHISTORICO").AsString();
  // The text goes to all three apportionment lists, but only if it was edited in this visit, so
  // leaving the field unchanged does not touch their lines.
  if (Texto != FDescricaoHistoricoNaEntrada)
    AtualizaHistoricoApropriacoes(Texto, FApropriacoes.Linhas("ApropriacaoCentroCustos"),
                                  FApropriacoes.Linhas("ApropriacaoAreas"),
                                  FApropriacoes.Linhas("ApropriacaoClassFinanceira"));
}

void TTituloReceberNota::EntraContaCorrente() {
  const TKvClientDataSet& T = Titulo();
  FContaNaEntrada = TemTitulo(T) ? T.FieldByName("FK_CONTACORRENTE").AsInteger() : 0;
}

void TTituloReceberNota::SaiContaCorrente() {
  const TKvClientDataSet& T = Titulo();
  // Without a portfolio there is nothing to confirm, so a changed account alone brings no message.
  if (!TemTitulo(T) || T.FieldByName("FK_CONTACORRENTE").AsInteger() == FContaNaEntrada ||
      T.FieldByName("FK_CARTEIRASCONTACORRENTE").AsInteger() == 0)
    return;
  Mensagem("Informe o Código da Carteira novamente.", 2);
  dynamic_cast<TKvDbLookupComboBox&>(*FTela.ControleDaLinha("TitulosReceber", "FK_CARTEIRASCONTACORRENTE"))
      .AtualizaExibicao();
}

void TTituloReceberNota::AbreParcelasTitulo() {
  const TKvClientDataSet& T = Titulo();
  if (TemTitulo(T)) AbreFParcelamentoFinanceiros(Parcelas(), T.FieldByName("DATAEMISSAO").AsDateTime());
}

void TTituloReceberNota::AjustaEmAbertoParcela() {
  TKvClientDataSet& P = Parcelas();
  const TDecimal Valor = P.FieldByName("VALORPARCELA").AsBCD().ComEscala(2);
  // Runs before an installment is posted, so the open value is saved in the same post. It is
  // written only when it differs to the cent.
  if (Valor != P.FieldByName("VALOREMABERTOPARCELA").AsBCD().ComEscala(2))
    P.FieldByName("VALOREMABERTOPARCELA").SetAsBCD(Valor);
}

// The line of 100 % a cost centre alone gives, without a template.
void TTituloReceberNota::AplicaCentroCustoCliente(int CentroCusto) {
  // The list is tested here as well as in CriaTituloReceber, so a cost centre never adds to
  // existing lines. A customer without one (0) leaves the list empty.
  const TKvClientDataSet& Linhas = FApropriacoes.Linhas("ApropriacaoCentroCustos");
  if (CentroCusto != 0 && Linhas.Active() && Linhas.IsEmpty())
    FApropriacoes.AplicaModelo(AplicaRateioCentroCusto, CentroCusto, 0, "ApropriacaoCentroCustos");
}

bool TTituloReceberNota::ConfereApropriacoes() {
  const TKvClientDataSet& T = Titulo();
  // An invoice without a title has nothing to apportion and passes, even where the store makes the
  // lists compulsory.
  if (!T.Active() || T.IsEmpty()) return true;
  const TDecimal ValorTitulo = T.FieldByName("VALORTOTAL").AsBCD().ComEscala(2);
  const TConferenciaApropriacao Listas[] = {
      {"ApropriacaoClassFinanceira", "TSApropClassFinanceira", "ApropClassFinanObrigatorio",
       "Apropriações em Classificações Financeiras obrigatórias",
       "Total de Apropriações em Classificações Financeiras diferente do valor do Título"},
      {"ApropriacaoCentroCustos", "TSApropCentroCusto", "ApropCentroCustoObrigatorio",
       "Apropriações em Centro de Custo obrigatórias",
       "Total de Apropriações em Centro de Custos diferente do valor do Título"},
      {"ApropriacaoAreas", "TSApropAreas", "ApropAreaObrigatorio", "Apropriações em Áreas obrigatórias",
       "Total de Apropriações em Áreas da Empresa diferente do valor do Título"},
  };
  // Stops at the first list refused, so the order of the table decides which message the user sees
  // when several are wrong.
  for (const TConferenciaApropriacao& L : Listas) {
    TKvClientDataSet& Linhas = FApropriacoes.Linhas(L.Lista);
    const bool Vazia = !Linhas.Active() || Linhas.IsEmpty();
    const char* Recusa = nullptr;
    // A closed list counts as empty, and an empty one passes unless compulsory. With a title of
    // 100.00, lines of 60.00 and 30.00 add up to 90.00 and are refused, whether the list is
    // compulsory or not.
    if (Vazia && CampoConfiguracaoLoja(L.Obrigatoria).AsString() == "S") Recusa = L.MensagemObrigatoria;
    else if (!Vazia && TotalApropriado(Linhas) != ValorTitulo) Recusa = L.MensagemTotal;
    if (!Recusa) continue;
    // The tab has to be shown before the focus is tried, because a button on a hidden page cannot
    // take it. A form without the page or the button still gets the message and the refusal.
    if (auto* Aba = dynamic_cast<TTabSheet*>(FTela.FindComponent(L.Pagina)))
      if (TPageControl* Paginas = Aba->PageControl()) Paginas->SetActivePage(Aba);
    if (auto* Inclui = dynamic_cast<TWinControl*>(FTela.FindComponent(std::string("BtnInclue") + L.Lista));
        Inclui && Inclui->CanFocus())
      FTela.FocusControl(Inclui);
    Mensagem(Recusa, 1);
    return false;
  }
  return true;
}
