// The DANFE NFC-e of notes issued online and offline, on 80 and 58 mm rolls,
// with items and summarised: its PDF read back with poppler, its QR code
// with zbarimg and ZXingReader.
#include "fiscal/nfe/impressao/DANFeRLNFCe.h"

#include <gtest/gtest.h>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFeUtil.h"
#include "tests/fiscal/nfe/impressao/ImpressaoNFe.h"

namespace {

class DANFeNFCe : public ImpressaoNFe {
protected:
  void SetUp() override {
    ImpressaoNFe::SetUp();
    Componente.Configuracoes().Geral().VersaoQRCode = veqr300;
    DANFE.AtribuiTipoDANFE(tiNFCe);
  }
};

// The QR codes ZXingReader reads on the first page at 300 dpi.
std::vector<std::string> LeQrCodesComZXing(const std::string& Pdf, const std::string& Imagem) {
  EXPECT_EQ(Executa({"pdftoppm", "-r", "300", "-png", "-f", "1", "-l", "1", "-singlefile", Pdf, Imagem}), 0);
  std::string Saida;
  Executa({"ZXingReader", "-format", "QRCode", Imagem + ".png"}, &Saida);
  std::vector<std::string> Codigos;
  size_t P = 0;
  while ((P = Saida.find("Text:", P)) != std::string::npos) {
    const size_t Inicio = Saida.find('"', P) + 1, Fim = Saida.find('"', Inicio);
    Codigos.push_back(Saida.substr(Inicio, Fim - Inicio));
    P = Fim;
  }
  return Codigos;
}

// The NFC-e of the test set with the number and the issuer of N.
TNFe NFCe(const TNFe& N) {
  TNFe Nova;
  Nova.ide.nNF = N.ide.nNF;
  Nova.emit.CNPJCPF = N.emit.CNPJCPF;
  Forma(PreencheNFCe)(Nova);
  return Nova;
}

std::string SemBrancos(std::string Texto) {
  std::erase(Texto, ' ');
  return Texto;
}

}  // namespace

