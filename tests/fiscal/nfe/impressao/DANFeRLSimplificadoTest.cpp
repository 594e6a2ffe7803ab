// The simplified DANFE: what its bands fill, and its PDF read back with
// poppler and zbar.
#include "fiscal/nfe/impressao/DANFeRLSimplificado.h"

#include <gtest/gtest.h>

#include "fiscal/core/Auxiliar.h"
#include "tests/fiscal/nfe/impressao/ImpressaoNFe.h"

namespace {

using DANFeSimplificado = ImpressaoNFe;

}  // namespace

// The fixture is used as it stands, with no layout chosen here. The output is set to a PDF file
// and EmiteDanfe prints the notes loaded so far, in this test a single one.
TEST_F(DANFeSimplificado, PdfEmBobinaComChaveEmBarras) {
  const NotaFiscal& Nota = CarregaNota(123);
  const std::string Chave = SomenteDigitos(Nota.NFe.infNFe.Id);
  DANFE.ConfiguraSaida("", Arquivo("simplificado.pdf"), 1);
  DANFE.EmiteDanfe();

  const auto Info = InfoPdf(Arquivo("simplificado.pdf"));
  EXPECT_EQ(Campo(Info, "Pages"), "1");
  // 255.118 x 793.701 points is 90 x 280 mm, the size of a page on the roll.
  EXPECT_EQ(Campo(Info, "Page size").rfind("255.118 x 793.701 pts", 0), 0u) << Campo(Info, "Page size");
  // Searches the whole file, so the key must be its one and only barcode.
  EXPECT_EQ(LeCodigos(Arquivo("simplificado.pdf")), std::vector<std::string>{"CODE-128:" + Chave});

  const std::string Texto = TextoPdf(Arquivo("simplificado.pdf"));
  // The figures follow from the sample item: 10 x 12.50 = 125.00, and taxes of 31.25 are 25% of
  // that.
  for (const std::string& Esperado : std::vector<std::string>{"DANFE Simplificado da NF-e", "CHAVE DE ACESSO", FormataChaveAcessoEspacada(Chave),
        "Protocolo de Autorização 135240000000001", "EMISSÃO NORMAL", "Número: 000.000.123 - Série: 001",
        "EMPRESA EMITENTE LTDA", "RUA DAS FLORES, 100, CENTRO, SAO PAULO/ SP", "CLIENTE & CIA LTDA",
        "CPF/CNPJ: 11.444.777/0001-61 IE: 12345678", "001 P-100 PARAFUSO SEXTAVADO",
        "6102 000 10,00 UN 12,50 125,00", "Qtde Total de Itens", "Valor aprox. dos tributos: 31,25(25,00%)(Fonte: IBPT)"}) {
    EXPECT_NE(Texto.find(Esperado), std::string::npos) << Esperado << "\n" << Texto;
  }
}

// On a long note the title and the key stay on the first page, while the recipient and the column
// headers come again on the second.
TEST_F(DANFeSimplificado, ChaveSoNaPrimeiraPaginaDeNotaLonga) {
  CarregaNota(7, [](TNFe& N) {
    // The note already has one item, so the 70 added ones are named from ITEM 2 to ITEM 71 and
    // each name agrees with the item's number.
    for (int I = 0; I < 70; ++I) AcrescentaItemBasico(N).prod.xProd = "ITEM " + std::to_string(I + 2);
  });
  DANFE.ConfiguraSaida("", Arquivo("longa.pdf"), 1);
  DANFE.EmiteDanfe();
  const int Paginas = std::stoi(Campo(InfoPdf(Arquivo("longa.pdf")), "Pages"));
  // Page 2 is read below, so the test stops here if there is none.
  ASSERT_GE(Paginas, 2);
  const std::string Primeira = TextoPdf(Arquivo("longa.pdf"), 1);
  const std::string Segunda = TextoPdf(Arquivo("longa.pdf"), 2);
  EXPECT_NE(Primeira.find("CHAVE DE ACESSO"), std::string::npos);
  EXPECT_EQ(Segunda.find("CHAVE DE ACESSO"), std::string::npos);
  EXPECT_EQ(Segunda.find("DANFE Simplificado"), std::string::npos);
  // The column headers repeat.
  EXPECT_NE(Segunda.find("Descrição do Produto"), std::string::npos);
  EXPECT_NE(Segunda.find("DESTINATÁRIO"), std::string::npos);
  EXPECT_EQ(LeCodigos(Arquivo("longa.pdf"), 2), std::vector<std::string>{});
  // The last item on the last page, with its number padded to three digits, shows that no items
  // were dropped at the end.
  EXPECT_NE(TextoPdf(Arquivo("longa.pdf"), Paginas).find("071 P-100 ITEM 71"), std::string::npos);
}

