// The portrait DANFE: what its preparation sets, and its PDF read back with
// poppler and zbar.
#include "fiscal/nfe/impressao/DANFeRLRetrato.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/nfe/VEZuNFe.h"
#include "platform/report/Unidades.h"
#include "tests/fiscal/nfe/impressao/ImpressaoNFe.h"

namespace {

// The shared fixture with the portrait layout chosen. The tests below work in two ways: they build
// a TfrlDANFeRLRetrato, call Prepara and look at its controls, or they call Pdf and read the
// printed file back.
class DANFeRetrato : public ImpressaoNFe {
protected:
  // The base set-up runs first, so the layout chosen after it is the one in force when a test body
  // starts.
  void SetUp() override {
    ImpressaoNFe::SetUp();
    DANFE.AtribuiTipoDANFE(tiRetrato);
  }
};

}  // namespace

// Prints the notes of the common test set one by one, with C.Ajusta changing the note before it is
// loaded and C.Esperado naming a text that the page must then show.
TEST_F(DANFeRetrato, NotasDoConjuntoDeTesteComChaveEmBarras) {
  // Incremented before use, so the first note is number 201. The same number names the PDF and
  // gives the expected "Nº" text, which ties the page read to the note loaded.
  int Numero = 200;
  for (const auto& C : NotasDoConjunto()) {
    SCOPED_TRACE(C.Caso);
    const NotaFiscal& Nota = CarregaNota(++Numero, C.Ajusta);
    // The Id attribute has letters in front of the digits. The barcode and the spaced key hold
    // digits alone, so the letters have to go before comparing.
    const std::string Chave = SomenteDigitos(Nota.NFe.infNFe.Id);
    const std::string Arq = Pdf("conjunto" + std::to_string(Numero) + ".pdf", &Nota.NFe);
    // rfind with position 0 is a prefix test. A4 is 210 mm wide, which is 595.28 points, so the
    // decimals are left open.
    EXPECT_EQ(Campo(InfoPdf(Arq), "Page size").rfind("595.", 0), 0u) << Campo(InfoPdf(Arq), "Page size");
    // Looks at the top 60 mm of page 1. Comparing the whole vector means that a second barcode in
    // that strip fails as surely as a missing or misread one.
    EXPECT_EQ(LeCodigosDaFaixa(Arq, 1, 0, 60), std::vector<std::string>{"CODE-128:" + Chave});
    const std::string Texto = TextoPdf(Arq);
    // The braced list needs one element type for the loop to deduce, which is why the literals are
    // wrapped in std::string.
    for (const std::string& Parte : {std::string("DANFE"), FormataChaveAcessoEspacada(Chave),
                                     "Nº " + NumeroNota(Numero), std::string("fl. 1/1"), std::string(C.Esperado)})
      EXPECT_TRUE(Contem(Texto, Parte)) << Parte << "\n" << Texto;
  }
}

// Runs one note through the states it can be in and checks three places: the reason text with its
// stripe, the protocol field and the notice that the note has no protocol.
TEST_F(DANFeRetrato, SituacaoDaNota) {
  const struct {
    const char* Caso;
    TdfTipoEmissao Emissao;
    // {0, ""} stands for a note without a protocol, while {} keeps the defaults of TProtocolo,
    // which the rows for an authorized note rely on.
    TProtocolo Protocolo;
    bool MarcaCancelada;
    // An empty string is a different expectation from nullptr: the FS-DA row expects an empty
    // reason, not a hidden one.
    const char* Motivo;  // nullptr: hidden
    const char* Tarja;   // nullptr: no stripe
    bool ProtocoloVisivel;
  } Casos[] = {
      {"sem protocolo", teNormal, {0, ""}, false, "NF-E NÃO ENVIADA PARA SEFAZ", nullptr, false},
      {"sem protocolo em FS-DA", teFSDA, {0, ""}, false, "", nullptr, true},
      {"autorizada", teNormal, {}, false, nullptr, nullptr, true},
      {"cancelada", teNormal, {101, "Cancelamento homologado"}, false, "NF-e CANCELADA", "NF-e CANCELADA", true},
      {"denegada", teNormal, {110, "Uso Denegado"}, false, "NF-e DENEGADA", "NF-e DENEGADA", true},
      {"rejeitada", teNormal, {204, "Rejeicao: Duplicidade"}, false, "Rejeicao: Duplicidade", nullptr, false},
      {"tarja de cancelada", teNormal, {}, true, "NF-e CANCELADA", "NF-e CANCELADA", true},
  };
  // A reference, because the loop changes the loaded note itself and the form built in each round
  // must see those changes.
  TNFe& Nota = CarregaNota(300).NFe;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // All four inputs are written in each round, so no row inherits a status, reason, emission
    // type or flag from the one before.
    Nota.ide.tpEmis = C.Emissao;
    Nota.procNFe.cStat = C.Protocolo.cStat;
    Nota.procNFe.xMotivo = C.Protocolo.xMotivo;
    DANFE.MarcaCancelada = C.MarcaCancelada;
    // A new form for each row, so that a label hidden or filled by one state cannot carry over to
    // the next.
    TfrlDANFeRLRetrato Form(DANFE, Nota);
    Form.RLNFe.Prepara();
    ConfereSituacao(Form, C.Motivo, C.Tarja);
    EXPECT_EQ(Form.Rotulo("rllDadosVariaveis3").Visivel, C.ProtocoloVisivel);
    // Both conditions count. The first row has status 0 and normal emission and shows the notice;
    // the FS-DA row also has status 0 but must not show it.
    EXPECT_EQ(Form.Rotulo("rllHomologacao").Texto == "NF-e NÃO PROTOCOLADA NA SEFAZ - SEM VALOR FISCAL",
              C.Protocolo.cStat == 0 && C.Emissao == teNormal);
  }
  // The last row leaves the flag on. It is cleared here so that the PDF below gets its stripe from
  // status 110 and not from the flag.
  DANFE.MarcaCancelada = false;
  // The stripe on every page.
  const NotaFiscal& Denegada = CarregaNota(320, [](TNFe& N) { Itens(N, 90); }, {110, "Uso Denegado"});
  const std::string Arq = Pdf("denegada.pdf", &Denegada.NFe);
  // The 90 items are there to force a second page. On a single page the loop would pass without
  // showing that the stripe repeats.
  ASSERT_GE(Paginas(Arq), 2);
  for (int P = 1; P <= Paginas(Arq); ++P) {
    SCOPED_TRACE(P);
    EXPECT_EQ(Ocorrencias(TextoPdf(Arq, P), "NF-e DENEGADA"), 2);  // the key area and the stripe
  }
}

