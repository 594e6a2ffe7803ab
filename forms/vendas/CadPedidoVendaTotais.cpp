// The order's totals on the full order form (TCadPedidoVenda), over the
// rules of regras/vendas/TotaisPedido, and what the form reads of the
// order's type, customer, payment condition and sellers.
#include <optional>
#include <string_view>
#include <vector>

#include "Lib/core/ConsultaTela.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/faturamento/LimitesRetencaoEmpresa.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "forms/vendas/CadPedidoVendaLeituras.h"
#include "forms/vendas/CalculoPedidoVenda.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "regras/vendas/TotaisPedido.h"

namespace RPV = RegrasPedidoVenda;

namespace LeiturasPedidoVenda {

namespace {

// The row of the table by its key, the columns as the select names them.
std::unique_ptr<TKvClientDataSet> LinhaPorChave(const std::string& Nome, int Chave) {
  auto Q = ConsultaTela(Nome);
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Chave);
  Q->Abre();
  return Q;
}

bool Sim(TKvClientDataSet& Q, const char* Campo) { return Q.FieldByName(Campo).AsString() == "S"; }

}  // namespace

TTipoPedido TipoPedido(int OpNotaFiscal) {
  TTipoPedido T;
  if (OpNotaFiscal == 0) return T;
  auto Q = LinhaPorChave("Vendas.OperacaoDoPedido",
      OpNotaFiscal);
  if (Q->IsEmpty()) return T;
  T.GeraFinanceiro = Sim(*Q, "GERAFINANCEIRO");
  T.DefineParcelamentoPedido = Sim(*Q, "DEFINEPARCELAMENTOPEDIDO");
  T.ParcelamentoObrigatorio = Sim(*Q, "PARCELAMENTOOBRIGATORIO");
  T.OperacaoVenda = Sim(*Q, "OPERACAOVENDA");
  T.CalculaIcms = Sim(*Q, "CALCULAICMS");
  T.CalculaIpi = Sim(*Q, "CALCULAIPI");
  T.CalculaIcmsSubstTrib = Sim(*Q, "CALCULAICMSSUBSTTRIB");
  T.PercentualIss = Q->FieldByName("PERCENTUALISS").AsBCD();
  T.PercentualIr = Q->FieldByName("PERCENTUALIR").AsBCD();
  T.PercentualPis = Q->FieldByName("PERCENTUALPIS").AsBCD();
  T.PercentualCofins = Q->FieldByName("PERCENTUALCOFINS").AsBCD();
  T.PercentualCsll = Q->FieldByName("PERCENTUALCSLL").AsBCD();
  T.CalculaPartilhaIcms = Sim(*Q, "CALCULAPARTILHAICMS");
  return T;
}

