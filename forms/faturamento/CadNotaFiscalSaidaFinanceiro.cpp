// The invoice's receivable title: when it exists, its value, document,
// dates, payment type and terms, and its installments through the
// installment routines.
#include "forms/faturamento/CadNotaFiscalSaida.h"

#include <memory>
#include <string>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/FuncoesApropriacao.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/core/ParcelasTitulo.h"
#include "forms/comum/Escopo.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/FParcelamentoFinanceiros.h"
#include "platform/base/Decimal.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/faturamento/NotaFiscalSaida.h"
#include "regras/vendas/TotaisPedido.h"

namespace {

// The title's discount and credit together.
TDecimal AbatimentosDoTitulo(const TClientDataSet& Titulo) {
  return Titulo.FieldByName("VALORDESCONTO").AsBCD() + Titulo.FieldByName("VALORCREDITO").AsBCD();
}

bool ConfiguracaoTituloSim(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

std::unique_ptr<TKvClientDataSet> LinhaFinanceiro(const std::string& Nome, int Chave) {
  auto Q = ConsultaTela(Nome);
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Chave);
  Q->Abre();
  return Q;
}

// The payment terms' columns the title uses.
struct TCondicaoTitulo {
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
  return Q->IsEmpty() ? TDecimal() : Q->FieldByName("NVALOR").AsBCD();
}

void ExcluiLinhas(TKvClientDataSet& D) {
  if (!D.Active()) return;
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
  if (Valor != 0) Campo.SetAsInteger(Valor);
}

}  // namespace

TDecimal TCadNotaFiscalSaida::ValorFinanciadoNota() {
  TKvClientDataSet& N = DataSet();
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  TDecimal Valor = N.FieldByName("TOTALNOTASAIDA").AsBCD() - RetidoNota() - N.FieldByName("TOTALMERCADORIAS").AsBCD() -
                   N.FieldByName("VALORSERVICO").AsBCD();
  if (!I.Active()) return Valor;
  // An item in edit posted first; each one then read where it stands.
  I.CheckBrowseMode();
  const TField &GeraFinanceiro = I.FieldByName("GERAFINANCEIRO"), &Total = I.FieldByName("VALORTOTAL");
  const auto Soma = [&] {
    if (GeraFinanceiro.AsString() == "S") Valor += Total.AsBCD();
  };
  for (int Registro = 1, Registros = I.RecordCount(); Registro <= Registros; ++Registro) I.LeRegistro(Registro, Soma);
  return Valor;
}

void TCadNotaFiscalSaida::AtualizaDocumentoTitulo() {
  EditaTituloReceber();
  cdsTitulosReceber().FieldByName("DOCUMENTO")
      .SetAsString(RegrasNotaSaida::DocumentoTitulo(DataSet().FieldByName("CODIGONOTA").AsInteger(),
                                                    CampoConfiguracaoLoja("TamanhoNumeroTitulo").AsInteger()));
}

void TCadNotaFiscalSaida::AtualizaDadosTitulo() {
  EditaTituloReceber();
  TKvClientDataSet& T = cdsTitulosReceber();
  TKvClientDataSet& N = DataSet();
  T.FieldByName("FK_ENTIDADES").SetAsInteger(N.FieldByName("FK_ENTIDADES").AsInteger());
  T.FieldByName("DATALANCAMENTO").SetAsDateTime(N.FieldByName("DATAEMISSAO").AsDateTime());
  T.FieldByName("DATAEMISSAO").SetAsDateTime(N.FieldByName("DATAEMISSAO").AsDateTime());
  AtualizaDocumentoTitulo();
}

void TCadNotaFiscalSaida::SugereTipoECondicaoPagamento() {
  TKvClientDataSet& T = cdsTitulosReceber();
  TField& Tipo = T.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO");
  TField& Condicao = T.FieldByName("FK_CONDICAOPAGAMENTO");
  const TClienteTitulo Cliente = ClienteTitulo(DataSet().FieldByName("FK_ENTIDADES").AsInteger());
  if (Tipo.AsInteger() == 0) AtribuiInteiro(Tipo, Cliente.TipoPagamento);
  if (Condicao.AsInteger() == 0) AtribuiInteiro(Condicao, Cliente.Condicao);
  if (Condicao.AsInteger() == 0) AtribuiInteiro(Condicao, CampoConfiguracaoLoja("FK_CondicaoPagamento").AsInteger());
  if (Tipo.AsInteger() != 0) return;
  const int DaCondicao = CondicaoTitulo(Condicao.AsInteger()).TipoPagamento;
  Tipo.SetAsInteger(DaCondicao != 0 ? DaCondicao : 6);
}