// The simplified layout has 15 instalment rows. A sixteenth is left out, and the band is as high
// as the rows in use: 15 * 22 = 330.
TEST_F(DANFeSimplificado, DezesseisDuplicatasMostramQuinze) {
  NotaFiscal& Nota = CarregaNota(8, [](TNFe& N) {
    N.cobr.fat = {.nFat = "FAT-8", .vOrig = Valor("160"), .vDesc = Valor("10"), .vLiq = Valor("150")};
    for (int I = 1; I <= 16; ++I)
      N.cobr.dup.CriaItem() = {.nDup = "D" + std::to_string(I), .dVenc = EncodeDate(2024, 4, I),
                               .vDup = Valor("10")};
  });
  TfrlDANFeRLSimplificado Form(DANFE, Nota.NFe);
  Form.RLNFe.Prepara();
  EXPECT_EQ(Form.Banda("rlbFatura").Altura, 330);
  EXPECT_EQ(Form.Rotulo("rllFatNum15").Texto, "D15");
  EXPECT_EQ(Form.Rotulo("rllFatData15").Texto, "15/04/2024");
  EXPECT_EQ(Form.Rotulo("rllFatValor15").Texto, "10,00");
  EXPECT_TRUE(Form.Rotulo("rllFatNum1").AutoTamanho);

  DANFE.ConfiguraSaida("", Arquivo("duplicatas.pdf"), 1);
  DANFE.EmiteDanfe();
  const std::string Texto = TextoPdf(Arquivo("duplicatas.pdf"));
  EXPECT_NE(Texto.find("D15 15/04/2024 10,00"), std::string::npos) << Texto;
  // Looks through all pages, so the instalment left out does not turn up anywhere else.
  EXPECT_EQ(Texto.find("D16"), std::string::npos);
  EXPECT_NE(Texto.find("PAGAMENTO Fatura NÚMERO FAT-8 Valor 160,00 Desconto 10,00 Valor Liquido 150,00"),
            std::string::npos) << Texto;

  // This form is built while the note still has 16 instalments. They are replaced before Prepara,
  // and the height of 3 * 22 = 66 shows that the rows are counted while preparing.
  TfrlDANFeRLSimplificado Tres(DANFE, Nota.NFe);
  Nota.NFe.cobr.dup.Limpa();
  for (int I = 0; I < 3; ++I) Nota.NFe.cobr.dup.CriaItem().nDup = "X";
  Tres.RLNFe.Prepara();
  EXPECT_EQ(Tres.Banda("rlbFatura").Altura, 66);
  // Unused rows keep their labels, with empty text.
  EXPECT_EQ(Tres.Rotulo("rllFatNum4").Texto, "");
}

// Address parts without content are skipped together with their comma, and a logo moves the
// issuer's text down and makes the band higher.
TEST_F(DANFeSimplificado, EnderecoSemNumeroZeroELogo) {
  const NotaFiscal& Nota = CarregaNota(9, [](TNFe& N) {
    // A number of "0" counts as no number: the street is followed directly by "SALA 2".
    N.emit.enderEmit.nro = "0";
    N.emit.enderEmit.xCpl = "SALA 2";
    // Without a district the recipient's address goes from "S/N" straight to the city.
    N.dest.enderDest.xBairro.clear();
  });
  struct {
    const char* Caso;
    // Holds the bytes of the picture itself, not the name of a file.
    std::string Logo;
    double AlturaBanda, TopoMemo;
  } Casos[] = {{"sem logo", "", 80, 2}, {"logo em bytes", LogoPng, 110, 65}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    DANFE.Logo = C.Logo;
    TfrlDANFeRLSimplificado Form(DANFE, Nota.NFe);
    Form.RLNFe.Prepara();
    EXPECT_EQ(Form.Banda("RLb02_Emitente").Altura, C.AlturaBanda);
    EXPECT_EQ(Form.Rotulo("RLmEmitente").Topo, C.TopoMemo);
    EXPECT_EQ(Form.Rotulo("RLmEmitente").Texto,
              "EMPRESA EMITENTE LTDA\r\nRUA DAS FLORES, SALA 2, CENTRO, SAO PAULO/ SP\r\n"
              "CNPJ: 12.345.678/0001-95 IE: 111111111111");
    EXPECT_EQ(Form.Rotulo("RLmDestinatario").Texto,
              "CLIENTE & CIA LTDA\r\nAVENIDA ATLANTICA, S/N, RIO DE JANEIRO/ RJ\r\n"
              "CPF/CNPJ: 11.444.777/0001-61 IE: 12345678");
  }
  DANFE.Logo.clear();
  // The expanded logo takes more room: the text starts at 124 instead of 65, and the band grows
  // from 110 to 188.
  DANFE.ExpandeLogoMarca = true;
  DANFE.Logo = LogoPng;
  TfrlDANFeRLSimplificado Expandido(DANFE, Nota.NFe);
  Expandido.RLNFe.Prepara();
  EXPECT_EQ(Expandido.Banda("RLb02_Emitente").Altura, 188);
  EXPECT_EQ(Expandido.Rotulo("RLmEmitente").Topo, 124);
}

