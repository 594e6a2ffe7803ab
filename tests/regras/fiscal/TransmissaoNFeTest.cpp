// The rules of sending an NF-e, without a screen.
#include "regras/fiscal/TransmissaoNFe.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Sets what the series check needs, stock control and a non-zero FkEstoqueLcto1, so that a test
// can switch off one condition at a time. The lot members are left at their defaults.
TItemConferenciaNFe ItemComSerie(double Quantidade, double Series) {
  return {.ControlaEstoque = true,
          .FkEstoqueLcto1 = 7,
          .ControlaNumeroSerie = true,
          .QuantidadeNumeroSerie = Series,
          .QuantidadeItem = Quantidade};
}

// The counterpart for lots. Series control is not set, so the check gets as far as the lot
// quantity.
TItemConferenciaNFe ItemComLote(double Quantidade, double Lotes) {
  return {.ControlaEstoque = true,
          .FkEstoqueLcto1 = 7,
          .ControlaLoteProduto = true,
          .QuantidadeLoteProduto = Lotes,
          .QuantidadeItem = Quantidade};
}

}  // namespace

TEST(TransmissaoNFe, ConfereLotesESeriesDosItens) {
  // Two units with one series would give MsgQuantidadeNumerosSerie. Clearing ControlaEstoque alone
  // has to silence it, which proves that this flag is looked at first.
  TItemConferenciaNFe SemEstoque = ItemComSerie(2, 1);
  SemEstoque.ControlaEstoque = false;
  // Likewise one lot for two units would be short, but a FkEstoqueLcto1 of 0 exempts the item.
  TItemConferenciaNFe SemMovimento = ItemComLote(2, 1);
  SemMovimento.FkEstoqueLcto1 = 0;
  TItemConferenciaNFe SerieELote = ItemComSerie(2, 2);
  SerieELote.ControlaLoteProduto = true;  // the series fit: the lots are not checked
  // Series are compared with the whole part of the quantity, so 2 series satisfy 2.7 units. Lots
  // are compared with the fraction kept: 2.5 satisfies 2.5 but not 3. In the row with three items
  // the first fits, the second lacks lots and the third lacks series; the lot message comes back
  // because the first failing item decides. An empty message means that nothing is missing, as
  // with an empty list.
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
  // Only choices 2 and 3 map to a form; 0 and 1 return nullopt, so a caller must test the result
  // before using it.
  EXPECT_EQ(FormaFormularioSeguranca(1), std::nullopt);
  EXPECT_EQ(FormaFormularioSeguranca(2), teContingencia);
  EXPECT_EQ(FormaFormularioSeguranca(3), teFSDA);
  EXPECT_EQ(FormaFormularioSeguranca(0), std::nullopt);
  // The text takes 15 bytes in UTF-8, so a check that counted bytes would accept it. One more full
  // stop makes 15 characters, the shortest length accepted here.
  EXPECT_FALSE(JustificativaContingenciaValida("Servidor forá."));  // 14 characters, one of two bytes
  EXPECT_TRUE(JustificativaContingenciaValida("Servidor forá.."));
  // The initial text has to pass the same check, so that it can be kept unchanged.
  EXPECT_TRUE(JustificativaContingenciaValida(JustificativaContingenciaInicial));
}

TEST(TransmissaoNFe, RelatorioDoStatusDoServico) {
  // The last three forms have no server name and give an empty string rather than a fallback such
  // as "Estadual".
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
  // A form without a server keeps its Servidor line with nothing after the colon, and an empty
  // Observacao does the same. The last line has no closing \r.
  EXPECT_EQ(MontaLogStatusServico(teFSDA, Resposta),
            "Ambiente.........: Homologação\r"
            "Versão Aplicativo: SP_NFE_PL009_V4\r"
            "Servidor.........: \r"
            "Status...........: 107 - Serviço em Operação\r"
            "Recebimento......: 03/06/2024 10:15:42\r"
            "Observação.......: ");
}