void TCadNotaFiscalSaida::CriaTituloReceber(const TDecimal& Valor) {
  EditaTituloReceber();
  TKvClientDataSet& T = cdsTitulosReceber();
  TKvClientDataSet& N = DataSet();
  const TDecimal Cotacao =
      CotacaoMoeda(T.FieldByName("FK_MOEDAS").AsInteger(), N.FieldByName("DATAEMISSAO").AsDateTime());
  T.FieldByName("VALORORIGINAL")
      .SetAsBCD(Cotacao.EhZero() ? Valor.ComEscala(2) : TDecimal::Quociente(Valor, Cotacao, 2));
  T.FieldByName("VALORTOTAL")
      .SetAsBCD((T.FieldByName("VALORORIGINAL").AsBCD() - T.FieldByName("VALORDESCONTO").AsBCD() -
                 T.FieldByName("VALORCREDITO").AsBCD())
                    .ComEscala(2));
  if (T.FieldByName("FK_HISTORICOS").AsInteger() == 0) {
    if (const int Historico = static_cast<int>(NumeroOperacao("FK_HISTORICO")); Historico != 0) {
      T.FieldByName("FK_HISTORICOS").SetAsInteger(Historico);
      Apropriacoes.AplicaHistorico(false);
    } else {
      T.FieldByName("DESCRICAOHISTORICO").SetAsString("TITULO A RECEBER " + N.FieldByName("CODIGONOTA").AsString());
    }
  }
  if (T.FieldByName("FK_CARTEIRASCONTACORRENTE").AsInteger() == 0)
    if (const int Carteira = CampoConfiguracaoLoja("FK_CarteiraContaCorrente").AsInteger(); Carteira != 0) {
      AtribuiInteiro(T.FieldByName("FK_CONTACORRENTE"), CampoConfiguracaoLoja("FK_ContaCorrente").AsInteger());
      T.FieldByName("FK_CARTEIRASCONTACORRENTE").SetAsInteger(Carteira);
    }
  SugereTipoECondicaoPagamento();
  if (cdsApropriacaoCentroCustos().IsEmpty())
    AplicaCentroCustoCliente(ClienteTitulo(N.FieldByName("FK_ENTIDADES").AsInteger()).CentroCusto);
  Apropriacoes.Recalcula();
}

void TCadNotaFiscalSaida::GeraParcelasCondicao(bool Forca, long double ValorAnterior) {
  TKvClientDataSet& N = DataSet();
  if (!N.EmEdicao()) return;
  const TDecimal Valor = ValorFinanciadoNota();
  TKvClientDataSet& T = cdsTitulosReceber();
  const bool TemCondicao = TemTitulo(T) && (T.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger() != 0 ||
                                         T.FieldByName("QUANTIDADEPARCELAS").AsInteger() != 0);
  if (Valor.ComEscala(2).EhZero() || !TemCondicao || !NotaGeraFinanceiro()) {
    ExcluiLinhas(T);
    HabilitaFinanceiro(false);
    return;
  }
  EditaTituloReceber();
  if (ValorAnterior == 0) ValorAnterior = T.FieldByName("VALORTOTAL").AsFloat();
  AtualizaDadosTitulo();
  const TCondicaoTitulo Condicao = CondicaoTitulo(T.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger());
  if (Condicao.NumeroParcelas != 0) T.FieldByName("QUANTIDADEPARCELAS").SetAsInteger(Condicao.NumeroParcelas);
  CriaTituloReceber(Valor);
  // The installments are the posted title's.
  if (T.State() == TDataSetState::dsInsert) {
    T.Post();
    T.Edit();
  }
  TKvClientDataSet& P = cdsParcelasReceber();
  const int Parcelas = T.FieldByName("QUANTIDADEPARCELAS").AsInteger();
  const long double ST = (N.FieldByName("VALORICMSSUBSTTRIB").AsBCD() + N.FieldByName("VALORFCPST").AsBCD()).ParaReal();
  const long double Ipi = N.FieldByName("TOTALIPI").AsFloat();
  const long double Total = T.FieldByName("VALORTOTAL").AsFloat();
  P.DisableControls();
  if (ValorAnterior == 0 || P.IsEmpty() || Forca)
    GeraParcelasTitulo(0, Parcelas, T, P, Condicao.Parcelamento, Condicao.IcmsST1aParcela, ST, Condicao.Ipi1aParcela,
                       Ipi);
  else if (Arredonda(2, Total) != Arredonda(2, ValorAnterior))
    RecalculaValoresParcelas(P, Parcelas, Condicao.IcmsST1aParcela, ValorAnterior, Total, ST, Condicao.Ipi1aParcela,
                             Ipi);
  P.EnableControls();
  Apropriacoes.Recalcula();
  HabilitaFinanceiro(true);
}