TEST_F(DANFeNFCe, OnlineEOfflineEm80E58mmComOQrCodeLido) {
  const struct {
    const char* Caso;
    TdfTipoEmissao tpEmis;
    TBobinaNFCe Bobina;
    bool Resumido;
    const char* Largura;  // pdfinfo's page size
    std::vector<std::string> Esperados, Ausentes;
  } Casos[] = {
      {"online, 80 mm, com itens",
       teNormal,
       TBobinaNFCe::Mm80,
       false,
       "226.772 x 841.89 pts",
       {"001 P-100 PARAFUSO SEXTAVADO", "10,00 UN x 12,50 = 125,00", "Protocolo de autorização: 135240000000001",
        "Data de autorização: 15/03/2024 10:31:00"},
       {"EMITIDA EM CONTINGÊNCIA"}},
      {"offline, 58 mm, com itens",
       teOffLine,
       TBobinaNFCe::Mm58,
       false,
       "164.409 x 841.89 pts",
       {"001 P-100 PARAFUSO SEXTAVADO", "EMITIDA EM CONTINGÊNCIA", "Pendente de autorização"},
       {"Protocolo de autorização"}},
      {"online, 58 mm, resumido",
       teNormal,
       TBobinaNFCe::Mm58,
       true,
       "164.409 x 841.89 pts",
       {"Protocolo de autorização: 135240000000001"},
       {"PARAFUSO", "Código Descrição"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    DANFE.BobinaNFCe = C.Bobina;
    const NotaFiscal& Nota = CarregaNota(
        42,
        [&](TNFe& N) {
          N = NFCe(N);
          N.ide.tpEmis = C.tpEmis;
          if (C.tpEmis == teOffLine) {
            N.ide.dhCont = N.ide.dEmi;
            N.ide.xJust = "SEM CONEXAO COM A AUTORIZADORA DA UF";
          }
          N.dest.CNPJCPF = "123.456.789-09";
          N.dest.xNome = "MARIA DA SILVA";
          N.dest.indIEDest = ieNaoContribuinte;
          N.total.ICMSTot.vTotTrib = Valor("18.75");
        },
        C.tpEmis == teOffLine ? TProtocolo{.cStat = 0} : TProtocolo{});
    const std::string QrCode = Nota.NFe.infNFeSupl.qrCode;
    const std::string Chave = SomenteDigitos(Nota.NFe.infNFe.Id);
    ASSERT_TRUE(QrCode.starts_with("https://www.nfce.fazenda.sp.gov.br/qrcode?p=" + Chave + "|3|1")) << QrCode;

    const std::string Pdf = Arquivo(std::string("nfce-") + std::to_string(&C - Casos) + ".pdf");
    DANFE.ConfiguraSaida("", Pdf, 1);
    if (C.Resumido)
      DANFE.ImprimirDANFEResumidoPDF(&Nota.NFe);
    else
      DANFE.ImprimirDANFEPDF(&Nota.NFe);
    const auto Info = InfoPdf(Pdf);
    EXPECT_EQ(Campo(Info, "Pages"), "1");
    EXPECT_EQ(Campo(Info, "Page size").rfind(C.Largura, 0), 0u) << Campo(Info, "Page size");
    EXPECT_EQ(LeCodigos(Pdf), std::vector<std::string>{"QR-Code:" + QrCode});
    EXPECT_EQ(LeQrCodesComZXing(Pdf, Arquivo("zxing")), std::vector<std::string>{QrCode});

    const std::string Texto = TextoPdf(Pdf);
    std::vector<std::string> Esperados{"EMPRESA EMITENTE LTDA",
                                       "Documento Auxiliar da Nota Fiscal de Consumidor Eletrônica",
                                       "Qtde. total de itens 1",
                                       "Valor a Pagar R$ 125,00",
                                       "FORMA PAGAMENTO VALOR PAGO R$",
                                       "Dinheiro 150,00",
                                       "Troco R$ 25,00",
                                       "Consulte pela Chave de Acesso em",
                                       FormataChaveAcessoEspacada(Chave),
                                       "CONSUMIDOR - CPF 123.456.789-09",
                                       "MARIA DA SILVA",
                                       "NFC-e nº 000.000.042 Série 001 15/03/2024 10:30:00",
                                       "Tributos Totais Incidentes (Lei Federal 12.741/2012): R$ 18,75"};
    Esperados.insert(Esperados.end(), C.Esperados.begin(), C.Esperados.end());
    for (const std::string& Esperado : Esperados)
      EXPECT_NE(Texto.find(Esperado), std::string::npos) << Esperado << "\n" << Texto;
    EXPECT_NE(SemBrancos(Texto).find("https://www.nfce.fazenda.sp.gov.br/NFCeConsultaPublica"), std::string::npos)
        << Texto;
    for (const std::string& Ausente : C.Ausentes)
      EXPECT_EQ(Texto.find(Ausente), std::string::npos) << Ausente << "\n" << Texto;
  }
}

// Values of four digits and more take the thousands' dot.
TEST_F(DANFeNFCe, ConsumidorNaoIdentificadoHomologacaoEMilhares) {
  CarregaNota(43, [](TNFe& N) {
    N = NFCe(N);
    N.ide.tpAmb = taHomologacao;
    TProd& Prod = N.det.PegaItem(0).prod;
    Prod.qCom = Valor("100");
    Prod.vUnCom = TDecimal::DeTexto("12.345");
    Prod.vProd = Valor("1234.5");
    N.total.ICMSTot.vProd = N.total.ICMSTot.vNF = Valor("1234.5");
    N.pag.PegaItem(0).vPag = Valor("1300");
    N.pag.vTroco = Valor("65.5");
  });
  const std::string Texto = TextoPdf(Pdf("homologacao.pdf"));
  for (const char* Esperado :
       {"CONSUMIDOR NÃO IDENTIFICADO", "EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL",
        "Valor total R$ 1.234,50", "Valor a Pagar R$ 1.234,50", "Dinheiro 1.300,00", "Troco R$ 65,50"})
    EXPECT_NE(Texto.find(Esperado), std::string::npos) << Esperado << "\n" << Texto;
}

// The NFC-e of the reform's layout gives the IBS, CBS and IS of the sale
// (125.00 x 0.1 % and x 0.9 %, half up) and the total with them: the
// note's 250.00 and those 1.26.
TEST_F(DANFeNFCe, TotaisDoIBSDaCBSEDoIS) {
  const NotaFiscal& Reforma = CarregaNota(350, Forma(PreencheNFCeReforma));
  const std::string Texto = SemBrancos(TextoPdf(Pdf("reforma.pdf", &Reforma.NFe)));
  for (const char* Parte : {"IBS:R$0,13", "CBS:R$1,13", "IS:R$0,00", "TotalcomIBS,CBSeIS:R$251,26"})
    EXPECT_TRUE(Contem(Texto, Parte)) << Parte << "\n" << Texto;
  const NotaFiscal& Anterior = CarregaNota(351, Forma(PreencheNFCe));
  EXPECT_FALSE(Contem(SemBrancos(TextoPdf(Pdf("anterior.pdf", &Anterior.NFe))), "CBS:R$"));
}
