// A maintenance order turned into its return, sale and service invoices in
// memory: which invoices and items each operation gives, the headers, the
// customer's addresses, the product row's links, the fiscal data of every
// item and its total worked by hand.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "regras/servicos/NotasManutencao.h"

using namespace NotasManutencao;

namespace {

TDecimal DecNotasManut(const char* Texto) { return TDecimal::DeTexto(Texto); }

constexpr int OpRemessa = 31, OpVenda = 32, OpServico = 33;

struct TServidorNotasManut {
  int ProximaNota = 500, ProximoItem = 9000;
  std::map<int, int> Classificacoes{{OpRemessa, 1}, {OpVenda, 1}, {OpServico, 2}};
  std::map<int, TInformacoesProduto> Informacoes;
  std::vector<TEnderecoEntidade> Enderecos;
  std::vector<std::string> Mensagens;
  std::vector<int> OperacoesLidasDoProduto;

  TLeiturasNotas Leituras() {
    TLeiturasNotas L;
    L.LeGenerator = [this](const std::string& G) {
      if (G == "G_NotaFiscalSaida") return ProximaNota++;
      if (G == "G_ItensNotaFiscalSaida") return ProximoItem++;
      throw std::runtime_error("generator " + G);
    };
    L.ClassificacaoOperacao = [this](int Op) { return Classificacoes.at(Op); };
    L.OperacaoTributacao = [](int) { return TOperacaoTributacao{}; };
    L.InformacoesProduto = [this](int Op, int, int Grade, TDateTime) {
      OperacoesLidasDoProduto.push_back(Op);
      return Informacoes.at(Grade);
    };
    L.EnderecosEntidade = [this](int Entidade) {
      EXPECT_EQ(Entidade, 77);
      return Enderecos;
    };
    L.Mensagem = [this](const std::string& M) { Mensagens.push_back(M); };
    return L;
  }
};

TInformacoesProduto InfoNotasManut(int Tipo, int Natureza) {
  TInformacoesProduto I;
  I.FK_TipoProduto = Tipo;
  I.FK_NaturezaFiscal = Natureza;
  I.FK_UnidadeSaida = 4;
  I.CodigoServico = Tipo == 10 ? 1401 : 0;
  I.FK_SituacaoTributariaIcms = 1;
  I.AliquotaIcms = DecNotasManut("18");
  I.AliquotaIpi = DecNotasManut("5");
  I.AliquotaPis = DecNotasManut("1.65");
  I.AliquotaCofins = DecNotasManut("7.6");
  I.ClassificacaoFiscalIpi = "84713012";
  I.CEST = "2106400";
  return I;
}

TServidorNotasManut ServidorNotasManut() {
  TServidorNotasManut S;
  S.Informacoes[1] = InfoNotasManut(1, 5102);  // the returned product
  S.Informacoes[2] = InfoNotasManut(1, 5102);  // a part
  S.Informacoes[3] = InfoNotasManut(10, 0);    // a service
  S.Informacoes[4] = InfoNotasManut(1, 5405);  // another part
  S.Enderecos = {{1, "Rua A", "10", "", "Centro", "Campinas", "13010000", "", "SP", 3509502},
                 {4, "Rua B", "20", "fundos", "Vila", "Campinas", "13020000", "11222333000181", "SP", 3509502},
                 {6, "Rua C", "30", "", "Bairro", "Campinas", "13030000", "", "SP", 3509502}};
  return S;
}

TPedidoManutencao PedidoNotasManut() {
  TPedidoManutencao P;
  P.PercentualDesconto = DecNotasManut("10");
  P.ValorDesconto = DecNotasManut("15.00");
  P.Itens = {{2, "Placa-mae", "P-2", DecNotasManut("2"), DecNotasManut("12.50"), 1},
             {3, "Mao de obra", "S-3", DecNotasManut("1.5"), DecNotasManut("0.07"), 10},
             {4, "Fonte", "P-4", DecNotasManut("3"), DecNotasManut("33.335"), 1}};
  return P;
}

TParametrosNotas ParametrosNotasManut() {
  TParametrosNotas P;
  P.FK_Empresas = 1;
  P.FK_SerieNota = 7;
  P.FK_SerieNotaServico = 8;
  P.FK_OpNotaFiscalRemessa = OpRemessa;
  P.FK_OpNotaFiscalOrcamento = OpVenda;
  P.FK_OpNotaFiscalServico = OpServico;
  P.FK_TabelaPrecoVenda = 3;
  P.FK_TipoCalculoIcmsDefault = 2;
  P.FreteSeguroDespAcessBaseIpi = "S";
  P.DataEmissao = 46000;
  return P;
}

TEscolhasNotas TodasNotasManut() {
  TEscolhasNotas E;
  E.Remessa.Marcada = E.Venda.Marcada = E.Servico.Marcada = true;
  E.Remessa.DescricaoProduto = "Notebook do cliente";
  E.Remessa.ValorUnitario = DecNotasManut("1500.00");
  E.Remessa.FK_Transportadora = 12;
  E.Remessa.FK_TipoFrete = 1;
  E.Remessa.ValorFrete = DecNotasManut("20.00");
  E.Remessa.DataSaida = 46001;
  E.Remessa.HoraSaida = "14:30";
  E.Remessa.Mensagem = "Retorno de conserto";
  E.Venda.HoraSaida = "  :  ";
  E.Servico.Mensagem = "Servico de reparo";
  return E;
}

TProdutoEmManutencao ProdutoNotasManut(bool Serie) {
  TProdutoEmManutencao P;
  P.FK_Entidades = 77;
  P.FK_GradeProduto = 1;
  P.ControlaNumeroSerie = Serie;
  P.NumeroDeSerie = "SN-123";
  P.CodigoProduto = "NB-1";
  return P;
}

struct TItemEsperado {
  int Grade, CodItem;
  const char* Total;
};

void ConfereItensManut(const TNotaManutencao& N, const std::vector<TItemEsperado>& Esperados) {
  ASSERT_EQ(N.Itens.size(), Esperados.size());
  for (size_t I = 0; I < Esperados.size(); ++I) {
    SCOPED_TRACE(I);
    EXPECT_EQ(N.Itens[I].Valores.FK_GradeProdutos, Esperados[I].Grade);
    EXPECT_EQ(N.Itens[I].CodItem, Esperados[I].CodItem);
    EXPECT_EQ(N.Itens[I].FK_NotaFiscalSaida, N.Pk);
    EXPECT_EQ(N.Itens[I].Valores.ValorTotal.Decimal(), DecNotasManut(Esperados[I].Total));
  }
}

TEST(NotasManutencao, QuaisNotasEItensCadaOperacaoDa) {
  // Totals: 2 x 12.50 = 25.00; 1.5 x 0.07 = 0.105 -> 0.11; 3 x 33.335 = 100.005 -> 100.01.
  const struct {
    const char* Caso;
    int ClasseVenda, ClasseServico;
    bool Venda, Servico;
    std::vector<TTipoNotaManutencao> Tipos;
    std::vector<TItemEsperado> ItensVenda, ItensServico;
  } Casos[] = {
      {"sale carries the services",
       3,
       2,
       true,
       true,
       {TTipoNotaManutencao::Remessa, TTipoNotaManutencao::Venda},
       {{2, 1, "25.00"}, {3, 2, "0.11"}, {4, 3, "100.01"}},
       {}},
      {"parts and services apart",
       1,
       2,
       true,
       true,
       {TTipoNotaManutencao::Remessa, TTipoNotaManutencao::Venda, TTipoNotaManutencao::Servico},
       {{2, 1, "25.00"}, {4, 2, "100.01"}},
       {{3, 1, "0.11"}}},
      {"service operation not of services",
       1,
       1,
       true,
       true,
       {TTipoNotaManutencao::Remessa, TTipoNotaManutencao::Venda},
       {{2, 1, "25.00"}, {4, 2, "100.01"}},
       {}},
      {"only the service",
       1,
       2,
       false,
       true,
       {TTipoNotaManutencao::Remessa, TTipoNotaManutencao::Servico},
       {},
       {{3, 1, "0.11"}}},
      {"nothing but the return", 1, 2, false, false, {TTipoNotaManutencao::Remessa}, {}, {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    auto S = ServidorNotasManut();
    S.Classificacoes[OpVenda] = C.ClasseVenda;
    S.Classificacoes[OpServico] = C.ClasseServico;
    auto E = TodasNotasManut();
    E.Venda.Marcada = C.Venda;
    E.Servico.Marcada = C.Servico;
    auto Produto = ProdutoNotasManut(false);
    const auto Notas = MontaNotasPedido(Produto, PedidoNotasManut(), E, ParametrosNotasManut(), S.Leituras());
    ASSERT_EQ(Notas.size(), C.Tipos.size());
    for (size_t I = 0; I < Notas.size(); ++I) EXPECT_EQ(Notas[I].Tipo, C.Tipos[I]);
    ConfereItensManut(Notas[0], {{1, 1, "1500.00"}});
    int Venda = 0, Servico = 0;
    for (const auto& N : Notas) {
      if (N.Tipo == TTipoNotaManutencao::Venda) {
        ConfereItensManut(N, C.ItensVenda);
        Venda = N.Pk;
      }
      if (N.Tipo == TTipoNotaManutencao::Servico) {
        ConfereItensManut(N, C.ItensServico);
        Servico = N.Pk;
      }
    }
    EXPECT_EQ(Produto.FK_NFSRemessa, Notas[0].Pk);
    EXPECT_EQ(Produto.FK_NFSVenda, Venda);
    EXPECT_EQ(Produto.FK_NFSServico, Servico);
  }
}

TEST(NotasManutencao, CabecalhosDasTresNotas) {
  auto S = ServidorNotasManut();
  auto Produto = ProdutoNotasManut(false);
  const auto Notas =
      MontaNotasPedido(Produto, PedidoNotasManut(), TodasNotasManut(), ParametrosNotasManut(), S.Leituras());
  ASSERT_EQ(Notas.size(), 3u);
  const auto &R = Notas[0], &V = Notas[1], &Sv = Notas[2];
  EXPECT_EQ(R.Pk, 500);
  EXPECT_EQ(V.Pk, 501);
  EXPECT_EQ(Sv.Pk, 502);
  for (const auto* N : {&R, &V, &Sv}) {
    EXPECT_EQ(N->FK_Empresas, 1);
    EXPECT_EQ(N->FK_Entidades, 77);
    EXPECT_EQ(N->FK_TipoCalculoIcms, 2);
    EXPECT_EQ(N->DataEmissao, 46000);
    EXPECT_EQ(N->StatusNota, "N");
    EXPECT_EQ(N->NotaEmitida, "N");
    EXPECT_EQ(N->EntradaSaida, "S");
    EXPECT_EQ(N->FK_FinalidadeEmissaoNF, 1);
  }
  EXPECT_EQ(R.FK_OpNotaFiscal, OpRemessa);
  EXPECT_EQ(V.FK_OpNotaFiscal, OpVenda);
  EXPECT_EQ(Sv.FK_OpNotaFiscal, OpServico);
  EXPECT_EQ(R.FK_SerieNota, 7);
  EXPECT_EQ(V.FK_SerieNota, 7);
  EXPECT_EQ(Sv.FK_SerieNota, 8);
  EXPECT_EQ(R.NotaServico + V.NotaServico + Sv.NotaServico, "NNS");
  EXPECT_EQ(R.InibeLctoEstoque + V.InibeLctoEstoque + Sv.InibeLctoEstoque, "NSN");
  EXPECT_EQ(R.FreteSeguroDespAcessBaseIpi + V.FreteSeguroDespAcessBaseIpi + Sv.FreteSeguroDespAcessBaseIpi, "SSN");
  EXPECT_EQ(R.FK_TabelaPrecoVenda, 3);
  EXPECT_EQ(Sv.FK_TabelaPrecoVenda, 0);
  EXPECT_EQ(R.FK_EntidadeTransportadora, 12);
  EXPECT_EQ(R.ValorFrete, DecNotasManut("20.00"));
  EXPECT_EQ(R.MensagemFiscal, "Retorno de conserto");
  EXPECT_EQ(Sv.MensagemFiscal, "Servico de reparo");
  // The discount only on the sale.
  EXPECT_EQ(V.PercPrimeiroDescont, DecNotasManut("10"));
  EXPECT_EQ(V.ValorPrimeiroDesc, DecNotasManut("15.00"));
  EXPECT_EQ(V.ValorTotalDesconto, DecNotasManut("15.00"));
  EXPECT_TRUE(R.ValorTotalDesconto.EhZero());
  // The exit date and time only when filled.
  ASSERT_TRUE(R.DataSaida && R.HoraSaida);
  EXPECT_EQ(*R.DataSaida, 46001);
  EXPECT_EQ(*R.HoraSaida, "14:30");
  EXPECT_FALSE(V.DataSaida);
  EXPECT_FALSE(V.HoraSaida);
  // Items keep the order side's description; the fiscal data come from the product.
  EXPECT_EQ(R.Itens[0].DescricaoProduto, "Notebook do cliente");
  EXPECT_EQ(V.Itens[1].DescricaoProduto, "Fonte");
  EXPECT_EQ(R.Itens[0].ValorUnitarioBruto, DecNotasManut("1500.00"));
  EXPECT_EQ(S.OperacoesLidasDoProduto, (std::vector<int>{OpRemessa, OpVenda, OpVenda, OpServico}));
  // The service item without a fiscal nature gives no warning.
  EXPECT_TRUE(S.Mensagens.empty());
}

TEST(NotasManutencao, EnderecosDoCliente) {
  const struct {
    const char* Caso;
    std::vector<int> Tipos;
    int Faturamento, Entrega;
    const char* CNPJEntrega;
  } Casos[] = {
      {"commercial and delivery", {2, 4, 6}, 2, 4, "11222333000181"},
      {"residential and pick-up", {1, 5}, 2, 5, ""},
      {"no delivery address", {1, 6}, 2, 0, ""},
      {"only service", {6}, 0, 0, ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    std::vector<TEnderecoEntidade> Enderecos;
    for (int T : C.Tipos)
      Enderecos.push_back(
          {T, "Rua " + std::to_string(T), "1", "", "B", "Cid", "13000000", "11222333000181", "MG", 3106200});
    TNotaManutencao N;
    N.Pk = 42;
    CopiaEnderecosCliente(N, Enderecos);
    EXPECT_EQ(N.EnderecoFaturamento.has_value(), C.Faturamento != 0);
    EXPECT_EQ(N.EnderecoEntrega.has_value(), C.Entrega != 0);
    if (N.EnderecoFaturamento) {
      EXPECT_EQ(N.EnderecoFaturamento->FK_TipoEndereco, 2);
      EXPECT_EQ(N.EnderecoFaturamento->FK_NotaFiscalSaida, 42);
      EXPECT_EQ(N.EnderecoFaturamento->UF, "MG");
      EXPECT_EQ(N.EnderecoFaturamento->CNPJEntrega, "");
    }
    if (N.EnderecoEntrega) {
      EXPECT_EQ(N.EnderecoEntrega->FK_TipoEndereco, C.Entrega);
      EXPECT_EQ(N.EnderecoEntrega->CNPJEntrega, C.CNPJEntrega);
      EXPECT_EQ(N.EnderecoEntrega->Endereco, "Rua " + std::to_string(C.Entrega));
      EXPECT_EQ(N.EnderecoEntrega->CodigoMunicipio, 3106200);
    }
  }
}

TEST(NotasManutencao, InformacoesDoProdutoNoItem) {
  auto Info = InfoNotasManut(1, 0);
  Info.DestacaDadosFCINF = "S";
  Info.CodigoFCI = "B01F70AF-10BF-4B1F-848C-65FF57F616FE";
  Info.ConteudoImportacao = DecNotasManut("45.5");
  Info.FK_TipoCalculoPisCofins = 1;
  TItemNotaManutencao Item;
  Item.CodigoServico = 99;  // what the item held is overwritten or kept as the product decides
  EXPECT_EQ(AplicaInformacoesProduto(Item, Info, "P-9"), "Natureza Fiscal não configurada para o produto:P-9");
  EXPECT_EQ(Item.FK_UnidadeMedida, 4);
  EXPECT_EQ(Item.CodigoServico, 99);
  EXPECT_EQ(Item.Valores.AliquotaIcms.Decimal(), DecNotasManut("18.00"));
  EXPECT_EQ(Item.Valores.AliquotaPis.Decimal(), DecNotasManut("1.65"));
  EXPECT_EQ(Item.Valores.FK_TipoCalculoPisCofins, 1);  // PIS and COFINS by percentage
  EXPECT_EQ(Item.ClassificacaoIpi, "84713012");
  EXPECT_EQ(Item.CodigoFCI, Info.CodigoFCI);
  EXPECT_EQ(Item.ConteudoImportacao, DecNotasManut("45.5"));

  auto Servico = InfoNotasManut(10, 0);
  TItemNotaManutencao ItemServico;
  EXPECT_EQ(AplicaInformacoesProduto(ItemServico, Servico, "S-1"), "");
  EXPECT_EQ(ItemServico.CodigoServico, 1401);
  EXPECT_EQ(ItemServico.FK_UnidadeMedida, 0);
  EXPECT_TRUE(ItemServico.CodigoFCI.empty());
}

TEST(NotasManutencao, NumeroDeSerieEAvisosEPedidoSemItens) {
  auto S = ServidorNotasManut();
  S.Informacoes[1].FK_NaturezaFiscal = 0;
  S.Informacoes[2].FK_NaturezaFiscal = 0;
  auto Produto = ProdutoNotasManut(true);
  auto Pedido = PedidoNotasManut();
  auto Notas = MontaNotasPedido(Produto, Pedido, TodasNotasManut(), ParametrosNotasManut(), S.Leituras());
  ASSERT_TRUE(Notas[0].Itens[0].NumeroSerie);
  EXPECT_EQ(Notas[0].Itens[0].NumeroSerie->NumeroSerie, "SN-123");
  EXPECT_EQ(Notas[0].Itens[0].NumeroSerie->FK_ItensNotaFiscalSaida, Notas[0].Itens[0].Pk);
  EXPECT_EQ(Notas[0].Itens[0].NumeroSerie->FK_GradeProduto, 1);
  EXPECT_EQ(Notas[0].Itens[0].NumeroSerie->FK_Empresas, 1);
  EXPECT_EQ(S.Mensagens, (std::vector<std::string>{"Natureza Fiscal não configurada para o produto:NB-1",
                                                   "Natureza Fiscal não configurada para o produto:P-2"}));
  EXPECT_EQ(Notas[1].Itens.size(), 2u);  // the warned item stays

  // An order without items still gets its linked sale header.
  auto S2 = ServidorNotasManut();
  auto Produto2 = ProdutoNotasManut(false);
  Pedido.Itens.clear();
  auto E = TodasNotasManut();
  E.Remessa.Marcada = E.Servico.Marcada = false;
  Notas = MontaNotasPedido(Produto2, Pedido, E, ParametrosNotasManut(), S2.Leituras());
  ASSERT_EQ(Notas.size(), 1u);
  EXPECT_TRUE(Notas[0].Itens.empty());
  EXPECT_EQ(Produto2.FK_NFSVenda, Notas[0].Pk);
}

TEST(NotasManutencao, FalhaDoServidorInterrompe) {
  auto S = ServidorNotasManut();
  auto L = S.Leituras();
  // The third invoice's generator fails after two were built.
  int Lidos = 0;
  L.LeGenerator = [&Lidos](const std::string& G) -> int {
    if (G == "G_NotaFiscalSaida" && ++Lidos == 3) throw std::runtime_error("sem conexao");
    return 100 + Lidos;
  };
  auto Produto = ProdutoNotasManut(false);
  EXPECT_THROW(MontaNotasPedido(Produto, PedidoNotasManut(), TodasNotasManut(), ParametrosNotasManut(), L),
               std::runtime_error);
  EXPECT_EQ(Lidos, 3);
  EXPECT_EQ(Produto.FK_NFSRemessa, 0);
  EXPECT_EQ(Produto.FK_NFSVenda, 0);
}

}  // namespace

namespace {

// Two units of 50.00, issued from SP (26); taxed ICMS at the item's rate, IPI, PIS and COFINS taxed.
TNotaManutencao NotaTributosManut(TDateTime Emissao, int Tipo) {
  TNotaManutencao N;
  N.DataEmissao = Emissao;
  N.FK_TipoCalculoIcms = 1;
  TItemNotaManutencao I;
  auto& V = I.Valores;
  V.FK_GradeProdutos = 5;
  V.FK_TipoProduto = Tipo;
  V.QuantidadeItem = TDecimal::DeTexto("2");
  V.ValorUnitario = TDecimal::DeTexto("50.00");
  V.FK_SituacaoTributariaIcms = 1;
  V.AliquotaIcms = 18;
  V.FK_SituacaoTributariaIpi = 1;
  V.AliquotaIpi = 10;
  V.FK_TipoCalculoPisCofins = 1;
  V.FK_SituacaoTributariaPis = 1;
  V.AliquotaPis = TDecimal::DeTexto("1.65");
  V.FK_SituacaoTributariaCofins = 1;
  V.AliquotaCofins = TDecimal::DeTexto("7.6");
  V.PercentualTotalImpostos = TDecimal::DeTexto("13.45");
  N.Itens.push_back(I);
  return N;
}

TClienteTributacao ClienteManut(const char* UF, int Estado, const char* PJ, const char* IE, const char* Final) {
  TClienteTributacao C;
  C.FK_Estados = Estado;
  C.SiglaEstado = UF;
  C.PessoaJuridica = PJ;
  C.InscricaoEstadual = IE;
  C.ConsumidorFinal = Final;
  C.ContribuinteIcms = std::string(IE).empty() || std::string(IE) == "Isento" ? "N" : "S";
  return C;
}

}  // namespace

TEST(NotasManutencao, TributosDoItemCalculadosAMao) {
  // 2 x 50.00 = 100.00. IPI 10 % of 100.00 = 10.00 (none on a Simples company's
  // base or on a service). ICMS 18 % of 100.00 = 18.00 between taxpayers (the IPI
  // stays out of the base); to one who is no taxpayer the IPI is in the base:
  // interstate 12 % of 110.00 = 13.20; the destination's 18 % leaves a difference
  // of 6 % of 110.00 = 6.60, the destination's share 60 % in 2017 (3.96, the origin
  // 2.64) and 100 % from 2019; FCP 2 % of 110.00 = 2.20. PIS 1.65 % = 1.65, COFINS
  // 7.6 % = 7.60 on 100.00; the estimate 13.45 % of 100.00 = 13.45.
  const struct {
    const char* Caso;
    TDateTime Emissao;
    TClienteTributacao Cliente;
    int Tipo;
    const char *Icms, *AliquotaIcms, *Ipi, *Partilha, *Fcp, *Destino, *Remetente, *Pis, *Cofins;
  } Casos[] = {
      {"taxpayer in the state", EncodeDate(2022, 6, 1), ClienteManut("SP", 26, "S", "110042490114", "N"), 1, "18.00",
       "18", "10.00", "0", "0", "0", "0", "1.65", "7.60"},
      {"private person in another state, 2017", EncodeDate(2017, 3, 10), ClienteManut("MG", 11, "N", "", "S"), 1,
       "13.20", "12", "10.00", "60", "2.20", "3.96", "2.64", "1.65", "7.60"},
      {"another state before the sharing", EncodeDate(2015, 12, 31), ClienteManut("MG", 11, "N", "", "S"), 1, "13.20",
       "12", "10.00", "0", "0", "0", "0", "1.65", "7.60"},
      // An exempt taxpayer (NF-e indicator 2) is no final consumer: no sharing, the IPI out of the base.
      {"company exempt of registration, 2019", EncodeDate(2019, 6, 1), ClienteManut("MG", 11, "S", "Isento", "N"), 1,
       "12.00", "12", "10.00", "0", "0", "0", "0", "1.65", "7.60"},
      {"private person, 2019", EncodeDate(2019, 6, 1), ClienteManut("MG", 11, "N", "", "S"), 1, "13.20", "12", "10.00",
       "100", "2.20", "6.60", "0", "1.65", "7.60"},
      {"taxpayer in another state", EncodeDate(2019, 6, 1), ClienteManut("MG", 11, "S", "0623079040081", "N"), 1,
       "12.00", "12", "10.00", "0", "0", "0", "0", "1.65", "7.60"},
      {"a service", EncodeDate(2022, 6, 1), ClienteManut("MG", 11, "N", "", "S"), 10, "0", "12", "0", "0", "0", "0",
       "0", "1.65", "7.60"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    auto N = NotaTributosManut(C.Emissao, C.Tipo);
    auto& V = N.Itens[0].Valores;
    if (C.Cliente.FK_Estados != 26) {
      V.AliquotaIcms = 12;
      V.AliquotaIcmsInterestadual = 12;
      V.AliquotaIcmsUFDestino = 18;
      V.AliquotaFCPUFDestino = 2;
    }
    TTributacaoNotaManutencao T;
    T.Cliente = C.Cliente;
    T.FK_EstadosEmpresa = 26;
    T.Configuracao.CalculaPartilhaIcms = "S";
    RecalculaItensNota(N, T);
    EXPECT_EQ(V.ValorTotal.Decimal(), DecNotasManut("100.00"));
    EXPECT_EQ(V.ValorIcms.Decimal(), DecNotasManut(C.Icms));
    EXPECT_EQ(V.ValorIpi.Decimal(), DecNotasManut(C.Ipi));
    EXPECT_EQ(V.PercPartilhaInterestadual.Decimal(), DecNotasManut(C.Partilha));
    EXPECT_EQ(V.ValorFCPUFDestino.Decimal(), DecNotasManut(C.Fcp));
    EXPECT_EQ(V.ValorIcmsInterestUFDestino.Decimal(), DecNotasManut(C.Destino));
    EXPECT_EQ(V.ValorIcmsInterestUFRemetente.Decimal(), DecNotasManut(C.Remetente));
    EXPECT_EQ(V.ValorPis.Decimal(), DecNotasManut(C.Pis));
    EXPECT_EQ(V.ValorCofins.Decimal(), DecNotasManut(C.Cofins));
    EXPECT_EQ(V.ValorTotalImpostos.Decimal(), DecNotasManut("13.45"));
    if (DecNotasManut(C.Partilha).EhZero() && C.Tipo != 10) {
      EXPECT_TRUE(V.AliquotaIcmsUFDestino.Decimal().EhZero());
    }
  }
}

TEST(NotasManutencao, CreditoDoSimplesLidoUmaVezPorData) {
  // CSOSN 101 at 2.56 %: 2.56 % of 100.00 = 2.56 of credit; no own ICMS base; no IPI base.
  int Leituras = 0;
  TAliquotaSimplesManutencao Aliquota([&Leituras](TDateTime) {
    ++Leituras;
    return DecNotasManut("2.56");
  });
  TTributacaoNotaManutencao T;
  T.Configuracao.SimplesNacional = "S";
  T.Cliente = ClienteManut("SP", 26, "S", "110042490114", "N");
  T.FK_EstadosEmpresa = 26;
  T.AliquotaSimples = &Aliquota;
  for (int Nota = 0; Nota < 2; ++Nota) {
    auto N = NotaTributosManut(EncodeDate(2022, 6, 1), 1);
    auto& V = N.Itens[0].Valores;
    V.FK_SituacaoTributariaSimples = 101;
    V.BaseIcms = 77;
    RecalculaItensNota(N, T);
    EXPECT_EQ(V.ValorIcmsSimples.Decimal(), DecNotasManut("2.56"));
    EXPECT_TRUE(V.BaseIcms.Decimal().EhZero());
    EXPECT_TRUE(V.BaseIpi.Decimal().EhZero());
    EXPECT_EQ(N.AliquotaIcmsSimples, DecNotasManut("2.56"));
  }
  EXPECT_EQ(Leituras, 1);
}

TEST(NotasManutencao, SubstituicaoTributariaDaPeca) {
  // CST 10 to a taxpayer in the state, MVA 40 %: the ST base is (100.00 + IPI 10.00) x 1.40 =
  // 154.00; 18 % of it is 27.72, less the own ICMS 18 % of 100.00 = 18.00, leaves 9.72.
  auto N = NotaTributosManut(EncodeDate(2022, 6, 1), 1);
  auto& V = N.Itens[0].Valores;
  V.FK_SituacaoTributariaIcms = 2;
  V.IvaSubstTrib = 40;
  V.AliquotaIcmsSubstTrib = 18;
  TTributacaoNotaManutencao T;
  T.Cliente = ClienteManut("SP", 26, "S", "110042490114", "N");
  T.FK_EstadosEmpresa = 26;
  RecalculaItensNota(N, T);
  EXPECT_EQ(V.ValorIcms.Decimal(), DecNotasManut("18.00"));
  EXPECT_EQ(V.BaseIcmsSubstTrib.Decimal(), DecNotasManut("154.00"));
  EXPECT_EQ(V.ValorIcmsSubstTrib.Decimal(), DecNotasManut("9.72"));
  // An operation without ST leaves no earlier ST value on the item.
  auto Sem = NotaTributosManut(EncodeDate(2022, 6, 1), 1);
  Sem.Itens[0].Valores.FK_SituacaoTributariaIcms = 2;
  Sem.Itens[0].Valores.IvaSubstTrib = 40;
  Sem.Itens[0].Valores.AliquotaIcmsSubstTrib = 18;
  Sem.Itens[0].Valores.ValorIcmsSubstTrib = 5;
  T.Operacao.CalculaIcmsSubstTrib = "N";
  RecalculaItensNota(Sem, T);
  EXPECT_TRUE(Sem.Itens[0].Valores.ValorIcmsSubstTrib.Decimal().EhZero());
}