int TCadNotaFiscalSaida::CondicaoTituloTotais() {
  TKvClientDataSet& T = cdsTitulosReceber();
  return TemTitulo(T) ? T.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger() : 0;
}

TCadNotaFiscalSaida::TTituloAnterior TCadNotaFiscalSaida::TituloAnteriorTotais(bool IcmsST, bool Ipi) {
  TKvClientDataSet& T = cdsTitulosReceber();
  TKvClientDataSet& N = DataSet();
  const bool Tem = TemTitulo(T);
  const RegrasPedidoVenda::TPlanoAnterior Plano = RegrasPedidoVenda::PlanoAnterior(
      Tem ? T.FieldByName("VALORTOTAL").AsBCD() : TDecimal(), IcmsST, Ipi, N.FieldByName("VALORICMSSUBSTTRIB").AsBCD(),
      N.FieldByName("VALORFCPST").AsBCD(), N.FieldByName("TOTALIPI").AsBCD());
  // The invoice's installments take the plan's amount as a real.
  return {.Valor = Plano.ValorSemImpostos.ParaReal(), .ImpostosPrimeiraParcela = IcmsST || Ipi};
}

void TCadNotaFiscalSaida::HabilitaFinanceiro(bool Habilitado) {
  for (const char* Nome : {"GrdParcelasReceber", "BtnParcelas"})
    if (auto* C = dynamic_cast<TControl*>(FindComponent(Nome))) C->SetEnabled(Habilitado);
}

void TCadNotaFiscalSaida::HabilitaCamposTitulo() {
  const TKvClientDataSet& T = cdsTitulosReceber();
  const bool Parcelado = TemTitulo(T) && (T.FieldByName("QUANTIDADEPARCELAS").AsInteger() != 0 ||
                                       T.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger() != 0);
  const auto Habilita = [this](const char* Campo, bool Habilitado) {
    HabilitaEdicao(ControleDaLinha("TitulosReceber", Campo), Habilitado);
  };
  Habilita("VALORDESCONTO", Parcelado && ConfiguracaoTituloSim("UsaValorDescontoTitulo"));
  Habilita("VALORCREDITO", Parcelado && ConfiguracaoTituloSim("UsaValorCreditoTitulo"));
  for (const char* Campo : {"FK_HISTORICOS", "DESCRICAOHISTORICO", "FK_CARTEIRASCONTACORRENTE"})
    Habilita(Campo, Parcelado);
}

void TCadNotaFiscalSaida::EntraCampoTitulo() {
  EditaTituloReceber();
  const TKvClientDataSet& T = cdsTitulosReceber();
  const bool Existe = TemTitulo(T);
  FCondicaoNaEntrada = Existe ? T.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger() : 0;
  FParcelasNaEntrada = Existe ? T.FieldByName("QUANTIDADEPARCELAS").AsInteger() : 0;
  FAbatimentosNaEntrada = Existe ? AbatimentosDoTitulo(T) : TDecimal();
}

void TCadNotaFiscalSaida::SaiCondicaoPagamento() {
  HabilitaCamposTitulo();
  TKvClientDataSet& T = cdsTitulosReceber();
  if (!T.EmEdicao()) return;
  const int Condicao = T.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger();
  const bool Trocada = Condicao != FCondicaoNaEntrada;
  HabilitaEdicao(ControleDaLinha("TitulosReceber", "QUANTIDADEPARCELAS"), Condicao == 0 && NotaGeraFinanceiro());
  TField& Tipo = T.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO");
  if (Tipo.AsInteger() == 0 || Trocada) {
    const int DoCliente = ClienteTitulo(DataSet().FieldByName("FK_ENTIDADES").AsInteger()).TipoPagamento;
    const int Novo = DoCliente != 0 ? DoCliente : CondicaoTitulo(Condicao).TipoPagamento;
    if (Novo != 0) Tipo.SetAsInteger(Novo);
    else Tipo.Clear();
  }
  if (Trocada) GeraParcelasCondicao(true, 0);
}