TClientePedido ClientePedido(int Entidade) {
  TClientePedido C;
  if (Entidade == 0) return C;
  auto Q = LinhaPorChave("Vendas.ClienteDoPedido",
      Entidade);
  if (Q->IsEmpty()) return C;
  C.PessoaJuridica = Sim(*Q, "PESSOAJURIDICA");
  C.MotivoIsencaoIcms = Q->FieldByName("FK_MOTIVOISENCAOICMS").AsInteger();
  C.TipoPagamentoRecebimento = Q->FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger();
  C.CondicaoPagamento = Q->FieldByName("FK_CONDICAOPAGAMENTO").AsInteger();
  C.ConsumidorFinal = Q->FieldByName("CONSUMIDORFINAL").AsString();
  C.ContribuinteIcms = Q->FieldByName("CONTRIBUINTEICMS").AsString();
  C.Nome = Q->FieldByName("NOME").AsString();
  C.ObsPedido = Q->FieldByName("OBSPEDIDO").AsString();
  C.LimiteCredito = Q->FieldByName("LIMITECREDITO").AsFloat();
  C.TipoBloqueio = Q->FieldByName("FK_TIPOBLOQUEIO").AsInteger();
  C.DescricaoBloqueio = Q->FieldByName("DESCRICAOBLOQUEIO").AsString();
  C.ObservacaoBloqueio = Q->FieldByName("OBSERVACAOBLOQUEIO").AsString();
  C.Situacao = Q->FieldByName("FK_SITUACAO").AsInteger();
  C.TabelaPrecoVenda = Q->FieldByName("FK_TABELAPRECOVENDA").AsInteger();
  C.Transportadora = Q->FieldByName("FK_ENTIDADESTRANSPORTADORA").AsInteger();
  C.TipoFrete = Q->FieldByName("FK_TIPOFRETE").AsInteger();
  C.Vendedor = Q->FieldByName("VENDEDOR").AsInteger();
  C.Pais = Q->FieldByName("FK_PAISES").AsInteger();
  C.Estado = Q->FieldByName("FK_ESTADOS").AsInteger();
  C.CPF = Q->FieldByName("CPF").AsString();
  C.InscricaoEstadual = Q->FieldByName("INSCRICAOESTADUAL").AsString();
  C.DifalBaseDupla = Q->FieldByName("DIFALBASEDUPLA").AsString();
  C.FcpNaBaseDupla = Q->FieldByName("FCPNABASEDUPLA").AsString();
  return C;
}

TCondicaoPagamento CondicaoPagamento(int Condicao) {
  TCondicaoPagamento C;
  if (Condicao == 0) return C;
  auto Q = LinhaPorChave("Vendas.CondicaoPagamento",
                         Condicao);
  if (Q->IsEmpty()) return C;
  C.NumeroParcelas = Q->FieldByName("NUMEROPARCELAS").AsInteger();
  C.Parcelamento = Q->FieldByName("PARCELAMENTO").AsString();
  C.IcmsST1aParcela = Sim(*Q, "ICMSST1APARCELA");
  C.Ipi1aParcela = Sim(*Q, "IPI1APARCELA");
  C.TipoPagamentoRecebimento = Q->FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger();
  return C;
}

std::string DescricaoTipoCalculoIcms(int Tipo) {
  if (Tipo == 0) return {};
  auto Q = LinhaPorChave("Vendas.TipoCalculoIcms", Tipo);
  return Q->IsEmpty() ? std::string() : Q->FieldByName("DESCRICAO").AsString();
}

std::string DescricaoTipoPagamento(int Tipo) {
  if (Tipo == 0) return {};
  auto Q = LinhaPorChave("Vendas.TipoPagamentoRecebimento", Tipo);
  return Q->IsEmpty() ? std::string() : Q->FieldByName("DESCRICAO").AsString();
}

bool ClassificacaoTituloGrupo(int Classificacao) {
  if (Classificacao == 0) return false;
  auto Q = LinhaPorChave("Vendas.TituloGrupoClassFinanceira", Classificacao);
  return !Q->IsEmpty() && Sim(*Q, "TITULOGRUPO");
}

}  // namespace LeiturasPedidoVenda

