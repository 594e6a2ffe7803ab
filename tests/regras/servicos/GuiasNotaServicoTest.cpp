// The guides of the taxes withheld from a service invoice, against dates
// and amounts worked out by hand from the laws that set them.
#include "regras/servicos/GuiasNotaServico.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

namespace RNS = RegrasNotaServico;

// Every day but Saturdays, Sundays and the days listed.
auto DiasUteisMenos(std::set<std::string> Feriados) {
  return [Feriados](TDateTime Dia) {
    const int Semana = DayOfWeek(Dia);
    return Semana != 1 && Semana != 7 && !Feriados.count(FormatDateTime("dd/mm/yyyy", Dia));
  };
}

// The 20th of the next month, or the last business day before it.
TEST(GuiasNotaServico, VencimentoNoVinteOuDiaUtilAnterior) {
  const struct {
    TDateTime Emissao;
    std::set<std::string> Feriados;
    const char* Vencimento;
  } Casos[] = {
      {EncodeDate(2027, 3, 15), {}, "20/04/2027"},              // a Tuesday
      {EncodeDate(2027, 3, 15), {"20/04/2027"}, "19/04/2027"},  // a holiday that Tuesday: Monday
      {EncodeDate(2027, 1, 31), {}, "19/02/2027"},              // the 20th a Saturday: Friday
      {EncodeDate(2027, 5, 10), {}, "18/06/2027"},              // a Sunday: Friday
      {EncodeDate(2027, 5, 10), {"18/06/2027"}, "17/06/2027"},  // that Friday a holiday too
      {EncodeDate(2027, 12, 31), {}, "20/01/2028"},             // into the next year, a Thursday
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Vencimento);
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", RNS::VencimentoGuiaRetencao(C.Emissao, DiasUteisMenos(C.Feriados))),
              C.Vencimento);
  }
}

RNS::TNotaGuias NotaGuias() {
  return {.CodigoNota = 123,
          .Emissao = EncodeDate(2027, 1, 31),
          .NomeCliente = "ENGENHARIA LTDA",
          .DocumentoCliente = "11.222.333/0001-81",
          .NomeEmpresa = "SERVICOS SA",
          .DocumentoEmpresa = "44.555.666/0001-99",
          .EnderecoEmpresa = "RUA DAS FLORES, 10",
          .BairroCepCidadeEmpresa = "CENTRO 01000-000 SAO PAULO SP",
          .ValorInss = TDecimal::DeTexto("110.00"),
          .ValorIrRetido = TDecimal::DeTexto("15.00"),
          // PIS 6.50 + COFINS 30.00 + CSLL 10.00
          .ValorPisCofinsCsll = TDecimal::DeTexto("46.50")};
}

// INSS 110.00, IR 15.00 and PIS/COFINS/CSLL 46.50 of invoice 123 of
// 31/01/2027, due 19/02/2027: the GPS of January 2027 in the company's name,
// the DARFs in the customer's with the assessment period 31/01/27.
TEST(GuiasNotaServico, TresGuiasComValoresCodigosEObservacoes) {
  const std::vector<RNS::TPedidoGuia> Pedidos{{RNS::TTipoGuia::Gps, RNS::CodigoGps, "19/02/27"},
                                              {RNS::TTipoGuia::DarfIrrf, RNS::CodigoDarfIrrf, "19/02/27"},
                                              {RNS::TTipoGuia::DarfPisCofinsCsll, RNS::CodigoDarfPisCofinsCsll,
                                               "19/02/27"}};
  const std::vector<RNS::TGuia> G = RNS::GuiasNota(NotaGuias(), Pedidos);
  ASSERT_EQ(G.size(), 3u);
  EXPECT_EQ(G[0].Tipo, RNS::TTipoGuia::Gps);
  EXPECT_EQ(G[0].Valor, TDecimal::DeTexto("110.00"));
  EXPECT_EQ(G[0].Codigo, "2631");
  EXPECT_EQ(G[0].Periodo, "01/2027");
  EXPECT_EQ(G[0].Nome, "SERVICOS SA");
  EXPECT_EQ(G[0].Identificador, "44.555.666/0001-99");
  EXPECT_EQ(G[0].Observacao, "Data de Vencimento: 19/02/27\rRetenção INSS Ref. NF: 000123 de 31/01/27\r"
                             "Emp.: ENGENHARIA LTDA\rCNPJ/CPF: 11.222.333/0001-81");
  EXPECT_EQ(G[1].Tipo, RNS::TTipoGuia::DarfIrrf);
  EXPECT_EQ(G[1].Valor, TDecimal::DeTexto("15.00"));
  EXPECT_EQ(G[1].Codigo, "1708");
  EXPECT_EQ(G[1].Nome, "ENGENHARIA LTDA");
  EXPECT_EQ(G[1].Periodo, "31/01/27");
  EXPECT_EQ(G[1].Vencimento, "19/02/27");
  EXPECT_EQ(G[1].Observacao, "Retenção IRRF Ref. NF: 000123 de 31/01/27\rEmp.: SERVICOS SA");
  EXPECT_EQ(G[2].Tipo, RNS::TTipoGuia::DarfPisCofinsCsll);
  EXPECT_EQ(G[2].Valor, TDecimal::DeTexto("46.50"));
  EXPECT_EQ(G[2].Codigo, "5952");
  EXPECT_EQ(G[2].Observacao, "Retenção Pis/Cofins/CSLL Ref. NF: 000123 de 31/01/27\rEmp.: SERVICOS SA");
}

// A guide not asked for, or of a value of zero, is not produced.
TEST(GuiasNotaServico, GuiaNaoPedidaOuSemValorNaoSai) {
  RNS::TNotaGuias Nota = NotaGuias();
  Nota.ValorPisCofinsCsll = TDecimal();
  const std::vector<RNS::TPedidoGuia> Todas{{RNS::TTipoGuia::Gps, "2631", ""},
                                            {RNS::TTipoGuia::DarfIrrf, "1708", ""},
                                            {RNS::TTipoGuia::DarfPisCofinsCsll, "5952", ""}};
  std::vector<RNS::TTipoGuia> Tipos;
  for (const RNS::TGuia& G : RNS::GuiasNota(Nota, Todas)) Tipos.push_back(G.Tipo);
  EXPECT_EQ(Tipos, (std::vector<RNS::TTipoGuia>{RNS::TTipoGuia::Gps, RNS::TTipoGuia::DarfIrrf}));
  Tipos.clear();
  for (const RNS::TGuia& G : RNS::GuiasNota(NotaGuias(), {{RNS::TTipoGuia::DarfIrrf, "1708", ""}}))
    Tipos.push_back(G.Tipo);
  EXPECT_EQ(Tipos, (std::vector<RNS::TTipoGuia>{RNS::TTipoGuia::DarfIrrf}));
}

}  // namespace