void TCadNotaFiscalSaida::SaiQuantidadeParcelas() {
  TKvClientDataSet& T = cdsTitulosReceber();
  if (TemTitulo(T) && T.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger() == 0 &&
      T.FieldByName("QUANTIDADEPARCELAS").AsInteger() != FParcelasNaEntrada) {
    GeraParcelasCondicao(true, 0);
    if (T.FieldByName("QUANTIDADEPARCELAS").AsInteger() == 0)
      if (TWinControl* Grava = Barra().BotaoGrava(); Grava && Grava->CanFocus()) FocusControl(Grava);
  }
  if (T.EmEdicao()) AbreParcelasTitulo();
  HabilitaCamposTitulo();
}

void TCadNotaFiscalSaida::SaiValorTitulo() {
  const TKvClientDataSet& T = cdsTitulosReceber();
  if (!T.EmEdicao()) return;
  if (AbatimentosDoTitulo(T) != FAbatimentosNaEntrada) GeraParcelasCondicao(false, 0);
}

void TCadNotaFiscalSaida::LigaAbatimentosTitulo() {
  for (const char* Campo : {"VALORDESCONTO", "VALORCREDITO"}) {
    auto& Edit = dynamic_cast<TKvDbEditNum&>(*ControleDaLinha("TitulosReceber", Campo));
    Edit.SetOnValida([this, &Edit](TComponent*, bool& Valido) {
      Edit.AtualizaRegistro();
      const TKvClientDataSet& T = cdsTitulosReceber();
      const long double Original = T.FieldByName("VALORORIGINAL").AsFloat();
      if (Original == 0 ||
          Arredonda(2, Original - T.FieldByName("VALORDESCONTO").AsFloat() - T.FieldByName("VALORCREDITO").AsFloat()) > 0)
        return;
      Mensagem("Valor Total do Título deve ser maior que zero.", 1);
      Edit.AtribuiAsFloat(Edit.ValorEntrada());
      Valido = false;
    });
  }
}

void TCadNotaFiscalSaida::EntraTipoPagamento() {
  const TKvClientDataSet& T = cdsTitulosReceber();
  FTipoPagamentoNaEntrada = TemTitulo(T) ? T.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger() : 0;
}