// An FS-DA note carries two barcodes, the access key and a contingency key built from the note,
// and prints the time and reason of the contingency.
TEST_F(DANFeRetrato, ContingenciaFSDAComSegundoCodigo) {
  const NotaFiscal& Nota = CarregaNota(400, [](TNFe& N) {
    N.ide.tpEmis = teFSDA;
    // A TDateTime counts days, with the time as a fraction of a day, so adding the two parts gives
    // 15/03/2024 09:00:00 as expected in the text below.
    N.ide.dhCont = EncodeDate(2024, 3, 15) + EncodeTime(9, 0, 0, 0);
    N.ide.xJust = "FALHA DE COMUNICACAO COM A SEFAZ";
  }, {0, ""});
  const std::string Chave = SomenteDigitos(Nota.NFe.infNFe.Id);
  const std::string Contingencia = TVEZuNFe::MontaChaveContingencia(Nota.NFe);
  // Checked before use, so that a key of another length stops the test here and does not show up
  // as a puzzling barcode mismatch.
  ASSERT_EQ(Contingencia.size(), 36u);
  const std::string Arq = Pdf("fsda.pdf", &Nota.NFe);
  // Reads the codes of the whole file and not of a strip. The order in which they are found is no
  // part of the test, so both lists are sorted before they are compared, and a third code would
  // still fail.
  std::vector<std::string> Codigos = LeCodigos(Arq);
  std::sort(Codigos.begin(), Codigos.end());
  std::vector<std::string> Esperados = {"CODE-128:" + Chave, "CODE-128:" + Contingencia};
  std::sort(Esperados.begin(), Esperados.end());
  EXPECT_EQ(Codigos, Esperados);
  const std::string Texto = TextoPdf(Arq);
  // The reason is matched up to "FALHA DE" and no further, so the check does not depend on where
  // the rest of the sentence wraps.
  for (const std::string& Parte :
       {std::string("DADOS DA NF-E ") + FormataChaveAcessoEspacada(Contingencia),
        std::string("DANFE em Contingência - Impresso em decorrência de problemas técnicos"),
        std::string("Data / Hora da entrada em contingência: 15/03/2024 09:00:00 Motivo contingência: FALHA DE")})
    EXPECT_TRUE(Contem(Texto, Parte)) << Parte << "\n" << Texto;
  // The contingency wording takes the place of the consultation text; a page that printed both
  // would fail here.
  EXPECT_FALSE(Contem(Texto, "Consulta de autenticidade"));
}

// The boxes for instalments and payments grow by whole rows up to a limit. The first half covers
// instalments, then the same note is emptied of them and given payments.
TEST_F(DANFeRetrato, DuplicatasEPagamentosPelaContagem) {
  const struct {
    int Duplicatas;
    // With four cells to a row, the box is 27 high for the first row and 13 more for each further
    // one: 5 instalments give 27 + 13 = 40, and 60 give 27 + 14 * 13 = 209. The band is 17 higher
    // than the box. The 61st adds nothing.
    double Quadro, Banda;
  } Casos[] = {{1, 27, 44}, {4, 27, 44}, {5, 40, 57}, {60, 209, 226}, {61, 209, 226}};
  NotaFiscal& Nota = CarregaNota(500);
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Duplicatas);
    // Without this the counts would add up from row to row: the second case would hold 1 + 4 = 5
    // instalments instead of 4.
    Nota.NFe.cobr.dup.Limpa();
    for (int I = 1; I <= C.Duplicatas; ++I)
      Nota.NFe.cobr.dup.CriaItem() = {.nDup = "D" + std::to_string(I), .dVenc = EncodeDate(2024, 4, 1) + I,
                                      .vDup = Valor("10")};
    TfrlDANFeRLRetrato Form(DANFE, Nota.NFe);
    Form.RLNFe.Prepara();
    EXPECT_EQ(Form.Controle<Rel::TCaixa>("rliFatura").Altura, C.Quadro);
    EXPECT_EQ(Form.Banda("rlbFatura").Altura, C.Banda);
    // The dividing line has to follow the height of the box, or it would stop short of the lower
    // rows.
    EXPECT_EQ(Form.Controle<Rel::TLinha>("rliFatura3").Altura, C.Quadro);
    // Caps the label looked up at 60: with 61 instalments the last one that gets a cell is D60.
    const int Ultima = std::min(C.Duplicatas, 60);
    EXPECT_EQ(Form.Rotulo("rllFatNum" + std::to_string(Ultima)).Texto, "D" + std::to_string(Ultima));
  }
  // The cells read back: four to a row, rows 13 units apart; the 61st is not shown.
  const auto Lidas = Palavras(Pdf("duplicatas.pdf", &Nota.NFe));
  // The note still holds the 61 instalments of the last case, so this PDF shows a full box.
  const TPalavra& Primeira = Procura(Lidas, "D1");
  // D5 opens the second row: the same left edge as D1 and 13 units lower. The positions read are
  // in millimetres, hence MmDeUnidades and a tolerance of 0.2.
  const TPalavra& Quinta = Procura(Lidas, "D5");
  EXPECT_NEAR(Quinta.Y0 - Primeira.Y0, Rel::MmDeUnidades(13), 0.2);
  EXPECT_NEAR(Quinta.X0, Primeira.X0, 0.2);
  // D60 is the last cell of row 15, so 14 row steps below D1: 14 * 13 = 182 units.
  EXPECT_NEAR(Procura(Lidas, "D60").Y0 - Primeira.Y0, Rel::MmDeUnidades(13 * 14), 0.2);
  EXPECT_TRUE(std::none_of(Lidas.begin(), Lidas.end(), [](const TPalavra& P) { return P.Texto == "D61"; }));

  // With no instalments left, the instalment band must be hidden in all three rounds below.
  Nota.NFe.cobr.dup.Limpa();
  for (int I = 0; I < 17; ++I) Nota.NFe.pag.CriaItem() = {.tPag = fpDinheiro, .vPag = Valor("1")};
  // The payment band shows in the mode eipQuadro. In the other two it is hidden, yet its box and
  // cells are still filled, so the checks after Visivel are the same for the three modes.
  const struct {
    TdfInformacoesDePagamento Exibe;
    bool Visivel;
  } Exibicoes[] = {{eipQuadro, true}, {eipAdicionais, false}, {eipNunca, false}};
  for (const auto& E : Exibicoes) {
    SCOPED_TRACE(static_cast<int>(E.Exibe));
    DANFE.ExibeCampoDePagamento = E.Exibe;
    TfrlDANFeRLRetrato Form(DANFE, Nota.NFe);
    Form.RLNFe.Prepara();
    EXPECT_EQ(Form.Banda("rlbPagamentoReal").Visivel, E.Visivel);
    EXPECT_FALSE(Form.Banda("rlbFatura").Visivel);
    // 27 + 13 * 3 = 66 is the height of four rows; the 17 payments must not take the box beyond
    // that.
    EXPECT_EQ(Form.Controle<Rel::TCaixa>("rliPagamentoReal").Altura, 27 + 13 * 3);
    EXPECT_EQ(Form.Rotulo("RLPagDescricao15").Texto, "Dinheiro");
    EXPECT_EQ(Form.Rotulo("RLPagValor15").Texto, "1,00");
  }
}