// One message line has to serve several states, so the rows also fix their precedence: contingency
// comes before cancellation, and cancellation before the notice of the test environment.
TEST_F(DANFeSimplificado, MensagensDeSituacao) {
  const struct {
    const char* Caso;
    TdfTipoAmbiente Ambiente;
    TdfTipoEmissao Emissao;
    // {} keeps the default protocol of an authorized note; {0, ""} takes it away.
    TProtocolo Protocolo;
    bool Cancelada;
    const char* Mensagem;  // empty: hidden
    // Only FS-DA and teContingencia change this text. The teSCAN row still expects "EMISSÃO
    // NORMAL".
    const char* TipoEmissao;
    // The wording follows the protocol status, not the flag: a note marked cancelled by
    // MarcaCancelada keeps the authorization text, while status 101 changes it.
    const char* Descricao;
  } Casos[] = {
      {"homologação sem protocolo", taHomologacao, teNormal, {0, ""}, false,
       "HOMOLOGAÇÂO - SEM VALOR FISCAL", "EMISSÃO NORMAL", "Protocolo de Autorização:"},
      {"autorizada", taProducao, teNormal, {}, false, "", "EMISSÃO NORMAL", "Protocolo de Autorização"},
      {"autorizada em homologação", taHomologacao, teNormal, {}, false,
       "HOMOLOGAÇÂO - SEM VALOR FISCAL", "EMISSÃO NORMAL", "Protocolo de Autorização"},
      {"cancelada", taHomologacao, teNormal, {101, "Cancelamento de NF-e homologado"}, false,
       "NF-e CANCELADA", "EMISSÃO NORMAL", "Protocolo de Homologação de Cancelamento"},
      {"tarja de cancelada", taProducao, teNormal, {}, true, "NF-e CANCELADA", "EMISSÃO NORMAL",
       "Protocolo de Autorização"},
      {"denegada", taProducao, teNormal, {110, "Uso Denegado"}, false, "NF-e DENEGADA", "EMISSÃO NORMAL",
       "Protocolo de Denegação de Uso"},
      {"rejeitada", taProducao, teSCAN, {204, "Rejeicao: Duplicidade de NF-e"}, false,
       "Rejeicao: Duplicidade de NF-e", "EMISSÃO NORMAL", "Protocolo de Autorização:"},
      {"FS-DA autorizada", taProducao, teFSDA, {}, false,
       "DANFE em Contingencia - impresso em decorrencia de problemas tecnicos", "CONTINGENCIA FS-DA",
       "Protocolo de Autorização:"},
      {"FS-DA cancelada em homologação", taHomologacao, teFSDA, {101, "Cancelamento"}, false,
       "DANFE em Contingencia - impresso em decorrencia de problemas tecnicos", "CONTINGENCIA FS-DA",
       "Protocolo de Autorização:"},
      {"contingência", taProducao, teContingencia, {}, false,
       "DANFE em Contingencia - impresso em decorrencia de problemas tecnicos", "CONTINGENCIA FS-DA",
       "Protocolo de Autorização:"},
  };
  int Numero = 20;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // A new note for each row, numbered from 21. They stay loaded, and the last check of this test
    // picks one of them.
    const NotaFiscal& Nota = CarregaNota(++Numero, [&](TNFe& N) {
      N.ide.tpAmb = C.Ambiente;
      N.ide.tpEmis = C.Emissao;
    }, C.Protocolo);
    DANFE.MarcaCancelada = C.Cancelada;
    TfrlDANFeRLSimplificado Form(DANFE, Nota.NFe);
    Form.RLNFe.Prepara();
    const Rel::TRotulo& Mensagem = Form.Rotulo("RLlMsgTipoEmissao");
    EXPECT_EQ(Mensagem.Visivel, *C.Mensagem != '\0');
    // The text matters when the label is visible; a hidden one may hold anything.
    if (Mensagem.Visivel) {
      EXPECT_EQ(Mensagem.Texto, C.Mensagem);
    }
    EXPECT_EQ(Form.Rotulo("RLlTipoEmissao").Texto, C.TipoEmissao);
    EXPECT_EQ(Form.Rotulo("RLlDescricao").Texto, C.Descricao);
  }
  DANFE.MarcaCancelada = false;
  DANFE.ConfiguraSaida("", Arquivo("homologacao.pdf"), 1);
  // Index 2 counts from 0 and is the third row, authorized in the test environment. Passing one
  // note prints that one alone, not all those loaded.
  DANFE.ImprimirDANFEPDF(&Componente.Notas().PegaItemNFe(2).NFe);
  EXPECT_NE(TextoPdf(Arquivo("homologacao.pdf")).find("HOMOLOGAÇÂO - SEM VALOR FISCAL"), std::string::npos);
}