void TCadNotaFiscalSaida::SaiTipoPagamento() {
  const TKvClientDataSet& T = cdsTitulosReceber();
  if (!T.EmEdicao() || T.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").IsNull()) return;
  cdsParcelasReceber().TrocaValorInteiro("FK_TIPOPAGAMENTORECEBIMENTO", FTipoPagamentoNaEntrada,
                                         T.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger());
}

void TCadNotaFiscalSaida::EntraHistorico() {
  const TKvClientDataSet& T = cdsTitulosReceber();
  FHistoricoNaEntrada = TemTitulo(T) ? T.FieldByName("FK_HISTORICOS").AsInteger() : 0;
  FDescricaoHistoricoNaEntrada = TemTitulo(T) ? T.FieldByName("DESCRICAOHISTORICO").AsString() : std::string();
}

void TCadNotaFiscalSaida::SaiHistorico() {
  const TKvClientDataSet& T = cdsTitulosReceber();
  if (T.EmEdicao()) Apropriacoes.AplicaHistorico(T.FieldByName("FK_HISTORICOS").AsInteger() != FHistoricoNaEntrada);
}

void TCadNotaFiscalSaida::SaiDescricaoHistorico() {
  const TKvClientDataSet& T = cdsTitulosReceber();
  if (!TemTitulo(T)) return;
  const std::string Texto = T.FieldByName("DESCRICAOHISTORICO").AsString();
  if (Texto != FDescricaoHistoricoNaEntrada)
    AtualizaHistoricoApropriacoes(Texto, cdsApropriacaoCentroCustos(), cdsApropriacaoAreas(),
                                  cdsApropriacaoClassFinanceira());
}

void TCadNotaFiscalSaida::EntraContaCorrente() {
  const TKvClientDataSet& T = cdsTitulosReceber();
  FContaNaEntrada = TemTitulo(T) ? T.FieldByName("FK_CONTACORRENTE").AsInteger() : 0;
}

void TCadNotaFiscalSaida::SaiContaCorrente() {
  const TKvClientDataSet& T = cdsTitulosReceber();
  if (!TemTitulo(T) || T.FieldByName("FK_CONTACORRENTE").AsInteger() == FContaNaEntrada ||
      T.FieldByName("FK_CARTEIRASCONTACORRENTE").AsInteger() == 0)
    return;
  Mensagem("Informe o Código da Carteira novamente.", 2);
  dynamic_cast<TKvDbLookupComboBox&>(*ControleDaLinha("TitulosReceber", "FK_CARTEIRASCONTACORRENTE"))
      .AtualizaExibicao();
}

void TCadNotaFiscalSaida::LigaCarteiraTitulo() {
  auto& Carteira = dynamic_cast<TKvDbLookupComboBox&>(*ControleDaLinha("TitulosReceber", "FK_CARTEIRASCONTACORRENTE"));
  Carteira.SetOnValida([this, &Carteira](TComponent*, bool& Valido) {
    if (!Utf8::Apara(Carteira.LeText()).empty() || cdsTitulosReceber().FieldByName("FK_CONTACORRENTE").AsInteger() == 0)
      return;
    Mensagem("Carteira não definida.", 1);
    Valido = false;
  });
}

void TCadNotaFiscalSaida::AbreParcelasTitulo() {
  const TKvClientDataSet& T = cdsTitulosReceber();
  if (TemTitulo(T)) AbreFParcelamentoFinanceiros(cdsParcelasReceber(), T.FieldByName("DATAEMISSAO").AsDateTime());
}

void TCadNotaFiscalSaida::AjustaEmAbertoParcela() {
  TKvClientDataSet& P = cdsParcelasReceber();
  const long double Valor = Arredonda(2, P.FieldByName("VALORPARCELA").AsFloat());
  if (Valor != Arredonda(2, P.FieldByName("VALOREMABERTOPARCELA").AsFloat()))
    P.FieldByName("VALOREMABERTOPARCELA").SetAsFloat(Valor);
}

namespace FinanceiroNotaSaida {

void HabilitaCamposTitulo(TCadNotaFiscalSaida& Tela) { Tela.HabilitaCamposTitulo(); }
bool ConfereApropriacoes(TCadNotaFiscalSaida& Tela) { return Tela.ConfereApropriacoes(); }
void GeraParcelasCondicao(TCadNotaFiscalSaida& Tela, bool Forca, long double ValorAnterior) {
  Tela.GeraParcelasCondicao(Forca, ValorAnterior);
}
void SugereTipoECondicaoPagamento(TCadNotaFiscalSaida& Tela) { Tela.SugereTipoECondicaoPagamento(); }
void AtualizaDadosTitulo(TCadNotaFiscalSaida& Tela) { Tela.AtualizaDadosTitulo(); }
void AtualizaDocumentoTitulo(TCadNotaFiscalSaida& Tela) { Tela.AtualizaDocumentoTitulo(); }

void AtualizaDocumentoParcelas(TCadNotaFiscalSaida& Tela, const std::string& Anterior, const std::string& Novo) {
  if (Tela.cdsParcelasReceber().Active()) ::AtualizaDocumentoParcelas(Tela.cdsParcelasReceber(), Anterior, Novo);
}

void DeslocaVencimentosDataEmissao(TCadNotaFiscalSaida& Tela, TDateTime Anterior, TDateTime Nova) {
  if (!Tela.cdsParcelasReceber().Active()) return;
  ::DeslocaVencimentosDataEmissao(Tela.cdsParcelasReceber(), Tela.DataSet().FieldByName("FK_ENTIDADES").AsInteger(),
                                  Anterior, Nova);
}

void AtualizaDataApropriacoes(TCadNotaFiscalSaida& Tela, TDateTime Anterior, TDateTime Nova) {
  Tela.Apropriacoes.AtualizaData(Anterior, Nova);
}

}  // namespace FinanceiroNotaSaida