// Four independent tables on one note: the volume rows, the ISSQN band, the source of the
// departure time and the invoice band. Later tables overwrite the fields they test and leave the
// others as they are.
TEST_F(DANFeRetrato, VolumesISSQNHoraDeSaidaEFatura) {
  NotaFiscal& Nota = CarregaNota(600, [](TNFe& N) {
    for (int I = 1; I <= 3; ++I)
      N.transp.vol.CriaItem() = {.qVol = I, .esp = "CAIXA", .marca = "M" + std::to_string(I),
                                 .nVol = "V" + std::to_string(I), .pesoL = Valor("1.5"), .pesoB = Valor("2")};
  });
  // A line height other than the 30 set again below, so the expected sizes show that the boxes are
  // computed from it and are not fixed.
  DANFE.AltLinhaComun = 24;
  TfrlDANFeRLRetrato Form(DANFE, Nota.NFe);
  Form.RLNFe.Prepara();
  const Rel::TRotulo& Quantidade = Form.Rotulo("rllTransQTDE");
  // Three lines of 24 plus 1 for the box with one volume, then one label height for each of the
  // two extra volumes.
  EXPECT_EQ(Form.Controle<Rel::TCaixa>("rliTransp").Altura, 3 * 24 + 1 + 2 * Quantidade.Altura);
  // The first volume uses the labels without a suffix, the second those ending in 1 and the third
  // those ending in 2. That is why M3 is found in rllTransMarca2.
  EXPECT_EQ(Form.Rotulo("rllTransQTDE2").Topo, Quantidade.Topo + 2 * Quantidade.Altura);
  EXPECT_EQ(Form.Rotulo("rllTransMarca2").Texto, "M3");
  EXPECT_EQ(Form.Rotulo("rllTransPesoLiq1").Texto, "1,500");
  EXPECT_EQ(Form.Rotulo("rllTransPesoBruto").Texto, "2,000");
  EXPECT_EQ(Form.Controle<Rel::TCaixa>("RLDraw6").Altura, 2 * 24 + 1);
  // 49 is the RLDraw6 height just checked, 2 * 24 + 1, so this band also follows the line height.
  EXPECT_EQ(Form.Banda("rlbEmitente").Altura, 49 + 117 + 2);
  EXPECT_EQ(Form.Controle<Rel::TCaixa>("RLDraw15").Altura, 3 * 24 + 2);
  // One row per volume, a label height apart, under the same columns.
  const auto Lidas = Palavras(Pdf("volumes.pdf", &Nota.NFe));
  const TPalavra& Primeira = Procura(Lidas, "M1");
  for (int I = 2; I <= 3; ++I) {
    const TPalavra& Marca = Procura(Lidas, "M" + std::to_string(I));
    // M2 lies one label height below M1 and M3 two. The label height comes from the form prepared
    // above, which is still alive here.
    EXPECT_NEAR(Marca.Y0 - Primeira.Y0, Rel::MmDeUnidades((I - 1) * Quantidade.Altura), 0.2);
    EXPECT_NEAR(Marca.X0, Primeira.X0, 0.2);
  }
  // Three volumes with equal weights must give each figure three times as a word of its own.
  for (const char* Peso : {"1,500", "2,000"})
    EXPECT_EQ(std::count_if(Lidas.begin(), Lidas.end(), [&](const TPalavra& P) { return P.Texto == Peso; }), 3);
  DANFE.AltLinhaComun = 30;

  // The band shows when the option forces it, or when the note has both a service value and an IM.
  // The last two rows show that one of the two is not enough.
  const struct {
    const char* Caso;
    bool Exibe;
    const char* IM;
    const char* Servico;
    bool Visivel;
  } ISSQN[] = {{"sem dados", false, "", "0", false},
               {"forçado", true, "", "0", true},
               {"com serviço e IM", false, "12345", "10", true},
               {"com serviço sem IM", false, "", "10", false},
               {"IM sem serviço", false, "12345", "0", false}};
  for (const auto& C : ISSQN) {
    SCOPED_TRACE(C.Caso);
    // The option and both note fields are set in each round, so a row depends on nothing left by
    // the row before.
    DANFE.ExibeDadosISSQN = C.Exibe;
    Nota.NFe.emit.IM = C.IM;
    Nota.NFe.total.ISSQNtot.vServ = Valor(C.Servico);
    TfrlDANFeRLRetrato F(DANFE, Nota.NFe);
    F.RLNFe.Prepara();
    EXPECT_EQ(F.Banda("rlbISSQN").Visivel, C.Visivel);
  }
  DANFE.ExibeDadosISSQN = false;

  // The time comes from hSaiEnt for version 2.00 or an unset version, and from the time part of
  // dSaiEnt for 4.00. There is no falling back: "2.00 sem hora" has 08:00 in the date and "4.00
  // sem hora" has 16:45:10 in hSaiEnt, and both must print nothing.
  const struct {
    const char* Caso;
    double Versao;
    // A HoraSaida of 0 means that no time was given, so midnight cannot be told from an absent
    // time.
    TDateTime Saida, HoraSaida;
    const char* Hora;
  } Horas[] = {{"2.00 pela hora de saída", 2.0, EncodeDate(2024, 3, 15) + EncodeTime(8, 0, 0, 0),
                EncodeTime(16, 45, 10, 0), "16:45:10"},
               {"versão não informada", 0, EncodeDate(2024, 3, 15), EncodeTime(7, 5, 0, 0), "07:05:00"},
               {"2.00 sem hora", 2.0, EncodeDate(2024, 3, 15) + EncodeTime(8, 0, 0, 0), 0, ""},
               {"4.00 pela data", 4.0, EncodeDate(2024, 3, 15) + EncodeTime(8, 30, 0, 0),
                EncodeTime(16, 45, 10, 0), "08:30:00"},
               {"4.00 sem hora", 4.0, EncodeDate(2024, 3, 15), EncodeTime(16, 45, 10, 0), ""}};
  for (const auto& C : Horas) {
    SCOPED_TRACE(C.Caso);
    Nota.NFe.infNFe.versao = C.Versao;
    Nota.NFe.ide.dSaiEnt = C.Saida;
    Nota.NFe.ide.hSaiEnt = C.HoraSaida;
    TfrlDANFeRLRetrato F(DANFE, Nota.NFe);
    F.RLNFe.Prepara();
    EXPECT_EQ(F.Rotulo("rllHoraSaida").Texto, C.Hora);
    // The date comes from dSaiEnt in all five cases, whichever field supplies the time.
    EXPECT_EQ(F.Rotulo("rllSaida").Texto, "15/03/2024");
  }

  // In 4.00 the title is fixed and the band needs an invoice number. In 3.10 the title follows
  // indPag, and a cash payment shows the band even without a number.
  const struct {
    const char* Caso;
    double Versao;
    TdfIndPag IndPag;
    const char* Fatura;
    bool Visivel;
    const char* Pagamento;
  } Faturas[] = {{"4.00 sem número", 4.0, pgAVista, "", false, "DADOS DA FATURA"},
                 {"4.00 com número", 4.0, pgAVista, "F-1", true, "DADOS DA FATURA"},
                 {"3.10 à vista", 3.1, pgAVista, "", true, "PAGAMENTO A VISTA"},
                 {"3.10 a prazo", 3.1, pgAPrazo, "F-1", true, "PAGAMENTO A PRAZO"},
                 {"3.10 outros sem número", 3.1, pgOutros, "", false, "OUTROS"}};
  for (const auto& C : Faturas) {
    SCOPED_TRACE(C.Caso);
    Nota.NFe.infNFe.versao = C.Versao;
    Nota.NFe.ide.indPag = C.IndPag;
    // The amounts are the same in every case, so what is printed or left blank below depends on
    // the number alone.
    Nota.NFe.cobr.fat = {.nFat = C.Fatura, .vOrig = Valor("100"), .vDesc = Valor("5"), .vLiq = Valor("95")};
    TfrlDANFeRLRetrato F(DANFE, Nota.NFe);
    F.RLNFe.Prepara();
    EXPECT_EQ(F.Banda("rlbFaturaReal").Visivel, C.Visivel);
    // Checked for hidden bands too: the title is filled in whether or not the band is shown.
    EXPECT_EQ(F.Rotulo("RlbDadoPagamento").Texto, C.Pagamento);
    // *C.Fatura is the first character, which is zero for an empty number. The net value of 95 is
    // then left blank although the note has it.
    EXPECT_EQ(F.Rotulo("RlbDadoValorLiquido").Texto, *C.Fatura ? "95,00" : "");
    // The label for the net value stands at 652 with an invoice number and at 563 without one.
    EXPECT_EQ(F.Rotulo("RLLabelLiquido").Esquerda, *C.Fatura ? 652 : 563);
  }
}

