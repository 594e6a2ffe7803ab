// The rules of the NF-e's events and voiding, without a screen.
#include "regras/fiscal/EventosNFe.h"

#include <gtest/gtest.h>

TEST(EventosNFe, RelatoriosDoEventoEDoProtocolo) {
  TRespostaEventoNFe Evento{.Ambiente = taProducao,
                            .VersaoAplicativo = "SP_EVENTOS_PL_100",
                            .chNFe = "35240312345678000195550010000001011000001012",
                            .nProt = "135240000010001",
                            .cStat = 135,
                            .xMotivo = "Evento registrado",
                            .dhRegEvento = EncodeDate(2024, 6, 4) + EncodeTime(9, 1, 0, 0)};
  const std::string Cabecalho = "Ambiente.........: Produção\rVersão Aplicativo: SP_EVENTOS_PL_100\r";
  EXPECT_EQ(MontaLogEventoNFe(EventoLogCCe, Evento), Cabecalho +
                                                         "\rEvento...........: Carta de Correção (CC-e)\r"
                                                         "Nota / Protocolo.: 000000101 / 135240000010001\r"
                                                         "Status...........: 135 - Evento registrado\r"
                                                         "Data/Hora Recbto.: 04/06/2024 - 09:01:00\r");
  Evento.dhRegEvento = 0;
  Evento.chNFe.clear();
  EXPECT_EQ(MontaLogEventoNFe(EventoLogCancelamento, Evento), Cabecalho +
                                                                  "\rEvento...........: Cancelamento de NF-e\r"
                                                                  "Nota / Protocolo.:  / 135240000010001\r"
                                                                  "Status...........: 135 - Evento registrado\r");
  TRespostaProtocoloNFe Protocolo{.Ambiente = taHomologacao,
                                  .VersaoAplicativo = "SP_NFE_PL009_V4",
                                  .Protocolo = "135240000000009",
                                  .cStat = 102,
                                  .xMotivo = "Inutilização de número homologado",
                                  .Recebimento = EncodeDate(2024, 6, 3) + EncodeTime(10, 15, 42, 0)};
  EXPECT_EQ(MontaLogRespostaProtocolo(Protocolo),
            "Ambiente.........: Homologação\rVersão Aplicativo: SP_NFE_PL009_V4\r"
            "Protocolo........: 135240000000009\rStatus...........: 102 - Inutilização de número homologado\r"
            "Recebimento......: 03/06/2024 10:15:42\r");
  Protocolo.Recebimento = 0;
  EXPECT_EQ(MontaLogRespostaProtocolo(Protocolo).find("Recebimento"), std::string::npos);
}

TEST(EventosNFe, RegistroDoEvento) {
  const struct {
    int Lote, Evento;
    bool Carta, Cancelamento;
  } Casos[] = {{128, 135, true, true},  {128, 136, true, true},   {128, 151, false, true}, {128, 155, false, true},
               {128, 573, false, false}, {129, 135, false, false}, {128, 0, false, false}};
  for (const auto& C : Casos) {
    EXPECT_EQ(EventoNFeRegistrado(C.Lote, C.Evento, false), C.Carta) << C.Lote << "/" << C.Evento;
    EXPECT_EQ(EventoNFeRegistrado(C.Lote, C.Evento, true), C.Cancelamento) << C.Lote << "/" << C.Evento;
  }
}

TEST(EventosNFe, NomesNaPastaDeTrabalho) {
  const std::string Chave = "35240312345678000195550010000001011000001012";
  EXPECT_EQ(NomeXMLEventoTrabalho(false, Chave, 3), "110110" + Chave + "03-procEventoNFe.xml");
  EXPECT_EQ(NomeXMLEventoTrabalho(false, Chave, 12), "110110" + Chave + "12-procEventoNFe.xml");
  EXPECT_EQ(NomeXMLEventoTrabalho(true, Chave, 1), "110111" + Chave + "01-procEventoNFe.xml");
  // A key from an answer names a file only when it is 44 digits.
  for (const std::string& Estranha : {Chave.substr(1), Chave + "1", "../" + Chave.substr(3), std::string()})
    EXPECT_EQ(NomeXMLEventoTrabalho(false, Estranha, 1), "") << Estranha;
}

TEST(EventosNFe, LeiauteDeMinasGerais) {
  const struct {
    const char* UF;
    TDateTime Hoje;
    bool Carta, Cancelamento;
  } Casos[] = {{"MG", EncodeDate(2018, 6, 30) + 0.9, true, true},
               {"MG", EncodeDate(2018, 7, 1), true, false},
               {"MG", EncodeDate(2018, 7, 31) + 0.9, true, false},
               {"MG", EncodeDate(2018, 8, 1), false, false},
               {"SP", EncodeDate(2018, 6, 30), false, false}};
  for (const auto& C : Casos) {
    EXPECT_EQ(Leiaute310MinasGerais(C.UF, C.Hoje, false), C.Carta) << C.UF << " " << C.Hoje;
    EXPECT_EQ(Leiaute310MinasGerais(C.UF, C.Hoje, true), C.Cancelamento) << C.UF << " " << C.Hoje;
  }
}