// The stored emission code before the send and with the answer: only a
// code never set, or a paper or federal one of an invoice not issued, takes
// the form of this send.
TEST(TransmissaoNFe, CodigoDaFormaDeEmissaoGuardado) {
  // Code 0 is replaced even when the invoice was issued: 0 with teSVCAN gives 6. Codes 2 and 5 are
  // replaced only when it was not, and 3 and 4 stay as they are. Codes 6, 7 and 8 separate the two
  // columns: not issued and sent as teNormal, 6 becomes 1 before the send, but stays 6 with the
  // protocol.
  const struct {
    int Atual;
    TdfTipoEmissao Forma;
    bool Emitida;
    int AntesDoEnvio, ComProtocolo;
  } Casos[] = {
      {0, teNormal, false, 1, 1},      {0, teSVCAN, true, 6, 6},        {1, teSVCAN, false, 1, 1},
      {2, teNormal, false, 1, 1},      {2, teNormal, true, 2, 2},       {5, teSVCAN, false, 6, 6},
      {6, teNormal, false, 1, 6},      {7, teNormal, false, 1, 7},      {8, teNormal, false, 1, 8},
      {8, teNormal, true, 8, 8},       {3, teNormal, false, 3, 3},      {4, teNormal, false, 4, 4},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Atual) + (C.Emitida ? " emitida" : ""));
    EXPECT_EQ(FormaEmissaoAntesDoEnvio(C.Atual, C.Forma, C.Emitida), C.AntesDoEnvio);
    // Both functions get the same Atual; the result of the first is not fed into the second.
    EXPECT_EQ(FormaEmissaoComProtocolo(C.Atual, C.Forma, C.Emitida), C.ComProtocolo);
  }
  // Dropping the three letters "NFe" leaves the 44 digits of the access key.
  EXPECT_EQ(ChaveDoIdNFe("NFe35240611444777000161550010000000011000000015"),
            "35240611444777000161550010000000011000000015");
}

TEST(TransmissaoNFe, ProtocolosEErrosAceitos) {
  // Code and form must both fit. The same six codes that are stored for teNormal, teSCAN and the
  // SVC forms are refused for teContingencia, teDPEC, teFSDA and teOffLine.
  for (int cStat : {100, 110, 150, 301, 302, 303}) {
    EXPECT_TRUE(GravaProtocoloProprio(cStat, teNormal)) << cStat;
    for (TdfTipoEmissao F : {teSCAN, teSVCAN, teSVCRS, teSVCSP}) EXPECT_TRUE(GravaProtocoloProprio(cStat, F));
    for (TdfTipoEmissao F : {teContingencia, teDPEC, teFSDA, teOffLine}) EXPECT_FALSE(GravaProtocoloProprio(cStat, F));
  }
  for (int cStat : {0, 105, 204, 205, 539}) EXPECT_FALSE(GravaProtocoloProprio(cStat, teNormal)) << cStat;
  // This list is not the one of GravaProtocoloProprio: 105 and 205 are accepted here although no
  // protocol is stored for them, so neither function can stand in for the other.
  for (int cStat : {100, 105, 150, 110, 205, 301, 302}) EXPECT_TRUE(TransmissaoAceita(cStat)) << cStat;
  for (int cStat : {0, 103, 104, 204, 303, 539}) EXPECT_FALSE(TransmissaoAceita(cStat)) << cStat;
  // The decision rests on the message text alone. The telling part may sit in the middle of it, as
  // in "1->110-Uso Denegado", and the word "Rejeição" does not settle it, since it occurs in
  // accepted and refused messages.
  const struct {
    const char* Mensagem;
    bool Aceito;
  } Erros[] = {{"Lote em processamento", true},
               {"Nota(s) não confirmadas:\r\n1->110-Uso Denegado : Irregularidade fiscal do emitente\r\n", true},
               {"Rejeição: NF-e está denegada na base de dados da SEFAZ", true},
               {"1->204-Rejeição: Duplicidade de NF-e", true},
               {"Rejeição: Assinatura difere do calculado", false},
               {"Falha de conexão", false}};
  for (const auto& E : Erros) EXPECT_EQ(ErroEnvioAceito(E.Mensagem), E.Aceito) << E.Mensagem;
}

