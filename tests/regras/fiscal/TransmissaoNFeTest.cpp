// The rules of sending an NF-e, without a screen.
#include "regras/fiscal/TransmissaoNFe.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TItemConferenciaNFe ItemComSerie(double Quantidade, double Series) {
  return {.ControlaEstoque = true,
          .FkEstoqueLcto1 = 7,
          .ControlaNumeroSerie = true,
          .QuantidadeNumeroSerie = Series,
          .QuantidadeItem = Quantidade};
}

TItemConferenciaNFe ItemComLote(double Quantidade, double Lotes) {
  return {.ControlaEstoque = true,
          .FkEstoqueLcto1 = 7,
          .ControlaLoteProduto = true,
          .QuantidadeLoteProduto = Lotes,
          .QuantidadeItem = Quantidade};
}

}  // namespace

TEST(TransmissaoNFe, ConfereLotesESeriesDosItens) {
  TItemConferenciaNFe SemEstoque = ItemComSerie(2, 1);
  SemEstoque.ControlaEstoque = false;
  TItemConferenciaNFe SemMovimento = ItemComLote(2, 1);
  SemMovimento.FkEstoqueLcto1 = 0;
  TItemConferenciaNFe SerieELote = ItemComSerie(2, 2);
  SerieELote.ControlaLoteProduto = true;  // the series fit: the lots are not checked
  const struct {
    const char* Caso;
    std::vector<TItemConferenciaNFe> Itens;
    std::string Mensagem;
  } Casos[] = {
      {"série faltando", {ItemComSerie(2, 1)}, MsgQuantidadeNumerosSerie},
      {"série inteira da quantidade", {ItemComSerie(2.7, 2)}, ""},
      {"lote faltando", {ItemComLote(3, 2.5)}, MsgQuantidadeLotes},
      {"lote certo", {ItemComLote(2.5, 2.5)}, ""},
      {"sem controle de estoque", {SemEstoque}, ""},
      {"sem movimento de estoque", {SemMovimento}, ""},
      {"série certa com lote", {SerieELote}, ""},
      {"a primeira falta", {ItemComLote(1, 1), ItemComLote(3, 1), ItemComSerie(2, 1)}, MsgQuantidadeLotes},
      {"nenhum item", {}, ""},
  };
  for (const auto& C : Casos) EXPECT_EQ(ConfereLotesESeriesNFe(C.Itens), C.Mensagem) << C.Caso;
}

TEST(TransmissaoNFe, FormularioDeSegurancaEJustificativa) {
  EXPECT_EQ(FormaFormularioSeguranca(1), std::nullopt);
  EXPECT_EQ(FormaFormularioSeguranca(2), teContingencia);
  EXPECT_EQ(FormaFormularioSeguranca(3), teFSDA);
  EXPECT_EQ(FormaFormularioSeguranca(0), std::nullopt);
  EXPECT_FALSE(JustificativaContingenciaValida("Servidor forá."));  // 14 characters, one of two bytes
  EXPECT_TRUE(JustificativaContingenciaValida("Servidor forá.."));
  EXPECT_TRUE(JustificativaContingenciaValida(JustificativaContingenciaInicial));
}

TEST(TransmissaoNFe, RelatorioDoStatusDoServico) {
  const struct {
    TdfTipoEmissao Forma;
    const char* Servidor;
  } Casos[] = {{teNormal, "Estadual"},
               {teSCAN, "Contingência SCAN"},
               {teDPEC, "Contingência DPEC"},
               {teSVCAN, "Contingência SVCAN"},
               {teSVCRS, "Contingência SVCRS"},
               {teSVCSP, "Contingência SVCSP"},
               {teContingencia, ""},
               {teFSDA, ""},
               {teOffLine, ""}};
  for (const auto& C : Casos) EXPECT_EQ(NomeServidorStatus(C.Forma), C.Servidor);
  const TRespostaStatusNFe Resposta{.Ambiente = taHomologacao,
                                    .VersaoAplicativo = "SP_NFE_PL009_V4",
                                    .cStat = 107,
                                    .xMotivo = "Serviço em Operação",
                                    .Recebimento = EncodeDate(2024, 6, 3) + EncodeTime(10, 15, 42, 0),
                                    .Observacao = ""};
  EXPECT_EQ(MontaLogStatusServico(teFSDA, Resposta),
            "Ambiente.........: Homologação\r"
            "Versão Aplicativo: SP_NFE_PL009_V4\r"
            "Servidor.........: \r"
            "Status...........: 107 - Serviço em Operação\r"
            "Recebimento......: 03/06/2024 10:15:42\r"
            "Observação.......: ");
}