// The invoice box's label as pdftotext reads it from the drawn page, in
// portrait and in landscape.
TEST_F(DANFeRetrato, RotuloDaFaturaDesenhadoInteiro) {
  // Gives 951 in portrait and 952 in landscape, so the two PDFs get different names.
  int Numero = 950;
  for (const TdfTipoImpressao Tipo : {tiRetrato, tiPaisagem}) {
    SCOPED_TRACE(Tipo == tiRetrato ? "retrato" : "paisagem");
    // Replaces the portrait layout set in SetUp. Pdf prints with whatever layout the component
    // holds at that moment.
    DANFE.AtribuiTipoDANFE(Tipo);
    const NotaFiscal& Nota = CarregaNota(++Numero, [](TNFe& N) {
      N.cobr.fat = {.nFat = "F-1", .vOrig = Valor("100"), .vDesc = Valor("5"), .vLiq = Valor("95")};
    });
    const std::string Texto = TextoPdf(Pdf("fatura" + std::to_string(Numero) + ".pdf", &Nota.NFe));
    EXPECT_TRUE(Contem(Texto, "DADOS DA FATURA")) << Texto;
  }
}

// What repeats on later pages and what does not: the sheet number and the key's barcode do, while
// the stub, recipient, ISSQN and additional data belong to page 1.
TEST_F(DANFeRetrato, PaginasSeguintes) {
  const NotaFiscal& Nota = CarregaNota(700, [](TNFe& N) {
    Itens(N, 160);
    // The service value and the IM are both needed to make the ISSQN band appear; without them its
    // check on page 1 would fail.
    N.total.ISSQNtot.vServ = Valor("10");
    N.emit.IM = "12345";
  });
  const std::string Chave = SomenteDigitos(Nota.NFe.infNFe.Id);
  const std::string Arq = Pdf("tres.pdf", &Nota.NFe);
  // The sheet texts below are written for three pages, so another count stops the test before they
  // are compared.
  ASSERT_EQ(Paginas(Arq), 3);
  for (int P = 1; P <= 3; ++P) {
    SCOPED_TRACE(P);
    const std::string Texto = TextoPdf(Arq, P);
    EXPECT_TRUE(Contem(Texto, "fl. " + std::to_string(P) + "/3")) << Texto;
    // Comparing with P == 1 covers both directions at once: the text must be on the first page and
    // must be absent from the others.
    EXPECT_EQ(Contem(Texto, "RECEBEMOS DE"), P == 1);
    EXPECT_EQ(Contem(Texto, "CÁLCULO DO ISSQN"), P == 1);
    EXPECT_EQ(Contem(Texto, "DADOS ADICIONAIS"), P == 1);
    EXPECT_EQ(Contem(Texto, "DESTINATÁRIO / REMETENTE"), P == 1);
    EXPECT_EQ(Contem(Texto, "CONTINUAÇÃO DOS DADOS DO PRODUTO / SERVIÇOS"), P > 1);
    // On pages 2 and 3 this is also satisfied by the continuation title, which contains the same
    // words.
    EXPECT_TRUE(Contem(Texto, "DADOS DO PRODUTO / SERVIÇOS"));
    EXPECT_EQ(LeCodigosDaFaixa(Arq, P, 0, 60), std::vector<std::string>{"CODE-128:" + Chave});
  }
  // Finding the last of the 160 items on the last page shows that the list was printed to its end.
  EXPECT_TRUE(Contem(TextoPdf(Arq, 3), "ITEM 160"));
}