TEST(TransmissaoNFe, LogsDaTransmissao) {
  // The second invoice was refused, with no protocol and date 0. Its protocol is printed as blank
  // after the slash and its Data/Hora line is left out, while the lot's Status of 100 leaves both
  // invoices listed.
  const TRespostaLoteNFe Autorizada{
      .Ambiente = taHomologacao,
      .VersaoAplicativo = "SP_NFE_PL009_V4",
      .Recibo = "351000000000456",
      .Status = 100,
      .Protocolos = {{"123", "135240000000001", 100, "Autorizado o uso da NF-e",
                      EncodeDate(2024, 6, 3) + EncodeTime(10, 15, 42, 0)},
                     {"124", "", 539, "Rejeição: Duplicidade de NF-e, com diferença na Chave de Acesso", 0}}};
  const std::string Cabecalho =
      "Ambiente.........: Homologação\r"
      "Versão Aplicativo: SP_NFE_PL009_V4\r"
      "Recibo...........: 351000000000456\r";
  EXPECT_EQ(MontaLogTransmissaoNFe(Autorizada),
            Cabecalho +
                "\rNota / Protocolo.: 123 / 135240000000001\r"
                "Status...........: 100 - Autorizado o uso da NF-e\r"
                "Data/Hora Recbto.: 03/06/2024 - 10:15:42\r"
                "\rNota / Protocolo.: 124 / \r"
                "Status...........: 539 - Rejeição: Duplicidade de NF-e, com diferença na Chave de Acesso\r");
  // A copy is changed so that Autorizada stays usable for the comparison further down. Only Status
  // differs: the two protocols are still there, but with 302 the notice takes their place.
  TRespostaLoteNFe Denegada = Autorizada;
  Denegada.Status = 302;
  EXPECT_EQ(MontaLogTransmissaoNFe(Denegada),
            Cabecalho +
                "\r*** NOTA DENEGADA ***\r\r"
                "Nota Fiscal Eletrônica (NF-e) Denegada pela Sefaz e o Número de Nota \r"
                "não poderá ser reaproveitado.");
  // The DPEC report has no denied notice: for Status 302 it lists the protocols just as the other
  // report does for 100.
  EXPECT_EQ(MontaLogTransmissaoDPEC(Denegada), MontaLogTransmissaoNFe(Autorizada));
  const TRespostaLoteNFe EmProcessamento{.Ambiente = taProducao,
                                         .VersaoAplicativo = "SP_NFE_PL009_V4",
                                         .Recibo = "351000000000456",
                                         .Status = 105,
                                         .Protocolos = {}};
  // Status 105 with no protocols leaves only the header here; the waiting notice below belongs to
  // the DPEC report, which appends it to this same text.
  EXPECT_EQ(MontaLogTransmissaoNFe(EmProcessamento),
            "Ambiente.........: Produção\rVersão Aplicativo: SP_NFE_PL009_V4\rRecibo...........: 351000000000456\r");
  EXPECT_EQ(MontaLogTransmissaoDPEC(EmProcessamento),
            MontaLogTransmissaoNFe(EmProcessamento) +
                "\r*** LOTE EM PROCESSAMENTO ***\r\r"
                "Aguarde para que o Lote seja processado pelo Servidor da NF-e. Posteriormente acesse no menu "
                "\"NF-e\" a opção \"Le Aprovação da NF-e\" e verifique se a nota foi processada com sucesso.");
  // The form picks the ending of the status line, "FS-DA" for teFSDA and "FS" for teContingencia.
  EXPECT_EQ(MontaLogFormularioSeguranca(taHomologacao, teFSDA),
            "Ambiente.........: Homologação\r"
            "Status...........: DANFE Impresso em Contingência. - FS-DA\r"
            "\rImportante: Nota Fiscal emitida em Formulário de Segurança. "
            "Posteriormente deve ser transmitida para os Servidores da NF-e.");
  // Only the part that differs is searched for. The \r right after "FS" matters, because without
  // it the shorter ending would also be found in front of "-DA".
  EXPECT_NE(MontaLogFormularioSeguranca(taHomologacao, teContingencia)
                .find("Status...........: DANFE Impresso em Contingência. - FS\r\rImportante: "),
            std::string::npos);
  // A TDateTime counts days, with the time as the fraction. The day is a whole number and can be
  // compared exactly.
  EXPECT_EQ(DiaDaDataHora(EncodeDate(2024, 6, 3) + EncodeTime(10, 15, 42, 0)), EncodeDate(2024, 6, 3));
  // Taking the time back out of a value above 45000 loses the last bits of the fraction, so an
  // exact comparison could fail. The tolerance of 1e-9 day is under a tenth of a millisecond.
  EXPECT_NEAR(HoraDaDataHora(EncodeDate(2024, 6, 3) + EncodeTime(10, 15, 42, 0)), EncodeTime(10, 15, 42, 0), 1e-9);
}