namespace {

namespace LPV = LeiturasPedidoVenda;

bool LojaSim(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

TDecimal Valor(TClientDataSet& D, const char* Campo) { return D.FieldByName(Campo).AsBCD(); }

// The item's columns the totals read, found once for a walk over the rows.
class TCamposTotais {
public:
  explicit TCamposTotais(TClientDataSet& I) : I(I) {}
  RPV::TItemTotais Item() const {
    return {.Servico = TipoProduto.AsInteger() == 10,
            .IncorporaNoTotal = Incorpora.AsString() == "S",
            .Quantidade = Quantidade.AsBCD(),
            .ValorTotal = Total.AsBCD(),
            .BaseIcms = BaseIcms.AsBCD(),
            .ValorIcms = ValorIcms.AsBCD(),
            .BaseIcmsSubstTrib = BaseIcmsST.AsBCD(),
            .ValorIcmsSubstTrib = ValorIcmsST.AsBCD(),
            .BaseFCPST = BaseFCPST.AsBCD(),
            .ValorFCPST = ValorFCPST.AsBCD(),
            .BaseIpi = BaseIpi.AsBCD(),
            .ValorIpi = ValorIpi.AsBCD(),
            .PesoBruto = PesoBruto.AsBCD(),
            .PesoLiquido = PesoLiquido.AsBCD(),
            .Rateio = {Desconto.AsBCD(), Frete.AsBCD(), Seguro.AsBCD(), DespAcessoria.AsBCD()}};
  }
  // Whether the item holds other shares than R.
  bool RateioMudou(const RPV::TRateio& R) const {
    return Desconto.AsBCD() != R.Desconto || Frete.AsBCD() != R.Frete || Seguro.AsBCD() != R.Seguro ||
           DespAcessoria.AsBCD() != R.DespAcessoria;
  }

private:
  TClientDataSet& I;
  TField &TipoProduto = I.FieldByName("FK_TIPOPRODUTO"), &Incorpora = I.FieldByName("INCORPORANOTOTAL"),
         &Quantidade = I.FieldByName("QUANTIDADE"), &Total = I.FieldByName("VALORTOTAL"),
         &BaseIcms = I.FieldByName("BASEICMS"), &ValorIcms = I.FieldByName("VALORICMS"),
         &BaseIcmsST = I.FieldByName("BASEICMSSUBSTTRIB"), &ValorIcmsST = I.FieldByName("VALORICMSSUBSTTRIB"),
         &BaseFCPST = I.FieldByName("BASEFCPST"), &ValorFCPST = I.FieldByName("VALORFCPST"),
         &BaseIpi = I.FieldByName("BASEIPI"), &ValorIpi = I.FieldByName("VALORIPI"),
         &PesoBruto = I.FieldByName("PESOBRUTO"), &PesoLiquido = I.FieldByName("PESOLIQUIDO"),
         &Desconto = I.FieldByName("DESCONTOPROPORCIONAL"), &Frete = I.FieldByName("FRETEPROPORCIONAL"),
         &Seguro = I.FieldByName("SEGUROPROPORCIONAL"), &DespAcessoria = I.FieldByName("DESPACESSORIAPROPORCIONAL");
};

// The shares written into the current item.
void GravaRateio(TClientDataSet& I, const RPV::TRateio& R) {
  I.Edit();
  I.FieldByName("DESCONTOPROPORCIONAL").SetAsBCD(R.Desconto);
  I.FieldByName("FRETEPROPORCIONAL").SetAsBCD(R.Frete);
  I.FieldByName("SEGUROPROPORCIONAL").SetAsBCD(R.Seguro);
  I.FieldByName("DESPACESSORIAPROPORCIONAL").SetAsBCD(R.DespAcessoria);
  I.Post();
}

}  // namespace

void TCadPedidoVenda::CalculaTotais(bool ForcaRateio) {
  TKvClientDataSet& P = DataSet();
  TKvClientDataSet& Itens = Registro.cdsItensPedidoVenda;
  TKvClientDataSet& Definicao = Registro.cdsDefTituloPedido;
  const LPV::TCondicaoPagamento Condicao =
      LPV::CondicaoPagamento(Definicao.Active() && !Definicao.IsEmpty()
                                 ? Definicao.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger()
                                 : 0);
  const RPV::TPlanoAnterior Anterior =
      RPV::PlanoAnterior(Definicao.Active() && !Definicao.IsEmpty() ? Valor(Definicao, "VALORTOTAL") : TDecimal(),
                         Condicao.IcmsST1aParcela, Condicao.Ipi1aParcela, Valor(P, "VALORICMSSUBSTTRIB"),
                         Valor(P, "VALORFCPST"), Valor(P, "TOTALIPI"));
  if (!P.EmEdicao() || !Itens.Active()) return;
  const TDecimal TotalAnterior = Valor(P, "TOTALLIQUIDO");
  const TOpcoesTotais Opcoes = OpcoesTotais();
  CalculoPedidoVenda::CalculaTotais(P, Itens, LPV::ClientePedido(P.FieldByName("FK_ENTIDADES").AsInteger()),
                                    ForcaRateio,
                                    {.ZonaFranca = Opcoes.ZonaFranca,
                                     .DescontoSobreMercadorias = Opcoes.DescontoSobreMercadorias,
                                     .Tipo = Opcoes.Tipo});
  if (Valor(P, "TOTALLIQUIDO") != TotalAnterior)
    SegueTotal(TotalAnterior, Anterior.ImpostosPrimeiraParcela, Anterior.ValorSemImpostos);
}

void CalculoPedidoVenda::CalculaTotais(TKvClientDataSet& P, TKvClientDataSet& Itens, const LPV::TClientePedido& Cliente,
                                       bool ForcaRateio, const TOpcoes& Opcoes) {
  // Read in place: a walk would refresh the item's controls on every row.
  Itens.CheckBrowseMode();
  std::vector<RPV::TItemTotais> Linhas;
  Linhas.reserve(Itens.RecordCount());
  const TCamposTotais Campos(Itens);
  for (int N = 1; N <= Itens.RecordCount(); ++N) Itens.LeRegistro(N, [&] { Linhas.push_back(Campos.Item()); });
  const LPV::TTipoPedido Tipo = Opcoes.Tipo ? *Opcoes.Tipo : LPV::TipoPedido(P.FieldByName("FK_OPNOTAFISCAL").AsInteger());
  const RPV::TEntradaTotais Entrada{
      .DataEmissao = P.FieldByName("DATAEMISSAO").AsDateTime(),
      .TipoCalculoIcms = P.FieldByName("FK_TIPOCALCULOICMS").AsInteger(),
      .DescontoPercentual = Valor(P, "DESCONTOPERCENTUAL"),
      .DescontoValor = Valor(P, "DESCONTOVALOR"),
      .ValorFrete = Valor(P, "VALORFRETE"),
      .ValorSeguro = Valor(P, "VALORSEGURO"),
      .ValorDespAcessoria = Valor(P, "VALORDESPACESSORIA"),
      .Percentuais = {Tipo.PercentualIss, Tipo.PercentualIr, Tipo.PercentualPis, Tipo.PercentualCofins,
                      Tipo.PercentualCsll},
      .Limites = LimitesRetencaoEmpresa(),
      .OperacaoVenda = Tipo.OperacaoVenda,
      .PessoaJuridica = Cliente.PessoaJuridica,
      .MotivoIsencaoIcms = Cliente.MotivoIsencaoIcms,
      .SimplesNacional = LojaSim("SimplesNacional"),
      .TotalizaPesoNoPedido = LojaSim("TotalizaPesoNoPedido"),
      .SomaQuantidadeVolumes = LojaSim("SomaQuantidadeVolumes"),
      .DescontaImpostosZFM = Opcoes.ZonaFranca && LojaSim("DescontaImpostosZFM"),
      .DescontoSobreMercadorias = Opcoes.DescontoSobreMercadorias,
      .ForcaRateio = ForcaRateio};
  RPV::TTotaisPedido T = RPV::CalculaTotaisPedido(Linhas, Entrada);
  // The items whose shares changed have their taxes worked out again over them, and are summed again.
  const int Atual = Itens.RecNo();
  bool Tributou = false;
  std::optional<TImpostosPedido> Impostos;
  for (int N = 1; N <= static_cast<int>(Linhas.size()); ++N) {
    bool Mudou = false;
    Itens.LeRegistro(N, [&] { Mudou = Campos.RateioMudou(Linhas[N - 1].Rateio); });
    if (!Mudou) continue;
    Itens.SetRecNo(N);
    GravaRateio(Itens, Linhas[N - 1].Rateio);
    if (!Impostos) Impostos = ImpostosPedido(P, Cliente);
    CalculaImpostosItem(Itens, *Impostos);
    Linhas[N - 1] = Campos.Item();
    Tributou = true;
  }
  if (Tributou) T = RPV::CalculaTotaisPedido(Linhas, Entrada);
  if (Atual > 0) Itens.SetRecNo(Atual);

  const struct {
    const char* Campo;
    const TDecimal& Valor;
  } Colunas[] = {{"TOTALBRUTO", T.TotalBruto},
                 {"VALORSERVICO", T.ValorServico},
                 {"VALORISS", T.Retencoes.Iss},
                 {"VALORIR", T.Retencoes.Ir},
                 {"VALORPIS", T.Retencoes.Pis},
                 {"VALORCOFINS", T.Retencoes.Cofins},
                 {"VALORCSLL", T.Retencoes.Csll},
                 {"VALOROUTROSIMPSERV", T.Retencoes.OutrosImpServ},
                 {"DESCONTOVALOR", T.DescontoValor},
                 {"VALORICMSZFM", T.ValorIcmsZFM},
                 {"VALORPISZFM", T.ValorPisZFM},
                 {"VALORCOFINSZFM", T.ValorCofinsZFM},
                 {"BASEICMS", T.BaseIcms},
                 {"BASEICMSSUBSTTRIB", T.BaseIcmsSubstTrib},
                 {"TOTALICMS", T.TotalIcms},
                 {"VALORICMSSUBSTTRIB", T.ValorIcmsSubstTrib},
                 {"TOTALIPI", T.TotalIpi},
                 {"BASEIPI", T.BaseIpi},
                 {"BASEFCPST", T.BaseFCPST},
                 {"VALORFCPST", T.ValorFCPST},
                 {"TOTALLIQUIDO", T.TotalLiquido}};
  for (const auto& C : Colunas) {
    // Without the relief its columns keep what they hold.
    if (!Opcoes.ZonaFranca && std::string_view(C.Campo).ends_with("ZFM")) continue;
    P.FieldByName(C.Campo).SetAsBCD(C.Valor);
  }
  if (T.TotalizaPeso) {
    P.FieldByName("PESOBRUTO").SetAsBCD(T.PesoBruto);
    P.FieldByName("PESOLIQUIDO").SetAsBCD(T.PesoLiquido);
  }
  // The reduced order of the import carries no volumes.
  if (TField* Volumes = P.FindField("VOLUMES"); Volumes && T.TotalizaVolumes) Volumes->SetAsInteger(T.Volumes);
}

std::pair<TDecimal, TDecimal> CalculoPedidoVenda::SomaPesosItens(TKvClientDataSet& Itens) {
  TDecimal Bruto, Liquido;
  Itens.CheckBrowseMode();
  const TField &PesoBruto = Itens.FieldByName("PESOBRUTO"), &PesoLiquido = Itens.FieldByName("PESOLIQUIDO");
  for (int N = 1; N <= Itens.RecordCount(); ++N)
    Itens.LeRegistro(N, [&] {
      Bruto += PesoBruto.AsBCD();
      Liquido += PesoLiquido.AsBCD();
    });
  return {Bruto, Liquido};
}

void TCadPedidoVenda::ConferePesos() {
  TKvClientDataSet& P = DataSet();
  TKvClientDataSet& Itens = Registro.cdsItensPedidoVenda;
  if (!P.EmEdicao() || !Itens.Active()) return;
  const auto [Bruto, Liquido] = CalculoPedidoVenda::SomaPesosItens(Itens);
  const auto Igual = [&P](const char* Campo, const TDecimal& Soma) {
    return P.FieldByName(Campo).AsBCD().ComEscala(3) == Soma.ComEscala(3);
  };
  if (Igual("PESOBRUTO", Bruto)) P.FieldByName("PESOBRUTO").SetAsBCD(Bruto);
  if (Igual("PESOLIQUIDO", Liquido)) P.FieldByName("PESOLIQUIDO").SetAsBCD(Liquido);
}