// A text too long for the additional data box goes on in a band on the next page, in a band on
// page 1, or stays in a box that grows, depending on two options.
TEST_F(DANFeRetrato, ContinuacaoDasInformacoesComplementares) {
  std::string Longo;
  // The observations are numbered so that number 25, the last one, tells on which page the text
  // ends.
  for (int I = 1; I <= 25; ++I) Longo += "OBSERVACAO NUMERO " + std::to_string(I) + " DA NOTA FISCAL; ";
  const NotaFiscal& Nota = CarregaNota(800, [&](TNFe& N) { N.infAdic.infCpl = Longo; });
  const struct {
    const char* Caso;
    bool PrimeiraPagina, Expandir;
    int Paginas, PaginaContinuacao;  // 0: none
  } Casos[] = {{"na página seguinte", false, false, 2, 2},
               {"abaixo do último item", true, false, 1, 1},
               {"quadro expandido", false, true, 1, 0}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    DANFE.ImprimeContinuacaoDadosAdicionaisPrimeiraPagina = C.PrimeiraPagina;
    DANFE.ExpandirDadosAdicionaisAuto = C.Expandir;
    // Prepared directly to compare the texts of the box and the band; the same note is printed
    // further down to see on which page they land.
    TfrlDANFeRLRetrato Form(DANFE, Nota.NFe);
    Form.RLNFe.Prepara();
    const std::string& Quadro = Form.Rotulo("rlmDadosAdicionais").Texto;
    const std::string& Resto = Form.Rotulo("rlmContinuacaoDadosAdicionais").Texto;
    if (C.Expandir) {
      EXPECT_FALSE(Form.Banda("rlbContinuacaoInformacoesComplementares").Visivel);
      // The box must have grown beyond 140 to hold the whole text, since there is no continuation
      // band to take the rest.
      EXPECT_GT(Form.Controle<Rel::TCaixa>("RLDraw50").Altura, 140);
    } else {
      EXPECT_TRUE(Form.Banda("rlbContinuacaoInformacoesComplementares").Visivel);
      // Measures the part kept in the box with the label's own font at a width of 458. It must be
      // no higher than 120, or its last lines would not fit.
      EXPECT_LE(Rel::MedeTexto(Form.Rotulo("rlmDadosAdicionais").Fonte, Quadro, 458).Altura, 120);
      EXPECT_TRUE(Contem(Resto, "OBSERVACAO NUMERO 25"));
      // Cut at a line break: the box and the continuation make the whole text.
      const std::string Completo = DANFE.MontaInformacoesComplementares(Nota.NFe);
      // The 1 is the line break dropped at the cut. Checking the sizes first also keeps the substr
      // calls below in range: a start position beyond the end would throw.
      ASSERT_EQ(Quadro.size() + 1 + Resto.size(), Completo.size());
      EXPECT_EQ(Completo.substr(0, Quadro.size()), Quadro);
      EXPECT_EQ(Completo.substr(Quadro.size() + 1), Resto);
    }
    // Gives continuacao0.pdf, continuacao1.pdf and continuacao0e.pdf, one file per case.
    const std::string Arq = Pdf(std::string("continuacao") + (C.PrimeiraPagina ? "1" : "0") + (C.Expandir ? "e" : "") + ".pdf", &Nota.NFe);
    ASSERT_EQ(Paginas(Arq), C.Paginas);
    for (int P = 1; P <= C.Paginas; ++P) {
      SCOPED_TRACE(P);
      const std::string Texto = TextoPdf(Arq, P);
      // Pages count from 1, so a PaginaContinuacao of 0 matches none and the title must then be
      // absent throughout.
      EXPECT_EQ(Contem(Texto, "CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES"), P == C.PaginaContinuacao);
      // The end of the text is on the continuation page if there is one; in the expanded case it
      // is in the box on page 1.
      EXPECT_EQ(Contem(Texto, "OBSERVACAO NUMERO 25"), C.PaginaContinuacao ? P == C.PaginaContinuacao : P == 1);
    }
  }
}

// Sheets are counted per note and not per print job: each note starts again at 1 and shows its own
// total.
TEST_F(DANFeRetrato, TresNotasNumTrabalhoNumeradasCadaUma) {
  CarregaNota(901, [](TNFe& N) { Itens(N, 60); });
  CarregaNota(902);
  CarregaNota(903);
  // No note is passed, so the three loaded ones go into one file, in the order they were loaded.
  // The 60 items make the first take two pages, which gives 2 + 1 + 1 = 4.
  const std::string Arq = Pdf("tres_notas.pdf");
  ASSERT_EQ(Paginas(Arq), 4);
  const char* Folhas[] = {"fl. 1/2", "fl. 2/2", "fl. 1/1", "fl. 1/1"};
  const char* Numeros[] = {"000.000.901", "000.000.901", "000.000.902", "000.000.903"};
  for (int P = 1; P <= 4; ++P) {
    SCOPED_TRACE(P);
    const std::string Texto = TextoPdf(Arq, P);
    EXPECT_TRUE(Contem(Texto, Folhas[P - 1])) << Texto;
    EXPECT_TRUE(Contem(Texto, Numeros[P - 1]));
  }
}

// Column widths depend on whether the discount column is printed and on the width chosen for the
// code. What one column gains another must give up, or the table would overrun its frame.
TEST_F(DANFeRetrato, ColunasDaTabelaDeProdutos) {
  NotaFiscal& Nota = CarregaNota(1000);
  const struct {
    const char* Caso;
    TdfImprimeDescAcrescItem Desconto;
    int LarguraCodigo;
    double Quantidade, Unitario, Total;
    const char *TituloQuantidade, *TituloUnitario, *TituloTotal, *TituloCodigo;
    // The divider stands 2 after the code column: 54 gives 56 and 120 gives 122. The description
    // pays for the 66 added to the code: 163 - 66 = 97.
    double TopoCodigo, Divisor, LarguraDescricao;
  } Casos[] = {
      {"com desconto", idaiSempre, 54, 45, 50, 52, "QUANT.", "UNITÁRIO", "TOTAL", "CÓDIGO DO PROD. / SERV.", 14, 56,
       163},
      {"sem desconto", idaiNunca, 54, 60, 60, 66, "QUANTIDADE", "UNITÁRIO", "VALOR TOTAL", "CÓDIGO DO PROD. / SERV.",
       14, 56, 163},
      {"código largo", idaiNunca, 120, 60, 60, 66, "QUANTIDADE", "UNITÁRIO", "VALOR TOTAL",
       "CÓDIGO DO PRODUTO / SERVIÇO", 18, 122, 97},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    DANFE.ImprimeDescAcrescItem = C.Desconto;
    DANFE.LarguraCodProd = C.LarguraCodigo;
    TfrlDANFeRLRetrato Form(DANFE, Nota.NFe);
    Form.RLNFe.Prepara();
    EXPECT_EQ(Form.Rotulo("txtQuantidade").Largura, C.Quantidade);
    EXPECT_EQ(Form.Rotulo("txtValorUnitario").Largura, C.Unitario);
    EXPECT_EQ(Form.Rotulo("txtValorTotal").Largura, C.Total);
    // The right edge of the total is fixed for each layout: 507 leaves room for the discount
    // column, and 554 takes over its space when it is gone.
    EXPECT_EQ(Form.Rotulo("txtValorTotal").Esquerda + C.Total, C.Desconto == idaiSempre ? 507 : 554);
    EXPECT_EQ(Form.Rotulo("txtValorDesconto").Visivel, C.Desconto == idaiSempre);
    EXPECT_EQ(Form.Controle<Rel::TLinha>("rlsDivProd14").Visivel, C.Desconto == idaiSempre);
    EXPECT_EQ(Form.Rotulo("lblQuantidade").Texto, C.TituloQuantidade);
    EXPECT_EQ(Form.Rotulo("lblValorUnitarioInf").Texto, C.TituloUnitario);
    EXPECT_TRUE(Form.Rotulo("lblValorUnitarioSup").Visivel);
    EXPECT_EQ(Form.Rotulo("lblValorTotal").Texto, C.TituloTotal);
    // A column of 52 is too narrow for "VALOR TOTAL", so "VALOR" goes into a label above "TOTAL".
    // At 66 the whole title fits on one line and the upper label is hidden.
    EXPECT_EQ(Form.Rotulo("lblValorTotalSup").Visivel, C.Total < 53);
    EXPECT_EQ(Form.Rotulo("rlmCodProd").Texto, C.TituloCodigo);
    EXPECT_EQ(Form.Rotulo("rlmCodProd").Topo, C.TopoCodigo);
    // Two separate lines, rlsDivProd and LinhaDescricao, must stand at the same place to read as
    // one divider.
    EXPECT_EQ(Form.Controle<Rel::TLinha>("rlsDivProd").Esquerda, C.Divisor);
    EXPECT_EQ(Form.Controle<Rel::TLinha>("LinhaDescricao").Esquerda, C.Divisor);
    EXPECT_EQ(Form.Rotulo("rlmDescricao").Largura, C.LarguraDescricao);
    EXPECT_EQ(Form.Rotulo("rlmDescricaoProduto").Texto, "DESCRIÇÃO DO PRODUTO / SERVIÇO");
    EXPECT_EQ(Form.Rotulo("txtCodigo").Largura, C.LarguraCodigo);
  }
  // The last case left the discount off and the code at 120. Both are set back so that the PDF
  // shows the narrow titles, split over two lines, that the text below expects.
  DANFE.ImprimeDescAcrescItem = idaiSempre;
  DANFE.LarguraCodProd = 54;
  const std::string Texto = TextoPdf(Pdf("codigo.pdf", &Nota.NFe));
  EXPECT_TRUE(Contem(Texto, "QUANT. VALOR UNITÁRIO VALOR TOTAL DESCONTO")) << Texto;
}