// The item row and the lines below it, with the bar code number as product code, a typed protocol
// text and no approximate taxes.
TEST_F(DANFeSimplificado, ItensProtocoloETributos) {
  const NotaFiscal& Nota = CarregaNota(30, [](TNFe& N) {
    N.emit.CRT = rtSimplesNacional;
    TDetCollectionItem& Det = N.det.PegaItem(0);
    Det.imposto.ICMS.orig = om2;
    Det.imposto.ICMS.CSOSN = cs102;
    Det.infAdProd = "LOTE 9";
    Det.prod.cEAN = "7891234567895";
    Det.prod.qCom = Valor("2.5");
    N.total.ICMSTot.vTotTrib = Valor("0");
  });
  // With this option on, the item shows its cEAN in place of its own code.
  DANFE.ImprimeCodigoEan = true;
  DANFE.LarguraCodProd = 70;
  DANFE.TextoProtocolo = "PROTOCOLO DIGITADO";
  TfrlDANFeRLSimplificado Form(DANFE, Nota.NFe);
  Form.RLNFe.Prepara();
  EXPECT_EQ(Form.Rotulo("rlmProdutoItem").Texto, "001");
  EXPECT_EQ(Form.Rotulo("rlmProdutoCodigo").Texto, "7891234567895");
  EXPECT_EQ(Form.Rotulo("rlmProdutoCodigo").Largura, 70);
  // The description starts 24 after the width given to the code: 24 + 70 = 94.
  EXPECT_EQ(Form.Rotulo("rlmProdutoDescricao").Esquerda, 94);
  EXPECT_EQ(Form.Rotulo("rlmProdutoDescricao").Texto, "PARAFUSO SEXTAVADO\r\n\r\n InfAd: LOTE 9");
  EXPECT_EQ(Form.Rotulo("rlmProdutoQTDE").Texto, "2,50");
  EXPECT_EQ(Form.Rotulo("rlmProdutoCST").Texto, "2102");
  EXPECT_EQ(Form.Rotulo("rlCST").Texto, "Csosn/Cst");
  // The typed text replaces the note's own protocol line.
  EXPECT_EQ(Form.Rotulo("RLlProtocolo").Texto, "PROTOCOLO DIGITADO");
  // The number of items, 1, above the note's total. The total stays at 125.00 although the
  // quantity was changed to 2.5, since it is taken from the note and not worked out from the
  // items.
  EXPECT_EQ(Form.Rotulo("rlmPagValor").Texto, "1\r\n125,00");
  // Taxes of zero still print the line, with 0.00%.
  EXPECT_EQ(Form.Rotulo("rllTributos").Texto, "Valor aprox. dos tributos: 0,00(0,00%)(Fonte: IBPT)");
  EXPECT_EQ(Form.RLNFe.Titulo, "NF-e: 000.000.030");
  // A note of 4.00 without an invoice number hides the invoice row.
  EXPECT_FALSE(Form.Banda("rlbFaturaReal").Visivel);
}
