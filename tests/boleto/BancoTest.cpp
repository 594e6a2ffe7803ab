#include "boleto/Banco.h"

#include <gtest/gtest.h>

#include "boleto/Boleto.h"

TEST(Banco, CadaTipoDeCobrancaTemAIdentidadeDoSeuBanco) {
  const struct {
    TVEZuTipoCobranca Tipo;
    int Numero, Digito;
    const char* Nome;
    int NumeroCorrespondente, TamanhoMaximoNossoNum;
  } Casos[] = {
      {cobNenhum, 0, 0, "Não definido", 0, 10},
      {cobBancoDoBrasil, 1, 9, "Banco do Brasil", 0, 0},
      {cobBancoDoBrasilWS, 1, 9, "Banco do Brasil", 0, 0},
      {cobBradesco, 237, 2, "BRADESCO", 0, 11},
      {cobItau, 341, 7, "BANCO ITAU SA", 0, 8},
      {cobSicred, 748, 10, "Sicredi", 0, 5},
      {cobBancoDaAmazonia, 3, 5, "Banco da Amazônia", 0, 16},
      {cobSafraBradesco, 237, 2, "Banco Safra", 422, 9},
      {cobBancoSofisaItau, 341, 7, "BANCO SOFISA SA", 637, 8},
      {cobBancoQITechSCD, 329, 2, "QI SCD", 0, 11},
      {cobBancoAthenaBradesco, 237, 2, "BRADESCO", 0, 11},
      {cobBTGPactual, 208, 1, "BTG Pactual", 0, 11},
      {cobBS2, 218, 6, "Banco Bs2", 0, 11},
      {static_cast<TVEZuTipoCobranca>(200), 0, 0, "Não definido", 0, 10},  // no row: the base
  };
  TVEZuBoleto Boleto;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    Boleto.Banco.AtribuiTipoCobranca(C.Tipo);
    EXPECT_EQ(Boleto.Banco.TipoCobranca(), C.Tipo);
    EXPECT_EQ(Boleto.Banco.Numero(), C.Numero);
    EXPECT_EQ(Boleto.Banco.Digito(), C.Digito);
    EXPECT_EQ(Boleto.Banco.Nome(), C.Nome);
    EXPECT_EQ(Boleto.Banco.NumeroCorrespondente(), C.NumeroCorrespondente);
    EXPECT_EQ(Boleto.Banco.TamanhoMaximoNossoNum(), C.TamanhoMaximoNossoNum);
  }
}

TEST(Banco, TrocarOTipoDeCobrancaTrocaOLocalDePagamentoPadrao) {
  TVEZuBoleto Boleto;
  EXPECT_EQ(Boleto.Banco.PegaLocalPagamento(),
            "Pagar preferencialmente nas agencias do Não definido");
  Boleto.Banco.AtribuiTipoCobranca(cobItau);
  EXPECT_EQ(Boleto.Banco.PegaLocalPagamento(),
            "Pagar preferencialmente nas agencias do BANCO ITAU SA");
  EXPECT_EQ(Boleto.CriaTituloNaLista().LocalPagamento,
            "Pagar preferencialmente nas agencias do BANCO ITAU SA");

  Boleto.Banco.AtribuiLocalPagamento("Preferencialmente nas Casas Lotéricas   ");
  Boleto.Banco.AtribuiTipoCobranca(cobBancoDoBrasil);
  EXPECT_EQ(Boleto.Banco.PegaLocalPagamento(), "Preferencialmente nas Casas Lotéricas");
}

TEST(Banco, NovoLayoutDescartaOQueFoiEscritoNoAnterior) {
  TVEZuBoleto Boleto;
  Boleto.Banco.AtribuiTamanhoMaximoNossoNum(17);
  Boleto.Banco.AtribuiOrientacoesBanco({"Linha 1"});
  Boleto.Banco.AtribuiCasasDecimaisMoraJuros(4);
  Boleto.Banco.CIP = "123";
  EXPECT_EQ(Boleto.Banco.TamanhoMaximoNossoNum(), 17);
  Boleto.Banco.AtribuiTipoCobranca(cobNenhum);  // the same kind: nothing changes
  EXPECT_EQ(Boleto.Banco.TamanhoMaximoNossoNum(), 17);
  Boleto.Banco.AtribuiTipoCobranca(cobBanrisul);
  EXPECT_EQ(Boleto.Banco.TamanhoMaximoNossoNum(), 8);
  ASSERT_EQ(Boleto.Banco.OrientacoesBanco().size(), 1u);
  EXPECT_NE(Boleto.Banco.OrientacoesBanco()[0], "Linha 1");
  EXPECT_EQ(Boleto.Banco.CasasDecimaisMoraJuros(), 2);
  EXPECT_EQ(Boleto.Banco.CIP, "123");
}

namespace {

class TLayoutProprio : public TVEZuBancoClass {
public:
  using TVEZuBancoClass::TVEZuBancoClass;
  std::string PegaLocalPagamento() override { return "Pagável em qualquer banco"; }
};

}  // namespace

TEST(Banco, UmaLinhaComClassePropriaCriaEssaClasse) {
  TVEZuBoleto Boleto;
  const LayoutBanco Proprio{.Numero = 999, .Nome = "Próprio", .Cria = CriaLayout<TLayoutProprio>};
  const auto Layout = CriaLayoutBanco(Boleto.Banco, Proprio);
  EXPECT_NE(dynamic_cast<TLayoutProprio*>(Layout.get()), nullptr);
  EXPECT_EQ(Layout->Numero, 999);
  EXPECT_EQ(Layout->PegaLocalPagamento(), "Pagável em qualquer banco");
  EXPECT_EQ(dynamic_cast<TLayoutProprio*>(CriaLayoutBanco(Boleto.Banco, LayoutBanco{}).get()),
            nullptr);
}