// First the choice between commercial and taxable unit, quantity and price, then the additional
// information and the tax code of the same item.
TEST_F(DANFeRetrato, LinhaDoProduto) {
  NotaFiscal& Nota = CarregaNota(1100);
  // The item sells 10 UN at 12.50. The taxable side is set to 1 CX at 125, the same total in other
  // figures, so a mix-up of the two sides is visible.
  TProd& Prod = Nota.NFe.det.PegaItem(0).prod;
  Prod.uTrib = "CX";
  Prod.qTrib = Valor("1");
  Prod.vUnTrib = TDecimal::DeTexto("125");
  const struct {
    const char* Caso;
    TImprimirUnidQtdeValor Modo;
    bool MesmaUnidade;
    // The expected texts come from the component's own formatters. The test therefore checks which
    // values and which format the row picks, not the formatting itself. TDecimal(125, 1) is 12.5.
    std::string Unidade, Quantidade, Unitario;
  } Casos[] = {
      {"comercial", iuComercial, false, "UN", DANFE.FormataQuantidade(10, true), DANFE.FormataValorUnitario(TDecimal(125, 1))},
      {"tributável", iuTributavel, false, "CX", DANFE.FormataQuantidade(1, true), DANFE.FormataValorUnitario(TDecimal(125, 0))},
      {"ambas", iuComercialETributavel, false, DANFE.MontaUnidadeComercialETributavel("UN", "CX"),
       DANFE.MontaQuantidadeComercialETributavel(10, 1), DANFE.MontaValorUnitarioComercialETributavel(TDecimal(125, 1), TDecimal(125, 0))},
      {"ambas com a mesma unidade", iuComercialETributavel, true, "UN", DANFE.FormataQuantidade(10, true),
       DANFE.FormataValorUnitario(TDecimal(125, 1))},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // When both sides have the same unit, the mode that prints both falls back to the commercial
    // values alone, as the last case expects.
    Prod.uTrib = C.MesmaUnidade ? "UN" : "CX";
    DANFE.ImprimeValor = C.Modo;
    TfrlDANFeRLRetrato Form(DANFE, Nota.NFe);
    Form.RLNFe.Prepara();
    EXPECT_EQ(Form.Rotulo("txtUnidade").Texto, C.Unidade);
    EXPECT_EQ(Form.Rotulo("txtQuantidade").Texto, C.Quantidade);
    EXPECT_EQ(Form.Rotulo("txtValorUnitario").Texto, C.Unitario);
  }
  // Makes sure that the expected text for both units really spans two lines; otherwise that case
  // could match a single unit.
  EXPECT_NE(Casos[2].Unidade.find('\n'), std::string::npos);
  DANFE.ImprimeValor = iuComercial;

  TDetCollectionItem& Det = Nota.NFe.det.PegaItem(0);
  // The outer spaces must go and the semicolon must become a line break: "LOTE 7", CR LF,
  // "VALIDADE 12/2025".
  Det.infAdProd = " LOTE 7;VALIDADE 12/2025 ";
  // Under the Simples Nacional regime the column is headed CSOSN, and its code is the origin
  // followed by the CSOSN: 2 and 102 give "2102".
  Nota.NFe.emit.CRT = rtSimplesNacional;
  Det.imposto.ICMS.orig = om2;
  Det.imposto.ICMS.CSOSN = cs102;
  const struct {
    TinfAdcProd Exibe;
    bool Linha;
  } Adicionais[] = {{infSeparadamente, true}, {infDescricao, false}};
  for (const auto& A : Adicionais) {
    SCOPED_TRACE(static_cast<int>(A.Exibe));
    DANFE.ExibeInforAdicProduto = A.Exibe;
    TfrlDANFeRLRetrato Form(DANFE, Nota.NFe);
    Form.RLNFe.Prepara();
    EXPECT_EQ(Form.Banda("RLBandInfAd").Visivel, A.Linha);
    // The memo is filled in both modes; the option decides whether its band is shown.
    EXPECT_EQ(Form.Rotulo("RLMemoInfAd").Texto, "LOTE 7\r\nVALIDADE 12/2025");
    EXPECT_EQ(Form.Rotulo("lblCST1").Texto, "CSOSN");
    EXPECT_EQ(Form.Rotulo("lblCST2").Texto, "/ CST");
    EXPECT_EQ(Form.Rotulo("txtCST").Texto, "2102");
  }
  // The loop ended with the mode that hides the band, so it is switched back on for the PDF.
  DANFE.ExibeInforAdicProduto = infSeparadamente;
  const std::string Texto = TextoPdf(Pdf("linha.pdf", &Nota.NFe));
  EXPECT_TRUE(Contem(Texto, "CSOSN / CST")) << Texto;
  EXPECT_TRUE(Contem(Texto, "LOTE 7 VALIDADE 12/2025")) << Texto;
  DANFE.ExibeInforAdicProduto = infDescricao;
}

