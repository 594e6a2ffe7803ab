// The subjects and bodies of the archive e-mails, for a customer and for
// the accountant, with one ZIP or both.
#include "regras/fiscal/TextosEmailDFe.h"

#include <gtest/gtest.h>

namespace {

// Periodo and MesReferencia hold different texts on purpose, so the expected strings show which
// one was used: the customer's carry "05 a 20 de 03_2024", the accountant's "03/2024". The
// designated initializers must follow the order in which the struct declares its members.
TArquivosEmail Arquivos(bool ComXML, bool ComDanfe) {
  return {.NomeEmpresa = "EMPRESA TESTE LTDA",
          .CnpjEmpresa = "12.345.678/0001-95",
          .NomeCliente = "LOJA SUL",
          .Periodo = "05 a 20 de 03_2024",
          .MesReferencia = "03/2024",
          .ComXML = ComXML,
          .ComDanfe = ComDanfe,
          .Credito = "CREDITO"};
}

}  // namespace

TEST(TextosEmailDFe, ArquivosDoClienteEDoContador) {
  // The subject's first word follows the number of ZIPs: both flags true give "Arquivos", a single
  // one gives "Arquivo". The plain bodies break lines with \r\n, which has to match byte for byte.
  const struct {
    const char* Caso;
    // ArquivoCliente is no part of TArquivosEmail; it is passed beside it and picks the wording,
    // true for the customer and false for the accountant.
    bool ComXML, ComDanfe, ArquivoCliente;
    // For the customer, AssuntoDireto names the issuer and its CNPJ where Assunto names the
    // customer and the period. For the accountant both subjects are the same text.
    std::string Assunto, Corpo, AssuntoDireto;
  } Casos[] = {
      {"cliente, os dois", true, true, true,
       "Arquivos contendo NF-e´s emitidas de nossa parte para: LOJA SUL - 05 a 20 de 03_2024",
       "Segue em anexo arquivos de NF-e´s contendo XML´s e DANFE´s emitidas de nossa parte:\r\n\r\nEmissor:\r\n"
       ". Empresa: EMPRESA TESTE LTDA\r\n. CNPJ: 12.345.678/0001-95\r\n\r\nPara:\r\n. Empresa: LOJA SUL\r\n"
       ". Periodo: 05 a 20 de 03_2024\r\n\r\n\r\nCREDITO",
       "Arquivos contendo NF-e´s emitidas por: EMPRESA TESTE LTDA - CNPJ: 12.345.678/0001-95"},
      {"cliente, só os XML", true, false, true,
       "Arquivo contendo NF-e´s emitidas de nossa parte para: LOJA SUL - 05 a 20 de 03_2024",
       "Segue em anexo arquivo de NF-e´s contendo XML´s emitidas de nossa parte:\r\n\r\nEmissor:\r\n"
       ". Empresa: EMPRESA TESTE LTDA\r\n. CNPJ: 12.345.678/0001-95\r\n\r\nPara:\r\n. Empresa: LOJA SUL\r\n"
       ". Periodo: 05 a 20 de 03_2024\r\n\r\n\r\nCREDITO",
       "Arquivo contendo NF-e´s emitidas por: EMPRESA TESTE LTDA - CNPJ: 12.345.678/0001-95"},
      {"contador, só os DANFE", false, true, false,
       "Arquivo contendo NF-e´s emitidas por: EMPRESA TESTE LTDA - CNPJ: 12.345.678/0001-95 do mês: 03/2024",
       "Segue em anexo arquivo das Notas Fiscais Eletrônicas emitidas pelo seu cliente abaixo: . Empresa: "
       "EMPRESA TESTE LTDA\r\n. CNPJ...: 12.345.678/0001-95\r\n. Periodo: 03/2024\r\n\r\n\r\nCREDITO",
       "Arquivo contendo NF-e´s emitidas por: EMPRESA TESTE LTDA - CNPJ: 12.345.678/0001-95 do mês: 03/2024"},
  };
  for (const auto& C : Casos) {
    // The trace adds the row's name to a failure of any of the three checks below, which would
    // otherwise not tell which row broke.
    SCOPED_TRACE(C.Caso);
    const TArquivosEmail A = Arquivos(C.ComXML, C.ComDanfe);
    EXPECT_EQ(AssuntoArquivosEmail(A, C.ArquivoCliente), C.Assunto);
    EXPECT_EQ(CorpoArquivosEmail(A, C.ArquivoCliente), C.Corpo);
    EXPECT_EQ(AssuntoArquivosEmailDireto(A, C.ArquivoCliente), C.AssuntoDireto);
  }
}

TEST(TextosEmailDFe, CorpoHtmlDoEnvioDireto) {
  // Both HTML bodies are built with both ZIPs, so they can share this opening with "arquivos" in
  // the plural.
  const std::string Inicio = "<html><body><FONT FACE=\"Verdana, sans-serif\"><FONT SIZE=2><p>Segue em anexo arquivos das ";
  const std::string Importante = "<b>*** IMPORTANTE: e-mail gerado por sistema, favor não responder ***</b><br>";
  // The accountant's body gives the month from MesReferencia and sends doubts to the client.
  EXPECT_EQ(CorpoHtmlArquivosEmail(Arquivos(true, true), false),
            Inicio + "<b>Notas Fiscais Eletrônicas</b> emitidas pelo seu cliente abaixo: <br>- Empresa: <b>EMPRESA "
                     "TESTE LTDA</b><br>- CNPJ...: <b>12.345.678/0001-95</b><br>- Periodo: <b>03/2024</b><br>" +
                Importante +
                "<b>Em caso de dúvidas, entre com contato diretamente com seu cliente</b>.<br><br><br>CREDITO"
                "</FONT></FONT></body></html>");
  // The customer's body adds a "Para" block with NomeCliente, prints no period, and sends doubts
  // to the issuer instead.
  EXPECT_EQ(CorpoHtmlArquivosEmail(Arquivos(true, true), true),
            Inicio + "<b>Notas Fiscais Eletrônicas</b> emitidas pela empresa abaixo: <br>- Empresa: <b>EMPRESA TESTE "
                     "LTDA</b><br>- CNPJ...: <b>12.345.678/0001-95</b><br><br>Para:<br>- Empresa: <b>LOJA SUL</b>"
                     "<br><br>" +
                Importante +
                "<b>Em caso de dúvidas, entre com contato diretamente com o emissor das notas fiscais</b>."
                "<br><br><br>CREDITO</FONT></FONT></body></html>");
}

TEST(TextosEmailDFe, FilaDaInutilizacao) {
  // The series is passed as text and the two ends of the range as numbers, first before last.
  EXPECT_EQ(NomeFilaInutilizacao("1", 10, 20), "Inutilização de NF-e - Série 1 - Notas 10 a 20");
}