// Checks the background of the item rows by reading pixels from the rendered page, at places found
// through the words on it.
TEST_F(DANFeRetrato, LinhasAlternadasEmCinza) {
  NotaFiscal& Nota = CarregaNota(1200, [](TNFe& N) { Itens(N, 4); });
  DANFE.AlternaCoresProdutos = true;
  TfrlDANFeRLRetrato Form(DANFE, Nota.NFe);
  const Rel::TDocumento Documento = Form.RLNFe.Prepara();
  TPastaTemporaria Pasta;
  const auto Lidas = Palavras(Documento, Pasta);
  // The 100 used to render the page is passed again to CorEm, which turns a position on the page
  // into a pixel. The two must agree or the wrong point is read.
  const Rel::TImagemPagina Imagem = Rel::ImagemPagina(Documento, 0, 100);
  // The first row is the test set's item, then "ITEM 2" to "ITEM 4"; every second row is grey.
  const TPalavra& Primeira = Procura(Lidas, "SEXTAVADO");
  // A point to the right of the first description, clear of its letters, so that the colour read
  // is the background.
  const double X = Primeira.X1 + 15;
  std::vector<const TPalavra*> Linhas{&Primeira};
  // Each search starts just after the word found last. Without moving Desde, the same "ITEM" would
  // be found three times.
  for (size_t Desde = 0; Linhas.size() < 4;) {
    const TPalavra& Item = Procura(Lidas, "ITEM", Desde);
    Linhas.push_back(&Item);
    Desde = static_cast<size_t>(&Item - Lidas.data()) + 1;
  }
  for (size_t I = 0; I < Linhas.size(); ++I) {
    SCOPED_TRACE(I);
    // Rows count from 0, so the odd ones, ITEM 2 and ITEM 4, are grey. The point is taken halfway
    // down the word to stay inside its row.
    EXPECT_EQ(CorEm(Imagem, 100, X, (Linhas[I]->Y0 + Linhas[I]->Y1) / 2), I % 2 ? 0xE5E5E5u : 0xFFFFFFu);
  }
  DANFE.AlternaCoresProdutos = false;
}

// The receipt stub at the top or the bottom, plain or with a barcode, with or without the summary.
// The 70 items make a second page, on which the stub must not appear.
TEST_F(DANFeRetrato, CanhotoNoCabecalhoNoRodapeEComBarras) {
  const NotaFiscal& Nota = CarregaNota(1300, [](TNFe& N) { Itens(N, 70); });
  const std::string Chave = SomenteDigitos(Nota.NFe.infNFe.Id);
  const struct {
    const char* Caso;
    TPosRecibo Posicao;
    TPosReciboLayout Leiaute;
    bool Resumo;
    bool Abaixo;  // the stub below the additional data
  } Casos[] = {{"cabeçalho", prCabecalho, prlPadrao, true, false},
               {"rodapé", prRodape, prlPadrao, true, true},
               {"com barras", prCabecalho, prlBarra, true, false},
               {"com barras sem resumo no rodapé", prRodape, prlBarra, false, true}};
  int N = 0;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    DANFE.PosCanhoto = C.Posicao;
    DANFE.PosCanhotoLayout = C.Leiaute;
    DANFE.ExibeResumoCanhoto = C.Resumo;
    const std::string Arq = Pdf("canhoto" + std::to_string(++N) + ".pdf", &Nota.NFe);
    ASSERT_EQ(Paginas(Arq), 2);
    const auto Lidas = Palavras(Arq);
    const TPalavra& Recebemos = Procura(Lidas, "RECEBEMOS");
    const TPalavra& Dados = Procura(Lidas, "ADICIONAIS");
    const TPalavra& Danfe = Procura(Lidas, "DANFE");
    EXPECT_EQ(Recebemos.Pagina, 1);
    // Position is judged by words: a bottom stub starts below the title of the additional data,
    // and a top stub starts above the word DANFE.
    EXPECT_EQ(Recebemos.Y0 > Dados.Y1, C.Abaixo);
    EXPECT_EQ(Recebemos.Y0 < Danfe.Y0, !C.Abaixo);
    EXPECT_TRUE(std::none_of(Lidas.begin(), Lidas.end(),
                             [](const TPalavra& P) { return P.Pagina == 2 && P.Texto == "RECEBEMOS"; }));
    // The recipient's line belongs to the summary, so it appears exactly when the summary is
    // switched on.
    EXPECT_EQ(Contem(TextoPdf(Arq, 1), "DEST. / REM.: CLIENTE & CIA LTDA"), C.Resumo);
    // The stub's own strip holds the key's barcode only in the bar layout.
    EXPECT_EQ(LeCodigosDaFaixa(Arq, 1, Recebemos.Y0 - 1, C.Leiaute == prlBarra ? 22 : 13),
              std::vector<std::string>(C.Leiaute == prlBarra ? 1 : 0, "CODE-128:" + Chave));
  }
  DANFE.PosCanhoto = prCabecalho;
  DANFE.PosCanhotoLayout = prlPadrao;
  DANFE.ExibeResumoCanhoto = true;
  // The form is built while the plain layout is set, and the bar layout is chosen just before
  // Prepara. The checks below therefore show that the option is read while preparing and not in
  // the constructor.
  TfrlDANFeRLRetrato Form(DANFE, Nota.NFe);
  DANFE.PosCanhotoLayout = prlBarra;
  Form.RLNFe.Prepara();
  EXPECT_EQ(Form.Banda("rlbReciboHeaderBarra").Altura, 85);
  EXPECT_FALSE(Form.Banda("rlbReciboHeader").Visivel);
  EXPECT_EQ(Form.Controle<Rel::TLinha>("rlBarraiCanhoto1").Topo, 36);
  EXPECT_EQ(Form.Rotulo("RLBarraNumero").Topo, 13);
  EXPECT_EQ(Form.Controle<Rel::TLinha>("rlBarraiCanhoto3").Esquerda, 447);
  EXPECT_EQ(Form.Controle<Rel::TCodigoBarras>("RLBarraBarcode").Esquerda, 454);
  DANFE.PosCanhotoLayout = prlPadrao;
}

// The tax box with and without the cell for approximate taxes, then the protocol field and the
// notice of a note issued under EPEC.
TEST_F(DANFeRetrato, TributosAproximadosEPEC) {
  NotaFiscal& Nota = CarregaNota(1400);
  const struct {
    const char* Caso;
    const char* Tributos;
    TdfTributos Imprime;
    bool Celula;
    // With the cell, the dividers are 116 apart: 112, 228, 344. Without it they are 144 apart and
    // the remaining cells share the wider space: 141, 285, 429.
    double Divisores[3];
  } Casos[] = {{"com tributos", "31.25", trbNormal, true, {112, 228, 344}},
               {"sem tributos", "0", trbNormal, false, {141, 285, 429}},
               {"tributos separados", "31.25", trbSeparadamente, false, {141, 285, 429}}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Nota.NFe.total.ICMSTot.vTotTrib = Valor(C.Tributos);
    // The cell needs both a value and the normal mode; printing the taxes separately removes it
    // even with 31.25 in the note.
    DANFE.ImprimeTributos = C.Imprime;
    TfrlDANFeRLRetrato Form(DANFE, Nota.NFe);
    Form.RLNFe.Prepara();
    EXPECT_EQ(Form.Rotulo("rllTotalTributos").Visivel, C.Celula);
    EXPECT_EQ(Form.Controle<Rel::TLinha>("rliDivImposto4").Visivel, C.Celula);
    for (int I = 0; I < 3; ++I)
      EXPECT_EQ(Form.Controle<Rel::TLinha>("rliDivImposto" + std::to_string(I + 1)).Esquerda, C.Divisores[I]);
    const Rel::TRotulo& ValorST = Form.Rotulo("rllValorICMSST");
    EXPECT_EQ(ValorST.Esquerda, C.Divisores[2] + 7);
    // The cell ends at 460 when the tax cell follows and at 573 when it is the last: 460 - 344 -
    // 10 = 106, and 573 - 429 - 10 = 134.
    EXPECT_EQ(ValorST.Largura, (C.Celula ? 460 : 573) - C.Divisores[2] - 10);
    EXPECT_EQ(Form.Rotulo("rllBaseICMS").Largura, C.Divisores[0] - 10);
  }
  DANFE.ImprimeTributos = trbNormal;

  Nota.NFe.ide.tpEmis = teDPEC;
  const struct {
    const char* Caso;
    std::string Protocolo;
    const char* Descricao;
    bool Aviso;
  } EPEC[] = {{"sem protocolo", "", "NÚMERO DE REGISTRO DO EPEC", true},
              {"com protocolo", "135240000000001", "PROTOCOLO DE AUTORIZAÇÃO DE USO", false}};
  for (const auto& C : EPEC) {
    SCOPED_TRACE(C.Caso);
    Nota.NFe.procNFe.nProt = C.Protocolo;
    // Set in both rounds to show which one wins: the note's own protocol, when it has one, is
    // printed in place of this text.
    DANFE.TextoProtocolo = "REGISTRO 99";
    TfrlDANFeRLRetrato Form(DANFE, Nota.NFe);
    Form.RLNFe.Prepara();
    EXPECT_EQ(Form.Rotulo("rllDadosVariaveis3_Descricao").Texto, C.Descricao);
    EXPECT_EQ(Form.Rotulo("rllDadosVariaveis3").Texto,
              C.Protocolo.empty() ? "REGISTRO 99" : "135240000000001 15/03/2024 10:31:00");
    EXPECT_EQ(Form.Banda("rlbAvisoContingencia").Visivel, C.Aviso);
    EXPECT_TRUE(Form.Rotulo("rllDadosVariaveis1b").Visivel);
    EXPECT_FALSE(Form.Rotulo("rllDadosVariaveis1c").Visivel);
    // An EPEC note is no FS-DA note, so the second barcode stays hidden with or without a
    // protocol.
    EXPECT_FALSE(Form.Controle<Rel::TCodigoBarras>("rlbCodigoBarrasFS").Visivel);
  }
  DANFE.TextoProtocolo.clear();
}

// First whether the picture is loaded, then where it is placed on page 1 and on the pages after
// it.
TEST_F(DANFeRetrato, MarcaDagua) {
  NotaFiscal& Nota = CarregaNota(1500);
  const std::string Figura = Arquivo("marca.png");
  // The stream is a temporary that is destroyed at the end of the statement, so the file is
  // complete on disk before a form loads it.
  std::ofstream(Figura, std::ios::binary) << LogoPng;
  const struct {
    const char* Caso;
    std::string Arquivo;
    bool Carregada;
  } Casos[] = {{"arquivo existente", Figura, true}, {"arquivo inexistente", Arquivo("nada.png"), false},
               {"sem arquivo", "", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    DANFE.MarcadAgua = C.Arquivo;
    TfrlDANFeRLRetrato Form(DANFE, Nota.NFe);
    Form.RLNFe.Prepara();
    // A missing file and an empty name both leave the image empty and must not make the
    // preparation fail.
    EXPECT_EQ(!Form.Controle<Rel::TImagem>("rliMarcaDagua1").Vazia(), C.Carregada);
  }
  // Halfway between the item header and the additional data on page 1; at 300 on later pages.
  DANFE.MarcadAgua = Figura;
  Itens(Nota.NFe, 90);
  TfrlDANFeRLRetrato Form(DANFE, Nota.NFe);
  std::vector<double> Topos;
  // The position changes from page to page, so it has to be noted as each page is made; after
  // Prepara only the last value would be left. The callback must be set before Prepara runs.
  Form.Banda("rlbEmitente").DepoisDeImprimir = [&](Rel::TBanda&) {
    Topos.push_back(Form.Controle<Rel::TImagem>("rliMarcaDagua1").Topo);
  };
  ASSERT_EQ(Form.RLNFe.Prepara().QuantidadePaginas(), 2);
  ASSERT_EQ(Topos.size(), 2u);
  // The height of an A4 page, 297 mm, without the two margins, turned into report units.
  const double Util = Rel::UnidadesDeMm(297 - DANFE.MargemSuperior - DANFE.MargemInferior);
  double Titulos = 0;
  // Read after Prepara, when the bands have their final heights.
  for (const char* Banda : {"rlbDestinatario", "rlbImposto", "rlbTransp"}) Titulos += Form.Banda(Banda).Altura;
  // 180 is what the sum checked for rlbEmitente gives with a line height of 30: 2 * 30 + 1 + 117 +
  // 2.
  const double Cabecalho = 180 + Titulos;
  const double Dados = Util - 50 - 16 - 169;
  // The middle between the two limits, moved up by half of 234, that is 117. The tolerance of 1
  // absorbs rounding in the conversion from millimetres.
  EXPECT_NEAR(Topos[0], Cabecalho + (Dados - Cabecalho) / 2 - 234 / 2, 1);
  EXPECT_EQ(Topos[1], 300);
  DANFE.MarcadAgua.clear();
}

// A note of the reform's layout prints the totals of IBS, CBS and IS in a
// box of their own below the ICMS box; a note without them has none.
TEST_F(DANFeRetrato, TotaisDoIBSDaCBSEDoIS) {
  // Forma turns the sample that fills a reform sale into the adjustment that CarregaNota applies
  // to the note.
  const NotaFiscal& Reforma = CarregaNota(330, Forma(PreencheVendaReforma));
  // The printed total is 381.25 + 0.20 + 1.82 = 383.27. The IS adds nothing to it, so its label is
  // looked for without an amount.
  const std::string Texto = TextoPdf(Pdf("reforma.pdf", &Reforma.NFe));
  // Base 98.44 + 103.44; IBS of the state 0.10 + 0.10; CBS 0.89 + 0.93; the
  // note's 381.25 with them.
  for (const char* Parte : {"CÁLCULO DO IBS, DA CBS E DO IS", "BASE DE CÁLCULO IBS/CBS", "201,88", "VALOR DA CBS",
                            "1,82", "VALOR DO IS", "TOTAL COM IBS, CBS E IS", "383,27"})
    EXPECT_TRUE(Contem(Texto, Parte)) << Parte << "\n" << Texto;
  // Loaded without that adjustment, so the same layout must leave the box out altogether.
  const NotaFiscal& Anterior = CarregaNota(331);
  EXPECT_FALSE(Contem(TextoPdf(Pdf("anterior.pdf", &Anterior.NFe)), "CÁLCULO DO IBS"));
}
